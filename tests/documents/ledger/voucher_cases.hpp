/*
 * Worked examples for posting documents to the ledger: each row tells how to build a document and
 * which ledger lines must come out. A row may change company settings through SQL and switches;
 * its fill then adds lines and overrides header fields or parameters of the document in memory.
 * Several rows share the fills below, so the same amounts can be followed through different
 * settings, and a change to a shared fill alters what each of those rows must expect. In a voucher
 * that isn't empty, debits and credits come to the same sum, and the order of the lines is part of
 * the expectation.
 */
#pragma once

#include "documents/ledger/ledger_company.hpp"
#include "documents/save/header_save.hpp"
#include "documents/totals/withholding.hpp"
#include "integration/providers/factory.hpp"
#include "support/books/books.hpp"

#include <gmock/gmock.h>

// Documents whose vouchers were worked by hand. K001 and K002 have 20 % VAT, K003 10 %, K004 1 % and K005 none.

namespace talvoren::test {
namespace {

using enum DocumentKind;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Rows name their fields in the order of declaration, as designated initialisers demand. What is
// left out keeps its default, an ft_Acik sales invoice to M001. fill has no default: calling an
// empty std::function throws.
struct Case {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within its table.
    const char* name;
    DocumentKind kind = salesInvoice;
    TFaturaTipi type = ft_Acik;
    const char* account = "M001";
    // SQL that is run before the document is built. An empty string runs nothing, and one string
    // may hold several statements.
    const char* setup = "";
    // Key and value of each setting to switch on. A key with an empty value is switched on as
    // well.
    std::vector<std::pair<const char*, const char*>> switches = {};
    // Runs when the document already has its kind, account and type, so it can read them and
    // override what they brought.
    std::function<void(TestDocument&)> fill;
    /// Account, D for debit or C for credit, amount.
    std::vector<std::string> voucher;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a row would not print as its name, which the test names are made from.
inline void PrintTo(const Case& example, std::ostream* out) {
    *out << example.name;
}

// Goods of 200 and 100, both at 20 %, so 60 of VAT and 360 in all. The two items post to different
// sales accounts.
inline void twoItems(TestDocument& document) {
    document.add("K001", 2, 100);
    document.add("K002", 4, 25);
}

// Goods of 200, 200, 100 and 200 carry VAT of 40, 20, 1 and 0: 700 without VAT, 761 with it. The
// line without VAT adds to the goods but brings no VAT record.
inline void threeRates(TestDocument& document) {
    document.add("K001", 2, 100);
    document.add("K003", 4, 50);
    document.add("K004", 5, 20);
    document.add("K005", 1, 200);
}

/// Gross 300; 20 off the first line, 5 off the second; 27.50 general; net 247.50.
inline void discounted(TestDocument& document) {
    // The value is a percentage: 10 % of 200 is 20. The general 10 % below is taken from what the
    // lines leave, 180 + 95 = 275, and not from 300.
    document.add("K001", 2, 100).SatIsk[1] = 10;
    document.add("K002", 4, 25).SatIsk[1] = 5;
    document->Ust.GenIskOran[1] = 10;
}

/// 1000 at 20 % and 1000 at 10 %, with half of the VAT withheld.
inline void withheld(TestDocument& document) {
    document.add("K001", 10, 100);
    document.add("K003", 20, 50);
    // This text marks FAT_ALTM2 as a withholding. It is also the key that the rows with this fill
    // switch on, so the two must stay the same.
    document->Prm.FAT_ALTM2_TANIM = "TEVKİFAT";
    // VAT is 200 + 100 = 300, and half of it is 150. The minus sign takes it off the total: 2000 +
    // 300 - 150 = 2150.
    document->Ust.FAT_ALTM2 = -150;
}

// Here the amount is added: 1000 + 200 + 50 = 1250. On an invoice the VAT account gets 50 + 200 =
// 250 beside its usual 200, and sales fall from 1000 to 800 to make up for it. On a billed note it
// gets just the 50, and sales stay at 1000.
inline void withholdingAboveZero(TestDocument& document) {
    document.add("K001", 10, 100);
    document->Prm.FAT_ALTM2_TANIM = "TEVKİFAT";
    document->Ust.FAT_ALTM2 = 50;
}

/// 200 of goods that carry 30 of special tax.
inline void taxed(TestDocument& document) {
    auto& line = document.add("K002", 2, 100);
    // The flag is 1 for a sale and its return, 2 for a purchase and its return. Direction alone
    // can't tell them apart, because a return runs the other way: a sales invoice of type ft_Iade
    // is outgoing but belongs to a purchase, so it gets 2. Kind and type must be set before this
    // runs.
    line.card.edit().OtvFlag = (directionOf(document->kind()) == outgoing) == (document->Ust.TIPI == ft_Iade) ? 2 : 1;
    // Two units at 15 give the 30. VAT is reckoned on goods and tax together: 20 % of 230 is 46.
    line.Otvtut = 15;
    line.BIRIM_AGIRLIK = 1;
}

/// The header rounds each line up, to 20.03 in all; the two groups come to 10.01 each.
inline void halfCoins(TestDocument& document) {
    // K005 adds up to 10.005 + 0.005 = 10.01, and K002's 10.005 is rounded to 10.01. That makes
    // 20.02, so 0.01 is missing from the header's total and has to be posted somewhere.
    document.add("K005", 1, 10.005);
    // K002 has a sales account of its own, which makes the second group. Its VAT is set to 0 so
    // that the goods alone are rounded.
    document.add("K002", 1, 10.005).StHar_KDV = 0;
    document.add("K005", 1, 0.005);
}

// Stock worth 120 and 60 moves, 180 in all. Each line names the account that stands opposite the
// stock account.
inline void slip(TestDocument& document, const char* firstAccount, const char* secondAccount) {
    document->Ust.CikisYeri = 'M';
    document.add("K001", 2, 60).rest.edit().Muh_Kodu = firstAccount;
    document.add("K002", 5, 12).rest.edit().Muh_Kodu = secondAccount;
}

// Sales and purchases both post to the company's default accounts instead of those of the item.
constexpr auto defaultAccounts = "UPDATE TBLPARAM SET SATIS_HES_DET = 'H', ALIS_HES_DET = 'H'";
// The three further accounts differ so that a voucher shows which one was taken. Code 2 does not
// mean the second of them: the rows expect 900-01-003.
constexpr auto furtherSalesAccounts =
    "UPDATE TBLPARAM SET SATIS_HES_DET = 'H', OKOD1_SATMUHKODD = 'E', KODUN_DEGERI_2 = 'B', SATIS_KODU_2 = '2', "
    "SAT_HES_KOD1 = '900-01-001', SAT_HES_KOD2 = '900-01-002', SAT_HES_KOD3 = '900-01-003'";

// 100 of goods and 20 of VAT. KOD1 is the B that the settings of these rows turn into a sales
// code.
inline void soldUnderSpecialCode(TestDocument& document) {
    document->Ust.KOD1 = 'B';
    document.add("K002", 4, 25);
}

// Goods with the same account are gathered: in the first row four items share 600-01-001 and give
// one record of 700. A sales return is a purchase invoice of type ft_Iade to a customer, and a
// purchase return is a sales invoice of that type to a supplier. Their VAT goes to accounts
// numbered by rate, so the 10 % of the purchase return uses the second.
const Case goodsAndVat[] = {
    {.name = "SaleAtFourRates",
     .fill = threeRates,
     .voucher = {"600-01-001 C 700", "391-01-001 C 40", "391-01-002 C 20", "391-01-003 C 1", "120-01-001 D 761"}},
    {.name = "PurchaseAtFourRates",
     .kind = purchaseInvoice,
     .account = "S001",
     .fill = threeRates,
     .voucher = {"153-01-001 D 700", "191-01-001 D 40", "191-01-002 D 20", "191-01-003 D 1", "320-01-001 C 761"}},
    {.name = "SalesReturn",
     .kind = purchaseInvoice,
     .type = ft_Iade,
     .setup = "UPDATE TBLPARAM SET IADEKDVIND_1 = '900-01-001'",
     .fill = [](auto& d) { d.add("K001", 1, 100); },
     .voucher = {"610-01-001 D 100", "900-01-001 D 20", "120-01-001 C 120"}},
    {.name = "PurchaseReturn",
     .type = ft_Iade,
     .account = "S001",
     .setup = "UPDATE TBLPARAM SET IADEKDVODE_2 = '900-01-001'",
     .fill = [](auto& d) { d.add("K003", 1, 30); },
     .voucher = {"153-01-001 C 30", "900-01-001 C 3", "320-01-001 D 33"}},
    {.name = "CashSale",
     .type = ft_Kapali,
     .fill =
         [](auto& d) {
             // With type ft_Kapali the cash account takes the debit of 120, and the customer's
             // account has no record.
             d->Ust.KS_KODU = "00";
             d.add("K001", 1, 100);
         },
     .voucher = {"600-01-001 C 100", "391-01-001 C 20", "100-01-001 D 120"}},
    {.name = "CashPurchaseThroughTheAccount",
     .kind = purchaseInvoice,
     .type = ft_Kapali,
     .account = "S001",
     .fill =
         [](auto& d) {
             d->Ust.KS_KODU = "00";
             // With E the payment passes through the supplier's account, which is credited with
             // 120 for the goods and debited with 120 for the payment. It ends at 0 but shows both
             // records.
             d->Prm.KAPALIFATURACARI = 'E';
             d.add("K005", 1, 120);
         },
     .voucher = {"153-01-001 D 120", "320-01-001 D 120", "320-01-001 C 120", "100-01-001 C 120"}},
    {.name = "SaleToASupplierWhoHasNoAccountOfHisOwn",
     .account = "S001",
     .setup = "UPDATE TBLPARAM SET MUH_SATD = 'H', SAT_HES_KOD = '321-01-001'",
     .fill = [](auto& d) { d.add("K001", 1, 100); },
     .voucher = {"600-01-001 C 100", "391-01-001 C 20", "321-01-001 D 120"}},
    {.name = "DefaultAccountsAndOneVatAccount",
     .setup = "UPDATE TBLPARAM SET SATIS_HES_DET = 'H', BIRDEN_FAZLA_KDV = 'H', SATIS_HES_KOD = '900-01-001'",
     .fill = threeRates,
     .voucher = {"900-01-001 C 700", "391-01-001 C 61", "120-01-001 D 761"}},
    {.name = "SevenRates",
     .setup = "UPDATE TBLPARAM SET KAC_KDV = 7, KDV_ORAN_4 = 4, KDV_ORAN_5 = 5, KDV_ORAN_6 = 6, KDV_ORAN_7 = 7, "
              "TAHED_KDV_HES_KOD_4 = '900-01-004', TAHED_KDV_HES_KOD_5 = '900-01-005', "
              "TAHED_KDV_HES_KOD_6 = '900-01-006', TAHED_KDV_HES_KOD_7 = '900-01-007'",
     .fill =
         [](auto& d) {
             // At 100 a line each VAT amount equals its rate: 20 + 10 + 1 + 4 + 5 + 6 + 7 = 53.
             // The rate set on the line goes before the item's own 20 %.
             for (const double rate : {20, 10, 1, 4, 5, 6, 7}) d.add("K001", 1, 100).StHar_KDV = rate;
         },
     .voucher = {"600-01-001 C 700", "391-01-001 C 20", "391-01-002 C 10", "391-01-003 C 1", "900-01-004 C 4",
                 "900-01-005 C 5", "900-01-006 C 6", "900-01-007 C 7", "120-01-001 D 753"}},
    {.name = "VatByItem",
     .setup = "UPDATE TBLPARAM SET MALBAZKDV = 'E', BIRDEN_FAZLA_KDV = 'H' "
              "UPDATE TBLSTMUHDETAY SET SATIS_DIGER_3 = '391-01-001' WHERE MUH_DETAYKOD = 1",
     .fill = twoItems,
     .voucher = {"600-01-001 C 200", "601-01-001 C 100", "391-01-001 C 40", "900-01-003 C 20", "120-01-001 D 360"}},
    {.name = "AnAccountForEachWarehouse",
     .setup = "INSERT INTO TBLSTMUHDETAY (SUBE_KODU, MUH_DETAYKOD, SATIS_HESABI) "
              "VALUES (0, 101, '900-01-001'), (0, 201, '900-01-002')",
     .fill =
         [](auto& d) {
             // The warehouse is put before the detail code in hundreds: detail 1 in warehouse 2 is
             // looked up as 201.
             d->Prm.LOKAL_MUH = 'E';
             // Warehouse 2 comes first and last on purpose. Its 10 and 40 must be gathered into
             // one record of 50, which stands where the account first appeared.
             d.add("K005", 1, 10).rest.edit().Depo_Kodu = 2;
             d.add("K005", 1, 20).rest.edit().Depo_Kodu = 1;
             d.add("K005", 1, 40).rest.edit().Depo_Kodu = 2;
         },
     .voucher = {"900-01-002 C 50", "900-01-001 C 20", "120-01-001 D 70"}},
    {.name = "AnAccountForEachRate",
     .setup = "INSERT INTO TBLMUPLAN (AGM, HESAP_KODU) VALUES ('M', '600-01-020')",
     .switches = {{"SATISKDVDETAY", "D"}},
     .fill =
         [](auto& d) {
             // The same letter as the value of the switch.
             d->Ust.KOD2 = 'D';
             // The rate becomes the last part of the sales account: 20 % turns 600-01-001 into
             // 600-01-020, which the setup adds to the chart of accounts. The 1 % of the next line
             // leads to 600-01-001 itself, so its 200 stays there.
             d.add("K001", 1, 100);
             d.add("K004", 10, 20);
         },
     .voucher = {"600-01-020 C 100", "600-01-001 C 200", "391-01-001 C 20", "391-01-003 C 2", "120-01-001 D 322"}},
    {.name = "SpecialCodeChoosesAFurtherAccount",
     .setup = "UPDATE TBLPARAM SET OKOD1_SATMUHKODD = 'E', KODUN_DEGERI_2 = 'B', SATIS_KODU_2 = '4'",
     .fill =
         [](auto& d) {
             // B is the second entry of the sales table and gives code 4. For K002 that code means
             // 900-01-003 in place of its usual 601-01-001.
             d->Ust.KOD1 = 'B';
             d.add("K002", 4, 25);
         },
     .voucher = {"900-01-003 C 100", "391-01-001 C 20", "120-01-001 D 120"}},
    {.name = "SpecialCodeHasAnAccountOfItsOwn",
     .setup = "UPDATE TBLPARAM SET OKOD1_SATMUHKODD = 'E', KODUN_DEGERI_2 = 'B', SATIS_KODU_2 = '4' "
              "INSERT INTO OZELKOD1 (OZELKOD, HESAP_KODU) VALUES ('B', '900-01-008')",
     .fill =
         [](auto& d) {
             // The settings are those of the row above, but an account stored with the special
             // code itself goes before the one that the item would give.
             d->Ust.KOD1 = 'B';
             d.add("K002", 4, 25);
         },
     .voucher = {"900-01-008 C 100", "391-01-001 C 20", "120-01-001 D 120"}},
    // Without accounts by item, sales codes 2 to 4 of either table give the one further sales account.
    {.name = "SalesCodeWithDefaultAccounts",
     .setup = furtherSalesAccounts,
     .fill = soldUnderSpecialCode,
     .voucher = {"900-01-003 C 100", "391-01-001 C 20", "120-01-001 D 120"}},
    {.name = "PurchaseTablesCodeWithDefaultAccounts",
     .setup = furtherSalesAccounts,
     .fill =
         [](auto& d) {
             // B now stands in both tables, as code 2 for sales and as code 3 for purchases. Both
             // codes lead to 900-01-003, so the voucher must stay that of the row above.
             soldUnderSpecialCode(d);
             d->Prm.OKOD1_ALMUHKODD = 'E';
             d->Prm.ALIS_KODUN_DEGERI[3] = 'B';
             d->Prm.ALIS_KODU[3] = '3';
         },
     .voucher = {"900-01-003 C 100", "391-01-001 C 20", "120-01-001 D 120"}},
    {.name = "SalesCodeOfNoFurtherAccountWithDefaultAccounts",
     .setup =
         "UPDATE TBLPARAM SET SATIS_HES_DET = 'H', OKOD1_SATMUHKODD = 'E', KODUN_DEGERI_2 = 'B', SATIS_KODU_2 = '5'",
     .fill = soldUnderSpecialCode,
     .voucher = {"600-01-001 C 100", "391-01-001 C 20", "120-01-001 D 120"}},
    {.name = "QuickSaleLineBesideDefaultAccounts",
     .setup = defaultAccounts,
     .fill =
         [](auto& d) {
             d->Prm.quickLinesNeedAccount = 'E';
             d.add("K005", 1, 200);
             // This line names its own account and keeps it, while the other line goes to the
             // default one. Its record comes first although the line was added last.
             auto& service = d.add("K005", 1, 50);
             service.rest.edit().Stok_Kodu = "HIZMET";
             service.rest.edit().Muh_Kodu = "900-01-001";
         },
     .voucher = {"900-01-001 C 50", "600-01-001 C 200", "120-01-001 D 250"}},
    // The retail price of 180 holds 30 of VAT, 10 more than the rate gives on the 100 that it is sold for.
    {.name = "Tobacco",
     .kind = purchaseInvoice,
     .account = "S001",
     .switches = {{"SIGARAKDVKODU", "900-01-001"}},
     .fill =
         [](auto& d) {
             // Prices hold their VAT here. The retail price holds 180 * 20 / 120 = 30, which
             // leaves 130 - 30 = 100 for the goods. The rate gives 20 on these for the VAT
             // account, and the other 10 goes to the account named by the switch.
             d->Ust.Cari.tobacconist = d->Ust.KDV_DAHILMI = true;
             auto& line = d.add("K001", 1, 130);
             line.card.edit().Sigara = true;
             line.loadedGCMik2 = 180;
         },
     .voucher = {"153-01-001 D 100", "900-01-001 D 10", "191-01-001 D 20", "320-01-001 C 130"}},
    {.name = "TheFirstRecordTakesTheRounding",
     .fill = halfCoins,
     .voucher = {"600-01-001 C 10.02", "601-01-001 C 10.01", "120-01-001 D 20.03"}},
    {.name = "OrARoundingRecordDoes",
     .setup = "UPDATE TBLPARAM SET YUVARLAMA_KODU = '679-01-001'",
     .switches = {{"BELGEBAZINDAYUVARLAMA", ""}},
     .fill = halfCoins,
     .voucher = {"600-01-001 C 10.01", "601-01-001 C 10.01", "120-01-001 D 20.03", "679-01-001 C 0.01"}},
};

// The rows with the discounted fill place the same 20 + 5 + 27.5 = 52.5 differently, and each ends
// at 247.5 + 49.5 = 297. Posted net, the general 10 % is spread over the items: 180 - 18 = 162 and
// 95 - 9.5 = 85.5. With HANGI_ISKONTO S just the line discounts go by item; with G the general one
// does too, so K001 bears 20 + 18 = 38. Free goods count as a discount as well: 10 sold and 2
// given at 20 credit 240 and debit 40.
const Case discounts[] = {
    {.name = "PostedApart",
     .fill = discounted,
     .voucher = {"600-01-001 C 200", "601-01-001 C 100", "611-01-001 D 52.5", "391-01-001 C 49.5", "120-01-001 D 297"}},
    {.name = "PostedNet",
     .kind = purchaseInvoice,
     .account = "S001",
     .fill = discounted,
     .voucher = {"153-01-001 D 162", "770-01-001 D 85.5", "191-01-001 D 49.5", "320-01-001 C 297"}},
    {.name = "ByTypeKindAndSpecialCode",
     .setup = "UPDATE TBLPARAM SET OZELKOD2DEGISIM = 'E' "
              "INSERT INTO ISKONTIP (ISKONTOTIP, MUHASEBEKODU) VALUES (7, '900-01-007') "
              "INSERT INTO TBLFATUISK (SUBE_KODU, OZELKOD2DEGERI, VERISK_HES_KOD_1, VERISK_HES_KOD_3) "
              "VALUES (0, 'Z', '900-01-001', '900-01-003')",
     .fill =
         [](auto& d) {
             // Has to come first, because SonKalem below means the last line that it added.
             discounted(d);
             // Chooses the Z row of discount accounts: its first account takes the line discount
             // of 20, its third the general 27.5.
             d->Ust.KOD2 = 'Z';
             // The 5 of this line has a discount type, whose account goes before the one of the Z
             // row.
             d->Kalemler.SonKalem().rest.edit().SatIskTipi[1] = 7;
         },
     .voucher = {"600-01-001 C 200", "601-01-001 C 100", "900-01-001 D 20", "900-01-007 D 5", "900-01-003 D 27.5",
                 "391-01-001 C 49.5", "120-01-001 D 297"}},
    {.name = "FreeGoods",
     .setup = "UPDATE TBLFATUISK SET VERISK_HES_KOD_2 = '900-01-002'",
     .fill = [](auto& d) { d.add("K005", 10, 20).rest.edit().StHar_MalFisk = 2; },
     .voucher = {"600-01-001 C 240", "900-01-002 D 40", "120-01-001 D 200"}},
    {.name = "PricesWithVat",
     .fill =
         [](auto& d) {
             d->Ust.KDV_DAHILMI = true;
             // With E the VAT leaves the price before the discount: 240 / 1.2 = 200, less 10 % is
             // 180, and VAT on that is 36.
             d->Prm.KDVDAHILONCEKDVDUSUL = 'E';
             d.add("K001", 2, 120).SatIsk[1] = 10;
         },
     .voucher = {"600-01-001 C 200", "611-01-001 D 20", "391-01-001 C 36", "120-01-001 D 216"}},
    {.name = "PricesWithVatThatIsDiscountedToo",
     .fill =
         [](auto& d) {
             d->Ust.KDV_DAHILMI = true;
             // With H the discount is taken from the price with VAT: 240 - 24 = 216, which holds
             // 36 of VAT and 180 of goods. Sales are credited with 180 + 24 = 204. The customer
             // owes 216 either way.
             d->Prm.KDVDAHILONCEKDVDUSUL = 'H';
             d.add("K001", 2, 120).SatIsk[1] = 10;
         },
     .voucher = {"600-01-001 C 204", "611-01-001 D 24", "391-01-001 C 36", "120-01-001 D 216"}},
    // Each line's 0.104 is 0.10 in the header: the correction is downwards.
    {.name = "AddUpToTheHeaders",
     .fill =
         [](auto& d) {
             // Unrounded, the five discounts come to 0.52. Posting that would leave the voucher
             // 0.02 away from the header, which has 5 * 0.10 = 0.50 and a total of 51.5.
             for (int line = 0; line < 5; ++line) d.add("K005", 1, 10.4).SatIsk[1] = 1;
         },
     .voucher = {"600-01-001 C 52", "611-01-001 D 0.5", "120-01-001 D 51.5"}},
    {.name = "OfLinesByItem",
     .setup = "UPDATE TBLPARAM SET MALBAZINDA_ISKONTO = 'E', SATISK_MBAZ = 'E', HANGI_ISKONTO = 'S', "
              "SATISK_HANGI_SATKOD = '5' UPDATE TBLSTMUHDETAY SET SATIS_DIGER_4 = '900-01-001' WHERE MUH_DETAYKOD = 1",
     .fill = discounted,
     .voucher = {"600-01-001 C 200", "601-01-001 C 100", "900-01-001 D 20", "900-01-004 D 5", "611-01-001 D 27.5",
                 "391-01-001 C 49.5", "120-01-001 D 297"}},
    {.name = "AllByItem",
     .setup = "UPDATE TBLPARAM SET MALBAZINDA_ISKONTO = 'E', SATISK_MBAZ = 'E', HANGI_ISKONTO = 'G', "
              "SATISK_HANGI_SATKOD = '1'",
     .fill = discounted,
     .voucher = {"600-01-001 C 200", "601-01-001 C 100", "600-01-001 D 38", "601-01-001 D 14.5", "391-01-001 C 49.5",
                 "120-01-001 D 297"}},
};

// The four rows with the withheld fill all put 2150 on the customer or supplier. They differ in
// where the 150 goes: to a record of its own, or off the VAT.
const Case taxesAndExtras[] = {
    {.name = "FreightAndRounding",
     .setup = "UPDATE TBLPARAM SET SATISM_HES_KOD_1 = '900-01-001', YUVARLAMA_KODU = '679-01-001'",
     .fill =
         [](auto& d) {
             // K005 has no VAT, so the total is 99.6 + 50 + 0.4 = 150.
             d.add("K005", 1, 99.6);
             d->Ust.FAT_ALTM1 = 50;
             d->Prm.roundingDigit = 2;
             d->Ust.YUVARLAMA = 0.4;
         },
     .voucher = {"600-01-001 C 99.6", "900-01-001 C 50", "679-01-001 C 0.4", "120-01-001 D 150"}},
    {.name = "WithholdingOnAPurchase",
     .kind = purchaseInvoice,
     .account = "S001",
     .switches = {{"TEVKİFAT", "C"}},
     .fill = withheld,
     .voucher = {"153-01-001 D 2000", "360-01-001 C 150", "191-01-001 D 200", "191-01-002 D 100", "320-01-001 C 2150"}},
    {.name = "WithholdingOnASale",
     .setup = "INSERT INTO TEVKIFATKOD (OZELKOD, PAY, PAYDA, SATIS_HESAP_KODU) VALUES ('T', 5, 10, '900-01-001')",
     .switches = {{"TEVKİFAT", ""}},
     .fill =
         [](auto& d) {
             withheld(d);
             // Chooses the row of TEVKIFATKOD whose account is debited with the 150. The VAT
             // itself is still posted in full, 200 and 100.
             d->Ust.KOD2 = 'T';
         },
     .voucher = {"600-01-001 C 2000", "900-01-001 D 150", "391-01-001 C 200", "391-01-002 C 100", "120-01-001 D 2150"}},
    // The first rate's VAT gives up the whole withholding.
    {.name = "WithholdingTakenOffTheVat",
     .switches = {{"TEVKİFAT", "C"}},
     .fill = withheld,
     .voucher = {"600-01-001 C 2000", "391-01-001 C 50", "391-01-002 C 100", "120-01-001 D 2150"}},
    {.name = "TheRestOfTheVatOnTheCodesAccount",
     .setup = "UPDATE TBLPARAM SET BIRDEN_FAZLA_KDV = 'H' "
              "INSERT INTO TEVKIFATKOD (OZELKOD, PAY, PAYDA, SATIS_HESAP_KODU) VALUES ('T', 5, 10, '900-01-001')",
     .switches = {{"TEVKİFAT", "K"}},
     .fill =
         [](auto& d) {
             withheld(d);
             // What is left of the VAT, 300 - 150, goes in one sum to the account of code T, and
             // the usual VAT account gets no record.
             d->Ust.KOD2 = 'T';
         },
     .voucher = {"600-01-001 C 2000", "900-01-001 C 150", "120-01-001 D 2150"}},
    // A withholding above 0 carries the VAT to its account on an invoice, and the first record gives that VAT back.
    {.name = "WithholdingAboveZero",
     .switches = {{"TEVKİFAT", ""}},
     .fill = withholdingAboveZero,
     .voucher = {"600-01-001 C 800", "391-01-001 C 250", "391-01-001 C 200", "120-01-001 D 1250"}},
    {.name = "WithholdingAboveZeroOfABilledNote",
     .kind = billedSalesDispatch,
     .switches = {{"TEVKİFAT", ""}},
     .fill = withholdingAboveZero,
     .voucher = {"600-01-001 C 1000", "391-01-001 C 50", "391-01-001 C 200", "120-01-001 D 1250"}},
    {.name = "WithholdingLineByLine",
     .kind = purchaseInvoice,
     .account = "S001",
     .setup = "INSERT INTO TEVKIFATKOD (OZELKOD, PAY, PAYDA, ALIS_HESAP_KODU) "
              "VALUES ('A', 5, 10, '900-01-001'), ('B', 9, 10, '900-01-002')",
     .switches = {{"TEVKİFAT", ""}, {"SATIRBAZITEVKIFAT", "KOD_1"}},
     .fill =
         [](auto& d) {
             d->Prm.FAT_ALTM2_TANIM = "TEVKİFAT";
             // Each line has its own share withheld: 5/10 of its VAT of 200 is 100 here, and 9/10
             // of 100 is 90 on the next line.
             d.add("K001", 10, 100).withholdingCode = "A";
             d.add("K003", 20, 50).withholdingCode = "B";
             // The withholding is a share of the VAT, so the totals have to be known before it is
             // worked out. The test totals the document again after the fill.
             ToplamlariHesapla(*d);
             TevkifatHesapla(*d);
         },
     .voucher = {"153-01-001 D 2000", "900-01-001 C 100", "900-01-002 C 90", "191-01-001 D 200", "191-01-002 D 100",
                 "320-01-001 C 2110"}},
    {.name = "SpecialTaxOnASale",
     .fill = taxed,
     .voucher = {"601-01-001 C 200", "360-01-001 C 30", "391-01-001 C 46", "120-01-001 D 276"}},
    {.name = "SpecialTaxWithinThePrice",
     .switches = {{"BELGEBAZINDAYUVARLAMA", ""}},
     .fill =
         [](auto& d) {
             taxed(d);
             d->Ust.KDV_DAHILMI = true;
             d->Prm.KDVDAHILONCEKDVDUSUL = 'H';
             // Replaces the price of 100 from the shared fill. Two at 138 are 276; without VAT
             // that is 276 / 1.2 = 230, and without the special tax 200, so the voucher equals
             // that of prices without tax.
             d->Kalemler.SonKalem().StHar_BF = d->Kalemler.SonKalem().Yed_Bf = 138;
         },
     .voucher = {"601-01-001 C 200", "360-01-001 C 30", "391-01-001 C 46", "120-01-001 D 276"}},
    {.name = "SpecialTaxByItem",
     .setup = "UPDATE TBLPARAM SET YEDEK24 = 7",
     .fill = taxed,
     .voucher = {"601-01-001 C 200", "900-01-005 C 30", "391-01-001 C 46", "120-01-001 D 276"}},
    {.name = "SpecialTaxAsCost",
     .kind = purchaseInvoice,
     .account = "S001",
     .setup = "UPDATE TBLAFATUPRM SET C_YEDEK13 = 'E' UPDATE TBLPARAM SET ALIS_ISK_ENT = 'E'",
     .switches = {{"BELGEBAZINDAYUVARLAMA", ""}},
     .fill = taxed,
     .voucher = {"770-01-001 D 230", "191-01-001 D 46", "320-01-001 C 276"}},
    {.name = "DeferredTaxesOfAnExport",
     .type = ft_Ihracat,
     .setup = "UPDATE TBLSFATUPRM SET TECTEROTVKODU = '900-01-001', BORCLUOTVKODU = '900-01-002', "
              "TECTERKDVKODU = '900-01-003', BORCLUKDVKODU = '900-01-004'",
     .fill =
         [](auto& d) {
             // For this type of export each tax is credited to one account and debited to another,
             // so both cancel out and the customer owes the 200 of goods alone.
             d->Ust.EXPORTTYPE = exportType::registered;
             taxed(d);
         },
     .voucher = {"601-01-001 C 200", "900-01-001 C 30", "900-01-002 D 30", "900-01-003 C 46", "900-01-004 D 46",
                 "120-01-001 D 200"}},
    {.name = "VatOnAnAccountOfItsOwn",
     .fill =
         [](auto& d) {
             d->Prm.KDV_AYRILSIN = 'E';
             // The VAT leaves the customer's main account when KOD1 equals the code set for this;
             // one assignment keeps the two alike. Of 120 owed, 20 goes to 120-01-002 and 100
             // stays on 120-01-001.
             d->Prm.KDV_OZEL_KODU = d->Ust.KOD1 = 'V';
             d->Prm.kdvckodmaske = "___3";
             d.add("K001", 1, 100);
         },
     .voucher = {"600-01-001 C 100", "391-01-001 C 20", "120-01-002 D 20", "120-01-001 D 100"}},
};

// Slips have no customer or supplier, so the accounts on their lines balance the stock accounts.
// An issue debits the former and credits stock, a receipt does the reverse. By item the stock is
// split into 120 and 60; with default accounts it is one record of 180.
const Case warehouses[] = {
    {.name = "CostOfGoodsIssued",
     .kind = issueSlip,
     .account = "",
     .fill = [](auto& d) { slip(d, "621-01-001", "621-01-001"); },
     .voucher = {"621-01-001 D 180", "153-01-001 C 120", "900-01-003 C 60"}},
    {.name = "ReceiptFromTwoAccounts",
     .kind = receiptSlip,
     .account = "",
     .setup = defaultAccounts,
     .fill = [](auto& d) { slip(d, "621-01-001", "770-01-001"); },
     .voucher = {"621-01-001 C 120", "770-01-001 C 60", "153-01-001 D 180"}},
    {.name = "ASlipToNoCostCentre",
     .kind = issueSlip,
     .account = "",
     .fill =
         [](auto& d) {
             slip(d, "621-01-001", "621-01-001");
             // Has to follow slip, which sets M. With S nothing is posted.
             d->Ust.CikisYeri = 'S';
         },
     .voucher = {}},
};

// Posting must still report success for these rows. Their goods would otherwise give a voucher, so
// what stops it is the one setting, or the kind of document.
const Case unposted[] = {
    {.name = "WithoutIntegration", .setup = "UPDATE TBLPARAM SET MH_HES_ENT = 'H'", .fill = twoItems, .voucher = {}},
    {.name = "WithoutThatOfItsSide",
     .kind = purchaseInvoice,
     .setup = "UPDATE TBLPARAM SET ALIS_FATURA_ENT = 'H'",
     .fill = twoItems,
     .voucher = {}},
    {.name = "AnOffer", .kind = salesOffer, .fill = twoItems, .voucher = {}},
};

} // namespace
} // namespace talvoren::test
