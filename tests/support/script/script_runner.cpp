/*
 * Runs scripts under GoogleTest and turns their errors into test failures. A runner gives its host
 * an output buffer and the Assert object, and passes each run through completes, which translates
 * exits and script errors. Script files in a folder are registered as tests at run time, each
 * wrapped in a FunctionTest.
 */
#include "support/script/script_runner.hpp"

#include "support/script/assertions.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>

namespace talvoren {
namespace {

// True only if the step ran to its end. Quitting with status 0 is no failure, yet it returns
// false, as nothing after it ran.
bool completes(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const vbscript::ScriptExit& exit) {
        EXPECT_EQ(exit.status, 0) << "WScript.Quit";
    } catch (const vbscript::ScriptError& error) {
        ADD_FAILURE_AT(error.location.file.c_str(), error.location.position.line) << error.report();
    }
    return false;
}

/// Reads a text, a few bytes at a time so that readers meet their ends, and writes to another.
class TextChannel : public vbscript::Channel {
public:
    TextChannel(std::string input, std::string& output) : input_{std::move(input)}, output_{output} {}

    std::size_t read(std::span<char> into) override {
        constexpr std::size_t mostAtOnce = 5;
        // At the end of the input copy returns 0, which tells the reader to stop. Twelve bytes
        // arrive as 5, 5, 2 and then 0.
        const auto count = input_.copy(into.data(), std::min(into.size(), mostAtOnce), next_);
        next_ += count;
        return count;
    }
    void write(std::string_view bytes) override { output_ += bytes; }

private:
    std::string input_;
    std::size_t next_ = 0;
    // Belongs to the creator of the channel and must outlive it.
    std::string& output_;
};

class FunctionTest : public testing::Test {
public:
    explicit FunctionTest(std::function<void()> body) : body_{std::move(body)} {}
    void TestBody() override { body_(); }

private:
    std::function<void()> body_;
};

// The factory copies the body instead of moving it out, since GoogleTest calls it again when tests
// are repeated.
void addTest(const std::string& suite, const std::string& name, const std::filesystem::path& file,
             std::function<void()> body) {
    // GoogleTest takes the test over.
    testing::RegisterTest(suite.c_str(), name.c_str(), nullptr, nullptr, file.c_str(), 1,
                          [body = std::move(body)] { return std::make_unique<FunctionTest>(body).release(); });
}

} // namespace

// Echo and the streams append to one buffer, which keeps their output in the order written. Only
// the first stream has input.
ScriptRunner::ScriptRunner(const Library& library, const std::vector<std::string>& arguments, std::string input)
    : host_{library,
            {.echo = [this](const std::string& line) { output_ += line + '\n'; },
             .streams = {std::make_shared<TextChannel>(std::move(input), output_),
                         std::make_shared<TextChannel>("", output_), std::make_shared<TextChannel>("", output_)}},
            arguments} {
    add("Assert", makeAssertions(engine()));
}

ScriptRunner::~ScriptRunner() {
    // Done here, through completes, so that a script error during the reset becomes a test failure
    // and does not escape the destructor. What the reset writes is still printed below.
    completes([&] { engine().reset(); });
    if (testing::Test::HasFailure() && !output_.empty()) fmt::print("The script wrote:\n{}", output_);
}

bool ScriptRunner::run(const std::filesystem::path& file) {
    return completes([&] { host_.load(file); });
}

bool ScriptRunner::runCode(std::string_view code) {
    return completes([&] { engine().execute(code, "script"); });
}

bool registerScriptTests(const std::string& suite, const std::filesystem::path& folder,
                         const std::function<void(const std::filesystem::path&)>& test) {
    // A set sorts the paths, so the tests do not depend on the directory's own order.
    std::set<std::filesystem::path> files;
    // With an error code, a folder that cannot be opened yields no entries instead of an
    // exception.
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator{folder, unreadable})
        if (entry.path().extension() == ".vbs") files.insert(entry.path());

    // Captured by value, because the test runs after this function has returned.
    for (const auto& file : files) addTest(suite, file.stem(), file, [test, file] { test(file); });
    // Without this failing test, a wrong or empty folder would go unnoticed.
    if (files.empty())
        addTest(suite, "HasScripts", folder,
                [folder] { FAIL() << "No scripts in " << std::filesystem::absolute(folder); });
    return true;
}

} // namespace talvoren
