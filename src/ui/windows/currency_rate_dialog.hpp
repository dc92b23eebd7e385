/*
 * Declares the currency rate dialog, which keeps its own copy of the opening values, works through
 * a desk it does not own, and holds the answer for its caller to read after closing.
 */
#pragma once

#include "platform/windows/collection_windows.hpp"
#include "ui/controls/typed_edit.hpp"
#include "ui/forms/plain_form.hpp"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace talvoren::ui {

/// Asks for a currency and its rate on a day, and looks the rate up as the person changes them.
class TDoviz_oku_b final : public TKavForm {
    Q_OBJECT

public:
    // The desk is kept by reference and must outlive the dialog; the sheet is copied.
    TDoviz_oku_b(WindowHost& host, const CurrencyRateSheet& sheet, CurrencyRateDesk& desk);

    CurrencyRateAnswer answer() const { return answer_; }

protected:
    void FormCreate() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void doviz_tipiExit();
    void TarihExit();
    void kurExit();
    void tamamClick();
    void iptalClick();
    bool KurAramaGerekli() const;
    void lookUpRate();
    void restoreDateWhenUnreadable();
    // -1 while no button is checked, which lookUpRate takes as a reason not to ask.
    int conversion() const { return cevrim_tipi_group_.checkedId(); }
    void warn(const QString& text);
    void refocus(QWidget& control);

    // The opening values to compare with; the rate is also set to 0 to demand a new lookup.
    CurrencyRateSheet given_;
    CurrencyRateDesk& desk_;
    CurrencyRateAnswer answer_;
    // How many pieces of the currency the desk's rate is for, from the last currency found.
    std::int32_t unit_ = 1;
    bool shown_ = false;
    bool accepted_ = false;

    QLabel Doviz_tipi_L_{"Döviz Tipi", this};
    QLabel Tarih_L_{"Tarih", this};
    QLabel kur_L_{"Kur", this};
    TKavEdit doviz_tipi_{this};
    QToolButton doviz_tipi_rehber_{this};
    QLineEdit scr_doviz_tipi_{this};
    QGroupBox cevrim_tipi_{this};
    QButtonGroup cevrim_tipi_group_{this};
    TKavEdit Tarih_{this};
    TKavEdit kur_{this};
    QPushButton tamam_{"&Tamam", this};
    QPushButton iptal_{"İ&ptal", this};
};

} // namespace talvoren::ui
