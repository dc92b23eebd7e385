/*
 * Gives a stored document another account or number. Both entries check the new key, then share
 * changeKey, which lets the engine change the key in a transaction and loads the document again
 * under it. The work runs inside reportingAsCollected, so a check that aborts is reported with its
 * collected reasons.
 */
#include "invoice/conversions/key_changes.hpp"

#include "documents/flows/moving/key_change.hpp"
#include "documents/save/header_save.hpp"
#include "invoice/conversions/key_checks.hpp"
#include "invoice/object/invoice.hpp"

namespace talvoren {
namespace {

// The change must carry the complete new key, number and account alike, since both are used to
// load the document afterwards.
void changeKey(TFatura& invoice, KeyChange change) {
    TFaturaDocNumber numbers{invoice.collector()};
    auto transaction = invoice.beginTransaction();
    // The transaction begun above covers the change, so the engine is told to use none of its own.
    change.transaction = FlowTransaction::none;
    // Stands ahead of the engine step because that step works on the loaded document itself, not
    // on a copy.
    auto held = invoice.holdDocument();
    invoice.requireSuccess(KodNumaraDegistir(invoice.document(), change, &numbers));
    invoice.load(invoice.kind(), change.number, change.account);
    numbers.releaseWithDocument();
    transaction.commit();
    held.dismiss();
}

} // namespace

void KodDegistir(TFatura& invoice, const std::string& YeniCariKod, const std::string& BagliCariKod,
                 bool BagliCariKodDegissin, bool TeslimCariDegismesin, bool EkAlanDegissin) {
    const auto bracket = invoice.enterSession();
    invoice.reportingAsCollected([&] {
        // The checks go by the lines, whether or not the client has read them.
        if (invoice.lines().empty()) invoice.OkuKalem();
        // The number stays the same, so newAccount skips the test of the number.
        NumaraCariKontrol(invoice, invoice.header().FATIRS_NO, YeniCariKod, KeyUse::newAccount);
        KodDegistirKontrol(invoice);
        changeKey(invoice, {.what = KeyChange::Of::account,
                            .number = invoice.header().FATIRS_NO,
                            .account = YeniCariKod,
                            .EkAlanDegissin = EkAlanDegissin,
                            .TeslimCariDegismesin = TeslimCariDegismesin,
                            .BagliCariKodDegissin = BagliCariKodDegissin,
                            .BagliCariKod = BagliCariKod});
    });
}

void NumaraDegistir(TFatura& invoice, const std::string& YeniFaturaNo, const std::string& YeniCariKod,
                    bool TeslimCariDegismesin) {
    const auto bracket = invoice.enterSession();
    // A blank account means that the document keeps its own. The check and the change then get the
    // same resolved value.
    const std::string account = isBlank(YeniCariKod) ? invoice.header().CARI_KODU.str() : YeniCariKod;
    invoice.reportingAsCollected([&] {
        NumaraCariKontrol(invoice, YeniFaturaNo, account, KeyUse::newNumber);
        changeKey(invoice, {.what = KeyChange::Of::number,
                            .number = paddedNumber(YeniFaturaNo),
                            .account = account,
                            .TeslimCariDegismesin = TeslimCariDegismesin});
    });
}

} // namespace talvoren
