/*
 * Reads stored documents into the engine, header first and lines second, and keeps the object's
 * own state in step with them. OkuUst and OkuKalem are the client's two steps, with a session and
 * a check of the query right; load does both for internal callers without these.
 */
#include "documents/storage/loading.hpp"

#include "documents/model/keys.hpp"
#include "invoice/object/invoice.hpp"
#include "invoice/serials/line_serials.hpp"

#include <fmt/core.h>

namespace talvoren {

void TFatura::OkuUst(const std::string& FatIrsNo, const std::string& CariKod) {
    const auto bracket = enterSession();
    KayitHakKontrol(RightOperation::query);
    if (!readHeader(FaturaTipiDonustur(FaturaTip), FatIrsNo, CariKod))
        HataVer(ErrorCode::notDefined, "İlgili başlık kaydı bulunamadı.",
                fmt::format("Aradığınız kriterlere uygun başlık belgesi bulunamadı.\r\n"
                            "Belge numarası: {}\r\nCari kodu     : {}",
                            FatIrsNo, CariKod));
}

void TFatura::OkuKalem() {
    const auto bracket = enterSession();
    KayitHakKontrol(RightOperation::query);
    readLines();
}

void TFatura::load(DocumentKind kind, const std::string& number, const std::string& account) {
    if (!readHeader(kind, number, account)) refuse(ErrorCode::notDefined, "Fatura Bulunamadı.");
    readLines();
}

// The lambda owns copies taken now, so later changes cannot reach them. FaturaTip, the switches
// and the conditions are not put back.
ScopeExit<std::function<void()>> TFatura::holdDocument() {
    return ScopeExit<std::function<void()>>{
        [this, kept = document_->state(), keptSerials = serials, keptSplit = dueDateSplit] {
            document_->restore(kept);
            serials = keptSerials;
            dueDateSplit = keptSplit;
        }};
}

bool TFatura::readHeader(DocumentKind kind, const std::string& number, const std::string& account) {
    const bool sendsNotices = EPostaGonderilsin();
    const bool recordsNumbers = SonNumaraYazilsin();
    // Must be taken before the read. Reading the same document again keeps its lines, while
    // another key or a failure drops them.
    const auto formerKey = BelgeAnahtari(document_->EskiUst);
    collector_.clear();
    const bool found = UstBilgiOku(*document_, kind, number, account, {.bySpareLetter = true});

    if (!found || BelgeAnahtari(header()) != formerKey) forgetDocument();
    if (!found) MotorSecenekleriniAyarla();
    // Resets the number option too, which is why both options were saved above and are set again
    // below.
    document_->work = {};
    conditions_.forget();
    SetEPostaGonderilsin(sendsNotices);
    SetSonNumaraYazilsin(recordsNumbers);
    return found;
}

/// Nothing of one document may be saved or converted under the header of another.
void TFatura::forgetDocument() {
    document_->Kalemler.Temizle();
    document_->VadeAgaci.Clear();
    header().Vadeler = {};
    dueDateSplit = {};
    serials.clear();
}

void TFatura::readLines() {
    collector_.clear();
    // No lines without a complaint is no error, but the backup and serial steps are then skipped.
    if (!KalemleriOku(*document_)) return requireSuccess(!collector_.hasComplaints());
    document_->Kalemler.KalemleriYedekle();
    serials.clear();
    if (SeriYazilirMi()) SeriBilgileriniOku(*this);
}

} // namespace talvoren
