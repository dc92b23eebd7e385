/*
 * Checks the text helpers on UTF-8: lengths and positions count characters, a broken byte counts
 * as one character, and no argument, however far outside the text, may cause harm. The later tests
 * cover letter case, where Turkish and ASCII rules must not mix, and names compared blind to case,
 * where comparison, equality and hash have to agree. The last one turns text into single-byte code
 * pages and back.
 */
#include "platform/base/code_page.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/short_text.hpp"
#include "platform/base/text.hpp"
#include "platform/base/utf8.hpp"

#include <gmock/gmock.h>

#include <array>
#include <climits>

namespace talvoren {
namespace {

TEST(Text, CountsCharactersNotBytes) {
    // Seven characters in 15 bytes. The last one needs two units in UTF-16, yet counts once here.
    constexpr std::string_view text = "Çağrı€𝄞";
    EXPECT_EQ(textLength(text), 7);
    EXPECT_EQ(leftText(text, 3), "Çağ");
    EXPECT_EQ(rightText(text, 3), "ı€𝄞");
    EXPECT_EQ(midText(text, 3, 2), "ğr");
    EXPECT_EQ(positionOf("€", text), 6);
    // The search starts at the second character, but the answer still counts from the start of the
    // text.
    EXPECT_EQ(positionOf("ş", "şaş", 2), 3);
    EXPECT_EQ(letterAt(text, 4), 'r');
    // fitText does both jobs: it pads a short text with blanks and cuts a long one.
    EXPECT_EQ(PadLeft("ğ", 3, '0'), "00ğ");
    EXPECT_EQ(fitText("İş", 3) + fitText("İşçi", 3), "İş İşç");
}

/// Runs of ASCII of every length around the eight bytes taken at once, then a letter of two, three or four bytes or a
/// broken byte: each counts as the characters that reading them one by one finds.
TEST(Text, CountsCharactersOfLongTextsAsItReadsThemOneByOne) {
    for (const std::string_view after : {"ş", "€", "𝄞", "\xC3", "\xE2\x82", ""})
        for (std::size_t run = 0; run <= 17; ++run) {
            // The growing run moves the first odd character through every place of an eight-byte
            // word and on into the next ones; run % 9 puts the second at a different place.
            const auto text = std::string(run, 'a') + std::string{after} + std::string(run % 9, 'b') +
                              std::string{after} + std::string(17 - run, 'c');
            int characters = 0;
            // next moves the offset on itself, so the loop header counts characters.
            for (std::size_t offset = 0; offset < text.size(); ++characters) utf8::next(text, offset);
            EXPECT_EQ(textLength(text), characters) << run << " then " << after;
        }
}

TEST(Text, LeavesOutWhatLiesOutside) {
    // A start before the text is taken as 1 without shortening the count.
    EXPECT_EQ(midText("abc", INT_MIN, 2), "ab");
    // Start plus count does not fit an int here, so the end has to be limited without adding them
    // as ints.
    EXPECT_EQ(midText("abc", 3, INT_MAX), "c");
    EXPECT_EQ(midText("abc", INT_MAX, 1), "");
    EXPECT_EQ(rightText("abc", INT_MAX), "abc");
    EXPECT_EQ(leftText("abc", -1), "");
    EXPECT_EQ(PadRight("abc", INT_MIN), "abc");
    EXPECT_EQ(letterAt("abc", 0), 0);
    EXPECT_EQ(positionOf("", "abc"), 0);
}

TEST(Text, TrimsSplitsAndReplaces) {
    EXPECT_EQ(trim("\t ç a\r\n"), "ç a");
    // Three separators make four pieces, so join can restore the text.
    EXPECT_THAT(split("a;;b;", ";"), testing::ElementsAre("a", "", "b", ""));
    EXPECT_EQ(join(split(";a;", ";"), ", "), ", a, ");
    // The quotes put in are not searched again; otherwise this would never end.
    EXPECT_EQ(replaceAll("a'b'", "'", "''"), "a''b''");
    EXPECT_EQ(replaceAll("ab", "", "x"), "ab");
}

TEST(Text, ShowsAPeersControlCharactersEscaped) {
    // The line breaks of Unicode are escaped along with those of ASCII, while a backslash already
    // in the text stays as it is. The length is given with nul because the view would otherwise
    // end before that byte.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"bad\r\nHata Kodu : 0", "bad\\r\\nHata Kodu : 0"},
        {"a\tb\x1B[2J\x7F", "a\\tb\\x1B[2J\\x7F"},
        {"next\xC2\x85line\xE2\x80\xA8sep\xE2\x80\xA9", "next\\u0085line\\u2028sep\\u2029"},
        {"Çağrı € \\ kept", "Çağrı € \\ kept"},
        {std::string_view{"nul\0", 4}, "nul\\x00"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(peerText(text), shown);
}

TEST(Utf8, TakesEachBrokenByteAsOneCharacter) {
    // A lead byte alone, an overlong apostrophe, a surrogate, a value past U+10FFFF, and a euro
    // sign cut short.
    for (const std::string_view broken : {"\xC3", "\xC0\xA7", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"}) {
        EXPECT_FALSE(utf8::isValid(broken));
        EXPECT_EQ(textLength(broken), std::ssize(broken));
        EXPECT_EQ(upperTurkish(broken), broken);
    }
    // The lead byte must not swallow the apostrophe behind it.
    EXPECT_EQ(utf8::decode("\xC3'"), U"\uFFFD'");
    // A replacement character that was really in the text is valid, so it cannot serve as the sign
    // of a broken byte.
    EXPECT_TRUE(utf8::isValid("\uFFFD"));
    EXPECT_EQ(utf8::toUtf16("ş𝄞"), u"ş𝄞");
    EXPECT_EQ(utf8::fromUtf16(u"ş𝄞\xD800"), "ş𝄞\uFFFD");
}

TEST(ShortText, CutsWhenAssignedButComparesWhole) {
    // Three characters are kept, not three bytes: ŞİŞ takes six.
    ShortText<3> code = "ŞİŞLİ";
    EXPECT_EQ(code.str(), "ŞİŞ");
    EXPECT_TRUE(code == "ŞİŞ");
    // The other side is not cut to three before comparing, or this would hold.
    EXPECT_FALSE(code == "ŞİŞLİ");
    EXPECT_FALSE(std::string{"ŞİŞLİ"} == code);
    EXPECT_TRUE(code == ShortText<5>{"ŞİŞ"});
    EXPECT_FALSE(code == ShortText<5>{"ŞİŞLİ"});
    EXPECT_TRUE(code == ShortText<3>{"ŞİŞ"});

    // Until it is given another, it knows that this one was cut.
    EXPECT_EQ((std::array{code.wasCut(), ShortText<3>{code}.wasCut(), ShortText<3>{"ŞİŞ"}.wasCut()}),
              (std::array{true, true, false}));
    // The characters stay the same, but this text fits, so the mark goes.
    code = "ŞİŞ";
    EXPECT_FALSE(code.wasCut());
}

TEST(LetterCase, KeepsTurkishAndAsciiApart) {
    EXPECT_EQ(upperAscii("işçi"), "IşçI");
    EXPECT_EQ(upperTurkish("işığ öçü"), "İŞIĞ ÖÇÜ");
    EXPECT_EQ(lowerTurkish("İŞIĞ ÖÇÜ"), "işığ öçü");
    EXPECT_EQ(lowerInLocale("İSTANBUL IRMAK"), lowerInLocale("istanbul ırmak"));
    EXPECT_NE(lowerInLocale("I"), lowerInLocale("i"));
    EXPECT_EQ(upperLetters("iı÷ÿžəσя"), "II÷ŸŽƏΣЯ");
    EXPECT_EQ(lowerLetters("Iİ×ŸŽƏΣЯ"), "ii×ÿžəσя");
    EXPECT_LT(compareText("cari", "CARI_KOD"), 0);
    EXPECT_GT(compareText("b", "A"), 0);
    EXPECT_EQ(findText("a From", "FROM"), 2U);
    EXPECT_EQ(CaseBlindHash{}("Tutar"), CaseBlindHash{}("TUTAR"));
}

// Compared eight bytes at a time: a difference in any byte of a word, or of the part behind the last whole word,
// and a byte that only looks like a letter once its high bit is dropped, must count.
TEST(LetterCase, ComparesNamesOfEveryLengthByAsciiAlone) {
    struct Case {
        std::string_view a;
        std::string_view b;
        int order; ///< The sign of compareText.
    };
    // @ and the backtick, like [ and {, differ by the same single bit as a capital and its small
    // letter, yet are no letters. ABCDEFGZ_X differs in the eighth byte, the last of the first
    // word.
    const Case cases[] = {
        {"", "", 0},
        {"STHAR_GCMIK", "sthar_gcmik", 0},
        {"TBLSTHAR_KOD", "TBLSTHAR_KOE", -1},
        {"ABCDEFGH", "abcdefgh", 0},
        {"ABCDEFGHI", "abcdefgh", 1},
        {"ABCDEFGZ_X", "abcdefga_x", 1},
        {"A@", "A`", -1},
        {"A[", "A{", -1},
        {"\xC1x", "\xE1X", -1},
        {"TBLCASABIT.CARI_KOD_ISIM", "tblcasabit.cari_kod_isiM", 0},
        {"TBLCASABIT.CARI_KOD_ISIM", "tblcasabit.cari_kod_isiN", -1},
        {"İ", "i", 1},
    };
    for (const auto& [a, b, order] : cases) {
        SCOPED_TRACE(std::string{a} + " | " + std::string{b});
        const int compared = compareText(a, b);
        // compareText promises a sign, not a size, so the result is reduced to -1, 0 or 1.
        EXPECT_EQ((compared > 0) - (compared < 0), order);
        EXPECT_EQ(-compareText(b, a) > 0, order > 0);
        EXPECT_EQ(sameText(a, b), order == 0);
        // Equal names must share a hash; unequal ones are allowed to, so nothing is asked of them
        // here.
        if (order == 0) {
            EXPECT_EQ(CaseBlindHash{}(a), CaseBlindHash{}(b));
        }
    }
    EXPECT_NE(CaseBlindHash{}("CARI_KOD"), CaseBlindHash{}("CARI_KOD "));
    EXPECT_NE(CaseBlindHash{}("STOK_KODU"), CaseBlindHash{}("STOK_KODV"));
}

TEST(CodePage, WritesTurkishLettersAsSingleBytes) {
    // я has no place in this code page and becomes a question mark.
    EXPECT_EQ(toCodePage("ĞİŞğış€я", CodePage::windows1254), "\xD0\xDD\xDE\xF0\xFD\xFE\x80?");
    EXPECT_EQ(toCodePage("ĞİŞğış", CodePage::dos857), "\xA6\x98\x9E\xA7\x8D\x9F");

    std::string everyByte;
    // Codes without an assigned character must come back too. The counter is an int, as one byte
    // could never reach 256.
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    EXPECT_EQ(toCodePage(fromCodePage(everyByte, CodePage::windows1254), CodePage::windows1254), everyByte);
}

} // namespace
} // namespace talvoren
