/*
 * Holds the message numbers, texts and small helpers shared by the quick collection code, so that
 * its parts agree on what counts as cash and how a locked control looks.
 */
#pragma once

#include "ui/forms/components.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/windows/guarded.hpp"
#include "ui/windows/quick_collection_form.hpp"
#include "ui/windows/typed_values.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

// What the quick collection window's files share: its messages and small helpers.

namespace talvoren::ui::quick_collection {

constexpr int quickCollectionModuleIndex = 54; // module 37
constexpr int cashboxMessage = 2078, dateMessage = 2079, amountLineMessage = 3663, amountLineModule = 1;
constexpr int notTheAmountMessage = 2061, rowsChangedMessage = 2054;
const QString bankHandledThem =
    QStringLiteral("belge ile ilgili tahsilat işlemi yapıldığı için değişiklik yapamazsınız.");
constexpr int mrOk = 1;
constexpr int titleMargins = 12; ///< What a header keeps around its text.
const QString cash = QStringLiteral("NAKİT");

// Spaces are trimmed first, so "  " and " NAKİT " are cash. The comparison is case-sensitive:
// "nakit" counts as a contract.
inline bool isCash(const QString& contract) {
    return contract.trimmed().isEmpty() || contract.trimmed() == cash;
}

// Replaces the control's whole style sheet; enabling clears it, so a style set elsewhere would be
// lost.
inline void grey(QWidget& control, bool enabled) {
    control.setEnabled(enabled);
    control.setStyleSheet(enabled ? QString{} : QStringLiteral("background-color: #f0f0f0"));
}

} // namespace talvoren::ui::quick_collection
