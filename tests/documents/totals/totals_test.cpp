/*
 * Calculates documents in memory and checks what the totals leave behind beside the sums: net
 * prices in the snapshot of the lines, VAT entries, payment groups, rounding and the errors for
 * input that is refused. A test opens a document, adds lines, calculates, and often changes a
 * field and calculates again. The document is kept between those calls, so results of the first
 * run are input to the second.
 */
#include "documents/totals/totals_fixture.hpp"
#include "documents/totals/withholding.hpp"

#include <fmt/core.h>

namespace talvoren::test {
namespace {

using testing::ElementsAre;

class Totals : public TotalsFixture {
protected:
    // The snapshot that the calculation makes of the lines. Net prices are written there, and the
    // owner's lines keep theirs at 0.
    const TGnlKalem& copy(int index) { return document->Kalemler.EskiListe[index]; }

    // One entry for each pair of payment days and project, in the tree's own order: by days, then
    // by project.
    std::vector<std::string> dueGroups() {
        std::vector<std::string> groups;
        document->VadeAgaci.Walk([&](const std::string&, const Instalment& group) {
            groups.push_back(fmt::format("{}|{}|{}", group.days, std::string{group.projectCode}, group.amount));
        });
        return groups;
    }
};

// The first line's price falls from 10 to 9 by its own discount and to 4.5 by the general one, so
// 5.5 is the discount per unit. Rate 20 has a base of 2 x 4.5 + 10 = 19. The line at rate 0 gets
// no entry.
TEST_F(Totals, LeaveNetPricesInTheSnapshotAndAnEntryForEachRate) {
    auto& d = open();
    addLine(d, 2, 10).SatIsk[1] = 10;
    addLine(d, 1, 50, 10);
    addLine(d, 1, 50, 0);
    addLine(d, 1, 20);
    d.Ust.GenIskOran[1] = 50;
    calculate();

    EXPECT_DOUBLE_EQ(copy(0).StHar_NF, 4.5);
    EXPECT_DOUBLE_EQ(copy(0).KalemIskontoBirim, 5.5);
    EXPECT_EQ(d.Kalemler.IlkKalem().StHar_NF, 0);
    EXPECT_EQ(d.Ust.KdvDagilimi[1], (VatEntry{.rate = 20, .amount = 3.8, .base = 19}));
    EXPECT_EQ(d.Ust.KdvDagilimi[2], (VatEntry{.rate = 10, .amount = 2.5, .base = 25}));
    EXPECT_EQ(d.Ust.KdvDagilimi[3], VatEntry{});
}

// Ten percent of 1.05 is 0.105, rounded to 0.11. The remaining 0.94 is divided one to two like the
// prices, instead of 0.315 and 0.63, so the net prices add up to the rounded total.
TEST_F(Totals, SpreadTheRoundingOfAGeneralDiscountByShares) {
    auto& d = open();
    addLine(d, 1, 0.35);
    addLine(d, 1, 0.70);
    d.Ust.GenIskOran[1] = 10;
    calculate();
    EXPECT_NEAR(copy(0).StHar_NF, 0.94 / 3, 1e-12);
    EXPECT_NEAR(copy(1).StHar_NF, 0.94 / 3 * 2, 1e-12);
}

TEST_F(Totals, ShowTheLinesGeneralRatesInTheHeaderUntilTheOwnerSetsOne) {
    auto& d = open();
    addLine(d, 1, 100).rest.edit().KalemGenIskOran[1] = 10;
    addLine(d, 1, 100);
    calculate();
    EXPECT_DOUBLE_EQ(d.Ust.GenIskOran[1], 5);

    d.Ust.GenIskOran[1] = 20;
    calculate();
    // The first line keeps its own 10 percent, and the header's 20 applies to the other: 10 + 20 =
    // 30.
    EXPECT_EQ(d.Ust.GenIskTutar[1], 30);
}

// Seven rates fit, with VAT of 1 + 2 + ... + 7 = 28. The eighth throws.
TEST_F(Totals, RefuseAnEighthRateAndKeepTheirDecimals) {
    auto& d = open();
    d.Nds[TNDSTip::ndsDovtutar] = 4;
    for (int rate = 1; rate <= 7; ++rate) addLine(d, 1, 100, rate);
    calculate();
    EXPECT_EQ(d.Ust.KDV, 28);

    addLine(d, 1, 100, 8);
    // With the lines in a currency of four decimals, a setting left behind by the exception would
    // show as 4 in ndsTutar.
    for (auto& line : d.Kalemler.Liste) line.StHar_DovFiat = line.rest.edit().StHar_DovTip = 1;
    EXPECT_THROW(calculate(), EKavrinWarning);
    EXPECT_EQ(d.Nds[TNDSTip::ndsTutar], 2);
}

TEST_F(Totals, RoundAForeignCurrencyToItsOwnDecimals) {
    auto& d = open();
    d.Nds[TNDSTip::ndsDovtutar] = 3;
    auto& line = addLine(d, 1, 49.38);
    line.rest.edit().StHar_DovTip = 1;
    line.StHar_DovFiat = 1.2345;
    calculate();
    EXPECT_EQ(d.Ust.DovizBrutTutar, 1.235);
    EXPECT_EQ(d.Ust.DovizKdv, 0.247);
    EXPECT_EQ(d.Ust.DovizTut, 1.482);
    EXPECT_EQ(copy(0).StHar_NF, 49.38);

    // Without a currency on the line, the amounts of the earlier run must be cleared, not kept.
    line.rest.edit().StHar_DovTip = 0;
    calculate();
    EXPECT_EQ(d.Ust.DovizTut + d.Ust.DovizKdv + d.Ust.DovizBrutTutar, 0);
}

TEST_F(Totals, KeepAnExtraAmountThatOnlyTheForeignCurrencyHas) {
    auto& d = open();
    d.Prm.FAT_ALTM2_VARMI = d.Prm.FAT_ALTM2_HESAPLANSI = 'E';
    d.Prm.FON_BRUT_ZOD = 'B';
    // The rate is per thousand: 2 gives 0.002, and 200 in the currency gives 0.20.
    d.Prm.SIGORTA_FON_ORANI = 1;
    auto& line = addLine(d, 2, 1, 0);
    line.rest.edit().StHar_DovTip = 1;
    line.StHar_DovFiat = 100;
    calculate();
    // The fund of 0.002 rounds away in the company's currency; in the line's it is 0.20.
    EXPECT_EQ(d.Ust.FAT_ALTM2, 0);
    EXPECT_EQ(d.Ust.GENELTOPLAM, 2);
    EXPECT_EQ(d.Ust.DovizTut, 200.2);
}

// The mean of the days is (60 + 3 x 30) / 4 = 37.5, rounded up to 38.
TEST_F(Totals, GroupTheTotalByPaymentDaysAndProject) {
    auto& d = open();
    d.Prm.vade_gun = 'E';
    d.BolunmusCari = true;
    for (const int days : {60, 30, 30, 30}) addLine(d, 1, 100).StHar_OdeGun = static_cast<std::int16_t>(days);
    d.Kalemler.SonKalem().rest.edit().Proje_Kodu = "P1";
    d.Ust.FAT_ALTM1 = 0.01;
    calculate();
    // Of 480.01, the half is rounded up and the quarters down.
    EXPECT_THAT(dueGroups(), ElementsAre("30||240.01", "30|P1|120", "60||120"));
    EXPECT_EQ(d.Ust.ODEMEGUNU, 38);

    d.Ust.FAT_ALTM1 = 0.02;
    calculate();
    // Both quarters are 120.005. Rounding each up would give 480.03, so the last group takes what
    // is left of 480.02.
    EXPECT_THAT(dueGroups(), ElementsAre("30||240.01", "30|P1|120.01", "60||120"));

    // A registered export leaves VAT out of the groups, which then add up to 400.
    d.Ust.FAT_ALTM1 = 0;
    d.Ust.TIPI = ft_Ihracat;
    d.Ust.EXPORTTYPE = exportType::registered;
    calculate();
    EXPECT_THAT(dueGroups(), ElementsAre("30||200", "30|P1|100", "60||100"));
}

TEST_F(Totals, TakeTheAccountsPaymentDaysWhereTheLinesHaveNone) {
    auto& d = open();
    addLine(d, 1, 100);
    d.Ust.Cari.VADE_GUNU = 30;
    ToplamlariHesapla(d);
    ToplamlariHesapla(d, {.DegerleriYenile = true, .VadeOrtalamadan = true});
    EXPECT_EQ(d.Ust.ODEMEGUNU, 0);
    calculate();
    EXPECT_EQ(d.Ust.ODEMEGUNU, 30);

    // 40,000 is beyond a sixteen-bit number and must throw instead of wrapping. A loaded document
    // keeps its 30 days and does not take the account's.
    d.Ust.Cari.VADE_GUNU = 40'000;
    EXPECT_THROW(calculate(), ERangeError);
    d.Secenekler = {DocumentOption::loaded};
    calculate();
    EXPECT_EQ(d.Ust.ODEMEGUNU, 30);
}

TEST_F(Totals, MakeUnitPricesOfADispatchNoteWithSpecialFreight) {
    auto& d = open(DocumentKind::salesDispatch);
    d.Prm.OZEL_NAKLIYE = 'E';
    addLine(d, 4, 100);
    calculate();
    // The price of 100 is for the whole line of 4. A second run must not divide 25 again.
    calculate();
    EXPECT_EQ(copy(0).StHar_NF, 25);
    EXPECT_EQ(copy(0).StHar_BF, 25);
}

// Three percent of 1000 is deducted as 30 from the second extra amount: 1000 + 200 - 30 = 1170.
TEST_F(Totals, DeductTheHoldingTaxFromTheExtraAmountThatTheSwitchNumbers) {
    session().CalismaKulturu = 6;
    turnOn("EKMALIYETSAHA", "2");
    addLine(open(), 10, 100).card.edit().holdingTax = 3;
    calculate();
    EXPECT_EQ(document->Ust.FAT_ALTM2, -30);
    EXPECT_EQ(document->Ust.GENELTOPLAM, 1170);
}

TEST_F(Totals, AcceptOnlyNamesForTheTonnageColumns) {
    // This value is more than a single name, while the other is a plain column, so the exception
    // is due to this one.
    turnOn("NAKLIYETONAJSAHA", "1 FROM TBLKULLANP --");
    turnOn("NAKLIYEORANSAHA", "KULL2N");
    addLine(open(DocumentKind::salesOrder), 1, 100);
    EXPECT_THROW(calculate(), EConvertError);
}

TEST_F(Totals, ResetTheWithholdingWithTheCodesOfAllLines) {
    demo.execute("INSERT INTO TEVKIFATKOD (OZELKOD, PAY, PAYDA) VALUES ('5', 5, 10), ('0', 5, 0)");
    turnOn("SATIRBAZITEVKIFAT", "KOD_5");
    auto& line = addLine(open(), 1, 100);
    line.withholdingCode = "5";
    calculate();
    TevkifatHesapla(*document);
    ASSERT_EQ(document->Ust.FAT_ALTM2, -10);

    // The reset must empty the code in the line and in its snapshot, since either could bring the
    // deduction of 10 back.
    TevkifatHesapla(*document, true);
    EXPECT_EQ(document->Ust.FAT_ALTM2, 0);
    EXPECT_EQ(document->TevkifatAgaci.Count(), 0);
    EXPECT_EQ(line.withholdingCode.str() + copy(0).withholdingCode.str(), "");

    // The code's denominator is 0, so it is refused before a division.
    line.withholdingCode = "0";
    EXPECT_THROW(calculate(), EKavrinWarning);
}

} // namespace
} // namespace talvoren::test
