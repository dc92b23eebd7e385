/*
 * Sets up the document engine, empties it, and copies its state out and back. The constructor
 * settles what stays fixed for the engine's life, such as which optional members exist, and ends
 * with BelgeyiSifirla, which can later be called again for another empty document. state and
 * restore form a pair around an operation that may fail. A member that a reset clears and a failed
 * operation must give back has to be added to DocumentState and to both of them.
 */
#include "documents/model/document.hpp"

#include "core/parameters/company.hpp"
#include "documents/checks/operation_checks.hpp"
#include "documents/ports.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {
namespace {

bool splitsAccountPostings(const TFatuPrm& parameters) {
    // Without projects in the session, CARIDE_BOLUNSUN alone decides. With them, vade_gun or
    // vade_tar must be on as well.
    if (!parameters.CARIDE_BOLUNSUN.on()) return false;
    return !session().Proje || parameters.vade_gun.on() || parameters.vade_tar.on();
}

TQVNDSOndalikTipi currentDecimalType() {
    return GetNdsDecimalType(session().KullaniciNo, session().GetModulNo(), session().GetProgramNo());
}

void openWithholdingCodes(TXQuery& query) {
    query.TableName = "TEVKIFATKOD";
    query.MasterFields = {"OZELKOD"};
    query.OpenSQL("SELECT * FROM TEVKIFATKOD");
}

TGnlUst newHeader(const TGnlFat& document) {
    TGnlUst header;
    // Taken from BelgeTipi and not from the old header, whose Tip a load or conversion may have
    // changed.
    header.Tip = document.BelgeTipi;
    header.TIPI = ft_Acik;
    header.TARIH = header.ENTEGRE_TRH = IslemTarihi();
    header.Sube_Kodu = narrow<std::int16_t>(document.Sube);
    header.Isletme_Kodu = company().IsletmeKodu;
    header.KDV_DAHILMI = !document.Prm.KDV_DH.on();
    header.KS_KODU = "00";
    // Keeps KayitliBelgeMi false until the document has taken effect.
    header.Update_Kodu = pendingUpdateCode;
    return header;
}

std::vector<std::pair<LineId, TGnlKalem>> copiesOf(const LineSequence& lines) {
    std::vector<std::pair<LineId, TGnlKalem>> copies;
    for (const auto& line : lines) copies.emplace_back(line.id(), line);
    return copies;
}

void putBack(LineSequence& lines, const std::vector<std::pair<LineId, TGnlKalem>>& copies) {
    // Emptied first, so that the copies are the only lines and can take their old ids again.
    lines.clear();
    for (const auto& [id, line] : copies) lines.append(line, id);
}

} // namespace

// Kalemler receives *this before the members declared after it, such as the queries, are
// constructed, so its constructor must not use them. BolunmusCari is worked out here from the
// parameters, and a reset leaves it alone.
TGnlFat::TGnlFat(THataForm& collector, DocumentKind kind, const TFatuPrm& parameters, const EngineSetup& setup)
    : HataForm{collector},
      BelgeTipi{kind},
      Prm{parameters},
      Sube{setup.Sube == EngineSetup::sessionBranch ? session().GetSubeKodu() : setup.Sube},
      Nds{currentNdsValues()},
      NdsTipi{currentDecimalType()},
      Kalemler{*this, setup.PaylasilanQuery},
      BolunmusCari{splitsAccountPostings(parameters)} {
    // Done before TevkifatQuery is opened below, so that this first read already runs without the
    // check.
    for (auto* query : {&Query, &Query2, &AciklamaQuery, &DetayQuery, &TevkifatQuery}) query->RightChecking = false;
    for (auto* query : {&Query, &AciklamaQuery, &DetayQuery}) query->SetLogIfEnabled(true);
    if (!setup.SpYok) SpCaller.emplace();
    if (isInvoice(kind) || isDispatchNote(kind)) CariListesi.emplace();
    if (faturaSwitch("KDVISTISNASAHA")) KdvIstisnaAgaci.emplace();
    if (SatirBaziTevkifatMi()) openWithholdingCodes(TevkifatQuery);
    BelgeyiSifirla();
}

// Defined here because the header only declares CollectionPosting, and deleting KKObject needs the
// complete type.
TGnlFat::~TGnlFat() = default;

DocumentState TGnlFat::state() const {
    // KKObject is not among the copies, so restore does not bring back what a reset cleared in it.
    return {.Ust = Ust,
            .EskiUst = EskiUst,
            .FatuEk = FatuEk,
            .Liste = copiesOf(Kalemler.Liste),
            .EskiListe = copiesOf(Kalemler.EskiListe),
            .Secenekler = Secenekler,
            .work = work,
            .TblKullan = TblKullan,
            .VadeAgaci = VadeAgaci,
            .TevkifatAgaci = TevkifatAgaci,
            .KdvIstisnaAgaci = KdvIstisnaAgaci,
            .CariListesi = CariListesi};
}

void TGnlFat::restore(const DocumentState& kept) {
    Ust = kept.Ust;
    EskiUst = kept.EskiUst;
    FatuEk = kept.FatuEk;
    putBack(Kalemler.Liste, kept.Liste);
    putBack(Kalemler.EskiListe, kept.EskiListe);
    Secenekler = kept.Secenekler;
    work = kept.work;
    TblKullan = kept.TblKullan;
    VadeAgaci = kept.VadeAgaci;
    TevkifatAgaci = kept.TevkifatAgaci;
    KdvIstisnaAgaci = kept.KdvIstisnaAgaci;
    CariListesi = kept.CariListesi;
}

void TGnlFat::BelgeyiSifirla() {
    Ust = newHeader(*this);
    EskiUst = {};
    FatuEk = {};
    Kalemler.Temizle();
    // Replaces the whole set: newDocument is the only option left on, and YeniBelgeMi is true from
    // here.
    Secenekler = {DocumentOption::newDocument};
    work = {};
    TblKullan = false;

    VadeAgaci.Clear();
    TevkifatAgaci.Clear();
    // The optional members are emptied but not dropped, because their presence records a choice
    // made in the constructor.
    if (KdvIstisnaAgaci) KdvIstisnaAgaci->Clear();
    if (CariListesi) CariListesi->clear();
    if (KKObject) KKObject->Temizle();
}

double TGnlFat::Yuvarla(double amount) const {
    // With amounts kept to 2 decimals, 12.346 becomes 12.35.
    return RoundDecimal(Nds[TNDSTip::ndsTutar], amount);
}

} // namespace talvoren
