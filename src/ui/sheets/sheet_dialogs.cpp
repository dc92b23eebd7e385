/*
 * Provides two dialogs for the sheets: one sets a row height or column width in twips on the
 * book's selected range, the other picks one of sixteen colours. The size dialog reads and checks
 * its number, changes the book, refreshes the view and then closes. The colour dialog changes no
 * cell: a click marks a swatch, OK turns the mark into the confirmed choice, and the colour is
 * read from that choice afterwards. Mark and confirmed choice are kept apart so that cancelling
 * yields no colour.
 */
#include "ui/sheets/sheet_dialogs.hpp"

#include "platform/base/errors.hpp"
#include "ui/windows/guarded.hpp"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace talvoren::ui {
namespace {

constexpr int mrOk = 1;
constexpr int mrCancel = 2;
/// The program number that the size dialog works as.
constexpr int sizeDialogProgram = 913;

/// The whole text as a 16-bit integer, as the edit's integer kind reads it.
int sizeIn(const QString& typed) {
    // std::from_chars takes a minus sign but no plus, so a leading plus is stepped over first:
    // "+120" gives 120.
    const auto text = typed.toStdString();
    int value = 0;
    const auto* first = text.data() + (text.starts_with('+') ? 1 : 0);
    const auto* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // Parsing must reach the end of the text; "12a" stops at the letter and is refused instead of
    // being read as 12.
    if (text.empty() || error != std::errc{} || end != last)
        throw EConvertError{"'" + text + "' is not a valid integer value"};
    // A number that parses can still be too large: 32767 passes, 32768 is a range error and not a
    // conversion error.
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        throw std::range_error{"Range check error"};
    return value;
}

} // namespace

// The size dialog.

THWDlg::THWDlg(WindowHost& host, TSheetView& sheet, int mode)
    : TKavForm{host, &sheet, WithModule{-1, -1}}, sheet_{sheet}, mode_{mode} {
    setObjectName("HWDlg");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(272, 105);
    Label1_.setObjectName("Label1");
    SayiEdit_.setObjectName("SayiEdit");
    Label2_.setObjectName("Label2");
    OKBtn_.setObjectName("OKBtn");
    CancelBtn_.setObjectName("CancelBtn");
    SayiEdit_.setTypeOfField(TTypeOfField::taInteger);
    SayiEdit_.setAlignment(TAlignment::taRightJustify);
    SayiEdit_.setMaxLength(7);
    OKBtn_.setDefault(true);

    auto* layout = new QVBoxLayout{this};
    auto* size = new QHBoxLayout;
    size->addWidget(&Label1_);
    size->addWidget(&SayiEdit_);
    size->addWidget(&Label2_);
    layout->addLayout(size);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(&OKBtn_);
    buttons->addWidget(&CancelBtn_);
    layout->addLayout(buttons);

    // OKBtnClick() throws on text that is no valid size, so both ways of confirming are wrapped;
    // cancelling reads no text.
    connect(&OKBtn_, &QPushButton::clicked, this, guarded(*this, [this] { OKBtnClick(); }));
    // The default button: Enter in the edit confirms.
    connect(&SayiEdit_, &QLineEdit::returnPressed, this, guarded(*this, [this] { OKBtnClick(); }));
    connect(&CancelBtn_, &QPushButton::clicked, this, [this] {
        setModalResult(mrCancel);
        close();
    });
}

void THWDlg::showEvent(QShowEvent* event) {
    TKavForm::showEvent(event);
    if (const auto* screen = this->screen()) move(screen->geometry().center() - rect().center());
    SayiEdit_.setFocus();
}

void THWDlg::changeEvent(QEvent* event) {
    TKavForm::changeEvent(event);
    // The event comes when the window loses activation as well as when it gains it; the program
    // number is set on gaining it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) host().setCurrentProgram(sizeDialogProgram);
}

// Without a book the click does nothing and the dialog stays open. A bad number throws before the
// book is touched and before a modal result is set, so nothing is half done.
void THWDlg::OKBtnClick() {
    auto* book = sheet_.book();
    if (book == nullptr) return;
    const auto range = book->selection();
    const int size = sizeIn(SayiEdit_.text());
    // Sizes go to the book in twips as typed, with no view scale applied, and cover the whole span
    // of the selection. A mode other than rowHeight means columns.
    if (mode_ == rowHeight)
        book->setRowHeightTwips(range.row1, range.row2, size);
    else
        book->setColWidthTwips(range.col1, range.col2, size);
    sheet_.refresh();
    setModalResult(mrOk);
    close();
}

int THWDlgGoster(WindowHost& host, TSheetView& sheet, int mode) {
    THWDlg dialog{host, sheet, mode};
    return dialog.ShowModal();
}

// The colour dialog.

int Trenkform::colourOf(int choice, const QPalette& palette) {
    // In the order of the swatches: four columns of four, top to bottom.
    static constexpr std::array<int, 17> colours{-1,       0x000000, 0x800000, 0x008000, 0x808000, 0x800080,
                                                 0x008080, 0x808080, 0,        0x00FF00, 0xFFFF00, 0x0000FF,
                                                 0xFF00FF, 0,        0x000080, 0xFF0000, 0x00FFFF};
    // rgb() carries the alpha in its top byte, which would make the int negative; the mask leaves
    // plain 0xRRGGBB.
    if (choice == 8) return static_cast<int>(palette.color(QPalette::Button).rgb() & 0xFFFFFF);
    if (choice == 13) return static_cast<int>(palette.color(QPalette::Base).rgb() & 0xFFFFFF);
    if (choice < 0 || choice > 16) return defaultColour;
    // Choice 0 gives -1 and choice 3 gives 0x008000. The zeros at 8 and 13 keep the numbering in
    // step and are not read, since those choices have returned above.
    return colours[static_cast<std::size_t>(choice)];
}

Trenkform::Trenkform(WindowHost& host, QWidget* owner) : TKavForm{host, owner, WithModule{-1, -1}} {
    setObjectName("renkform");
    setWindowTitle("Renkler");
    setWindowFlag(Qt::Dialog);
    setFixedSize(239, 153);
    OKBtn_.setObjectName("OKBtn");
    CancelBtn_.setObjectName("CancelBtn");
    auto* swatches = new QGridLayout;
    swatches->setSpacing(4);
    for (int swatch = 1; swatch <= 16; ++swatch) {
        auto* panel = new QFrame{this};
        panel->setObjectName(QString{"Panel%1"}.arg(swatch));
        panel->setFixedSize(32, 32);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setLineWidth(2);
        auto* label = new QLabel{panel};
        label->setObjectName(QString{"Label%1"}.arg(swatch));
        // Swatch 13 stands for the window colour but is painted as the button face, like swatch 8.
        const int painted = colourOf(swatch == 13 ? 8 : swatch, palette());
        // A label does not paint its own background by default; without this the palette colour
        // set below would not show.
        label->setAutoFillBackground(true);
        auto colours = label->palette();
        colours.setColor(QPalette::Window, QColor::fromRgb(static_cast<QRgb>(painted)));
        label->setPalette(colours);
        auto* inside = new QVBoxLayout{panel};
        // The margin matches the line width of the frame, so the label leaves the sunken or raised
        // edge visible.
        inside->setContentsMargins(2, 2, 2, 2);
        inside->addWidget(label);
        // QLabel has no clicked signal, so eventFilter() watches for the mouse release.
        label->installEventFilter(this);
        panels_[static_cast<std::size_t>(swatch - 1)] = panel;
        labels_[static_cast<std::size_t>(swatch - 1)] = label;
        // Numbers run down each column: swatch 6 lands in row 1, column 1, counted from 0.
        swatches->addWidget(panel, (swatch - 1) % 4, (swatch - 1) / 4);
    }
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(&OKBtn_);
    buttons->addWidget(&CancelBtn_);
    buttons->addStretch();
    auto* layout = new QHBoxLayout{this};
    layout->addLayout(swatches);
    layout->addLayout(buttons);
    OKBtn_.setDefault(true);
    connect(&OKBtn_, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(&CancelBtn_, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
}

bool Trenkform::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        for (std::size_t i = 0; i < labels_.size(); ++i)
            if (watched == labels_[i]) {
                // Array positions start at 0, swatch numbers at 1, because 0 stands for no choice.
                LabelClick(static_cast<int>(i) + 1);
                return true;
            }
    return TKavForm::eventFilter(watched, event);
}

// Restores the frame of the marked swatch but leaves chosen_ as it is; callers that need the mark
// gone clear it themselves.
void Trenkform::lowerChosen() {
    if (chosen_ != 0) panels_[static_cast<std::size_t>(chosen_ - 1)]->setFrameShadow(QFrame::Sunken);
}

// Takes a swatch from 1 to 16, unchecked. The old mark is lowered before chosen_ is overwritten,
// or two swatches would stay raised.
void Trenkform::LabelClick(int swatch) {
    lowerChosen();
    panels_[static_cast<std::size_t>(swatch - 1)]->setFrameShadow(QFrame::Raised);
    chosen_ = swatch;
}

// With no swatch marked this still ends with mrOk, but confirmed_ becomes 0 and SeciliRenk() gives
// -1, so the modal result alone does not prove that a colour was picked.
void Trenkform::OKBtnClick() {
    lowerChosen();
    confirmed_ = chosen_;
    chosen_ = 0;
    setModalResult(mrOk);
    close();
}

void Trenkform::CancelBtnClick() {
    lowerChosen();
    confirmed_ = 0;
    setModalResult(mrCancel);
    close();
}

void Trenkform::showEvent(QShowEvent* event) {
    // A swatch chosen before a cancel is lowered already; it must not be confirmed by an OK of the next showing.
    chosen_ = 0;
    confirmed_ = 0;
    TKavForm::showEvent(event);
}

// Closing by the window frame passes neither button, so the raised swatch is lowered here too;
// after a button it is harmless to repeat.
void Trenkform::closeEvent(QCloseEvent* event) {
    lowerChosen();
    TKavForm::closeEvent(event);
}

} // namespace talvoren::ui
