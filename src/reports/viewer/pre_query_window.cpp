#include "core/services/messages.hpp"
#include "core/services/window_host.hpp"
#include "core/sql/field_type.hpp"
#include "platform/windows/window_library.hpp"
#include "reports/viewer/pre_query.hpp"

#include <stdexcept>

namespace talvoren {
namespace {

using enum ReportCode;

constexpr int generalModule = 255;
constexpr int reportModule = 10;

std::string general(int number) {
    return ModuleMessageText(number, generalModule);
}

PreQueryRowCode codeOf(FilterRow code) {
    return static_cast<PreQueryRowCode>(static_cast<std::uint8_t>(code));
}

FilterRow rowOf(PreQueryRowCode code) {
    return static_cast<FilterRow>(static_cast<std::int8_t>(static_cast<std::uint8_t>(code)));
}

PreQueryPanel panelOf(const TKosulPaneli& kept) {
    return {.kind = kept.Kind,
            .value1 = kept.Value1,
            .value2 = kept.Value2,
            .andOrEnabled = kept.AndOrEnabled,
            .andOr = kept.AndOr,
            .negation = kept.Not,
            .dateEditors = kept.DateEditors,
            .firstEditor = kept.FirstEditor,
            .secondEditor = kept.SecondEditor};
}

TKosulPaneli keptOf(const PreQueryPanel& panel) {
    return {.Kind = panel.kind,
            .Value1 = panel.value1,
            .Value2 = panel.value2,
            .AndOrEnabled = panel.andOrEnabled,
            .AndOr = panel.andOr,
            .Not = panel.negation,
            .DateEditors = panel.dateEditors,
            .FirstEditor = panel.firstEditor,
            .SecondEditor = panel.secondEditor};
}

/// The first editor takes text, integers or decimals after the field; other types leave it as it was.
PreQueryValueKind valueKindOf(int type, PreQueryValueKind before) {
    switch (static_cast<TFieldType>(type)) {
    case TFieldType::ftString: return PreQueryValueKind::text;
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord: return PreQueryValueKind::integer;
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency: return PreQueryValueKind::floating;
    default: return before;
    }
}

} // namespace

void TOnSorguForm::RaporBtn1Click() {
    throw std::logic_error{"The pre-query form " + reportId_ + " has no report of its own"};
}

PreQuerySheet TOnSorguForm::sheet() const {
    PreQuerySheet sheet;
    sheet.caption = Caption;
    sheet.fields = SahaLB;
    sheet.orderFields = OrderSahaLB;
    for (const int number : {1230, 1231, 1232, 1233, 1234, 1235, 1236, 1364, 4214})
        sheet.kinds.push_back(general(number));
    sheet.andOr = {general(1216), general(1217)};
    sheet.negation = {general(1218), general(1219)};
    sheet.direction = {general(1241), general(1242)};
    sheet.output = {general(1244), general(1245), general(151)};
    sheet.orientation = {general(1252), general(1253)};
    // Row 4 holds the exchange rates; the general module's 199 is another text, so the report forms' own names it.
    sheet.scaleLabels = {general(623),  general(1713), general(1690), ModuleMessageText(199, reportModule),
                         general(1691), general(1714), general(1692), general(1699)};
    sheet.labels = {"KisitTabSheet=" + general(1224), "SiralamaTabSheet=" + general(1225),
                    "PrintTabSheet=" + general(1243)};
    return sheet;
}

std::vector<PreQueryRow> TOnSorguForm::rows() const {
    std::vector<PreQueryRow> shown;
    shown.reserve(KisitLB.size());
    for (const auto& row : KisitLB) shown.push_back({row.Caption, codeOf(row.Code)});
    return shown;
}

void TOnSorguForm::removeRow(int row) {
    if (row >= 0 && row < std::ssize(KisitLB)) KisitSil(row);
}

void TOnSorguForm::addParenthesis(PreQueryRowCode code) {
    ParantezEkle(rowOf(code));
}

int TOnSorguForm::fieldTypeOfRow(int row) const {
    return settings().read<fieldType>(SahaNoBul(KisitLB.at(row).Caption));
}

PreQueryPanel TOnSorguForm::editCondition(int row) const {
    auto panel = panelOf(KosulDuzenle(row));
    panel.valueKind = valueKindOf(fieldTypeOfRow(row), PreQueryValueKind::text);
    return panel;
}

PreQueryPanel TOnSorguForm::showCondition(int row) const {
    return panelOf(KosulGoster(row));
}

void TOnSorguForm::chooseKind(int row, PreQueryPanel& panel) const {
    auto kept = keptOf(panel);
    KosulTuruSec(row, kept);
    const auto before = panel.valueKind;
    panel = panelOf(kept);
    panel.valueKind = valueKindOf(fieldTypeOfRow(row), before);
}

bool TOnSorguForm::acceptCondition(int row, const PreQueryPanel& panel) {
    return row >= 0 && row < std::ssize(KisitLB) && KosulKabul(row, keptOf(panel));
}

void TOnSorguForm::addLevels(const std::vector<int>& fields, int direction) {
    SiralamaRG = direction;
    SiralamaEkle(fields);
}

void TOnSorguForm::removeLevel(int level) {
    if (level >= 0 && level < std::ssize(OrderLB)) SiralamaSil(level);
}

PreQueryLevel TOnSorguForm::level(int level) const {
    return {settings().read<sortAscending>(level), settings().read<totalAtChange>(level)};
}

void TOnSorguForm::setLevel(int level, const PreQueryLevel& settings) {
    SiralamaAyarla(level, settings.ascending, settings.totalsAtChange);
}

PreQueryOptions TOnSorguForm::options() const {
    return {.cumulative = KumDokCB,
            .countAtBreaks = KirKaySay,
            .headerField = BaslikSaha,
            .output = EkranYazici,
            .orientation = LandScape,
            .companyName = SirketAdi,
            .dateTime = TarihSaat,
            .title = BaslikYaz,
            .pageNumber = SayfaNo,
            .titleText = Baslik,
            .excelFile = ExcelDosya,
            .textFile = TextDosya,
            .htmlFile = HTMLDosya,
            .draft = TaslakCB,
            .linesPerPage = Perfore,
            .storedDraft = cbSakTas,
            .copies = Kopya,
            .printerSetup = YaziciAyar,
            .suppressZeros = SifirBasma,
            .signFiles = cbSignFiles,
            .signFilesEnabled = true};
}

void TOnSorguForm::setOptions(const PreQueryOptions& options) {
    KumDokCB = options.cumulative;
    KirKaySay = options.countAtBreaks;
    BaslikSaha = options.headerField;
    EkranYazici = options.output;
    LandScape = options.orientation;
    SirketAdi = options.companyName;
    TarihSaat = options.dateTime;
    BaslikYaz = options.title;
    SayfaNo = options.pageNumber;
    Baslik = options.titleText;
    ExcelDosya = options.excelFile;
    TextDosya = options.textFile;
    HTMLDosya = options.htmlFile;
    TaslakCB = options.draft;
    Perfore = options.linesPerPage;
    cbSakTas = options.storedDraft;
    Kopya = options.copies;
    YaziciAyar = options.printerSetup;
    SifirBasma = options.suppressZeros;
    cbSignFiles = options.signFiles;
}

PreQueryButtons TOnSorguForm::state(bool commandsEnabled) {
    ButtonPanelEnabled = commandsEnabled;
    const auto state = DurumGuncelle();
    return {.start = state.RaporBtn1,
            .readDraft = state.btnOku,
            .saveDraft = state.btnSakla,
            .storedDraftShown = state.cbSakTasVisible,
            .closeParenthesis = state.tbParBitir,
            .open = state.mnParAc,
            .openAnd = state.mnAndParAc,
            .openOr = state.mnOrParAc,
            .openNot = state.mnNotParAc,
            .cumulative = state.KumDokCB};
}

bool OnSorguFormuAc(std::shared_ptr<TOnSorguForm> form) {
    auto* windows = sessionWindows();
    if (windows == nullptr) return false;
    form->FormShow();
    windows->openPreQuery(sessionWindowHost(), std::move(form));
    return true;
}

} // namespace talvoren
