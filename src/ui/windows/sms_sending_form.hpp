#pragma once

#include "platform/windows/mail_windows.hpp"
#include "ui/forms/basis_form.hpp"

#include <QFrame>
#include <QLabel>

namespace talvoren::ui {

/// Says how far a bulk SMS send has got; it has no close button, and goes when the send ends.
class TfrmSMSSending final : public TBasisKavForm, public ProgressWindow {
    Q_OBJECT

public:
    explicit TfrmSMSSending(WindowHost& host);

    void show(const std::string& text) override;

private:
    QFrame pnlSending_{this};
    QLabel imgSending_{&pnlSending_};
    QLabel lblSending_{"Mesaj(lar) gönderiliyor...", &pnlSending_};
};

} // namespace talvoren::ui
