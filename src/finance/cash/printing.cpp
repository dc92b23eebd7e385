/*
 * Prepares and prints cash slips. KasaBasimCekBilgisiDoldur copies a movement into a TKasaBasim
 * and, for a cheque or note, adds the paper's columns and the names of both parties.
 * KasaHTMLBasimCagir hands such a line, with a layout and a design number, to the print library
 * and returns the HTML. CariIsmiAl also supplies the name in the ledger notice of a cancelled
 * movement.
 */
#include "finance/cash/printing.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/sql/dialect.hpp"
#include "finance/cheques/kinds.hpp"
#include "root/objects/merkez.hpp"

namespace talvoren {
namespace {

constexpr ErrorCode libraryNotLoaded{701};
constexpr ErrorCode libraryFailed{703};
constexpr int cashModule = 6;

/// The columns of the paper that a printed line shows.
const RecordTable<TKasaBasim>& documentColumns() {
    using R = TKasaBasim;
    // Built on the first call and shared by later ones. A column added here must also be added to
    // the SELECT in addDocument, whose row is loaded through this table.
    static const RecordTable<R> table{
        {"SC_VERENK", &R::SC_VERENK}, {"SC_VERILENK", &R::SC_VERILENK}, {"VADETRH", &R::VADETRH},
        {"SC_GIRTRH", &R::SC_GIRTRH}, {"CEKSERI", &R::CEKSERI},
    };
    return table;
}

void addDocument(TKasaBasim& line, TCekSenType kind, const std::string& number) {
    TXQuery document;
    // A paper that is not found is no error: the line keeps its default fields.
    if (!document.OpenSQL(sql("SELECT SC_VERENK,SC_VERILENK,VADETRH,SC_GIRTRH,CEKSERI FROM {} WHERE SC_NO = {}",
                              paperKind(kind).table, number)))
        return;
    documentColumns().load(document, line);
    line.giverName = CariIsmiAl(line.SC_VERENK);
    line.receiverName = CariIsmiAl(line.SC_VERILENK);
}

} // namespace

TKasaBasim KasaBasimCekBilgisiDoldur(const TKasaRec& movement, TKasaBasimTipi kind) {
    // An enum variable can hold a number outside its names, and the cast below would pass it on as
    // a kind of paper.
    if (kind < TKasaBasimTipi::kbMCek || kind > TKasaBasimTipi::kbDiger) throw ERangeError{};
    TKasaBasim line{.Tarih = movement.Tarih,
                    .DuzeltmeTarihi = movement.DuzeltmeTarihi,
                    .Fisno = movement.Fisno,
                    .Proje_Kodu = movement.Proje_Kodu,
                    .IO = movement.IO,
                    .Tip = movement.Tip,
                    .Cari_Muh = movement.Cari_Muh,
                    .Update_Kodu = movement.Update_Kodu,
                    .KsMas_Kod = movement.KsMas_Kod,
                    .Plasiyer_Kodu = movement.Plasiyer_Kodu,
                    .Kod = movement.Kod,
                    .Aciklama = movement.Aciklama,
                    .Tutar = movement.Tutar,
                    .DovizTut = movement.DovizTut,
                    .Kur = movement.Kur,
                    .OdemeTuru = static_cast<double>(movement.OdemeTuru),
                    .Sira = movement.Sira,
                    .Sube_Kodu = movement.Sube_Kodu};
    // The cast goes by number, so the first four kinds must stay in the order of TCekSenType. For
    // these movements Fisno is the number of the paper.
    if (kind != TKasaBasimTipi::kbDiger) addDocument(line, static_cast<TCekSenType>(kind), movement.Fisno);
    return line;
}

CashBookLayout KasaDefterBasimTipiAl(std::string_view cashBox) {
    TXQuery box;
    if (!box.OpenSQL(sql(" SELECT KS_DEFBAS_TIP FROM KASAMAS WHERE KSMAS_KOD = {}", cashBox)))
        throw Exception{"Geçersiz kasa kodu."};
    return box["KS_DEFBAS_TIP"].AsChar() == 'T' ? CashBookLayout::typeT : CashBookLayout::other;
}

std::string KasaHTMLBasimCagir(TMerkez& owner, const TKasaBasim& line, CashBookLayout layout, std::int32_t design) {
    constexpr std::string_view failed = "Kasa basımında hata";
    auto* printer = findPort<CashPrintPort>();
    // This call has to raise, because printer is used right after it.
    if (!printer) owner.HataVer(libraryNotLoaded, failed, std::string{CashPrintPort::library} + " dosyası okunamadı");
    return owner.reportingAs(libraryFailed, failed,
                             [&] { return printer->TalvorenXEPostaBasim(cashModule, line, layout, design); });
}

std::string CariIsmiAl(std::string_view code) {
    TXQuery account;
    return account.OpenSQL(AddNoLockHint(sql("SELECT CARI_ISIM FROM CASABIT WHERE CARI_KOD = {}", code)))
               ? account["CARI_ISIM"].AsString()
               : std::string{};
}

} // namespace talvoren
