/*
 * Lays out the last pages of the form, for scales and printing, and the row of buttons below them.
 * The scale grid is live: each edited cell goes straight to the desk and comes back as the desk
 * holds it. The print page is only built here, with its items and some captions taken from the
 * sheet. The buttons pass their clicks to the form's handlers.
 */
#include "ui/controls/mask_edit.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/grids/composite_grid.hpp"
#include "ui/reports/pre_query_form.hpp"
#include "ui/reports/pre_query_layout.hpp"
#include "ui/windows/guarded.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>

namespace talvoren::ui {

// The scale and print pages and the row of buttons.

using namespace pre_query;

// The grid has a title row and one row for each of the eight scales. Its single data column is
// edited through nedOlcek_, which the grid is given as the control of that column.
void TOnSorguForm::buildScalePage(const PreQuerySheet& sheet) {
    tsOlcek_.setObjectName("tsOlcek");
    PageControl_.addTab(&tsOlcek_, QString::fromUtf8("Ölçek"));
    ncOlcek_ = new TKavCompGrid{&tsOlcek_};
    ncOlcek_->setObjectName("ncOlcek");
    ncOlcek_->setColCount(2);
    // One more than the scales, because row 0 is the title row. The scales are in rows 1 to 8.
    ncOlcek_->setRowCount(scaleRows + 1);
    ncOlcek_->addColumn().setTitle(QString::fromUtf8("Bölen"));
    ncOlcek_->verticalHeader()->setMinimumWidth(150);
    nedOlcek_ = new TKavEdit{&tsOlcek_};
    nedOlcek_->setObjectName("nedOlcek");
    nedOlcek_->setTypeOfField(TTypeOfField::taDouble);
    nedOlcek_->setMaxLength(10);
    // Hidden at first, since it is the editor of a cell and is not added to the page's layout.
    nedOlcek_->hide();
    ncOlcek_->setColumnControl(0, nedOlcek_);
    // Grid rows count from 1 and the labels from 0, so row 1 shows scaleLabels[0] and row 8 shows
    // scaleLabels[7].
    for (int row = 1; row <= scaleRows; ++row) ncOlcek_->setCells(0, row, qt(sheet.scaleLabels[row - 1]));
    // Loads the cell's present text into the editor. Cell columns count the row labels as column
    // 0, so the value is in column 1, although the editor was attached to column 0.
    connect(ncOlcek_, &TKavCompGrid::OnGetDataValue, this,
            [this](TKavCompGrid*, int, int row, const QString&) { nedOlcek_->SetText(ncOlcek_->Cells(1, row)); });
    // The desk takes the grid's row number unchanged, from 1 to 8. Reading the scale back through
    // value makes the cell show what the desk holds, even where that differs from the typed text.
    connect(ncOlcek_, &TKavCompGrid::OnSetDataValue, this, [this](TKavCompGrid*, int, int row, QString* value) {
        desk_->setScale(row, value->toStdString());
        *value = qt(desk_->scale(row));
    });
    auto* page = column(&tsOlcek_);
    page->addWidget(ncOlcek_);
}

void TOnSorguForm::buildPrintPage(const PreQuerySheet& sheet) {
    PrintTabSheet_.setObjectName("PrintTabSheet");
    PageControl_.addTab(&PrintTabSheet_, qt(label(sheet, "PrintTabSheet", "Yazıcı")));
    // The order of the items in the sheet fixes the index of each choice, as the group is filled
    // straight from that array.
    EkranYazici_ = new TRadioGroup{"EkranYazici", {}, listOf(sheet.output), 1, &PrintTabSheet_};
    LandScape_ = new TRadioGroup{"LandScape", {}, listOf(sheet.orientation), 1, &PrintTabSheet_};
    HeaderFooter_.setObjectName("HeaderFooter");
    HeaderFooter_.setTitle(QString::fromUtf8("Her Sayfada"));
    // Has to come before the calls of labelled() below, which build the captions' names from these
    // names, such as Baslik_L. The edits are listed without a caption because nameAll writes it to
    // the text property, which for an edit is its content.
    nameAll({{&SirketAdi_, "SirketAdi", "Şirket Adı"},
             {&TarihSaat_, "TarihSaat", "Tarih / Saat"},
             {&BaslikYaz_, "BaslikYaz", "Başlık"},
             {&SayfaNo_, "SayfaNo", "Sayfa No"},
             {&TaslakCB_, "TaslakCB", "Taslak"},
             {&cbSakTas_, "cbSakTas", "Saklı Taslak"},
             {&YaziciAyar_, "YaziciAyar", "Yazıcı Ayarı"},
             {&SifirBasma_, "SifirBasma", "Sıfırları Basma"},
             {&cbSignFiles_, "cbSignFiles", "Dosyaları İmzala"},
             {&Baslik_, "Baslik"},
             {&ExcelDosya_, "ExcelDosya"},
             {&TextDosya_, "TextDosya"},
             {&HTMLDosya_, "HTMLDosya"},
             {&Perfore_, "Perfore"},
             {&Kopya_, "Kopya"}});
    auto* every = column(&HeaderFooter_);
    for (auto* box : {&SirketAdi_, &TarihSaat_, &BaslikYaz_, &SayfaNo_}) every->addWidget(box);
    // Three characters are enough for the largest value of a byte, 255.
    Kopya_.setTypeOfField(TTypeOfField::taByte);
    Kopya_.setMaxLength(3);
    Perfore_.setMaximumWidth(60);
    Kopya_.setMaximumWidth(60);

    // Only the title and the three file names use the grid, so that their edits line up. The other
    // controls are in plain rows.
    auto* files = new QGridLayout;
    labelled(*files, 0, Baslik_, QString::fromUtf8("Başlık"));
    labelled(*files, 1, ExcelDosya_, QString::fromUtf8("Excel Dosyası"));
    labelled(*files, 2, TextDosya_, QString::fromUtf8("Metin Dosyası"));
    labelled(*files, 3, HTMLDosya_, QString::fromUtf8("HTML Dosyası"));
    auto* draft = new QHBoxLayout;
    draft->addWidget(&TaslakCB_);
    draft->addWidget(new QLabel{QString::fromUtf8("Satır"), &PrintTabSheet_});
    draft->addWidget(&Perfore_);
    draft->addWidget(&cbSakTas_);
    draft->addWidget(new QLabel{QString::fromUtf8("Kopya"), &PrintTabSheet_});
    draft->addWidget(&Kopya_);
    draft->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(EkranYazici_);
    top->addWidget(LandScape_);
    top->addWidget(&HeaderFooter_);
    auto* others = new QHBoxLayout;
    for (auto* box : {&YaziciAyar_, &SifirBasma_, &cbSignFiles_}) others->addWidget(box);
    others->addStretch();
    // The rows are stacked in the order of the calls, and the final stretch keeps them at the top
    // when the window grows.
    auto* page = column(&PrintTabSheet_);
    page->addLayout(top);
    page->addLayout(files);
    page->addLayout(draft);
    page->addLayout(others);
    page->addStretch();
}

// The table gives the order from left to right, the object names and the captions, where the
// letter after & is the Alt shortcut. A new button needs a line here and a connection below.
void TOnSorguForm::buildButtons() {
    Button_Panel_.setObjectName("Button_Panel");
    const std::pair<QPushButton*, std::pair<const char*, const char*>> buttons[] = {
        {&RaporBtn1_, {"RaporBtn1", "&Rapor Al"}},
        {&btnSakla_, {"btnSakla", "&Sakla"}},
        {&btnOku_, {"btnOku", "&Oku"}},
        {&HelpBtn1_, {"HelpBtn1", "&Yardım"}},
        {&CancelBtn1_, {"CancelBtn1", "İ&ptal"}},
    };
    auto* row = new QHBoxLayout{&Button_Panel_};
    row->setContentsMargins(0, 0, 0, 0);
    for (const auto& [button, names] : buttons) {
        button->setObjectName(names.first);
        button->setText(QString::fromUtf8(names.second));
        row->addWidget(button);
        // The stretch after btnOku_ splits the row: report, save and load stay on the left, help
        // and cancel move to the right.
        if (button == &btnOku_) row->addStretch();
    }
    connect(&RaporBtn1_, &QPushButton::clicked, this, guarded(*this, [this] { RaporBtn1Click(); }));
    connect(&btnSakla_, &QPushButton::clicked, this, guarded(*this, [this] { btnSaklaClick(); }));
    connect(&btnOku_, &QPushButton::clicked, this, guarded(*this, [this] { btnOkuClick(); }));
    connect(&HelpBtn1_, &QPushButton::clicked, this, guarded(*this, [this] { YardimGoster(); }));
    // Connected straight to close(), so cancelling takes the same path as any other closing of the
    // window.
    connect(&CancelBtn1_, &QPushButton::clicked, this, &QWidget::close);
}

} // namespace talvoren::ui
