/*
 * Puts the wizard and the grid control into forms that answer their events from the session, the
 * database and the window library. The entry routines at the end build a form, give it its
 * settings and show it: a wizard modally, a grid modally when it stands alone and otherwise as a
 * child window. A run in the wizard hands its file or content to those routines, which open a grid
 * form, and the grid's wizard button leads back with the current report. Both forms get their
 * field captions through fieldCaptions.
 */
#include "reports/objects/relational_hosts.hpp"

#include "core/data/query.hpp"
#include "core/services/messages.hpp"
#include "core/services/window_host.hpp"
#include "core/session/environment.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "platform/windows/window_library.hpp"

#include <fmt/format.h>

#include <filesystem>

namespace talvoren {
namespace {

constexpr int noModule = -1;

// Hands out the library only if it carries the control and raises otherwise, so callers need no
// null test. The fallback reason serves a library that is there but lacks the control.
WindowLibrary& controlsOf(std::string_view className) {
    std::string whyNot;
    auto* windows = sessionWindows(&whyNot);
    if (windows != nullptr && windows->hasRelationalControl(className)) return *windows;
    if (whyNot.empty()) whyNot = "the window library does not carry it";
    throw Exception{fmt::format("The relational report control {} is not registered: {}", className, whyNot)};
}

// Without a window library the answer is the same as for a cancelled dialog: nothing.
std::optional<std::string> chooseFile(bool save, const std::string& preset) {
    auto* windows = sessionWindows();
    if (windows == nullptr) return std::nullopt;
    const auto folder = preset.empty() ? session().ProgramDizini : std::filesystem::path{preset}.parent_path().string();
    const auto answer = windows->chooseReportFile(
        sessionWindowHost(),
        {.caption = save ? "Sakla" : "Aç", .filter = std::string{qlrFileFilter}, .save = save, .folder = folder});
    if (!answer) return std::nullopt;
    auto file = answer->file;
    if (!std::filesystem::path{file}.has_extension()) file += ".qlr";
    return file;
}

std::shared_ptr<TQLRGridFRM> newGrid(RelationalOwnerRef owner, QLRGridBaslangici start) {
    // Called for its exception alone: without the control no form is built.
    controlsOf(qlrGridClass);
    return std::make_shared<TQLRGridFRM>(std::move(owner), std::move(start));
}

/// A child window of the owner's, or a window of its own without one.
void openChild(const RelationalOwnerRef& owner, std::shared_ptr<TQLRGridFRM> grid) {
    if (owner) return owner->addRelationalGrid(std::move(grid));
    controlsOf(qlrGridClass).openRelationalGrid(sessionWindowHost(), std::move(grid));
}

/// Loads the report before the window opens, so that a failure reaches the caller; nothing opens without a report.
void showModal(const std::shared_ptr<TQLRGridFRM>& grid) {
    // Has to come before show(), which copies the button's visibility into the state.
    grid->Grid.WizardBtnVisible = false;
    if (grid->show()) controlsOf(qlrGridClass).showRelationalGrid(sessionWindowHost(), grid);
}

} // namespace

// Answers one line for each field asked, in the same order, with the field's own name where no
// caption is found. A line of SahaDilleri reads SOURCE=FIELD,caption and has to match in letter
// case; the first match wins. With STOCKS=CODE,Stock code the fields CODE and NAME of STOCKS give
// CODE=Stock code and NAME=NAME. Without such lines the answer is empty, and the controls fall
// back to the names themselves.
std::string fieldCaptions(std::string_view SrcName, std::string_view FldList,
                          const std::vector<std::string>& SahaDilleri, bool Cevir, int ModulNo) {
    if (SahaDilleri.empty()) return {};
    std::vector<std::string> lines;
    for (const auto& field : listLines(FldList)) {
        const auto prefix = fmt::format("{}={},", SrcName, field);
        std::string caption;
        const auto found =
            std::ranges::find_if(SahaDilleri, [&](const auto& line) { return line.starts_with(prefix); });
        if (found != SahaDilleri.end()) {
            caption = trim(std::string_view{*found}.substr(found->find(',') + 1));
            if (Cevir) {
                // When translating, the caption is a message number, so 1203 is looked up as
                // message 1203 for ModulNo. Text that is no number, or a number outside int,
                // leaves the caption empty and so gives the field name; the range test keeps the
                // cast from changing the number.
                const auto number = tryParseInteger(caption);
                caption = number && std::in_range<int>(*number) ? ModuleMessageText(static_cast<int>(*number), ModulNo)
                                                                : std::string{};
            }
        }
        lines.push_back(field + "=" + (caption.empty() ? field : caption));
    }
    return linesText(lines);
}

// Each statement calls its column name, in either letter case, because viewList reads that one
// column for every database type; hence the alias for Oracle. Oracle narrows by user, AS400 by
// database and dtMsSQL by neither. dtReserved gives an empty statement, for which viewList runs no
// query.
SqlText viewListStatement(TDataBaseType type, std::string_view user, std::string_view database) {
    switch (type) {
    case dtMsSQL: return sql("select name from sysobjects where xtype={} order by name", "v");
    case dtOracle: return sql("SELECT VIEW_NAME NAME FROM ALL_VIEWS where OWNER = {}", user);
    case dtAS400:
        return sql(R"(Select NAME from "QSYS2"."SYSTABLES" where table_schema= {} and Table_Type = {} Order By Name)",
                   database, "V");
    case dtReserved: break;
    }
    return {};
}

std::string viewList() {
    const auto statement =
        viewListStatement(session().VeriTabaniTipi, session().VeriTabaniKullanicisi, session().VeriTabaniAdi);
    if (trim(statement.str()).empty()) return {};
    std::vector<std::string> names;
    TXQuery query;
    for (const auto& row : query.rows(statement)) names.push_back(row["name"].AsString());
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : ",") + name;
    return text;
}

// The wizard form.

TQLRWizardFrm::TQLRWizardFrm(RelationalOwnerRef Sahip, bool Bagimsiz)
    : ModulNo{session().GetModulNo()}, Bagimsiz{Bagimsiz}, owner_{std::move(Sahip)} {
    // The handlers below that capture this need the form to stay at its address for as long as the
    // wizard can call them.
    Wizard.OnFillMainList = [](std::string& list) { list = viewList(); };
    // Close only sets flags, so Bitir carries on after this answer: it writes the file and then
    // calls OnFileExecute.
    Wizard.OnFinishSQL = [this](bool& save) {
        save = true;
        Close();
    };
    // Every wizard form is shown modally, so a cancel closes it.
    Wizard.OnPageBtnClick = [this](int, int, int, bool cancelled, bool&) {
        if (cancelled) Close(true);
    };
    Wizard.OnGetGlobalParams = [](TBasisDataGlobal& global) { global = CurrentDataGlobal(); };
    Wizard.OnAfterFinish = [this] { Close(); };
    Wizard.OnFileExecute = [this](const std::string& file) {
        IliskiselRaporGridAc(owner_, file, Cevir, Wizard.reopenedCaption, linesText(SahaDilleri), Wizard.FixFilterFlds,
                             Wizard.StdReportMode);
        Close();
    };
    // A stand-alone run shows the grid modally and leaves the wizard open for another run; with a
    // child grid the wizard is marked to close. this-> reads the member, which can be set after
    // construction, where the plain name would mean the constructor's parameter.
    Wizard.OnReportContentExecute = [this](const std::string& content) {
        IliskiselRaporIcerikGoster(owner_, content, Baslik, Cevir, this->Bagimsiz, Wizard.reopenedCaption,
                                   linesText(SahaDilleri), Wizard.FixFilterFlds, Wizard.StdReportMode);
        if (!this->Bagimsiz) Close();
    };
    Wizard.OnReqSrcFldNames = [this](const std::string& source, const std::string& fields, std::string& captions) {
        captions = fieldCaptions(source, fields, SahaDilleri, Cevir, ModulNo);
    };
    Wizard.saveDialog = [](const std::string& preset) { return chooseFile(true, preset); };
    Wizard.PageSelect_AutoLoad = true;
    Wizard.PageSelect_StoreInReg = true;
    empty_.InitFields(std::vector<FrameField>{}, {}, "");
}

TQLRWizardFrm::~TQLRWizardFrm() = default;

// The control is looked up first, so a missing one raises with the flags untouched. Clearing them
// lets a form that was closed be shown again.
void TQLRWizardFrm::ShowModal() {
    auto& windows = controlsOf(qlrWizardClass);
    closing_ = false;
    cancelled_ = false;
    windows.showRelationalWizard(sessionWindowHost(), *this);
}

// Ends nothing by itself: the flags go out through state(), and the handler that called runs on.
void TQLRWizardFrm::Close(bool cancelled) {
    closing_ = true;
    cancelled_ = cancelled;
}

void TQLRWizardFrm::closed() {
    closing_ = true;
}

// The wizard sets its view name and frame together, so an empty name means that Filtre() has no
// frame to give, and the frame without fields serves instead. The cast gives both branches one
// type.
RestrictionFrameDesk& TQLRWizardFrm::frame() {
    return Wizard.Gorunum().empty() ? static_cast<RestrictionFrameDesk&>(empty_) : Wizard.Filtre();
}

// The page number is cast as it is, so RelationalPage has to keep the order of the wizard's pages.
// The first call may query the database, through viewNames(). canRun, unlike canFinish, does not
// look at StdReportMode, so a report reopened for its filters can be run.
RelationalWizardState TQLRWizardFrm::state() {
    RelationalWizardState shown{.caption = Caption,
                                .page = static_cast<RelationalPage>(Wizard.Sayfa()),
                                .standardReport = Wizard.StdReportMode,
                                .views = Wizard.viewNames(),
                                .view = Wizard.Gorunum(),
                                .title = Wizard.Baslik,
                                .landscape = Wizard.Yatay,
                                .companyName = Wizard.SirketAdiBas,
                                .canBack = Wizard.backAllowed(),
                                .canNext = Wizard.forwardAllowed(),
                                .canFinish = Wizard.finishAllowed(),
                                .canRun = !Wizard.Gorunum().empty() && !Wizard.Alanlar().empty(),
                                .closing = closing_,
                                .cancelled = cancelled_};
    for (const auto& column : Wizard.Kolonlar())
        shown.columns.push_back({column.name, Wizard.columnCaption(column.name)});
    for (const auto& name : Wizard.Alanlar()) shown.fields.push_back({name, Wizard.columnCaption(name)});
    return shown;
}

// The grid form.

TQLRGridFRM::TQLRGridFRM(RelationalOwnerRef Sahip, QLRGridBaslangici Baslangic)
    : SahaDilleri{listLines(Baslangic.SahaDilleri)},
      ModulNo{session().GetModulNo()},
      owner_{std::move(Sahip)},
      start_{std::move(Baslangic)} {
    // SahaDilleri is read from Baslangic before start_ takes it by move, so it has to be declared
    // ahead of start_; from here on only start_ is used.
    state_.standAlone = start_.Bagimsiz;
    // Runs at the end of a load, and a title given by the caller goes before the report's own
    // name.
    Grid.OnReadReportName = [this](const std::string& name) {
        title_ = isBlank(start_.BaslikDegisimi) ? name : start_.BaslikDegisimi;
        if (start_.Bagimsiz) state_.caption = title_;
    };
    Grid.OnGetGlobalParams = [](TBasisDataGlobal& global) { global = CurrentDataGlobal(); };
    Grid.OnNeedCompanyName = [](std::string& name) { name = session().FirmaAdi; };
    // A stand-alone grid ignores the button. Otherwise the report goes back as content: a standard
    // one to the pre-query form with its captions and fixed filters, another to the full wizard.
    Grid.OnWizardBtnClick = [this] {
        if (start_.Bagimsiz) return;
        if (!start_.StandartRapor)
            IliskiselRaporSihirbazinaDon(owner_, Grid.RaporTanimi(), false);
        else
            IliskiselOnSorguAc(owner_, Grid.RaporTanimi(), linesText(SahaDilleri), start_.SabitFiltreler,
                               start_.reopenedCaption);
    };
    Grid.OnReqSrcFldNames = [this](const std::string& source, const std::string& fields, std::string& captions) {
        captions = fieldCaptions(source, fields, SahaDilleri, start_.Cevir, ModulNo);
    };
    AcDiyalogu = [](const std::string& preset) { return chooseFile(false, preset); };
}

TQLRGridFRM::~TQLRGridFRM() = default;

// Loads once and remembers the outcome, so later calls give the same answer without loading.
// shown_ becomes false before the load; if that raises, a further call answers false instead of
// trying again.
bool TQLRGridFRM::show() {
    if (shown_) return *shown_;
    shown_ = false;
    bool loaded = false;
    if (!isBlank(start_.RaporIcerigi)) {
        loaded = Grid.LoadFromContent(start_.RaporIcerigi);
    } else {
        // Reached only without content. A file that does not exist, an empty name included, brings
        // up the open dialog.
        auto file = start_.RaporDosyasi;
        if (!std::filesystem::exists(file)) file = AcDiyalogu ? AcDiyalogu(file).value_or("") : std::string{};
        if (!file.empty() && std::filesystem::exists(file)) {
            start_.RaporDosyasi = file;
            loaded = Grid.LoadFromFile(file);
        }
    }
    if (!loaded) {
        state_.closing = true;
        return false;
    }
    // title_ was set by OnReadReportName during the load, so the copy has to follow it.
    state_.caption = title_;
    state_.headings = Grid.Basliklar();
    state_.rows = Grid.Satirlar();
    state_.numbers = Grid.Sayisal();
    state_.wizardButton = Grid.WizardBtnVisible;
    shown_ = true;
    return true;
}

bool TQLRGridFRM::closeQuery() {
    Grid.BeforeClose(start_.StandartRapor);
    return true;
}

// The entry routines.

void IliskiselRaporGridGoster(const std::string& RaporDosyasi, bool Cevir, const std::string& reopenedCaption,
                              const std::string& SahaDilleri, const std::string& SabitFiltreler, bool StandartRapor) {
    showModal(newGrid(nullptr, {.RaporDosyasi = RaporDosyasi,
                                .Bagimsiz = true,
                                .StandartRapor = StandartRapor,
                                .SabitFiltreler = SabitFiltreler,
                                .reopenedCaption = reopenedCaption,
                                .SahaDilleri = SahaDilleri,
                                .Cevir = Cevir}));
}

void IliskiselRaporGridAc(const RelationalOwnerRef& Sahip, const std::string& RaporDosyasi, bool Cevir,
                          const std::string& reopenedCaption, const std::string& SahaDilleri,
                          const std::string& SabitFiltreler, bool StandartRapor) {
    auto grid = newGrid(Sahip, {.RaporDosyasi = RaporDosyasi,
                                .StandartRapor = StandartRapor,
                                .SabitFiltreler = SabitFiltreler,
                                .reopenedCaption = reopenedCaption,
                                .SahaDilleri = SahaDilleri,
                                .Cevir = Cevir});
    openChild(Sahip, std::move(grid));
}

void IliskiselRaporIcerikGoster(const RelationalOwnerRef& Sahip, const std::string& RaporIcerigi,
                                const std::string& BaslikDegisimi, bool Cevir, bool Bagimsiz,
                                const std::string& reopenedCaption, const std::string& SahaDilleri,
                                const std::string& SabitFiltreler, bool StandartRapor) {
    auto grid = newGrid(Sahip, {.RaporIcerigi = RaporIcerigi,
                                .BaslikDegisimi = BaslikDegisimi,
                                .Bagimsiz = Bagimsiz,
                                .StandartRapor = StandartRapor,
                                .SabitFiltreler = SabitFiltreler,
                                .reopenedCaption = reopenedCaption,
                                .SahaDilleri = SahaDilleri,
                                .Cevir = Cevir});
    if (Bagimsiz)
        showModal(grid);
    else
        openChild(Sahip, std::move(grid));
}

// The form lives on the stack and ends with this routine, so ShowModal must not return while the
// window still uses it.
void IliskiselRaporSihirbaziGoster(RelationalOwnerRef Sahip, bool Bagimsiz) {
    TQLRWizardFrm form{std::move(Sahip), Bagimsiz};
    form.ShowModal();
}

void IliskiselRaporSihirbazinaDon(RelationalOwnerRef Sahip, const std::string& RaporIcerigi, bool Bagimsiz) {
    TQLRWizardFrm form{std::move(Sahip), Bagimsiz};
    // Loaded before the window opens, so bad content raises to the caller. StdReportMode is off,
    // so the wizard starts on the fields page.
    form.Wizard.LoadReportContent(RaporIcerigi);
    form.ShowModal();
}

void IliskiselRaporCalistir(RelationalOwnerRef Sahip, int ModulNo, bool Bagimsiz, bool Cevir,
                            const std::string& FormBasligi, const std::string& SabitFiltreler,
                            const std::string& SahaDilleri, const std::string& RaporIcerigi,
                            const std::string& FiltreDegerleri) {
    TFRM_QLROnsorgu form{std::move(Sahip)};
    // The settings have to stand before LoadReportContent: StdReportMode picks the page,
    // FixFilterFlds goes to the new frame, the filter values are put in at the end, and the load
    // asks for captions through SahaDilleri, Cevir and ModulNo.
    form.ModulNo = ModulNo;
    form.Bagimsiz = Bagimsiz;
    form.Cevir = Cevir;
    form.Caption = FormBasligi;
    form.Baslik = FormBasligi;
    form.Wizard.StdReportMode = true;
    form.Wizard.FixFilterFlds = SabitFiltreler;
    form.Wizard.SetFilterValues(FiltreDegerleri);
    form.SahaDilleri = listLines(SahaDilleri);
    form.Wizard.LoadReportContent(RaporIcerigi);
    form.ShowModal();
}

void IliskiselOnSorguAc(RelationalOwnerRef Sahip, const std::string& RaporIcerigi, const std::string& SahaDilleri,
                        const std::string& SabitFiltreler, const std::string& FormBasligi) {
    // No filter values are given, so the filters stored in the content come up as they are.
    IliskiselRaporCalistir(std::move(Sahip), noModule, false, true, FormBasligi, SabitFiltreler, SahaDilleri,
                           RaporIcerigi, {});
}

// Asks without raising, unlike controlsOf; having no window library counts as not registered.
bool QLRSihirbaziKayitli() {
    auto* windows = sessionWindows();
    return windows != nullptr && windows->hasRelationalControl(qlrWizardClass);
}

bool QLRGridKayitli() {
    auto* windows = sessionWindows();
    return windows != nullptr && windows->hasRelationalControl(qlrGridClass);
}

} // namespace talvoren
