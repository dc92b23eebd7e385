/*
 * Serves the print calls of clients inside the company's session scope and passes the work to the
 * printers of commercial documents, cash receipts, cheques, vouchers and labels. The three
 * commercial document calls meet in printDocument, which loads and totals the document, then
 * prints it or writes its text to a string. Calls that belong to a sibling library end in
 * missingLibrary, which raises an error naming that library's file. The printer index lives in the
 * object between calls and affects printed commercial documents, not their text form.
 */
#include "server/printing/printing_object.hpp"

#include "core/data/query.hpp"
#include "core/session/environment.hpp"
#include "documents/notices/printing.hpp"
#include "documents/storage/loading.hpp"
#include "documents/totals/totals.hpp"
#include "finance/cash/cash_object.hpp"
#include "finance/cash/printing.hpp"
#include "finance/cheques/kinds.hpp"
#include "invoice/object/invoice.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/text.hpp"
#include "printing/cash/cash_printer.hpp"
#include "printing/cheques/cheque_printer.hpp"
#include "printing/labels/label_members.hpp"
#include "printing/vouchers/voucher_printer.hpp"
#include "root/arguments/label_filter.hpp"
#include "root/session/sirket.hpp"

#include <filesystem>

namespace talvoren {
namespace {

// The sibling libraries that print what no printer of this library does, by their file names.
constexpr std::string_view producerReceiptLibrary = "MustahsilBasim.so";
// Named in the errors of both CekSenetBasim and BordroBasim. CekSenetBasimDizaynNo does not depend
// on it, as it uses the cheque printer of this library.
constexpr std::string_view chequeLibrary = "CekSenetDizayn.so";
constexpr std::string_view journalLibrary = "YevmiyeDizayn.so";

// Limit that printDocument puts on the document number and the account code before the lookup: a
// number of 300 is searched by its first 255.
constexpr std::size_t longestKey = 255;
constexpr ModuleProgram producerReceipts{21, 8};

} // namespace

// The table is built on the first call and shared afterwards. The argument names are plain text
// that the compiler does not check against the methods, so a changed signature needs its list
// changed by hand. Where a list has one name more than the method has parameters, the last stands
// for the returned bool: FaturaBasim takes three parameters and lists four names, ending in
// Success.
const Class& TBasimNesnesi::staticClass() {
    static const Class table =
        Class::of<TBasimNesnesi>("IBasim", "{8D20DEA3-ACB5-4A40-84BA-90F7438E555A}")
            .inherits<TMerkez>()
            .method(301, "FaturaBasim", &TBasimNesnesi::FaturaBasim, "FaturaTipi, FatNo, CariKodu, Success",
                    "Prints a commercial document with the layout that its kind chooses")
            .method(302, "FaturaBasimDizaynNo", &TBasimNesnesi::FaturaBasimDizaynNo,
                    "FaturaTipi, FaturaNo, CariKodu, DizaynNo, Result",
                    "Prints a commercial document with a layout; -1 lets its kind choose. False when the output failed")
            .method(303, "KantarBasim", &TBasimNesnesi::KantarBasim, "TartimNumarasi, Result",
                    "Prints the slip of a weighing; false when nothing printed")
            .method(304, "MustahsilBasim", &TBasimNesnesi::MustahsilBasim, "BelgeNo", "Prints a producer receipt")
            .method(305, "KavBasimDizaynNo", &TBasimNesnesi::KavBasimDizaynNo,
                    "FaturaTipi, FaturaNo, CariKodu, DizaynNo, ResStream, Result",
                    "Gives the text that a commercial document's layout prints, and prints nothing")
            .method(306, "CekSenetBasim", &TBasimNesnesi::CekSenetBasim, "BelgeTipi, BelgeNo",
                    "Prints a cheque or note")
            .method(307, "BordroBasim", &TBasimNesnesi::BordroBasim, "BelgeTipi, BelgeNo",
                    "Prints a slip of cheques or notes")
            .method(308, "CekSenetBasimDizaynNo", &TBasimNesnesi::CekSenetBasimDizaynNo, "BelgeTipi, BelgeNo, DizaynNo",
                    "Prints a cheque or note with a layout")
            .method(309, "IrsFatBarkodBas", &TBasimNesnesi::IrsFatBarkodBas, "Fatura, DizaynKodu, BasimAdeti",
                    "Prints the labels of a document's lines")
            .method(310, "StokBarkodBas", &TBasimNesnesi::StokBarkodBas, "EtiketBilgi", "Prints the labels of items")
            .method(311, "IrsFatBarkodKalemBas", &TBasimNesnesi::IrsFatBarkodKalemBas,
                    "Fatura, KalemNo, DizaynKodu, BasimAdedi", "Prints the labels of one line of a document")
            .method(312, "KasaBasim", &TBasimNesnesi::KasaBasim, "Kasa, DizaynNo, BasimTip",
                    "Prints a cash movement's receipt")
            .method(313, "FiyatListesiBarkodBas", &TBasimNesnesi::FiyatListesiBarkodBas, "EtiketBilgi",
                    "Prints the labels of a price list")
            .method(314, "DekontBasimDizaynNo", &TBasimNesnesi::DekontBasimDizaynNo,
                    "DizaynNo, SeriNo, DekontNo, Hazirlayan, Onaylayan, KontrolEden", "Prints a voucher with a layout")
            .method(315, "YevmiyeFisBasim", &TBasimNesnesi::YevmiyeFisBasim, "Fisno, AyKodu",
                    "Prints a journal voucher")
            .property(316, "PrinterIndex", &TBasimNesnesi::PrinterIndex, &TBasimNesnesi::SetPrinterIndex,
                      "The printer that FaturaBasim and FaturaBasimDizaynNo print to; -1 the layout's")
            .build();
    return table;
}

TBasimNesnesi::TBasimNesnesi(TKernel& kernel, TSirket& sirket) : TMerkez{kernel}, sirket_{&sirket} {}

// The scope covers the construction and ends on return, so the new object does not stay inside the
// session. Its members enter the company again through the Ref that the constructor stores.
Ref<TBasimNesnesi> yeniBasim(TKernel& kernel, TSirket& sirket) {
    const auto scope = sirket.enter();
    return makeObject<TBasimNesnesi>(kernel, sirket);
}

// Its callers hold the company's scope while it throws. On a path that only throws the analyzer follows no destructor
// and takes the scope for a dead store, hence their NOLINTs.
void TBasimNesnesi::missingLibrary(std::string_view context, std::string_view file, bool fullStop) {
    // With chequeLibrary the message is the program folder followed by "/CekSenetDizayn.so dosyası
    // okunamadı". YevmiyeFisBasim alone asks for the closing full stop. HataVer must not return
    // here, because this method is declared noreturn and its callers have no code after it.
    const auto path = std::filesystem::path{session().ProgramDizini} / file;
    HataVer(ErrorCode::libraryNotLoaded, context, path.string() + " dosyası okunamadı" + (fullStop ? "." : ""));
}

// ---- Commercial documents

bool TBasimNesnesi::printDocument(TFaturaTip kind, const std::string& number, const std::string& account,
                                  std::int32_t design, std::string* stream) {
    // Held until the print has finished, since reading the header, the lines and the totals as
    // well as the output all happen under the company's session.
    const auto scope = sirket_->enter();
    const auto invoice = makeObject<TFatura>(kernel(), *sirket_, kind);
    auto& document = invoice->document();
    // The header must be found first, because everything below works on the document it fills. A
    // number and account without a match end the call with notDefined, before any line is read or
    // anything is printed.
    if (!UstBilgiOku(document, FaturaTipiDonustur(kind), leftText(number, longestKey), leftText(account, longestKey),
                     {.directTables = true, .bySpareLetter = true}))
        HataVer(ErrorCode::notDefined, "Fatura Bulunamadı.", "Fatura Bulunamadı.");
    // Both options are set before the lines are loaded, so that KalemleriOku, the totals and the
    // output all work on a document that already carries them.
    document.Secenekler.set(DocumentOption::automated, true);
    document.Secenekler.set(DocumentOption::noWorkplaceMarker, true);
    KalemleriOku(document);
    // Totals come after KalemleriOku because they are worked out from the loaded lines, and before
    // the output, which shows them. KalemleriYedekle follows, so it takes the lines as the
    // calculation left them.
    ToplamlariHesapla(document, {.DegerleriYenile = true, .VadeOrtalamadan = invoice->BelgeTipiKontrol()});
    document.Kalemler.KalemleriYedekle();
    // The pointer selects the output: KavBasimDizaynNo passes its string, FaturaBasimDizaynNo
    // passes null. The text branch is not given printerIndex_, so setting PrinterIndex has no
    // effect on it.
    if (stream) return DizaynlaAkisaBas(document, *stream, design);
    return DizaynlaBas(document, {}, design, printerIndex_);
}

bool TBasimNesnesi::FaturaBasim(TFaturaTip FaturaTipi, const std::string& FatNo, const std::string& CariKodu) {
    // The design number -1 leaves the layout to the document's kind, so this call equals
    // FaturaBasimDizaynNo with -1 and returns its result unchanged.
    constexpr std::int32_t chosenByKind = -1;
    return FaturaBasimDizaynNo(FaturaTipi, FatNo, CariKodu, chosenByKind);
}

bool TBasimNesnesi::FaturaBasimDizaynNo(TFaturaTip FaturaTipi, const std::string& FaturaNo, const std::string& CariKodu,
                                        std::int32_t DizaynNo) {
    return printDocument(FaturaTipi, FaturaNo, CariKodu, DizaynNo, nullptr);
}

bool TBasimNesnesi::KavBasimDizaynNo(TFaturaTip FaturaTipi, const std::string& FaturaNo, const std::string& CariKodu,
                                     std::int32_t DizaynNo, std::string& ResStream) {
    return printDocument(FaturaTipi, FaturaNo, CariKodu, DizaynNo, &ResStream);
}

// ---- Weighbridge slips and the sibling libraries

bool TBasimNesnesi::KantarBasim(std::int32_t TartimNumarasi) {
    const auto scope = sirket_->enter();
    constexpr std::string_view context = "Kantar basımı";
    TXQuery weighing;
    // An unknown weighing number stops here with notDefined, so ILK and SON are read from an
    // opened record.
    if (!weighing.OpenSQL(sql("SELECT * FROM TARTIMBLG WHERE TARTIM_NO = {}", TartimNumarasi)))
        HataVer(ErrorCode::notDefined, context, "Basım yapılacak tartım numarası bulunamadı");
    const double first = weighing["ILK"].AsFloat();
    const double last = weighing["SON"].AsFloat();
    // The comparison is exact and ignores direction: 1200 and 1200 are refused with ruleBroken,
    // while 1200 then 800 and 800 then 1200 both pass.
    if (first == last) HataVer(ErrorCode::ruleBroken, context, "İlk tartım ve son tartım değerleri aynı olamaz");
    // The slip is a layout of the commercial design library, which has no weighbridge layout: nothing prints.
    return false;
}

void TBasimNesnesi::MustahsilBasim(const std::string&) {
    // Unlike the other members, this one enters the company with a module and program pair, which
    // stays in force while the error is raised.
    const auto bracket = sirket_->enter(producerReceipts); // NOLINT(clang-analyzer-deadcode.DeadStores)
    missingLibrary("Mustahsil basımı", producerReceiptLibrary);
}

void TBasimNesnesi::CekSenetBasim(TCekSenType BelgeTipi, const std::string&) {
    const auto scope = sirket_->enter(); // NOLINT(clang-analyzer-deadcode.DeadStores)
    constexpr std::string_view context = "CekSenet basımı";
    // A customer's cheque is refused as a broken rule before the library is considered. The other
    // kinds go on to the libraryNotLoaded error, so a client sees a different code for them.
    if (BelgeTipi == TCekSenType::csMCEK)
        HataVer(ErrorCode::ruleBroken, context, " Bu belge tipi ( MCEK ) basımı desteklenmemektedir");
    missingLibrary(context, chequeLibrary);
}

void TBasimNesnesi::BordroBasim(TCekSenType, const std::string&) {
    const auto scope = sirket_->enter(); // NOLINT(clang-analyzer-deadcode.DeadStores)
    missingLibrary("Bordro basımı", chequeLibrary);
}

void TBasimNesnesi::KasaBasim(TKasa* Kasa, std::int32_t DizaynNo, TKasaBasimTipi BasimTip) {
    const auto scope = sirket_->enter();
    constexpr std::string_view context = "Kasa fiş basımı";
    // Checked before the first use, because the movement behind Kasa is read twice below.
    if (!Kasa) HataVer(ErrorCode::invalidObject, context, "Geçersiz kasa nesnesi.");
    // The paper's details depend on the movement and BasimTip, the book on the cash box code in
    // KsMas_Kod. Both are worked out before reportingAs, so an error in either does not pass
    // through it; the print itself runs under printingFailed.
    const auto line = KasaBasimCekBilgisiDoldur(Kasa->movement(), BasimTip);
    const auto book = KasaDefterBasimTipiAl(Kasa->movement().KsMas_Kod);
    reportingAs(ErrorCode::printingFailed, context,
                [&] { KasaMakbuzBasimDizaynID(kasaFisiDizaynTipi, line, book, DizaynNo); });
}

void TBasimNesnesi::YevmiyeFisBasim(const std::string&, std::int32_t) {
    const auto scope = sirket_->enter(); // NOLINT(clang-analyzer-deadcode.DeadStores)
    missingLibrary("Yevmiye Fiş Basımı", journalLibrary, true);
}

// ---- The printers of cheques, vouchers and labels

bool TBasimNesnesi::CekSenetBasimDizaynNo(TCekSenType BelgeTipi, const std::string& BelgeNo, std::int32_t DizaynNo) {
    const auto scope = sirket_->enter();
    // The kind is tested through CekSenetBelgesiAl, which has no document for a refused kind. The
    // refusal uses the same code and text as CekSenetBasim.
    if (!CekSenetBelgesiAl(BelgeTipi))
        HataVer(ErrorCode::ruleBroken, "CekSenet basımı", " Bu belge tipi ( MCEK ) basımı desteklenmemektedir");
    // The leading :: is essential. Without it the name would find this member, which takes the
    // same arguments, and the call would recurse without end.
    return ::talvoren::CekSenetBasimDizaynNo(BelgeTipi, BelgeNo, DizaynNo);
}

void TBasimNesnesi::IrsFatBarkodBas(TFatura* Fatura, const std::string& DizaynKodu, std::int32_t BasimAdeti) {
    const auto scope = sirket_->enter();
    // A null Fatura is passed on as a null document instead of being dereferenced, which leaves
    // the answer to the label printer. IrsFatBarkodKalemBas does the same, while KasaBasim refuses
    // a null object itself.
    labels::IrsFatBarkodBas(*this, Fatura ? &Fatura->document() : nullptr, DizaynKodu, BasimAdeti);
}

void TBasimNesnesi::StokBarkodBas(TBarkodBilgi* EtiketBilgi) {
    const auto scope = sirket_->enter();
    // EtiketBilgi goes on exactly as the client gave it, null included, with this object as the
    // first argument. FiyatListesiBarkodBas follows the same pattern.
    labels::StokBarkodBas(*this, EtiketBilgi);
}

void TBasimNesnesi::IrsFatBarkodKalemBas(TFatura* Fatura, std::int32_t KalemNo, const std::string& DizaynKodu,
                                         std::int32_t BasimAdedi) {
    const auto scope = sirket_->enter();
    labels::IrsFatBarkodKalemBas(*this, Fatura ? &Fatura->document() : nullptr, KalemNo, DizaynKodu, BasimAdedi);
}

void TBasimNesnesi::FiyatListesiBarkodBas(TBarkodBilgi* EtiketBilgi) {
    const auto scope = sirket_->enter();
    labels::FiyatListesiBarkodBas(*this, EtiketBilgi);
}

bool TBasimNesnesi::DekontBasimDizaynNo(std::int32_t DizaynNo, const std::string& SeriNo, std::int32_t DekontNo,
                                        const std::string& Hazirlayan, const std::string& Onaylayan,
                                        const std::string& KontrolEden) {
    const auto scope = sirket_->enter();
    // Qualified for the same reason as in CekSenetBasimDizaynNo: the unqualified name would call
    // this member again.
    return ::talvoren::DekontBasimDizaynNo(DizaynNo, SeriNo, DekontNo, Hazirlayan, Onaylayan, KontrolEden);
}

} // namespace talvoren
