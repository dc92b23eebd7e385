#pragma once

#include "platform/windows/print_windows.hpp"
#include "ui/forms/basis_form.hpp"

#include <QFrame>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <optional>
#include <string>

namespace talvoren::ui {

/// A graphic layout's report template edited as plain text, beside the functions it may call. Saving asks the check
/// first; a text it refuses is not saved, and the editor stays open with the reason shown.
class TfrmTemplateEditor final : public TBasisKavForm {
    Q_OBJECT

public:
    using Check = std::function<std::string(const std::string&)>;
    TfrmTemplateEditor(WindowHost& host, const TemplateEditSheet& sheet, Check check);

    /// The text saved; nothing when the person gave up.
    const std::optional<std::string>& saved() const { return saved_; }

private:
    void save();

    Check check_;
    std::optional<std::string> saved_;
    QPlainTextEdit Editor_{this};
    QListWidget Functions_{this};
    QFrame pnlMenu_{this};
    QPushButton Kaydetbtn_{"&Kaydet", &pnlMenu_};
    QPushButton Iptbtn_{"İ&ptal", &pnlMenu_};
};

} // namespace talvoren::ui
