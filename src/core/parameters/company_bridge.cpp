/*
 * Publishes a company session's parameters, and the nested records of its posting rules, as
 * numbered and named members that other programs can read and mostly also set. The staticClass()
 * functions here build their tables once and tie an id and a name to a data member or to accessor
 * functions. Access goes through values() or companyValues(), so a change lands in the session's
 * memory and not in the database. CompanyBridge hands out the nested parts, which carry tables of
 * their own. Ids, names and GUIDs are the contract with callers; the C++ members behind them may
 * be renamed.
 */
#include "core/parameters/company_bridge.hpp"

#include "platform/automation/binding.hpp"

#include <fmt/ranges.h>

// The ids are the slots of the getters in the suite's interfaces.

namespace talvoren {
namespace {

using Invoices = TInvoiceIntegration;

// The type of one element of a numbered list, worked out from the member pointer so that the
// accessors below need not be told it. The expression stands inside decltype and is never
// evaluated: no record is made and index 1 is not really read. Removing the reference that
// indexing may yield makes numbered() return its element by value, so a caller holds no reference
// into the session.
template <auto member>
using ElementOf = std::remove_cvref_t<decltype((std::declval<TFatura_entegre&>().*member)[1])>;

/// One of the values of a numbered column; a number outside them fails with "Hatalı sıra numarası.".
template <auto member>
ElementOf<member> numbered(Invoices& self, int number) {
    // The number goes to the list as the caller gave it, counted from 1 and without an offset:
    // SatisKodu(2) reads SatisKodu[2], the same element that the loader and its ASCII check use.
    return (self.values().*member)[number];
}

// The counterpart of numbered(), with the same numbers. The value is taken by copy and then moved
// into the list, so a long account code is not copied a second time.
template <auto member>
void setNumbered(Invoices& self, int number, ElementOf<member> value) {
    (self.values().*member)[number] = std::move(value);
}

// Stands in for numbered<&F::KdvOrani> because callers deal in double while the setter below
// stores float. Widening loses nothing, but it shows the float's rounding: a rate set as 8.1 is
// read back as about 8.10000038, so compare rates with a tolerance.
double KdvOrani(Invoices& self, int number) {
    return self.values().KdvOrani[number];
}

void SetKdvOrani(Invoices& self, int number, double rate) {
    self.values().KdvOrani[number] = static_cast<float>(rate);
}

// Builds the text afresh at each call from the list that the loader filled. Branches 1, 3 and 7
// give "1,3,7" without spaces, and a plant with no branch besides its head office gives an empty
// text. The table gets no setter for it, as the list follows from TBLSUBELER.
std::string SubeListesi(CompanyBridge& self) {
    return fmt::format("{}", fmt::join(self.company().SubeListesi, ","));
}

} // namespace

// Extends the table of SessionBridge with the company's parameters. The short alias C keeps the
// member pointers readable; the one field taken from THLVLGlobal, Yedek18, has to name its record
// in full.
const Class& CompanyBridge::staticClass() {
    using C = TTSVLGlobal;
    // Two records are registered because the fields below point into two structs: companyValues()
    // serves the members of TTSVLGlobal, and the session's values() serves Yedek18. A range() or
    // readOnly() qualifies the entry just before it, so keep them together when moving lines. The
    // parts 134 to 140 have getters without setters and lie one id apart, whereas the writable
    // fields before them lie two apart. An id must stay with its member even where the sequence
    // has gaps, since callers may be bound to the number.
    static const Class table =
        Class::of<CompanyBridge>("IGV", "{5E76E620-5FE2-4B3C-A99E-B2FC5A02B2D7}")
            .inherits<SessionBridge>()
            .record(&CompanyBridge::companyValues)
            .record(&SessionBridge::values)
            .field(114, "LocalDepo", &C::LocalDepo, "Each branch keeps its own warehouses")
            .field(116, "Promosyon", &C::Promosyon, "Promotions are in use")
            .field(118, "FiatSistemi", &C::FiatSistemi, "The special price system is in use")
            .field(120, "BirdenFazlaKasa", &C::BirdenFazlaKasa, "There are several cash boxes")
            .field(122, "FirmaDovizTipi", &C::FirmaDovizTipi, "The company's currency")
            .range(0, 255)
            .field(124, "PlasiyerVar", &C::PlasiyerVar, "Sales representatives are in use")
            .field(126, "DovizTakibi", &C::DovizTakibi, "Foreign currencies are followed")
            .field(128, "DovizCevrim", &C::DovizCevrim, "How currencies are converted")
            .range(0, 255)
            .field(130, "CrapKod", &C::CrapKod, "The switch CRAPKOD")
            .field(132, "MuhHesEnt", &C::MuhHesEnt, "The master switch of all posting")
            .property(134, "MSenEntegrasyon", &CompanyBridge::MSenEntegrasyon, "How customers' notes are posted")
            .property(135, "MCekEntegrasyon", &CompanyBridge::MCekEntegrasyon, "How customers' cheques are posted")
            .property(136, "BSenEntegrasyon", &CompanyBridge::BSenEntegrasyon, "How our own notes are posted")
            .property(137, "BCekEntegrasyon", &CompanyBridge::BCekEntegrasyon, "How our own cheques are posted")
            .property(138, "CariEntegrasyon", &CompanyBridge::CariEntegrasyon, "How current accounts are posted")
            .property(139, "StokEntegrasyon", &CompanyBridge::StokEntegrasyon, "How stock is posted")
            .property(140, "FaturaEntegrasyon", &CompanyBridge::FaturaEntegrasyon, "How invoices are posted")
            .field(141, "KfEntBorcKod", &C::KfEntBorcKod, "The debit account of exchange differences")
            .field(143, "KfEntAlacakKod", &C::KfEntAlacakKod, "Their credit account")
            .field(145, "UserSor", &C::UserSor, "The switch USER_SOR")
            .field(147, "Yedek12", &C::tracksSerials, "Items may carry serial numbers")
            .field(149, "Yedek16", &C::mixedParcels, "A line may head a parcel of other items")
            .field(151, "Yedek17", &C::extraSwitch17, "A switch kept for the host")
            .field(153, "Yedek19", &C::skipsSpecialAccountClosing, "Special accounts are never closed")
            .field(155, "StokYedek2", &C::stockAcrossBranches, "Stock and its costs take every branch together")
            .field(157, "MuhYedek4", &C::vouchersByBranch, "Vouchers are numbered and balanced per branch")
            .field(159, "CariYedek1", &C::accountExtraNumber,
                   "A number of the current-account parameters, handed to the registration")
            .field(161, "Yedek1", &C::purchaseSpecialTaxAccount, "The special consumption tax account of purchases")
            .field(163, "Yedek2", &C::salesSpecialTaxAccount, "That of sales")
            .field(165, "MuhRef", &C::MuhRef, "The switch REF of the ledger parameters")
            .field(169, "Yedek20", &C::banksIntegrated, "Bank sides post to bank accounts")
            .field(171, "IsletmeKodu", &C::IsletmeKodu, "The plant of the session's branch")
            .readOnly()
            .field(173, "MerkezSubeKodu", &C::MerkezSubeKodu, "The plant's head office")
            .readOnly()
            .field(177, "MerkezSubeMi", &C::MerkezSubeMi, "The session's branch is the head office")
            .readOnly()
            .property(179, "SubeListesi", SubeListesi, "The plant's other active branches, parted by commas")
            .field(183, "Yedek33", &C::parameterRowMark, "-1 when the branch has no parameters")
            .field(185, "Yedek18", &THLVLGlobal::purchaseReturnDiscountsByItem,
                   "The discounts of purchase returns are posted by item")
            .field(187, "Yedek25", &C::salesReturnDiscountsByItem, "The discounts of sales returns are posted by item")
            .field(189, "Yedek21", &C::purchaseReturnDiscountDigit,
                   "The account digit of discounts by item on purchase returns")
            .field(191, "Yedek22", &C::salesReturnDiscountDigit, "That on sales returns")
            .field(193, "EsnekYapi", &C::EsnekYapi, "Stock codes have configurations")
            .field(195, "Yedek23", &C::purchaseSpecialTaxDigit,
                   "The account digit of the special consumption tax of purchases")
            .field(197, "Yedek24", &C::salesSpecialTaxDigit, "That of sales")
            .field(199, "Yedek3", &C::purchaseReturnSpecialTaxAccount,
                   "The special consumption tax account of purchase returns")
            .field(201, "Yedek4", &C::salesReturnSpecialTaxAccount, "That of sales returns")
            .field(205, "EsnekAciklamaTipi", &C::EsnekAciklamaTipi, "How configurations are described: K, A or Y")
            .field(207, "StokYedek6", &C::stockExtraText6, "A text of the stock parameters kept for the host")
            .field(209, "StokYedek7", &C::stockExtraText7, "Another")
            .build();
    // The table is a function-local static: the first call builds it, which C++ guards against
    // several threads doing so at once, and later calls return the same object. Callers may
    // therefore keep the reference.
    return table;
}

// One table serves the customers' and our own cheques and notes alike, since the four differ in
// their values and not in their shape. Which of them an object speaks for was settled when
// CompanyBridge::part() made it with one of the four TEnt members.
const Class& TIntegration::staticClass() {
    static const Class table = Class::of<TIntegration>("IIntegration", "{92D8E39B-A416-4BD8-A42B-604E6CE9015C}")
                                   .record(&TIntegration::values)
                                   .field(7, "Entegre", &TEnt::Entegre, "The kind is posted to the ledger")
                                   .field(9, "HesKod", &TEnt::HesKod, "Its account")
                                   .build();
    return table;
}

// Two switches, each with an account to fall back on. With MuhMustd on, an account of type A posts
// to its own code; with it off, MustHesKod takes the posting. MuhSatd and SatHesKod do the same
// for types M and S.
const Class& TCAIntegration::staticClass() {
    using A = TCari_entegre;
    // Mind the order: the suppliers' switch comes before the customers' (7, 9), but the customers'
    // account comes before the suppliers' (11, 13). Pairing the entries by position would cross
    // the two sides.
    static const Class table =
        Class::of<TCAIntegration>("ICAIntegration", "{E921CE13-9B02-4A5A-BD6D-66256D6274A6}")
            .record(&TCAIntegration::values)
            .field(7, "MuhSatd", &A::MuhSatd, "Accounts of type M and S post to their own code")
            .field(9, "MuhMustd", &A::MuhMustd, "Accounts of type A, D, K and T post to their own code")
            .field(11, "MustHesKod", &A::MustHesKod, "The customers' account otherwise")
            .field(13, "SatHesKod", &A::SatHesKod, "The suppliers' account otherwise")
            .build();
    return table;
}

// Purchases and sales have the same pattern: a switch that sends the posting to the item's own
// account, the account used when the switch is off, and one for returns. With AlisHesDet off, for
// instance, a purchase posts to AlisHesKod.
const Class& TInventoryIntegration::staticClass() {
    using S = TStok_entegre;
    // The three numbered codes are plain separate members of TStok_entegre, not a list, so they
    // are bound as ordinary fields and need no accessor that takes a number.
    static const Class table =
        Class::of<TInventoryIntegration>("IInventoryIntegration", "{6106825A-AF9E-42C5-A5C4-56B28B1E1679}")
            .record(&TInventoryIntegration::values)
            .field(7, "AlisHesDet", &S::AlisHesDet, "Purchases post to the item's account")
            .field(9, "AlisHesKod", &S::AlisHesKod, "The purchase account otherwise")
            .field(11, "IadeAlHesKod", &S::IadeAlHesKod, "The account of goods that come back")
            .field(13, "SatisHesDet", &S::SatisHesDet, "Sales post to the item's account")
            .field(15, "SatisHesKod", &S::SatisHesKod, "The sales account otherwise")
            .field(17, "IadeSatHesKod", &S::IadeSatHesKod, "The account of goods that are sent back")
            .field(19, "SatHesKod1", &S::SatHesKod1, "For the suite's programs; documents use SatHesKod3")
            .field(21, "SatHesKod2", &S::SatHesKod2, "For the suite's programs; documents use SatHesKod3")
            .field(23, "SatHesKod3", &S::SatHesKod3,
                   "Of sales codes 2 to 4, and the stock account of slips and transfers")
            .build();
    return table;
}

// The largest of the parts. Single values are bound as fields straight to their member, while the
// lists need a property with accessor functions, because a caller has to pass the number N along
// with the request.
const Class& TInvoiceIntegration::staticClass() {
    using F = TFatura_entegre;
    // A numbered property names its list twice, once for the getter and once for the setter; the
    // two must agree, or a value would be written to one list and read from another. The length of
    // a list stands in its description: 4 sales codes, 7 discounts, 2 purchase accounts, 7 VAT
    // rates. The ranges of SatisKodAdedi and KacKdv, -128 to 127, are those of a signed byte.
    static const Class table =
        Class::of<Invoices>("IInvoiceIntegration", "{FF8510BD-430E-4750-9656-51ABC02ACE89}")
            .record(&Invoices::values)
            .field(7, "SatisFaturaEnt", &F::SatisFaturaEnt, "Sales invoices are posted")
            .field(9, "AlisFaturaEnt", &F::AlisFaturaEnt, "Purchase invoices are posted")
            .field(11, "DepoTransEnt", &F::DepoTransEnt, "Transfers between warehouses are posted")
            .field(13, "Okod1SatMuhKodd", &F::Okod1SatMuhKodd, "Special code 1 selects the sales account")
            .field(15, "SatisKodAdedi", &F::SatisKodAdedi, "The number of sales codes")
            .range(-128, 127)
            .property(17, "KodunDegeri(N)", numbered<&F::KodunDegeri>, setNumbered<&F::KodunDegeri>,
                      "The special code that selects sales code N, of 4")
            .property(19, "SatisKodu(N)", numbered<&F::SatisKodu>, setNumbered<&F::SatisKodu>, "Sales code N, of 4")
            .field(21, "SatIskEnt", &F::SatIskEnt, "Sales discounts are posted")
            .field(23, "AlisIskEnt", &F::AlisIskEnt, "Purchase discounts are posted")
            .field(25, "Ozelkod2Degisim", &F::Ozelkod2Degisim, "Discount accounts change with special code 2")
            .field(27, "Ozelkod2Degeri", &F::Ozelkod2Degeri, "The special code 2 of the discount accounts")
            .property(29, "AlisHesKodIsk(N)", numbered<&F::AlisHesKodIsk>, setNumbered<&F::AlisHesKodIsk>,
                      "The account of purchase discount N, of 7")
            .property(31, "VeriskHesKod(N)", numbered<&F::VeriskHesKod>, setNumbered<&F::VeriskHesKod>,
                      "The account of sales discount N, of 7")
            .property(33, "AlismHesKod(N)", numbered<&F::AlismHesKod>, setNumbered<&F::AlismHesKod>,
                      "Purchase account N, of 2")
            .property(35, "SatismHesKod(N)", numbered<&F::SatismHesKod>, setNumbered<&F::SatismHesKod>,
                      "Sales account N, of 2")
            .field(37, "MikMuhaGecsin", &F::MikMuhaGecsin, "Quantities go into the ledger")
            .field(39, "SatIskAlDegis", &F::SatIskAlDegis, "The switch SAT_ISK_AL_DEGIS")
            .field(41, "BirdenFazlaKdv", &F::BirdenFazlaKdv, "There are several VAT rates")
            .field(43, "KacKdv", &F::KacKdv, "How many")
            .range(-128, 127)
            .property(45, "KdvOrani(N)", KdvOrani, SetKdvOrani, "VAT rate N, of 7, in percent")
            .property(47, "IndKdvHesKod(N)", numbered<&F::IndKdvHesKod>, setNumbered<&F::IndKdvHesKod>,
                      "The account of deductible VAT at rate N")
            .property(49, "TahedKdvHesKod(N)", numbered<&F::TahedKdvHesKod>, setNumbered<&F::TahedKdvHesKod>,
                      "The account of payable VAT at rate N")
            .property(51, "IadeKdvInd(N)", numbered<&F::IadeKdvInd>, setNumbered<&F::IadeKdvInd>,
                      "That of deductible VAT of returns")
            .property(53, "IadeKdvOde(N)", numbered<&F::IadeKdvOde>, setNumbered<&F::IadeKdvOde>,
                      "That of payable VAT of returns")
            .field(55, "MalBazindaIskonto", &F::MalBazindaIskonto, "Discounts are posted item by item")
            .field(57, "HangiIskonto", &F::HangiIskonto, "Which discount")
            .field(59, "AliskMbaz", &F::AliskMbaz, "Purchase discounts are posted item by item")
            .field(61, "SatiskMbaz", &F::SatiskMbaz, "Sales discounts are posted item by item")
            .field(63, "AliskHangiSatkod", &F::AliskHangiSatkod, "The sales code of purchase discounts")
            .field(65, "SatiskHangiSatkod", &F::SatiskHangiSatkod, "That of sales discounts")
            .field(67, "HangiMiktar", &F::HangiMiktar, "Which quantity goes into the ledger")
            .field(69, "YuvarlamaKodu", &F::YuvarlamaKodu, "The account of rounding differences")
            .field(71, "MalBazKdv", &F::MalBazKdv, "VAT is posted item by item")
            .build();
    return table;
}

} // namespace talvoren
