/*
 * Checks the message files, decimal settings, due dates, login hash and prompts that are built in.
 * Message tables are built straight from files, while the rest goes through functions that work on
 * the current session, so those tests construct a TestSession first. A changed setting or answer
 * variable counts from the next session on, which is why tests build another after each change.
 */
#include "core/services/due_dates.hpp"
#include "core/services/messages.hpp"
#include "platform/base/files.hpp"
#include "suite/libraries/decimals.hpp"
#include "suite/libraries/due_dates.hpp"
#include "suite/libraries/message_catalogue.hpp"
#include "suite/libraries/prompts.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using namespace testing;

// As a fixture member the home outlives the sessions that a test body builds over it.
struct BuiltInLibraries : Test {
    test::TestHome home;
};

TEST(MessageFiles, AreWellFormedAndAgree) {
    EXPECT_NO_THROW(MessageTable{messageFiles()});
}

TEST(MessageFiles, GiveAModulesOwnTextBeforeTheCommonOne) {
    // The star stands for any module: 5 has no message 7 of its own and gets the common one,
    // blanks kept. Only the outermost quotes are taken off, so those around özel remain.
    const EmbeddedFile files[] = {{"a.txt", "", "# note\n\n* 7 \" ortak \"\n4   7 \"\"özel\"\"\n"}};
    const MessageTable table{files};
    EXPECT_EQ(table.find(4, 7), "\"özel\"");
    EXPECT_EQ(table.find(5, 7), " ortak ");

    // In turn: a number given twice, a text without quotes, an empty text, and a module that is
    // neither a number nor a star.
    for (const auto* text : {"4 7 \"a\"\n4 7 \"b\"", "4 7 a", "4 7 \"\"", "x 7 \"a\""}) {
        const EmbeddedFile faulty[] = {{"b.txt", "", text}};
        EXPECT_THAT([&] { MessageTable{faulty}; }, ThrowsMessage<Exception>(StartsWith("b.txt: "))) << text;
    }
}

TEST_F(BuiltInLibraries, NoMessageIsEmpty) {
    const test::TestSession session{home};
    EXPECT_EQ(MessageText(-1409), "Veritabanı adı belirtilmemiş.");
    // An unknown message yields its module and number, in the reverse order of the arguments.
    EXPECT_EQ(ModuleMessageText(99999, 4), "Mesaj 4/99999");
}

TEST_F(BuiltInLibraries, DecimalsAreSettings) {
    const test::TestSession standard{home};
    EXPECT_THAT(currentNdsValues().decimals, ElementsAre(0, 3, 4, 2, 2, 2, 6, 6, 6));

    // Zero is a real choice and must not be taken for a missing setting.
    home.setSetting(DecimalSettings::key, "Miktar", 0);
    const test::TestSession changed{home};
    EXPECT_EQ(currentNdsValues()[TNDSTip::ndsMiktar], 0);

    home.setSetting(DecimalSettings::key, "Kur", 9);
    // The session itself starts with the faulty value; the error comes when the decimals are read.
    const test::TestSession faulty{home};
    EXPECT_THAT(currentNdsValues, ThrowsMessage<Exception>(HasSubstr("Kur must be from 0 to 8")));
}

TEST_F(BuiltInLibraries, DueDatesLeaveTheWeekendOnlyWhenAsked) {
    // One day after this Friday is a Saturday, which moves on to Monday, hence + 3. The last call
    // starts from the Sunday and goes back to Friday.
    const auto friday = DateTime::of(2024, 3, 1);
    const test::TestSession standard{home};
    EXPECT_EQ(VadeBul("C1", 1, friday), friday + 1);

    home.setSetting(DueDates::key, "HaftaSonunuAtla", true);
    const test::TestSession skipping{home};
    EXPECT_EQ(VadeBul("C1", 1, friday), friday + 3);
    EXPECT_EQ(BankaVadeBul("B1", 0, 0, friday), friday);
    EXPECT_EQ(GenelVadeBul(0, "S1", 0, friday + 2, true), friday);
}

TEST_F(BuiltInLibraries, TheLoginHashIsTheStartOfSha256) {
    const test::TestSession session{home};
    // The first 30 of the 64 hex digits of SHA-256 for "abc".
    EXPECT_EQ(port<HashPort>().DoKavrinHash(1, "abc"), "ba7816bf8f01cfea414140de5dae22");
    EXPECT_EQ(port<HashPort>().DoKavrinHash(2, "abc"), std::nullopt);
}

TEST_F(BuiltInLibraries, PromptsNeverBlockAndADeclinedQuestionReachesTheError) {
    const test::TestSession session{home};
    EXPECT_EQ(ShowMessageBox("İki\r\nsatır", MessageKind::error), MessageAnswer::ok);
    EXPECT_FALSE(askUser("Silinsin mi?"));
    // The error takes the declined question with it, so none is left for the next line. A mere
    // notice leaves none either.
    EXPECT_THAT(abortAfterPrompt, ThrowsMessage<EAbort>(StrEq("Silinsin mi?")));
    EXPECT_EQ(takeLastPrompt(), "");
    tellUser("Bilgi");
    EXPECT_EQ(takeLastPrompt(), "");

    setenv(UnattendedPrompts::answerVariable, "yes", true);
    const test::TestSession agreeing{home};
    // The session read the variable when it was built, so it can go at once and does not reach
    // later tests.
    unsetenv(UnattendedPrompts::answerVariable);
    EXPECT_TRUE(askUser("Sürsün mü?", MessageKind::warningQuestion));
    EXPECT_EQ(takeLastPrompt(), "");

    // The line break within the first message became a blank, which keeps one line for each entry.
    // The last, empty element comes after the final newline.
    EXPECT_THAT(split(readFile(home.home() / "messages.log"), "\n"),
                ElementsAre(EndsWith("DEMO notice: İki satır"), EndsWith("answered no: Silinsin mi?"),
                            EndsWith("notice: Bilgi"), EndsWith("answered yes: Sürsün mü?"), ""));
}

} // namespace
} // namespace talvoren
