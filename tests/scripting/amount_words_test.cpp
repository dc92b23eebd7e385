/*
 * Pins how amounts are spelled in Turkish, English and Azerbaijani: the joining of words, rounding
 * to the asked digits, the decimal separator, currency names and the refusal of amounts that are
 * too long. The fixture gives a test its own home and a current session, whose fields choose the
 * language and the currency names.
 */
#include "core/session/installation.hpp"
#include "scripting/amount_words.hpp"
#include "support/company/test_session.hpp"

#include <gtest/gtest.h>

namespace talvoren {
namespace {

// The words are read, not converted: the separator is the home's locale's (Turkish), whatever the session converts by.
class AmountWords : public testing::Test {
protected:
    // Declared before the session, which is built from it and so is destroyed first.
    test::TestHome home;
    test::TestSession current{home};
};

TEST_F(AmountWords, Turkish) {
    // Each row holds digits, amount and words. Rounding comes before spelling: 999.996 with two
    // digits carries to a plain BİN, and -0.2 with none becomes zero, which has neither words nor
    // sign. 1.005 must give 1.01 although its nearest double lies slightly below. Decimals are
    // read as a number, so 1.05 ends in BEŞ without its zero.
    const std::tuple<int, double, const char*> cases[]{
        {0, 0, ""},
        {0, 100, "YÜZ"},
        {0, 10, "ON"},
        {0, 11, "ONBİR"},
        {0, 115, "YÜZONBEŞ"},
        {0, 1000, "BİN"},
        {0, 2010, "İKİBİNON"},
        {0, 101'000, "YÜZBİRBİN"},
        {0, 1'001'000, "BİRMİLYONBİN"},
        {0, 5'000'000'007, "BEŞMİLYARYEDİ"},
        {0, 900'000'000'000'021, "DOKUZYÜZTRİLYONYİRMİBİR"},
        {0, -12, "EKSİONİKİ"},
        {0, 11.5, "ONİKİ"},
        {0, -0.2, ""},
        {2, 1234.5, "BİNİKİYÜZOTUZDÖRT,ELLİ"},
        {2, 1.05, "BİR,BEŞ"},
        {2, 12.29, "ONİKİ,YİRMİDOKUZ"},
        {2, 1.005, "BİR,BİR"},
        {2, 1.999, "İKİ"},
        {2, 999.996, "BİN"},
    };
    for (const auto& [digits, amount, words] : cases) EXPECT_EQ(YaziIleTutar(digits, amount), words) << amount;
    EXPECT_EQ(SayiyiYaziyaCevir(true, 0, 3.125), "ÜÇ,YÜZYİRMİBEŞ");
}

TEST_F(AmountWords, EnglishTeens) {
    const std::pair<double, const char*> cases[]{
        {10, "Ten"},
        {11, "Eleven"},
        {12, "Twelve"},
        {13, "Thirteen"},
        {14, "Fourteen"},
        {15, "Fifteen"},
        {16, "Sixteen"},
        {17, "Seventeen"},
        {18, "Eighteen"},
        {19, "Nineteen"},
        {20, "Twenty"},
        {9, "Nine"},
        {111, "HundredEleven"},
        {11'011, "ElevenThousandEleven"},
    };
    for (const auto& [value, words] : cases) EXPECT_EQ(YaziIleTutarIngilizce(false, 0, value), words) << value;
    EXPECT_EQ(YaziIleTutarIngilizce(true, 2, 3.11), "Three,Eleven");
}

TEST_F(AmountWords, EnglishAndAzerbaijani) {
    EXPECT_EQ(YaziIleTutarIngilizce(false, 0, 1234), "OneThousandTwoHundredThirtyFour");
    EXPECT_EQ(YaziIleTutarIngilizce(false, 0, 119), "HundredNineteen");
    // Unlike in Turkish, the leading zero of the decimals is spoken here.
    EXPECT_EQ(YaziIleTutarIngilizce(true, 0, 1.05), "One,ZeroFive");
    EXPECT_EQ(YaziIleTutarIngilizce(true, 2, 1.5), "One,Fifty");

    current->DilNumarasi = 4;
    EXPECT_EQ(YaziIleTutar(0, 1158), "BİR MİN BİR YÜZ ƏLLİ SƏKKİZ");
}

TEST_F(AmountWords, WithTheCurrency) {
    current->ParaBirimi = "TL";
    current->ParaAltBirimi = "KR";
    EXPECT_EQ(YaziIleTutarDovizli(0), " TL ");
    EXPECT_EQ(YaziIleTutarDovizli(12.29), "ONİKİ TL YİRMİDOKUZ KR");
    // 1.999 rounds to 2.00, and a zero fraction drops its words and its unit but leaves the blank
    // after TL.
    EXPECT_EQ(YaziIleTutarDovizli(1.999), "İKİ TL ");
}

TEST(AmountWordsInEnglish, SeparateTheDecimalsAsTheLocaleDoes) {
    const test::TestHome home;
    home.setSetting(suiteKey, "BolgeselAyarlar", "en-US");
    const test::TestSession current{home};
    current->formats = FormatSettings::turkish();
    EXPECT_EQ(YaziIleTutar(2, 1234.5), "BİNİKİYÜZOTUZDÖRT.ELLİ");
    EXPECT_EQ(YaziIleTutarIngilizce(true, 0, 1.05), "One.ZeroFive");
}

TEST_F(AmountWords, MoreThanFifteenDigitsAreRefused) {
    // 1e15 has sixteen digits, one more than the longest amount spelled in the Turkish table.
    EXPECT_THROW(YaziIleTutar(0, 1e15), EKavrinWarning);
    EXPECT_THROW(YaziIleTutarIngilizce(true, 2, 12'345'678'901'234'567.0), EKavrinWarning);
    EXPECT_THROW(YaziIleTutar(16, 0.5), EKavrinWarning);
}

} // namespace
} // namespace talvoren
