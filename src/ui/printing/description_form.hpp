#pragma once

#include "platform/windows/print_windows.hpp"
#include "ui/forms/kav_form.hpp"

#include <QPushButton>
#include <QScrollArea>
#include <vector>

class QLineEdit;

namespace talvoren::ui {

/// Asks for the values that a layout wants at print time: a caption and an edit box for each, in a scroll box.
class TKavBasimForm final : public TKavForm {
    Q_OBJECT

public:
    TKavBasimForm(WindowHost& host, const std::vector<DescriptionEntry>& entries);

    /// The texts of the edit boxes, in the order of the entries.
    std::vector<std::string> values() const;
    /// Left with OK.
    bool accepted() const { return accepted_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void centre();

    bool accepted_ = false;
    /// What the entries take, whatever size the form had when it last closed.
    QSize size_;
    QScrollArea scrollBox_{this};
    QWidget area_;
    std::vector<QLineEdit*> edits_;
    QPushButton ok_{"&Tamam", &area_};
    QPushButton cancel_{"İ&ptal", &area_};
};

} // namespace talvoren::ui
