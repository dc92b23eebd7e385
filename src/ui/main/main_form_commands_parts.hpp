#pragma once

#include "ui/barcode/data_matrix_reader.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/warning.hpp"
#include "ui/main/main_form.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTextEdit>
#include <QToolButton>

// What the main form's command files share: the command table and the toolbar's dataset.

namespace talvoren::ui::main_commands {

/// The record commands: the tool button and the menu item of each, in the order of the command table.
constexpr std::array<std::pair<const char*, const char*>, 8> commandTable{{{"IlkBtn", "MenuIlk"},
                                                                           {"PriorBtn", "MenuOnceki"},
                                                                           {"NextBtn", "MenuSonraki"},
                                                                           {"LastBtn", "MenuSon"},
                                                                           {"InsertBtn", "MenuEkle"},
                                                                           {"DeleteBtn", "MenuSil"},
                                                                           {"PostBtn", "MenuKaydet"},
                                                                           {"CancelBtn", "MenuVazgec"}}};
const char* const auditFields[] = {"KAYITYAPANKUL", "KAYITTARIHI", "DUZELTMEYAPANKUL", "DUZELTMETARIHI"};
/// The packages whose main form answers Ctrl+digit with lookups of their own.
constexpr int packagesWithDigitLookups[] = {0, 1, 2};
constexpr int notPermittedMessage = 304;
constexpr int generalModule = 255;

inline std::shared_ptr<ToolbarDataset>& toolbarDataset() {
    static std::shared_ptr<ToolbarDataset> dataset;
    return dataset;
}

inline bool& mainFormHidden() {
    static bool hidden = false;
    return hidden;
}

inline QObject* componentNamed(const QObject& form, const QString& name) {
    for (auto* child : form.findChildren<QObject*>())
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) return child;
    return nullptr;
}

inline void setCommand(QWidget& form, std::size_t index, bool enabled) {
    const auto [button, item] = commandTable[index];
    for (const auto* name : {button, item}) {
        auto* component = componentNamed(form, name);
        if (auto* widget = qobject_cast<QWidget*>(component)) widget->setEnabled(enabled);
        if (auto* action = qobject_cast<QAction*>(component)) action->setEnabled(enabled);
    }
}

inline void setCommands(QWidget& form, bool moves, bool changes, bool writes) {
    for (std::size_t index = 0; index < 4; ++index) setCommand(form, index, moves);
    for (std::size_t index = 4; index < 6; ++index) setCommand(form, index, changes);
    for (std::size_t index = 6; index < 8; ++index) setCommand(form, index, writes);
}

inline void fromStateOf(QWidget& form, const ToolbarDataset& dataset) {
    using enum ToolbarDataset::State;
    switch (dataset.state()) {
    case browse: setCommands(form, true, true, false); break;
    case edit:
    case insert: setCommands(form, true, false, true); break;
    case closed: break;
    }
}

inline void collectPrograms(const QMenu& menu, QStringList& lines) {
    for (auto* item : menu.actions()) {
        if (item->menu() != nullptr) {
            collectPrograms(*item->menu(), lines);
            continue;
        }
        // A program item is named MODULE__PACKAGE__PROGRAM.
        if (item->isEnabled() && item->isVisible() && item->objectName().count("__") >= 2)
            lines << item->objectName() + "=" + item->text();
    }
}

/// Whether anything runs when the item is chosen, beside the menus that show it, which listen to every item. The
/// toolkit keeps that question to an item's own class.
struct ClickProbe : QAction {
    static bool connected(const QAction& item) {
        constexpr auto listeners = &ClickProbe::receivers;
        return (item.*listeners)(SIGNAL(triggered(bool))) > item.associatedObjects().size();
    }
};

inline bool hasClickHandler(const QAction& item) {
    return ClickProbe::connected(item);
}

/// A box that shows its text and does not wait.
inline void showInformation(QWidget& over, const QString& name, const QString& title, const QString& text) {
    auto* box = new QMessageBox{QMessageBox::Information, title, text, QMessageBox::Ok, &over};
    box->setObjectName(name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

/// The sibling libraries that the main form loads for one call, by the entries it calls in them.
struct CallLibrary {
    std::string_view entry;
    const char* file;
    const char* notLoaded;
};
constexpr CallLibrary callLibraries[] = {
    {"OpenKavrinFreeSMS", "KavSMS.DLL", " dosyası okunamadı."},
    {"GetKavrinAdres", "KavAdres.DLL", " dosyası okunamadı"},
    {"OpenDesign", "KavSmartCode.DLL", " dosyası okunamadı."},
    {"OpenMatch", "KavSmartCode.DLL", " dosyası okunamadı."},
    {"OpenRuntime", "KavSmartCode.DLL", " dosyası okunamadı."},
};

/// What the main form says where none of its sibling libraries is installed; the chart library is the server's, and
/// draws the clipboard's table.
inline void libraryNotLoaded(TBasGFrm& main, const std::string& entry) {
    if (entry == "ChartHazirlaPanodan") {
        main.host().chartOfText(QApplication::clipboard()->text().toStdString());
        return;
    }
    const auto found = std::ranges::find(callLibraries, entry, &CallLibrary::entry);
    if (found == std::end(callLibraries)) throw ENotAvailable{"The library of " + entry};
    throw EKavrinWarning{main.host().session().commonFolder + found->file + found->notLoaded};
}

inline bool& reportsClosing() {
    static bool closing = false;
    return closing;
}

inline TBasGFrm& mainForm() {
    auto* main = qobject_cast<TBasGFrm*>(moduleMainForm());
    if (main == nullptr) throw EKavrinWarning{"No module main form is open"};
    return *main;
}

} // namespace talvoren::ui::main_commands
