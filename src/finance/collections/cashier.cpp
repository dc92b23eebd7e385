/*
 * Checks what a cashier entered and stores it in TAHSILAT as the collections of one integration
 * key. HizliTahsilatKaydet completes each entry from the invoice and, for cards, from the
 * contract, then replaces the rows under the key and reads them back. The two functions after it
 * supply the key and the voucher number for collections that have no invoice of their own.
 */
#include "finance/collections/cashier.hpp"

#include "core/data/query.hpp"
#include "core/services/numeric_display.hpp"
#include "core/session/context.hpp"
#include "documents/storage/collections.hpp"
#include "finance/collections/card_number.hpp"
#include "finance/collections/source.hpp"
#include "integration/records/reference_key.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

namespace talvoren {
namespace {

constexpr int cashModule = 6;
constexpr int quickCollectionProgram = 15;

/// A run of decimal digits with 1 added, as wide as it was unless it was all nines.
std::string incrementedDigits(std::string digits) {
    // Works from the right and carries over nines: "0199" becomes "0200", and "99" runs out of
    // digits and becomes "100". Working on text keeps leading zeros and allows any length.
    for (auto at = digits.rbegin(); at != digits.rend(); ++at) {
        if (*at != '9') {
            ++*at;
            return digits;
        }
        *at = '0';
    }
    return "1" + digits;
}

// Also true when the key has no rows at all. Only a row whose UPDATE_KODU is null makes it false.
bool IlkKayitMi(TXQuery& query, std::string_view key) {
    return !query.OpenSQL(
        AddNoLockHint(sql("SELECT INCKEYNO FROM TAHSILAT WHERE ENTEGREFKEY = {} AND UPDATE_KODU IS NULL", key)));
}

void requireInvoicesAmount(const TTahsilatFormInput& invoice, const std::vector<EnteredCollection>& entered) {
    // Without an amount the cashier enters what was paid, whatever it makes.
    if (invoice.amount == 0) return;
    double collected = 0;
    for (const auto& collection : entered) collected += collection.TUTAR;
    // Compared after rounding to the decimals of amounts, as a sum of doubles may miss the total
    // by a tiny fraction.
    if (RoundDecimal(currentNdsValues()[TNDSTip::ndsTutar], collected - invoice.amount) != 0)
        RaiseWarning(collectionMessage(CollectionMessage::notTheInvoicesAmount));
}

/// The latest contract of the code whose terms cover the count of instalments, and those terms.
std::pair<std::int32_t, std::int32_t> contractOf(TXQuery& query, const TTahsilatRec& card) {
    // Rows come with the latest BASTAR first and the first fit wins, so an older contract is used
    // only when no newer one covers the count.
    for (const auto& terms : query.rows(AddNoLockHint(
             sql("SELECT KRTSOZTRA.*, KRTSOZMAS.INCKEYNO MASINCKEYNO FROM KRTSOZMAS, KRTSOZTRA, BNKHESSABIT "
                 "WHERE KRTSOZMASINCKEYNO = KRTSOZMAS.INCKEYNO AND BANKAKAVHESKODU = KAVHESKODU AND SOZKOD = {} "
                 "ORDER BY BASTAR DESC",
                 card.SOZKODU))))
        if (const auto range = contractRangeOf(terms); range.covers(card.TAKSITSAY))
            return {range.contract, range.terms};
    RaiseWarning(collectionMessage(CollectionMessage::noContractTerms, card.SOZKODU));
}

// An optional code falls back to the invoice's only when it was not given; an empty string counts
// as given and is kept.
TTahsilatRec collectionOf(TXQuery& query, const TTahsilatFormInput& invoice, const EnteredCollection& entered) {
    TTahsilatRec collection{.SOZKODU = entered.SOZKODU.empty() ? std::string{cashContract} : entered.SOZKODU,
                            .TAKSITSAY = entered.TAKSITSAY,
                            .DOVTIP = entered.DOVTIP,
                            .DOVTUTAR = entered.DOVTUTAR,
                            .KUR = entered.KUR,
                            .TUTAR = entered.TUTAR,
                            .KARTNO = entered.KARTNO.empty() ? "" : KartNoKodla(entered.KARTNO, true),
                            .CRAPKOD1 = entered.CRAPKOD1,
                            .CRAPKOD2 = entered.CRAPKOD2,
                            .PROJE_KODU = entered.PROJE_KODU.value_or(invoice.Proje_Kodu),
                            .PLASIYER_KODU = entered.PLASIYER_KODU.value_or(invoice.Pla_kodu),
                            .REFERANS_KODU = entered.REFERANS_KODU.value_or(invoice.referenceCode),
                            .CARIDOVTUTAR = entered.CARIDOVTUTAR,
                            .CARIDOVTIP = entered.CARIDOVTIP};
    // Needs the contract code and instalment count set above. Cash has no contract, so its two
    // keys keep their defaults.
    if (!NakitMi(collection))
        std::tie(collection.KRTSOZMASINCKEYNO, collection.KRTSOZTRAINCKEYNO) = contractOf(query, collection);
    return collection;
}

} // namespace

std::vector<TTahsilatRec> HizliTahsilatKaydet(TTahsilatFormInput& invoice,
                                              const std::vector<EnteredCollection>& entered) {
    // The form's own rights decide what its cashier may store.
    const NPSScope form{cashModule, quickCollectionProgram};
    TXQuery query;
    // Has to be asked before the old rows are deleted, since it looks at those rows.
    invoice.firstPosting = IlkKayitMi(query, invoice.ENTEGREFKEY);
    requireInvoicesAmount(invoice, entered);
    std::vector<TTahsilatRec> collections;
    collections.reserve(entered.size());
    // Every entry is completed before the DELETE, so a card without fitting terms raises while the
    // earlier collections are still in place.
    for (const auto& collection : entered) collections.push_back(collectionOf(query, invoice, collection));

    query.ExecSQL(sql("DELETE FROM TAHSILAT WHERE ENTEGREFKEY = {}", invoice.ENTEGREFKEY));
    for (const auto& collection : collections) TahsilatYaz(collection, invoice.ENTEGREFKEY);
    // Read back rather than returned from memory, so the caller gets the rows as the table holds
    // them.
    return TahsilatlariOku(query, invoice.ENTEGREFKEY);
}

// The customer's code comes last because it is the one part that is not padded; the text and the
// document are filled with zeros on the left to 16 and 15 places.
std::string HizliTahsilatAnahtari(std::string_view text, std::string_view customer, std::string_view document) {
    constexpr int textWidth = 16, documentWidth = 15;
    return ModulNoMetni(cashModule) + std::to_string(quickCollectionProgram) + PadLeft(text, textWidth, '0') +
           PadLeft(document, documentWidth, '0') + std::string{customer};
}

std::string SiradakiKasaFisNo() {
    TXQuery query;
    if (!query.OpenSQL(
            sql("SELECT  FISNO FROM   KASA\r\n WHERE (KAYNAK = 1 AND GECERLI = {} )\r\nORDER BY FISNO DESC", "E")))
        return "000000000000001";
    auto last = query["FISNO"].AsString();
    const auto digits = last.find_last_not_of("0123456789") + 1; // 0 when it is all digits
    if (digits == last.size()) return last;
    // Only the digits at the end are counted up; whatever stands before them is kept as it is.
    return last.substr(0, digits) + incrementedDigits(last.substr(digits));
}

} // namespace talvoren
