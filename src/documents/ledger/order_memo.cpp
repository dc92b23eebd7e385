/*
 * Posts a memo order as two ledger records that cancel each other out. One record is prepared with
 * what both sides share, then handed to the provider twice with a different account and the
 * opposite sign.
 */
#include "core/parameters/company.hpp"
#include "core/services/message_box.hpp"
#include "documents/ledger/transfer.hpp"
#include "documents/model/keys.hpp"
#include "integration/providers/provider.hpp"

namespace talvoren {
namespace {

// The prefix takes 13 of these characters, which leaves 15 for the order number.
constexpr int descriptionWidth = 28;

TMuhKayit memoRecord(const TGnlFat& document, bool update) {
    const auto& order = document.Ust;
    TMuhKayit record;
    MuhKayitHazirla(record);
    record.OperationCode = operation::journal;
    record.Date = record.DocumentDate = order.TARIH;
    record.Description = leftText("SIPARIS NO : " + order.FATIRS_NO.str(), descriptionWidth);
    record.IntegrationReferenceKey = memoOrderKey(order); // A deletion looks under this key alone.
    // A saved order whose records the provider did not hold has nothing to replace, hence the
    // third kind.
    record.RecordType = !document.KayitliBelgeMi() ? RecordKind::added
                        : update                   ? RecordKind::replacing
                                                   : RecordKind::forTheRecord;
    MuhKayitModulSec(record);
    return record;
}

} // namespace

bool SiparisNotuMuhasebeyeYaz(TGnlFat& document, TBaseARProvider& provider, bool update) {
    if (!company().MuhHesEnt) return true;
    const auto& order = document.Ust;
    auto record = memoRecord(document, update);
    record.Code = order.Cari.M_KOD;
    // A sales order of 500 gives -500 here and 500 on the sub-account.
    record.Amount = order.Tip == DocumentKind::salesOrder ? -order.GENELTOPLAM : order.GENELTOPLAM;
    provider.AddRecord(record);
    record.Code = order.AltCariMuhKodu;
    record.Amount = -record.Amount;
    provider.AddRecord(record);

    // The provider reports failure by exception or by its last error; both end in one message and
    // a false result.
    std::string error;
    try {
        provider.ProcessNewRecord(session().GetSubeKoduMetni());
        error = provider.GetLastError();
    } catch (const Exception& failure) {
        error = failure.what();
    }
    if (!error.empty()) ShowMessageBox(error, MessageKind::error);
    return error.empty();
}

} // namespace talvoren
