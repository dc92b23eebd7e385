/*
 * Carries the collections of an invoice from prepared lists to stored records. ListeleriHazirla()
 * loads the invoice and builds the lists, Kaydet() writes them, and Entegre() links the credits to
 * the invoice's debit and clears the object. These three share the invoice, the lists and the
 * credit numbers, so they must run in that order. Sil() needs no preparation, as it works from the
 * key alone.
 */
#include "finance/collections/posting.hpp"

#include "core/data/query.hpp"
#include "core/session/environment.hpp"

namespace talvoren {
namespace {

using enum CollectionMessage;

/// The ledger's lines go with the invoice's, whose key they share.
void EskiKayitlariGeriAl(const std::string& key) {
    // Not wrapped like the steps below, since it names its own failures.
    reverseCashRows(key);
    failingAs(accountReversalFailed, [&] { deleteAccountCredits(key); });
    failingAs(bankReversalFailed, [&] {
        TXQuery{}.ExecSQL(sql("DELETE FROM BNKHESTRA WHERE ENTEGREFKEY = {} AND SUBE_KODU = {}{}", key,
                              session().GetSubeKodu(), keptMovementsCondition(true, 0)));
    });
}

// A first posting wins over old records: with both flags true the kind is still added.
RecordKind recordKindOf(bool firstPosting, bool oldRecordsFound) {
    if (firstPosting) return RecordKind::added;
    return oldRecordsFound ? RecordKind::replacing : RecordKind::forTheRecord;
}

} // namespace

void TKKObject::ListeleriHazirla(TSourceObj source) {
    // Clears first, so that a build that fails halfway leaves no lists or credit numbers of an
    // earlier invoice behind.
    Temizle();
    const auto& invoice = invoice_.emplace(std::move(source));
    lists_.cash = failingAs(cashListFailed, [&] { return KasaListesiHazirla(invoice); });
    lists_.account = failingAs(accountListFailed, [&] { return CariListesiHazirla(invoice); });
    lists_.bank = failingAs(bankListFailed, [&] { return BankaListesiHazirla(invoice); });
    // Built last because it reads the other three lists.
    lists_.ledger =
        failingAs(ledgerListFailed, [&] { return MuhasebeListesiHazirla(invoice, lists_, throughAccount_); });
}

void TKKObject::Kaydet(TBaseARProvider& provider, bool oldRecordsFound, bool firstPosting) {
    if (!invoice_) throw Exception{"Tahsilat kayıtları hazırlanmadan kaydedilemez."};
    // Old rows are found by key alone, so undoing them after the writes below would take the new
    // rows too.
    if (!firstPosting) EskiKayitlariGeriAl(invoice_->ENTEGREFKEY);

    writeCashList(lists_.cash);
    // The account list is built in either case, because the ledger needs it. Without
    // throughAccount_ no movement is written and credits_ stays empty.
    if (throughAccount_)
        credits_ = failingAs(accountWriteFailed, [&] { return writeAccountList(*invoice_, lists_.account); });
    failingAs(bankWriteFailed, [&] { writeBankList(lists_.bank); });
    failingAs(ledgerWriteFailed,
              [&] { writeLedgerList(lists_.ledger, provider, recordKindOf(firstPosting, oldRecordsFound)); });
    TXQuery{}.ExecSQL(sql("UPDATE TAHSILAT SET UPDATE_KODU = NULL WHERE ENTEGREFKEY = {}", invoice_->ENTEGREFKEY));
}

void TKKObject::Entegre(const std::vector<std::int32_t>& accountMovements) {
    // Each row names one debit, so nothing is linked when the invoice made none or several. Debit
    // 500 with credits 501 of 60 and 502 of 40 gives the rows (500, 501, 60) and (500, 502, 40).
    if (invoice_ && invoice_->customer.keptByClosing() && accountMovements.size() == 1)
        failingAs(closingFailed, [&] {
            TXQuery query;
            for (std::size_t index = 0; index < credits_.size(); ++index)
                query.ExecSQL(sql(" INSERT INTO OZELHESAP (BORCNO, ALACAKNO, TUTAR) VALUES ({}, {}, {})",
                                  accountMovements.front(), credits_[index], lists_.account[index].amount));
        });
    Temizle();
}

void TKKObject::Sil(const std::string& ENTEGREFKEY) {
    EskiKayitlariGeriAl(ENTEGREFKEY);
    TXQuery{}.ExecSQL(sql("DELETE FROM TAHSILAT WHERE ENTEGREFKEY = {}", ENTEGREFKEY));
    Temizle();
}

void TKKObject::Temizle() {
    invoice_.reset();
    lists_ = {};
    credits_.clear();
}

} // namespace talvoren
