#pragma once

#include "ui/controls/typed_edit.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/sheets/sheet_view.hpp"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace talvoren::ui {

/// Sets the row height (mode 1) or the column width (mode 0), in twips, of the sheet's selected range.
class THWDlg final : public TKavForm {
    Q_OBJECT

public:
    static constexpr int rowHeight = 1;
    static constexpr int columnWidth = 0;

    THWDlg(WindowHost& host, TSheetView& sheet, int mode);

    void OKBtnClick();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TSheetView& sheet_;
    int mode_;
    QLabel Label1_{QStringLiteral("Sütun Genişliği : "), this};
    TKavEdit SayiEdit_{this};
    QLabel Label2_{QStringLiteral("twips"), this};
    QPushButton OKBtn_{QStringLiteral("Tamam"), this};
    QPushButton CancelBtn_{QStringLiteral("İptal"), this};
};

/// Shows the size dialog modally over the sheet; its modal result.
int THWDlgGoster(WindowHost& host, TSheetView& sheet, int mode);

/// Lets the person pick one of sixteen colours, which the caller fills the selected cells with.
class Trenkform final : public TKavForm {
    Q_OBJECT

public:
    explicit Trenkform(WindowHost& host, QWidget* owner = nullptr);

    /// The confirmed choice's colour as 0xRRGGBB; -1 when none was confirmed.
    int SeciliRenk() const { return colourOf(confirmed_, palette()); }
    /// Choice 0 is none (-1); 8 and 13 are the button face and the window colours of the palette.
    static int colourOf(int choice, const QPalette& palette);
    /// What a choice beyond the sixteen stands for: beyond every 0xRRGGBB, so that no caller takes it for a fill.
    static constexpr int defaultColour = 0x20000000;

    void LabelClick(int swatch);
    void OKBtnClick();
    void CancelBtnClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lowerChosen();

    std::array<QFrame*, 16> panels_{};
    std::array<QLabel*, 16> labels_{};
    /// The swatch being chosen and the confirmed one, 1 to 16; 0 for none.
    int chosen_ = 0;
    int confirmed_ = 0;
    QPushButton OKBtn_{QStringLiteral("&Tamam"), this};
    QPushButton CancelBtn_{QStringLiteral("İ&ptal"), this};
};

} // namespace talvoren::ui
