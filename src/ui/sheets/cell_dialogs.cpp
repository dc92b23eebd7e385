/*
 * Builds two sheet dialogs in code, one that edits a cell format and one that finds and replaces
 * text, and has a function that brings an open format dialog to the front. The format dialog works
 * on its own copy of the format: the colours change in that copy as they are picked, while the
 * other edited fields are read from the controls when format() is called. The search dialog does
 * no searching itself. It passes the text and options to its desk, shows the outcome and then
 * refreshes the sheet in the report's window.
 */
#include "ui/sheets/cell_dialogs.hpp"

#include "ui/forms/shown_text.hpp"
#include "ui/messages/window_messages.hpp"
#include "ui/sheets/sheet_dialogs.hpp"
#include "ui/sheets/sheet_view.hpp"
#include "ui/windows/guarded.hpp"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvoren::ui {
namespace {

constexpr int mrCancel = 2;

/// The colour dialog answers 0xRRGGBB; the book keeps a font's colour as 0x00BBGGRR.
std::uint32_t swapped(std::uint32_t colour) {
    // Exchanges the outer bytes, keeps the middle one and drops bits above 24: 0x112233 becomes
    // 0x332211. Applied twice it gives the colour back, so one function serves both directions.
    return ((colour & 0xFFU) << 16U) | (colour & 0xFF00U) | ((colour >> 16U) & 0xFFU);
}

/// An editable choice that starts with the value, among the usual ones.
void offer(QComboBox& box, const QStringList& usual, const QString& value) {
    // Has to come before setCurrentText, which in a box that is not editable can do no more than
    // select an existing item.
    box.setEditable(true);
    box.addItems(usual);
    // A value outside the usual ones joins the list, so it can be chosen again after trying
    // another. A number format of "0.000" becomes the seventh item.
    if (box.findText(value) < 0) box.addItem(value);
    box.setCurrentText(value);
}

} // namespace

// The cell-format dialog.

TFormatCells::TFormatCells(WindowHost& host, const CellFormatSheet& format)
    : TKavForm{host, nullptr, WithModule{-1, -1}}, format_{format} {
    setObjectName("FormatCells");
    // The report's window brings the dialog to the front by this title.
    setWindowTitle(QStringLiteral("Format Cells"));
    setWindowFlag(Qt::Dialog);
    // isComponent in the scripting code takes nameless objects for helpers, so a control without a
    // name here would not count as a component.
    const std::pair<QWidget*, const char*> names[] = {{&NumberFormat_, "NumberFormat"},
                                                      {&FontName_, "FontName"},
                                                      {&FontSize_, "FontSize"},
                                                      {&FontBold_, "FontBold"},
                                                      {&FontItalic_, "FontItalic"},
                                                      {&FontUnderline_, "FontUnderline"},
                                                      {&FontColorBtn_, "FontColorBtn"},
                                                      {&HAlignment_, "HAlignment"},
                                                      {&VAlignment_, "VAlignment"},
                                                      {&WordWrap_, "WordWrap"},
                                                      {&FillBtn_, "FillBtn"},
                                                      {&NoFillBtn_, "NoFillBtn"},
                                                      {&Sample_, "Sample"},
                                                      {&OKBtn_, "OKBtn"},
                                                      {&CancelBtn_, "CancelBtn"}};
    for (const auto& [control, name] : names) control->setObjectName(name);

    offer(NumberFormat_, {"General", "0", "0.00", "#,##0", "#,##0.00", "#,##0.##"}, qt(format.numberFormat));
    offer(FontName_, {"Arial", "Courier New", "Times New Roman", "DejaVu Sans", "Liberation Sans"},
          qt(format.font.name));
    // The range goes before the value: a spin box starts with an upper limit of 99.99, which would
    // cut a 120 point font. A size outside 1 to 409 is moved to the nearer limit, and format()
    // returns that limit.
    FontSize_.setRange(1, 409);
    FontSize_.setDecimals(1);
    FontSize_.setValue(format.font.points);
    FontBold_.setChecked(format.font.bold);
    FontItalic_.setChecked(format.font.italic);
    FontUnderline_.setChecked(format.font.underline);
    // The items stand in the order of the enumerators, here and for the vertical alignment. The
    // index is cast from the enumerator now and cast back in format(), so moving an item changes
    // the alignment that is stored.
    HAlignment_.addItems({"Genel", "Sola", "Ortaya", "Sağa"});
    HAlignment_.setCurrentIndex(static_cast<int>(format.align));
    VAlignment_.addItems({"Üste", "Ortaya", "Alta"});
    VAlignment_.setCurrentIndex(static_cast<int>(format.vAlign));
    WordWrap_.setChecked(format.wrap);
    // A label does not paint its background by default, and the fill colour set in showColours
    // would not be seen.
    Sample_.setAutoFillBackground(true);
    Sample_.setMinimumHeight(32);
    Sample_.setAlignment(Qt::AlignCenter);
    OKBtn_.setDefault(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Sayı biçimi :"), &NumberFormat_);
    form->addRow(QStringLiteral("Yazı tipi :"), &FontName_);
    form->addRow(QStringLiteral("Boyut :"), &FontSize_);
    auto* style = new QHBoxLayout;
    style->addWidget(&FontBold_);
    style->addWidget(&FontItalic_);
    style->addWidget(&FontUnderline_);
    style->addWidget(&FontColorBtn_);
    form->addRow(style);
    form->addRow(QStringLiteral("Yatay hizalama :"), &HAlignment_);
    form->addRow(QStringLiteral("Dikey hizalama :"), &VAlignment_);
    form->addRow(&WordWrap_);
    auto* fill = new QHBoxLayout;
    fill->addWidget(&FillBtn_);
    fill->addWidget(&NoFillBtn_);
    form->addRow(fill);
    form->addRow(&Sample_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(&OKBtn_);
    buttons->addWidget(&CancelBtn_);
    // This layout is installed on the dialog and takes over the nested ones, so the layouts made
    // with new need no delete. The controls are passed by address and get the dialog as parent.
    auto* layout = new QVBoxLayout{this};
    layout->addLayout(form);
    layout->addLayout(buttons);

    // Connected after the controls have their first values, so filling them does not redraw the
    // sample again and again; one call at the end does it. Number format and alignment are not
    // connected because the sample does not show them.
    for (auto* box : {&FontBold_, &FontItalic_, &FontUnderline_, &WordWrap_})
        connect(box, &QCheckBox::toggled, this, [this] { showColours(); });
    connect(&FontName_, &QComboBox::currentTextChanged, this, [this] { showColours(); });
    connect(&FontSize_, &QDoubleSpinBox::valueChanged, this, [this] { showColours(); });
    connect(&FontColorBtn_, &QPushButton::clicked, this, guarded(*this, [this] { pickColour(false); }));
    connect(&FillBtn_, &QPushButton::clicked, this, guarded(*this, [this] { pickColour(true); }));
    connect(&NoFillBtn_, &QPushButton::clicked, this, [this] {
        // No fill is a state of its own and not the same as white, though the sample shows white
        // for both.
        format_.fill.reset();
        showColours();
    });
    connect(&OKBtn_, &QPushButton::clicked, this, [this] {
        // The result is recorded before closing, so it is in place when the close is handled.
        setModalResult(mrOk);
        close();
    });
    connect(&CancelBtn_, &QPushButton::clicked, this, [this] {
        setModalResult(mrCancel);
        close();
    });
    showColours();
}

CellFormatSheet TFormatCells::format() const {
    // Starts from the kept copy, so the picked colours and whatever has no control here pass
    // through unchanged.
    auto format = format_;
    format.numberFormat = NumberFormat_.currentText().trimmed().toStdString();
    // A number format that is blank after trimming, such as two spaces, counts as "General".
    if (format.numberFormat.empty()) format.numberFormat = "General";
    format.font.name = FontName_.currentText().trimmed().toStdString();
    format.font.points = FontSize_.value();
    format.font.bold = FontBold_.isChecked();
    format.font.italic = FontItalic_.isChecked();
    format.font.underline = FontUnderline_.isChecked();
    format.align = static_cast<CellFormatSheet::Align>(HAlignment_.currentIndex());
    format.vAlign = static_cast<SheetVAlign>(VAlignment_.currentIndex());
    format.wrap = WordWrap_.isChecked();
    return format;
}

// Lets the user pick a colour for the fill or the font. The kept format stays as it was unless the
// dialog ends with mrOk and a colour from 0 to 0xFFFFFF.
void TFormatCells::pickColour(bool forFill) {
    Trenkform colours{host(), this};
    if (colours.ShowModal() != mrOk) return;
    const int chosen = colours.SeciliRenk();
    if (chosen < 0 || chosen > 0xFFFFFF) return;
    // The two colours are kept in different byte orders. A picked red, 0xFF0000, is stored as it
    // is for the fill, but as 0x0000FF for the font.
    if (forFill)
        format_.fill = static_cast<std::uint32_t>(chosen);
    else
        format_.fontColor = swapped(static_cast<std::uint32_t>(chosen));
    showColours();
}

void TFormatCells::showColours() {
    // Reads the controls through format() and not the kept copy, so the sample follows changes
    // that are not confirmed yet.
    const auto now = format();
    QFont font{qt(now.font.name)};
    font.setPointSizeF(now.font.points);
    font.setBold(now.font.bold);
    font.setItalic(now.font.italic);
    font.setUnderline(now.font.underline);
    Sample_.setFont(font);
    auto colours = Sample_.palette();
    // The font's colour is turned back to 0xRRGGBB for Qt, while the fill is already in that
    // order.
    colours.setColor(QPalette::WindowText, QColor::fromRgb(static_cast<QRgb>(swapped(now.fontColor))));
    colours.setColor(QPalette::Window, now.fill ? QColor::fromRgb(static_cast<QRgb>(*now.fill)) : Qt::white);
    Sample_.setPalette(colours);
}

// The find and replace dialog.

TSheetSearch::TSheetSearch(WindowHost& host, const SheetSearchSheet& sheet, SheetSearchDesk& desk)
    : TKavForm{host, windowOf(sheet.window), WithModule{-1, -1}}, desk_{desk}, report_{sheet.window} {
    setObjectName("SheetSearch");
    setWindowTitle(sheet.replace ? QStringLiteral("Değiştir") : QStringLiteral("Bul"));
    setWindowFlag(Qt::Dialog);
    const std::pair<QWidget*, const char*> names[] = {{&Aranan_, "Aranan"},
                                                      {&YeniDeger_, "YeniDeger"},
                                                      {&BuyukKucuk_, "BuyukKucuk"},
                                                      {&HucreninTamami_, "HucreninTamami"},
                                                      {&Sonuc_, "Sonuc"},
                                                      {&SonrakiBtn_, "SonrakiBtn"},
                                                      {&DegistirBtn_, "DegistirBtn"},
                                                      {&TumunuBtn_, "TumunuBtn"},
                                                      {&KapatBtn_, "KapatBtn"}};
    for (const auto& [control, name] : names) control->setObjectName(name);
    // One dialog serves both tasks. For a plain search the new value, its label and the two
    // replace buttons are hidden. The list's type is spelled out because the pointers are of
    // different classes.
    for (QWidget* replacing : std::initializer_list<QWidget*>{&YeniDeger_L_, &YeniDeger_, &DegistirBtn_, &TumunuBtn_})
        replacing->setVisible(sheet.replace);
    SonrakiBtn_.setDefault(true);

    auto* form = new QFormLayout;
    form->addRow(&Aranan_L_, &Aranan_);
    form->addRow(&YeniDeger_L_, &YeniDeger_);
    form->addRow(&BuyukKucuk_);
    form->addRow(&HucreninTamami_);
    form->addRow(&Sonuc_);
    auto* buttons = new QVBoxLayout;
    for (auto* button : {&SonrakiBtn_, &DegistirBtn_, &TumunuBtn_, &KapatBtn_}) buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout{this};
    layout->addLayout(form, 1);
    layout->addLayout(buttons);

    connect(&SonrakiBtn_, &QPushButton::clicked, this, guarded(*this, [this] { findNext(); }));
    connect(&DegistirBtn_, &QPushButton::clicked, this, guarded(*this, [this] { replace(false); }));
    connect(&TumunuBtn_, &QPushButton::clicked, this, guarded(*this, [this] { replace(true); }));
    connect(&KapatBtn_, &QPushButton::clicked, this, &QWidget::close);
    Aranan_.setFocus();
}

// Read anew at each press of a button, so a changed check box counts from the next search on.
SheetSearchOptions TSheetSearch::options() const {
    return {.matchCase = BuyukKucuk_.isChecked(), .wholeCell = HucreninTamami_.isChecked()};
}

void TSheetSearch::findNext() {
    const auto what = Aranan_.text().toStdString();
    // With nothing to look for, the desk is not called and the cursor goes to the field. The text
    // is not trimmed, so a single space can be searched for.
    if (what.empty()) return Aranan_.setFocus();
    const bool found = desk_.find(what, options());
    // A hit clears the message, so that an earlier miss does not stay on show.
    Sonuc_.setText(found ? QString{} : QStringLiteral("\"%1\" bulunamadı.").arg(Aranan_.text()));
    showInReport();
}

void TSheetSearch::replace(bool all) {
    const auto what = Aranan_.text().toStdString();
    if (what.empty()) return Aranan_.setFocus();
    // The desk answers with the number of changed cells: 0 shows the same message as a failed
    // search, 5 shows "5 hücre değiştirildi.".
    const int changed = desk_.replace(what, YeniDeger_.text().toStdString(), all, options());
    Sonuc_.setText(changed == 0 ? QStringLiteral("\"%1\" bulunamadı.").arg(Aranan_.text())
                                : QStringLiteral("%1 hücre değiştirildi.").arg(changed));
    showInReport();
}

void TSheetSearch::showInReport() {
    // The window is looked up again for each call, since it may have closed while this dialog
    // stayed open. Without the window or a sheet view in it, nothing is done.
    auto* report = windowOf(report_);
    auto* view = report != nullptr ? report->findChild<TSheetView*>() : nullptr;
    if (view == nullptr) return;
    view->refresh();
    // Scrolls after the refresh, so that the position is worked out on the refreshed table.
    view->table().scrollTo(view->table().currentIndex());
}

// Finds the dialog by its title, so the text compared here must stay equal to the one set in the
// TFormatCells constructor. Hidden windows are passed over, and with no match nothing happens.
void FormatCellsOneGetir() {
    for (auto* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowTitle() != QStringLiteral("Format Cells")) continue;
        // Brings a minimised window back first, as raising alone would leave it minimised.
        window->showNormal();
        window->raise();
        window->activateWindow();
    }
}

} // namespace talvoren::ui
