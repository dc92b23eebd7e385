#pragma once

#include "platform/windows/serial_windows.hpp"
#include "ui/forms/plain_form.hpp"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace talvoren::ui {

/// A group of radio buttons whose item index is a setting, as the class library's radio group has it.
class TRadioGroup final : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE setItemIndex)

public:
    TRadioGroup(const QString& name, const QString& caption, const QStringList& items, int columns, QWidget* parent);

    int ItemIndex() const { return group_.checkedId(); }
    void setItemIndex(int index);
    void setItemText(int index, const QString& text);

signals:
    void OnClick();

private:
    QButtonGroup group_{this};
};

/// Shows, a line at a time, what comes through a serial port set as its radio groups say; any click on them opens the
/// port anew. Its data box is the reading of a weighbridge that is read through it.
class TfrmCOMTest final : public TKavForm {
    Q_OBJECT

public:
    TfrmCOMTest(WindowHost& host, const SerialTestSheet& sheet, SerialTestDesk& desk);
    ~TfrmCOMTest() override;

    /// The lines of the data box, joined by line breaks.
    std::string reading() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectPort();
    void dataArrived();
    void showTrouble(const QString& text);
    void setDataColour(const QColor& colour);

    SerialTestDesk& desk_;
    QLabel pnInfo_{"Alt kısımda sayı okunduğunda Tamam tuşuna basarak devam edebilirsiniz", this};
    TRadioGroup rgCom_;
    TRadioGroup rgBaud_;
    TRadioGroup rgDataBits_;
    TRadioGroup rbStopBits_;
    TRadioGroup rgParity_;
    TRadioGroup rgDegerGonder_;
    QPlainTextEdit mmData_{this};
    QProgressBar aniBaglanti_{this};
    QPushButton btnTamam_{"&Tamam", this};
    QPushButton btnIptal_{"İ&ptal", this};
    QTimer polling_{this};
    int pollingMs_ = 200;
    std::uint8_t request_ = 0;
};

} // namespace talvoren::ui
