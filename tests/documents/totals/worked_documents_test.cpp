// Documents whose totals were worked out by hand.

#include "documents/totals/special_taxes.hpp"
#include "documents/totals/totals_fixture.hpp"
#include "documents/totals/withholding.hpp"

#include <fmt/core.h>

namespace talvoren::test {
namespace {

using enum DocumentKind;

// Fields left out of an expected value are 0, so a case names just what it is about and still
// fails when another amount appears. Extras and withholding carry their sign: the total is the
// gross less the discounts and free goods, plus the tax, the extras, VAT and any rounding that
// counts.
struct Amounts {
    double gross = 0;
    double lineDiscounts = 0;
    double freeGoods = 0;
    double general1 = 0;
    double general2 = 0;
    double general3 = 0;
    double specialTax = 0;
    double extra1 = 0;
    double extra2 = 0;
    double vat = 0;
    double total = 0;
    double inCurrency = 0;

    // The comparison is exact, so the calculation must return amounts already rounded to their
    // decimals. A sum with a trace of binary error would fail.
    bool operator==(const Amounts&) const = default;
    // Found by GoogleTest through the argument's type, so a failure shows the amounts by name
    // instead of raw bytes.
    friend void PrintTo(const Amounts& a, std::ostream* out) {
        *out << fmt::format(
            "gross {}, lines {}, free {}, general {} {} {}, tax {}, extras {} {}, VAT {}, total {} ({})", a.gross,
            a.lineDiscounts, a.freeGoods, a.general1, a.general2, a.general3, a.specialTax, a.extra1, a.extra2, a.vat,
            a.total, a.inCurrency);
    }
};

// The order must follow the fields of Amounts. They are all doubles, so two that were swapped
// would still compile.
Amounts amountsOf(const TGnlUst& h) {
    return {h.BRUTTUTAR,
            h.SAT_ISKT,
            h.MFAZ_ISKT,
            h.GenIskTutar[1],
            h.GenIskTutar[2],
            h.GenIskTutar[3],
            h.specialConsumptionTax,
            h.FAT_ALTM1,
            h.FAT_ALTM2,
            h.KDV,
            h.GENELTOPLAM,
            h.DovizTut};
}

// An entry of the session's custom parameters. Most switches need a key alone, hence the defaults.
struct Switch {
    const char* key;
    const char* value = "";
    const char* group = "FATURA";
};
constexpr Switch taxRatesInPercent{"OTV", "", "STOK"};

// One document and its totals. SetUp runs the statement, turns on the switches, and then calls
// arrange on an open document of the given kind.
struct Worked {
    const char* name;
    void (*arrange)(TGnlFat&);
    Amounts expected;
    std::vector<Switch> switches = {};
    DocumentKind kind = salesInvoice;
    const char* statement = nullptr;
};

// Of 20, two rates of 10 take 2 and then 1.80 when they cascade, or 2 each when they are flat. By
// division the price becomes 10 / 1.1 / 1.1, so two units cost 16.53 and the discount is 3.47.
void twoLineDiscounts(TGnlFat& d) {
    auto& line = addLine(d, 2, 10);
    line.SatIsk[1] = line.SatIsk[2] = 10;
}
// With Isk_Flag the first discount is an amount per unit, 3 for the two, while the sixth stays a
// rate. Ten percent of the remaining 17 makes 4.70 in all; flat, ten percent of 20 makes 5.
void amountAndRateDiscount(TGnlFat& d) {
    auto& line = addLine(d, 2, 10);
    line.rest.edit().Isk_Flag = true;
    line.SatIsk[1] = 1.5;
    line.SatIsk[6] = 10;
}
// On 1000, the second rate takes 5 percent of 900, which is 45, or 50 when the general discounts
// do not cascade.
void twoGeneralDiscounts(TGnlFat& d) {
    addLine(d, 10, 100);
    d.Ust.GenIskOran[1] = 10;
    d.Ust.GenIskOran[2] = 5;
}
// By default a discount is taken on the price with VAT: 12 of 120. With E the VAT comes out first
// and the discount is 10 of 100. VAT and total are 18 and 108 either way; gross and discount
// differ.
void includeVat(TGnlFat& d, char takenOutFirst = 'H') {
    d.Ust.KDV_DAHILMI = true;
    d.Prm.KDVDAHILONCEKDVDUSUL = takenOutFirst;
}
// The two free units bear VAT as well. At B they count at the price of 100, which adds 40. At N
// they count at 1000 / 12, which adds 33.33.
void taxFreeGoods(TGnlFat& d, char price) {
    d.Prm.MAL_FAZLASI_KDVSI = 'E';
    d.Prm.MALFAZKDVSIBRUTNET = price;
    addLine(d, 10, 100).rest.edit().StHar_MalFisk = 2;
}
/// A negative tax is a rate. The unit weighs 2.
TGnlKalem& addTaxedLine(TGnlFat& d, double price, double tax) {
    auto& line = addLine(d, 10, price);
    // The card's flag has to fit the side of the document, so the helper reads the kind. The kind
    // is already set when a case is arranged.
    line.card.edit().OtvFlag = SatisBelgesiMi(d.kind()) ? taxedOnSale : taxedOnPurchase;
    line.Otvtut = tax;
    line.BIRIM_AGIRLIK = 2;
    return line;
}
/// Its metal is worth two dollars at 40.
void addGold(TGnlFat& d, double price, double vatRate = 20) {
    // The metal's worth is left out of the base for VAT. A price of 0 must then give no VAT,
    // rather than a negative one.
    d.Prm.altin = 'E';
    auto& line = addLine(d, 1, price, vatRate);
    line.card.edit().DOVTIP = 1;
    line.setFactorOfUnit(2, 2);
}
TGnlKalem& addHeavyLine(TGnlFat& d) {
    d.Prm.FAT_ALTM1_VARMI = d.Prm.FAT_ALTM2_VARMI = 'E';
    auto& line = addLine(d, 10, 100);
    line.BIRIM_AGIRLIK = 2;
    line.card.edit().NAKLIYET_TUT = 1;
    return line;
}
// The freight of 100 is given, not calculated. With a weight of 20, a limit of 21 leaves half of
// it by the ratio 0.5, and a limit of 20 is reached and leaves nothing.
void deliverToM002(TGnlFat& d) {
    addHeavyLine(d);
    d.Ust.TeslimCari.CARI_KOD = "M002";
    d.Ust.FAT_ALTM1 = 100;
}
// Needs a line that already has its price: 400 becomes 10 dollars at the ratio of 40.
TGnlKalem& inDollars(TGnlKalem& line) {
    line.rest.edit().StHar_DovTip = 1;
    line.StHar_DovFiat = line.StHar_BF / 40;
    return line;
}
void addToGroupA(TGnlFat& d, double price, double vatRate) {
    addLine(d, 1, price, vatRate).card.edit().KOD[2] = "A";
}

// Lines that share KOD2 are added up, and their VAT is dropped when the sum exceeds 1000. So 700 +
// 500 is exempt and exactly 1000 is not. A line of 900 that was entered at rate 0 gets its 20
// percent back.
const std::vector<Switch> exemptAbove1000{{"KDVISTISNASAHA", "KOD2"}, {"KDVISTISNA_A", "1000"}};
// The values name the columns of the account that hold the weight limit and the ratio.
const std::vector<Switch> byTonnage{{"NAKLIYETONAJSAHA", "KULL1N"}, {"NAKLIYEORANSAHA", "KULL2N"}};
// Makes the special tax part of a purchase's cost. The totals of the cases that use it must equal
// those without it, so the tax is not counted twice.
constexpr auto purchaseTaxIsCost = "UPDATE TBLAFATUPRM SET C_YEDEK13 = 'E'";

// clang-format off
const Worked discounts[] = {
    {"NoLines", [](TGnlFat&) {}, {}},
    {"TwoRates", [](TGnlFat& d) { addLine(d, 3, 19.99); addLine(d, 2, 5.555, 10); },
     {.gross = 71.08, .vat = 13.10, .total = 84.18}},
    {"HalfAKurusGoesUp", [](TGnlFat& d) { addLine(d, 1, 1.005, 0); }, {.gross = 1.01, .total = 1.01}},
    {"PriceWithoutQuantity", [](TGnlFat& d) { addLine(d, 0, 50).rest.edit().StHar_HTur = priceOnlyMovement; },
     {.gross = 50, .vat = 10, .total = 60}},
    {"Cascading", twoLineDiscounts, {.gross = 20, .lineDiscounts = 3.80, .vat = 3.24, .total = 19.44}},
    {"Flat", twoLineDiscounts, {.gross = 20, .lineDiscounts = 4, .vat = 3.20, .total = 19.20}, {{"KADEMESIZISKONTO"}}},
    {"ByDivision", [](TGnlFat& d) { twoLineDiscounts(d); d.Prm.ISKFARKLIHESAP = 'E'; },
     {.gross = 20, .lineDiscounts = 3.47, .vat = 3.31, .total = 19.84}},
    {"AmountThenRate", amountAndRateDiscount, {.gross = 20, .lineDiscounts = 4.70, .vat = 3.06, .total = 18.36}},
    {"FlatRateThenAmount", amountAndRateDiscount, {.gross = 20, .lineDiscounts = 5, .vat = 3, .total = 18},
     {{"KADEMESIZISKONTO"}}},
    {"GeneralCascading", twoGeneralDiscounts,
     {.gross = 1000, .general1 = 100, .general2 = 45, .vat = 171, .total = 1026}},
    {"GeneralFlat", twoGeneralDiscounts, {.gross = 1000, .general1 = 100, .general2 = 50, .vat = 170, .total = 1020},
     {{"KADEMESIZGENELISKONTO"}}},
    {"GeneralRoundingIsSpread", [](TGnlFat& d) { for (int n : {1, 1, 1}) addLine(d, n, 0.35); d.Ust.GenIskOran[1] = 10; },
     {.gross = 1.05, .general1 = 0.11, .vat = 0.19, .total = 1.13}},
    {"ExcludedLine", [](TGnlFat& d) { twoLineDiscounts(d); d.Kalemler.IlkKalem().rest.edit().TutarHaric = true; twoGeneralDiscounts(d); },
     {.gross = 1020, .general1 = 100, .general2 = 45, .vat = 175, .total = 1050}},
    {"GeneralRateOfOneLine", [](TGnlFat& d) { addLine(d, 1, 100).rest.edit().KalemGenIskOran[1] = 10; addLine(d, 1, 100); },
     {.gross = 200, .general1 = 10, .vat = 38, .total = 228}},
    {"ThirdRateShownOnTheNet", [](TGnlFat& d) {
         addLine(d, 1, 100); d.Ust.GenIskOran[3] = 10; d.Prm.ISKONTO5_HESAPLANSI = d.Prm.BFISK_ILK = 'E'; },
     {.gross = 100, .general3 = 10, .vat = 18, .total = 108}, {}, purchaseInvoice},
    {"Rounding", [](TGnlFat& d) { addLine(d, 1, 103); d.Ust.YUVARLAMA = -3.6; d.Prm.roundingDigit = 2; },
     {.gross = 103, .vat = 20.60, .total = 120}},
    {"RoundingNotAskedFor", [](TGnlFat& d) { addLine(d, 1, 103); d.Ust.YUVARLAMA = -3.6; },
     {.gross = 103, .vat = 20.60, .total = 123.60}, {{"ALFATKARSITOPLAM"}}},
};

// VAT is rounded for each rate alone: 0.1667 and 0.6364 become 0.17 and 0.64, so 8 contains 0.81,
// where rounding the sum would give 0.80. The gross of 7.19 is what remains, which keeps the total
// at the price the customer was given.
const Worked vat[] = {
    {"EachRateRoundsAlone", [](TGnlFat& d) { includeVat(d); addLine(d, 1, 1); addLine(d, 1, 7, 10); },
     {.gross = 7.19, .vat = 0.81, .total = 8}},
    {"DiscountOnThePriceWithVat", [](TGnlFat& d) { includeVat(d); addLine(d, 1, 120).SatIsk[1] = 10; },
     {.gross = 102, .lineDiscounts = 12, .vat = 18, .total = 108}},
    {"VatOutFirst", [](TGnlFat& d) { includeVat(d, 'E'); addLine(d, 1, 120).SatIsk[1] = 10; },
     {.gross = 100, .lineDiscounts = 10, .vat = 18, .total = 108}},
    {"ARateThatCancelsOut", [](TGnlFat& d) { addLine(d, 1, 100); addLine(d, 1, 50, 10); addLine(d, 1, -100); },
     {.gross = 50, .vat = 5, .total = 55}},
    {"FreeGoods", [](TGnlFat& d) { addLine(d, 10, 100).rest.edit().StHar_MalFisk = 2; },
     {.gross = 1200, .freeGoods = 200, .vat = 200, .total = 1200}},
    {"FreeGoodsAtTheGrossPrice", [](TGnlFat& d) { taxFreeGoods(d, 'B'); },
     {.gross = 1200, .freeGoods = 200, .vat = 240, .total = 1240}},
    {"FreeGoodsAtTheNetPrice", [](TGnlFat& d) { taxFreeGoods(d, 'N'); },
     {.gross = 1200, .freeGoods = 200, .vat = 233.33, .total = 1233.33}},
    {"FreeGoodsWithVat", [](TGnlFat& d) { includeVat(d); addLine(d, 10, 120).rest.edit().StHar_MalFisk = 2; },
     {.gross = 1240, .freeGoods = 240, .vat = 200, .total = 1200}},
    {"FreeGoodsWithVatOutFirst", [](TGnlFat& d) { includeVat(d, 'E'); addLine(d, 10, 120).rest.edit().StHar_MalFisk = 2; },
     {.gross = 1200, .freeGoods = 200, .vat = 200, .total = 1200}},
    {"APharmacistsFreeGoodsFollowTheFirstDiscount", [](TGnlFat& d) {
         // The discount covers all twelve units, 120, and the free goods take 200 more, so 880 of
         // 1200 remain to be taxed. The line discounts and the gross both contain another 200,
         // which cancels out.
         auto& line = addLine(d, 10, 100); line.rest.edit().StHar_MalFisk = 2; line.SatIsk[1] = 10; d.Ust.Cari.pharmacist = true; },
     {.gross = 1400, .lineDiscounts = 320, .freeGoods = 200, .vat = 176, .total = 1056}},
    {"FreeGoodsThatCancelTheQuantity", [](TGnlFat& d) { addLine(d, -2, 0).rest.edit().StHar_MalFisk = 2; }, {}},
    {"Exempt", [](TGnlFat& d) { addToGroupA(d, 700, 20); addToGroupA(d, 500, 20); addLine(d, 1, 2000, 10); },
     {.gross = 3200, .vat = 200, .total = 3400}, exemptAbove1000},
    {"AtTheThreshold", [](TGnlFat& d) { addToGroupA(d, 1000, 20); }, {.gross = 1000, .vat = 200, .total = 1200},
     exemptAbove1000},
    {"NoLongerExempt", [](TGnlFat& d) { addToGroupA(d, 900, 0); }, {.gross = 900, .vat = 180, .total = 1080},
     exemptAbove1000},
    {"AGroupWorthNothing", [](TGnlFat& d) { addToGroupA(d, 0, 20); }, {}, exemptAbove1000},
    {"AnExportIsNeverExempt", [](TGnlFat& d) { addToGroupA(d, 1200, 20); d.Ust.TIPI = ft_Ihracat; },
     {.gross = 1200, .vat = 240, .total = 1440}, exemptAbove1000},
    {"ExemptByTheCompanysCurrency", [](TGnlFat& d) { addToGroupA(d, 1200, 20); inDollars(d.Kalemler.IlkKalem()); },
     {.gross = 1200, .total = 1200, .inCurrency = 30}, exemptAbove1000},
    {"Tobacco", [](TGnlFat& d) {
         // VAT is contained in the retail price: 10 x 72 = 720 holds 120 of it at 20 percent. The
         // total stays 500 plus 20 percent, 600, so the gross is the 480 left over.
         auto& line = addLine(d, 10, 50); line.card.edit().Sigara = d.Ust.Cari.tobacconist = true; line.loadedGCMik2 = 72; },
     {.gross = 480, .vat = 120, .total = 600}},
    {"Gold", [](TGnlFat& d) { addGold(d, 100); d.Prm.MAL_FAZLASI_KDVSI = 'E'; },
     {.gross = 100, .vat = 3.60, .total = 103.60}},
    {"GoldWithVat", [](TGnlFat& d) { includeVat(d); addGold(d, 198); }, {.gross = 180, .vat = 18, .total = 198}},
    {"GoldWithoutRateOrPrice", [](TGnlFat& d) { addGold(d, 100, 0); addGold(d, 0); }, {.gross = 100, .total = 100}},
    {"Silver", [](TGnlFat& d) { auto& line = addLine(d, 10, 100); line.card.edit().Kul_Mik = 50; line.rest.edit().OTVFIYAT = 120; },
     {.gross = 1000, .vat = 80, .total = 1080}, {{"GUMUSTEVKIFATUYGULAMASI"}}},
};

// The tax joins the base for VAT: (1000 + 100) x 20 percent is 220. The tax on communication is
// the exception and leaves VAT at 200. Prices that include both are built the same way, 150 = 100
// x 1.25 x 1.2 and 132 = (100 + 10) x 1.2, and must be taken apart in the reverse order.
const Worked specialTax[] = {
    {"ByWeight", [](TGnlFat& d) { addTaxedLine(d, 100, 5); }, {.gross = 1000, .specialTax = 100, .vat = 220, .total = 1320}},
    {"ByUnit", [](TGnlFat& d) { addTaxedLine(d, 100, 5); }, {.gross = 1000, .specialTax = 50, .vat = 210, .total = 1260},
     {{"OTVBIRIMAGIRLIKCARPMA"}}},
    {"ScaledRate", [](TGnlFat& d) { addTaxedLine(d, 100, 0.00025); },
     {.gross = 1000, .specialTax = 250, .vat = 250, .total = 1500}},
    {"RateAfterDiscount", [](TGnlFat& d) { addTaxedLine(d, 100, -25).SatIsk[1] = 20; },
     {.gross = 1000, .lineDiscounts = 200, .specialTax = 200, .vat = 200, .total = 1200}, {taxRatesInPercent}},
    {"RateOnThePurchasePrice", [](TGnlFat& d) { addTaxedLine(d, 100, -25).rest.edit().OTVFIYAT = 120; },
     {.gross = 1000, .specialTax = 300, .vat = 260, .total = 1560}, {taxRatesInPercent, {"OTVALISFIYAT"}}},
    {"RateInThePrice", [](TGnlFat& d) { includeVat(d); addTaxedLine(d, 150, -25); },
     {.gross = 1000, .specialTax = 250, .vat = 250, .total = 1500}, {taxRatesInPercent}},
    {"AmountInThePrice", [](TGnlFat& d) { includeVat(d, 'E'); addTaxedLine(d, 132, 5); },
     {.gross = 1000, .specialTax = 100, .vat = 220, .total = 1320}},
    {"AmountInThePriceWithVat", [](TGnlFat& d) { includeVat(d); addTaxedLine(d, 132, 5); },
     {.gross = 1000, .specialTax = 100, .vat = 220, .total = 1320}},
    {"GeneralDiscountOnThePriceWithTax", [](TGnlFat& d) { includeVat(d); addTaxedLine(d, 150, -25); d.Ust.GenIskOran[1] = 10; },
     {.gross = 1050, .general1 = 150, .specialTax = 225, .vat = 225, .total = 1350}, {taxRatesInPercent}},
    {"OnCommunication", [](TGnlFat& d) { addTaxedLine(d, 100, -25); },
     {.gross = 1000, .specialTax = 250, .vat = 200, .total = 1450}, {taxRatesInPercent, {"OZELILETISIMVERGISI"}}},
    {"Waived", [](TGnlFat& d) { addTaxedLine(d, 100, 5); d.Prm.OTV_SIFIRLAMA = 'E'; d.Prm.OTV_SIFIR_KOD2 = 'a'; d.Ust.KOD2 = 'A'; },
     {.gross = 1000, .vat = 200, .total = 1200}},
    {"NoneOnAnExport", [](TGnlFat& d) { addTaxedLine(d, 100, 5).StHar_KDV = 0; d.Ust.TIPI = ft_Ihracat; },
     {.gross = 1000, .total = 1000}},
    {"Purchase", [](TGnlFat& d) { addTaxedLine(d, 100, 5); }, {.gross = 1000, .specialTax = 100, .vat = 220, .total = 1320},
     {}, purchaseInvoice},
    {"CostOfAPurchase", [](TGnlFat& d) { addTaxedLine(d, 100, 5); },
     {.gross = 1000, .specialTax = 100, .vat = 220, .total = 1320}, {}, purchaseInvoice, purchaseTaxIsCost},
    // An offer has the tax in its net price as a purchase has, and counts it once.
    {"CostOfAnOffer", [](TGnlFat& d) { addTaxedLine(d, 100, 5); },
     {.gross = 1000, .specialTax = 100, .vat = 220, .total = 1320}, {}, purchaseOffer, purchaseTaxIsCost},
    {"CostInThePrice", [](TGnlFat& d) { includeVat(d); addTaxedLine(d, 150, -25); },
     {.gross = 1000, .specialTax = 250, .vat = 250, .total = 1500}, {taxRatesInPercent}, purchaseInvoice, purchaseTaxIsCost},
};

// The first extra amount bears VAT only by NAKLIYE_KDV_ORANI. In the first case that is 10 on a
// freight of 50, beside 10 on the goods, while the second extra amount adds none.
const Worked extraAmounts[] = {
    {"Given", [](TGnlFat& d) { addLine(d, 1, 100, 10); d.Ust.FAT_ALTM1 = 50; d.Ust.FAT_ALTM2 = 10; d.Prm.NAKLIYE_KDV_ORANI = 20; },
     {.gross = 100, .extra1 = 50, .extra2 = 10, .vat = 20, .total = 180}},
    {"FreightAndFund", [](TGnlFat& d) {
         // Weight 20 times 1.5 gives a freight of 30.
         addHeavyLine(d); d.Ust.Cari.NAKLIYE_KATSAYISI = 1.5;
         // The fund is 5 per thousand of the gross, 5. It bears VAT and the freight does not,
         // hence 201.
         d.Prm.FAT_ALTM1_HESAPLANSI = d.Prm.FAT_ALTM2_HESAPLANSI = 'E'; d.Prm.SIGORTA_FON_ORANI = 5; d.Prm.FON_BRUT_ZOD = 'B'; },
     {.gross = 1000, .extra1 = 30, .extra2 = 5, .vat = 201, .total = 1236}},
    {"SupportEndsAtTheFreight", [](TGnlFat& d) {
         // The freight is 20 x 2 = 40. The account's own factor would support 55, but the support
         // ends where it has paid the whole freight.
         addHeavyLine(d); d.Ust.TeslimCari.NAKLIYE_KATSAYISI = 2; d.Ust.Cari.NAKLIYE_KATSAYISI = 2.75; },
     {.gross = 1000, .extra1 = 40, .extra2 = -40, .vat = 200, .total = 1200}, {{"NAKLIYEDESTEGI"}}, salesOrder},
    {"FreightByCostBesideSupport", [](TGnlFat& d) {
         // The freight follows the cost of 3 by weight, 60, and not the account's factor. No
         // support is deducted from it.
         addHeavyLine(d); d.Prm.FAT_ALTM1_HESAPLANSI = d.Prm.Irsmaliyet = 'E'; d.Ust.BrMaliyet = 3; },
     {.gross = 1000, .extra1 = 60, .vat = 200, .total = 1260}, {{"NAKLIYEDESTEGI"}}},
    {"RegionalDiscountPaysTheFreight", [](TGnlFat& d) {
         // The regional difference is worth 3 x 20 = 60. The freight of 20 is paid out of it
         // through the second extra amount, and the other 40 are the third general discount.
         addHeavyLine(d).rest.edit().BolgeFark = 3; d.Ust.Cari.NAKLIYE_KATSAYISI = 1; d.Prm.ISKONTO5_TANIM = "Bölge-Nakliye";
         d.Prm.ISKONTO5 = d.Prm.ISKONTO5_HESAPLANSI = d.Prm.FAT_ALTM1_HESAPLANSI = 'E'; },
     {.gross = 1000, .general3 = 40, .extra1 = 20, .extra2 = -20, .vat = 192, .total = 1152}},
    {"BelowTheTonnage", deliverToM002, {.gross = 1000, .extra1 = 50, .vat = 200, .total = 1250}, byTonnage, salesOrder,
     "UPDATE TBLCASABITEK SET KULL1N = 21, KULL2N = 0.5 WHERE CARI_KOD = 'M002'"},
    {"AtTheTonnage", deliverToM002, {.gross = 1000, .vat = 200, .total = 1200}, byTonnage, salesOrder,
     "UPDATE TBLCASABITEK SET KULL1N = 20, KULL2N = 0.5 WHERE CARI_KOD = 'M002'"},
};

// The ratio is 40 throughout. Amounts in the currency take in the lines that are priced in it:
// with a second line of 100 in the company's currency, the total is 960 / 40 = 24 and not 27.
const Worked currency[] = {
    {"AmountDiscount", [](TGnlFat& d) { auto& line = inDollars(addLine(d, 2, 400)); line.rest.edit().Isk_Flag = true; line.SatIsk[1] = 40; },
     {.gross = 800, .lineDiscounts = 80, .vat = 144, .total = 864, .inCurrency = 21.60}},
    {"OtherLinesCountNothing", [](TGnlFat& d) { inDollars(addLine(d, 2, 400)); addLine(d, 1, 100); },
     {.gross = 900, .vat = 180, .total = 1080, .inCurrency = 24}},
    {"ExtrasAndRounding", [](TGnlFat& d) {
         // With roundingDigit set, the rounding is part of the total: 800 + 160 + 44 - 4 = 1000,
         // which is 25 dollars.
         inDollars(addLine(d, 2, 400)); d.Ust.FAT_ALTM1 = 44; d.Ust.YUVARLAMA = -4; d.Prm.roundingDigit = 2; },
     {.gross = 800, .extra1 = 44, .vat = 160, .total = 1000, .inCurrency = 25}},
    {"TaxedFreightAndFreeGoods", [](TGnlFat& d) {
         // The free unit raises the gross to 1200 and is taken off again. VAT is on 800 and on the
         // freight of 80, and 1056 / 40 = 26.40.
         inDollars(addLine(d, 2, 400)).rest.edit().StHar_MalFisk = 1; d.Ust.FAT_ALTM1 = 80; d.Prm.NAKLIYE_KDV_ORANI = 20; },
     {.gross = 1200, .freeGoods = 400, .extra1 = 80, .vat = 176, .total = 1056, .inCurrency = 26.40}},
    // The currency total is the company's at the document's ratio, whether the total holds the rounding or not.
    {"RoundingOutsideTheTotal", [](TGnlFat& d) { inDollars(addLine(d, 1, 120)); d.Ust.YUVARLAMA = -0.4; },
     {.gross = 120, .vat = 24, .total = 144, .inCurrency = 3.60}},
    {"TaxedFreightAndRounding", [](TGnlFat& d) {
         inDollars(addLine(d, 2, 400)); d.Ust.FAT_ALTM1 = 80; d.Prm.NAKLIYE_KDV_ORANI = 20; d.Ust.YUVARLAMA = -6; d.Prm.roundingDigit = 2; },
     {.gross = 800, .extra1 = 80, .vat = 176, .total = 1050, .inCurrency = 26.25}},
    {"ATaxBelowOneCent", [](TGnlFat& d) { inDollars(addTaxedLine(d, 400, 0.2)); },
     {.gross = 4000, .specialTax = 4, .vat = 800.80, .total = 4804.80, .inCurrency = 120.12}},
};

// Code 7 still counts for these documents and code 9 has ended. Their last days are one apart, so
// the cases stand on both sides of the limit. A NULL means that the code does not end.
constexpr auto codes = "INSERT INTO TEVKIFATKOD (OZELKOD, PAY, PAYDA, D_YEDEK7) "
                       "VALUES ('5', 5, 10, NULL), ('7', 7, 10, '2026-06-16'), ('9', 9, 10, '2026-06-15')";

// The part of the VAT that the buyer withholds is a negative second extra amount: nine tenths of
// 180 are 162. The limit is compared with the total including VAT and is reached by an equal
// amount, so 1180 withholds and 1180.01 does not. An account's own setting goes before the limit.
const Worked withholding[] = {
    {"NineTenths", [](TGnlFat& d) { addLine(d, 1, 1000, 18); d.Prm.FAT_ALT_LIMIT = 1180; },
     {.gross = 1000, .extra2 = -162, .vat = 180, .total = 1018}},
    {"BelowTheLimit", [](TGnlFat& d) { addLine(d, 1, 1000, 18); d.Prm.FAT_ALT_LIMIT = 1180.01; },
     {.gross = 1000, .vat = 180, .total = 1180}},
    {"ByTheHeadersCode", [](TGnlFat& d) { addLine(d, 1, 1000, 18); d.Ust.KOD2 = '5'; },
     {.gross = 1000, .extra2 = -90, .vat = 180, .total = 1090}, {}, salesInvoice, codes},
    {"ByTheCompanysShare", [](TGnlFat& d) {
         // No code matches X, so the company's share of 2 / 3 is used: 133.33 of 200.
         addLine(d, 1, 1000); d.Ust.KOD2 = 'X'; d.Prm.TevkifatOraniPay = 2; d.Prm.TevkifatOraniPayda = 3; },
     {.gross = 1000, .extra2 = -133.33, .vat = 200, .total = 1066.67}, {}, salesInvoice, codes},
    {"AnAccountThatAlwaysDoes", [](TGnlFat& d) { addLine(d, 1, 100); d.Prm.FAT_ALT_LIMIT = 1000; d.Ust.Cari.KULLS[3] = "E"; },
     {.gross = 100, .extra2 = -18, .vat = 20, .total = 102}, {{"TEVKIFATCARIBAZINDA", "3"}}},
    {"AnAccountThatNeverDoes", [](TGnlFat& d) { addLine(d, 1, 100); d.Ust.Cari.KULLS[3] = "H"; },
     {.gross = 100, .vat = 20, .total = 120}, {{"TEVKIFATCARIBAZINDA", "3"}}},
    {"ByLine", [](TGnlFat& d) {
         // Half of 200 is withheld for the first line. The second has the same code but no VAT,
         // and adds nothing.
         addLine(d, 1, 1000).withholdingCode = "5"; addLine(d, 1, 100, 0).withholdingCode = "5";
         // Seven tenths of 20 add 14 and the ended code adds nothing, which makes 114.
         addLine(d, 1, 100).withholdingCode = "7"; addLine(d, 1, 100).withholdingCode = "9"; },
     {.gross = 1300, .extra2 = -114, .vat = 240, .total = 1426}, {{"SATIRBAZITEVKIFAT", "KOD_5"}}, salesInvoice, codes},
    {"AnEndedCodeIsNoPartOfTheBase", [](TGnlFat& d) {
         // The line with a code in force comes to 120, which is below 121. The ended code's 1200
         // must not lift the document over the limit.
         addLine(d, 1, 100).withholdingCode = "5"; addLine(d, 1, 1000).withholdingCode = "9"; d.Prm.FAT_ALT_LIMIT = 121; },
     {.gross = 1100, .vat = 220, .total = 1320}, {{"SATIRBAZITEVKIFAT", "KOD_5"}}, salesInvoice, codes},
};
// clang-format on

class WorkedDocument : public TotalsFixture, public testing::WithParamInterface<Worked> {
protected:
    // The order matters. Stored parameters and switches must be in place before the document is
    // made, and open() clears the document's parameters, so arrange has to come last.
    void SetUp() override {
        const Worked& worked = GetParam();
        if (worked.statement) demo.change(worked.statement);
        for (const auto& [key, value, group] : worked.switches) turnOn(key, value, group);
        worked.arrange(open(worked.kind));
    }
};

// The header holds input and results in the same fields, so a second run reads what the first
// wrote. A given freight of 100 that was halved to 50 must not become 25. A run without
// DegerleriYenile must give the same amounts, and must not disturb the next full one.
TEST_P(WorkedDocument, GivesItsTotalsHoweverOftenItIsCalculated) {
    calculate();
    EXPECT_EQ(amountsOf(document->Ust), GetParam().expected);

    const TGnlUst once = document->Ust;
    calculate();
    EXPECT_TRUE(document->Ust == once);
    ToplamlariHesapla(*document);
    EXPECT_EQ(amountsOf(document->Ust), GetParam().expected);
    calculate();
    EXPECT_TRUE(document->Ust == once);
}

// A suite of its own, because withholding is a separate step that the plain calculation does not
// take.
class WithheldDocument : public WorkedDocument {};

TEST_P(WithheldDocument, GivesItsTotalsHoweverOftenItIsCalculated) {
    for (int round = 1; round <= 2; ++round) {
        calculate();
        // Needs the VAT of the calculation before it. The call after it brings the deduction into
        // the total. In the second round the header already holds the deduction, which must be
        // replaced and not doubled.
        TevkifatHesapla(*document);
        ToplamlariHesapla(*document);
        EXPECT_EQ(amountsOf(document->Ust), GetParam().expected) << "round " << round;
    }
}

// GoogleTest accepts letters and digits in these names and needs them to be unique within a table.
std::string nameOf(const testing::TestParamInfo<Worked>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Discounts, WorkedDocument, testing::ValuesIn(discounts), nameOf);
INSTANTIATE_TEST_SUITE_P(Vat, WorkedDocument, testing::ValuesIn(vat), nameOf);
INSTANTIATE_TEST_SUITE_P(SpecialTax, WorkedDocument, testing::ValuesIn(specialTax), nameOf);
INSTANTIATE_TEST_SUITE_P(ExtraAmounts, WorkedDocument, testing::ValuesIn(extraAmounts), nameOf);
INSTANTIATE_TEST_SUITE_P(Currency, WorkedDocument, testing::ValuesIn(currency), nameOf);
// These cases belong to WithheldDocument. Under WorkedDocument the deduction would not be made and
// the expected totals would not be met.
INSTANTIATE_TEST_SUITE_P(Withholding, WithheldDocument, testing::ValuesIn(withholding), nameOf);

} // namespace
} // namespace talvoren::test
