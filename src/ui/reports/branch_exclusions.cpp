/*
 * Lists branches with check boxes and reports which are checked as excluded. FormCreate asks the
 * desk for the branches of the given table and code, keeps them in listed_ and adds one item for
 * each in the same order; until then branches() is empty. Tamam sets the modal result before
 * closing, İptal just closes, and neither writes to the desk.
 */
#include "ui/reports/branch_exclusions.hpp"

#include <QVBoxLayout>

namespace talvoren::ui {
namespace {

constexpr int mrOk = 1;

} // namespace

TfrmSubeKisit::TfrmSubeKisit(WindowHost& host, QWidget* owner, ScopeDesk& desk, std::string code, std::string table)
    : TKavForm{host, owner, WithModule{5, -1}}, desk_{desk}, code_{std::move(code)}, table_{std::move(table)} {
    setObjectName("frmSubeKisit");
    setWindowTitle("Hariç Tutulacak Şube Tanımlamaları");
    setWindowFlag(Qt::Dialog);
    resize(389, 373);
    list_.setObjectName("cbSubeList");
    ok_.setObjectName("btnOK");
    ok_.setText("&Tamam");
    ok_.setDefault(true);
    cancel_.setObjectName("btnCancel");
    cancel_.setText("İ&ptal");
    auto* buttons = new QHBoxLayout{&bottom_};
    buttons->addStretch();
    buttons->addWidget(&ok_);
    buttons->addWidget(&cancel_);
    auto* layout = new QVBoxLayout{this};
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&list_);
    layout->addWidget(&bottom_);
    connect(&ok_, &QPushButton::clicked, this, [this] {
        setModalResult(mrOk);
        close();
    });
    connect(&cancel_, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmSubeKisit::FormCreate() {
    list_.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_.clear();
    listed_ = desk_.exclusions(table_, code_);
    for (const auto& branch : listed_) {
        auto* item = new QListWidgetItem{QString::fromStdString(branch.text), &list_};
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(branch.excluded ? Qt::Checked : Qt::Unchecked);
    }
}

// Item and branch are matched by position alone, so the list must keep the order and number of
// listed_. Sorting it would put a check on the wrong branch, and for a removed row item() would
// return null.
std::vector<ScopeBranch> TfrmSubeKisit::branches() const {
    auto answer = listed_;
    for (std::size_t at = 0; at < answer.size(); ++at)
        answer[at].excluded = list_.item(static_cast<int>(at))->checkState() == Qt::Checked;
    return answer;
}

} // namespace talvoren::ui
