#pragma once

#include "ui/barcode/data_matrix_reader.hpp"
#include "ui/exceptions/exception_display.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/warning.hpp"
#include "ui/main/main_form.hpp"
#include "ui/resources/resource_library.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// What the main form's files share: the menus' items as data and how they are added.

namespace talvoren::ui::main_form {

constexpr int macroMessage = -1417;

/// One line of a menu: its name, its Tag (a general message) and its resource caption, which an item without a Tag
/// keeps.
struct Item {
    const char* name;
    int tag;
    const char* caption = "";
};

inline QAction* addItem(QMenu& menu, const Item& item) {
    auto* action = menu.addAction(QString::fromUtf8(item.caption));
    action->setObjectName(item.name);
    setTag(*action, item.tag);
    return action;
}

inline QMenu* addMenu(QWidget& parent, const Item& item, int group) {
    auto* menu = new QMenu{QString::fromUtf8(item.caption), &parent};
    menu->setObjectName(item.name);
    setTag(*menu->menuAction(), item.tag);
    menu->menuAction()->setProperty("GroupIndex", group);
    return menu;
}

/// The pictures of the suite's graphics library are not ours: the tool buttons take the desktop theme's, else the
/// style's, and show their caption where neither has one.
inline QIcon glyphOf(const QWidget& form, std::string_view button) {
    struct Glyph {
        std::string_view button;
        const char* themed;
        QStyle::StandardPixmap fallback;
    };
    static constexpr Glyph glyphs[] = {
        {"CutBtn", "edit-cut", QStyle::SP_CustomBase},
        {"CopyBtn", "edit-copy", QStyle::SP_CustomBase},
        {"PasteBtn", "edit-paste", QStyle::SP_CustomBase},
        {"UndoBtn", "edit-undo", QStyle::SP_ArrowBack},
        {"IlkBtn", "go-first", QStyle::SP_MediaSkipBackward},
        {"PriorBtn", "go-previous", QStyle::SP_MediaSeekBackward},
        {"NextBtn", "go-next", QStyle::SP_MediaSeekForward},
        {"LastBtn", "go-last", QStyle::SP_MediaSkipForward},
        {"InsertBtn", "list-add", QStyle::SP_FileIcon},
        {"DeleteBtn", "list-remove", QStyle::SP_TrashIcon},
        {"PostBtn", "document-save", QStyle::SP_DialogSaveButton},
        {"CancelBtn", "edit-clear", QStyle::SP_DialogCancelButton},
        {"tbKayInfo", "dialog-information", QStyle::SP_MessageBoxInformation},
        {"helpbtn", "help-contents", QStyle::SP_DialogHelpButton},
        {"ProgBilBtn", "help-about", QStyle::SP_FileDialogInfoView},
        {"tbMakroBaslat", "media-record", QStyle::SP_MediaPlay},
        {"tbMakroBitir", "media-playback-stop", QStyle::SP_MediaStop},
    };
    for (const auto& glyph : glyphs) {
        if (glyph.button != button) continue;
        const auto fallback =
            glyph.fallback == QStyle::SP_CustomBase ? QIcon{} : form.style()->standardIcon(glyph.fallback);
        return QIcon::fromTheme(glyph.themed, fallback);
    }
    return {};
}

/// Band values are read by position: character 1 visible, 3 the break, 5 to 9 the width.
inline int layoutNumber(const QString& text) {
    bool read = false;
    const int number = text.trimmed().toInt(&read);
    if (!read) throw EKavrinWarning{"'" + text.toStdString() + "' is not a valid integer value"};
    return number;
}

} // namespace talvoren::ui::main_form
