#pragma once

#include <QMessageBox>
#include <QWidget>
#include <exception>

namespace talvoren::ui {

/// Runs a step that reaches the server; its failure is shown over the widget, as nothing may leave a toolkit event.
template <typename Step>
void showingFailure(QWidget& widget, Step step) {
    try {
        step();
    } catch (const std::exception& failure) {
        QMessageBox::warning(&widget, widget.window()->windowTitle(), QString::fromUtf8(failure.what()));
    }
}

} // namespace talvoren::ui
