// The main form's record, editing and tool commands, its toolbar query and what host programs call of it.
#include "ui/barcode/data_matrix_reader.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/warning.hpp"
#include "ui/main/main_form.hpp"
#include "ui/main/main_form_commands_parts.hpp"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace talvoren::ui {

using namespace main_commands;

MainFormHooks MainFormHooks::standard() {
    return {
        .processControl = [](TBasGFrm&) -> std::unique_ptr<TZPMX> { return nullptr; },
        .customToolbarItems = [](int) -> std::optional<QString> { return std::nullopt; },
        .menuSettings = [](TBasGFrm&, int) { return false; },
        .calculatorValue = []() -> std::optional<QString> { return std::nullopt; },
        .currencyLookup = [](TBasGFrm&) -> std::optional<QString> { throw ENotAvailable{"The currency lookup"}; },
        .programInfo = [](TBasGFrm&, int) { throw ENotAvailable{"The program information"}; },
        .recordDetails =
            [](TBasGFrm& main, const QString& details) {
                showInformation(main, "RecordDetails", main.windowTitle(), details);
            },
        .specialLookup = [](int) -> std::optional<QString> { return std::nullopt; },
        .printList = [](TBasGFrm& main, const QString& title,
                        const QString& content) { showInformation(main, "PrintList", title, content); },
        .library = libraryNotLoaded,
        .voucherChangeable = [](QWidget& form) { return FormMuhFisiDegistirilebilir(form); },
        .userReports =
            [](TBasGFrm& main) {
                std::vector<UserReport> reports;
                for (const auto& report : main.host().savedReports())
                    reports.push_back({.module = report.module,
                                       .group = QString::fromStdString(report.group),
                                       .caption = QString::fromStdString(report.caption)});
                return reports;
            },
        .runSavedReport = [](TBasGFrm& main, int index) { main.host().runSavedReport(index); },
        .zrbObject =
            [](TBasGFrm& main, const QString&) {
                throw EKavrinWarning{main.host().session().commonFolder + "OndraDB.DLL dosyası geçersiz."};
            },
    };
}

int moduleIndexOf(const WindowHost& host, int module) {
    constexpr int tableSize = 256;
    try {
        for (int index = 0; index < tableSize; ++index)
            if (host.moduleAt(index) == module) return index;
    } catch (const std::exception&) {
        // Swallowed: the table ended before the number turned up.
    }
    return 0;
}

void TBasGFrm::editCommand(std::optional<IReportSheet::Edit> sheetEdit, const char* slot) {
    auto* child = activeChild();
    if (child == nullptr) return;
    if (auto* sheet = dynamic_cast<IReportSheet*>(child); sheet != nullptr && sheetEdit) {
        // Taking the cells out is as much a use of the report as changing them.
        sheet->RaporFormYetkiKontrol();
        sheet->sheetEdit(*sheetEdit);
        return;
    }
    auto* control = child->focusWidget();
    if (control == nullptr) return;
    QMetaObject::invokeMethod(control, slot);
}

void TBasGFrm::CutBtnClick() {
    editCommand(IReportSheet::Edit::cut, "cut");
}

void TBasGFrm::CopyBtnClick() {
    editCommand(IReportSheet::Edit::copy, "copy");
}

void TBasGFrm::PasteBtnClick() {
    editCommand(IReportSheet::Edit::paste, "paste");
}

void TBasGFrm::UndoBtnClick() {
    editCommand(std::nullopt, "undo");
}

void TBasGFrm::writeIntoActiveControl(QWidget* form, const QString& text) {
    auto* control = form != nullptr ? form->focusWidget() : nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
        sendMessage(edit, {Msg::reformatNumber});
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        memo->setPlainText(text);
    }
}

void TBasGFrm::GetCalcValueBtnClick() {
    auto value = mainHooks_.calculatorValue();
    if (!value) return;
    value->remove(QChar{host().session().thousandSeparator});
    // The value goes into an edit only; anything else leaves it, as the calculator's answer is only offered.
    if (qobject_cast<QLineEdit*>(activeChild() != nullptr ? activeChild()->focusWidget() : nullptr))
        writeIntoActiveControl(activeChild(), value->trimmed());
}

void TBasGFrm::DovizRehBtnClick() {
    const auto code = mainHooks_.currencyLookup(*this);
    if (code && !code->isEmpty() && activeChild() != nullptr) writeIntoActiveControl(activeChild(), *code);
}

void TBasGFrm::mnMakro0Click(int digit) {
    postMessage(host().session().macroWindow, {Msg::macro, 2, '0' + digit});
}

void TBasGFrm::synthesiseKey(int key) {
    auto* control = QApplication::focusWidget();
    if (control == nullptr) return;
    QKeyEvent press{QEvent::KeyPress, key, Qt::ControlModifier};
    QKeyEvent release{QEvent::KeyRelease, key, Qt::ControlModifier};
    QApplication::sendEvent(control, &press);
    QApplication::sendEvent(control, &release);
}

void TBasGFrm::mnSonDegerClick() {
    synthesiseKey(Qt::Key_Right);
}

void TBasGFrm::mnHizliBakisClick() {
    synthesiseKey(Qt::Key_Down);
}

void TBasGFrm::mnAraclaClick() {
    auto* form = qobject_cast<TBasisKavForm*>(activeChild());
    findChild<QAction*>("mnBasimBilgileri")->setVisible(form != nullptr && form->BasimBilgisiVer().has_value());
    auto* chart = findChild<QAction*>("mnPrepGraphForClipBoard");
    chart->setVisible(true);
    chart->setEnabled(!QApplication::clipboard()->text().isEmpty());
}

void TBasGFrm::mnBasimBilgileriClick() {
    auto* form = qobject_cast<TBasisKavForm*>(activeChild());
    if (form == nullptr) return;
    if (const auto print = form->BasimBilgisiVer()) mainHooks_.printList(*this, print->first, print->second);
}

void TBasGFrm::specialLookup(std::int32_t key, WindowHandle form) {
    const int package = host().session().package;
    if (std::ranges::find(packagesWithDigitLookups, package) == std::end(packagesWithDigitLookups)) return;
    if (const auto found = mainHooks_.specialLookup(key - Qt::Key_0))
        writeIntoActiveControl(windowOf(form), found->trimmed());
}

std::optional<std::int32_t> TBasGFrm::windowMessage(const WindowMessage& message) {
    switch (message.id) {
    case Msg::specialLookup: specialLookup(message.wParam, static_cast<WindowHandle>(message.lParam)); return 0;
    case Msg::moduleForm: return processNotice(message.wParam, message.lParam);
    case Msg::modalClosed: return 0;
    default: return TBasisKavForm::windowMessage(message);
    }
}

QString GetActiveProgramList() {
    auto& main = mainForm();
    QStringList lines;
    for (const auto* name : {"mnKayit", "mnIslemler", "mnRaporlar"}) collectPrograms(main.menu(name), lines);
    return lines.join("\r\n");
}

void CloseActiveModulForm() {
    if (auto* main = moduleMainForm()) main->close();
}

void OpenModulProgram(const QString& name) {
    auto& main = mainForm();
    auto* item = qobject_cast<QAction*>(componentNamed(main, name));
    if (item == nullptr || item->menu() != nullptr)
        throw EKavrinWarning{name.toStdString() + " programı için geçersiz nesne tipi kullanıldı"};
    const auto caption = item->text();
    if (!item->isVisible() || !item->isEnabled())
        throw EKavrinWarning{caption.toStdString() + "\r\n\r\n" +
                             main.host().messageText(notPermittedMessage, generalModule)};
    if (!hasClickHandler(*item)) throw EKavrinWarning{caption.toStdString() + " program menüsü çalıştırılamadı"};
    item->trigger();
    main.raise();
    main.activateWindow();
}

WindowHandle GetMainformHandle() {
    auto* main = moduleMainForm();
    return main != nullptr ? handleOf(main) : 0;
}

void DoNotShowMainForm() {
    mainFormHidden() = true;
}

void TBasGFrm::Cikis_MiClick() {
    close();
}

void TBasGFrm::YatayDose_MiClick() {
    tile(Qt::Vertical);
}

void TBasGFrm::DikeyDose_MiClick() {
    tile(Qt::Horizontal);
}

void TBasGFrm::Basamakla_MiClick() {
    mdiArea_->cascadeSubWindows();
}

void TBasGFrm::helpbtnClick() {
    YardimGoster();
}

void TBasGFrm::CalcBtnClick() {
    hooks().calculator(*this);
}

void TBasGFrm::EntDateDegBtnClick() {
    hooks().siblingEntry(*this, "EntegreTarihi");
}

void TBasGFrm::AboutBtnClick() {
    ShowProgramInfo(*this, false);
}

void TBasGFrm::ProgBilBtnClick() {
    ShowProgramInfo(*this, true);
}

void TBasGFrm::mnMakroBaslatClick() {
    postMessage(host().session().macroWindow, {Msg::macro, 0});
}

void TBasGFrm::mnMakroBitirClick() {
    postMessage(host().session().macroWindow, {Msg::macro, 1});
}

void TBasGFrm::mnEImzaClick() {
    hooks().siblingEntry(*this, "EImzaIslemleriniAc");
}

void TBasGFrm::mnSMSClick() {
    mainHooks_.library(*this, "OpenKavrinFreeSMS");
}

void TBasGFrm::mnAdresTeknolojisiClick() {
    mainHooks_.library(*this, "GetKavrinAdres");
}

void TBasGFrm::mnPrepGraphForClipBoardClick() {
    mainHooks_.library(*this, "ChartHazirlaPanodan");
}

void TBasGFrm::mnSmartCodeClick() {
    mainHooks_.library(*this, "OpenDesign");
}

void TBasGFrm::mnSCodeMatchClick() {
    if (QApplication::focusWidget() != nullptr) mainHooks_.library(*this, "OpenMatch");
}

void TBasGFrm::mnSCodeRunTimeClick() {
    if (QApplication::focusWidget() != nullptr) mainHooks_.library(*this, "OpenRuntime");
}

void TBasGFrm::mnKarekodBarkodOkumaClick() {
    openDataMatrixReader(host(), *mdiArea_);
}

void TBasGFrm::KayitliRaporCalistir(int index) {
    mainHooks_.runSavedReport(*this, index);
}

void TBasGFrm::ZRBNesneCagir(const QString& object) {
    mainHooks_.zrbObject(*this, object);
}

void ShowProgramInfo(TBasisKavForm& form, bool information) {
    const auto file = form.host().ownFile();
    auto text = QString::fromStdString(file.name + " " + file.version).trimmed();
    if (information) {
        const auto session = form.host().session();
        const std::pair<const char*, std::string> lines[] = {
            {"Şirket", session.companyName},
            {"Veritabanı", session.oracle ? session.databaseUser : session.databaseName},
            {"Kullanıcı", session.userName},
            {"Şube", session.branchText},
        };
        for (const auto& [label, value] : lines)
            text += "\n" + QString::fromUtf8(label) + ": " + QString::fromStdString(value);
    }
    showInformation(form, information ? "ProgramInfo" : "AboutBox", form.windowTitle(), text);
}

void CloseReportForms(TBasGFrm& main) {
    reportsClosing() = true;
    const auto reset = qScopeGuard([] { reportsClosing() = false; });
    for (auto* frame : main.mdiArea().subWindowList())
        if (dynamic_cast<IReportSheet*>(frame->widget()) != nullptr) frame->close();
}

bool reportFormsClosing() {
    return reportsClosing();
}

void TBasGFrm::setVisible(bool visible) {
    // Told not to show its main form, the program shows any other.
    TBasisKavForm::setVisible(visible && !(mainFormHidden() && moduleMainForm() == this));
}

} // namespace talvoren::ui
