#pragma once

#include "platform/windows/print_windows.hpp"
#include "ui/forms/plain_form.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <memory>
#include <string>
#include <vector>

namespace talvoren::ui {

/// Asks for the values that a layout leaves to the person printing it: a caption and an edit ("Acik_" and its number)
/// for each, in the layout's order. Enter takes them, Escape prints nothing.
class TKavBasimForm final : public TKavForm {
    Q_OBJECT

public:
    TKavBasimForm(WindowHost& host, const std::vector<DescriptionEntry>& entries);

    /// The texts of the edits, in the entries' order; the form was left with OK when `accepted`.
    std::vector<std::string> values() const;
    bool accepted() const { return accepted_; }

private:
    void close(bool accepted);

    bool accepted_ = false;
    QScrollArea ScrollBox_{this};
    QWidget rows_;
    std::vector<std::unique_ptr<QLabel>> labels_;
    std::vector<std::unique_ptr<QLineEdit>> edits_;
    QPushButton Tamam_{"&Tamam", &rows_};
    QPushButton Iptal_{"İ&ptal", &rows_};
};

} // namespace talvoren::ui
