/*
 * Sets up the controls that the form holds as members and arranges them in the window. build()
 * gives them names, tags, input limits and signal handlers; layOut() then puts them into nested
 * layouts, adds the captions of the entry fields and chains the Tab order. build() has to come
 * first, because layOut() derives the names of those captions from the object names set there.
 * Afterwards control runs from a signal through a lambda to a method of the form: leaving a field
 * starts its exit handler, and a "..." button opens a lookup.
 */
#include "ui/forms/components.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/windows/guarded.hpp"
#include "ui/windows/quick_collection_form.hpp"
#include "ui/windows/quick_collection_parts.hpp"
#include "ui/windows/typed_values.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvoren::ui {

// The quick collection window's controls and how they are laid out.

using namespace quick_collection;

void TfrmHizliTahsilat::build() {
    // The third value is the component's tag, and 0 means that it gets none: CariKodu_L_ is tagged
    // 290, while CariKodu_ beside it receives just its name.
    const std::tuple<QObject*, const char*, int> named[] = {{&pnlUst_, "pnlUst", 0},
                                                            {&CariKodu_L_, "CariKodu_L", 290},
                                                            {&CariKodu_, "CariKodu", 0},
                                                            {&CariKoduRhb_, "CariKoduRhb", 0},
                                                            {&CariKoduAck_, "CariKoduAck", 0},
                                                            {&BelgeNo_L_, "BelgeNo_L", 2060},
                                                            {&BelgeNo_, "BelgeNo", 0},
                                                            {&BelgeNoRhb_, "BelgeNoRhb", 0},
                                                            {&IsTarih_L_, "IsTarih_L", 355},
                                                            {&IsTarih_, "IsTarih", 0},
                                                            {&pnlInfo_, "pnlInfo", 0},
                                                            {&lblInfo1_, "lblInfo1", 2077},
                                                            {&lblInfo2_, "lblInfo2", 0},
                                                            {&pnlTahsilat_, "pnlTahsilat", 0},
                                                            {&TahsilatTipi_, "TahsilatTipi", 0},
                                                            {&TahsilatTipiRhb_, "TahsilatTipiRhb", 0},
                                                            {&TahsilatTipiAck_, "TahsilatTipiAck", 0},
                                                            {&TaksitSayisi_, "TaksitSayisi", 0},
                                                            {&DovizTipi_, "DovizTipi", 0},
                                                            {&DovizTipiRhb_, "DovizTipiRhb", 0},
                                                            {&DovizTutari_, "DovizTutari", 0},
                                                            {&Kur_, "Kur", 0},
                                                            {&Tutar_, "Tutar", 0},
                                                            {&KartNo_, "KartNo", 0},
                                                            {&CRapKod1_, "CRapKod1", 0},
                                                            {&CRapKod2_, "CRapKod2", 0},
                                                            {&ProjeKodu_, "ProjeKodu", 0},
                                                            {&PlasiyerKodu_, "PlasiyerKodu", 0},
                                                            {&ReferansKodu_, "ReferansKodu", 0},
                                                            {&golge_text_, "golge_text", 0},
                                                            {&xgTahsilat_, "xgTahsilat", 0},
                                                            {&pnlAlt_, "pnlAlt", 0},
                                                            {&pnlNakit_, "pnlNakit", 2015},
                                                            {&pnlKart_, "pnlKart", 2016},
                                                            {&pnlToplam_, "pnlToplam", 246},
                                                            {&sbInfo_, "sbInfo", 0},
                                                            {&cashTotal_, "sbInfo_0", 0},
                                                            {&cardTotal_, "sbInfo_1", 0},
                                                            {&total_, "sbInfo_2", 0},
                                                            {&pnlMenu_, "pnlMenu", 0},
                                                            {&btnTamam_, "btnTamam", 106},
                                                            {&btnIptal_, "btnIptal", 107}};
    for (const auto& [component, name, tag] : named) {
        component->setObjectName(name);
        if (tag != 0) ui::setTag(*component, tag);
    }
    // The text asks the user to leave the collection type empty for a cash payment, which is how
    // isCash() reads an empty type.
    lblInfo1_.setText("{ Nakit olarak yapılacak ödeme işlemlerinde tahsilat şekli sahasını boş geçmelisiniz }");
    lblInfo1_.setWordWrap(true);
    CariKodu_.setMaxLength(15);
    CariKoduAck_.setEnabled(false);
    BelgeNo_.setMaxLength(15);
    IsTarih_.setEditMask("!90/90/0000;1;_");
    TahsilatTipi_.setMaxLength(15);
    TahsilatTipiAck_.setEnabled(false);
    // Disabling already keeps the focus out; the policy keeps the field out of the Tab order even
    // if it is enabled later.
    TahsilatTipiAck_.setFocusPolicy(Qt::NoFocus);
    // DovizTipi_ takes a whole number because a currency is identified by its SIRA, the key field
    // of the currency lookup below.
    for (auto* edit : {&TaksitSayisi_, &DovizTipi_}) edit->setTypeOfField(TTypeOfField::taInteger);
    // The three numeric fields share type, length and alignment and differ in their NDSType, so a
    // further one needs just another pair here.
    const std::pair<TKavEdit*, TNDSType> numbers[] = {
        {&DovizTutari_, TNDSType::ndstDovTutar}, {&Kur_, TNDSType::ndstKur}, {&Tutar_, TNDSType::ndstTutar}};
    for (const auto& [edit, kind] : numbers) {
        edit->setTypeOfField(TTypeOfField::taDouble);
        edit->setMaxLength(24);
        edit->setNDSType(kind);
        edit->setAlignment(TAlignment::taRightJustify);
    }
    // This is an upper limit: a shorter number can still be typed, and KartNoExit() runs when the
    // field is left.
    KartNo_.setMaxLength(16);
    CRapKod1_.setMaxLength(1);
    for (auto* edit : {&CRapKod2_, &ProjeKodu_, &PlasiyerKodu_, &ReferansKodu_}) edit->setMaxLength(15);
    // With no focus policy the buttons are skipped by Tab, and pressing one does not in itself
    // take the focus from the field being edited.
    for (auto* button : {&TahsilatTipiRhb_, &DovizTipiRhb_, &CariKoduRhb_, &BelgeNoRhb_}) {
        button->setText("...");
        button->setFocusPolicy(Qt::NoFocus);
    }
    sbInfo_.setSizeGripEnabled(false);
    // Permanent widgets stay visible when a status bar shows a temporary message. The equal
    // stretch of 1 shares the width among the three totals, none of them narrower than 120 pixels.
    for (auto* panel : {&cashTotal_, &cardTotal_, &total_}) {
        panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        panel->setMinimumWidth(120);
        sbInfo_.addPermanentWidget(panel, 1);
    }
    // Qt lets Enter press a dialog's default or auto-default button. Turning both off keeps Enter
    // in an entry field from acting as OK or Cancel.
    btnTamam_.setDefault(false);
    btnTamam_.setAutoDefault(false);
    btnIptal_.setAutoDefault(false);

    // One handler serves the three fields of the top panel. The pointer is captured by value, as
    // the loop variable is gone when the signal arrives, and it tells topPanelExit() which field
    // was left.
    for (const auto* edit : {&CariKodu_, &BelgeNo_, &IsTarih_})
        connect(edit, &TKavEdit::OnExit, this, guarded(*this, [this, edit] { topPanelExit(*edit); }));
    // Unlike textEdited, textChanged also reports text set by code, so the handler runs after the
    // lookup has written a contract into the field too.
    connect(&TahsilatTipi_, &QLineEdit::textChanged, this, [this] { TahsilatTipiChange(); });
    connect(&TahsilatTipi_, &TKavEdit::OnExit, this, guarded(*this, [this] { TahsilatTipiExit(); }));
    connect(&DovizTipi_, &TKavEdit::OnExit, this, guarded(*this, [this] { DovizTipiExit(); }));
    connect(&KartNo_, &TKavEdit::OnExit, this, guarded(*this, [this] { KartNoExit(); }));
    for (auto* edit : {&TaksitSayisi_, &DovizTutari_, &Kur_, &Tutar_})
        connect(edit, &TKavEdit::OnExit, this, [this, edit] { numberExit(*edit); });
    // Pairs each field with the kind of code it holds, so that codeExit() can serve all three; a
    // new code field needs an entry here and no handler of its own.
    const std::pair<TKavEdit*, CollectionDesk::Code> codes[] = {{&ProjeKodu_, CollectionDesk::Code::project},
                                                                {&PlasiyerKodu_, CollectionDesk::Code::salesman},
                                                                {&ReferansKodu_, CollectionDesk::Code::reference}};
    for (const auto& [edit, kind] : codes)
        connect(edit, &TKavEdit::OnExit, this, guarded(*this, [this, edit, kind] { codeExit(*edit, kind); }));
    // The lookups of the card contracts, the currencies (messages of the currency module) and the customers (of the
    // account module).
    constexpr int currencyModule = 4, accountModule = 5;
    using Column = LookupRequest::Column;
    // Module 0, the default, means a text of this form's own tags; another module goes to the
    // host. So text(1994) calls tagText(1994), while text(590, currencyModule) asks the host for
    // message 590 of module 4. The click handlers capture the lambda by value because build() has
    // returned by the time they run, and the captions are fetched at each click.
    const auto text = [this](int number, int module = 0) {
        return module == 0 ? tagText(number) : QString::fromStdString(host().messageText(number, module));
    };
    // As in the other two requests, the key field is also the first column, so the user sees the
    // code that identifies the row.
    connect(&TahsilatTipiRhb_, &QToolButton::clicked, this, guarded(*this, [this, text] {
        lookUp(TahsilatTipi_, {.table = "KRTSOZMAS",
                               .keyField = "SOZKOD",
                               .caption = text(1994),
                               .columns = {Column{text(1995), 1, "SOZKOD"}, Column{text(210), 9, "BITTAR"},
                                           Column{text(2076), 9, "BASTAR"}, Column{text(332), 1, "BANKAKAVHESKODU"},
                                           Column{text(85), 1, "ACIKLAMA"}}});
    }));
    // The table's name comes from the sheet and is read at the click, from the form's own sheet_,
    // so the constructor's argument need not live that long.
    connect(&DovizTipiRhb_, &QToolButton::clicked, this, guarded(*this, [this, text] {
        lookUp(DovizTipi_, {.table = qt(sheet_.currencyTable),
                            .keyField = "SIRA",
                            .caption = text(590, currencyModule),
                            .columns = {Column{text(499, currencyModule), 3, "SIRA"},
                                        Column{text(1046, currencyModule), 1, "ISIM"}}});
    }));
    connect(&CariKoduRhb_, &QToolButton::clicked, this, guarded(*this, [this, text] {
        lookUp(CariKodu_, {.table = "CASABIT",
                           .keyField = "CARI_KOD",
                           .caption = text(305, accountModule),
                           .columns = {Column{text(306, accountModule), 1, "CARI_KOD"},
                                       Column{text(307, accountModule), 1, "CARI_ISIM"}}});
    }));
    // The document lookup builds no request here; lookUpDocument() takes no arguments and works
    // from the form's own state.
    connect(&BelgeNoRhb_, &QToolButton::clicked, this, guarded(*this, [this] { lookUpDocument(); }));
    // close() delivers the close event before it returns, so the result and the flag must be set
    // first for closeEvent() to see them.
    connect(&btnTamam_, &QPushButton::clicked, this, [this] {
        setModalResult(mrOk);
        accepted_ = true;
        close();
    });
    // Sets neither the modal result nor accepted_, so a window closed this way does not report an
    // acceptance from this click.
    connect(&btnIptal_, &QPushButton::clicked, this, [this] { close(); });
    // The base form watches every event of the application, those of these controls among them (eventFilter).
}

// Places the controls in the order the user meets them, top panel to buttons. Each panel owns the
// layout constructed on it, and the form's own layout, made last, stacks the panels.
void TfrmHizliTahsilat::layOut() {
    auto* top = new QHBoxLayout{&pnlUst_};
    top->setContentsMargins(0, 0, 0, 0);
    // The spare width goes to CariKoduAck_ alone, through its stretch of 1; the other controls
    // have a stretch of 0.
    for (QWidget* control :
         std::initializer_list<QWidget*>{&CariKodu_L_, &CariKodu_, &CariKoduRhb_, &CariKoduAck_, &BelgeNo_L_, &BelgeNo_,
                                         &BelgeNoRhb_, &IsTarih_L_, &IsTarih_})
        top->addWidget(control, control == &CariKoduAck_ ? 1 : 0);

    auto* info = new QVBoxLayout{&pnlInfo_};
    info->setContentsMargins(0, 0, 0, 0);
    info->addWidget(&lblInfo1_);
    info->addWidget(&lblInfo2_);

    // Three fields a line, each with its caption; a lookup button beside its field.
    auto* entry = new QGridLayout{&pnlTahsilat_};
    entry->setContentsMargins(0, 0, 0, 0);
    entry->setVerticalSpacing(3);
    const std::tuple<QWidget*, const char*, int> fields[] = {{&TahsilatTipi_, "Tahsilat Şekli", 2001},
                                                             {&TaksitSayisi_, "Taksit Sayısı", 2012},
                                                             {&KartNo_, "Kart Numarası", 2013},
                                                             {&DovizTipi_, "Döviz Tipi", 182},
                                                             {&DovizTutari_, "Döviz Tutarı", 183},
                                                             {&Kur_, "Kur", 273},
                                                             {&Tutar_, "Tutar", 259},
                                                             {&CRapKod1_, "Rapor Kodu 1", 2019},
                                                             {&CRapKod2_, "Rapor Kodu 2", 2020},
                                                             {&ProjeKodu_, "Proje Kodu", 261},
                                                             {&PlasiyerKodu_, "Plasiyer Kodu", 260},
                                                             {&ReferansKodu_, "Referans Kodu", 292}};
    // Counts the fields placed so far; the position in the table alone decides the cell, so moving
    // an entry moves its field on the screen.
    int at = 0;
    for (const auto& [control, caption, tag] : fields) {
        // The panel is the label's parent and deletes it. Its name follows the field's, KartNo
        // giving KartNo_L, which is empty before the underscore unless build() has named the
        // field.
        auto* label = new QLabel{QString::fromUtf8(caption), &pnlTahsilat_};
        label->setObjectName(control->objectName() + "_L");
        ui::setTag(*label, tag);
        // Each field takes three grid columns: caption, control and room for a button.
        // DovizTutari_ is at 4, so its row is 4 / 3 = 1 and its column (4 % 3) * 3 = 3: the
        // caption stands in column 3, the field in 4, and 5 stays free.
        const int row = at / 3, column = (at % 3) * 3;
        entry->addWidget(label, row, column);
        entry->addWidget(control, row, column + 1);
        ++at;
    }
    // These cells are fixed by hand to match entries 0 and 3 of the table, whose fields stand in
    // column 1 of rows 0 and 1. If either entry moves, its button must move with it.
    entry->addWidget(&TahsilatTipiRhb_, 0, 2);
    entry->addWidget(&DovizTipiRhb_, 1, 2);
    // Twelve fields at three a line fill rows 0 to 3, which leaves row 4 for this text; a
    // thirteenth field would land in the same row. It spans columns 1 to 4.
    entry->addWidget(&TahsilatTipiAck_, 4, 1, 1, 4);
    // Only the focus passes through it.
    entry->addWidget(&golge_text_, 4, 8);
    // Shrunk to one pixel and not hidden, because Qt gives no focus to a hidden widget.
    golge_text_.setFixedSize(1, 1);

    // The Tab order differs from the grid's: KartNo_ is third on the screen but is reached after
    // Tutar_, once the currency and the amounts have been passed.
    QWidget* order[] = {&TahsilatTipi_, &TaksitSayisi_, &DovizTipi_, &DovizTutari_, &Kur_,          &Tutar_,
                        &KartNo_,       &CRapKod1_,     &CRapKod2_,  &ProjeKodu_,   &PlasiyerKodu_, &ReferansKodu_,
                        &golge_text_,   &xgTahsilat_,   &btnTamam_,  &btnIptal_};
    setTabOrder(&CariKodu_, &BelgeNo_);
    setTabOrder(&BelgeNo_, &IsTarih_);
    setTabOrder(&IsTarih_, order[0]);
    // setTabOrder() links two widgets at a time, so the chain is built pair by pair from the
    // start; index begins at 1 because each step also needs the entry before it.
    for (std::size_t index = 1; index < std::size(order); ++index) setTabOrder(order[index - 1], order[index]);

    auto* totals = new QGridLayout{&pnlAlt_};
    totals->setContentsMargins(0, 0, 0, 0);
    totals->setVerticalSpacing(0);
    totals->addWidget(&pnlNakit_, 0, 0, Qt::AlignRight);
    totals->addWidget(&pnlKart_, 0, 1, Qt::AlignRight);
    totals->addWidget(&pnlToplam_, 0, 2, Qt::AlignRight);
    // The bar spans the three caption columns. Its labels were added as cash, card and total, the
    // same order as the captions above, and the two orders have to stay alike.
    totals->addWidget(&sbInfo_, 1, 0, 1, 3);

    auto* buttons = new QHBoxLayout{&pnlMenu_};
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(&btnTamam_);
    buttons->addWidget(&btnIptal_);

    // Created without a parent; addLayout() below makes it part of the form's layout, which then
    // owns it.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(&pnlAlt_, 1);
    bottom->addWidget(&pnlMenu_, 0, Qt::AlignBottom);

    auto* form = new QVBoxLayout{this};
    form->setContentsMargins(6, 6, 6, 6);
    form->setSpacing(4);
    for (auto* panel : {&pnlUst_, &pnlInfo_, &pnlTahsilat_}) form->addWidget(panel);
    // The grid alone has a stretch here, so extra height from enlarging the window goes to the
    // rows.
    form->addWidget(&xgTahsilat_, 1);
    form->addLayout(bottom);
    resize(636, 396);
}

} // namespace talvoren::ui
