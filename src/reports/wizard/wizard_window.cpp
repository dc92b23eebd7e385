/*
 * Connects the wizard's rules with its window and with the sheet that a report is written to.
 * SihirbazMasasi passes the window's actions to TSihirbaz and translates between the window's
 * structures and the panels. For a run, the options are stored in the definition, the definition
 * and catalogue are copied to a sheet, and the query is built from that copy and handed to a
 * thread. Loading a file or choosing a source works on a copy of the wizard, which replaces the
 * real one only after success. Entry is through the handler set on the main form or through
 * SerbestRaporAc.
 */
#include "reports/wizard/wizard_window.hpp"

#include "core/data/query.hpp"
#include "core/services/message_box.hpp"
#include "core/services/window_host.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/windows/window_library.hpp"
#include "reports/viewer/report_window.hpp"
#include "reports/wizard/definition_file.hpp"
#include "reports/wizard/module_thread.hpp"
#include "reports/wizard/report_sql.hpp"

#include <algorithm>
#include <cstdint>

namespace talvoren {
namespace {

constexpr std::string_view freeReportCaption = "Serbest Rapor";
constexpr std::string_view wizardCaption = "Kavrin Rapor Sihirbazı";

/// A definition saved from the wizard is the definition as it was made: its own widths, headings and format.
class DefinitionAsMade final : public ReportSheetSource {
public:
    // Keeps a reference to the definition rather than a copy, so the definition must outlive this
    // object; save builds both uses within one call.
    explicit DefinitionAsMade(const RaporTanimi& tanim) : tanim_{tanim} {}

    std::int32_t ColumnWidth(int column) const override { return tanim_.KolonGenislik.at(entry(column)); }
    std::string ColumnHeading(int column) const override { return tanim_.KolonBaslik.at(entry(column)); }
    std::string NumberFormat() const override { return tanim_.SayiBicimi; }
    // Must be overridden for the interface, but the wizard holds no sheet with results to write.
    // save asks for the definition type alone.
    void WriteSheetFile(const std::string& fileName, RaporDosyaTuru) override {
        throw Exception{"The wizard saves its report definition only, not " + fileName};
    }

private:
    // Sheet columns count from 1 and the arrays from 0, so column 1 reads entry 0. Column 0 would
    // turn into a huge index, which at() refuses.
    static std::size_t entry(int column) { return static_cast<std::size_t>(column - 1); }

    const RaporTanimi& tanim_;
};

WizardValueKind valueKind(TFieldType type) {
    using enum TFieldType;
    switch (type) {
    case ftSmallint:
    case ftInteger:
    case ftWord: return WizardValueKind::integer;
    case ftFloat:
    case ftCurrency: return WizardValueKind::number;
    case ftDate:
    case ftDateTime: return WizardValueKind::date;
    // Types not named above, such as ftBCD, ftLargeint and ftTime, are edited as text.
    default: return WizardValueKind::text;
    }
}

/// An output file that still names the default folder is none.
std::string outputFile(const std::string& shown) {
    // Undoes what SihirbazSecenekleri does for display, where the folder stands in for a missing
    // file name. An exact match is needed: the folder with a name behind it is a real file.
    return shown == VarsayilanKlasor() ? std::string{} : shown;
}

/// "&L" the company, "&C" the title below as many lines as the company took, "&R" the date and time.
std::string pageHeader(const WizardOptions& options, const TGenelRaporSheet& sheet) {
    std::string header;
    if (options.companyName) header += "&L" + session().FirmaAdi;
    if (options.titleOnPage) {
        header += "&C";
        // The breaks are counted once, before the loop adds its own. A company name of two lines
        // has one break, so the title gets one line in front, held open by a no-break space.
        // Without the company name the count is 0 and the title starts at the top.
        for (auto breaks = std::ranges::count(header, '\n'); breaks > 0; --breaks) header += "\u00A0\n";
        header += sheet.Tanim.Baslik;
    }
    if (options.dateTime) header += "&R" + sheet.TarihSaatMetni();
    return header;
}

void setChanged(RaporTanimi& tanim, bool changed) {
    // Can only raise the mark, so an earlier change is not forgotten when the options turn out
    // equal.
    if (changed) tanim.Degisti = true;
}

} // namespace

std::string VarsayilanKlasor() {
    return session().ProgramDizini;
}

WizardOptions SihirbazSecenekleri(const TSihirbaz& wizard) {
    const auto& tanim = wizard.Tanim;
    // Stands in for an empty Excel or text file name. The HTML file has no member in the
    // definition and starts with the folder each time.
    const auto folder = VarsayilanKlasor();
    return {.screen = tanim.Ekran,
            .landscape = tanim.Yatay,
            .companyName = tanim.SirketAdiBas,
            .titleOnPage = tanim.BaslikBas,
            .dateTime = tanim.TarihSaatBas,
            .pageNumber = tanim.SayfaNoBas,
            .hideZeros = tanim.SifirBasma,
            .printCriteria = tanim.KriterBas,
            .newPageOnFirstLevel = tanim.Saha1DegSayfaAtla,
            .recordCount = tanim.RaporSonuKayitSayisi,
            .recordCountOnBreaks = tanim.KirilimdaKayitSayisi,
            .draft = tanim.TaslakBasim,
            .storedDraft = tanim.Saklanmis,
            .cumulative = tanim.KumuleDokum,
            .headingField = tanim.BaslikSahasi,
            .excelFile = tanim.ExcelDosyaAdi.empty() ? folder : tanim.ExcelDosyaAdi,
            .textFile = tanim.TextDosyaAdi.empty() ? folder : tanim.TextDosyaAdi,
            .htmlFile = folder,
            .title = tanim.Baslik,
            .copies = std::to_string(tanim.NushaSayisi)};
}

void SayfayaAktar(TSihirbaz& wizard, const WizardOptions& options, TGenelRaporSheet& Sayfa) {
    auto& book = Sayfa.RaporBook;
    // With the screen chosen, the sheet is told not to print.
    Sayfa.PrinterOperations = options.screen ? TYaziciIslemi::yiYazMa : TYaziciIslemi::yiYaz;
    if (Sayfa.RaporFormKendiKapanir() && !options.draft) Sayfa.YaziciAyariniAktar();
    if (options.printerSetup) YaziciAyariGoster(Sayfa, options.draft);
    book.SetPrintLeftMargin(0.5);
    // Repeats the first row, which carries the column headings, on each printed page.
    book.SetPrintTitles("A1:IV1");
    const bool free = wizard.Tanim.SerbestRapor;
    // A free report belongs to no program, so it takes -1 and NoProgram in place of the session's
    // number.
    Sayfa.SetProgramKodu(session().GetModulNo(), free ? -1 : session().GetProgramNo());
    Sayfa.ProgramNumber = free ? TBasisRaporForm::NoProgram : static_cast<std::uint16_t>(session().GetProgramNo());
    // A draft is upright even if landscape is still set in the options.
    book.SetPrintLandscape(options.landscape && !options.draft);

    // Has to be stored before the copy in the next line, or the sheet would receive the previous
    // heading field.
    wizard.Tanim.BaslikSahasi = options.headingField;
    wizard.RaporuCalistirSayfaya(Sayfa.Tanim, Sayfa.ReportData_);
    // From here on the sheet's own copy is read, so these lines must stay after
    // RaporuCalistirSayfaya. That holds for the page header too, which takes its title from the
    // sheet's definition.
    Sayfa.ReportUniqueID = upperTurkish(Sayfa.Tanim.DosyaAdi);

    Sayfa.PrintHeader = pageHeader(options, Sayfa);
    book.SetPrintHeader(Sayfa.PrintHeader);
    Sayfa.PrintFooter = options.pageNumber ? "&R&P" : "";
    book.SetPrintFooter(Sayfa.PrintFooter);
    Sayfa.ReportExcelFileName = outputFile(options.excelFile);
    Sayfa.ReportTextFileName = outputFile(options.textFile);
    Sayfa.ReportHTMLFileName = outputFile(options.htmlFile);
    if (options.hideZeros) book.SetShowZeroValues(false);

    Sayfa.Draft = options.draft;
    // A stored draft needs three things at once: the draft, its option, and a definition that
    // already has a file name.
    Sayfa.StoredDraft = options.draft && options.storedDraft && !wizard.Tanim.DosyaAdi.empty();
    // The sheet keeps the length in a signed 16-bit number. "40000" passes PerforeDegeri and is
    // then cut to 32767, while "70000" has already become 66.
    Sayfa.Perforated = static_cast<std::int16_t>(std::min<int>(PerforeDegeri(options.perforated), INT16_MAX));
    Sayfa.CopyCount = NushaDegeri(options.copies);
    Sayfa.ReportSignFiles = options.signFiles;
    Sayfa.ReportNoSwapColumnPosition = false;
    Sayfa.RecordCountOnSubTotal = Sayfa.Tanim.KirilimdaKayitSayisi;
    Sayfa.SelectedField = Sayfa.Tanim.SecilenSaha;
}

TGenelRaporSheet* RaporuCalistir(TSihirbaz& wizard, const WizardOptions& options, TGRapMForm& main,
                                 TGenelRaporSheet* current) {
    // Tested before a sheet is opened or cleared, so a run without fields leaves the present sheet
    // as it is and gives back nullptr.
    if (wizard.Tanim.Sahalar.empty()) return nullptr;
    // A passed sheet is reused only when the wizard edits that sheet's report; otherwise the run
    // opens a new one.
    auto& sheet = current != nullptr && wizard.MevcutSayfa ? *current : main.YeniSayfa(BelgeTuru::rapor);
    auto& book = sheet.RaporBook;
    // A reused sheet still holds the previous result, and a shorter report would leave its old
    // rows below the new ones.
    book.ClearRange(1, 1, book.MaxRow(), book.MaxCol(), sheets::ClearKind::All);
    sheet.Caption = wizard.Tanim.Baslik;
    SayfayaAktar(wizard, options, sheet);

    if (!sheet.Tanim.SayiBicimi.empty()) {
        book.SetSelection(1, 1, book.MaxRow(), book.MaxCol());
        book.SetNumberFormat(sheet.Tanim.SayiBicimi);
    }
    // The first width of 0 ends the loop, so widths of 10, 12, 0 and 8 set columns 1 and 2 only.
    for (std::size_t field = 0; field < sheet.Tanim.Sahalar.size() && sheet.Tanim.KolonGenislik[field] != 0; ++field) {
        const int column = static_cast<int>(field) + 1;
        book.SetColWidth(column, column, sheet.Tanim.KolonGenislik[field]);
    }
    book.SetActiveCell(1, 1);
    // The statement is built from the sheet's definition and catalogue, so SayfayaAktar must have
    // filled them. It is moved into the thread, which the sheet then owns.
    auto statement = SQLOlustur(sheet.Tanim, sheet.ReportData_, sheet.Tanim.SubeKisiti);
    sheet.RaporuBaslat(std::make_unique<TRaporModulThread>(sheet, std::move(statement)));
    // No viewer window serves the sheet's thread here: the report is written before the wizard closes.
    sheet.RaporBitene();
    return &sheet;
}

std::vector<std::string> SerbestRaporKaynaklari() {
    TXQuery query;
    // On Oracle only the user's own views are offered; the other branch lists tables as well.
    if (onOracle()) {
        query.OpenSQL(sql("SELECT VIEW_NAME FROM USER_VIEWS ORDER BY VIEW_NAME"));
    } else {
        // Views and tables without a timestamp or text column, which a report cannot list.
        query.OpenSQL(sql("SELECT NAME FROM SYSOBJECTS OBJ WHERE \r\n(XTYPE IN({},{}))\r\nAND OBJ.ID NOT IN (SELECT "
                          "COL.ID FROM SYSCOLUMNS COL WHERE COL.XTYPE IN (189, 35) AND OBJ.ID=COL.ID)\r\nORDER BY NAME",
                          "V", "U"));
    }
    std::vector<std::string> names;
    for (; !query.Eof(); query.MoveNext()) names.push_back(query.Fields(0).AsString());
    return names;
}

// The current sheet may be null, in which case a run opens a new sheet. The wizard and the main
// form must outlive the desk.
SihirbazMasasi::SihirbazMasasi(TSihirbaz& wizard, TGRapMForm& main, TGenelRaporSheet* current)
    : wizard_{wizard}, main_{main}, current_{current} {}

WizardLists SihirbazMasasi::lists() {
    const auto& tanim = wizard_.Tanim;
    // The lists are matched by position: captions, fields, totals, sorts, restrictions.
    return {wizard_.Basliklar, tanim.Sahalar, tanim.Toplamlar, tanim.Siralama, tanim.Kisitlar};
}

WizardOptions SihirbazMasasi::options() {
    return SihirbazSecenekleri(wizard_);
}

void SihirbazMasasi::storeOptions(const WizardOptions& options) {
    auto& tanim = wizard_.Tanim;
    // Kept to find out at the end whether any option really differs.
    const auto before = tanim;
    // TaslakSec also clears landscape and raises the changed mark, which the comparison below puts
    // right.
    if (options.draft != tanim.TaslakBasim) wizard_.TaslakSec(options.draft);
    tanim.Ekran = options.screen;
    tanim.Yatay = options.landscape && !options.draft;
    tanim.SirketAdiBas = options.companyName;
    tanim.BaslikBas = options.titleOnPage;
    tanim.TarihSaatBas = options.dateTime;
    tanim.SayfaNoBas = options.pageNumber;
    tanim.SifirBasma = options.hideZeros;
    tanim.KriterBas = options.printCriteria;
    tanim.Saha1DegSayfaAtla = options.newPageOnFirstLevel;
    tanim.RaporSonuKayitSayisi = options.recordCount;
    tanim.KirilimdaKayitSayisi = options.recordCountOnBreaks;
    tanim.Saklanmis = options.storedDraft;
    tanim.KumuleDokum = options.cumulative;
    tanim.BaslikSahasi = options.headingField;
    tanim.ExcelDosyaAdi = options.excelFile;
    tanim.TextDosyaAdi = options.textFile;
    tanim.Baslik = options.title;
    tanim.NushaSayisi = NushaDegeri(options.copies);
    // The mark is set back before the comparison, because a difference in the mark itself would
    // count as a change. After that only the options decide, and a definition that was already
    // changed stays so.
    tanim.Degisti = before.Degisti;
    setChanged(tanim, !(tanim == before));
}

void SihirbazMasasi::chooseSource(const std::string& view) {
    // AlanlariDoldur empties the lists before it reads the source. On a copy, a source that cannot
    // be opened raises while the wizard keeps its former source and columns.
    auto chosen = wizard_;
    chosen.Tanim.KaynakTablo = view;
    chosen.AlanlariDoldur();
    wizard_ = std::move(chosen);
}

void SihirbazMasasi::addFields(const std::vector<std::string>& captions) {
    wizard_.SahaEkle(captions);
}

void SihirbazMasasi::removeField(std::size_t index) {
    wizard_.SahaCikar(index);
}

void SihirbazMasasi::moveField(std::size_t from, std::size_t to) {
    wizard_.SahaTasi(from, to);
}

WizardFieldHeading SihirbazMasasi::fieldHeading(std::size_t index) {
    const auto heading = wizard_.SahaBaslikGoster(index);
    return {heading.Baslik, heading.Ondalik, heading.SifirGoster};
}

void SihirbazMasasi::storeFieldHeading(std::size_t index, const WizardFieldHeading& heading) {
    // Decimals outside 0 to 8 raise in SahaBaslikSakla, and nothing is stored.
    wizard_.SahaBaslikSakla(index, {heading.heading, heading.decimals, heading.showZeros});
}

std::vector<std::string> SihirbazMasasi::summableFields() {
    return wizard_.ToplanabilirSahalar();
}

void SihirbazMasasi::addTotals(const std::vector<std::string>& captions) {
    wizard_.ToplamEkle(captions);
}

void SihirbazMasasi::removeTotal(std::size_t index) {
    wizard_.ToplamCikar(index);
}

WizardTotal SihirbazMasasi::total(std::size_t index) {
    const auto panel = wizard_.ToplamGoster(index);
    return {panel.Ortalama, panel.OrtalamaYeniSatir, panel.Bolme, panel.BolmeYeniSatir, panel.Bolunen, panel.Bolen,
            panel.Olcek,    panel.ToplamGoster};
}

namespace {

ToplamPaneli panelOf(const WizardTotal& total) {
    // Values are matched by position, so the order must follow the members of ToplamPaneli; two
    // flags swapped here would still compile.
    return {total.average,  total.averageNewRow, total.division, total.divisionNewRow,
            total.dividend, total.divisor,       total.scale,    total.showTotal};
}

} // namespace

WizardTotalGap SihirbazMasasi::storeTotal(std::size_t index, const WizardTotal& total) {
    // Anything but a missing dividend or divisor means that the total has been stored.
    switch (wizard_.ToplamSakla(index, panelOf(total))) {
    case TSihirbaz::ToplamEksigi::bolunen: return WizardTotalGap::dividend;
    case TSihirbaz::ToplamEksigi::bolen: return WizardTotalGap::divisor;
    default: return WizardTotalGap::none;
    }
}

void SihirbazMasasi::leaveTotalPlace(std::size_t index, WizardTotal& total, bool averagePlace) {
    auto panel = panelOf(total);
    wizard_.ToplamYeriBirak(index, panel, averagePlace);
    // Only these three values can be altered by ToplamYeriBirak, so only they go back to the
    // window; its other entries stay as typed.
    total.averageNewRow = panel.OrtalamaYeniSatir;
    total.divisionNewRow = panel.BolmeYeniSatir;
    total.showTotal = panel.ToplamGoster;
}

bool SihirbazMasasi::addSorts(const std::vector<std::string>& captions) {
    return wizard_.SiralamaEkle(captions);
}

void SihirbazMasasi::removeSort(std::size_t index) {
    wizard_.SiralamaCikar(index);
}

WizardSort SihirbazMasasi::sort(std::size_t index) {
    // Raises out_of_range for an index beyond the sort levels.
    return {wizard_.Tanim.Artan.at(index), wizard_.Tanim.DegisimdeToplam.at(index)};
}

void SihirbazMasasi::storeSort(std::size_t index, const WizardSort& sort) {
    wizard_.SiralamaSakla(index, sort.ascending, sort.subTotals);
}

void SihirbazMasasi::addRestrictions(const std::vector<std::string>& captions) {
    wizard_.KisitEkle(captions);
}

void SihirbazMasasi::removeRestriction(std::size_t index) {
    wizard_.KisitCikar(index);
}

WizardRestriction SihirbazMasasi::restriction(std::size_t index) {
    // Dates arrive here already in the shown format, and the kind below tells the window which
    // editor fits the value.
    const auto panel = wizard_.KisitGoster(index);
    return {.op = static_cast<int>(panel.Operator),
            .value1 = panel.Deger1,
            .value2 = panel.Deger2,
            .andJoin = panel.Ve,
            .negated = panel.Degil,
            .kind = valueKind(wizard_.BaslikTipi(wizard_.Tanim.Kisitlar.at(index)))};
}

void SihirbazMasasi::storeRestriction(std::size_t index, const WizardRestriction& restriction) {
    // The operator comes as a plain number and would be cast to the enumeration unchecked.
    // Accepted are 0 up to kisitTurleri - 1, and the test comes before anything is stored.
    if (restriction.op < 0 || restriction.op >= kisitTurleri) throw ERangeError{};
    wizard_.KisitSakla(index, {static_cast<KisitTuru>(restriction.op), restriction.value1, restriction.value2,
                               restriction.andJoin, restriction.negated});
}

std::string SihirbazMasasi::lookUpValue(std::size_t index) {
    return wizard_.DegerSec(index);
}

void SihirbazMasasi::open(const std::string& file) {
    // A file that cannot be read leaves the wizard as it was.
    auto loaded = wizard_;
    // A report from a file does not belong to the sheet being edited, so a later run opens a new
    // sheet instead of clearing that one.
    loaded.MevcutSayfa = false;
    // Must come before AlanlariDoldur: the file names the source to read, and the load keeps the
    // file's settings from being reset to defaults.
    loaded.DosyaYukle(file);
    loaded.AlanlariDoldur();
    wizard_ = std::move(loaded);
}

std::optional<std::string> SihirbazMasasi::save(const std::string& file, const WizardOptions& options) {
    // The options are stored first, so the file carries what the window shows now. They remain in
    // the wizard even if the save returns no name.
    storeOptions(options);
    DefinitionAsMade made{wizard_.Tanim};
    if (!RaporSakla(file, wizard_.Tanim, made, RaporDosyaTuru::tanim, false)) return std::nullopt;
    return wizard_.Tanim.DosyaAdi;
}

void SihirbazMasasi::run(const WizardOptions& options) {
    storeOptions(options);
    // A run without fields gives nullptr and leaves the sheet of an earlier run remembered.
    if (auto* sheet = RaporuCalistir(wizard_, options, main_, current_)) sheet_ = sheet;
}

bool SihirbaziGoster(SihirbazMasasi& desk, const ReportWizardSheet& sheet) {
    auto* windows = sessionWindows();
    // A session without windows cannot show the wizard; false tells the caller so.
    if (windows == nullptr) return false;
    return windows->showReportWizard(sessionWindowHost(), sheet, desk);
}

namespace {

ReportWizardSheet wizardSheet(const TSihirbaz& wizard) {
    // Without a file name there is no stored draft to offer, the same condition that SayfayaAktar
    // applies.
    return {.caption = std::string{wizardCaption}, .storedDraftVisible = !wizard.Tanim.DosyaAdi.empty()};
}

} // namespace

void SihirbazPencereleriniBagla(TGRapMForm& main) {
    // The handler is kept in the main form and refers to that same form, so the form must stay in
    // place while the handler can be called.
    main.SihirbazGoster = [&main](TSihirbaz& wizard) {
        // The edited sheet is passed only when the wizard works on an existing one; otherwise a
        // run gets a sheet of its own.
        SihirbazMasasi desk{wizard, main, wizard.MevcutSayfa ? main.DuzenlenenSayfa() : nullptr};
        try {
            wizard.AlanlariDoldur();
        } catch (const std::exception& failure) {
            // The wizard opens with empty lists over a source that cannot be read.
            ShowMessageBox(failure.what(), MessageKind::error);
        }
        SihirbaziGoster(desk, wizardSheet(wizard));
    };
}

bool SerbestRaporAc(TGRapMForm& main) {
    TSihirbaz wizard;
    // Makes AlanlariDoldur use the plain column names as captions and the run leave out the
    // program number.
    wizard.Tanim.SerbestRapor = true;
    wizard.Tanim.KayitTuru = 0;
    ReportWizardSheet sheet{.caption = std::string{freeReportCaption}, .freeReport = true};
    try {
        sheet.views = SerbestRaporKaynaklari();
    } catch (const std::exception&) {
        // The window still opens without the views; this text goes to it in place of a message box
        // here.
        sheet.viewsFailure = "View isimlerini getirirken hata...";
        wizard.Tanim.SerbestRapor = false;
    }
    // No columns are read yet, because a free report gets its source when the person picks a view
    // and chooseSource runs. The wizard and the desk are locals, so both end with this call.
    SihirbazMasasi desk{wizard, main, nullptr};
    return SihirbaziGoster(desk, sheet);
}

} // namespace talvoren
