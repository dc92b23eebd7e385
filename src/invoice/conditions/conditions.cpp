/*
 * Finds the price, discounts and due days that the agreed conditions give to an invoice line.
 * KosullariHazirla must run first: it copies the header and parameters, reads the main condition
 * with its general terms, and collects and sorts the additional ones. KalemKosullariniBul then
 * starts from the line's detail row, merges the additional details or hands them to the script,
 * and prices the outcome. All these steps share query_, so opening it for one step discards the
 * rows of the step before.
 */
#include "invoice/conditions/conditions.hpp"

#include "core/localisation/dates.hpp"
#include "core/services/messages.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "invoice/conditions/merging.hpp"
#include "invoice/conditions/prices.hpp"
#include "invoice/conditions/readers.hpp"
#include "invoice/conditions/script.hpp"
#include "platform/base/checked.hpp"

#include <algorithm>

namespace talvoren {
namespace {

using Terms = TKosulIlaveRec::Terms;

constexpr int itemNotAgreedMessage = 2436;

/// Those that replace come before those that add.
bool IlaveKosulKarsilastir(const TKosulIlaveRec& left, const TKosulIlaveRec& right) {
    // A replacing condition K2 gets the key 0_K2_0 for its general terms and an adding A1 gets
    // 1_A1_0, so K2 comes first although its code is later. Within one condition, general terms
    // precede details.
    const auto keyOf = [](const TKosulIlaveRec& entry) {
        return (replacesTerms(entry.mode) ? "0_" : "1_") + entry.KOSUL_KOD.str() +
               (entry.terms == Terms::general ? "_0" : "_1");
    };
    return keyOf(left) < keyOf(right);
}

/// The open query's first row, if that names an item; otherwise its first row of a report code that fits.
const TXKavSet* bestRow(TXQuery& rows, ReportCodeMode mode, std::string_view stockCode) {
    // Only the first row is asked for an item, so this relies on the query's order. The result
    // points into the open query and must be read before that is opened again.
    if (!rows["STOKKODU"].AsString().empty()) return &rows;
    for (const auto& row : rows)
        if (!row["RAPORKODU"].AsString().empty() &&
            (mode != ReportCodeMode::itemFilter || StokIliskiUygunMu(stockCode, row["STOKILISKI"].AsString())))
            return &row;
    return nullptr;
}

/// An order from a web shop, which its description names, is due at once and has that shop's price list.
void applyShopTerms(TKosulDetay& result, const TGnlUst& header) {
    if (!IsSwitchOn("B2B", header.ACIKLAMA)) return;
    // The narrowing fails for a list number that doesn't fit into 8 bits instead of cutting it
    // off.
    result.ListeFiyati = narrow<std::uint8_t>(session().CustomPrm.ReadInteger("B2B", header.ACIKLAMA));
    result.Vade = 0;
}

} // namespace

TKosul::TKosul(TGnlFat& document) : document_{document} {
    query_.RightChecking = false;
    // Read once for the object's lifetime. Whether there is a script also decides if additional
    // conditions are selected by priority.
    KosulScript = conditionScript(query_);
}

void TKosul::Temizle() {
    master_ = {};
    general_ = {};
    additional_.clear();
    lastResult_ = {};
}

const TKosulIlaveRec& TKosul::IlaveKosul(int index) const {
    return itemAt(additional_, index);
}

// False means that the additional conditions can't be used: either CirodaKullan is set beside them
// or a row was unreadable. The main and general terms are loaded by then, but additional_ may be
// partly filled and nothing has been merged.
bool TKosul::KosullariHazirla(const std::string& KosulKodu) {
    parameters_ = document_.Prm;
    header_ = document_.Ust;
    Temizle();
    // A code without a master isn't an error: the parameters supply one instead.
    master_ = TKMas::Oku(query_, KosulKodu).value_or(TKMas::ParametredenOlustur(parameters_));
    general_ = TKGenel::Oku(query_, KosulKodu, header_.TARIH).value_or(TKGenel::Bos());

    // With both flags off IlaveKosulEkle would drop every entry, so the table isn't read at all.
    if (!master_.EKKOSULUSTEYAZ && !master_.EKKOSULTOPLA) return true;
    if (master_.CirodaKullan || !TKIlave::Oku(query_, additional_, header_, master_, KosulScript.has_value()))
        return false;
    // Must precede the merging, which follows the list's order; a replacing condition that came
    // later could undo what an adding one had brought.
    std::ranges::sort(additional_, IlaveKosulKarsilastir);
    mergeGeneralTerms();
    return true;
}

void TKosul::mergeGeneralTerms() {
    for (const auto& entry : additional_) {
        if (entry.terms != Terms::general) continue;
        // A condition without general terms on the document's date is passed over.
        if (const auto added = TKGenel::Oku(query_, entry.KOSUL_KOD, header_.TARIH))
            general_ = Birlestir(general_, *added, entry);
    }
}

TKosulDetay TKosul::KalemKosullariniBul(const TGnlKalem& line, std::int16_t VadeGunu, DateTime KosulTarihi,
                                        DateTime FiyatTarihi, int VarsayilanListeFiyati) {
    auto result = findDetail(line, KosulTarihi, narrow<std::uint8_t>(VarsayilanListeFiyati));
    // An empty code means that no detail row was found, so the caller's price date applies.
    if (result.KOSULKODU.empty()) result.FIYATTARIHI = FiyatTarihi;
    if (isDiscountSlot(master_.PESISKHANGISATISK)) result.IskOranlari[master_.PESISKHANGISATISK] = 0;

    // A line with a condition of its own is kept out of the additional ones, which belong to the
    // document's main condition.
    const bool takesAdditional = !hasOwnCondition(line) && !additional_.empty();
    const bool scripted = master_.KOSULPOLITIKA && (takesAdditional || master_.KOSULPOLITIKAEKKOSUL);
    std::vector<TKosulDetay> forScript;
    for (auto& entry : additional_) {
        const auto added = takesAdditional ? additionalDetail(entry, line, KosulTarihi) : std::nullopt;
        // With a script the additional details are only collected, since it receives them unmerged
        // together with the priced result.
        if (added && scripted)
            forScript.push_back(*added);
        else if (added)
            result = Birlestir(result, *added, entry);
    }

    // After the merging, so that the shop's list and due day win over any condition, and before
    // the pricing, which is given this result.
    applyShopTerms(result, header_);
    if (result.FIYATTARIHI == NullDateValue) result.FIYATTARIHI = FiyatTarihi;
    price(result, line, VadeGunu);
    if (scripted) KosulScriptCalistir(KosulScript.value_or(""), result, std::move(forScript), document_.Ust, line);
    return lastResult_ = result;
}

// A blank code, or that of the main condition, doesn't count as the line's own.
bool TKosul::hasOwnCondition(const TGnlKalem& line) const {
    const auto code = trim(line.rest->KOSULKODU);
    return !code.empty() && master_.KOSUL_KOD != code;
}

// Starts from the line's own condition if it has one, else from the main one. An own code without
// a master aborts instead of falling back, while a missing detail row gives an empty result.
TKosulDetay TKosul::findDetail(const TGnlKalem& line, DateTime date, std::uint8_t defaultList) {
    const auto master = hasOwnCondition(line) ? TKMas::Oku(query_, line.rest->KOSULKODU) : master_;
    if (!master) throw EAbort{"Koşul bulunamadı: " + line.rest->KOSULKODU.str()};
    const auto& code = master->KOSUL_KOD;
    const auto mode = master->KOSRAPORKODU;

    // An empty code skips the query, so the default price list applies below.
    const bool hasRows = !code.empty() && (mode == ReportCodeMode::priceGroup
                                               ? TKDetay::openByPriceGroups(query_, code, line.rest->Stok_Kodu, date)
                                               : TKDetay::open(query_, code, mode, line.rest->Stok_Kodu,
                                                               reportCodeOf(line, mode), date));
    if (const auto* row = hasRows ? bestRow(query_, mode, line.rest->Stok_Kodu) : nullptr)
        return TKDetay::Oku(*row).value_or(TKosulDetay{});

    // Where sales are limited to agreed items, having no rows brings the warning, and so do rows
    // whose item filter doesn't fit. In the other modes rows without a fitting one pass.
    if (master_.URUNKISITLA && (!hasRows || mode == ReportCodeMode::itemFilter))
        RaiseWarning(MessageText(itemNotAgreedMessage));
    TKosulDetay none;
    // The default list is for lines without rows; if there were rows and none fitted, it isn't
    // set.
    if (!hasRows) none.ListeFiyati = defaultList;
    return none;
}

std::optional<TKosulDetay> TKosul::additionalDetail(const TKosulIlaveRec& entry, const TGnlKalem& line, DateTime date) {
    const auto master = entry.terms == Terms::detail ? TKMas::Oku(query_, entry.KOSUL_KOD) : std::nullopt;
    // Also the way out for entries of general terms, which mergeGeneralTerms has already dealt
    // with.
    if (!master) return std::nullopt;

    const auto reportCode = reportCodeOnCard(query_, line.rest->Stok_Kodu, master->KOSRAPORKODU);
    // The answer isn't needed, as the loop below finds nothing in an empty result. The first row
    // whose filter fits the item is taken.
    TKDetay::open(query_, entry.KOSUL_KOD, master->KOSRAPORKODU, line.rest->Stok_Kodu, reportCode, date);
    for (const auto& row : query_)
        if (StokIliskiUygunMu(line.rest->Stok_Kodu, row["STOKILISKI"].AsString())) return TKDetay::Oku(row);
    return std::nullopt;
}

// Tells whether the table's first discount column may hold a price. The line's condition decides
// only with the switch on, a code other than the main one and a master that is found; otherwise
// the main one does. It reopens query_, so no row from before may be used afterwards.
bool TKosul::TabloFiyatiGirilenMi(const TGnlKalem& line) {
    const bool byLine =
        faturaSwitch("IPAS") && line.rest->KOSULKODU != master_.KOSUL_KOD &&
        query_.OpenSQL(
            AddNoLockHint(sql("SELECT KOSTABGIRDEGFIAT  FROM TBLKOSULMAS  WHERE KOSUL_KOD ={}", line.rest->KOSULKODU)));
    return byLine ? query_.Fields(0).AsChar() == 'E' : master_.KOSTABGIRDEGFIAT;
}

void TKosul::price(TKosulDetay& result, const TGnlKalem& line, std::int16_t dueDays) {
    const PriceFinder prices{query_, header_, parameters_};
    const auto found = prices.StokFiyatiBul(result, line);
    result.KalemBrutFiyat = found.price;
    result.KalemDovTip = found.currency;

    const bool amountIsPrice = TabloFiyatiGirilenMi(line);
    // The value moves from the discount to the price: 250 in the first column becomes a gross
    // price of 250 and the column 0, so it isn't taken off as a discount as well.
    if (amountIsPrice && result.TutarMi) result.KalemBrutFiyat = std::exchange(result.IskOranlari[1], 0);
    if (master_.VADEISKVEYAFAIZ == 'E' && master_.FIYATTANDUSULSUN && dueDays > 0)
        adjustToDueDays(result, dueDays, general_);
    // Skipped for conditions whose table may hold prices. It follows the adjustment to the due
    // days, so the folding works on the adjusted result.
    if (!amountIsPrice && master_.KOSTABFIATNETLES) {
        lastResult_ = result;
        foldDiscountsIntoPrice(result, KalemRangeIskontolari(line));
    }

    // A free item that is the sold item itself needs no second price. Another one is looked up
    // with the result as it stands after the steps above.
    if (const auto& freeItem = result.MalFazlasi.StokKodu; !freeItem.empty() && freeItem != line.rest->Stok_Kodu)
        result.KalemMFBrutFiyat = prices.StokFiyatiBul(result, freeItem.str());
}

} // namespace talvoren
