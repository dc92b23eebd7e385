/*
 * Runs scripts in the VBScript host and checks what they read from and write to streams and files.
 * One group of script tests is registered while globals are initialised, each run with fixed
 * arguments and input, its own scratch folder and a count of live objects before and after. The
 * other tests write files or code from C++ and look at the collected output or the refusal.
 */
#include "platform/automation/sample/basket.hpp"
#include "platform/vbscript/host/script_host.hpp"
#include "support/script/script_runner.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace talvoren {
namespace {

using testing::HasSubstr;

const std::vector<std::string> commandLine = {"first", "/verbose", "/to:out.csv", "/tmp/orders.csv"};
// Read five bytes at a time: the first carriage return comes last, and ğ is cut in two.
constexpr const char* standardInput = "Ada;\r\nBorğa;7\rCan\nlast";

/// Each script has a folder of its own, as Scratch.
const bool registered = registerScriptTests("Host", "host", [](const auto& file) {
    const test::TemporaryFolder scratch;
    const auto objectsBefore = Object::liveCount();
    {
        // The inner block ends the runner before objects are counted, since those it still holds
        // would spoil the comparison.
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
    // Output, error and echo land in one text, so a stream that was written late would show up out
    // of order.
    EXPECT_EQ(script.output(), "to the output\n\nechoed\n");
}

TEST(ScriptHost, ReadsACharacterCutOffAtTheEndAsItStands) {
    const test::TemporaryFolder folder;
    const auto file = folder.path() / "cut.txt";
    // These are the first two bytes of a three-byte character. Asking for nine characters must
    // return them unchanged and reach the end.
    std::ofstream{file, std::ios::binary} << "ab\xE2\x82";
    ScriptRunner script{sample::library()};
    script.add("path", file.string());
    script.runCode(R"(Set stream = CreateObject("Scripting.FileSystemObject").OpenTextFile(path)
        WScript.Echo stream.Read(9): WScript.Echo stream.AtEndOfStream)");
    EXPECT_EQ(script.output(), "ab\xE2\x82\nTrue\n");
}

std::string echoed(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // host loads it.
    std::ofstream{file, std::ios::binary} << bytes;
    std::string output;
    vbscript::ScriptHost host{sample::library(), {.echo = [&](const std::string& line) { output += line; }}};
    host.load(file);
    return output;
}

TEST(ScriptHost, ReadsUtf16AfterItsMarkAndRefusesOtherCodePages) {
    const test::TemporaryFolder folder;
    const auto file = folder.path() / "script.vbs";
    // WScript.Echo "Şu"
    const std::string echo = "WScript.Echo \"";
    std::string littleEndian = "\xFF\xFE";
    std::string bigEndian = "\xFE\xFF";
    for (const char c : echo) {
        // Each ASCII character becomes two bytes, the zero byte second in little-endian order and
        // first in big-endian order.
        littleEndian += {c, '\0'};
        bigEndian += {'\0', c};
    }
    // Ş is U+015E, so its bytes are 5E 01 here and 01 5E below. The length of 6 is given because
    // the text contains zero bytes.
    littleEndian += std::string{"\x5E\x01u\0\"\0", 6};
    bigEndian += std::string{"\x01\x5E\0u\0\"", 6};
    EXPECT_EQ(echoed(file, littleEndian), "Şu");
    EXPECT_EQ(echoed(file, bigEndian), "Şu");
    EXPECT_EQ(echoed(file, "\xEF\xBB\xBFWScript.Echo \"Şu\""), "Şu");
    // The byte DE opens a two-byte UTF-8 sequence that u cannot continue, so the file is refused
    // instead of being read by a guessed code page.
    EXPECT_THAT([&] { echoed(file, "WScript.Echo \"\xDEu\""); },
                ThrowsMessage<Exception>(HasSubstr("script.vbs is neither UTF-8 nor UTF-16 with a byte order mark: "
                                                   "save it as UTF-8")));
    // A zero byte is valid UTF-8, so UTF-16 without its mark has to be refused on account of the
    // zero itself.
    EXPECT_THAT([&] { echoed(file, std::string{"W\0S", 3}); }, ThrowsMessage<Exception>(HasSubstr("save it as UTF-8")));
}

} // namespace
} // namespace talvoren
