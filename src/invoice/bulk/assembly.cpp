/*
 * Puts one invoice together in memory from a group of dispatch notes. The first note gives the
 * header its type and account; then each note that can be read overwrites other header fields and
 * has its lines adjusted, added or merged and its amounts summed. The order within a note matters,
 * because the lines and the sums read header fields that the same note has just set. The sums and
 * the map of source rows are kept for the steps that complete the invoice.
 */
#include "invoice/bulk/assembly.hpp"

#include "core/parameters/company.hpp"
#include "core/services/message_box.hpp"
#include "documents/flows/conversion/terms.hpp"
#include "documents/storage/accounts.hpp"
#include "documents/storage/loading.hpp"
#include "platform/base/date_text.hpp"
#include "stock/prices/rates.hpp"

namespace talvoren {
namespace {

constexpr int cashSaleMessage = 3124;
constexpr int noCollectionMessage = 3125;
constexpr int goOnMessage = 2141;

// A refusal makes assemble return false with no message in the collector.
bool KapaliSatisOnayi() {
    return askUser(documentMessage(cashSaleMessage) + documentMessage(noCollectionMessage) + crlf +
                   documentMessage(goOnMessage));
}

/// Serial numbers and the parts of a mixed parcel belong to their own line.
bool isMergeable(const TGnlKalem& line) {
    // A line whose quantity is zero or negative is not merged, nor is one of an item with
    // SeriTakibi 'E' while the company tracks serials.
    return line.rest->StHar_GCMik > 0 && !line.rest->Isk_Flag && line.parcelLink == 0 &&
           !(company().tracksSerials && line.card->SeriTakibi == 'E');
}

// The item code is not compared, because lineToMergeInto only offers lines of the same item. The
// position within an order counts only where an order is named. With DOVFIYATKUMULE two lines in a
// currency match on the currency price alone: 10 at rates of 30 and 32 gives 300 and 320, and they
// still merge.
bool haveSameTerms(const TGnlKalem& line, const TGnlKalem& other) {
    const auto same = [&](auto... members) { return ((line.*members == other.*members) && ...); };
    const auto sameRest = [&](auto... members) {
        return ((line.rest.get().*members == other.rest.get().*members) && ...);
    };
    using Line = TGnlKalem;
    using Rest = LineRest;
    return sameRest(&Rest::YAPKOD, &Rest::Cevrim, &Rest::Depo_Kodu, &Rest::Promasyon_Kodu, &Rest::StHar_DovTip) &&
           same(&Line::StHar_KDV, &Line::SatIsk) && sameRest(&Rest::SatIskTipi, &Rest::StHar_SipNum) &&
           (line.rest->StHar_SipNum.empty() || same(&Line::Stra_SipKont)) &&
           (same(&Line::StHar_BF) ||
            (line.rest->StHar_DovTip != 0 && same(&Line::StHar_DovFiat) && faturaSwitch("DOVFIYATKUMULE"))) &&
           (sameRest(&Rest::KOSULKODU) || !faturaSwitch("KOSULAGOREKALEMBIRLESTIR"));
}

bool SatirAciklamalariAyniMi(const TGnlKalem& line, const TGnlKalem& other) {
    return line.notes->ACIKLAMA == other.notes->ACIKLAMA;
}

// Only quantities are added; the price and the other fields stay those of the line that came
// first.
void merge(TGnlKalem& line, const TGnlKalem& added) {
    line.rest.edit().StHar_GCMik += added.rest->StHar_GCMik;
    line.rest.edit().StHar_MalFisk += added.rest->StHar_MalFisk;
    if (company().mixedParcels || faturaSwitch("MIKTAR2KUMULE"))
        line.rest.edit().StHar_GCMik2 += added.rest->StHar_GCMik2;
}

} // namespace

void markAsBulkInvoice(TGnlFat& invoice, const TKisitObj& criteria) {
    invoice.Secenekler.add(DocumentOption::bulkInvoice);
    invoice.Secenekler.set(DocumentOption::loaded, criteria.takesOverRows());
}

TFaturaObj::TFaturaObj(TKisitObj& criteria)
    : Kisit{criteria}, Fatura{criteria.HataForm, criteria.invoiceKind, criteria.Prm} {
    markAsBulkInvoice(Fatura, Kisit);
}

bool TFaturaObj::assemble(const NoteGroup& group) {
    if (!beginHeader(group.front())) return false;
    for (const auto& note : group)
        if (!take(note, group.size() == 1)) return false;

    // take also returns true for a note that it could not read, so the loop can end with no note
    // taken.
    if (Irsaliyeler.empty())
        Kisit.HataForm.addError(" Irsaliye Listesi Boş ");
    else if (Fatura.Kalemler.Liste.empty() || Fatura.Ust.CARI_KODU.empty())
        Kisit.HataForm.addError(" Fatura Bilgileri Eksik ");
    else
        return true;
    return false;
}

bool TFaturaObj::beginHeader(const TIrsaliye& first) {
    auto& header = Fatura.Ust;
    header.TIPI = first.Tipi;
    if (Fatura.KapaliSatisFaturasiMi() && !KapaliSatisOnayi()) return false;

    header.TARIH = header.shipmentDate = Kisit.FaturaTarihi;
    header.ENTEGRE_TRH = header.SIPARIS_TEST = Kisit.EntegreTarihi;
    if (first.Tipi == ft_Kapali) header.KS_KODU = Kisit.KapaliIrsaliyeIcinKasa;
    header.FATIRS_NO = Kisit.FaturaNumarasi;
    // takeHeader does not copy this field, so the account of the first note holds for the whole
    // invoice.
    header.CARI_KODU = first.CariKodu;
    return CariKartOku(header.CARI_KODU, header.Cari, Kisit.Query);
}

/// A note that cannot be read stays out of the invoice, and stays open.
bool TFaturaObj::take(const TIrsaliye& selected, bool alone) {
    TGnlFat note{Kisit.HataForm, Kisit.noteKind, Kisit.Prm, {.Sube = selected.SubeKodu, .SpYok = true}};
    if (!UstBilgiOku(note, Kisit.noteKind, selected.FatIrsNo, selected.CariKodu) || !KalemleriOku(note)) return true;

    // Set by the first note taken and emptied by the first that differs. An empty value is unequal
    // to every date, so it stays empty: 10 March, 12 March, 12 March ends with none.
    if (Irsaliyeler.empty())
        commonDueDate = note.Ust.ODEMETARIHI;
    else if (commonDueDate != note.Ust.ODEMETARIHI)
        commonDueDate.reset();
    takeHeader(note);
    if (alone) Fatura.Ust.BrMaliyet = note.Ust.BrMaliyet;

    for (auto& line : note.Kalemler.Liste) {
        adjustLine(line);
        if (!addLine(line)) return false;
    }
    Irsaliyeler.push_back({note.Ust.FATIRS_NO, note.Ust.GENELTOPLAM});
    addToTotals(note.Ust);
    return true;
}

/// The last note wins.
void TFaturaObj::takeHeader(const TGnlFat& note) {
    auto& header = Fatura.Ust;
    const auto copy = [&](auto... members) { ((header.*members = note.Ust.*members), ...); };
    using Ust = TGnlUst;
    copy(&Ust::SIPARIS_NUMARASI, &Ust::CARI_KOD2, &Ust::Pla_kodu, &Ust::KDV_DAHILMI, &Ust::KOD1, &Ust::KOD2,
         &Ust::ACIKLAMA, &Ust::ODEMETARIHI, &Ust::Bag_Tutar, &Ust::KOSULKODU, &Ust::FIYATTARIHI, &Ust::KOSULTARIHI,
         &Ust::GenIskTip, &Ust::OdeKod);
    if (!header.CARI_KOD2.empty()) CariKartOku(header.CARI_KOD2, header.TeslimCari, Kisit.Query);
    header.Proje_Kodu = note.Kalemler.IlkKalem().rest->Proje_Kodu;
    // An invoice of 10 March and a note due on 25 March give 15 days, which adjustLine hands to
    // the lines of that note.
    if (Kisit.Prm.ALIS_PRM_AYRI.on()) header.ODEMEGUNU = daysBetween(header.TARIH, note.Ust.ODEMETARIHI);

    Fatura.FatuEk = note.FatuEk;
    Fatura.Kalemler.EkNumaralar.AddRecord(note.Ust.FATIRS_NO, dateToText(note.Ust.TARIH, currentFormats()));
}

void TFaturaObj::adjustLine(TGnlKalem& line) {
    if (Kisit.Prm.ALIS_PRM_AYRI.on()) line.StHar_OdeGun = Fatura.Ust.ODEMEGUNU;
    if (!Kisit.DovizFiyatlariGuncellensin || line.rest->StHar_DovTip == 0) return;
    // The enumeration counts from 0 and the rate columns from 1, so dkAlis asks for 1 and
    // dkEffSatis for 4.
    const int rateColumn = static_cast<int>(Kisit.DovizKuru) + 1;
    setPrice(line,
             DovizKuruGetir(Kisit.Query, rateColumn, line.rest->StHar_DovTip, Fatura.Ust.TARIH) * line.StHar_DovFiat);
}

bool TFaturaObj::addLine(TGnlKalem& line) {
    const bool merges = Kisit.MallarBirlessin && isMergeable(line);
    if (auto* same = merges ? lineToMergeInto(line) : nullptr) {
        merge(*same, line);
        // If row 205 merges into row 101, the entry of 101 becomes 101, 205.
        sourceRows[same->INCKEYNO].push_back(line.INCKEYNO);
        return true;
    }
    if (!Fatura.Kalemler.KalemEkle(line)) return false;
    sourceRows[line.INCKEYNO] = {line.INCKEYNO};
    // Only mergeable lines become targets. The list holds pointers to the invoice's lines, so
    // these must not move in memory while notes are still being added.
    if (merges) linesOfItem_[line.rest->Stok_Kodu].push_back(&Fatura.Kalemler.SonKalem());
    return true;
}

TGnlKalem* TFaturaObj::lineToMergeInto(const TGnlKalem& line) {
    const bool comparesNotes = Kisit.Prm.linesHaveNotes.on() && faturaSwitch("MALLARBIRLESTIR");
    for (auto* other : linesOfItem_[line.rest->Stok_Kodu])
        if (haveSameTerms(line, *other))
            return !comparesNotes || SatirAciklamalariAyniMi(line, *other) ? other : nullptr;
    return nullptr;
}

void TFaturaObj::addToTotals(const TGnlUst& note) {
    const bool withVat = Fatura.Ust.KDV_DAHILMI && Kisit.Prm.KDVDAHILONCEKDVDUSUL.off();
    // A note of 1000 with 200 VAT counts as 1200 where the VAT is included; at 30 payment days it
    // adds 36000 to the weight, which is later divided by the gross sum to get the average.
    const double gross = note.BRUTTUTAR + (withVat ? note.KDV : 0);
    Toplam.gross += gross;
    Toplam.paymentDayWeight += note.ODEMEGUNU * gross;
    Toplam.lineDiscounts += note.SAT_ISKT;
    Toplam.freeGoods += note.MFAZ_ISKT;
    for (int number = 1; number <= note.GenIskTutar.size(); ++number)
        Toplam.generalDiscounts[number] += note.GenIskTutar[number];
    Toplam.FAT_ALTM1 += note.FAT_ALTM1;
    Toplam.FAT_ALTM2 += note.FAT_ALTM2;
}

} // namespace talvoren
