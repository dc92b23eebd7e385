/*
 * Builds a dialog that lists serial balances in a four-column grid above a closing button. The
 * constructor takes the captions from the host's message texts, sets up the columns, then has fill
 * copy the sheet's lines in below the title row. The sheet is read only during construction;
 * afterwards the form keeps just the stock code and what the grid's cells hold.
 */
#include "ui/reports/serial_balance_form.hpp"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QVBoxLayout>

namespace talvoren::ui {
namespace {

constexpr int stockModule = 4;
constexpr int titles[] = {1003, 1878, 1879, 559};
constexpr int okCaption = 896;
constexpr int rowHeight = 15;
constexpr int titleMargins = 12;

} // namespace

TSeriBakForm::TSeriBakForm(WindowHost& host, QWidget* owner, const SerialBalanceSheet& sheet)
    : TKavForm{host, owner, WithModule{stockModule, -1}}, stockCode_{sheet.stockCode} {
    setObjectName("SeriBakForm");
    setWindowTitle("Seri Bakiye Listesi");
    setWindowFlag(Qt::Dialog);
    resize(382, 247);
    // The size must be set before this, since rect() supplies half of it: for 382 by 247 the
    // centre (190, 123) is taken off the screen's centre. Without a primary screen the position is
    // left to the platform.
    if (const auto* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    grid_.setObjectName("SeriBakGrid");
    ok_.setObjectName("tamambtn");
    ok_.setText(QString::fromStdString(host.messageText(okCaption, stockModule)));
    ok_.setDefault(true);
    connect(&ok_, &QPushButton::clicked, this, &QWidget::close);

    grid_.setFixedCols(0);
    grid_.setColCount(4);
    for (int column = 0; column < 4; ++column) {
        auto& definition = grid_.addColumn();
        const auto title = QString::fromStdString(host.messageText(titles[column], stockModule));
        definition.setTitle(title);
        definition.setColEnabled(false);
        if (column > 0) {
            definition.setAlignment(TAlignment::taRightJustify);
            definition.setNDSType(TNDSType::ndstMiktar);
        }
        grid_.setCells(column, 0, title);
        // A title is read whole.
        definition.setWidth(std::max(definition.Width(), grid_.fontMetrics().horizontalAdvance(title) + titleMargins));
    }
    grid_.verticalHeader()->setDefaultSectionSize(rowHeight);
    grid_.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    fill(sheet.lines);

    auto* layout = new QVBoxLayout{this};
    layout->addWidget(&grid_);
    layout->addWidget(&ok_, 0, Qt::AlignRight);
}

void TSeriBakForm::fill(const std::vector<SerialBalanceLine>& lines) {
    // Row 0 holds the titles, so three lines need four rows; with no lines one empty row stays
    // below the titles.
    grid_.setRowCount(std::max<int>(2, static_cast<int>(lines.size()) + 1));
    for (int row = 1; const auto& line : lines) {
        const QString cells[] = {QString::fromStdString(line.serial), QString::fromStdString(line.in),
                                 QString::fromStdString(line.out), QString::fromStdString(line.balance)};
        for (int column = 0; column < 4; ++column) grid_.setCells(column, row, cells[column]);
        ++row;
    }
}

} // namespace talvoren::ui
