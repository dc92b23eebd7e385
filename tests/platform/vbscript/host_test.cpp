#include "platform/automation/sample/basket.hpp"
#include "support/script/script_runner.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

const std::vector<std::string> commandLine = {"first", "/verbose", "/to:out.csv", "/tmp/orders.csv"};
// Read five bytes at a time: the first carriage return comes last, and ğ is cut in two.
constexpr const char* standardInput = "Ada;\r\nBorğa;7\rCan\nlast";

/// Each script has a folder of its own, as Scratch.
const bool registered = registerScriptTests("Host", "host", [](const auto& file) {
    const test::TemporaryFolder scratch;
    const auto objectsBefore = Object::liveCount();
    {
        ScriptRunner script{sample::library(), commandLine, standardInput};
        script.add("Scratch", scratch.path().string());
        script.run(file);
    }
    EXPECT_EQ(Object::liveCount(), objectsBefore);
});

TEST(ScriptHost, WritesTheStandardStreamsInTurnWithEcho) {
    ScriptRunner script{sample::library()};
    script.runCode(R"(WScript.StdOut.Write "to ": WScript.StdOut.WriteLine "the output"
        WScript.StdErr.WriteBlankLines 1: WScript.Echo "echoed")");
    EXPECT_EQ(script.output(), "to the output\n\nechoed\n");
}

} // namespace
} // namespace talvoren
