#pragma once

#include "ui/controls/db_edit.hpp"
#include "ui/controls/farsi_input.hpp"
#include "ui/controls/typed_edit.hpp"
#include "ui/forms/basis_form.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/exception_event.hpp"
#include "ui/forms/warning.hpp"
#include "ui/resources/resource_library.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>

// What the base form's files share.

namespace talvoren::ui::basis_form {

const QString nfdKey = QStringLiteral("NFDUygulanacak");
const QString scriptKey = QStringLiteral("ScriptUygulanacak");
const QString customMenuKey = QStringLiteral("ScriptSupportCustomMenu");
const QString themeKey = QStringLiteral("ApplyKavrinTheme");
const QString commonOperationKey = QStringLiteral("OrtakIslemTipi");

constexpr int userOperationsMessage = -16;
constexpr int formDesignerMessage = -2444;
constexpr int scriptDesignerMessage = -2443;
constexpr int ledgerVoucherMessage = -1352;
/// Azerbaijani has letters of its own, which the suite's own font carries.
constexpr int languageWithOwnFont = 4;
const QString ownLanguageFont = QStringLiteral("Kavrin Tahoma - AZ");
constexpr int mrCancel = 2;

/// What SonraCalistir keeps until its form's message 1480 runs it: one slot for the process, as forms share one
/// toolkit thread.
struct LaterSlot {
    QPointer<TBasisKavForm> form;
    std::function<void(TBasisKavForm&)> action;
};

inline LaterSlot& laterSlot() {
    static LaterSlot slot;
    return slot;
}

inline QColor colourOf(WindowColour colour) {
    // A system colour has no value of its own here: the palette's highlight stands for the active caption.
    if ((colour & 0xFF000000) != 0) return QApplication::palette().color(QPalette::Highlight);
    return QColor{int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)};
}

} // namespace talvoren::ui::basis_form
