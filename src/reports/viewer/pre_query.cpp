/*
 * Keeps the filter, sort and scale choices made before a report runs, and hands them to the report
 * form. KisitLB and OrderLB hold the shown rows, while the Ayarlar arrays hold what each row means
 * under the same index, so an edit has to move both in step. FormShow stores the field types and
 * captions by which later steps look fields up. KosulKabul turns a panel into a stored literal,
 * and KosulDegerleri reads it back. RaporFormunaAktar copies the settings out and then empties the
 * lists, while rebuildLists goes from the arrays to the lists.
 */
#include "reports/viewer/pre_query.hpp"

#include "core/data/query.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/dialect.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "reports/viewer/report_form.hpp"
#include "reports/viewer/report_window.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace talvoren {
namespace {

using enum ReportCode;

// rebuildLists reads this byte back through a signed one, so a negative code survives: -1 is
// stored as 255 and comes back as -1.
constexpr std::uint8_t byteOf(FilterRow code) {
    return static_cast<std::uint8_t>(code);
}

// Written by exclusion, so a new FilterRow value counts as an opening bracket unless it is added
// here.
constexpr bool isOpening(FilterRow code) {
    return code != FilterRow::condition && code != FilterRow::close;
}

bool isBetween(int kind) {
    return kind == static_cast<int>(FilterOperator::between);
}

bool takesNoValue(int kind) {
    return kind == static_cast<int>(FilterOperator::isEmpty);
}

/// The value of one literal from `position`: a quoted text without its quotes, anything else up to " And ".
std::string literalAt(std::string_view stored, std::size_t& position) {
    std::string value;
    if (position < stored.size() && stored[position] == '\'') {
        for (++position; position < stored.size(); ++position) {
            if (stored[position] != '\'') {
                value += stored[position];
            } else if (position + 1 < stored.size() && stored[position + 1] == '\'') {
                // A doubled quote inside the literal stands for one quote: 'O''Neil' gives O'Neil.
                // A single quote ends the literal, and without one the text runs to the end.
                value += '\'';
                ++position;
            } else {
                ++position;
                break;
            }
        }
        return value;
    }
    // Only unquoted literals are cut at the separator; " And " inside quotes was already taken as
    // content above. The position stops on the separator, which KosulDegerleri then skips.
    const auto end = stored.find(" And ", position);
    value = stored.substr(position, end == std::string_view::npos ? std::string_view::npos : end - position);
    position = end == std::string_view::npos ? stored.size() : end;
    return value;
}

// The scale rows 1..8, by the NDS kind each holds.
constexpr std::array scaleKinds{1, 6, 3, 7, 4, 8, 5, 2};

} // namespace

// Splits a stored condition into the one or two values its editors show, undoing what KosulKabul
// joined. For example, 'A And B' And 'C' gives "A And B" and "C". An empty text gives no values.
std::vector<std::string> KosulDegerleri(std::string_view stored, bool date) {
    std::vector<std::string> values;
    std::size_t position = 0;
    while (position < stored.size() && values.size() < 2) {
        // Noted before literalAt moves the position. A quoted '007' is text and keeps its zeros,
        // where an unquoted number is parsed and written anew.
        const bool quoted = stored[position] == '\'';
        auto value = literalAt(stored, position);
        if (date) {
            value = DbDateStrToShownDate(value);
        } else if (const auto number = tryParseFloat(value); number && !quoted) {
            // Back in the session's separator, as the number was typed.
            value = ReplaceChar('.', currentFormats().decimalSeparator, fmt::format("{}", *number));
        }
        values.push_back(std::move(value));
        // Skips the five characters of the separator, so that the next round starts on the second
        // literal. The position is at most the text's length, which substr still accepts.
        if (stored.substr(position, 5) == " And ") position += 5;
    }
    return values;
}

TOnSorguForm::TOnSorguForm(int ModulNo, int ProgramNo, std::string ReportId)
    : reportId_{std::move(ReportId)}, moduleNo_{ModulNo}, programNo_{ProgramNo} {
    OlcekHazirla();
}

void TOnSorguForm::FormActivate() const {
    session().FormBasligi = Caption;
}

// The report id keeps apart the names of forms that share an inherited name: "Form" with id "R12"
// gives "Form_R12".
std::string TOnSorguForm::ObjectName(std::string_view inherited) const {
    return fmt::format("{}_{}", inherited, reportId_);
}

// Opens the report's query to learn its columns. With no query text nothing is touched, neither
// the settings nor the captions. SahaLB has to be filled beforehand, as its captions are stored
// here for SahaNoBul.
void TOnSorguForm::FormShow() {
    if (stquery.empty()) return;
    TXQuery query;
    query.OpenSQL(stquery);
    const auto table = trim(query.GetTableNameFromSQL());
    // Columns past maxRows are left out, because the arrays are written for that many fields.
    for (int field = 0; field < std::min(query.InternalFieldCount(), maxRows); ++field) {
        const auto name = query.Fields(field).FieldName();
        Ayarlar.write<fieldColumn>(field, table.empty() ? name : table + "." + name);
        Ayarlar.write<fieldType>(field, static_cast<int>(query.Fields(field).DataType()));
    }
    // Clears the conditions and sort levels but not the column names and types just written, so it
    // can stand after the loop.
    AyarlariSifirla();
    for (int field = 0; field < std::min(static_cast<int>(SahaLB.size()), maxRows); ++field)
        Ayarlar.write<fieldListText>(field, SahaLB[field]);
    Baslik = Caption;
    companyName_ = session().FirmaAdi;
    readDefaultFolder();
    BaslikSahaItems = SahaLB;
}

// Puts the per-row settings back to their start: each condition as written, joined by And, and
// each sort level ascending. KisitLB and OrderLB are not touched, so a caller that wants an empty
// form must clear them too, as RaporFormunaAktar does.
void TOnSorguForm::AyarlariSifirla() {
    for (const auto code : {conditionField, conditionKind, conditionValue, rowCode}) Ayarlar.reset(code);
    for (int row = 0; row < maxRows; ++row) {
        Ayarlar.write<conditionAsWritten>(row, true);
        Ayarlar.write<conditionAnd>(row, true);
    }
    Ayarlar.reset(totalAtChange);
    Ayarlar.reset(sortField);
    for (int level = 0; level < maxLevels; ++level) Ayarlar.write<sortAscending>(level, true);
    BaslikSaha = -1;
    OlcekHazirla();
}

int TOnSorguForm::SahaNoBul(std::string_view caption) const {
    // Code 2 keeps 50 characters of a caption.
    const auto kept = leftText(caption, fieldListTextSize);
    // The first match wins, so captions alike in their kept characters give the lowest field. A
    // caption that is not found gives 0, the same answer as for the first field.
    for (int field = 0; field < maxRows; ++field)
        if (settings().read<fieldListText>(field) == kept) return field;
    return 0;
}

// Adds the row to the list alone; its condition is stored later by KosulKabul. Until then
// conditionField has no value for it and ListeGecerli refuses the list. A full list stays as it
// is.
void TOnSorguForm::KisitEkle(int field) {
    if (std::ssize(KisitLB) >= maxRows) return;
    KisitLB.push_back({SahaLB.at(field), FilterRow::condition});
}

// The row must exist in the list. Erasing it without moving the arrays would leave every later
// caption beside its predecessor's condition.
void TOnSorguForm::KisitSil(int row) {
    KisitLB.erase(KisitLB.begin() + row);
    moveRowsUp(row);
}

// Copies upwards in rising order, so each row is read before it is overwritten: from 2, row 3 goes
// to 2, then row 4 to 3. A further array kept per condition row needs its own line here.
void TOnSorguForm::moveRowsUp(int from) {
    for (int row = from; row < maxRows - 1; ++row) {
        Ayarlar.write<conditionField>(row, Ayarlar.read<conditionField>(row + 1));
        Ayarlar.write<conditionKind>(row, Ayarlar.read<conditionKind>(row + 1));
        Ayarlar.write<conditionValue>(row, Ayarlar.read<conditionValue>(row + 1));
        Ayarlar.write<conditionAsWritten>(row, Ayarlar.read<conditionAsWritten>(row + 1));
        Ayarlar.write<conditionAnd>(row, Ayarlar.read<conditionAnd>(row + 1));
        Ayarlar.write<rowCode>(row, Ayarlar.read<rowCode>(row + 1));
    }
    // After the loop the last row still holds its old content, a duplicate of the row before it,
    // so it is emptied by hand.
    constexpr int last = maxRows - 1;
    Ayarlar.write<conditionField>(last, noReportValue);
    Ayarlar.write<conditionKind>(last, noReportValue);
    Ayarlar.write<conditionValue>(last, "");
    Ayarlar.write<conditionAsWritten>(last, true);
    Ayarlar.write<conditionAnd>(last, true);
    Ayarlar.write<rowCode>(last, byteOf(FilterRow::condition));
}

std::string TOnSorguForm::captionOf(FilterRow code) {
    switch (code) {
    case FilterRow::open: return "(";
    case FilterRow::openAnd: return "And (";
    case FilterRow::openOr: return "Or (";
    case FilterRow::openNot: return "Not (";
    case FilterRow::close: return ")";
    // Named instead of covered by a default, so that a compiler can warn about an enumerator
    // without a caption. A condition has none here, as its caption is the field's.
    case FilterRow::condition: break;
    }
    return {};
}

void TOnSorguForm::ParantezEkle(FilterRow code) {
    if (code == FilterRow::condition || std::ssize(KisitLB) >= maxRows) return;
    KisitLB.push_back({captionOf(code), code});
    // The index is the new last row. The code must be stored as well, since rebuildLists knows
    // brackets only from rowCode.
    Ayarlar.write<rowCode>(static_cast<int>(KisitLB.size()) - 1, byteOf(code));
}

bool TOnSorguForm::isDateField(int field) const {
    const auto type = settings().read<fieldType>(field);
    return type == static_cast<int>(TFieldType::ftDate) || type == static_cast<int>(TFieldType::ftDateTime);
}

void TOnSorguForm::showStored(int row, TKosulPaneli& panel) const {
    const int field = settings().read<conditionField>(row);
    // The test for a missing field comes first, because noReportValue must not be used as an index
    // into the field types. The result also decides how the literal is read below.
    panel.DateEditors = field != noReportValue && isDateField(field);
    // The value as the user typed it: the literal read back, quotes inside it kept.
    const auto values = KosulDegerleri(settings().read<conditionValue>(row), panel.DateEditors);
    panel.Value1 = values.empty() ? std::string{} : values[0];
    panel.Value2 = values.size() < 2 ? std::string{} : values[1];
}

TKosulPaneli TOnSorguForm::KosulDuzenle(int row) const {
    TKosulPaneli panel;
    const int kind = settings().read<conditionKind>(row);
    panel.Kind = kind == noReportValue ? 0 : kind;
    // A joining word needs something before it: the first row has nothing, and a row right after
    // an opening bracket starts its group.
    panel.AndOrEnabled = row > 0 && !isOpening(KisitLB.at(row - 1).Code);
    showStored(row, panel);
    panel.SecondEditor = isBetween(panel.Kind);
    panel.FirstEditor = !takesNoValue(panel.Kind);
    return panel;
}

TKosulPaneli TOnSorguForm::KosulGoster(int row) const {
    TKosulPaneli panel;
    const int kind = settings().read<conditionKind>(row);
    // A row without a stored condition gives the panel's defaults.
    if (kind == noReportValue) return panel;
    panel.Kind = kind;
    showStored(row, panel);
    panel.AndOrEnabled = row > 0;
    // The radio choices run opposite to the stored flags: And is true and choice 0, Or is false
    // and choice 1. The Not choice below follows the same pattern, and KosulKabul reverses both.
    panel.AndOr = settings().read<conditionAnd>(row) ? 0 : 1;
    panel.Not = settings().read<conditionAsWritten>(row) ? 0 : 1;
    panel.SecondEditor = isBetween(kind);
    panel.FirstEditor = !takesNoValue(kind);
    return panel;
}

void TOnSorguForm::KosulTuruSec(int row, TKosulPaneli& panel) const {
    // Looks the field up by its caption, because a row that was just added has no conditionField
    // yet.
    const auto type = settings().read<fieldType>(SahaNoBul(KisitLB.at(row).Caption));
    panel.DateEditors =
        type >= static_cast<int>(TFieldType::ftDate) && type <= static_cast<int>(TFieldType::ftDateTime);
    panel.SecondEditor = isBetween(panel.Kind);
    panel.FirstEditor = !takesNoValue(panel.Kind);
}

// Checks everything before the first write, so an answer of false leaves the row's stored
// condition as it was. Bracket rows and a panel with no kind chosen are refused.
bool TOnSorguForm::KosulKabul(int row, const TKosulPaneli& panel) {
    if (panel.Kind < 0 || KisitLB.at(row).Code != FilterRow::condition) return false;
    const int field = SahaNoBul(KisitLB[row].Caption);
    const auto type = static_cast<TFieldType>(Ayarlar.read<fieldType>(field));
    auto first = panel.Value1;
    auto second = panel.Value2;
    if (isDateField(field)) {
        // Typed as a person reads dates, else as the session writes them; the literal is made from the latter.
        const auto asDate = [&](std::string& text) {
            // The order matters where both formats can read a text: if the shown format is day
            // first and the session's month first, 03/04 is taken as 3 April.
            auto date = tryParseDate(text, shownFormats());
            if (!date) date = tryParseDate(text, currentFormats());
            if (date) text = dateToText(*date, currentFormats());
            return date.has_value();
        };
        if (isBetween(panel.Kind) && !asDate(second)) return false;
        if (!takesNoValue(panel.Kind) && !asDate(first)) return false;
    }
    auto literal = FilterValueToSql(type, first).str();
    // Joined by the very separator KosulDegerleri splits at: the literals 5 and 10 become "5 And
    // 10". Changing one side means changing the other.
    if (isBetween(panel.Kind)) literal += " And " + FilterValueToSql(type, second).str();
    // A literal cut to the array's size would end inside its quotes.
    if (textLength(literal) > maxConditionText) return false;
    Ayarlar.write<conditionField>(row, field);
    Ayarlar.write<conditionKind>(row, panel.Kind);
    Ayarlar.write<conditionValue>(row, literal);
    Ayarlar.write<conditionAnd>(row, panel.AndOr == 0);
    Ayarlar.write<conditionAsWritten>(row, panel.Not == 0);
    return true;
}

void TOnSorguForm::SiralamaEkle(const std::vector<int>& fields) {
    for (const int field : fields) {
        // Stops at the first field that finds no free level; those added before it stay.
        if (std::ssize(OrderLB) >= maxLevels) return;
        const auto& caption = OrderSahaLB.at(field);
        if (std::ranges::find(OrderLB, caption) != OrderLB.end()) continue;
        OrderLB.push_back(caption);
        const int level = static_cast<int>(OrderLB.size()) - 1;
        Ayarlar.write<sortField>(level, SahaNoBul(caption));
        // Only a choice above 0 sorts descending, so -1, like 0, gives ascending.
        Ayarlar.write<sortAscending>(level, SiralamaRG <= 0);
    }
}

// The level must exist in OrderLB. The three sort arrays close the gap along with the list, and
// the freed last level goes back to ascending without totals.
void TOnSorguForm::SiralamaSil(int level) {
    OrderLB.erase(OrderLB.begin() + level);
    for (int at = level; at < maxLevels - 1; ++at) {
        Ayarlar.write<sortField>(at, Ayarlar.read<sortField>(at + 1));
        Ayarlar.write<sortAscending>(at, Ayarlar.read<sortAscending>(at + 1));
        Ayarlar.write<totalAtChange>(at, Ayarlar.read<totalAtChange>(at + 1));
    }
    Ayarlar.write<sortField>(maxLevels - 1, noReportValue);
    Ayarlar.write<sortAscending>(maxLevels - 1, true);
    Ayarlar.write<totalAtChange>(maxLevels - 1, false);
}

void TOnSorguForm::SiralamaAyarla(int level, bool ascending, bool totals) {
    Ayarlar.write<sortAscending>(level, ascending);
    Ayarlar.write<totalAtChange>(level, totals);
}

void TOnSorguForm::OlcekYaz(int row, std::string_view text) {
    // The grid and a draft hold the scale as it is shown, thousand separators and all.
    const auto value = SafeStrToFloat(text);
    // Rows count from 1 and scales_ from 0; at() raises for a row outside it. A scale of 0 becomes
    // 1, because the scales are handed over as divisors.
    scales_.at(row - 1) = value == 0 ? "1" : FormatNumber(-1, true, value);
}

// The opening kinds count alike, with And, Or or Not, because each is ended by the same plain
// closing row.
int TOnSorguForm::openings() const {
    return static_cast<int>(std::ranges::count_if(KisitLB, [](const auto& row) { return isOpening(row.Code); }));
}

int TOnSorguForm::closings() const {
    return static_cast<int>(std::ranges::count(KisitLB, FilterRow::close, &KisitSatiri::Code));
}

// Says whether the list may run or be saved. An empty list is valid, as is one with as many
// closings as openings, no empty pair of brackets, and a stored field for each condition.
bool TOnSorguForm::ListeGecerli() const {
    if (openings() != closings()) return false;
    for (std::size_t row = 0; row < KisitLB.size(); ++row) {
        const auto code = KisitLB[row].Code;
        if (isOpening(code) && row + 1 < KisitLB.size() && KisitLB[row + 1].Code == FilterRow::close) return false;
        if (code == FilterRow::condition && settings().read<conditionField>(static_cast<int>(row)) == noReportValue)
            return false;
    }
    return true;
}

OnSorguDurumu TOnSorguForm::DurumGuncelle() {
    OnSorguDurumu state;
    const bool valid = ListeGecerli();
    state.RaporBtn1 = valid && ButtonPanelEnabled;
    state.btnOku = !reportId_.empty() && ButtonPanelEnabled;
    state.btnSakla = state.btnOku && valid;
    state.cbSakTasVisible = state.btnOku;
    state.KumDokCB = !OrderLB.empty();
    // More than a query of the state: with no sort level left, the cumulative choice itself is
    // switched off.
    if (!state.KumDokCB) KumDokCB = false;
    const auto last = KisitLB.empty() ? std::optional<FilterRow>{} : KisitLB.back().Code;
    // A bracket can be closed only while one is open, and not straight after an opening, which
    // would make an empty pair.
    state.tbParBitir = last && !isOpening(*last) && openings() > closings();
    // A plain bracket starts the list or nests in another plain one. After a condition or a
    // closing, the And and Or forms below apply instead, as a join is needed there.
    state.mnParAc = !last || *last == FilterRow::open;
    state.mnNotParAc = last == FilterRow::open;
    state.mnOrParAc = state.mnAndParAc = last && !isOpening(*last);
    return state;
}

// Moves the choices into the report form and its workbook, then empties this form. The order
// counts: whatever is read from the lists, arrays or scales must be taken before AyarlariSifirla
// and the clears near the end.
TRaporFormAyarlari TOnSorguForm::RaporFormunaAktar(TBasisRaporForm& form) {
    // Called first because it can clear KumDokCB, which is handed on below.
    const auto state = DurumGuncelle();
    form.ReportUniqueID = reportId_;
    form.StoredDraft = state.cbSakTasVisible && cbSakTas && TaslakCB;
    // Keeps the cast within 0..2: -1 becomes 0 and 5 becomes 2.
    form.PrinterOperations = static_cast<TYaziciIslemi>(std::clamp(EkranYazici, 0, 2));
    if (form.RaporFormKendiKapanir() && !TaslakCB) form.YaziciAyariniAktar();
    if (YaziciAyar) YaziciAyariGoster(form, TaslakCB);

    auto& book = form.RaporBook;
    book.SetPrintGridLines(false);
    book.SetPrintLeftMargin(0.5);
    book.SetPrintScaleFitToPage(true);
    book.SetPrintScaleFitVPages(30000);
    book.SetPrintScaleFitHPages(1);
    // Draft printing takes its title rows from this range too, so row 1 heads the pages there as
    // well.
    book.SetPrintTitles("A1:IV1");
    book.SetPrintHeader("");
    book.SetPrintFooter("");

    form.SetProgramKodu(moduleNo_, programNo_);
    form.HucreStilleri = InitReportGridStyles();
    form.ProgramNumber = static_cast<std::uint16_t>(session().GetProgramNo());
    if (LandScape == 1) book.SetPrintLandscape(true);

    form.Draft = TaslakCB;
    // Text that is no number, or one beyond 16 bits such as 70000, leaves the form's own page
    // length. A small one such as 5 passes here and becomes 66 in draft printing.
    if (const auto lines = tryParseInteger(trim(Perfore)); lines && *lines >= INT16_MIN && *lines <= INT16_MAX)
        form.Perforated = static_cast<std::int16_t>(*lines);
    form.ReportSignFiles = cbSignFiles;

    std::string header;
    if (SirketAdi) header += "&L" + leftText(companyName_, 40);
    if (BaslikYaz) header += "&C" + Baslik;
    if (TarihSaat) header += "&R" + form.TarihSaatMetni();
    book.SetPrintHeader(header);
    form.PrintHeader = book.PrintHeader();
    // Draft printing looks only at whether the footer is empty: any text makes it print its own
    // page number and reserve two more lines.
    if (SayfaNo) book.SetPrintFooter("&R&P");
    form.PrintFooter = book.PrintFooter();

    const auto handOver = [&](const std::string& name, std::string& target) {
        // A name that is still just the default folder names no file, so the form keeps what it
        // has.
        if (!sameText(name, defaultFolder_)) target = name;
    };
    handOver(ExcelDosya, form.ReportExcelFileName);
    handOver(TextDosya, form.ReportTextFileName);
    handOver(HTMLDosya, form.ReportHTMLFileName);

    form.Caption = Caption;
    book.SetSelection(1, 1, sheets::MaxSheetRows, sheets::MaxSheetCols);
    book.SetNumberFormat("#,##0");
    // Narrows the selection to the first cell again, so that later formatting does not fall on the
    // whole sheet.
    book.SetSelection(1, 1, 1, 1);

    TRaporFormAyarlari kept;
    // The counts are kept in the result because the lists are cleared before it is returned.
    kept.KisitSayisi = static_cast<int>(KisitLB.size());
    kept.SiralamaSayisi = static_cast<std::uint8_t>(OrderLB.size());
    kept.KumulatifDokum = KumDokCB;
    form.RecordCountOnSubTotal = KirKaySay;
    kept.BaslikSaha =
        BaslikSaha >= 0 && BaslikSaha < std::ssize(BaslikSahaItems) ? SahaNoBul(BaslikSahaItems[BaslikSaha]) : -1;

    copyPreQuerySettings(Ayarlar, form.ReportData_);
    for (int row = 1; row <= scaleRows; ++row) {
        // The divisor is stored under the kind, not the row: row 2 goes to index 6 and row 8 to
        // index 2.
        form.ReportData_.write<scaleDivisor>(scaleKinds[row - 1], SafeStrToFloat(scales_[row - 1]));
    }
    const auto copies = tryParseInteger(trim(Kopya));
    // The count must fit one byte: "3" gives 3, while an empty text or "300" gives 1.
    form.CopyCount = copies && *copies >= 0 && *copies <= 255 ? static_cast<std::uint8_t>(*copies) : 1;

    AyarlariSifirla();
    KisitLB.clear();
    OrderLB.clear();
    book.SetShowZeroValues(!SifirBasma);
    return kept;
}

// Rebuilds the shown rows from the arrays. A condition row without a field is passed over, which
// also drops the unused rows at the end. List and array positions agree only if the used rows
// stand without a gap; btnSakla is offered only for a valid list, which has none.
void TOnSorguForm::rebuildLists() {
    KisitLB.clear();
    for (int row = 0; row < maxRows; ++row) {
        const auto code = static_cast<FilterRow>(static_cast<std::int8_t>(Ayarlar.read<rowCode>(row)));
        if (code != FilterRow::condition) {
            KisitLB.push_back({captionOf(code), code});
            continue;
        }
        const int field = Ayarlar.read<conditionField>(row);
        if (field != noReportValue && field < std::ssize(SahaLB)) KisitLB.push_back({SahaLB[field], code});
    }
    OrderLB.clear();
    for (int level = 0; level < maxLevels; ++level) {
        const int field = Ayarlar.read<sortField>(level);
        // A stored field beyond the present SahaLB has no caption to show and is left out.
        if (field != noReportValue && field < std::ssize(SahaLB)) OrderLB.push_back(SahaLB[field]);
    }
}

void TOnSorguForm::Mesaj(int message, int wParam) {
    if (message == readDraftMessage && wParam == readDraftParam) btnOkuClick();
}

} // namespace talvoren
