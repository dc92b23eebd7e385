/*
 * Edits a PageSetup held by reference: showing the form copies it into the controls, and OK copies
 * the controls back through StoreValues(). Radio buttons stand for enum values by their ids,
 * margins pass as text through the host's number formatting, and each font lives in its own font
 * dialog together with a colour property. FormSettings1_ keeps the control values as defaults once
 * the user confirms it, and ApplyDefaults() brings them into the setup by way of the same
 * controls.
 */
#include "ui/printing/page_setup_form.hpp"

#include "platform/base/errors.hpp"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace talvoren::ui {
namespace {

constexpr int marginDecimals = 3;

// Drops the colour, which QFont cannot hold; fontChoice() gets it back as a separate argument.
QFont toolkitFont(const preview::FontChoice& font) {
    QFont made{QString::fromStdString(font.name), font.size};
    made.setBold(font.bold);
    made.setItalic(font.italic);
    made.setUnderline(font.underline);
    made.setStrikeOut(font.strikeOut);
    return made;
}

preview::FontChoice fontChoice(const QFont& font, std::uint32_t colour) {
    return {.name = font.family().toStdString(),
            .size = font.pointSize(),
            .colour = colour,
            .bold = font.bold(),
            .italic = font.italic(),
            .underline = font.underline(),
            .strikeOut = font.strikeOut()};
}

QString caption(const QFont& font) {
    return QString{"%1 %2 pt"}.arg(font.family()).arg(font.pointSize());
}

// Relies on a button's id being the enum's number, as group() counts them from 0. A value without
// a button leaves the group as it was.
template <typename Value>
void check(QButtonGroup& buttons, Value value) {
    if (auto* button = buttons.button(static_cast<int>(value))) button->setChecked(true);
}

// The reverse of check(). With no button checked the id is -1, so a value must have been shown or
// chosen first.
template <typename Value>
Value checked(const QButtonGroup& buttons) {
    return static_cast<Value>(buttons.checkedId());
}

} // namespace

TPageSetupForm::TPageSetupForm(WindowHost& host, PageSetup& setup)
    : TBasisKavForm{host, nullptr, WithModule{-1, -1}}, setup_{setup} {
    setObjectName("PageSetupForm");
    setWindowTitle("Page Setup");
    setWindowFlags(Qt::Dialog);
    FormSettings1_.SavePosition = true;
    // An ordinary Save() keeps only the position; askToSetDefaults() turns the values on for its
    // own call. Loading them stays on for ApplyDefaults().
    FormSettings1_.SaveValues = false;
    FormSettings1_.LoadValues = true;

    auto* grid = new QGridLayout;
    // The order of the buttons is their numbering, Inches 0 and Centimeters 1, so it has to follow
    // the order of the enum; the same goes for the groups below.
    grid->addWidget(
        &group(units_, "PageMarginGroup", "Page Margins", {{"InchBut", "&Inches"}, {"CentBut", "&Centimeters"}}), 0, 0);
    grid->addWidget(&group(orientation_, "PageOrientGroup", "Page Orientation",
                           {{"PortBut", "&Portrait"}, {"LandBut", "Land&scape"}}),
                    0, 1);
    auto* margins = new QFormLayout;
    LeftEdit_ = &edit("LeftEdit");
    RightEdit_ = &edit("RightEdit");
    TopEdit_ = &edit("TopEdit");
    BotEdit_ = &edit("BotEdit");
    margins->addRow("Left", LeftEdit_);
    margins->addRow("Right", RightEdit_);
    margins->addRow("Top", TopEdit_);
    margins->addRow("Bottom", BotEdit_);
    // The cast holds because group() gives every box a QVBoxLayout; addLayout() is not in the base
    // class.
    static_cast<QVBoxLayout*>(units_.box->layout())->addLayout(margins);
    PortShape_.setObjectName("PortShape");
    LandShape_.setObjectName("LandShape");
    orientation_.box->layout()->addWidget(&PortShape_);
    orientation_.box->layout()->addWidget(&LandShape_);

    // These names, like those of the other controls, are the keys of the kept defaults; after a
    // renaming, what was kept under the old name is no longer found.
    HeaderFontDialog_.setObjectName("HeaderFontDialog");
    FooterFontDialog_.setObjectName("FooterFontDialog");
    PageNumFontDialog_.setObjectName("PageNumFontDialog");
    // The header's and the footer's options: where the text stands, the text, its margin and its font.
    const auto textOptions = [this](QGroupBox& box, QLineEdit*& text, QLineEdit*& margin, QPushButton*& font,
                                    const char* prefix, const char* shortPrefix, QFontDialog& dialog) {
        // Fills the member pointers passed by reference. With Header and Hdr the controls become
        // HeaderEdit, HdrMarginEdit and HdrFontBut.
        text = &edit(QString{"%1Edit"}.arg(prefix));
        margin = &edit(QString{"%1MarginEdit"}.arg(shortPrefix));
        font = &fontButton(QString{"%1FontBut"}.arg(shortPrefix), dialog);
        for (QWidget* control : std::initializer_list<QWidget*>{text, margin, font}) box.layout()->addWidget(control);
    };
    auto& headerBox = group(header_, "HeaderGroup", "Header Options",
                            {{"HdrLeftBut", "Left"}, {"HdrRightBut", "Right"}, {"HdrCenterBut", "Center"}});
    textOptions(headerBox, HeaderEdit_, HdrMarginEdit_, HdrFontBut_, "Header", "Hdr", HeaderFontDialog_);
    auto& footerBox = group(footer_, "FooterGroup", "Footer Options",
                            {{"FtrLeftBut", "Left"}, {"FtrRightBut", "Right"}, {"FtrCenterBut", "Center"}});
    textOptions(footerBox, FooterEdit_, FtrMarginEdit_, FtrFontBut_, "Footer", "Ftr", FooterFontDialog_);
    grid->addWidget(&headerBox, 1, 0);
    grid->addWidget(&footerBox, 1, 1);

    auto* numbers = new QGroupBox{"Page Number Options", this};
    auto* numberLayout = new QVBoxLayout{numbers};
    auto& panel1 =
        group(pageNumber_, "Panel1", {}, {{"PageBotBut", "Bottom"}, {"PageTopBut", "Top"}, {"PageNoneBut", "None"}});
    auto& panel2 = group(pageNumberAlign_, "Panel2", {},
                         {{"PageLeftBut", "Left"}, {"PageRightBut", "Right"}, {"PageCenterBut", "Center"}});
    // group() made both panels children of the form; here they move into the surrounding box. Each
    // still has its own button group, so place and alignment are chosen independently.
    panel1.setParent(numbers);
    panel2.setParent(numbers);
    numberLayout->addWidget(&panel1);
    numberLayout->addWidget(&panel2);
    numberLayout->addWidget(new QLabel{"Page Number Text (%d = Page)", numbers});
    PageNumEdit_ = &edit("PageNumEdit");
    numberLayout->addWidget(PageNumEdit_);
    PageNumFontBut_ = &fontButton("PageNumFontBut", PageNumFontDialog_);
    numberLayout->addWidget(PageNumFontBut_);
    grid->addWidget(numbers, 2, 0, 1, 2);

    OKBut_.setObjectName("OKBut");
    CancelBut_.setObjectName("CancelBut");
    PrinterSetupBut_.setObjectName("PrinterSetupBut");
    SetDefaultBut_.setObjectName("SetDefaultBut");
    auto* buttons = new QHBoxLayout;
    for (auto* button : {&OKBut_, &CancelBut_, &PrinterSetupBut_, &SetDefaultBut_}) buttons->addWidget(button);
    auto* whole = new QVBoxLayout{this};
    whole->addLayout(grid);
    whole->addLayout(buttons);

    connect(&OKBut_, &QPushButton::clicked, this, [this] {
        try {
            // Throws when a margin is not a number. The failure is then shown and the form stays
            // open, as the result is set only further down.
            StoreValues();
        } catch (const std::exception& failure) {
            showFailure(failure);
            return;
        }
        setModalResult(1);
        close();
    });
    connect(&CancelBut_, &QPushButton::clicked, this, [this] {
        setModalResult(2);
        close();
    });
    connect(&PrinterSetupBut_, &QPushButton::clicked, this, [this] {
        QPrinter printer;
        QPageSetupDialog dialog{&printer, this};
        dialog.exec();
    });
    connect(&SetDefaultBut_, &QPushButton::clicked, this, [this] { askToSetDefaults(); });
    // Watching button 0, portrait, is enough: it toggles when either choice replaces the other.
    connect(orientation_.buttons.button(0), &QRadioButton::toggled, this, [this](bool portrait) {
        PortShape_.setVisible(portrait);
        LandShape_.setVisible(!portrait);
    });
}

QGroupBox& TPageSetupForm::group(Group& into, const char* name, const QString& caption,
                                 std::initializer_list<std::pair<const char*, const char*>> buttons) {
    into.box = new QGroupBox{caption, this};
    into.box->setObjectName(name);
    auto* layout = new QVBoxLayout{into.box};
    int tag = 0;
    for (const auto& [buttonName, text] : buttons) {
        auto* button = new QRadioButton{text, into.box};
        button->setObjectName(buttonName);
        into.buttons.addButton(button, tag++);
        layout->addWidget(button);
    }
    return *into.box;
}

QLineEdit& TPageSetupForm::edit(const QString& name) {
    auto* made = new QLineEdit{this};
    made->setObjectName(name);
    return *made;
}

QPushButton& TPageSetupForm::fontButton(const QString& name, QFontDialog& dialog) {
    auto* button = new QPushButton{"&Font...", this};
    button->setObjectName(name);
    // The dialog is captured by reference and must live as long as the button; the three passed in
    // are members of the form.
    connect(button, &QPushButton::clicked, this, [button, &dialog] {
        // After a cancel the earlier choice stands, since chosenFont() reads the property and not
        // the dialog's selection.
        if (dialog.exec() != QDialog::Accepted) return;
        // Without this StoreValues() would still take the font chosen before.
        chooseFont(dialog, dialog.currentFont());
        button->setText(caption(dialog.currentFont()));
    });
    return *button;
}

void TPageSetupForm::showEvent(QShowEvent* event) {
    TBasisKavForm::showEvent(event);
    ShowValues();
}

void TPageSetupForm::ShowValues() {
    const auto& options = setup_.options;
    check(units_.buttons, setup_.units);
    check(orientation_.buttons, setup_.orientation);
    check(header_.buttons, options.HeaderAlign);
    check(footer_.buttons, options.FooterAlign);
    check(pageNumber_.buttons, options.PrintPageNumber);
    check(pageNumberAlign_.buttons, options.PageNumAlign);
    // Margins are shown as stored, without conversion. Switching the units does not touch the
    // numbers either: 1 stays 1, and only unitFactor changes from 1.0 to 2.54.
    const auto number = [this](double value) {
        return QString::fromStdString(host().formatNumber(marginDecimals, false, value));
    };
    LeftEdit_->setText(number(options.MarginLeft));
    RightEdit_->setText(number(options.MarginRight));
    TopEdit_->setText(number(options.MarginTop));
    BotEdit_->setText(number(options.MarginBottom));
    HdrMarginEdit_->setText(number(options.HeaderMargin));
    FtrMarginEdit_->setText(number(options.FooterMargin));
    // Set here as well because the toggled signal may not come: on a first show in landscape,
    // button 0 was unchecked and stays so, and emits nothing.
    const bool portrait = setup_.orientation == preview::Orientation::portrait;
    PortShape_.setVisible(portrait);
    LandShape_.setVisible(!portrait);
    HeaderEdit_->setText(QString::fromStdString(options.Header));
    FooterEdit_->setText(QString::fromStdString(options.Footer));
    PageNumEdit_->setText(QString::fromStdString(options.PageNumText));
    const auto font = [](QFontDialog& dialog, QPushButton& button, const preview::FontChoice& choice) {
        // chooseFont() comes before the caption, which names the chosen family even where the
        // dialog shows a substitute.
        chooseFont(dialog, toolkitFont(choice));
        dialog.setProperty("colour", QString::number(choice.colour));
        button.setText(caption(chosenFont(dialog)));
    };
    font(HeaderFontDialog_, *HdrFontBut_, options.HeaderFont);
    font(FooterFontDialog_, *FtrFontBut_, options.FooterFont);
    font(PageNumFontDialog_, *PageNumFontBut_, options.PageNumFont);
}

double TPageSetupForm::margin(QLineEdit& edit) const {
    // Asks for at least one digit among points and commas, with an optional sign and blanks around
    // it: "1,25" and " -.5 " pass, while "." and "12 cm" throw, as does an empty edit. Which mark
    // is the decimal one is left to readNumber().
    static const QRegularExpression number{R"(^\s*[-+]?[\d.,]*\d[\d.,]*\s*$)"};
    if (!number.match(edit.text()).hasMatch())
        throw EConvertError{"'" + edit.text().toStdString() + "' is not a valid floating point value"};
    return host().readNumber(edit.text().trimmed().toStdString());
}

void TPageSetupForm::StoreValues() {
    auto& options = setup_.options;
    setup_.units = checked<preview::Units>(units_.buttons);
    // The factor is the number of units in an inch: 2.54 centimetres, or 1 inch.
    setup_.unitFactor = setup_.units == preview::Units::centimetres ? 2.54 : 1.0;
    options.MarginLeft = margin(*LeftEdit_);
    options.MarginRight = margin(*RightEdit_);
    options.MarginTop = margin(*TopEdit_);
    options.MarginBottom = margin(*BotEdit_);
    options.HeaderMargin = margin(*HdrMarginEdit_);
    options.FooterMargin = margin(*FtrMarginEdit_);
    setup_.orientation = checked<preview::Orientation>(orientation_.buttons);
    options.PrintPageNumber = checked<preview::PageNumberPlace>(pageNumber_.buttons);
    options.PageNumAlign = checked<preview::Alignment>(pageNumberAlign_.buttons);
    options.HeaderAlign = checked<preview::Alignment>(header_.buttons);
    options.FooterAlign = checked<preview::Alignment>(footer_.buttons);
    options.PageNumText = PageNumEdit_->text().toStdString();
    options.Header = HeaderEdit_->text().toStdString();
    options.Footer = FooterEdit_->text().toStdString();
    const auto font = [](const QFontDialog& dialog) {
        return fontChoice(chosenFont(dialog), dialog.property("colour").toString().toUInt());
    };
    options.HeaderFont = font(HeaderFontDialog_);
    options.FooterFont = font(FooterFontDialog_);
    options.PageNumFont = font(PageNumFontDialog_);
}

void TPageSetupForm::ApplyDefaults() {
    // The controls must hold the setup first, because Load() falls back to a control's present
    // text for a value that was never kept. On a form not yet shown the margin edits would
    // otherwise be empty, and StoreValues() would throw.
    ShowValues();
    FormSettings1_.Load();
    StoreValues();
}

// Keeps what the controls show at the moment, whether or not it has been stored in the setup;
// setup_ itself is not changed.
void TPageSetupForm::askToSetDefaults() {
    const auto answer =
        QMessageBox::warning(this, windowTitle(), "Are you sure you want to save these values as the Default Settings?",
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer != QMessageBox::Yes) return;
    FormSettings1_.SaveValues = true;
    FormSettings1_.Save();
    FormSettings1_.SaveValues = false;
}

} // namespace talvoren::ui
