#include "ui/windows/quick_collection_form.hpp"

#include "ui/forms/components.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/windows/guarded.hpp"
#include "ui/windows/typed_values.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace talvoren::ui {
namespace {

constexpr int quickCollectionModuleIndex = 54; // module 37
constexpr int cashboxMessage = 2078, dateMessage = 2079, amountLineMessage = 3663, amountLineModule = 1;
constexpr int notTheAmountMessage = 2061, rowsChangedMessage = 2054;
const QString bankHandledThem =
    QStringLiteral("belge ile ilgili tahsilat işlemi yapıldığı için değişiklik yapamazsınız.");
constexpr int mrOk = 1;
constexpr int titleMargins = 12; ///< What a header keeps around its text.
const QString cash = QStringLiteral("NAKİT");

bool isCash(const QString& contract) {
    return contract.trimmed().isEmpty() || contract.trimmed() == cash;
}

QString plain(const std::string& text) {
    return QString::fromStdString(text);
}

void grey(QWidget& control, bool enabled) {
    control.setEnabled(enabled);
    control.setStyleSheet(enabled ? QString{} : QStringLiteral("background-color: #f0f0f0"));
}

} // namespace

TfrmHizliTahsilat::TfrmHizliTahsilat(WindowHost& host, const QuickCollectionSheet& sheet, CollectionDesk& desk)
    : TKavForm{host, nullptr, WithModuleIndex{quickCollectionModuleIndex}},
      sheet_{sheet},
      desk_{desk},
      entries_{sheet.entries} {
    setObjectName("frmHizliTahsilat");
    setWindowTitle("Hızlı Tahsilat Kayıtları");
    build();
    layOut();
    remembered_ = {.currency = sheet.currency,
                   .projectCode = sheet.projectCode,
                   .salesmanCode = sheet.salesmanCode,
                   .referenceCode = sheet.referenceCode};
    IsTarih_.setVisible(sheet.showDate);
    IsTarih_L_.setVisible(sheet.showDate);
    // An invoice's rows are the invoice's: only without an amount does the person say whose they are.
    pnlUst_.setEnabled(sheet.amount <= 0);
    if (sheet.amount > 0) {
        lblInfo2_.setText(plain(host.messageText(amountLineMessage, amountLineModule)) + " " +
                          shownNumber(host, sheet.amount, sheet.amountDecimals));
    } else {
        lblInfo2_.clear();
        lblInfo2_.hide();
    }
}

void TfrmHizliTahsilat::build() {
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
    lblInfo1_.setText("{ Nakit olarak yapılacak ödeme işlemlerinde tahsilat şekli sahasını boş geçmelisiniz }");
    lblInfo1_.setWordWrap(true);
    CariKodu_.setMaxLength(15);
    CariKoduAck_.setEnabled(false);
    BelgeNo_.setMaxLength(15);
    IsTarih_.setEditMask("!90/90/0000;1;_");
    TahsilatTipi_.setMaxLength(15);
    TahsilatTipiAck_.setEnabled(false);
    TahsilatTipiAck_.setFocusPolicy(Qt::NoFocus);
    for (auto* edit : {&TaksitSayisi_, &DovizTipi_}) edit->setTypeOfField(TTypeOfField::taInteger);
    const std::pair<TKavEdit*, TNDSType> numbers[] = {
        {&DovizTutari_, TNDSType::ndstDovTutar}, {&Kur_, TNDSType::ndstKur}, {&Tutar_, TNDSType::ndstTutar}};
    for (const auto& [edit, kind] : numbers) {
        edit->setTypeOfField(TTypeOfField::taDouble);
        edit->setMaxLength(24);
        edit->setNDSType(kind);
        edit->setAlignment(TAlignment::taRightJustify);
    }
    KartNo_.setMaxLength(16);
    CRapKod1_.setMaxLength(1);
    for (auto* edit : {&CRapKod2_, &ProjeKodu_, &PlasiyerKodu_, &ReferansKodu_}) edit->setMaxLength(15);
    for (auto* button : {&TahsilatTipiRhb_, &DovizTipiRhb_, &CariKoduRhb_, &BelgeNoRhb_}) {
        button->setText("...");
        button->setFocusPolicy(Qt::NoFocus);
    }
    sbInfo_.setSizeGripEnabled(false);
    for (auto* panel : {&cashTotal_, &cardTotal_, &total_}) {
        panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        panel->setMinimumWidth(120);
        sbInfo_.addPermanentWidget(panel, 1);
    }
    btnTamam_.setDefault(false);
    btnTamam_.setAutoDefault(false);
    btnIptal_.setAutoDefault(false);

    for (const auto* edit : {&CariKodu_, &BelgeNo_, &IsTarih_})
        connect(edit, &TKavEdit::OnExit, this, guarded(*this, [this, edit] { topPanelExit(*edit); }));
    connect(&TahsilatTipi_, &QLineEdit::textChanged, this, [this] { TahsilatTipiChange(); });
    connect(&TahsilatTipi_, &TKavEdit::OnExit, this, guarded(*this, [this] { TahsilatTipiExit(); }));
    connect(&DovizTipi_, &TKavEdit::OnExit, this, guarded(*this, [this] { DovizTipiExit(); }));
    connect(&KartNo_, &TKavEdit::OnExit, this, guarded(*this, [this] { KartNoExit(); }));
    for (auto* edit : {&TaksitSayisi_, &DovizTutari_, &Kur_, &Tutar_})
        connect(edit, &TKavEdit::OnExit, this, [this, edit] { numberExit(*edit); });
    const std::pair<TKavEdit*, CollectionDesk::Code> codes[] = {{&ProjeKodu_, CollectionDesk::Code::project},
                                                                {&PlasiyerKodu_, CollectionDesk::Code::salesman},
                                                                {&ReferansKodu_, CollectionDesk::Code::reference}};
    for (const auto& [edit, kind] : codes)
        connect(edit, &TKavEdit::OnExit, this, guarded(*this, [this, edit, kind] { codeExit(*edit, kind); }));
    // The lookups of the card contracts, the currencies (messages of the currency module) and the customers (of the
    // account module).
    constexpr int currencyModule = 4, accountModule = 5;
    using Column = LookupRequest::Column;
    const auto text = [this](int number, int module = 0) {
        return module == 0 ? tagText(number) : QString::fromStdString(host().messageText(number, module));
    };
    connect(&TahsilatTipiRhb_, &QToolButton::clicked, this, guarded(*this, [this, text] {
        lookUp(TahsilatTipi_, {.table = "KRTSOZMAS",
                               .keyField = "SOZKOD",
                               .caption = text(1994),
                               .columns = {Column{text(1995), 1, "SOZKOD"}, Column{text(210), 9, "BITTAR"},
                                           Column{text(2076), 9, "BASTAR"}, Column{text(332), 1, "BANKAKAVHESKODU"},
                                           Column{text(85), 1, "ACIKLAMA"}}});
    }));
    connect(&DovizTipiRhb_, &QToolButton::clicked, this, guarded(*this, [this, text] {
        lookUp(DovizTipi_, {.table = plain(sheet_.currencyTable),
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
    connect(&BelgeNoRhb_, &QToolButton::clicked, this, guarded(*this, [this] { lookUpDocument(); }));
    connect(&btnTamam_, &QPushButton::clicked, this, [this] {
        setModalResult(mrOk);
        accepted_ = true;
        close();
    });
    connect(&btnIptal_, &QPushButton::clicked, this, [this] { close(); });
    // The base form watches every event of the application, those of these controls among them (eventFilter).
}

void TfrmHizliTahsilat::layOut() {
    auto* top = new QHBoxLayout{&pnlUst_};
    top->setContentsMargins(0, 0, 0, 0);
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
    int at = 0;
    for (const auto& [control, caption, tag] : fields) {
        auto* label = new QLabel{QString::fromUtf8(caption), &pnlTahsilat_};
        label->setObjectName(control->objectName() + "_L");
        ui::setTag(*label, tag);
        const int row = at / 3, column = (at % 3) * 3;
        entry->addWidget(label, row, column);
        entry->addWidget(control, row, column + 1);
        ++at;
    }
    entry->addWidget(&TahsilatTipiRhb_, 0, 2);
    entry->addWidget(&DovizTipiRhb_, 1, 2);
    entry->addWidget(&TahsilatTipiAck_, 4, 1, 1, 4);
    // Only the focus passes through it.
    entry->addWidget(&golge_text_, 4, 8);
    golge_text_.setFixedSize(1, 1);

    QWidget* order[] = {&TahsilatTipi_, &TaksitSayisi_, &DovizTipi_, &DovizTutari_, &Kur_,          &Tutar_,
                        &KartNo_,       &CRapKod1_,     &CRapKod2_,  &ProjeKodu_,   &PlasiyerKodu_, &ReferansKodu_,
                        &golge_text_,   &xgTahsilat_,   &btnTamam_,  &btnIptal_};
    setTabOrder(&CariKodu_, &BelgeNo_);
    setTabOrder(&BelgeNo_, &IsTarih_);
    setTabOrder(&IsTarih_, order[0]);
    for (std::size_t index = 1; index < std::size(order); ++index) setTabOrder(order[index - 1], order[index]);

    auto* totals = new QGridLayout{&pnlAlt_};
    totals->setContentsMargins(0, 0, 0, 0);
    totals->setVerticalSpacing(0);
    totals->addWidget(&pnlNakit_, 0, 0, Qt::AlignRight);
    totals->addWidget(&pnlKart_, 0, 1, Qt::AlignRight);
    totals->addWidget(&pnlToplam_, 0, 2, Qt::AlignRight);
    totals->addWidget(&sbInfo_, 1, 0, 1, 3);

    auto* buttons = new QHBoxLayout{&pnlMenu_};
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(&btnTamam_);
    buttons->addWidget(&btnIptal_);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(&pnlAlt_, 1);
    bottom->addWidget(&pnlMenu_, 0, Qt::AlignBottom);

    auto* form = new QVBoxLayout{this};
    form->setContentsMargins(6, 6, 6, 6);
    form->setSpacing(4);
    for (auto* panel : {&pnlUst_, &pnlInfo_, &pnlTahsilat_}) form->addWidget(panel);
    form->addWidget(&xgTahsilat_, 1);
    form->addLayout(bottom);
    resize(636, 396);
}

void TfrmHizliTahsilat::FormCreate() {
    setUpGrid();
}

void TfrmHizliTahsilat::showEvent(QShowEvent* event) {
    TKavForm::showEvent(event);
    if (std::exchange(shown_, true)) return;
    widenToGrid();
    BaslikAyarla();
    AlanlariAyarla();
    CariKodu_.setText(plain(sheet_.customerCode));
    CariKoduAck_.setText(plain(sheet_.customerName));
    BelgeNo_.setText(plain(sheet_.documentNumber));
    BelgeNo_.setEnabled(!sheet_.documentNumberFixed);
    BelgeNoRhb_.setEnabled(BelgeNo_.isEnabled());
    BelgeNo_L_.setEnabled(!sheet_.documentNumberFixed);
    IsTarih_.setText(plain(sheet_.dateText));
    rememberedCard_.clear();
    changed_ = false;
    showRows();
    if (!pnlUst_.isEnabled()) return YeniSatiraGec();
    clearEntry();
    ToplamlariGoster();
    // Not yet active, so no control is left and nothing is checked.
    (BelgeNo_.isEnabled() ? BelgeNo_ : CariKodu_).setFocus(Qt::OtherFocusReason);
}

void TfrmHizliTahsilat::lookUp(TKavEdit& edit, const LookupRequest& request) {
    edit.setFocus();
    const auto chosen = hooks().singleLookup(*this, request);
    if (!chosen.isEmpty()) edit.setText(chosen);
}

void TfrmHizliTahsilat::lookUpDocument() {
    const auto quoted = [](QString text) { return "'" + text.replace('\'', "''") + "'"; };
    BelgeNo_.setFocus();
    auto restriction = " HAREKET_TURU=" + quoted("D") + " AND ACIKLAMA LIKE " + quoted("TAHS_LAT%");
    if (const auto customer = CariKodu_.text().trimmed(); !customer.isEmpty())
        restriction += " AND CARI_KOD = " + quoted(customer);
    using Column = LookupRequest::Column;
    constexpr int dateType = 9;
    const auto row =
        hooks().rowLookup(*this, {.table = "CAHAR",
                                  .keyField = "DISTINCT BELGE_NO",
                                  .restriction = restriction,
                                  .caption = tagText(2060),
                                  .columns = {Column{tagText(298), 1, {}}, Column{tagText(290), 1, "CARI_KOD"},
                                              Column{tagText(251), dateType, "TARIH"}}});
    if (row.size() < 3) return;
    // Number, customer and day at once: the rows of that document are opened when the panel is left.
    BelgeNo_.setText(row[0].trimmed());
    CariKodu_.setText(row[1].trimmed());
    IsTarih_.setText(row[2].trimmed());
}

void TfrmHizliTahsilat::topPanelExit(const TKavEdit& left) {
    const auto* next = QApplication::focusWidget();
    // Another window taking the focus leaves nothing.
    if (next == nullptr || !isAncestorOf(next) || !pnlUst_.isEnabled()) return;
    if (!pnlUst_.isAncestorOf(next)) return pnlUstExit();
    if (&left == &CariKodu_) CariKontrol();
}

bool TfrmHizliTahsilat::CariKontrol() {
    const auto code = CariKodu_.text().trimmed();
    const auto customer = code.isEmpty() ? std::nullopt : desk_.customer(code.toStdString());
    if (!customer) {
        if (!code.isEmpty()) {
            CariKoduAck_.clear();
            PlasiyerKodu_.clear();
        }
        refocus(CariKodu_);
        return false;
    }
    CariKoduAck_.setText(plain(customer->name));
    if (sheet_.salesmen) PlasiyerKodu_.setText(plain(customer->salesmanCode));
    return true;
}

void TfrmHizliTahsilat::pnlUstExit() {
    if (!CariKontrol()) return;
    if (BelgeNo_.text().trimmed().isEmpty()) return refocus(BelgeNo_);
    const auto rows = desk_.openRows(CariKodu_.text().trimmed().toStdString(), BelgeNo_.text().trimmed().toStdString(),
                                     IsTarih_.text().toStdString());
    pnlUst_.setEnabled(false);
    remembered_.salesmanCode = PlasiyerKodu_.text().trimmed().toStdString();
    entries_ = rows.entries;
    showRows();
    rememberedCard_.clear();
    YeniSatiraGec();
    KilitAyarla(rows.voucherLocked);
    if (rows.bankLocked) {
        KilitAyarla(true);
        QTimer::singleShot(0, this, [this] { refuse(bankHandledThem); });
    }
}

void TfrmHizliTahsilat::KilitAyarla(bool locked) {
    pnlTahsilat_.setEnabled(!locked);
    pnlMenu_.setEnabled(!locked);
}

void TfrmHizliTahsilat::BaslikAyarla() {
    setWindowTitle(windowTitle() + " { " + tagText(cashboxMessage) + " " + plain(sheet_.cashBox) + " - " +
                   tagText(dateMessage) + " " + plain(sheet_.dateText) + " } ");
}

void TfrmHizliTahsilat::AlanlariAyarla() {
    const bool currencies = sheet_.currencyTracked && (sheet_.currency != 0 || sheet_.multiCurrencyCustomers);
    for (QWidget* control : {static_cast<QWidget*>(&DovizTipi_), static_cast<QWidget*>(&DovizTipiRhb_),
                             static_cast<QWidget*>(&DovizTutari_), static_cast<QWidget*>(&Kur_)})
        grey(*control, currencies);
    // A currency that the invoice gives stays as it is.
    if (currencies && sheet_.currency != 0) {
        DovizTipi_.setEnabled(false);
        DovizTipiRhb_.setEnabled(false);
    }
    grey(CRapKod1_, sheet_.reportCodes);
    grey(CRapKod2_, sheet_.reportCodes);
    ProjeKodu_.setEnabled(sheet_.projects);
    PlasiyerKodu_.setEnabled(sheet_.salesmen);
    ReferansKodu_.setEnabled(sheet_.references);
}

void TfrmHizliTahsilat::setUpGrid() {
    const int titles[] = {2001, 2012, 182, 183, 259, 2019, 2020, 261, 260, 292, 2421, 2422};
    const int shown = sheet_.customerCurrencyColumns ? 12 : 10;
    xgTahsilat_.setColCount(shown + 1);
    for (int index = 0; index < shown; ++index) {
        auto& column = xgTahsilat_.addColumn();
        const auto title = tagText(titles[index]);
        column.setTitle(title);
        column.setColEnabled(false);
        if (index >= 2 && index <= 4) column.setAlignment(TAlignment::taRightJustify);
        // A title is read whole: the column is at least as wide as it.
        column.setWidth(std::max(column.Width(), xgTahsilat_.fontMetrics().horizontalAdvance(title) + titleMargins));
    }
    xgTahsilat_.setRowCount(2);
}

void TfrmHizliTahsilat::widenToGrid() {
    // Laid out by now: what the grid's columns need beyond its view widens the form, as far as the screen lets it.
    int columns = 0;
    for (int column = xgTahsilat_.FixedCols(); column < xgTahsilat_.ColCount(); ++column)
        columns += xgTahsilat_.ColWidths(column);
    const int beyond = columns - xgTahsilat_.viewport()->width();
    const auto* screen = this->screen();
    if (beyond <= 0 || screen == nullptr) return;
    resize(std::min(width() + beyond, screen->availableGeometry().width()), height());
}

void TfrmHizliTahsilat::showRows() {
    xgTahsilat_.setRowCount(std::max<int>(2, static_cast<int>(entries_.size()) + 1));
    for (int column = 1; column < xgTahsilat_.ColCount(); ++column) xgTahsilat_.setCells(column, 1, {});
    int row = 1;
    for (const auto& entry : entries_) {
        const QString cells[] = {plain(entry.contract),
                                 QString::number(entry.instalments),
                                 QString::number(entry.currency),
                                 amountText(entry.currencyAmount, sheet_.currencyAmountDecimals),
                                 amountText(entry.amount, sheet_.amountDecimals),
                                 plain(entry.reportCode1),
                                 plain(entry.reportCode2),
                                 plain(entry.projectCode),
                                 plain(entry.salesmanCode),
                                 plain(entry.referenceCode),
                                 QString::number(entry.customerCurrency),
                                 amountText(entry.customerAmount, sheet_.currencyAmountDecimals)};
        for (int column = 1; column < xgTahsilat_.ColCount(); ++column)
            xgTahsilat_.setCells(column, row, cells[column - 1]);
        ++row;
    }
}

void TfrmHizliTahsilat::TahsilatTipiChange() {
    if (isCash(TahsilatTipi_.text())) {
        KartNo_.clear();
        grey(KartNo_, false);
        TahsilatTipiAck_.clear();
    } else {
        grey(KartNo_, true);
    }
}

void TfrmHizliTahsilat::TahsilatTipiExit() {
    const auto* next = QApplication::focusWidget();
    if (next == &xgTahsilat_ || (next != nullptr && pnlMenu_.isAncestorOf(next))) return;
    if (isCash(TahsilatTipi_.text())) {
        TahsilatTipi_.setText(cash);
        TaksitSayisi_.setText("0");
        TahsilatTipiAck_.clear();
        if (next == &TaksitSayisi_) focusNextChild();
        return;
    }
    const auto name = desk_.contractName(TahsilatTipi_.text().trimmed().toStdString());
    if (!name) {
        refocus(TahsilatTipi_);
        return;
    }
    TahsilatTipiAck_.setText(plain(*name));
}

void TfrmHizliTahsilat::DovizTipiExit() {
    const auto text = DovizTipi_.text().trimmed();
    if (text.isEmpty() || text == "0") {
        DovizTutari_.setEnabled(false);
        Kur_.setEnabled(false);
        return;
    }
    DovizTutari_.setEnabled(true);
    Kur_.setEnabled(true);
    if (!desk_.currencyKnown(static_cast<std::int32_t>(number(DovizTipi_)))) refocus(DovizTipi_);
}

void TfrmHizliTahsilat::KurEnter() {
    const auto currency = static_cast<std::int32_t>(number(DovizTipi_));
    if (currency <= 0) return;
    if (!sheet_.multiCurrencyCustomers && number(Kur_) != 0) return;
    Kur_.setText(amountText(desk_.todaysRate(currency), sheet_.rateDecimals));
}

void TfrmHizliTahsilat::TutarEnter() {
    if (number(DovizTipi_) <= 0) return;
    Tutar_.setText(amountText(number(Kur_) * number(DovizTutari_), sheet_.amountDecimals));
}

void TfrmHizliTahsilat::KartNoExit() {
    const auto typed = KartNo_.text().trimmed();
    if (!typed.isEmpty() && !desk_.cardNumberValid(typed.toStdString())) refocus(KartNo_);
}

void TfrmHizliTahsilat::codeExit(TKavEdit& edit, CollectionDesk::Code kind) {
    const auto code = edit.text().trimmed();
    if (!code.isEmpty() && !desk_.codeKnown(kind, code.toStdString())) refocus(edit);
}

void TfrmHizliTahsilat::numberExit(TKavEdit& edit) {
    if (!edit.text().trimmed().isEmpty() && !typedNumber(host(), edit.text())) refocus(edit);
}

CollectionEntry TfrmHizliTahsilat::typedRow() const {
    return {.contract = TahsilatTipi_.text().trimmed().toStdString(),
            .instalments = static_cast<std::int32_t>(number(TaksitSayisi_)),
            .currency = static_cast<std::int32_t>(number(DovizTipi_)),
            .currencyAmount = number(DovizTutari_),
            .rate = number(Kur_),
            .amount = number(Tutar_),
            .cardNumber = KartNo_.text().trimmed().toStdString(),
            .reportCode1 = CRapKod1_.text().trimmed().toStdString(),
            .reportCode2 = CRapKod2_.text().trimmed().toStdString(),
            .projectCode = ProjeKodu_.text().trimmed().toStdString(),
            .salesmanCode = PlasiyerKodu_.text().trimmed().toStdString(),
            .referenceCode = ReferansKodu_.text().trimmed().toStdString()};
}

void TfrmHizliTahsilat::storeRow() {
    if (std::exchange(storing_, true)) return;
    auto entry = typedRow();
    std::optional<std::string> refused;
    try {
        refused = desk_.refusal(entry);
    } catch (const std::exception& failure) {
        storing_ = false;
        showFailure(failure);
        refocus(TahsilatTipi_);
        return;
    }
    storing_ = false;
    if (refused) {
        if (auto* control = controlNamed(*refused)) refocus(*control);
        return;
    }
    if (isCash(plain(entry.contract))) entry.contract = cash.toStdString();
    if (!entry.cardNumber.empty()) rememberedCard_ = plain(entry.cardNumber);
    remembered_.projectCode = entry.projectCode;
    remembered_.salesmanCode = entry.salesmanCode;
    remembered_.referenceCode = entry.referenceCode;
    remembered_.currency = entry.currency;
    entries_.push_back(std::move(entry));
    changed_ = true;
    showRows();
    YeniSatiraGec();
}

void TfrmHizliTahsilat::deleteRow(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return;
    entries_.erase(entries_.begin() + index);
    changed_ = true;
    showRows();
    YeniSatiraGec();
}

void TfrmHizliTahsilat::YeniSatiraGec() {
    clearEntry();
    ToplamlariGoster();
    refocus(TahsilatTipi_);
}

void TfrmHizliTahsilat::clearEntry() {
    for (auto* edit : {&TahsilatTipi_, &TaksitSayisi_, &DovizTutari_, &Kur_, &Tutar_, &CRapKod1_, &CRapKod2_})
        edit->clear();
    DovizTipi_.setText(remembered_.currency != 0 ? QString::number(remembered_.currency) : QString{});
    ProjeKodu_.setText(plain(remembered_.projectCode));
    PlasiyerKodu_.setText(plain(remembered_.salesmanCode));
    ReferansKodu_.setText(plain(remembered_.referenceCode));
    TahsilatTipiAck_.clear();
    KartNo_.setText(rememberedCard_);
    TahsilatTipiChange();
}

void TfrmHizliTahsilat::ToplamlariGoster() {
    double cashSum = 0, cardSum = 0;
    for (const auto& entry : entries_) (isCash(plain(entry.contract)) ? cashSum : cardSum) += entry.amount;
    cashTotal_.setText(amountText(cashSum, sheet_.amountDecimals));
    cardTotal_.setText(amountText(cardSum, sheet_.amountDecimals));
    total_.setText(amountText(cashSum + cardSum, sheet_.amountDecimals));
}

QuickCollectionAnswer TfrmHizliTahsilat::answer() const {
    return {.entries = entries_,
            .dateText = IsTarih_.text().toStdString(),
            .customerCode = CariKodu_.text().trimmed().toStdString(),
            .documentNumber = BelgeNo_.text().trimmed().toStdString()};
}

void TfrmHizliTahsilat::closeEvent(QCloseEvent* event) {
    if (accepted_ && pnlUst_.isEnabled()) {
        // The rows have no key until the person has named their customer and document.
        accepted_ = false;
        setModalResult(0);
        event->ignore();
        return;
    }
    if (accepted_) {
        const double scale = std::pow(10.0, sheet_.amountDecimals);
        const double total = typedNumber(host(), total_.text()).value_or(0);
        const double difference = std::round((total - sheet_.amount) * scale) / scale;
        if (sheet_.amount != 0 && difference != 0) {
            accepted_ = false;
            setModalResult(0);
            event->ignore();
            refuse(tagText(notTheAmountMessage));
            return;
        }
    } else if (changed_) {
        event->ignore();
        refuse(tagText(rowsChangedMessage));
        return;
    }
    TKavForm::closeEvent(event);
}

bool TfrmHizliTahsilat::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == &Kur_) guarded(*this, [this] { KurEnter(); })();
        if (watched == &Tutar_) TutarEnter();
        if (watched == &golge_text_) QTimer::singleShot(0, this, [this] { storeRow(); });
    }
    if (event->type() == QEvent::KeyPress && watched == &xgTahsilat_) {
        const auto& key = static_cast<QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Delete && key.modifiers() == Qt::ControlModifier) {
            deleteRow(xgTahsilat_.Row() - 1);
            return true;
        }
    }
    return TKavForm::eventFilter(watched, event);
}

double TfrmHizliTahsilat::number(const TKavEdit& edit) const {
    return typedNumber(host(), edit.text()).value_or(0);
}

QString TfrmHizliTahsilat::amountText(double amount, int decimals) const {
    return shownNumber(host(), amount, decimals);
}

void TfrmHizliTahsilat::refocus(QWidget& control) {
    QTimer::singleShot(0, &control, [&control] {
        if (control.isEnabled() && control.isVisible()) control.setFocus(Qt::OtherFocusReason);
    });
}

void TfrmHizliTahsilat::refuse(const QString& text) {
    QMessageBox::information(this, windowTitle(), text);
}

QWidget* TfrmHizliTahsilat::controlNamed(const std::string& name) {
    return findChild<QWidget*>(plain(name));
}

} // namespace talvoren::ui
