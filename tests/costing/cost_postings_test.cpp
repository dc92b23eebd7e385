#include "core/data/connection/session_connections.hpp"
#include "cost_postings_fixture.hpp"
#include "platform/base/text.hpp"
#include "support/faults/statement_faults.hpp"

namespace talvoren::test {
namespace {

using CostPostings = CostPostingCompany;

// M1 consumed 10 kg of H1 for 100 and 5 kg of H2 for 50, made 20 units for 250 (raw material 150, labour 60,
// energy 40), sold 8 at the average of 12.50 and took 2 back, which had cost 25.
TEST_F(CostPostings, TheThreePassesPostAMonthInBalancedVouchersAndARunAgainKeepsTheBooks) {
    consumption("H1", 10, 100);
    consumption("H2", 5, 50);
    costRow("URETMIK = 20, HAMSTUT = 150, ISCILIK = 60, ENERJI = 40, ORTMAL = 12.5, SATIS_MIK = 8, YEDEK4 = 25, "
            "YEDEK6 = 2");
    const auto month =
        // Consumption: the items' purchase account gives, the group's consumption account takes.
        "01|150-01|2|150|15; 02|710-01|1|150|0; "
        // The group's cost into semi-finished production, and on to finished goods; the elements reflected.
        "03|151-01|1|250|20; 04|151-01|2|250|20; 05|152-01|1|250|20; "
        "06|711-01|2|150|0; 07|721-01|2|60|0; 08|731-01|2|40|0; "
        // The cost of sales, and of the return back.
        "09|152-01|2|100|8; 10|620-01|1|100|8; 11|620-01|2|25|2; 12|152-01|1|25|2";
    for (int run = 0; run < 2; ++run) {
        postMonth();
        EXPECT_EQ(ledger(), month);
        EXPECT_EQ(books(), "");
    }

    // A semi-finished account that the group names to stand in for its own passes the cost on to finished goods.
    change("UPDATE MALIGRUP SET YEDEK4 = '151-05' WHERE GRUPKOD = 'M1'");
    postMonth();
    EXPECT_EQ(ledger(), "01|150-01|2|150|15; 02|710-01|1|150|0; 03|151-01|1|250|20; 04|151-05|2|250|20; "
                        "05|152-01|1|250|20; 06|711-01|2|150|0; 07|721-01|2|60|0; 08|731-01|2|40|0; "
                        "09|152-01|2|100|8; 10|620-01|1|100|8; 11|620-01|2|25|2; 12|152-01|1|25|2");
    EXPECT_EQ(books(), "");
}

} // namespace
} // namespace talvoren::test

namespace talvoren::test {
namespace {

// Raw material 600, labour 300 of which labour 2 is 100, energy 100 and a packaging credit of 50 fill the slots
// 550, 200, 200 and 0, which hold the credit already: it is not posted once more.
TEST_F(CostPostings, FourSlotsPostEachElementOnce) {
    setCostParameters("YEDEK11 = 'E'");
    change("UPDATE MALIGRUP SET AMBALAJYANS = '731-01', ISCIYANS2 = '721-01'");
    costRow("URETMIK = 10, HAMSTUT = 600, ISCILIK = 300, ISCILIK2 = 100, ENERJI = 100, AMBALAJ = -50");
    postMonth();
    EXPECT_EQ(ledger(), "01|151-01|1|550|10; 02|151-02|1|200|10; 03|151-03|1|200|10; "
                        "04|151-01|2|950|10; 05|152-01|1|950|10; "
                        "06|711-01|2|600|0; 07|721-01|2|300|0; 08|731-01|2|100|0; 09|731-01|1|50|0");
    EXPECT_EQ(books(), "");
}

// The standard of a unit of M1: 2 kg of H1 worth 10, energy 5, and a cost of 11. Ten made with 25 kg of H1 for 130
// and energy for 56, ten sold at 12.
TEST_F(CostPostings, TheStandardVariantPostsTheStandardAndTheDifferenceApart) {
    setCostParameters("YEDEK8 = 'S'");
    consumption("H1", 2, 10, "20781230");
    consumption("H1", 25, 130);
    costRow("HAMSTUT = 10, ENERJI = 5, MALFIAT = 11", "20781230");
    costRow("URETMIK = 10, HAMSTUT = 130, ENERJI = 56, ORTMAL = 12, SATIS_MIK = 10");
    postMonth();
    EXPECT_EQ(ledger(),
              // Consumption: the standard, the actual and the difference.
              "01|150-01|2|100|20; 02|710-01|1|130|25; 03|712-01|2|30|5; "
              // The actual cost into production and on to finished goods; each element at its standard, and the rest
              // on its difference account.
              "04|151-01|1|186|10; 05|151-01|2|186|10; 06|152-01|1|186|10; "
              "07|711-01|2|100|0; 08|712-01|2|30|0; 09|731-01|2|50|0; 10|732-01|2|6|0; "
              // The cost of sales at its standard and its difference.
              "11|152-01|2|120|10; 12|620-01|1|110|0; 13|620-01|1|10|0");
    EXPECT_EQ(books(), "");
}

// 5 kg of H1 for 50 go to the production line and from there into M1.
TEST_F(CostPostings, TheProductionLineTakesTheIssuesAndPassesThemOnToTheProducts) {
    setCostParameters("X151Yaz = 'E', X151Kod = '151-01', X710Kod = '710-01', X711Kod = '711-01'");
    consumption("H1", 5, 50, "20260330", 'U', "SUBE0");
    consumption("H1", 5, 50);
    costRow("URETMIK = 5, HAMSTUT = 50");
    const struct {
        std::string_view onlyMaterial;
        std::string_view ledger;
    } cases[]{{"H", "01|150-01|2|50|5; 02|151-01|1|50|5; 03|710-01|1|50|0; 04|711-01|2|50|0; "
                    "05|151-01|2|50|5; 06|152-01|1|50|5"},
              // On 710 alone, the line's reflection gives to semi-finished production, which moves the raw material
              // on to finished goods.
              {"E", "01|150-01|2|50|5; 02|710-01|1|50|0; 03|151-01|1|50|5; 04|711-01|2|50|5; "
                    "05|151-01|2|50|5; 06|152-01|1|50|5"}};
    for (const auto& [onlyMaterial, expected] : cases) {
        setCostParameters(fmt::format("Sadece710 = '{}'", onlyMaterial));
        postMonth();
        EXPECT_EQ(ledger(), expected) << onlyMaterial;
        EXPECT_EQ(books(), "");
    }
}

} // namespace
} // namespace talvoren::test

namespace talvoren::test {
namespace {

// Ten of M1 sold at the average of 12, four of them abroad; by FIFO, the issues of the period in the costed branch.
TEST_F(CostPostings, TheCostOfSalesIsTheAverageOrTheIssuesCostAndTheExportsApart) {
    change("INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU, UNVAN, MERKEZMI) VALUES (1, 1, 'Şube', 'H')"
           "INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, STHAR_TARIH, STHAR_HTUR, STHAR_GCKOD, STHAR_GCMIK, STHAR_IAF,"
           " C_YEDEK6) VALUES"
           " (0, 'P1', '2026-03-10', 'I', 'C', 4, 11, 'I'), (0, 'P1', '2026-03-12', 'K', 'C', 2, 12.5, NULL),"
           " (0, 'P1', '2026-03-13', 'J', 'C', 1, 10, NULL), (0, 'P1', '2026-03-14', 'A', 'C', 1, 100, NULL),"
           " (0, 'P1', '2026-04-01', 'I', 'C', 3, 50, NULL), (1, 'P1', '2026-03-15', 'I', 'C', 5, 7, NULL),"
           " (0, 'P1', '2026-03-16', 'I', 'G', 9, 9, NULL)");
    costRow("ORTMAL = 12, SATIS_MIK = 10, EXPSATISMIK = 4");
    setCostParameters("YEDEK12 = 'E'");
    change("UPDATE MALIGRUP SET EXPSATMALMALIYET = '620-01', MAMULTRANSHESAP = '151-02'");
    const struct {
        std::string_view method;
        std::string_view ledger;
    } cases[]{{"A", "01|151-02|2|120|10; 02|620-01|1|72|6; 03|620-01|1|48|4"},
              // Sales, and the movements of kind J that count as such, of the costed branch: 4 at 11, 2 at 12.50 and 1
              // at 10; 4 at 11 of them abroad.
              {"F", "01|151-02|2|79|10; 02|620-01|1|35|6; 03|620-01|1|44|4"}};
    setCostParameters("YEDEK1 = '0'");
    for (const auto& [method, expected] : cases) {
        change(fmt::format("UPDATE TBLSTOKPARAM SET C_YEDEK3 = '{}'", method));
        postMonth();
        EXPECT_EQ(ledger(), expected) << method;
        EXPECT_EQ(books(), "");
    }
}

} // namespace
} // namespace talvoren::test

namespace talvoren::test {
namespace {

// The ledger holds a cost of sales of 100 for the year already; the yearly run finds 120 for March.
TEST_F(CostPostings, AYearlyRunInDifferenceModePostsWhatTheYearLacks) {
    const auto earlier = provider();
    for (const auto& [key, line] :
         {std::pair{"28202603$00001", Line{"152-01", -100}}, {"28202603$00002", {"620-01", 100}}})
        earlier->AddRecord(recordOf(key, line));
    earlier->ProcessNewRecord("0");
    costRow("ORTMAL = 12, SATIS_MIK = 10");
    // Run again, it leaves its own earlier differences out of what the year holds.
    for (int run = 0; run < 2; ++run) {
        postMonth(true, true);
        EXPECT_EQ(rows("SELECT RIGHT(ENTEGREFKEY, 2), HES_KOD, BA, TUTAR, ACIKLAMA, TARIH FROM TBLMUHFIS "
                       "WHERE ENTEGREFKEY LIKE '28202612%' ORDER BY ENTEGREFKEY"),
                  "03|152-01|2|20|YILLIK STANDART MALIYET FARKI|2026-12-30; "
                  "04|620-01|1|20|YILLIK STANDART MALIYET FARKI|2026-12-30");
        EXPECT_EQ(books(), "");
    }
}

} // namespace
} // namespace talvoren::test

namespace talvoren::test {
namespace {

// A run that fails anywhere leaves the month's earlier postings as they were; its log is no part of the books.
TEST_F(CostPostings, EachFailingStatementLeavesTheBooksAsTheyWere) {
    consumption("H1", 10, 100);
    costRow("URETMIK = 20, HAMSTUT = 100, ORTMAL = 5, SATIS_MIK = 8");
    postMonth();
    change("UPDATE TBLMALIYET SET SATIS_MIK = 6 UPDATE TBLMALISARF SET SARFTUT = 90");
    StatementFaults faults{demo, current->connections(), {"TBLMUHFIS", "TBLMUHMAS", "TBLMUHAGEC"}};
    faults.spared = [](std::string_view statement) { return contains(statement, "INTERNALLOG"); };
    faults.whenDone = [&] {
        EXPECT_EQ(ledger(), "01|150-01|2|90|10; 02|710-01|1|90|0; 03|151-01|1|100|20; 04|151-01|2|100|20; "
                            "05|152-01|1|100|20; 06|711-01|2|100|0; 07|152-01|2|30|6; 08|620-01|1|30|6");
    };
    faults.untilDone([&] {
        postMonth();
        return true;
    });
    EXPECT_GT(faults.statements(), 20);
}

} // namespace
} // namespace talvoren::test

namespace talvoren::test {
namespace {

// A distribution writes its voucher's header and its lines with the positions of their columns.
TEST_F(CostPostings, ADistributionVoucherIsWrittenStraightIntoTheLedger) {
    change("EXEC kvp_muhmasinsert 'D0000001', '1-2işlem sıra nolu', 'Yardimci Servis Dağıtım Fişi', 0, 'M', '', '', "
           "'', 3, 0 "
           "EXEC kvp_muhfisinsert 'D0000001', 1, '731-01', '20260331', '1', 'Dağıtım', 75.5, 0, 'R1', '', 0, 0, 0, 0, "
           "'', '20260331', '', '', '', 3, '', 0, 'H' "
           "EXEC kvp_muhfisinsert 'D0000001', 2, '721-01', '20260331', '2', 'Dağıtım', 75.5, 0, '', 'Yardımcı', 0, 0, "
           "0, 0, '', '20260331', '', '', '', 3, '', 0, 'H'");
    EXPECT_EQ(rows("SELECT AY_KODU, MAS_FISNO, MASACIK1, MASACIK2, FISTIP, SUBE_KODU FROM TBLMUHMAS "
                   "WHERE MAS_FISNO = 'D0000001'"),
              "3|D0000001|1-2işlem sıra nolu|Yardimci Servis Dağıtım Fişi|M|0");
    EXPECT_EQ(rows("SELECT SIRA, HES_KOD, BA, TUTAR, REF_KOD, ACIKLAMA2, SUBELI FROM TBLMUHFIS "
                   "WHERE FISNO = 'D0000001' ORDER BY SIRA"),
              "1|731-01|1|75.5|R1|NULL|H; 2|721-01|2|75.5|NULL|Yardımcı|H");
    EXPECT_EQ(books(), "");
}

} // namespace
} // namespace talvoren::test

namespace talvoren::test {
namespace {

// M1 takes 3 of the semi-finished S1 of its main group for 60, and gives 4 kg of H2 worth 40 back.
TEST_F(CostPostings, AConsumedProductTakesItsGroupsAccountsAndAReturnedOneSwapsTheSides) {
    change("INSERT INTO MALIGRUP (GRUPKOD, ANAKOD, TUR, YARIMAMULHESKOD, MAMULHESKOD) VALUES "
           "('Y1', 'A1', 'Y', '151-02', '152-01') "
           "INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI) VALUES ('S1', 'Gövde') "
           "INSERT INTO TBLSTSABITEK (STOK_KODU, TUR, MGRUP) VALUES ('S1', 'Y', 'Y1')");
    consumption("S1", 3, 60);
    consumption("H2", -4, -40);
    postMonth();
    EXPECT_EQ(ledger(), "01|150-01|1|40|0; 02|151-01|1|60|0; 03|151-02|2|60|3; 04|710-01|2|40|-4");
    EXPECT_EQ(books(), "");

    // A semi-finished account that the consumed item's group names to stand in for its own gives in its place.
    change("UPDATE MALIGRUP SET YEDEK4 = '151-03' WHERE GRUPKOD = 'Y1'");
    postMonth();
    EXPECT_EQ(ledger(), "01|150-01|1|40|0; 02|151-01|1|60|0; 03|151-03|2|60|3; 04|710-01|2|40|-4");
    EXPECT_EQ(books(), "");
}

} // namespace
} // namespace talvoren::test

namespace talvoren::test {
namespace {

// Where costs are kept for each branch, a main group of branch 1 posts there, on the accounts of that branch.
TEST_F(CostPostings, ABranchsMainGroupPostsInItsBranch) {
    change("INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU, UNVAN, MERKEZMI) VALUES (1, 1, 'Şube', 'H') "
           "INSERT INTO TBLSTMUHDETAY (SUBE_KODU, MUH_DETAYKOD, ALIS_HESABI) VALUES (1, 2, '150-01-001') "
           "INSERT INTO TBLMUPLAN (AGM, HESAP_KODU, HS_ADI) VALUES ('M', '150-01-001', 'Şubenin ilk maddesi') "
           "INSERT INTO TBLMUPLANEK (KOD) VALUES ('150-01-001') "
           "UPDATE MALISIRA SET SUBENO = 1");
    current->CustomPrm.Add("MALIYET", "SUBE_BAZINDA_MALIYET", "E");
    consumption("H1", 10, 100);
    postMonth();
    EXPECT_EQ(rows("SELECT SUBE_KODU, HES_KOD, BA, TUTAR FROM TBLMUHFIS WHERE ENTEGREFKEY LIKE '282026%' "
                   "ORDER BY ENTEGREFKEY"),
              "1|150-01-001|2|100; 1|710-01|1|100");
    EXPECT_EQ(books(), "");
}

} // namespace
} // namespace talvoren::test

namespace talvoren::test {
namespace {

// A raw material is credited to the detail account that YEDEK10 names, and debited to one of the detail code where the
// company asks for it.
TEST_F(CostPostings, AConsumedMaterialsAccountsComeFromItsDetailCode) {
    change("UPDATE TBLSTMUHDETAY SET SATIS_DIGER_4 = '731-01', SATIS_DIGER_5 = '732-01' WHERE MUH_DETAYKOD = 2");
    consumption("H1", 10, 100);
    const struct {
        std::string_view choice;
        std::string_view detailedDebit; ///< Empty: none asked for.
        std::string_view ledger;
    } cases[]{{"1", "", "01|150-01|2|100|10; 02|710-01|1|100|0"},
              {"2", "", "01|710-01|1|100|0; 02|712-01|2|100|10"},
              {"3", "2", "01|711-01|2|100|10; 02|732-01|1|100|0"},
              // A letter out of range takes the first of them; a detail account that is empty leaves the group's
              // placeholder.
              {"4", "9", "01|731-01|1|100|0; 02|B.A:M1|2|100|10"}};
    for (const auto& [choice, detailedDebit, expected] : cases) {
        setCostParameters(fmt::format("YEDEK10 = '{}'", choice));
        if (!detailedDebit.empty())
            current->CustomPrm.Add("MALIYET", "HAMMADDE_SARF_DETAYLI_BORCLANDIRILSIN", detailedDebit);
        postMonth();
        EXPECT_EQ(ledger(), expected) << choice;
    }
}

} // namespace
} // namespace talvoren::test

namespace talvoren::test {
namespace {

// March is posted; then H1's consumption turns out 130, not 100. A run in difference mode keeps March's vouchers and
// posts the 30 that March lacks into December; run again, it finds nothing more to post.
TEST_F(CostPostings, AMonthlyRunInDifferenceModeAddsWhatTheMonthLacksAndKeepsWhatItPosted) {
    consumption("H1", 10, 100);
    consumption("H2", 5, 50);
    costRow("URETMIK = 20, HAMSTUT = 150, ISCILIK = 60, ENERJI = 40");
    postMonth();
    const auto march = rows("SELECT RIGHT(ENTEGREFKEY, 2), HES_KOD, BA, TUTAR, TARIH FROM TBLMUHFIS "
                            "WHERE ENTEGREFKEY LIKE '282026%' ORDER BY ENTEGREFKEY, TARIH");
    ASSERT_EQ(march, "01|150-01|2|150|2026-03-30; 02|710-01|1|150|2026-03-30; 03|151-01|1|250|2026-03-30; "
                     "04|151-01|2|250|2026-03-30; 05|152-01|1|250|2026-03-30; 06|711-01|2|150|2026-03-30; "
                     "07|721-01|2|60|2026-03-30; 08|731-01|2|40|2026-03-30");

    change("UPDATE TBLMALISARF SET SARFTUT = 130 WHERE HAMKOD = 'H1'");
    for (int run = 0; run < 2; ++run) {
        postMonth(false, true);
        EXPECT_EQ(rows("SELECT RIGHT(ENTEGREFKEY, 2), HES_KOD, BA, TUTAR, TARIH FROM TBLMUHFIS "
                       "WHERE ENTEGREFKEY LIKE '282026%' ORDER BY ENTEGREFKEY, TARIH"),
                  "01|150-01|2|150|2026-03-30; 01|150-01|2|30|2026-12-30; 02|710-01|1|150|2026-03-30; "
                  "02|710-01|1|30|2026-12-30; 03|151-01|1|250|2026-03-30; 04|151-01|2|250|2026-03-30; "
                  "05|152-01|1|250|2026-03-30; 06|711-01|2|150|2026-03-30; 07|721-01|2|60|2026-03-30; "
                  "08|731-01|2|40|2026-03-30")
            << "run " << run;
        EXPECT_EQ(books(), "");
    }
}

} // namespace
} // namespace talvoren::test
