/*
 * Turns each collection of an invoice into a cash box record and a customer account record, writes
 * these records, and undoes them by the invoice's key. Building and writing are separate passes,
 * so the ledger list can be made from the records before anything is stored. Both lists keep the
 * order of the collections, because other code pairs them by index. Undoing differs by table: cash
 * rows are marked invalid and countered by opposite rows, while account movements are deleted.
 */
#include "finance/collections/payment_lists.hpp"

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/value_text.hpp"
#include "integration/postings/current_account.hpp"
#include "integration/records/staging_record.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/clock.hpp"

#include <cmath>

namespace talvoren {
namespace {

constexpr int fromCollection = 2;
constexpr char fromCash = 'A';
constexpr char cashMovement = 'D';
constexpr int descriptionWidth = 50;

// The sign of the collection goes into IO and the amount is stored without it: -50 becomes 50 with
// moneyOut, and zero counts as moneyIn.
TKKKasaRec cashRecord(const CollectedInvoice& invoice, const TTahsilatRec& collection) {
    TKKKasaRec record{{.KsMas_Kod = invoice.KS_KODU,
                       .Tarih = invoice.TARIH,
                       .Fisno = invoice.FATIRS_NO,
                       .IO = std::string{collection.TUTAR < 0 ? moneyOut : moneyIn},
                       .Tip = std::string{cashType::invoice},
                       .Aciklama = invoice.cashDescription(collection),
                       .Tutar = std::abs(collection.TUTAR),
                       .Cari_Muh = std::string{cashParty::account},
                       .Kod = invoice.CARI_KODU,
                       .Plasiyer_Kodu = collection.PLASIYER_KODU,
                       .Kull_ID = narrow<std::int16_t>(session().KullaniciNo),
                       .Kredi_Kart_No = collection.KARTNO,
                       .Proje_Kodu = collection.PROJE_KODU,
                       .Kaynak = fromCollection,
                       .Entegrefkey = invoice.ENTEGREFKEY,
                       .KrtSozMasInckeyNo = collection.KRTSOZMASINCKEYNO,
                       .Taksit = collection.TAKSITSAY,
                       .Gecerli = "E",
                       .ReferansKodu = collection.REFERANS_KODU}};
    // The currency fields are filled only when the box is kept in the very currency of the
    // collection and the currency amount is positive. Otherwise they keep their defaults and the
    // row carries the plain amount alone.
    if (invoice.cashBox.inCurrency && invoice.cashBox.currency == collection.DOVTIP && collection.DOVTUTAR > 0) {
        record.DovizTipi = narrow<std::int16_t>(collection.DOVTIP);
        record.DovizTut = collection.DOVTUTAR;
        record.Kur = collection.KUR;
    }
    // A collection that is not cash still gets a record, to keep the list in step with the
    // collections. This flag decides whether the record reaches the table.
    record.written = NakitMi(collection) || invoice.bank.cardsPassThroughCash();
    return record;
}

// Taking the base type by value drops the `written` flag and gives a copy to stamp. New rows and
// corrections both pass here, so a correction carries the branch, user and day of the reversal,
// not those of the row it counters.
void writeCashRow(TKasaRec record) {
    record.Sube_Kodu = narrow<std::int16_t>(session().GetSubeKodu());
    record.OnayTipi = approvedType;
    record.KayitYapanKul = userStamp();
    record.KayitTarihi = today();
    failingAs(CollectionMessage::cashWriteFailed, [&] { insertCashRow(record, false); });
}

// Same amount, opposite direction: 100 in is countered by 100 out, under the original date and
// key.
TKasaRec correctionOf(TKasaRec record) {
    record.IO = record.isIncoming() ? moneyOut : moneyIn;
    // The prefix takes nine characters, so the end of a description that already fills the width
    // is cut off.
    record.Aciklama = leftText("DÜZELTME " + record.Aciklama, descriptionWidth);
    // Marked invalid from the start, so that a later reversal, which takes only rows with 'E',
    // does not reverse the correction itself.
    record.Gecerli = "H";
    record.ReferansKodu.clear();
    return record;
}

TKKCariRec accountRecord(const CollectedInvoice& invoice, const TTahsilatRec& collection) {
    const auto& customer = invoice.customer;
    // An account kept in currency with no fixed one, currency 0, accepts the currency of any
    // collection.
    const bool takesCurrency =
        customer.inCurrency && (customer.currency == collection.DOVTIP || customer.currency == 0);
    if (takesCurrency && collection.DOVTUTAR > 0)
        return {collection.TUTAR, narrow<std::uint8_t>(collection.DOVTIP), collection.DOVTUTAR};
    // With this switch the currency and amount stated on the collection for the customer are used,
    // without comparing them to the account's currency.
    if (IsSwitchOn("KASA", "CARIDOVIZ"))
        return {collection.TUTAR, narrow<std::uint8_t>(collection.CARIDOVTIP), collection.CARIDOVTUTAR};
    // Reached only when no currency amount was found. An account in currency 2 refuses a
    // collection in currency 1 here, while one with currency 0 goes on in the plain amount.
    // readCustomer() sets the currency to 0 for accounts not kept in one, so this test alone is
    // enough.
    if (customer.currency != 0)
        RaiseWarning(collectionMessage(CollectionMessage::accountInOtherCurrency, invoice.CARI_KODU));
    return {collection.TUTAR};
}

// The sign picks the side: 80 gives ALACAK 80 and BORC 0, and -80 gives BORC 80 and ALACAK 0. The
// movement falls due on the invoice's own date.
std::int32_t writeCredit(const CollectedInvoice& invoice, const TTahsilatRec& collection, const TKKCariRec& record) {
    const auto result = CariHareketYaz({.CARI_KOD = invoice.CARI_KODU,
                                        .TARIH = invoice.TARIH,
                                        .VADE_TARIHI = invoice.TARIH,
                                        .BELGE_NO = invoice.FATIRS_NO,
                                        .ACIKLAMA = "TAHSİLAT FT.:" + invoice.FATIRS_NO + " " + collection.SOZKODU,
                                        .HKA = fromCash,
                                        .BORC = std::max(0.0, -record.amount),
                                        .ALACAK = std::max(0.0, record.amount),
                                        .DOVIZ_TURU = record.currency,
                                        .DOVIZ_TUTAR = record.currencyAmount,
                                        .RAPOR_KODU = FirstCharOf(collection.CRAPKOD1, '\0'),
                                        .HAREKET_TURU = cashMovement,
                                        .SUBE_KODU = session().GetSubeKodu(),
                                        .PLASIYER_KODU = collection.PLASIYER_KODU,
                                        .ENT_REF_KEY = invoice.ENTEGREFKEY,
                                        .RAPOR_KODU2 = collection.CRAPKOD2,
                                        .operation = MovementOperation::insert,
                                        .PROJE_KODU = collection.PROJE_KODU,
                                        .ONAYTIPI = invoice.OnayTipi,
                                        .ONAYNUM = invoice.OnayNum});
    // A locked account comes back as a failed result, so it has to be turned into an exception
    // here before the number is used.
    if (!result) RaiseWarning(result.lockedAccount + " kodlu cari hareket girişine kilitli.");
    return result.number;
}

} // namespace

std::vector<TKKKasaRec> KasaListesiHazirla(const CollectedInvoice& invoice) {
    std::vector<TKKKasaRec> records;
    records.reserve(invoice.collections.size());
    for (const auto& collection : invoice.collections) records.push_back(cashRecord(invoice, collection));
    return records;
}

void writeCashList(const std::vector<TKKKasaRec>& records) {
    for (const auto& record : records)
        if (record.written) writeCashRow(record);
}

// When the key has no valid rows, nothing is changed and no correction is written.
void reverseCashRows(const std::string& key) {
    std::vector<TKasaRec> corrections;
    failingAs(CollectionMessage::cashReversalFailed, [&] {
        const auto valid = sql("ENTEGREFKEY = {} AND GECERLI = 'E'", key);
        TXQuery query;
        // The rows must be read before the update below, since afterwards the same condition finds
        // none of them.
        for (const auto& row : query.rows(sql("SELECT * FROM KASA WHERE {} ORDER BY SIRA", valid)))
            corrections.push_back(correctionOf(readCashRow(row)));
        query.ExecSQL(sql("UPDATE KASA SET GECERLI = 'H' WHERE {}", valid));
    });
    // Outside the block above because writeCashRow() reports failures under its own message.
    for (const auto& correction : corrections) writeCashRow(correction);
}

std::vector<TKKCariRec> CariListesiHazirla(const CollectedInvoice& invoice) {
    std::vector<TKKCariRec> records;
    records.reserve(invoice.collections.size());
    for (const auto& collection : invoice.collections) records.push_back(accountRecord(invoice, collection));
    return records;
}

// The records must come from the same invoice, one per collection. The numbers are answered in
// that order, and TKKObject::Entegre() relies on it to pair each number with its amount.
std::vector<std::int32_t> writeAccountList(const CollectedInvoice& invoice, const std::vector<TKKCariRec>& records) {
    std::vector<std::int32_t> numbers;
    numbers.reserve(records.size());
    for (std::size_t index = 0; index < records.size(); ++index)
        numbers.push_back(writeCredit(invoice, invoice.collections[index], records[index]));
    return numbers;
}

void deleteAccountCredits(const std::string& key) {
    // The type is the one writeCredit() gives its movements, and it keeps the delete away from
    // movements of other types under the same key.
    TXQuery{}.ExecSQL(sql("DELETE FROM CAHAR WHERE ENT_REF_KEY = {} AND HAREKET_TURU = {}", key, cashMovement));
}

} // namespace talvoren
