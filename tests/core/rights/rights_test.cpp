#include "core/rights/rights.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/fake_host.hpp"
#include "support/company/test_session.hpp"

#include <gtest/gtest.h>

namespace talvoren {
namespace {

using enum RightOperation;

DateTime day(int month, int dayOfMonth) {
    return DateTime::of(2026, month, dayOfMonth);
}

/// User 7 of group -2, who may write to the first half of 2026.
class Rights : public ::testing::Test {
protected:
    Rights() {
        demo.execute(R"(
            INSERT INTO TBLKULLANP (SUBE_KODU, KULLANICI_NO, KULLANICI_ISIM, GRUPKODU) VALUES (0, 7, 'X', -2)
            INSERT INTO TBLKULLANPROGP
                (SUBE_KODU, KULLANICI_NO, MODUL_NO, PROGRAM_NO, SORGU, KAYIT, DUZELTME, SILME, YEDEK3, YEDEK4, YEDEK5, YEDEK6)
            VALUES (0, -2,  4,   1, 'E', 'E', 'E',  'E', 'E', 'E', NULL, NULL),
                   (0,  7,  4,   1, 'E', 'H', NULL, 'e', 'V', 'H', NULL, NULL),
                   (0, -2,  4,   2, 'H', 'E', 'E',  'H', 'H', 'E', '20260301', '20260331'),
                   (0,  7,  4,   3, 'H', 'E', 'H',  'E', 'H', 'H', '20260331', '20260301'),
                   (0,  7,  5,   1, 'H', 'H', 'H',  'H', 'H', 'H', NULL, NULL),
                   (0,  7, 12, 266, 'H', 'E', 'H',  'H', 'H', 'H', NULL, NULL),
                   (1,  7,  6,   1, 'E', 'E', 'E',  'E', 'E', 'E', NULL, NULL),
                   (0,  8,  6,   2, 'E', 'E', 'E',  'E', 'E', 'E', NULL, NULL))");
        user->AdminMi = false;
        user->KullaniciNo = 7;
        user->TarihBaslangic = day(1, 1);
        user->TarihBitis = day(6, 30);
        EXPECT_TRUE(KullaniciHaklariniYukle(7));
    }

    test::TestCompany demo;
    test::TestSession user{demo};
};

TEST_F(Rights, TheUsersRowWinsOverTheGroups) {
    const std::tuple<int, int, int> cases[]{{4, 1, 1},  {4, 2, 6}, {4, 3, 10}, {4, 9, 0},  {4, -1, 15},
                                            {5, -1, 0}, {6, 1, 0}, {6, 2, 0},  {-1, 9, 15}};
    for (const auto& [module, program, bits] : cases)
        EXPECT_EQ(KullaniciHaklari(module, program).bits(), bits) << module << ":" << program;
    EXPECT_EQ(KullaniciTarihAraligi(4, 2), (DateRange{day(3, 1), day(3, 31)}));
    EXPECT_EQ(KullaniciTarihAraligi(4, 9), std::nullopt);

    EXPECT_FALSE(KullaniciHaklariniYukle(99));
    EXPECT_EQ(KullaniciHaklari(4, 1).bits(), 0);
    user->AdminMi = true;
    EXPECT_TRUE(KullaniciHaklariniYukle(99));
    EXPECT_EQ(KullaniciHaklari(4, 1).bits(), 15);
}

TEST_F(Rights, TheWorkingProgramsRangeOrElseTheUsersLimitsTheDate) {
    const std::tuple<int, DateTime, bool> cases[]{
        {2, day(3, 1), true}, {2, day(3, 31), true}, {2, day(4, 1), false}, {2, DateTime{2}, true},
        {3, day(4, 1), true}, {3, day(7, 1), false}, {9, day(6, 30), true}, {1, day(7, 1), false},
    };
    for (const auto& [workingProgram, date, allowed] : cases) {
        const NPSScope working{4, workingProgram};
        EXPECT_EQ(KullaniciTarihKontrol(4, 2, insert, date, ShowMessage::no), allowed) << workingProgram;
    }
    EXPECT_TRUE(PaketTarihKontrol(insert, day(2, 1), ShowMessage::no));
    EXPECT_FALSE(PaketTarihKontrol(update, day(2, 1), ShowMessage::no));

    user->AdminMi = true;
    EXPECT_TRUE(KullaniciTarihKontrol(6, 1, RightOperation::remove, day(12, 31), ShowMessage::no));
}

TEST_F(Rights, ARefusalSaysWhyOnlyWhenAsked) {
    const NPSScope working{5, 1};
    takeLastPrompt();
    EXPECT_FALSE(KullaniciTarihKontrol(currentModule, 0, insert, {}, ShowMessage::no));
    EXPECT_EQ(takeLastPrompt(), "");

    for (const auto& [operation, message] : {std::pair{0, -18}, {1, -19}, {2, -20}, {3, -22}, {5, -22}}) {
        EXPECT_FALSE(KullaniciTarihKontrol(currentModule, 0, RightOperation{operation}, {}, ShowMessage::yes));
        EXPECT_EQ(takeLastPrompt(), MessageText(message));
    }
    EXPECT_FALSE(KullaniciTarihKontrol(4, 1, query, day(7, 1), ShowMessage::yes));
    EXPECT_EQ(takeLastPrompt(), MessageText(-303) + " (01.07.2026)\r\n01.01.2026-30.06.2026");
}

TEST_F(Rights, ExtraLettersMayDependOnTheCompany) {
    EXPECT_EQ(KullaniciEkHak3Oku(4, 1), 'V');
    EXPECT_EQ(KullaniciEkHak3Oku(4, 9), std::nullopt);
    EXPECT_FALSE(KullaniciEkHak3Var(4, 1));
    EXPECT_TRUE(KullaniciEkHak4Var(4, 2));
    user->MuhCevrimici = true;
    EXPECT_TRUE(KullaniciEkHak3Var(4, 1));

    user->AdminMi = true;
    EXPECT_EQ(KullaniciEkHak3Oku(4, 9), 'E');
    EXPECT_EQ(KullaniciEkHak4Oku(4, 9), 'H');
    EXPECT_EQ(KullaniciEkHak4Oku(4, 2), 'E');
}

TEST_F(Rights, AHostAnswersInPlaceOfTheCache) {
    const auto host = std::make_shared<test::FakeHost>();
    host->granted[{6, 1}].rights.remove = true;
    user->externalProvider = host;
    EXPECT_EQ(KullaniciHaklari(6, 1).bits(), 8);
    EXPECT_EQ(KullaniciHaklari(4, 1).bits(), 0);
    EXPECT_EQ(KullaniciTarihAraligi(6, 1), DateRange{});
}

TEST(ProgramCodes, DoubleUnderscoresAreCountedToTwo) {
    for (const auto& [text, count] : {std::pair{"A_B", 0}, {"A__", 1}, {"A___B", 1}, {"A__B__C__D", 2}})
        EXPECT_EQ(CiftAltCizgiSay(text), count) << text;
}

} // namespace
} // namespace talvoren
