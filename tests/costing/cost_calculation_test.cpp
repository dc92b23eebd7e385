#include "core/session/environment.hpp"
#include "cost_calculation_fixture.hpp"
#include "platform/base/files.hpp"
#include "support/company/plans.hpp"
#include "support/faults/statement_faults.hpp"

namespace talvoren::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// March: 100 of HAM1 and 50 of AMB1 bought; 40 and 10 of them consumed for 10 of MAMUL; 6 sold at 30; 1 returned.
/// February left MG1 an average of 14 (2 in the second currency) and no stock.
class AMonthOfProduction : public CostCalculationTest {
protected:
    AMonthOfProduction() {
        setCostParameters("YEDEK13 = 'E'");
        demo.execute("INSERT INTO TBLMALIYET (KOD, TARIH, ANAKOD, STOK_MIK, ORTMAL, CURORTMAL) VALUES ('MG1', "
                     "'2026-02-28', 'ANA1', 0, 14, 2)\n"
                     "UPDATE MALIANAG SET ISCI1KOD = '770', ISCIDAGITANAH = 'U' WHERE ANAKOD = 'ANA1'");
        expense(3, "000000000000001", "770-01-001", 50);
        expense(2, "000000000000001", "770-01-001", 999);
        move({.item = "HAM1", .quantity = 100, .price = 2, .day = "2026-03-02"});
        move({.item = "AMB1", .quantity = 50, .price = 1, .day = "2026-03-02"});
        move({.item = "HAM1",
              .direction = 'C',
              .kind = 'C',
              .quantity = 40,
              .price = 2,
              .description = "MAMUL",
              .currencyCost = 0.5});
        move({.item = "AMB1", .direction = 'C', .kind = 'C', .quantity = 10, .price = 1, .description = "MAMUL"});
        move({.item = "MAMUL", .kind = 'C', .quantity = 10});
        move({.item = "MAMUL", .direction = 'C', .quantity = 6, .price = 30, .day = "2026-03-20", .currencyPrice = 10});
        move({.item = "MAMUL", .kind = 'L', .quantity = 1, .price = 30, .day = "2026-03-25"});
    }

    std::vector<std::string> books() {
        auto rows = demo.rows("SELECT * FROM TBLMALIYET ORDER BY KOD, TARIH");
        for (const auto& row : demo.rows("SELECT * FROM TBLMALISARF ORDER BY HAMKOD")) rows.push_back(row);
        for (const auto& row : demo.rows("SELECT STOK_KODU, STHAR_HTUR, STHAR_NF, STHAR_BF, STHAR_IAF, FIRMA_DOVTUT, "
                                         "FIRMA_DOVMAL, STHAR_CARIKOD FROM TBLSTHAR ORDER BY INCKEYNO"))
            rows.push_back(row);
        rows.push_back(demo.row("SELECT BIRIM_MALIYET FROM TBLSTSABITEK WHERE STOK_KODU = 'MAMUL'"));
        return rows;
    }
};

TEST_F(AMonthOfProduction, GivesEachCostCodeItsCostsAndCarriesThemOntoTheMovements) {
    // Lines of accounts that the chart lacks are left out of the labour, and the run names those of its month.
    expense(3, "000000000000002", "770-09-009", 30);
    expense(2, "000000000000002", "770-09-008", 30);
    costRun().Calistir();
    const auto log = readFile(demo.home() / "messages.log");
    EXPECT_THAT(log, HasSubstr("notice: ANA1 ana grubunun giderlerine hesap planında olmayan hesaplar katılmadı: "
                               "770-09-009"));
    EXPECT_THAT(log, Not(HasSubstr("770-09-008")));

    // Production 10, sales 6 for 180 (60 in the second currency), a return of 1, a stock of 5 at the end.
    EXPECT_EQ(costRow("URETMIK, SATIS_MIK, SATIS_TUT, CURSATIS_TUT, IADEMIK, STOK_MIK"), "10|6|180|60|1|5");
    // The return comes back at February's average: 14, and 2 in the second currency.
    EXPECT_EQ(costRow("IADETUT, CURIADETUT, YEDEK4, YEDEK5, YEDEK6"), "14|2|14|2|1");
    EXPECT_EQ(costRow("ORTSFIAT, CURORTSFIAT"), "30|10");
    // Consumed: 40 × 2 of raw material (40 × 0.5 in the second currency) and 10 × 1 of packaging; March's labour of
    // 50 goes whole to the one cost code by its production.
    EXPECT_EQ(costRow("HAMSTUT, CURHAMSTUT, AMBALAJ, CURAMBALAJ, HAMMIK"), "80|20|10|0|40");
    EXPECT_EQ(costRow("ISCILIK, ISCYUZ, MASRAFYUZ"), "50|1|1");
    // (80 + 10 + 50) / 10 and 20 / 10; the average is (14 + 140) / 11 and (2 + 20) / 11.
    EXPECT_EQ(costRow("MALFIAT, CURMALFIAT, ORTMAL, CURORTMAL"), "14|2|14|2");

    EXPECT_THAT(
        demo.rows("SELECT HAMKOD, MAMKOD, CIKIS, SARFMIK, SARFTUT, CURSARFTUT FROM TBLMALISARF ORDER BY HAMKOD"),
        ElementsAre("AMB1|MG1|G|10|10|0", "HAM1|MG1|G|40|80|20"));
    EXPECT_THAT(
        demo.rows("SELECT STOK_KODU, STHAR_HTUR, STHAR_NF, STHAR_IAF, FIRMA_DOVTUT, FIRMA_DOVMAL, "
                  "STHAR_CARIKOD FROM TBLSTHAR WHERE STOK_KODU = 'MAMUL' OR STHAR_GCKOD = 'C' ORDER BY INCKEYNO"),
        ElementsAre("HAM1|C|2|0|0|0.5|ANA1", "AMB1|C|1|0|0|0|ANA1", "MAMUL|C|14|0|2|0|NULL", "MAMUL|J|30|14|10|2|NULL",
                    "MAMUL|L|30|14|0|2|NULL"));
    EXPECT_EQ(demo.row("SELECT BIRIM_MALIYET FROM TBLSTSABITEK WHERE STOK_KODU = 'MAMUL'"), "14");
}

// February left 5 at 20 (3): the return comes back at 20, and the month's average takes the opening stock in.
// When returns, production and opening stock come to nothing, in decimals too, the code keeps its average.
TEST_F(AMonthOfProduction, AveragesTheOpeningStockWithTheMonth) {
    demo.execute("UPDATE TBLMALIYET SET STOK_MIK = 5, ORTMAL = 20, CURORTMAL = 3 WHERE TARIH = '2026-02-28'");
    costRun().Calistir();
    EXPECT_EQ(costRow("IADETUT, CURIADETUT, MALFIAT, CURMALFIAT"), "20|3|14|2");
    // (20 + 10 × 14 + 5 × 20) / 16 and (3 + 10 × 2 + 5 × 3) / 16.
    EXPECT_EQ(costRow("ORTMAL, CURORTMAL"), "16.25|2.375");
    EXPECT_EQ(demo.row("SELECT STHAR_IAF, FIRMA_DOVMAL FROM TBLSTHAR WHERE STOK_KODU = 'MAMUL' AND STHAR_HTUR = 'J'"),
              "16.25|2.375");
    // Where the second currency follows inflation, only February's average in it is carried to March's index.
    demo.execute("INSERT INTO KAVRIN..YTLDOVIZ (SIRA, TARIH, DOV_ALIS) VALUES (3, '2026-02-28', 100), "
                 "(3, '2026-03-31', 110)");
    current->DovizliMuhasebe = 'I';
    current->FirmaDovizTipi = 3;
    costRun().Calistir();
    // (3 + 10 × 2 + 5 × 3 × 1.1) / 16.
    EXPECT_EQ(costRow("ORTMAL, CURORTMAL"), "16.25|2.46875");

    demo.execute("UPDATE TBLMALIYET SET STOK_MIK = -0.3 WHERE TARIH = '2026-02-28'\n"
                 "UPDATE TBLSTHAR SET STHAR_GCMIK = 0.1 WHERE STOK_KODU = 'MAMUL' AND STHAR_HTUR = 'L'\n"
                 "UPDATE TBLSTHAR SET STHAR_GCMIK = 0.2 WHERE STOK_KODU = 'MAMUL' AND STHAR_HTUR = 'C'\n"
                 "UPDATE TBLSTHAR SET STHAR_IAF = 0, FIRMA_DOVMAL = 0 WHERE STOK_KODU = 'MAMUL' AND STHAR_HTUR = 'J'");
    costRun().Calistir();
    EXPECT_EQ(costRow("IADEMIK, URETMIK, ORTMAL"), "0.1|0.2|0");
    EXPECT_EQ(demo.row("SELECT STHAR_IAF FROM TBLSTHAR WHERE STOK_KODU = 'MAMUL' AND STHAR_HTUR = 'J'"), "0");
}

TEST_F(AMonthOfProduction, RunAgainLeavesTheSameBooks) {
    costRun().Calistir();
    const auto first = books();
    costRun().Calistir();
    EXPECT_EQ(books(), first);
}

// The months before are costed and posted once; costing March must not read them again, so its statements reach the
// month's rows by an index, however long the history. Without statistics SQLite plans alike for a few rows and for
// millions, so two earlier months show it.
TEST_F(AMonthOfProduction, ReadsNoTableOfEarlierMonthsWhole) {
    auto growing = tablesThatGrow(demo, [&] {
        for (const int month : {1, 2}) {
            const auto day = fmt::format("2026-{:02}-05", month);
            expense(month, "000000000000002", "770-01-001", 30);
            move({.item = "HAM1", .quantity = 20, .price = 2, .day = day});
            move({.item = "HAM1",
                  .direction = 'C',
                  .kind = 'C',
                  .quantity = 8,
                  .price = 2,
                  .day = day,
                  .description = "MAMUL"});
            move({.item = "MAMUL", .kind = 'C', .quantity = 2, .day = day});
            move({.item = "MAMUL", .direction = 'C', .quantity = 1, .price = 30, .day = day});
            TKavXMalMuh earlier{CallerMode::automation};
            auto& parameters = earlier.run().parameters;
            parameters.YilKodu = 2026;
            parameters.AyKodu = month;
            parameters.GenelSafhaSayisi = 1;
            parameters.HazirlikYapilacak = true;
            earlier.Calistir();
        }
    });
    ASSERT_THAT(growing, testing::IsSupersetOf({"TBLSTHAR", "TBLMUHFIS", "TBLMALIYET"}));
    // An item's cost groups are made again by each run: they grow with the cards, not with the months.
    std::erase(growing, "TBLSTMGRUP");

    const FullScans scans{growing};
    costRun().Calistir();
    EXPECT_THAT(scans.found(), IsEmpty());
}

TEST_F(AMonthOfProduction, AFailingStatementLeavesTheBooksAsTheyWere) {
    StatementFaults faults{demo,
                           session().connections(),
                           {"TBLMALIYET", "TBLMALISARF", "TBLSTHAR", "TBLSTSABITEK", "MALIGRUP", "TBLSTMGRUP"}};
    faults.eachRound([&] {
        return [&] {
            TKavXMalMuh run{CallerMode::automation};
            auto& parameters = run.run().parameters;
            parameters.YilKodu = 2026;
            parameters.AyKodu = 3;
            parameters.GenelSafhaSayisi = 1;
            parameters.HazirlikYapilacak = true;
            run.Calistir();
            return true;
        };
    });
    EXPECT_EQ(costRow("MALFIAT, ORTMAL"), "14|14");
}

} // namespace
} // namespace talvoren::test

namespace talvoren::test {
namespace {

// The month's costs posted: consumption at its cost, the group's 140 through production into finished goods, the
// 6 sold at 14 and the return of 1 back.
TEST_F(AMonthOfProduction, PostsItsCostsInBalancedVouchersAndRunAgainKeepsThem) {
    demo.execute(
        "INSERT INTO TBLMUPLAN (AGM, HESAP_KODU, HS_ADI) VALUES ('M', '151-01', 'Yarı mamul'), "
        "('M', '152-01', 'Mamul'), ('M', '620-01', 'SMM'), ('M', '710-01', 'İlk madde'), "
        "('M', '710-02', 'Ambalaj'), ('M', '711-01', 'İlk madde yansıtma'), "
        "('M', '711-02', 'Ambalaj yansıtma'), ('M', '721-01', 'İşçilik yansıtma')\n"
        "INSERT INTO TBLMUPLANEK (KOD) SELECT HESAP_KODU FROM TBLMUPLAN WHERE HESAP_KODU NOT IN (SELECT KOD FROM TBLMUPLANEK)\n"
        "UPDATE TBLSTSABIT SET MUH_DETAYKODU = 1\n"
        "UPDATE MALIGRUP SET YARIMAMULHESKOD = '151-01', MAMULHESKOD = '152-01', SATMALMALIYET = '620-01', "
        "HAMMADSARFHES = '710-01', AMBALAJHES = '710-02', ILKMADMALZYANS = '711-01', "
        "AMBALAJYANS = '711-02', ISCIYANS1 = '721-01'");
    TXQuery parameters;
    current->ParametreleriYukle(parameters);
    const auto caller = current->exchangeProgram({28, 4});
    costRun().run().parameters.MahsupOlusturulacak = true;
    const auto lines = [&] {
        return join(demo.rows("SELECT RIGHT(ENTEGREFKEY, 2), HES_KOD, BA, TUTAR, MIKTAR FROM TBLMUHFIS "
                              "WHERE ENTEGREFKEY LIKE '282026%' ORDER BY ENTEGREFKEY"),
                    "; ");
    };
    for (int run = 0; run < 2; ++run) {
        costRun().Calistir();
        EXPECT_EQ(lines(), "01|153-01-001|2|90|50; 02|710-01|1|80|0; 03|710-02|1|10|0; "
                           "04|151-01|1|140|10; 05|151-01|2|140|10; 06|152-01|1|140|10; "
                           "07|711-01|2|80|0; 08|711-02|2|10|0; 09|721-01|2|50|0; "
                           "10|152-01|2|84|6; 11|620-01|1|84|6; 12|620-01|2|14|1; 13|152-01|1|14|1");
        EXPECT_EQ(demo.row("SELECT SUM(CASE WHEN BA = '1' THEN TUTAR ELSE -TUTAR END) FROM TBLMUHFIS "
                           "WHERE ENTEGREFKEY LIKE '282026%'"),
                  "0");
    }
    current->exchangeProgram(caller);
}

} // namespace
} // namespace talvoren::test
