/*
 * Supplies the cell engine with the lines of a stored document. BelgeyiOku finds the header and
 * creates the document object that HareketleriOku then fills, so it has to run first. HareketEkle
 * turns a line whose warehouse has cells into an item of the engine's list and skips the others.
 */
#include "logistics/cells/invoice_engine.hpp"

#include "documents/model/document.hpp"
#include "documents/storage/loading.hpp"
#include "documents/storage/parameter_loading.hpp"
#include "platform/base/text.hpp"
#include "root/objects/error_collector.hpp"

namespace talvoren {

TInvoiceDWEngine::TInvoiceDWEngine(CellDirection direction) : TDWMainEngine{direction} {}

TInvoiceDWEngine::~TInvoiceDWEngine() = default;

bool TInvoiceDWEngine::BelgeyiOku() {
    if (trim(BelgeNumarasi).empty()) {
        fire(events.OnGecersizBelge);
        return false;
    }
    // Built at the first read and reused by later ones, so FaturaTipi has to be set before. The
    // collector is created first because the document's constructor takes it.
    if (!document_) {
        collector_ = std::make_unique<THataForm>();
        document_ = std::make_unique<TGnlFat>(*collector_, FaturaTipi, FaturaParametreleriniAl(query(), FaturaTipi));
    }
    // A receipt slip has no account.
    const auto account = FaturaTipi == DocumentKind::receiptSlip ? std::string{} : CariKodu;
    const bool found = UstBilgiOku(*document_, FaturaTipi, BelgeNumarasi, account);
    if (!found) fire(events.OnGecersizBelge);
    return found;
}

void TInvoiceDWEngine::HareketleriOku() {
    KalemleriOku(*document_);
    for (int index = 0; index < document_->Kalemler.KalemSayisi(); ++index)
        HareketEkle(*document_->Kalemler.Kalem(index));
}

bool TInvoiceDWEngine::entersTransfer() const {
    return isTransfer(FaturaTipi) && HareketTipi() == CellDirection::placing;
}

void TInvoiceDWEngine::HareketEkle(const TGnlKalem& line) {
    // For a transfer from warehouse 1 to 2, placing tests warehouse 2 and uses the key IncKeyNo2;
    // picking tests 1 and uses INCKEYNO.
    if (!HucreliDepoMu(entersTransfer() ? line.rest->receivingWarehouse : line.rest->Depo_Kodu)) return;
    auto item = newItem();
    item->IncKeyNo = line.INCKEYNO;
    item->IncKeyNo2 = line.IncKeyNo2;
    item->StokKodu = trim(line.rest->Stok_Kodu.str());
    item->CikisDepoKodu = line.rest->Depo_Kodu;
    item->GirisDepoKodu = isTransfer(FaturaTipi) ? line.rest->receivingWarehouse : line.rest->Depo_Kodu;
    item->YapKod = line.rest->YAPKOD.str();
    item->Miktar = line.rest->StHar_GCMik;
    item->StharInc = entersTransfer() ? line.IncKeyNo2 : line.INCKEYNO;
    add(std::move(item));
}

} // namespace talvoren
