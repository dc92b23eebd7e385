#pragma once

#include "platform/windows/report_windows.hpp"
#include "ui/forms/plain_form.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvoren::ui {

/// Shows every "Format Cells" window in its normal state, in front: what message 1174 asks of a report's windows.
void FormatCellsOneGetir();

/// The cell-format dialog of a report's sheet ("Format Cells"): number format, font, alignment, wrapping and fill of
/// the selection. Colours are picked in the colour dialog of the sheets.
class TFormatCells final : public TKavForm {
    Q_OBJECT

public:
    static constexpr int mrOk = 1;
    TFormatCells(WindowHost& host, const CellFormatSheet& format);

    /// The format as the controls hold it.
    CellFormatSheet format() const;

private:
    void pickColour(bool forFill);
    void showColours();

    CellFormatSheet format_;
    QComboBox NumberFormat_{this};
    QComboBox FontName_{this};
    QDoubleSpinBox FontSize_{this};
    QCheckBox FontBold_{QStringLiteral("Kalın"), this};
    QCheckBox FontItalic_{QStringLiteral("İtalik"), this};
    QCheckBox FontUnderline_{QStringLiteral("Altı çizili"), this};
    QPushButton FontColorBtn_{QStringLiteral("Yazı rengi..."), this};
    QComboBox HAlignment_{this};
    QComboBox VAlignment_{this};
    QCheckBox WordWrap_{QStringLiteral("Metni kaydır"), this};
    QPushButton FillBtn_{QStringLiteral("Dolgu rengi..."), this};
    QPushButton NoFillBtn_{QStringLiteral("Dolgu yok"), this};
    QLabel Sample_{QStringLiteral("AaBbÇçĞğ 1.234,50"), this};
    QPushButton OKBtn_{QStringLiteral("&Tamam"), this};
    QPushButton CancelBtn_{QStringLiteral("İ&ptal"), this};
};

/// The find dialog of a report's sheet, and with a new value its replace dialog. Each step shows its cell in the
/// report's window.
class TSheetSearch final : public TKavForm {
    Q_OBJECT

public:
    TSheetSearch(WindowHost& host, const SheetSearchSheet& sheet, SheetSearchDesk& desk);

private:
    void findNext();
    void replace(bool all);
    SheetSearchOptions options() const;
    /// The report's sheet shows the book again, scrolled to its active cell.
    void showInReport();

    SheetSearchDesk& desk_;
    std::uint32_t report_;
    QLabel Aranan_L_{QStringLiteral("Aranan :"), this};
    QLineEdit Aranan_{this};
    QLabel YeniDeger_L_{QStringLiteral("Yeni değer :"), this};
    QLineEdit YeniDeger_{this};
    QCheckBox BuyukKucuk_{QStringLiteral("Büyük/küçük harf duyarlı"), this};
    QCheckBox HucreninTamami_{QStringLiteral("Hücrenin tamamı"), this};
    QLabel Sonuc_{this};
    QPushButton SonrakiBtn_{QStringLiteral("&Sonrakini Bul"), this};
    QPushButton DegistirBtn_{QStringLiteral("&Değiştir"), this};
    QPushButton TumunuBtn_{QStringLiteral("&Tümünü Değiştir"), this};
    QPushButton KapatBtn_{QStringLiteral("&Kapat"), this};
};

} // namespace talvoren::ui
