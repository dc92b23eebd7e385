#pragma once

#include "platform/windows/sheet_setup_windows.hpp"
#include "ui/forms/basis_form.hpp"
#include "ui/windows/serial_test_form.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace talvoren::ui {

/// The page set-up of a report's sheet ("Sayfa Düzeni"): margins, centring and scale; a header and a footer composed
/// in two 4 by 3 grids; grid lines, headings, page order and title rows. The server's desk keeps the values and the
/// rules: each change is handed to it and the form shows what it answers.
class TPrinterForm final : public TBasisKavForm {
    Q_OBJECT

public:
    static constexpr int mrOk = 1;
    TPrinterForm(WindowHost& host, SheetPageSetupDesk& desk);

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// Runs a rule of the desk with the controls' values, then shows its answer; a failure is shown on the form.
    template <typename Rule>
    void run(Rule rule);
    void collect();
    void present();
    void showPictures();

    SheetPageSetupDesk& desk_;
    SheetPageSetupState& state_;
    bool presenting_ = false;

    QTabWidget pages_{this};
    QWidget margins_;
    QWidget headerFooter_;
    QWidget report_;

    QLineEdit TopM_;
    QLineEdit BottomM_;
    QLineEdit RightM_;
    QLineEdit LeftM_;
    QCheckBox YatayOrt_{"Yatay Ortala"};
    QCheckBox DuseyOrt_{"Düşey Ortala"};
    QLabel YatDus_;
    QLabel NotYatDus_;
    QLabel YatNotDus_;
    QLabel NotYatNotDus_;
    QLineEdit PrintScale_;

    TRadioGroup HeaderFooter_;
    QLabel Header_List_L_;
    QTableWidget Header_List_{4, 3};
    QLabel Footer_List_L_;
    QTableWidget Footer_List_{4, 3};
    QComboBox OptionsCB_;
    QPushButton ButtonYeni_;
    QLabel NewHeaderFooter_L_;
    QLineEdit NewHeaderFooter_;
    QToolButton SayfaNo_;
    QToolButton ToplamSayfa_;
    QToolButton Tarih_;
    QToolButton Saat_;
    QToolButton WorkBookAdi_;
    QToolButton Font_;
    QToolButton ButtonTamam_;
    QToolButton ButtonIpt_;

    QCheckBox Sat1Bas_{"1.Satır Başlık"};
    QCheckBox Sut1Bas_{"1.Sütun Başlık"};
    QCheckBox GridLines_{"Kılavuz Çizgileri"};
    QCheckBox BlackWhite_{"Siyah Beyaz"};
    QCheckBox SatNo_{"Satır Numaraları"};
    QCheckBox SutNo_{"Sütun Numaraları"};
    TRadioGroup SayfaSiraGB_;
    QLabel AsgSol_;
    QLabel SagAsg_;

    QPushButton OKBtn_{"&Tamam", this};
    QPushButton CancelBtn_{"İ&ptal", this};
    QPushButton YazBtn_{"Yaz...", this};
    QPushButton YazAyarBtn_{"Yazıcı Ayarı", this};
    QFontDialog FontDialog1_{this};
};

/// The zoom dialog ("Yakınlaştır"): a scale from a list, or a custom one from 20 to 400.
class TKavFormZoom final : public TBasisKavForm {
    Q_OBJECT

public:
    static constexpr int mrOk = 1;
    TKavFormZoom(WindowHost& host, const ZoomSheet& sheet);
    /// What OK wrote into `zoom`.
    std::string zoomValue() const { return zoom_.text().toStdString(); }

private:
    TRadioGroup Buyultme_;
    QSpinBox EditOzel_{this};
    QLabel zoom_{this};
    QPushButton OKBtn_{"&Tamam", this};
    QPushButton CancelBtn_{"İ&ptal", this};
};

} // namespace talvoren::ui
