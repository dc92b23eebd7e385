/*
 * Turns a view, a field list and a filter into a stored report definition, and runs such a
 * definition into rows and a printable sheet. In the wizard, setView sets columns_, view_ and
 * frame_ together, the field and page methods work on them, and Tanim gathers them for Bitir and
 * Calistir to hand to the host. LoadReportContent goes the other way, from content to state. In
 * the grid, load fills loaded_, result_ and headings_, from which printed() makes the sheet on
 * demand.
 */
#include "reports/objects/relational_controls.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"
#include "reports/viewer/report_form.hpp"
#include "reports/viewer/report_sheet_form.hpp"
#include "reports/wizard/report_sql.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace talvoren {
namespace {

// turnPage and the allowed tests compare pages by this order, so a new page has to go in its place
// and wizardPages has to grow with it.
enum WizardPage : int { viewPage, fieldsPage, filterPage, printPage };
constexpr int wizardPages = 4;
constexpr std::string_view contentName = "the report content";

// The loop runs up to and including the end of the text, so an empty text gives one empty item,
// which is dropped like other blanks. Quotes go when they stand at both ends after trimming:
// "STOCK A", ,B gives STOCK A and B.
std::vector<std::string> commaItems(std::string_view text) {
    std::vector<std::string> items;
    for (std::size_t start = 0; start <= text.size();) {
        auto end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        auto item = trim(text.substr(start, end - start));
        if (item.size() >= 2 && item.front() == '"' && item.back() == '"') item = item.substr(1, item.size() - 2);
        if (!item.empty()) items.push_back(std::move(item));
        start = end + 1;
    }
    return items;
}

/// The captions that the host answers for the fields of a source: "FIELD=caption" lines.
std::map<std::string, std::string, CaseBlindLess>
askCaptions(const std::function<void(const std::string&, const std::string&, std::string&)>& event,
            const std::string& source, const std::vector<std::string>& names) {
    std::map<std::string, std::string, CaseBlindLess> captions;
    if (!event) return captions;
    std::string answer;
    event(source, linesText(names), answer);
    for (const auto& line : listLines(answer)) {
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        // The first equals sign parts name from caption, so A=B=C gives A the caption B=C; of two
        // lines for one field emplace keeps the first.
        captions.emplace(line.substr(0, equals), line.substr(equals + 1));
    }
    return captions;
}

} // namespace

std::vector<std::string> listLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        auto line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

std::string linesText(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// The wizard.

TQLRWizardAX::TQLRWizardAX() = default;
TQLRWizardAX::~TQLRWizardAX() = default;

void TQLRWizardAX::fillViews() {
    std::string list;
    if (OnFillMainList) OnFillMainList(list);
    views_ = commaItems(list);
}

// The host is asked once, at first need. An empty answer still fills the optional, so it is not
// asked again.
const std::vector<std::string>& TQLRWizardAX::viewNames() {
    if (!views_) fillViews();
    return *views_;
}

std::string TQLRWizardAX::columnCaption(const std::string& name) const {
    const auto found = std::ranges::find_if(columns_, [&](const auto& column) { return sameText(column.name, name); });
    return found == columns_.end() || found->caption.empty() ? name : found->caption;
}

void TQLRWizardAX::applyFixedFields() {
    frame_->SetFixFldList(commaItems(FixFilterFlds));
}

// Choosing the current view again returns early, as setView would replace the filter frame and
// clear the chosen fields.
void TQLRWizardAX::selectView(const std::string& view) {
    if (sameText(view, view_)) return;
    setView(view, false);
}

// The lookup, the column read and the host's captions work on locals, and the members change only
// after them, so a failure up to there leaves the old view whole. view_ takes the spelling of the
// list, not the caller's.
void TQLRWizardAX::setView(const std::string& view, bool keepFields) {
    const auto& views = viewNames();
    const auto listed = std::ranges::find_if(views, [&](const auto& name) { return sameText(name, view); });
    if (listed == views.end())
        throw Exception{fmt::format("{} is not among the views of the company's database", view)};

    TBasisDataGlobal global = CurrentDataGlobal();
    if (OnGetGlobalParams) OnGetGlobalParams(global);
    // Held in a name so that the globals, which the host may just have changed, stay entered while
    // the columns are read; an unnamed result would end on this line.
    const auto scope = global.enter();
    std::vector<ViewColumn> columns;
    std::vector<FrameField> fields;
    std::vector<std::string> names;
    for (const auto& column : KaynakKolonlari(*listed)) {
        columns.push_back({.name = column.name, .type = column.type});
        fields.push_back({column.name, column.type});
        names.push_back(column.name);
    }
    const auto captions = askCaptions(OnReqSrcFldNames, *listed, names);
    for (auto& column : columns)
        if (const auto found = captions.find(column.name); found != captions.end()) column.caption = found->second;
    auto frame = std::make_unique<TViewKisit>();
    frame->InitFields(std::move(fields), {}, "");

    view_ = *listed;
    columns_ = std::move(columns);
    frame_ = std::move(frame);
    applyFixedFields();
    if (!keepFields) fields_.clear();
}

// The field is kept in the column's own spelling, which is why an exact comparison finds a repeat.
// A repeat is passed over before the limit is tested, so naming a chosen field again does not
// raise on a full list.
void TQLRWizardAX::appendField(const std::string& name) {
    const auto column = std::ranges::find_if(columns_, [&](const auto& each) { return sameText(each.name, name); });
    if (column == columns_.end()) throw Exception{fmt::format("{} is no column of the view {}", name, view_)};
    if (std::ranges::find(fields_, column->name) != fields_.end()) return;
    if (fields_.size() >= qlrMostFields) throw Exception{fmt::format("A report has at most {} fields", qlrMostFields)};
    fields_.push_back(column->name);
}

void TQLRWizardAX::dropField(std::size_t index) {
    if (index >= fields_.size()) throw EListError{static_cast<std::int64_t>(index)};
    fields_.erase(fields_.begin() + static_cast<std::ptrdiff_t>(index));
}

// A move past either end does nothing: index 0 with step -1 has the target -1 and returns. The
// target is signed so that this does not wrap.
void TQLRWizardAX::shiftField(std::size_t index, int step) {
    const auto target = static_cast<std::ptrdiff_t>(index) + step;
    if (index >= fields_.size() || target < 0 || target >= static_cast<std::ptrdiff_t>(fields_.size())) return;
    std::swap(fields_[index], fields_[static_cast<std::size_t>(target)]);
}

bool TQLRWizardAX::backAllowed() const {
    return !StdReportMode && page_ > viewPage;
}

bool TQLRWizardAX::forwardAllowed() const {
    if (StdReportMode || page_ >= printPage) return false;
    if (page_ == viewPage) return !view_.empty();
    return !fields_.empty();
}

bool TQLRWizardAX::finishAllowed() const {
    return !StdReportMode && !view_.empty() && !fields_.empty();
}

// The host is told before the tests, so it hears a cancel even though the page then stays, and it
// can refuse the change through allowed.
void TQLRWizardAX::turnPage(int next, bool cancelled) {
    bool allowed = true;
    if (OnPageBtnClick) OnPageBtnClick(page_, next, wizardPages, cancelled, allowed);
    if (cancelled || !allowed || next == page_ || next < viewPage || next > printPage) return;
    if (next > page_ ? !forwardAllowed() : !backAllowed()) return;
    page_ = next;
}

void TQLRWizardAX::requireReport() const {
    if (view_.empty()) throw Exception{"Choose the view that the report reads"};
    if (fields_.empty()) throw Exception{"Choose the fields of the report"};
}

IliskiselRaporTanimi TQLRWizardAX::Tanim() const {
    return {.Baslik = Baslik,
            .Gorunum = view_,
            .Alanlar = fields_,
            .Kisitlar = frame_ ? storedRestrictions(frame_->GetMetadataXML()) : std::string{},
            .Yatay = Yatay,
            .SirketAdiBas = SirketAdiBas};
}

void TQLRWizardAX::Bitir() {
    requireReport();
    // The content is made first, so that a filter that cannot be stored fails before anything is written.
    const auto content = Icerik();
    const auto chosen = saveDialog ? saveDialog(Baslik) : std::nullopt;
    if (!chosen) return;
    // Starts as false, so without an OnFinishSQL handler the content is run and no file is
    // written.
    bool save = false;
    if (OnFinishSQL) OnFinishSQL(save);
    if (save) {
        auto file = *chosen;
        if (!std::filesystem::path{file}.has_extension()) file += ".qlr";
        writeRelationalFile(file, Tanim());
        if (OnFileExecute) OnFileExecute(file);
    } else if (OnReportContentExecute) {
        OnReportContentExecute(content);
    }
    if (OnAfterFinish) OnAfterFinish();
}

void TQLRWizardAX::Calistir() {
    requireReport();
    if (OnReportContentExecute) OnReportContentExecute(Icerik());
}

int TQLRWizardAX::LoadReportContent(const std::string& content) {
    const auto tanim = readRelationalContent(content, contentName);
    const auto before = std::make_tuple(view_, columns_, fields_);
    // The old frame is moved aside and goes back if a step fails; until setView has run, frame_ is
    // null.
    auto frame = std::move(frame_);
    try {
        // Not selectView: for the view already chosen it would return early and leave frame_ null.
        setView(tanim.Gorunum, false);
        for (const auto& name : tanim.Alanlar) appendField(name);
        if (!tanim.Kisitlar.empty()) frame_->LoadMetadataXML(tanim.Kisitlar);
    } catch (const EListError&) {
        // An EListError becomes a message that names the view; other failures pass on unchanged
        // after the same restoring.
        std::tie(view_, columns_, fields_) = before;
        frame_ = std::move(frame);
        throw Exception{fmt::format("The filter of the report names a field, operator or order that the view {} "
                                    "cannot take",
                                    tanim.Gorunum)};
    } catch (...) {
        std::tie(view_, columns_, fields_) = before;
        frame_ = std::move(frame);
        throw;
    }
    Baslik = tanim.Baslik;
    Yatay = tanim.Yatay;
    SirketAdiBas = tanim.SirketAdiBas;
    page_ = StdReportMode ? filterPage : fieldsPage;
    // Values given before this load reach the new frame here; SetFilterValues could only keep them
    // while there was no frame.
    applyFilterValues();
    return 1;
}

void TQLRWizardAX::SetFilterValues(const std::string& values) {
    filterValues_ = values;
    applyFilterValues();
}

void TQLRWizardAX::applyFilterValues() {
    if (!frame_) return;
    for (const auto& line : listLines(filterValues_)) {
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        const auto name = trim(std::string_view{line}.substr(0, equals));
        // Rows count from 1. Each row of the field whose first value cell is active takes the
        // value, and a later line for the same field overwrites an earlier one.
        for (int row = 1; row <= frame_->RowCount(); ++row)
            if (sameText(frame_->Cell(fieldColumn, row).text, name) && frame_->IsCellActive(value1Column, row))
                frame_->SetValue(value1Column, row, line.substr(equals + 1));
    }
}

// The grid.

TQLRGridAX::TQLRGridAX() = default;
TQLRGridAX::~TQLRGridAX() = default;

bool TQLRGridAX::LoadFromFile(const std::string& DosyaAdi) {
    load(readRelationalFile(DosyaAdi));
    return true;
}

bool TQLRGridAX::LoadFromContent(const std::string& content) {
    load(readRelationalContent(content, contentName));
    return true;
}

// The report runs into locals first, so one that fails leaves the former report in place. The name
// event reads loaded_ and so comes last.
void TQLRGridAX::load(IliskiselRaporTanimi tanim) {
    TBasisDataGlobal global = CurrentDataGlobal();
    if (OnGetGlobalParams) OnGetGlobalParams(global);
    const auto scope = global.enter();
    auto result = runRelationalReport(tanim);
    const auto captions = askCaptions(OnReqSrcFldNames, tanim.Gorunum, tanim.Alanlar);
    std::vector<std::string> headings;
    for (const auto& name : tanim.Alanlar) {
        const auto found = captions.find(name);
        headings.push_back(found == captions.end() || found->second.empty() ? name : found->second);
    }
    result_ = std::move(result);
    headings_ = std::move(headings);
    printed_.reset();
    loaded_ = std::move(tanim);
    if (OnReadReportName) OnReadReportName(loaded_->Baslik);
}

void TQLRGridAX::BeforeClose(bool /*StdReport*/) {
    printed_.reset();
}

// Needs a loaded report, which PrintPreview and Print test first. The form is kept until the next
// load or BeforeClose, and is stored only when complete, so a failure on the way leaves no
// half-made one.
TBasisRaporForm& TQLRGridAX::printed() {
    if (printed_) return *printed_;
    auto form = std::make_unique<TBasisRaporForm>();
    form->Caption = loaded_->Baslik;
    auto& book = form->RaporBook;
    const auto columns = static_cast<int>(headings_.size());
    for (int column = 1; column <= columns; ++column)
        book.SetTextRC(1, column, headings_[static_cast<std::size_t>(column - 1)]);
    for (int row = 0; const auto& cells : result_.Satirlar) {
        ++row;
        for (int column = 1; column <= columns; ++column)
            book.SetTextRC(row + 1, column, cells[static_cast<std::size_t>(column - 1)]);
    }
    // SetFontBold takes no cells and works on the selection, so the heading row is selected first;
    // afterwards the selection goes back to the first cell.
    book.SetSelection(1, 1, 1, columns);
    book.SetFontBold(true);
    book.SetSelection(1, 1, 1, 1);
    book.SetColWidthAuto(-1, 1, -1, columns, true);
    book.SetPrintTitles("A1:IV1");
    book.SetPrintLandscape(loaded_->Yatay);
    std::string company;
    if (loaded_->SirketAdiBas && OnNeedCompanyName) OnNeedCompanyName(company);
    // &L, &C and &R open the left, centre and right part, and &P is the page number. Company Firm
    // and title Stock give &LFirm&CStock; without a company the left part is omitted.
    book.SetPrintHeader((company.empty() ? std::string{} : "&L" + company) + "&C" + loaded_->Baslik);
    book.SetPrintFooter("&R&P");
    printed_ = std::move(form);
    return *printed_;
}

void TQLRGridAX::PrintPreview() {
    if (loaded_) RaporOnIzle(printed());
}

void TQLRGridAX::Print() {
    if (loaded_) printed().Yazdir();
}

void TQLRGridAX::OpenWizard() {
    if (OnWizardBtnClick) OnWizardBtnClick();
}

} // namespace talvoren
