#include "core/services/scrambler.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

#include <set>

namespace talvoren {
namespace {

using enum ScrambleDirection;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct KeyedHome : test::TestHome {
    KeyedHome() {
        std::int64_t key = 1000;
        for (const auto* name : {"KullaniciAdiAnahtari", "KontrolAnahtari", "SifreAnahtari", "ParametreAnahtari"})
            setSetting(R"(Software\Kavrin\5.0\Guvenlik)", name, ++key);
    }
};

struct Scrambler : testing::Test {
    KeyedHome home;
    test::TestSession session{home};
};

TEST_F(Scrambler, ReversesEveryText) {
    for (const std::string text : {"", "a", "ab", "abc", "4111111111111111", "Şifre ığ€", "пароль"})
        EXPECT_EQ(DecodeWithCodingTable(EncodeWithCodingTable(text)), text);
    for (const std::string text : {"", "a", "ab", "abc", "4111111111111111", "Şifre ığ€"})
        EXPECT_EQ(DecodeAndUnscramble(ScrambleAndEncode(text, 7), 7), text);
    EXPECT_NE(DecodeAndUnscramble(ScrambleAndEncode("secret", 7), 8), "secret");
}

// Four characters for every three bytes of code page 1254, where each of these letters is one.
TEST_F(Scrambler, WorksOnTheBytesOfCodePage1254) {
    EXPECT_EQ(textLength(ScrambleAndEncode("Çağrı Şen", 7)), 12);
    EXPECT_EQ(ScrambleUserText("çağrı şen", scramble), ScrambleUserText("ÇAĞRI ŞEN", scramble));
    EXPECT_EQ(textLength(ScrambleUserText("Çağrı Şen", scramble)), 9);

    const auto refused = ThrowsMessage<Exception>(HasSubstr("Code page 1254 has no \"п\""));
    EXPECT_THAT([] { ScrambleAndEncode("пароль", 7); }, refused);
    EXPECT_THAT([] { ScrambleUserText("Олег", scramble); }, ThrowsMessage<Exception>(HasSubstr("\"О\"")));
}

// Users and card numbers are stored in these forms: a change here locks every installation out.
TEST_F(Scrambler, KeepsItsStoredForms) {
    EXPECT_EQ(EncodeWithCodingTable("Mana"), "ycW3gK==");
    EXPECT_EQ(ScrambleAndEncode("gizli", 1003), "45QAXan=");
    EXPECT_EQ(ScrambleUserText("admin", scramble), "F<F_?");
}

TEST_F(Scrambler, UserNamesStayApartInADatabaseThatIgnoresCaseAndTrailingBlanks) {
    std::set<std::string> seen;
    for (char last = ' '; last <= '`'; ++last) {
        const auto name = std::string{"ÇAĞRI"} + last;
        const auto stored = ScrambleUserText(name, scramble);
        EXPECT_TRUE(seen.insert(upperLetters(trimRight(stored))).second) << name;
        EXPECT_EQ(textLength(trim(stored)), 6);
        EXPECT_EQ(ScrambleUserText(stored, unscramble), name);
    }
    EXPECT_EQ(ScrambleUserText("çağrı", scramble), ScrambleUserText("ÇAĞRI", scramble));
}

TEST_F(Scrambler, TakesOnlyTheInstallationsKeys) {
    session->DBSessionId = 42;
    EXPECT_EQ(ScrambleUserTextKey(DbCheckValue(), unscramble, 1002), "42KAVSES");
    EXPECT_THAT([] { ScrambleUserTextKey("A", scramble, 1003); },
                ThrowsMessage<EKavrinWarning>(testing::StrEq("Kavrin Güvenlik Hatası!")));
    EXPECT_THAT([] { ScramblerKeys::read({}); }, ThrowsMessage<Exception>(HasSubstr("talvoren init")));
}

} // namespace
} // namespace talvoren
