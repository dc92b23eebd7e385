/*
 * Shows an item's four sales and four purchase prices, its currency prices and its special price,
 * and reads them back. showItem keeps the whole record and fills the edits from it; fields()
 * starts from that kept record and overwrites what the edits hold, so showItem has to come first.
 * The host turns numbers into text and back, and the desk turns a currency number into its name.
 * An event filter on the two currency edits checks the number each time one of them loses the
 * focus.
 */
#include "ui/forms/basis_form.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/reports/stock_card_page_parts.hpp"
#include "ui/reports/stock_card_pages.hpp"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>

namespace talvoren::ui {

using namespace stock_pages;

// ---- Prices ------------------------------------------------------------------------------------------------------

StockPricesPage::StockPricesPage(WindowHost& host, const StockPricesSheet& sheet, std::shared_ptr<StockPricesDesk> desk,
                                 QWidget* parent)
    : QWidget{parent}, host_{host}, desk_{std::move(desk)}, decimals_{sheet.priceDecimals} {
    setObjectName("fiyatbilgi");
    setWindowTitle(qt(sheet.caption));
    auto* prices = new QGridLayout;
    // The index runs from 0 while the names run from 1: number 2 with sales false gives
    // ALIS_FIAT3, kept in purchases_[2] and placed in row 2, columns 2 and 3.
    for (std::size_t number = 0; number < 4; ++number) {
        const auto suffix = std::to_string(number + 1);
        for (const bool sales : {true, false}) {
            const auto name = (sales ? "SATIS_FIAT" : "ALIS_FIAT") + suffix;
            auto* edit = new QLineEdit{this};
            edit->setObjectName(qt(name));
            edit->setAlignment(Qt::AlignRight);
            (sales ? sales_ : purchases_)[number] = edit;
            const int column = sales ? 0 : 2;
            prices->addWidget(new QLabel{qt(label(sheet.labels, name)), this}, static_cast<int>(number), column);
            prices->addWidget(edit, static_cast<int>(number), column + 1);
        }
    }
    // These widgets are members and not made in a loop like the price edits, so their object names
    // come from this table. The pointers are held as QWidget* because the table mixes edits,
    // labels, buttons and a group box.
    const std::pair<QWidget*, const char*> names[] = {{&ALIS_DOV_TIP_, "ALIS_DOV_TIP"},
                                                      {&DOV_ALIS_FIAT_, "DOV_ALIS_FIAT"},
                                                      {&DOV_MAL_FIAT_, "DOV_MAL_FIAT"},
                                                      {&SAT_DOV_TIP_, "SAT_DOV_TIP"},
                                                      {&DOV_SATIS_FIAT_, "DOV_SATIS_FIAT"},
                                                      {&AlDovTipIsim_, "AlDovTipIsim"},
                                                      {&SatDovTipIsim_, "SatDovTipIsim"},
                                                      {&DovizRehberBtn1_, "DovizRehberBtn1"},
                                                      {&DovizRehberBtn2_, "DovizRehberBtn2"},
                                                      {&ozelfiyat_, "ozelfiyat"},
                                                      {&fiyatkodu_, "fiyatkodu"},
                                                      {&fiyatsirasi_, "fiyatsirasi"},
                                                      {&fytkodbut_, "fytkodbut"}};
    for (const auto& [control, name] : names) control->setObjectName(name);
    for (auto* edit : {&DOV_ALIS_FIAT_, &DOV_MAL_FIAT_, &DOV_SATIS_FIAT_, &fiyatsirasi_})
        edit->setAlignment(Qt::AlignRight);
    // Without these two filters eventFilter would not see the edits lose the focus, and a typed
    // currency would go unchecked.
    ALIS_DOV_TIP_.installEventFilter(this);
    SAT_DOV_TIP_.installEventFilter(this);
    // QLineEdit applies the limit to setText as well, so a code handed to showItem has to fit into
    // 8 characters to come back whole from fields().
    fiyatkodu_.setMaxLength(8);

    // Both buttons look up the same table and differ only in the edit they serve, which is set
    // after the loop.
    for (auto* button : {&DovizRehberBtn1_, &DovizRehberBtn2_}) {
        button->setProperty("LUTableName", "KUR");
        button->setColumn(1, qt(label(sheet.labels, "KUR.SIRA")), smallintField, "SIRA");
        button->setColumn(2, qt(label(sheet.labels, "KUR.ISIM")), stringField, "ISIM");
        button->setLUFormCaption(qt(label(sheet.labels, "KUR")));
        // A button that takes no focus leaves it in the edit when clicked, so the click alone does
        // not set off the check for leaving the edit.
        button->setFocusPolicy(Qt::NoFocus);
    }
    DovizRehberBtn1_.setLUCustomEdit(&ALIS_DOV_TIP_);
    DovizRehberBtn2_.setLUCustomEdit(&SAT_DOV_TIP_);
    // The edit gets the focus after the lookup in any case; its check runs when it is left.
    connect(&DovizRehberBtn1_, &TRehberBtn::OnClick, this, [this] { ALIS_DOV_TIP_.setFocus(); });
    connect(&DovizRehberBtn2_, &TRehberBtn::OnClick, this, [this] { SAT_DOV_TIP_.setFocus(); });
    fytkodbut_.setProperty("LUTableName", "STOKFIATKOD");
    fytkodbut_.setColumn(1, qt(label(sheet.labels, "STOKFIATKOD.FIYATKODU")), stringField, "FIYATKODU");
    fytkodbut_.setColumn(2, qt(label(sheet.labels, "STOKFIATKOD.ACIKLAMA")), stringField, "ACIKLAMA");
    fytkodbut_.setLUFormCaption(qt(label(sheet.labels, "STOKFIATKOD")));
    fytkodbut_.setLUCustomEdit(&fiyatkodu_);
    fytkodbut_.setFocusPolicy(Qt::NoFocus);

    auto* currencies = new QFormLayout;
    // Builds the line of number, lookup button and name that both currencies share. The returned
    // row has no parent yet; addRow hands it to the form layout, which then owns it.
    const auto currency = [](QLineEdit& edit, TRehberBtn& button, QLabel& name) {
        edit.setMaximumWidth(60);
        auto* row = new QHBoxLayout;
        row->addWidget(&edit);
        row->addWidget(&button);
        // The stretch of 1 gives the spare width to the name, while the number stays at 60 pixels
        // at most.
        row->addWidget(&name, 1);
        return row;
    };
    currencies->addRow(qt(label(sheet.labels, "ALIS_DOV_TIP")),
                       currency(ALIS_DOV_TIP_, DovizRehberBtn1_, AlDovTipIsim_));
    currencies->addRow(qt(label(sheet.labels, "DOV_ALIS_FIAT")), &DOV_ALIS_FIAT_);
    currencies->addRow(qt(label(sheet.labels, "DOV_MAL_FIAT")), &DOV_MAL_FIAT_);
    currencies->addRow(qt(label(sheet.labels, "SAT_DOV_TIP")),
                       currency(SAT_DOV_TIP_, DovizRehberBtn2_, SatDovTipIsim_));
    currencies->addRow(qt(label(sheet.labels, "DOV_SATIS_FIAT")), &DOV_SATIS_FIAT_);

    ozelfiyat_.setTitle(qt(label(sheet.labels, "ozelfiyat")));
    // Made on the group box, this layout puts the special price's edits and button inside that box
    // and not directly on the page.
    auto* special = new QFormLayout{&ozelfiyat_};
    auto* code = new QHBoxLayout;
    code->addWidget(&fiyatkodu_);
    code->addWidget(&fytkodbut_);
    special->addRow(qt(label(sheet.labels, "fiyatkodu")), code);
    special->addRow(qt(label(sheet.labels, "fiyatsirasi")), &fiyatsirasi_);
    // Without the price-list system the special price is not the person's to give.
    for (QWidget* part : std::initializer_list<QWidget*>{&fiyatkodu_, &fiyatsirasi_})
        enableField(*part, sheet.priceListSystem);
    fytkodbut_.setEnabled(sheet.priceListSystem);

    // The price and currency layouts have been built without a parent; adding them here gives them
    // to the page's layout, which also makes the page the parent of their widgets.
    auto* page = new QGridLayout{this};
    page->addLayout(prices, 0, 0, 1, 2);
    page->addLayout(currencies, 1, 0);
    page->addWidget(&ozelfiyat_, 1, 1, Qt::AlignTop);
    // The empty row 2 takes the spare height, so the fields stay together at the top.
    page->setRowStretch(2, 1);
}

// The prices shown by showItem all pass through here, so they share the number of decimals that
// the sheet gave the constructor.
QString StockPricesPage::price(double value) const {
    return qt(host_.formatNumber(decimals_, false, value));
}

// Counterpart of price(): the host that wrote the text also reads it, so both directions follow
// one number format.
double StockPricesPage::number(const QLineEdit& edit) const {
    return host_.readNumber(textOf(edit));
}

// Setting the texts moves no focus and so does not run leaveCurrency; the currency names are
// therefore looked up here. A currency without a name just leaves its label empty, and the focus
// is not sent back.
void StockPricesPage::showItem(const StockPriceFields& fields) {
    // Kept so that fields() can return unchanged whatever part of the record has no edit on this
    // page.
    fields_ = fields;
    for (std::size_t number = 0; number < 4; ++number) {
        sales_[number]->setText(price(fields.SATIS_FIAT[number]));
        purchases_[number]->setText(price(fields.ALIS_FIAT[number]));
    }
    ALIS_DOV_TIP_.setText(QString::number(fields.ALIS_DOV_TIP));
    SAT_DOV_TIP_.setText(QString::number(fields.SAT_DOV_TIP));
    DOV_ALIS_FIAT_.setText(price(fields.DOV_ALIS_FIAT));
    DOV_MAL_FIAT_.setText(price(fields.DOV_MAL_FIAT));
    DOV_SATIS_FIAT_.setText(price(fields.DOV_SATIS_FIAT));
    fiyatkodu_.setText(qt(fields.fiyatkodu));
    fiyatsirasi_.setText(QString::number(fields.fiyatsirasi));
    const auto name = [this](std::int32_t currency) { return qt(desk_->currencyName(currency).value_or("")); };
    AlDovTipIsim_.setText(name(fields.ALIS_DOV_TIP));
    SatDovTipIsim_.setText(name(fields.SAT_DOV_TIP));
}

// Reads the edits as they stand and changes nothing on the page. It does not check the currencies
// again; that happens only on leaving their edits.
StockPriceFields StockPricesPage::fields() const {
    auto fields = fields_;
    for (std::size_t index = 0; index < 4; ++index) {
        fields.SATIS_FIAT[index] = number(*sales_[index]);
        fields.ALIS_FIAT[index] = number(*purchases_[index]);
    }
    // toInt gives 0 for an empty text or one that is no whole number: " 12 " becomes 12, "abc"
    // becomes 0.
    fields.ALIS_DOV_TIP = ALIS_DOV_TIP_.text().trimmed().toInt();
    fields.SAT_DOV_TIP = SAT_DOV_TIP_.text().trimmed().toInt();
    fields.DOV_ALIS_FIAT = number(DOV_ALIS_FIAT_);
    fields.DOV_MAL_FIAT = number(DOV_MAL_FIAT_);
    fields.DOV_SATIS_FIAT = number(DOV_SATIS_FIAT_);
    fields.fiyatkodu = fiyatkodu_.text().trimmed().toStdString();
    fields.fiyatsirasi = fiyatsirasi_.text().trimmed().toInt();
    return fields;
}

/// A currency that KUR lacks sends the focus back; 0 and nothing need no name.
void StockPricesPage::leaveCurrency(QLineEdit& edit, QLabel& name) {
    // Cleared before any test, so a number that is then refused does not keep the name of the one
    // before it.
    name.clear();
    const auto text = edit.text().trimmed();
    if (text.isEmpty() || text == "0") return;
    bool isNumber = false;
    const auto currency = text.toInt(&isNumber);
    // A text such as "1a", or a number too large for an int, is not looked up at all and is
    // treated like a currency that was not found.
    const auto found = isNumber ? desk_->currencyName(currency) : std::nullopt;
    if (!found) {
        // The typed text stays in the edit, so it can be corrected there.
        edit.setFocus();
        return;
    }
    name.setText(qt(*found));
}

// The event is only observed: it goes on to the base class in every case, so the edit still does
// its own work on losing the focus. guardedOn returns a callable, which the trailing parentheses
// run at once.
bool StockPricesPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (watched == &ALIS_DOV_TIP_)
            guardedOn(*this, [this] { leaveCurrency(ALIS_DOV_TIP_, AlDovTipIsim_); })();
        else if (watched == &SAT_DOV_TIP_)
            guardedOn(*this, [this] { leaveCurrency(SAT_DOV_TIP_, SatDovTipIsim_); })();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace talvoren::ui
