/*
 * Builds the page of general restrictions for a stock or an accounting report and moves its values
 * to and from the desk. The build method for the page has to run first, because showGeneral and
 * handGeneral use its controls without testing for null and rely on general_ to name the right
 * page. The same two methods also pass on the values of a report's own pages, which can exist
 * beside either general page or without one.
 */
#include "ui/controls/mask_edit.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/reports/configuration_code_frame.hpp"
#include "ui/reports/pre_query_form.hpp"
#include "ui/reports/pre_query_layout.hpp"
#include "ui/windows/guarded.hpp"

#include <QGridLayout>

namespace talvoren::ui {

// The general restrictions of the stock and accounting reports.

using namespace pre_query;

// Grid rows are fixed: 0 for the stock code, 1 to 6 for the group and the five codes, 7 for the
// check box, 8 for the configuration frame and 9 for the empty space. Columns hold the caption,
// the edit, the lookup button and the slack.
void TOnSorguForm::buildStockPage(const PreQuerySheet& sheet) {
    GenelKisit_TSheet_ = new QWidget;
    GenelKisit_TSheet_->setObjectName("GenelKisit_TSheet");
    PageControl_.addTab(GenelKisit_TSheet_, QString::fromUtf8("Genel Kısıtlar"));
    auto* grid = new QGridLayout{GenelKisit_TSheet_};
    // Sets the object name at once because labelled() derives the name of the caption from it, as
    // in Stok_kodu_edit_L. A limit of 0 leaves the edit's own maximum length in place.
    const auto edit = [this](const char* name, int limit) {
        auto* control = new TKavEdit{GenelKisit_TSheet_};
        control->setObjectName(name);
        if (limit > 0) control->setMaxLength(limit);
        return control;
    };
    Stok_kodu_edit_ = edit("Stok_kodu_edit", 35);
    labelled(*grid, 0, *Stok_kodu_edit_, qt(label(sheet, "Stok_kodu_edit", "Stok Kodu")));
    auto* stockLookup = new QToolButton{GenelKisit_TSheet_};
    stockLookup->setObjectName("srok_kodu_reh");
    stockLookup->setText("...");
    grid->addWidget(stockLookup, 0, 2);
    // When the lookup returns no code, the text stays as it was. The focus goes back to the edit
    // in both cases.
    connect(stockLookup, &QToolButton::clicked, this, guarded(*this, [this] {
                if (const auto code = desk_->lookUpStockCode()) Stok_kodu_edit_->setText(qt(*code));
                Stok_kodu_edit_->setFocus();
            }));

    // A lookup that chooses several codes writes a list longer than a code; the form cuts a typed code to its size.
    Grup_Kodu_ = edit("Grup_Kodu", 0);
    codes_ = {edit("Kod1", 0), edit("kod2", 0), edit("kod3", 0), edit("kod4", 0), edit("kod5", 0)};
    // This table, the captions and sheet.codeLookups are read with one index, so their order must
    // agree. Index 3, for example, takes codes_[2], the button Kod3Reh, the caption "Kod 3" and
    // the fourth lookup of the sheet, and goes to grid row 4.
    const std::array<std::pair<QLineEdit*, const char*>, 6> coded{{{Grup_Kodu_, "grup_kodu_reh"},
                                                                   {codes_[0], "Kod1Reh"},
                                                                   {codes_[1], "Kod2Reh"},
                                                                   {codes_[2], "Kod3Reh"},
                                                                   {codes_[3], "Kod4Reh"},
                                                                   {codes_[4], "Kod5Reh"}}};
    const char* captions[] = {"Grup Kodu", "Kod 1", "Kod 2", "Kod 3", "Kod 4", "Kod 5"};
    for (std::size_t at = 0; at < coded.size(); ++at) {
        const auto& [control, buttonName] = coded[at];
        const auto& lookup = sheet.codeLookups[at];
        const int row = static_cast<int>(at) + 1;
        labelled(*grid, row, *control, QString::fromUtf8(captions[at]));
        auto* button = new TRehberBtn{GenelKisit_TSheet_};
        button->setObjectName(buttonName);
        // The table name and the multiple choice are set as properties by name, so a misspelt name
        // would not be caught when compiling.
        button->setProperty("LUTableName", qt(lookup.table));
        button->setColumn(1, qt(lookup.keyCaption), 1, qt(lookup.keyField));
        button->setColumn(2, qt(lookup.nameCaption), 1, qt(lookup.nameField));
        button->setLUFormCaption(qt(lookup.caption));
        // Ties the button to the edit of its own row. Crossing two rows would put the chosen codes
        // into the wrong field.
        button->setLUCustomEdit(control);
        button->setProperty("MultipleChoice", true);
        grid->addWidget(button, row, 2);
    }
    cbSadeceEsnekStok_ =
        new QCheckBox{QString::fromUtf8("Sadece Esnek Yapılandırılabilir Stoklar Dökülsün"), GenelKisit_TSheet_};
    cbSadeceEsnekStok_->setObjectName("cbSadeceEsnekStok");
    // The box is created even when the sheet hides it, so showGeneral and handGeneral can use it
    // without a test.
    cbSadeceEsnekStok_->setVisible(sheet.flexibleShown);
    grid->addWidget(cbSadeceEsnekStok_, 7, 0, 1, 4);
    // A desk without configuration codes gives null here. Row 8 then stays empty and takes no
    // room.
    if (auto* codes = desk_->configurationCodes()) {
        auto* frame = new TFrYapKodSorgula{*codes, GenelKisit_TSheet_};
        frame->setObjectName("FrYapKod");
        // The frame places its controls itself; the layout gives it their room.
        frame->setMinimumSize(frame->size());
        grid->addWidget(frame, 8, 0, 1, 4);
    }
    // Row 9 and column 3 take the space left over, which keeps the rows together at the top and
    // the edits beside their captions.
    grid->setRowStretch(9, 1);
    grid->setColumnStretch(3, 1);
}

// As on the stock page, the check box exists even when branches are not offered, and it is only
// hidden.
void TOnSorguForm::buildAccountingPage(const PreQuerySheet& sheet) {
    TabGenelKst_ = new QWidget;
    TabGenelKst_->setObjectName("TabGenelKst");
    PageControl_.addTab(TabGenelKst_, QString::fromUtf8("Genel Kısıtlar"));
    auto* page = column(TabGenelKst_);
    SubeDahil_ = new QCheckBox{qt(label(sheet, "SubeDahil", "Şubeler Dahil Edilsin")), TabGenelKst_};
    SubeDahil_->setObjectName("SubeDahil");
    SubeDahil_->setVisible(sheet.branchesShown);
    page->addWidget(SubeDahil_);
    page->addStretch();
}

// Overwrites whatever has been typed on these pages, so edits that should survive have to go
// through handGeneral first.
void TOnSorguForm::showGeneral() {
    if (general_ == PreQueryGeneralPage::stock) {
        const auto fields = desk_->generalFields();
        Stok_kodu_edit_->setText(qt(fields.stockCode));
        Grup_Kodu_->setText(qt(fields.groupCode));
        for (std::size_t at = 0; at < codes_.size(); ++at) codes_[at]->setText(qt(fields.codes[at]));
        cbSadeceEsnekStok_->setChecked(fields.flexibleOnly);
    }
    if (general_ == PreQueryGeneralPage::accounting) SubeDahil_->setChecked(desk_->branchesIncluded());
    // Without own pages the desk is not asked for a page state at all.
    if (!own_.empty()) showOwnState(desk_->pageState());
}

// Collects the stock fields into one structure and hands them over in a single call, so the desk
// does not see a half-updated set.
void TOnSorguForm::handGeneral() {
    if (general_ == PreQueryGeneralPage::stock) {
        StockGeneralFields fields{.stockCode = textOf(*Stok_kodu_edit_), .groupCode = textOf(*Grup_Kodu_)};
        // Position in codes_ decides the field: codes_[0], the edit Kod1, fills fields.codes[0].
        // showGeneral reads them back by the same index.
        for (std::size_t at = 0; at < codes_.size(); ++at) fields.codes[at] = textOf(*codes_[at]);
        fields.flexibleOnly = cbSadeceEsnekStok_->isChecked();
        desk_->setGeneralFields(fields);
    }
    if (general_ == PreQueryGeneralPage::accounting) desk_->setBranchesIncluded(SubeDahil_->isChecked());
    if (!own_.empty()) desk_->setPageValues(ownValues());
}

} // namespace talvoren::ui
