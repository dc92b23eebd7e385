#pragma once

#include "ui/controls/mask_edit.hpp"

namespace talvoren::ui {

/// A masked edit that completes a partly typed date from today's date and checks it when the person leaves it. It is
/// a date edit while its mask is the session's date mask, outside the Persian calendar.
class TKavMaskEdit : public TCustomMaskEdit {
    Q_OBJECT
    TALVOREN_CLASS_BASE("TMaskEdit")
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(bool AllowNullDate READ AllowNullDate WRITE setAllowNullDate)

public:
    explicit TKavMaskEdit(QWidget* parent = nullptr) : TCustomMaskEdit{parent} {}

    /// A blank date may be left blank; else it becomes today.
    bool AllowNullDate() const { return allowNullDate_; }
    void setAllowNullDate(bool allow) { allowNullDate_ = allow; }
    bool isDateEdit() const;

signals:
    void OnExit(talvoren::ui::TKavMaskEdit* sender);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showLastValue(const QString& text) override;

private:
    bool leave() override;
    bool blankDate() const;

    bool allowNullDate_ = true;
};

} // namespace talvoren::ui
