#pragma once

#include "platform/windows/window_host.hpp"
#include "ui/forms/basis_form.hpp"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <exception>
#include <optional>

namespace talvoren::ui {

/// The handler of the failures that reach the end of an event while a module main form is open: it names the file
/// the failure came from, the server's own or that of a sibling library, and shows it in the exception window.
class TKavExpEngine {
public:
    /// The one of the process, made on first use with the host it is first asked with.
    static TKavExpEngine& instance(WindowHost& host);
    explicit TKavExpEngine(WindowHost& host);

    /// Whether the failure is an operation stopped on purpose, which is shown to nobody.
    bool IslemIptalMi(const std::exception& failure) const;
    /// The failure's lines, then its file and the file's version; nothing for an operation stopped on purpose.
    std::optional<QString> messageOf(const std::exception& failure) const;
    /// Shows the failure; a failure meanwhile does not come back here.
    void IstisnaGoster(QObject* source, const std::exception& failure);

    const ProgramFile& ownFile() const { return ownFile_; }

private:
    WindowHost& host_;
    ProgramFile ownFile_;
};

/// The suite's exception window for a failure whose message names its file; it does not wait.
void ShowKavrinException(WindowHost& host, QObject* source, const QString& message, const std::exception& failure);

/// The module main form makes `IstisnaGoster` the application's exception event when it is made, and removes it when
/// it closes.
void installExceptionDisplay(WindowHost& host);
void removeExceptionDisplay();

/// The exception window: the message, and on request the details of where the failure came from. It does not wait.
class TKavExceptionForm final : public TBasisKavForm {
    Q_OBJECT

public:
    TKavExceptionForm(WindowHost& host, const QString& message, const QString& details);

    QString message() const { return lblMesaj.text(); }
    QString details() const { return memDetay.toPlainText(); }
    bool detailsShown() const { return memDetay.isVisible(); }

private:
    QLabel icon{this};
    QLabel lblMesaj{this};
    QPlainTextEdit memDetay{this};
    QPushButton btnDetay{this};
    QPushButton btnTamam{this};
};

} // namespace talvoren::ui
