/*
 * Shows the desk's text for the configuration codes in a read-only edit and offers two ways to
 * change the restriction. The "..." button runs the desk's own choice and then reads the text
 * again; a click on the lower label opens a dialog on a separate restriction object, which goes
 * back to the desk only if accepted. The position accessors work in the parent's coordinates, so a
 * form can line the parts up with its own controls.
 */
#include "ui/reports/configuration_code_frame.hpp"

#include "ui/controls/typed_edit.hpp"
#include "ui/reports/failure_box.hpp"
#include "ui/reports/multi_restriction_dialog.hpp"

#include <QEvent>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

namespace talvoren::ui {

TFrYapKodSorgula::TFrYapKodSorgula(ConfigurationCodeDesk& desk, QWidget* parent) : QFrame{parent}, desk_{desk} {
    setObjectName("FrYapKodSorgula");
    resize(267, 38);
    neYapKod_L_ = new QLabel{QString::fromUtf8("Yapılandırma Kodu"), this};
    neYapKod_L_->setObjectName("neYapKod_L");
    neYapKod_L_->setGeometry(0, 3, 100, 17);
    neOzKodlar_ = new TKavEdit{this};
    neOzKodlar_->setObjectName("neOzKodlar");
    neOzKodlar_->setReadOnly(true);
    neOzKodlar_->setBackgroundRole(QPalette::Button);
    neOzKodlar_->setGeometry(104, 0, 140, 21);
    neOzKodlar_->setToolTip(QString::fromStdString(desk_.Hint()));
    NRYapKod_ = new QToolButton{this};
    NRYapKod_->setObjectName("NRYapKod");
    NRYapKod_->setText("...");
    NRYapKod_->setGeometry(246, 0, 21, 21);
    lblOzelYapKisit_ = new QLabel{QString::fromUtf8("İleri seviyede kısıt vermek için burayı kullanabilirsiniz"), this};
    lblOzelYapKisit_->setObjectName("lblOzelYapKisit");
    lblOzelYapKisit_->setCursor(Qt::PointingHandCursor);
    lblOzelYapKisit_->setGeometry(0, 22, 267, 16);
    // QLabel has no clicked signal, so the click is caught in eventFilter.
    lblOzelYapKisit_->installEventFilter(this);
    // The design's widths hold its own font; a larger one moves the edit and widens the frame.
    const int labelWidth = std::max(100, neYapKod_L_->sizeHint().width());
    neYapKod_L_->resize(labelWidth, 17);
    neOzKodlar_->move(labelWidth + 4, 0);
    // right() is the last pixel inside the edit, so 104 + 140 - 1 + 3 gives the design's 246. With
    // a label 130 wide the edit starts at 134 and the button at 276.
    NRYapKod_->move(neOzKodlar_->geometry().right() + 3, 0);
    lblOzelYapKisit_->resize(std::max(267, lblOzelYapKisit_->sizeHint().width()), 16);
    resize(std::max(NRYapKod_->geometry().right() + 1, lblOzelYapKisit_->width()), 38);
    connect(NRYapKod_, &QToolButton::clicked, this, [this] {
        showingFailure(*this, [this] { desk_.NRYapKodClick(); });
        neOzKodlar_->setText(QString::fromStdString(desk_.DisplayText()));
    });
}

int TFrYapKodSorgula::YapKodLblLeft() const {
    return x() + neYapKod_L_->x();
}

// Subtracts the frame's x at the time of the call: with the frame at 20, a left of 50 puts the
// label at 30 inside it. Place the frame first, since moving it later carries its parts along. The
// lower label moves too and stays aligned.
void TFrYapKodSorgula::setYapKodLblLeft(int left) {
    neYapKod_L_->move(left - x(), neYapKod_L_->y());
    lblOzelYapKisit_->move(left - x(), lblOzelYapKisit_->y());
}

int TFrYapKodSorgula::YapKodLeft() const {
    return x() + neOzKodlar_->x();
}

void TFrYapKodSorgula::setYapKodLeft(int left) {
    neOzKodlar_->move(left - x(), neOzKodlar_->y());
}

int TFrYapKodSorgula::YapKodRBtnLeft() const {
    return x() + NRYapKod_->x();
}

void TFrYapKodSorgula::setYapKodRBtnLeft(int left) {
    NRYapKod_->move(left - x(), NRYapKod_->y());
}

int TFrYapKodSorgula::YapKodWidth() const {
    return neOzKodlar_->width();
}

void TFrYapKodSorgula::setYapKodWidth(int width) {
    neOzKodlar_->resize(width, neOzKodlar_->height());
}

void TFrYapKodSorgula::lblOzelYapKisitClick() {
    const auto desk = desk_.OpenMultiRestriction();
    TfrmCokluKisit dialog{*desk, window()};
    if (dialog.exec() == QDialog::Accepted) desk_.TakeMultiRestriction(*desk);
}

// The release of any mouse button counts as a click, and returning true keeps the event from the
// label. Other events pass on to QFrame.
bool TFrYapKodSorgula::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblOzelYapKisit_ && event->type() == QEvent::MouseButtonRelease) {
        showingFailure(*this, [this] { lblOzelYapKisitClick(); });
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace talvoren::ui
