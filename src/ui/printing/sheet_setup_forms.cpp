/*
 * Holds two dialogs, the page set-up with its three tabs and the choice of a zoom. The page set-up
 * works in a cycle around state_: collect copies the controls into it, a method of the desk
 * applies its rule, and present copies state_ back into the controls. present rewrites the
 * controls, so collect has to run before the desk does or fresh typing is lost. The flag
 * presenting_ keeps the tables' signals from starting a collect while present is still filling
 * them. The zoom dialog has no desk and leaves its answer as text in a hidden label.
 */
#include "ui/printing/sheet_setup_forms.hpp"

#include "ui/forms/shown_text.hpp"
#include "ui/printing/form_settings.hpp"
#include "ui/windows/guarded.hpp"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QVBoxLayout>

namespace talvoren::ui {
namespace {

constexpr int mrCancel = 2;
constexpr int pageSetupProgram = 913;
constexpr int zoomProgram = 904;
constexpr int reportModuleIndex = 23;
// Upper limit that pageFont puts on a size coming from the font dialog.
constexpr int largestFontSize = 99;
constexpr int marginLength = 16;
constexpr int rowHeight = 20;

/// A page with the printed block where the centring puts it.
QPixmap centringPicture(bool horizontal, bool vertical) {
    QPixmap picture{48, 60};
    picture.fill(Qt::white);
    QPainter painter{&picture};
    // The default pen draws one pixel beyond the given width and height, so 47 by 59 frames the
    // whole picture of 48 by 60.
    painter.drawRect(0, 0, 47, 59);
    // The block is 20 wide and 20 high, so (48 - 20) / 2 = 14 and (60 - 20) / 2 = 20 put it in the
    // middle. Otherwise it sits 4 from the left or the top edge.
    const int x = horizontal ? 14 : 4;
    const int y = vertical ? 20 : 4;
    painter.fillRect(x, y, 20, 20, Qt::darkGray);
    return picture;
}

/// Four pages numbered in the order they print.
QPixmap pageOrderPicture(bool acrossFirst) {
    QPixmap picture{60, 60};
    picture.fill(Qt::white);
    QPainter painter{&picture};
    for (int page = 0; page < 4; ++page) {
        // Quotient and remainder change places with the order. The second page, with index 1,
        // lands in column 1 of row 0 when going across first, and in column 0 of row 1 when going
        // down first.
        const int across = acrossFirst ? page % 2 : page / 2;
        const int down = acrossFirst ? page / 2 : page % 2;
        // A step of 28 leaves a gap of 4 between sheets of 24: the second one starts at 32 and
        // ends at 56, which leaves the same 4 as a border in a picture of 60.
        const QRect sheet{4 + across * 28, 4 + down * 28, 24, 24};
        painter.drawRect(sheet);
        painter.drawText(sheet, Qt::AlignCenter, QString::number(page + 1));
    }
    return picture;
}

// Counterpart of pageFont below. The two carry the same six properties, so a property added to one
// belongs in the other as well.
QFont toolkitFont(const PageFont& font) {
    QFont made{qt(font.name), font.size};
    made.setBold(font.bold);
    made.setItalic(font.italic);
    made.setUnderline(font.underline);
    made.setStrikeOut(font.strikeOut);
    return made;
}

// Caps the size at largestFontSize: 120 points come back as 99, while 12 stays 12.
PageFont pageFont(const QFont& font) {
    return {.name = font.family().toStdString(),
            .size = std::min(font.pointSize(), largestFontSize),
            .bold = font.bold(),
            .italic = font.italic(),
            .underline = font.underline(),
            .strikeOut = font.strikeOut()};
}

QStringList items(const std::vector<std::string>& texts) {
    QStringList list;
    for (const auto& text : texts) list << qt(text);
    return list;
}

} // namespace

// Members are initialised in the order of their declaration, whatever the order here. state_ and
// the tab pages headerFooter_ and report_ must therefore be declared ahead of the two radio
// groups, which take their items and their parents from them.
TPrinterForm::TPrinterForm(WindowHost& host, SheetPageSetupDesk& desk)
    : TBasisKavForm{host, nullptr, WithModule{-1, pageSetupProgram}},
      desk_{desk},
      state_{desk.state()},
      HeaderFooter_{"HeaderFooter", {}, items(state_.HeaderFooterItems), 2, &headerFooter_},
      SayfaSiraGB_{"SayfaSiraGB", "Sayfa Sırası", items(state_.PageOrderItems), 1, &report_} {
    setObjectName("PrinterForm");
    setWindowTitle("Sayfa Düzeni");
    setWindowFlag(Qt::Dialog);
    const std::pair<QObject*, const char*> names[] = {{&pages_, "PageControl1"},
                                                      {&margins_, "Kenarlar"},
                                                      {&headerFooter_, "UstAltBilgi"},
                                                      {&report_, "Rapor"},
                                                      {&TopM_, "TopM"},
                                                      {&BottomM_, "BottomM"},
                                                      {&RightM_, "RightM"},
                                                      {&LeftM_, "LeftM"},
                                                      {&YatayOrt_, "YatayOrt"},
                                                      {&DuseyOrt_, "DuseyOrt"},
                                                      {&YatDus_, "YatDus"},
                                                      {&NotYatDus_, "NotYatDus"},
                                                      {&YatNotDus_, "YatNotDus"},
                                                      {&NotYatNotDus_, "NotYatNotDus"},
                                                      {&PrintScale_, "PrintScale"},
                                                      {&Header_List_L_, "Header_List_L"},
                                                      {&Header_List_, "Header_List"},
                                                      {&Footer_List_L_, "Footer_List_L"},
                                                      {&Footer_List_, "Footer_List"},
                                                      {&OptionsCB_, "OptionsCB"},
                                                      {&ButtonYeni_, "ButtonYeni"},
                                                      {&NewHeaderFooter_L_, "NewHeaderFooter_L"},
                                                      {&NewHeaderFooter_, "NewHeaderFooter"},
                                                      {&SayfaNo_, "SayfaNo"},
                                                      {&ToplamSayfa_, "ToplamSayfa"},
                                                      {&Tarih_, "Tarih"},
                                                      {&Saat_, "Saat"},
                                                      {&WorkBookAdi_, "WorkBookAdi"},
                                                      {&Font_, "Font"},
                                                      {&ButtonTamam_, "ButtonTamam"},
                                                      {&ButtonIpt_, "ButtonIpt"},
                                                      {&Sat1Bas_, "Sat1Bas"},
                                                      {&Sut1Bas_, "Sut1Bas"},
                                                      {&GridLines_, "GridLines"},
                                                      {&BlackWhite_, "BlackWhite"},
                                                      {&SatNo_, "SatNo"},
                                                      {&SutNo_, "SutNo"},
                                                      {&AsgSol_, "AsgSol"},
                                                      {&SagAsg_, "SagAsg"},
                                                      {&OKBtn_, "OKBtn"},
                                                      {&CancelBtn_, "CancelBtn"},
                                                      {&YazBtn_, "YazBtn"},
                                                      {&YazAyarBtn_, "YazAyarBtn"},
                                                      {&FontDialog1_, "FontDialog1"}};
    for (const auto& [component, name] : names) component->setObjectName(name);

    // Margins.
    for (auto* edit : {&TopM_, &BottomM_, &RightM_, &LeftM_}) edit->setMaxLength(marginLength);
    // Takes up to three digits, none of them required, and shows an underscore for an empty place.
    // So 85 needs no leading zero, and a fourth digit can't be typed.
    PrintScale_.setInputMask("000;_");
    auto* marginForm = new QFormLayout;
    marginForm->addRow("Üst", &TopM_);
    marginForm->addRow("Alt", &BottomM_);
    marginForm->addRow("Sağ", &RightM_);
    marginForm->addRow("Sol", &LeftM_);
    marginForm->addRow("Ölçek %", &PrintScale_);
    // One picture for each combination of the two centring boxes. All four go into the layout, and
    // showPictures leaves a single one visible.
    YatDus_.setPixmap(centringPicture(true, true));
    NotYatDus_.setPixmap(centringPicture(false, true));
    YatNotDus_.setPixmap(centringPicture(true, false));
    NotYatNotDus_.setPixmap(centringPicture(false, false));
    auto* centring = new QVBoxLayout;
    centring->addWidget(&YatayOrt_);
    centring->addWidget(&DuseyOrt_);
    for (auto* picture : {&YatDus_, &NotYatDus_, &YatNotDus_, &NotYatNotDus_}) centring->addWidget(picture);
    centring->addStretch();
    auto* marginPage = new QHBoxLayout{&margins_};
    marginPage->addLayout(marginForm);
    marginPage->addLayout(centring);

    // Header and footer.
    for (auto* table : {&Header_List_, &Footer_List_}) {
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        table->verticalHeader()->setDefaultSectionSize(rowHeight);
        // Comes to 4 * 20 + 4 = 84 pixels, which gives the four rows room without scrolling.
        table->setFixedHeight(4 * rowHeight + 4);
        // Each cell gets an item, because collect and present use item(row, column) without a null
        // test. The table owns the items. The bounds 4 and 3 are the same as in those two methods
        // and have to change together with them.
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 3; ++column) table->setItem(row, column, new QTableWidgetItem);
    }
    // The labels repeat the captions of the radio group, header first. at() throws when state_
    // brings fewer than two of them.
    Header_List_L_.setText(qt(state_.HeaderFooterItems.at(0)));
    Footer_List_L_.setText(qt(state_.HeaderFooterItems.at(1)));
    const std::pair<QToolButton*, const char*> composing[] = {
        {&SayfaNo_, "Sayfa No"},  {&ToplamSayfa_, "Toplam Sayfa"}, {&Tarih_, "Tarih"},       {&Saat_, "Saat"},
        {&WorkBookAdi_, "Kitap"}, {&Font_, "Yazı Tipi"},           {&ButtonTamam_, "Tamam"}, {&ButtonIpt_, "İptal"}};
    auto* tags = new QHBoxLayout;
    for (const auto& [button, caption] : composing) {
        button->setText(caption);
        tags->addWidget(button);
    }
    auto* headerPage = new QVBoxLayout{&headerFooter_};
    auto* choose = new QHBoxLayout;
    choose->addWidget(&HeaderFooter_, 1);
    choose->addWidget(&OptionsCB_, 1);
    choose->addWidget(&ButtonYeni_);
    headerPage->addLayout(choose);
    headerPage->addWidget(&Header_List_L_);
    headerPage->addWidget(&Header_List_);
    headerPage->addWidget(&Footer_List_L_);
    headerPage->addWidget(&Footer_List_);
    auto* compose = new QHBoxLayout;
    compose->addWidget(&NewHeaderFooter_L_);
    compose->addWidget(&NewHeaderFooter_, 1);
    headerPage->addLayout(compose);
    headerPage->addLayout(tags);

    // Report.
    AsgSol_.setPixmap(pageOrderPicture(false));
    SagAsg_.setPixmap(pageOrderPicture(true));
    auto* reportPage = new QGridLayout{&report_};
    const QCheckBox* boxes[] = {&Sat1Bas_, &Sut1Bas_, &GridLines_, &BlackWhite_, &SatNo_, &SutNo_};
    // Fills two columns row by row: box 3 goes to row 1, column 1. Six boxes use up rows 0 to 2,
    // which is why the page order starts at row 3.
    for (int at = 0; at < 6; ++at) reportPage->addWidget(const_cast<QCheckBox*>(boxes[at]), at / 2, at % 2);
    reportPage->addWidget(&SayfaSiraGB_, 3, 0);
    auto* order = new QHBoxLayout;
    order->addWidget(&AsgSol_);
    order->addWidget(&SagAsg_);
    reportPage->addLayout(order, 3, 1);

    pages_.addTab(&margins_, "Kenar Boşlukları");
    pages_.addTab(&headerFooter_, "Üst Bilgi/Alt Bilgi");
    pages_.addTab(&report_, "Rapor");
    auto* buttons = new QHBoxLayout;
    for (auto* button : {&OKBtn_, &CancelBtn_, &YazBtn_, &YazAyarBtn_}) buttons->addWidget(button);
    auto* whole = new QVBoxLayout{this};
    whole->addWidget(&pages_);
    whole->addLayout(buttons);
    OKBtn_.setDefault(true);

    // clicked comes from the person and not from setChecked, so present does not set this off and
    // has to call showPictures itself. The pictures depend on the controls alone, so the desk
    // isn't asked.
    connect(&YatayOrt_, &QCheckBox::clicked, this, [this] { showPictures(); });
    connect(&DuseyOrt_, &QCheckBox::clicked, this, [this] { showPictures(); });
    connect(&SayfaSiraGB_, &TRadioGroup::OnClick, this, [this] { showPictures(); });
    connect(&HeaderFooter_, &TRadioGroup::OnClick, this, [this] { run([this] { desk_.HeaderFooterClick(); }); });
    for (auto* table : {&Header_List_, &Footer_List_}) {
        // Remembers the cell for present, which goes back to it, and for the font dialog, which
        // picks the font by its column. The row and column are -1 when a table has no current
        // cell, and that must not reach state_, where the column serves as an index. Both tables
        // share this one position.
        connect(table, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
            if (presenting_ || row < 0 || column < 0) return;
            state_.Row = row;
            state_.Col = column;
        });
        // present sets the cells one by one, and each change sends this signal. Without the test,
        // the first cell set would collect the old texts of the cells still to come and overwrite
        // their new values in state_.
        connect(table, &QTableWidget::itemChanged, this, [this] {
            if (!presenting_) collect();
        });
    }
    // activated reports a choice made by the person. Clearing and refilling the list in present
    // does not send it, so the refill can't run the desk's rule again.
    connect(&OptionsCB_, &QComboBox::activated, this,
            [this](int item) { run([this, item] { desk_.OptionsChange(item); }); });
    connect(&ButtonYeni_, &QPushButton::clicked, this, [this] { run([this] { desk_.ButtonYeniClick(); }); });
    const std::pair<QToolButton*, PageTag> tagButtons[] = {{&SayfaNo_, PageTag::pageNumber},
                                                           {&ToplamSayfa_, PageTag::pageCount},
                                                           {&Tarih_, PageTag::date},
                                                           {&Saat_, PageTag::time},
                                                           {&WorkBookAdi_, PageTag::workbookName}};
    // The tag is captured by value, because the loop's variables are gone by the time a button is
    // clicked.
    for (const auto& [button, tag] : tagButtons)
        connect(button, &QToolButton::clicked, this, [this, tag] { run([this, tag] { desk_.AddTag(tag); }); });
    connect(&Font_, &QToolButton::clicked, this, [this] {
        // Starts the dialog from the font in use: the side comes from HeaderFooter, with 0 for the
        // header, and the section from the column of the current cell. Giving up the dialog
        // returns before run, so neither the desk nor state_ is touched.
        const auto& fonts = state_.HeaderFooter == 0 ? state_.HeaderFonts : state_.FooterFonts;
        FontDialog1_.setCurrentFont(toolkitFont(fonts[state_.Col]));
        if (FontDialog1_.exec() != QDialog::Accepted) return;
        const auto font = pageFont(chosenFont(FontDialog1_));
        run([this, font] { desk_.SetFont(font); });
    });
    connect(&ButtonTamam_, &QToolButton::clicked, this, [this] { run([this] { desk_.ButtonTamamClick(); }); });
    connect(&ButtonIpt_, &QToolButton::clicked, this, [this] { run([this] { desk_.ButtonIptClick(); }); });
    // Collects first, so that the last edits are in state_ when the desk acts. If the desk throws,
    // the lines after it are skipped, so the form neither reports mrOk nor closes.
    connect(&OKBtn_, &QPushButton::clicked, this, guarded(*this, [this] {
        collect();
        desk_.OKBtnClick();
        setModalResult(mrOk);
        close();
    }));
    // Neither collects nor calls the desk; the result tells the caller that the person gave up.
    connect(&CancelBtn_, &QPushButton::clicked, this, [this] {
        setModalResult(mrCancel);
        close();
    });
    // Goes the way of OKBtn_, with collect ahead of the desk and the closing skipped on an
    // exception, but sets no modal result.
    connect(&YazBtn_, &QPushButton::clicked, this, guarded(*this, [this] {
        collect();
        desk_.YazBtnClick();
        close();
    }));
    connect(&YazAyarBtn_, &QPushButton::clicked, this, [this] {
        QPrinter printer;
        QPageSetupDialog dialog{&printer, this};
        dialog.exec();
    });
}

// Wraps one action of the desk in the cycle of collect, rule and present. If collect or the rule
// throws, the rest of the guarded part is skipped. present stands outside that part and follows
// once the guarded call has returned. The rule can be captured by reference because the guarded
// function is called on the spot and not kept.
template <typename Rule>
void TPrinterForm::run(Rule rule) {
    guarded(*this, [this, &rule] {
        collect();
        rule();
    })();
    present();
}

// Starts on the margins' tab whenever the form is shown, and fills the controls from state_. The
// size is adjusted last, since present hides and shows controls and so changes the room they need.
void TPrinterForm::showEvent(QShowEvent* event) {
    TBasisKavForm::showEvent(event);
    pages_.setCurrentWidget(&margins_);
    present();
    adjustSize();
}

// Copies the controls into state_, with margins and scale as the plain text typed, not checked
// here. Row and Col are missing on purpose of the design: the tables' currentCellChanged handler
// keeps them up to date.
void TPrinterForm::collect() {
    state_.TopM = TopM_.text().toStdString();
    state_.BottomM = BottomM_.text().toStdString();
    state_.RightM = RightM_.text().toStdString();
    state_.LeftM = LeftM_.text().toStdString();
    state_.YatayOrt = YatayOrt_.isChecked();
    state_.DuseyOrt = DuseyOrt_.isChecked();
    state_.PrintScale = PrintScale_.text().toStdString();
    // A negative index, for a group without a choice, becomes 0, so that the header counts as
    // chosen. SayfaSiraGB below is treated the same way.
    state_.HeaderFooter = std::max(HeaderFooter_.ItemIndex(), 0);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            state_.Header_List[row][column] = Header_List_.item(row, column)->text().toStdString();
            state_.Footer_List[row][column] = Footer_List_.item(row, column)->text().toStdString();
        }
    }
    state_.NewHeaderFooter = NewHeaderFooter_.text().toStdString();
    state_.Sat1Bas = Sat1Bas_.isChecked();
    state_.Sut1Bas = Sut1Bas_.isChecked();
    state_.GridLines = GridLines_.isChecked();
    state_.BlackWhite = BlackWhite_.isChecked();
    state_.SatNo = SatNo_.isChecked();
    state_.SutNo = SutNo_.isChecked();
    state_.SayfaSiraGB = std::max(SayfaSiraGB_.ItemIndex(), 0);
}

// Copies state_ into the controls and sets which of them can be seen and used. The flag goes up
// before the first change and comes down after the last one; a control filled outside that span
// would let the tables' handlers write into state_.
void TPrinterForm::present() {
    presenting_ = true;
    TopM_.setText(qt(state_.TopM));
    BottomM_.setText(qt(state_.BottomM));
    RightM_.setText(qt(state_.RightM));
    LeftM_.setText(qt(state_.LeftM));
    YatayOrt_.setChecked(state_.YatayOrt);
    DuseyOrt_.setChecked(state_.DuseyOrt);
    PrintScale_.setText(qt(state_.PrintScale));
    HeaderFooter_.setItemIndex(state_.HeaderFooter);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            Header_List_.item(row, column)->setText(qt(state_.Header_List[row][column]));
            Footer_List_.item(row, column)->setText(qt(state_.Footer_List[row][column]));
        }
    }
    const bool header = state_.HeaderFooter == 0;
    auto& edited = header ? Header_List_ : Footer_List_;
    // Only the table of the chosen side gets the current cell back, as Row and Col belong to the
    // side being edited.
    edited.setCurrentCell(state_.Row, state_.Col);
    // Emptied first, or the options would pile up with every call.
    OptionsCB_.clear();
    OptionsCB_.addItems(items(state_.Options));
    ButtonYeni_.setText(qt(state_.NewButtonCaption));
    NewHeaderFooter_L_.setText(qt(state_.ComposeCaption));
    NewHeaderFooter_.setText(qt(state_.NewHeaderFooter));
    // While a text is being composed, its edit and buttons appear and the form's other buttons and
    // choices are locked, OK and Cancel included. The form can't be confirmed with a text half
    // done.
    const bool composing = state_.Composing;
    for (QWidget* part :
         std::initializer_list<QWidget*>{&NewHeaderFooter_L_, &NewHeaderFooter_, &SayfaNo_, &ToplamSayfa_, &Tarih_,
                                         &Saat_, &WorkBookAdi_, &Font_, &ButtonTamam_, &ButtonIpt_})
        part->setVisible(composing);
    for (QWidget* rest : std::initializer_list<QWidget*>{&HeaderFooter_, &OptionsCB_, &ButtonYeni_, &OKBtn_,
                                                         &CancelBtn_, &YazBtn_, &YazAyarBtn_})
        rest->setEnabled(!composing);
    // At most one table can be edited. With the header chosen and no composing, Header_List_ is
    // enabled and Footer_List_ is not; while composing, both are disabled.
    Header_List_.setEnabled(!composing && header);
    Header_List_L_.setEnabled(!composing && header);
    Footer_List_.setEnabled(!composing && !header);
    Footer_List_L_.setEnabled(!composing && !header);
    Sat1Bas_.setChecked(state_.Sat1Bas);
    Sut1Bas_.setChecked(state_.Sut1Bas);
    GridLines_.setChecked(state_.GridLines);
    BlackWhite_.setChecked(state_.BlackWhite);
    SatNo_.setChecked(state_.SatNo);
    SutNo_.setChecked(state_.SutNo);
    SayfaSiraGB_.setItemIndex(state_.SayfaSiraGB);
    // Called by hand, because the setChecked calls above send no clicked signal.
    showPictures();
    presenting_ = false;
}

// Shows exactly one of the four centring pictures and one of the two page orders. It reads the
// controls and not state_, so a click shows its effect before anything is collected.
void TPrinterForm::showPictures() {
    const bool horizontal = YatayOrt_.isChecked();
    const bool vertical = DuseyOrt_.isChecked();
    YatDus_.setVisible(horizontal && vertical);
    NotYatDus_.setVisible(!horizontal && vertical);
    YatNotDus_.setVisible(horizontal && !vertical);
    NotYatNotDus_.setVisible(!horizontal && !vertical);
    // Item 1 is across first. Any other index, also that of a group without a choice, shows the
    // picture for down first.
    const bool acrossFirst = SayfaSiraGB_.ItemIndex() == 1;
    AsgSol_.setVisible(!acrossFirst);
    SagAsg_.setVisible(acrossFirst);
}

// Offers four fixed zooms and a custom one. The custom caption stands third, at index 2, so the
// order of the items has to agree with zoomCustomItem, zoomStartItem and zoomValue, which work
// with the index.
TKavFormZoom::TKavFormZoom(WindowHost& host, const ZoomSheet& sheet)
    : TBasisKavForm{host, nullptr, WithModuleIndex{reportModuleIndex, zoomProgram}},
      Buyultme_{"Buyultme", {}, {"200", "75", qt(sheet.customCaption), "100", "50"}, 1, this} {
    setObjectName("KavFormZoom");
    setWindowTitle("Yakınlaştır");
    setWindowFlag(Qt::Dialog);
    EditOzel_.setObjectName("EditOzel");
    zoom_.setObjectName("zoom");
    OKBtn_.setObjectName("OKBtn");
    CancelBtn_.setObjectName("CancelBtn");
    // Carries the answer and is never shown to the person. It starts with the sheet's own zoom, so
    // after a cancel it still holds that text.
    zoom_.setText(qt(sheet.zoom));
    zoom_.hide();
    // The range comes before the value, because a spin box limits a value to the range it has at
    // that moment.
    EditOzel_.setRange(zoomCustomLow, zoomCustomHigh);
    EditOzel_.setValue(zoomCustomLow);
    Buyultme_.setItemIndex(zoomStartItem);
    // Set by hand, since OnClick is not connected yet when the starting item is chosen. This fits
    // as long as zoomStartItem is not the custom item.
    EditOzel_.setEnabled(false);
    OKBtn_.setDefault(true);

    auto* custom = new QHBoxLayout;
    custom->addStretch();
    custom->addWidget(&EditOzel_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(&OKBtn_);
    buttons->addWidget(&CancelBtn_);
    auto* whole = new QVBoxLayout{this};
    whole->addWidget(&Buyultme_);
    whole->addLayout(custom);
    whole->addLayout(buttons);

    // The custom number can be typed only while its item is chosen.
    connect(&Buyultme_, &TRadioGroup::OnClick, this,
            [this] { EditOzel_.setEnabled(Buyultme_.ItemIndex() == zoomCustomItem); });
    connect(&OKBtn_, &QPushButton::clicked, this, [this] {
        // Writes the answer before the form closes, so that it is in place when the caller goes
        // on. The spin box's text is passed along with any choice, and the index tells zoomValue
        // which item was meant.
        zoom_.setText(qt(talvoren::zoomValue(Buyultme_.ItemIndex(), EditOzel_.text().toStdString())));
        setModalResult(mrOk);
        close();
    });
    connect(&CancelBtn_, &QPushButton::clicked, this, [this] {
        setModalResult(mrCancel);
        close();
    });
}

} // namespace talvoren::ui
