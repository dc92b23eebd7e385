// The main form's side of a guided process: it hosts the process-control object, shows its toolbar and road map, turns
// what the module forms tell it into calls of the object, and hands everything to the main form of the module that
// runs the process when that is another one.

#include "ui/forms/components.hpp"
#include "ui/forms/warning.hpp"
#include "ui/main/main_form.hpp"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <utility>

namespace talvoren::ui {
namespace {

// Under this culture processAvailable is false, so no control object is created and processNotice
// answers 0 to everything.
constexpr int persianCulture = 2;

/// Sub-codes of Msg::moduleForm between main forms and from the process toolbar.
enum class ProcessNotice : std::int32_t {
    openChildren = 16,
    registerMainForm = 1082,
    showMenus = 1083,
    openStep = 1086,
    pause = 1087,
    start = 1088,
    stop = 1089,
    restart = 1090,
    next = 1091,
    roadMap = 1092,
    changeModule = 1093,
    attachments = 1094,
    openElsewhere = 1099,
};

/// Sub-codes of Msg::macroWindow.
enum class MacroWindowRequest : std::int32_t { openProgram = 2, registerMainForm = 4, mainWindowOf = 5 };

/// The module that opens a form for each program package; any other opens it in module 14.
int handOverModule(int package) {
    switch (package) {
    case 1: return 303; // fixed assets
    case 2: return 203; // personnel
    case 3: return 402; // business
    case 5: return 451; // ZRB
    default: return 14;
    }
}

struct ProcessButton {
    const char* name;
    const char* caption;
    // Used in both directions: sent to the main form that runs the process, and matched there in
    // processNotice to find the button to click.
    ProcessNotice forwarded;
};

const ProcessButton processButtons[] = {
    {"TB_Start", "Süreç başlat / devam et", ProcessNotice::start},
    {"TB_Pause", "Süreç durdur", ProcessNotice::pause},
    {"TB_End", "Süreci kes", ProcessNotice::stop},
    {"TB_Restart", "Baştan başla", ProcessNotice::restart},
    {"tb_Next", "Sonraki", ProcessNotice::next},
    {"tb_Attachment", "Ek Dosyalar", ProcessNotice::attachments},
};

// Frames whose widget is already gone are not counted, so an emptied frame holds back neither the
// road map nor the Next button.
int liveChildren(const QMdiArea& area) {
    int count = 0;
    for (const auto* frame : area.subWindowList())
        if (frame->widget() != nullptr) ++count;
    return count;
}

} // namespace

// Must run before createProcessControl, HaritaGoster and updateProcessToolbar, which use the panel
// and find the buttons by name.
void TBasGFrm::buildProcessPanel() {
    processPanel_ = new QWidget{this};
    processPanel_->setObjectName("PAN_ZPMX");
    auto* row = new QHBoxLayout{processPanel_};
    row->setContentsMargins(0, 0, 0, 0);
    processToolbar_ = new QToolBar{processPanel_};
    processToolbar_->setObjectName("tbZPM");
    for (const auto& button : processButtons) {
        auto* tool = new QToolButton{processToolbar_};
        tool->setObjectName(button.name);
        tool->setText(QString::fromUtf8(button.caption));
        tool->setToolTip(tool->text());
        processToolbar_->addWidget(tool);
    }
    // Ties a button to its local action. The action runs here unless another module runs the
    // process; processButton decides that at the time of the click.
    const auto clicked = [this](const char* name, ProcessNotice forwarded, std::function<void(TZPMX&)> here) {
        connect(processToolbar_->findChild<QToolButton*>(name), &QToolButton::clicked, this,
                guarded([this, forwarded, here = std::move(here)] {
                    processButton(static_cast<ModuleFormNotice>(forwarded), here);
                }));
    };
    clicked("TB_Start", ProcessNotice::start, [this](TZPMX& control) { control.SureciBaslat(MesajModulNo()); });
    clicked("TB_Pause", ProcessNotice::pause, [](TZPMX& control) { control.SureciDurdur(); });
    clicked("TB_End", ProcessNotice::stop, [](TZPMX& control) { control.SureciKes(); });
    // Ends the process before starting it again under this form's module number.
    clicked("TB_Restart", ProcessNotice::restart, [this](TZPMX& control) {
        control.SureciKes();
        control.SureciBaslat(MesajModulNo());
    });
    // Tests the state again at the click, as the button may not have been updated since. The step
    // gets the parameter that the last closed form left in lastCloseParameter_.
    clicked("tb_Next", ProcessNotice::next, [this](TZPMX& control) {
        if (host().session().process.running && !control.autoAdvance) control.SonrakiAdim(lastCloseParameter_);
    });
    clicked("tb_Attachment", ProcessNotice::attachments,
            [](TZPMX& control) { control.EkDosyalariGoster(control.EkDosyalar()); });
    row->addWidget(processToolbar_);
    roadMapDisplay_ = new QLabel{processPanel_};
    roadMapDisplay_->setObjectName("PAN_ZPMDisplay");
    row->addWidget(roadMapDisplay_, 1);
    processPanel_->hide();
}

bool TBasGFrm::processAvailable() const {
    const auto session = host().session();
    return session.present && session.culture != persianCulture;
}

// The module number in the session counts only while a process runs; with none running the answer
// is false whatever it holds.
bool TBasGFrm::processOfAnotherModule() const {
    const auto process = host().session().process;
    return process.running && process.module != MesajModulNo();
}

// May be called again: an existing control object is kept, and only closing_ and the menus are set
// anew. A failing hook is shown to the user and the form goes on without the object, in which case
// menusAllowed leaves the menus visible.
void TBasGFrm::createProcessControl() {
    closing_ = false;
    if (processControl_ == nullptr && processAvailable() && host().session().process.management) {
        try {
            processControl_ = mainHooks_.processControl(*this);
        } catch (const std::exception& failure) {
            showFailure(EKavrinWarning{std::string{"ZPM nesnesi aktif hale getirilemedi\r\n"} + failure.what()});
        }
        if (processControl_ != nullptr) {
            processControl_->OnProcessCall = [this] { return std::pair{MesajModulNo(), Handle()}; };
            processControl_->OnRoadMap = [this](const QString& text) { showRoadMap(text); };
            // As a child of the panel the control object is deleted with it by Qt, and it cannot
            // be seen while the panel is hidden.
            processControl_->setParent(processPanel_);
            processControl_->hide();
            processControl_->mapShown = false;
            processControl_->mainForm = Handle();
            processControl_->KavrinModule = MesajModulNo();
        }
    }
    showModuleMenus(menusAllowed());
}

// The control object can lock the menus only while a process runs; without the object or without a
// process they are open.
bool TBasGFrm::menusAllowed() const {
    return processControl_ == nullptr || !host().session().process.running || processControl_->MenulerAcik();
}

void TBasGFrm::showModuleMenus(bool shown) {
    for (const auto* name : {"mnKayit", "mnIslemler", "mnRaporlar"}) menu(name).menuAction()->setVisible(shown);
    // The ZRB menu comes back only when it has entries.
    if (!shown) menu("nmZRB_Mi").menuAction()->setVisible(false);
}

// Decides anew whether the road map is shown, from the session, the open children and the control
// object. The panel also carries the toolbar, so it stays visible during a running process even
// though mapShown is then false.
void TBasGFrm::HaritaGoster() {
    if (processControl_ == nullptr) {
        processPanel_->hide();
        return;
    }
    auto& control = *processControl_;
    const bool running = host().session().process.running;
    // Each condition can veto the map. The startable test matters only when mapOnlyWhenStartable
    // is set, and HaritaVar is asked last, once everything else has passed.
    control.mapShown = !closing_ && !running && liveChildren(*mdiArea_) == 0 &&
                       !(control.mapOnlyWhenStartable && !control.BaslatilabilirMi()) && !control.autoAdvance &&
                       control.HaritaVar(moduleIndexOf(host(), MesajModulNo()), 0);
    processPanel_->setVisible(running || control.mapShown);
}

void TBasGFrm::updateProcessToolbar() {
    if (processControl_ == nullptr) return;
    auto& control = *processControl_;
    const bool running = host().session().process.running;
    const auto enable = [this](const char* name, bool enabled) {
        processToolbar_->findChild<QToolButton*>(name)->setEnabled(enabled);
    };
    // Start stays available during a running process if the control object says it can be started,
    // because the same button also continues a process.
    enable("TB_Start", !running || control.BaslatilabilirMi());
    for (const auto* name : {"TB_Pause", "TB_End", "TB_Restart"}) enable(name, running);
    // Moving on by hand needs all child forms closed and automatic advance off.
    enable("tb_Next", running && liveChildren(*mdiArea_) == 0 && !control.autoAdvance);
    enable("tb_Attachment", running && control.EkDosyaSayisi() > 0);
}

// Posts rather than sends, so the click returns before the other form acts. That form receives the
// code in processNotice and clicks its own button, where the process is no longer another module's
// and the local action runs.
void TBasGFrm::processButton(ModuleFormNotice forwarded, const std::function<void(TZPMX&)>& here) {
    if (processOfAnotherModule()) {
        postMessage(host().session().process.ownerWindow, {Msg::moduleForm, static_cast<std::int32_t>(forwarded), 0});
        return;
    }
    if (processControl_ != nullptr) here(*processControl_);
}

// Joins the non-empty lines into one. "A\r\n\r\nB" splits into "A\r", "\r" and "B"; trimming
// empties the second, which is dropped, and the label reads "A --> B".
void TBasGFrm::showRoadMap(const QString& text) {
    QStringList steps;
    for (const auto& line : text.split('\n', Qt::SkipEmptyParts))
        if (const auto step = line.trimmed(); !step.isEmpty()) steps << step;
    roadMapDisplay_->setText(steps.join(" --> "));
}

// Handles a notice from a module form or another main form; the meaning of lParam depends on sub.
// Without a control object the answer is 0, the same as for an unknown code, so a sender cannot
// tell the two apart.
std::int32_t TBasGFrm::processNotice(std::int32_t sub, std::int32_t lParam) {
    if (!processAvailable() || processControl_ == nullptr) return 0;
    auto& control = *processControl_;
    // A copy taken on entry: changes that a call below makes to the session are not seen in it,
    // while HaritaGoster and processOfAnotherModule read the session afresh.
    const auto process = host().session().process;
    const auto owner = process.ownerWindow;
    const auto toOwner = [&](std::int32_t code, std::int32_t value) {
        return sendMessage(owner, {Msg::moduleForm, code, value});
    };
    // Has to send and not post, because the owner fills its roadMapAnswer_ while handling the
    // request and the text is read right after. An answer of 0 leaves the displayed map unchanged.
    const auto ownerRoadMap = [&] {
        if (toOwner(static_cast<std::int32_t>(ProcessNotice::roadMap), 0) == 0) return;
        if (auto* other = qobject_cast<TBasGFrm*>(windowOf(owner)))
            showRoadMap(QString::fromUtf8(other->roadMapAnswer_));
    };
    const auto macroWindow = host().session().macroWindow;
    switch (sub) {
    case static_cast<std::int32_t>(ModuleFormNotice::opened):
        if (processOfAnotherModule()) {
            // The owner hears of the form only for a positive lParam, but its road map is fetched
            // either way.
            if (lParam > 0) toOwner(sub, lParam);
            ownerRoadMap();
        }
        // With mapShown cleared, the panel stays visible only if a process is running.
        control.mapShown = false;
        processPanel_->setVisible(process.running || control.mapShown);
        return 0;
    case static_cast<std::int32_t>(ModuleFormNotice::closed):
        // Kept before any branch, since the Next button hands it to SonrakiAdim later when the
        // process does not advance by itself.
        lastCloseParameter_ = lParam;
        // With no process the map may come back. Another module's process gets the notice posted
        // to its owner. This module's own process advances at once if autoAdvance is set, and
        // otherwise waits for the Next button.
        if (!process.running)
            HaritaGoster();
        else if (processOfAnotherModule())
            postMessage(owner, {Msg::moduleForm, sub, lParam});
        else if (control.autoAdvance)
            control.SonrakiAdim(lParam);
        return 0;
    case static_cast<std::int32_t>(ModuleFormNotice::refreshProcess): HaritaGoster(); return 0;
    case static_cast<std::int32_t>(ProcessNotice::openChildren):
        // The list is a copy, so closing frames does not disturb the loop. A child may refuse to
        // close, and the answer is still 0.
        for (auto* frame : mdiArea_->subWindowList()) frame->close();
        return 0;
    case static_cast<std::int32_t>(ModuleFormNotice::closing): {
        // Stays 0 when no window is active. The active child goes before the application's active
        // window, and a window of an unsuitable class throws before the step is recorded.
        int program = 0;
        auto* active = activeChild() != nullptr ? activeChild() : QApplication::activeWindow();
        if (auto* form = qobject_cast<TBasisKavForm*>(active))
            program = form->ProgramNo();
        else if (active != nullptr && active != this)
            throw EKavrinWarning{className(*active).toStdString() + " nesnesi ZSY için uygun değil"};
        host().setProcessStep(MesajModulNo(), program);
        return 0;
    }
    case static_cast<std::int32_t>(ProcessNotice::registerMainForm):
        sendMessage(macroWindow, {Msg::macroWindow, static_cast<std::int32_t>(MacroWindowRequest::registerMainForm),
                                  static_cast<std::int32_t>(Handle())});
        showModuleMenus(menusAllowed());
        HaritaGoster();
        return 0;
    case static_cast<std::int32_t>(ProcessNotice::showMenus):
        // Shows the menus without asking menusAllowed, unlike registerMainForm. Pending events are
        // handled before the form registers with the macro window and again before the map is
        // decided.
        showModuleMenus(true);
        QApplication::processEvents();
        sendMessage(macroWindow, {Msg::macroWindow, static_cast<std::int32_t>(MacroWindowRequest::registerMainForm),
                                  static_cast<std::int32_t>(Handle())});
        QApplication::processEvents();
        HaritaGoster();
        return 0;
    case static_cast<std::int32_t>(ProcessNotice::openStep): {
        // lParam packs the module in the low 16 bits and the program in the high 16. For 327694,
        // which is 5 * 65536 + 14, this records module 14 and program 5. The mask after the shift
        // drops the sign bits of a negative lParam. It is skipped when the control object records
        // the steps itself.
        if (!control.recordsSteps) host().setProcessStep(lParam & 0xFFFF, (lParam >> 16) & 0xFFFF);
        const auto answer = sendMessage(
            macroWindow, {Msg::macroWindow, static_cast<std::int32_t>(MacroWindowRequest::openProgram), lParam});
        // The opened program may have taken the front, so this form is raised after the send has
        // returned; the answer is kept until then.
        raise();
        activateWindow();
        return answer;
    }
    case static_cast<std::int32_t>(ProcessNotice::pause):
    case static_cast<std::int32_t>(ProcessNotice::start):
    case static_cast<std::int32_t>(ProcessNotice::stop):
    case static_cast<std::int32_t>(ProcessNotice::restart):
    case static_cast<std::int32_t>(ProcessNotice::next):
    case static_cast<std::int32_t>(ProcessNotice::attachments):
        // Goes through the button so that a notice and a user's click take the same path. Qt
        // ignores click() on a disabled button, so a notice for a command that is not available
        // has no effect.
        for (const auto& button : processButtons)
            if (static_cast<std::int32_t>(button.forwarded) == sub)
                processToolbar_->findChild<QToolButton*>(button.name)->click();
        return 0;
    case static_cast<std::int32_t>(ProcessNotice::roadMap):
        // Main forms share the process, so the asker reads the text from this form in place of an address.
        if (!process.running || process.module != MesajModulNo()) return 0;
        // Stored in a member so that the text outlives this call; the 1 tells the asker that it
        // can be read.
        roadMapAnswer_ = control.YolHaritasi().toUtf8();
        return 1;
    case static_cast<std::int32_t>(ProcessNotice::changeModule):
        // A change to this form's own module skips ModulDegistir. If the change is refused the map
        // is left alone, and the answer is 0 in either case.
        if (lParam != MesajModulNo() && !control.ModulDegistir(MesajModulNo(), lParam)) return 0;
        HaritaGoster();
        return 0;
    case static_cast<std::int32_t>(ModuleFormNotice::gone):
        if (processOfAnotherModule())
            toOwner(sub, lParam);
        else
            sendMessage(&control, {Msg::processControl, 2, lParam});
        return 0;
    case static_cast<std::int32_t>(ModuleFormNotice::takesPart):
        // The question is answered by the main form that runs the process, and its answer is
        // passed back unchanged.
        if (processOfAnotherModule()) return toOwner(sub, lParam);
        return control.FormSurecte(static_cast<WindowHandle>(lParam)) ? 1 : 0;
    case static_cast<std::int32_t>(ProcessNotice::openElsewhere): {
        // Goes from package to module, then to the module's index, for which the macro window
        // answers with a main window. Package 2 gives module 203. An answer of 0 means no window,
        // and nothing is handed over.
        const int module = handOverModule(host().session().package);
        const auto window =
            sendMessage(macroWindow, {Msg::macroWindow, static_cast<std::int32_t>(MacroWindowRequest::mainWindowOf),
                                      moduleIndexOf(host(), module)});
        if (window != 0) sendMessage(static_cast<WindowHandle>(window), {Msg::handOver, lParam, 0});
        return 0;
    }
    default: return 0;
    }
}

// closing_ is set first so that HaritaGoster keeps the map hidden while the form closes. Only a
// process run by this module can object; one run by another module lets the form close and clears
// closing_ again.
bool TBasGFrm::mayClose() {
    closing_ = true;
    const auto process = host().session().process;
    if (processControl_ == nullptr || !process.running) return true;
    if (process.module == MesajModulNo()) return processControl_->KapanabilirMi();
    closing_ = false;
    return true;
}

// The control object holds its own copy of the module number, which must follow each change made
// after createProcessControl set it.
void TBasGFrm::MesajModulNoAta(int value) {
    TBasisKavForm::MesajModulNoAta(value);
    if (processControl_ != nullptr) processControl_->KavrinModule = value;
}

void TBasGFrm::resizeEvent(QResizeEvent* event) {
    TBasisKavForm::resizeEvent(event);
    // The control object is asked to place itself again only while the map is on view.
    if (processControl_ != nullptr && isVisible() && processControl_->mapShown) processControl_->Yerlestir(0);
}

} // namespace talvoren::ui
