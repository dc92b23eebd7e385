/*
 * Saves a test document inside one transaction. Header values are passed to the lines first, then
 * the totals are computed, and the document is stored and validated before the commit.
 */
#include "core/data/transaction.hpp"
#include "documents/checks/validation.hpp"
#include "documents/save/account_closing.hpp"
#include "documents/save/line_fields.hpp"
#include "documents/save/save.hpp"
#include "documents/totals/totals.hpp"
#include "support/documents/test_document.hpp"

namespace talvoren::test {

bool TestDocument::save(std::vector<TTahsilatRec> collections) {
    auto& header = engine_.Ust;
    for (auto& line : engine_.Kalemler.Liste) {
        if (!engine_.Prm.vade_gun.on()) line.StHar_OdeGun = header.ODEMEGUNU;
        KalemUstBilgileriniDoldur(engine_, line);
    }
    ToplamlariHesapla(engine_, {.DegerleriYenile = true});
    header.ODEMETARIHI = header.TARIH + header.ODEMEGUNU;

    TFaturaDocNumber numbers{collector_};
    Transaction transaction;
    // Validation runs only after a successful save. Either refusal returns before the commit, so
    // the transaction ends without one.
    if (!BelgeKaydet(engine_, &numbers, std::move(collections)) ||
        !BelgeDenetle(engine_, {.IncludeAmount = header.Tip == DocumentKind::salesOrder}))
        return false;
    // Still before the commit, so this entry stands or falls with the document.
    if (engine_.KapaliFaturaMi() && !engine_.KapaliSatisFaturasiMi()) OzelHesapKaydiEkle(engine_);
    transaction.commit();
    return true;
}

} // namespace talvoren::test
