/*
 * Declares a dialog that owns its messages and an index into them, with showEntry() drawing the
 * entry at that index.
 */
#pragma once

#include "platform/windows/message_windows.hpp"
#include "ui/forms/plain_form.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

namespace talvoren::ui {

/// The messages an operation collected, one at a time, with the way back and on.
class THataForm final : public TKavForm {
    Q_OBJECT

public:
    // The modal result set by btnTamam_; closing the window otherwise does not set it here.
    static constexpr int mrOk = 1;

    // `first` is the index of the message shown first, from 0; one past the end becomes the last.
    THataForm(WindowHost& host, std::vector<CollectedMessage> messages, std::size_t first);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showEntry();

    std::vector<CollectedMessage> messages_;
    // Has to stay declared after messages_, whose size its initializer reads.
    std::size_t current_;

    QLabel imgIkon_{this};
    QLabel lblKod1_{"Kod 1", this};
    QLineEdit edKod1_{this};
    QLabel lblKod2_{"Kod 2", this};
    QLineEdit edKod2_{this};
    QLabel lblMesaj_{this};
    QLabel lblHataNo_{"Hata No", this};
    QLabel lblSayac_{this};
    QPushButton btnGeri_{"< &Geri ", this};
    QPushButton btnIleri_{"İ&leri >", this};
    QPushButton btnTamam_{"&Tamam", this};
};

} // namespace talvoren::ui
