/*
 * Translates a document header between TGnlUst and its table row, in both directions, and does the
 * same for the extra texts. One table of columns serves all kinds, and columnsOfKind adds those
 * whose meaning depends on the kind. Reading must therefore settle the kind before it can read the
 * rest. Writing goes through asStored, which fills in what the table expects on a copy of the
 * header.
 */
#include "documents/storage/header_rows.hpp"

#include "core/parameters/company.hpp"
#include "documents/storage/record_columns.hpp"

#include <algorithm>

namespace talvoren {
namespace {

using Header = TGnlUst;

// Used for reading and writing alike, so an entry added here takes part in both. FTIRSIP, TIPI and
// FATKALEM_ADEDI are left out because they need converting or counting. C_YEDEK6 is left out
// because its use differs by kind.
constexpr RecordColumn<Header> plainColumns[] = {
    column<&Header::FATIRS_NO>("FATIRS_NO"),
    column<&Header::CARI_KODU>("CARI_KODU"),
    column<&Header::Yedek>("YEDEK"),
    column<&Header::Isletme_Kodu>("ISLETME_KODU"),
    column<&Header::Sube_Kodu>("SUBE_KODU"),
    column<&Header::SIRANO>("SIRANO"),
    column<&Header::CARI_KOD2>("CARI_KOD2"),
    column<&Header::KS_KODU>("KS_KODU"),
    column<&Header::Pla_kodu>("PLA_KODU"),
    column<&Header::Proje_Kodu>("PROJE_KODU"),
    column<&Header::TARIH>("TARIH"),
    column<&Header::SIPARIS_TEST>("SIPARIS_TEST"),
    column<&Header::shipmentDate>("D_YEDEK10"),
    column<&Header::ACIKLAMA>("ACIKLAMA"),
    column<&Header::KOD1>("KOD1"),
    column<&Header::KOD2>("KOD2"),
    column<&Header::linkedNumber>("S_YEDEK1"),
    column<&Header::Bag_Tutar>("BAG_TUTAR"),
    column<&Header::Update_Kodu>("UPDATE_KODU"),
    column<&Header::Kapatilmis>("KAPATILMIS"),
    column<&Header::OnayTipi>("ONAYTIPI"),
    column<&Header::OnayNum>("ONAYNUM"),
    column<&Header::KDV_DAHILMI>("KDV_DAHILMI"),
    column<&Header::BRUTTUTAR>("BRUTTUTAR"),
    column<&Header::SAT_ISKT>("SAT_ISKT"),
    column<&Header::MFAZ_ISKT>("MFAZ_ISKT"),
    column<&Header::GenIskOran>("GEN_ISK#O"),
    column<&Header::GenIskTutar>("GEN_ISK#T"),
    column<&Header::GenIskTip>("GENISK#TIP"),
    column<&Header::KDV>("KDV"),
    column<&Header::FAT_ALTM1>("FAT_ALTM1"),
    column<&Header::FAT_ALTM2>("FAT_ALTM2"),
    column<&Header::specialConsumptionTax>("F_YEDEK3"),
    column<&Header::YUVARLAMA>("YUVARLAMA"),
    column<&Header::GENELTOPLAM>("GENELTOPLAM"),
    column<&Header::TOPLAM_MIK>("TOPLAM_MIK"),
    column<&Header::BrMaliyet>("BRMALIYET"),
    column<&Header::DovizTip>("DOVIZTIP"),
    column<&Header::DovizTut>("DOVIZTUT"),
    column<&Header::whatGivesWay>("F_YEDEK4"),
    column<&Header::ODEMEGUNU>("ODEMEGUNU"),
    column<&Header::ODEMETARIHI>("ODEMETARIHI"),
    column<&Header::OdeKod>("ODEKOD"),
    column<&Header::KOSULKODU>("KOSULKODU"),
    column<&Header::KosVadeGunu>("KOSVADEGUNU"),
    column<&Header::KOSULTARIHI>("KOSULTARIHI"),
    column<&Header::FIYATTARIHI>("FIYATTARIHI"),
    column<&Header::GelSube_Kodu>("GELSUBE_KODU"),
    column<&Header::TOPDEPO>("TOPDEPO"),
    column<&Header::AMBAR_KBLNO>("AMBAR_KBLNO"),
    column<&Header::EXPORTTYPE>("EXPORTTYPE"),
    column<&Header::Exportrefno>("EXPORTREFNO"),
    column<&Header::ExGumrukNo>("EXGUMRUKNO"),
    column<&Header::ExGumTarih>("EXGUMTARIH"),
    column<&Header::ExFiiliTarih>("EXFIILITARIH"),
};

constexpr RecordColumn<FatuEkKaydi> textColumns[] = {column<&FatuEkKaydi::Acik>("ACIK#")};
/// Read with the texts; a write takes them from the header.
constexpr RecordColumn<FatuEkKaydi> textKeyColumns[] = {
    column<&FatuEkKaydi::SUBE_KODU>("SUBE_KODU"),
    column<&FatuEkKaydi::FKod>("FKOD"),
    column<&FatuEkKaydi::CKod>("CKOD"),
};

// C_YEDEK6 holds AMBHARTUR for a transfer but CikisYeri for a warehouse slip, which keeps
// AMBHARTUR in YEDEK22 instead. Orders and offers use the same column for the type that readType
// looks up. Reading and writing must both ask with the same kind, or a value lands in the wrong
// field.
std::vector<RecordColumn<Header>> columnsOfKind(DocumentKind kind) {
    std::vector<RecordColumn<Header>> columns;
    if (!SiparisMi(kind)) columns.push_back(column<&Header::GitSube_Kodu>("GITSUBE_KODU"));
    if (TeklifMi(kind)) columns.push_back(column<&Header::offerExtraNumber>("I_YEDEK8"));
    if (isTransfer(kind)) columns.push_back(column<&Header::AMBHARTUR>("C_YEDEK6").orElse('C'));
    if (isWarehouseSlip(kind)) {
        columns.push_back(column<&Header::CikisYeri>("C_YEDEK6").orElse('M'));
        columns.push_back(column<&Header::AMBHARTUR>("YEDEK22").orElse('C'));
    }
    return columns;
}

TFaturaTipi readType(const TXKavSet& row, DocumentKind kind) {
    const TFaturaTipi stored{narrow<std::uint8_t>(row["TIPI"].AsInteger())};
    // For other kinds C_YEDEK6 has another use, so it must not be read as a type here.
    if (!isOrderOrOffer(kind)) return stored;

    // One that waits for its approval is stored as sundry, with its real type in a spare column.
    const char waiting = stored == ft_Muhtelif ? row["C_YEDEK6"].AsChar() : '\0';
    if (stored == ft_Acik || waiting == 'X') return ft_YurtIci;
    if (stored == ft_Ihracat || waiting == 'E') return ft_YurtDisi;
    return stored;
}

// Works on a copy, so the header in memory keeps its real branch and dates.
Header asStored(Header header, PaymentDate paymentDate) {
    constexpr std::int16_t every = -1;
    if (isOrderOfAllBranches(header)) {
        header.Sube_Kodu = every;
        // The company code becomes -1 only in the default company; any other keeps its own code,
        // so that the order covers just its branches.
        header.Isletme_Kodu = company().VarsayilanIsletmeMi() ? every : company().IsletmeKodu;
    }
    // A date that is missing is worked out even when the stored one is asked for. An invoice of 1
    // March with 30 days is due on 31 March.
    if (paymentDate == PaymentDate::fromDays || !isRealDate(header.ODEMETARIHI))
        header.ODEMETARIHI = header.TARIH + header.ODEMEGUNU;
    // An export invoice takes its own date as the customs date, over any date already there.
    if (header.Tip == DocumentKind::salesInvoice && header.TIPI == ft_Ihracat) header.ExGumTarih = header.TARIH;
    // A header whose approval state was never set is stored as approved, so a document that must
    // wait needs its state set before the write.
    if (header.OnayTipi == '\0') header.OnayTipi = approved;
    return header;
}

} // namespace

void readHeaderRow(const TXKavSet& row, TGnlUst& header, bool strictKind) {
    readColumns(row, header, plainColumns);
    // The kind depends on the spare letter as well as the code, so the plain columns must be read
    // first. The type and the remaining columns then depend on the kind.
    header.Tip = BelgeTipiIndeksi(row["FTIRSIP"].AsChar(), header.Yedek, strictKind);
    header.TIPI = readType(row, header.Tip);
    readColumns(row, header, columnsOfKind(header.Tip));
    // The regional discount is the fourth general discount rate and is copied from there.
    header.BOLGE_FARKI_ISK = header.GenIskOran[3];
    // For these kinds SIPARIS_TEST doubles as the integration date. An empty one leaves
    // ENTEGRE_TRH as it was.
    if (storesIntegrationDate(header.Tip) && isRealDate(header.SIPARIS_TEST)) header.ENTEGRE_TRH = header.SIPARIS_TEST;
}

void UstBilgileriniYaz(TXKavSet& row, TGnlUst& header, PaymentDate paymentDate, const TGnlKalemler& lines) {
    // The reverse of the last step in readHeaderRow. A date already in SIPARIS_TEST wins. This
    // changes the caller's header, and it must come before the copy below so that the row gets the
    // date too.
    if (storesIntegrationDate(header.Tip) && isRealDate(header.ENTEGRE_TRH) && !isRealDate(header.SIPARIS_TEST))
        header.SIPARIS_TEST = header.ENTEGRE_TRH;

    const auto stored = asStored(header, paymentDate);
    row["FTIRSIP"] = codeOf(stored.Tip);
    row["TIPI"] = storedType(stored.TIPI);
    // Deleted lines stay in the list with a flag, so its size would be too high: five lines with
    // two deleted are stored as 3.
    row["FATKALEM_ADEDI"] =
        std::ranges::count_if(lines.Liste, [](const TGnlKalem& line) { return !line.flags.has(LineFlag::deleted); });
    writeColumns(row, stored, plainColumns, ColumnWrite::every);
    writeColumns(row, stored, columnsOfKind(stored.Tip), ColumnWrite::every);
}

void FatuEkOku(const TXKavSet& row, FatuEkKaydi& texts) {
    readColumns(row, texts, textKeyColumns);
    readColumns(row, texts, textColumns);
}

// The keys come from the header rather than from the texts, so texts read under another number or
// account are stored under the current one.
void FatuEkYaz(TXKavSet& row, const FatuEkKaydi& texts, const TGnlUst& header) {
    row["FKOD"] = codeOf(header.Tip);
    row["FATIRSNO"] = header.FATIRS_NO;
    row["CKOD"] = header.CARI_KODU;
    writeColumns(row, texts, textColumns, ColumnWrite::every);
}

// Gives the row that the document would have, without storing it: the row is added to an empty
// result and never posted here. The caller owns the query. Writing the row may also fill in the
// header's SIPARIS_TEST.
std::unique_ptr<TXQuery> TabloYapisiniAl(TGnlFat& document) {
    auto image = std::make_unique<TXQuery>();
    image->RightChecking = false;
    image->OpenSQL(
        AddNoLockHint(sql("SELECT * FROM {}\r\nWHERE 1 = 2", headerTable(document.kind(), TableAccess::direct))));
    image->InsertRecord();
    // A new document has its payment date worked out from the days, while an existing one keeps
    // the date it has.
    UstBilgileriniYaz(*image, document.Ust, document.YeniBelgeMi() ? PaymentDate::fromDays : PaymentDate::stored,
                      document.Kalemler);
    return image;
}

} // namespace talvoren
