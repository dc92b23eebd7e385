/*
 * Runs the language scripts as tests under a fixed clock, and checks the script runner's own
 * reporting of failures. For the second part, deliberately failing scripts run while their
 * failures are captured, so that line and message can be compared without failing the test.
 */
#include "platform/automation/sample/basket.hpp"
#include "platform/base/clock.hpp"
#include "support/script/script_runner.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace talvoren {
namespace {

const bool registered = registerScriptTests("Language", "language", [](const auto& file) {
    // Declared first so that it is in place for the whole run.
    const FixedClock clock{DateTime::of(2026, 3, 14, {15, 9, 26, 750})};
    const auto objectsBefore = Object::liveCount();
    // The runner is a temporary, gone before the objects are counted.
    ScriptRunner{sample::library()}.run(file);
    EXPECT_EQ(Object::liveCount(), objectsBefore);
});

TEST(ScriptRunner, FailsTheTestAtTheScriptsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Assert.Equal 0.1 + 0.2, 0.3", "but got 0.30000000000000004"},
        {R"(Assert.Equal "1", 1)", R"(but got "1")"},
        {"Assert.Equal Empty, 0", "but got Empty"},
        {"Assert.Same 1, 1.0", "of VarType 2"},
        {"Assert.Near 1.01, 1", "but got 1.01"},
        {"Assert.Near Empty, 0", "but got Empty"},
        {"Assert.IsTrue 1", "Expected True"},
        {"Assert.IsFalse Null", "Expected False"},
        {R"(Assert.Contains "abc", "x")", R"(within "abc")"},
        {R"(Assert.Fails "x = 1", "Overflow")", "this succeeded"},
        {R"(Assert.Fails "x = 1 / 0", "Overflow")", "but got 11"},
        {R"(Assert.Fails "x = 1 / 0", 6)", "but got 11"},
        {"On Error Resume Next: Sub Check: Assert.Fail 1: End Sub\nCheck", "called from script:3"},
        {"x = 1: x = 1 / 0", "script:2:8: Division by zero"},
    };
    for (const auto& [code, message] : cases) {
        testing::TestPartResultArray failures;
        {
            // Captures failures only until the block closes; the checks below must report as
            // usual.
            const testing::ScopedFakeTestPartResultReporter capture{&failures};
            ScriptRunner{sample::library()}.runCode(std::string{"\n"} + code);
        }
        ASSERT_EQ(failures.size(), 1) << code;
        EXPECT_EQ(failures.GetTestPartResult(0).line_number(), 2) << code;
        EXPECT_THAT(failures.GetTestPartResult(0).message(), testing::HasSubstr(message));
    }
}

} // namespace
} // namespace talvoren
