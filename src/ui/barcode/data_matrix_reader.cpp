/*
 * Takes a scanned 2-D code, splits it into its parts and, when opened for a form, hands both to
 * that form's stored script. Enter in nedtBarkod leads through scanned() to Doldur; a reader
 * without a target form stays open for the next scan, one with a target closes with mrOk.
 * readDataMatrixFor then runs ScriptCalistir and Temizle and shows the reader again while
 * readAgain_ holds. A script ends that loop through screen_, whose finishReading clears the flag.
 */
#include "ui/barcode/data_matrix_reader.hpp"

#include "ui/barcode/barcode_script_form.hpp"
#include "ui/barcode/data_matrix_screen.hpp"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace talvoren::ui {
namespace {

constexpr int mrOk = 1;
const QString scanHint = QStringLiteral(
    "Barkod okutma işlemi, imleç bu alanın içerisindeyken yapılmalıdır. Barkod okutulduktan sonra aşağıdaki alanlar , "
    "barkoddaki bilgilere göre otomatik olarak doldurulacaktır.");

// The Enter key of the number pad carries KeypadModifier, so that one is masked out; with Ctrl,
// Shift or Alt held the key does not count.
bool isEnter(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

QLabel& addLabel(QWidget& owner, const QString& text) {
    auto* label = new QLabel{text, &owner};
    return *label;
}

} // namespace

// What scripts see of the screen while this reader is in use. It is held by shared_ptr and may
// outlive the reader, in which case reader_ reads null and finishReading does nothing.
class TFrmKarekodBarkod::Screen final : public DataMatrixFormScreen {
public:
    explicit Screen(TFrmKarekodBarkod& reader) : DataMatrixFormScreen{reader.targetForm_}, reader_{&reader} {}
    void finishReading() override {
        if (reader_ != nullptr) reader_->setReadAgain(false);
    }

private:
    QPointer<TFrmKarekodBarkod> reader_;
};

TFrmKarekodBarkod::TFrmKarekodBarkod(WindowHost& host, QWidget* owner, WithModule codes, TBasisKavForm* targetForm,
                                     QWidget* targetControl)
    : TBasisKavForm{host, owner, codes}, targetForm_{targetForm}, targetControl_{targetControl} {
    setObjectName("FrmKarekodBarkod");
    setWindowTitle("Karekod Barkod Okuyucu");
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    // Screen copies targetForm_ from the reader, so it can be made only after the initialiser list
    // has set that member.
    screen_ = std::make_shared<Screen>(*this);

    nedtBarkod.setObjectName("nedtBarkod");
    nedtBarkod.setToolTip(scanHint);
    nedtBarkod.installEventFilter(this);
    const std::pair<TKavEdit*, std::array<const char*, 3>> parts[] = {
        {&nedtGTIN, {"nedtGTIN", "GTIN", "(01)"}},
        {&nedtSerial, {"nedtSerial", "Sıra Numarası", "(21)"}},
        {&NedtExpDate, {"NedtExpDate", "Son Kullanma Tarihi", "(17)"}},
        {&nedtLotNo, {"nedtLotNo", "Parti Numarası", "(10)"}},
    };
    auto* layout = new QGridLayout{this};
    layout->addWidget(&nedtBarkod, 0, 0, 1, 4);
    int row = 1;
    // The four parts take rows 1 to 4 and leave row at 5, where the check box and the buttons go.
    for (const auto& [edit, texts] : parts) {
        edit->setObjectName(texts[0]);
        edit->setReadOnly(true);
        // Tab passes over the parts, yet a click still lets their text be selected and copied.
        edit->setFocusPolicy(Qt::ClickFocus);
        layout->addWidget(&addLabel(*this, QString::fromUtf8(texts[1])), row, 0);
        layout->addWidget(&addLabel(*this, texts[2]), row, 1);
        layout->addWidget(edit, row++, 2, 1, 2);
    }
    chbPosition.setObjectName("chbPosition");
    chbPosition.setText(QString::fromUtf8("Ekran daima üstte dursun"));
    connect(&chbPosition, &QCheckBox::toggled, this, &TFrmKarekodBarkod::keepOnTop);
    btnDesigner.setObjectName("btnDesigner");
    btnDesigner.setText(QString::fromUtf8("Tasarım"));
    btnDesigner.setToolTip(QString::fromUtf8("Barkod ayrıştırıcı tasarım ortamını aç"));
    // Without focus of its own, a click on the button leaves the cursor in nedtBarkod, where the
    // scanner's keys must arrive.
    btnDesigner.setFocusPolicy(Qt::NoFocus);
    connect(&btnDesigner, &QPushButton::clicked, this, [this] {
        try {
            openDesigner();
        } catch (const std::exception& failure) {
            showFailure(failure);
        }
    });
    btnDelete.setObjectName("btnDelete");
    btnDelete.setText("Sil");
    btnDelete.setToolTip("Barkod bilgilerini sil");
    btnDelete.setFocusPolicy(Qt::NoFocus);
    connect(&btnDelete, &QPushButton::clicked, this, &TFrmKarekodBarkod::Temizle);
    layout->addWidget(&chbPosition, row, 0, 1, 2);
    layout->addWidget(&btnDesigner, row, 2);
    layout->addWidget(&btnDelete, row, 3);
    layout->setColumnStretch(2, 1);
    resize(460, sizeHint().height());

    // Its scripts run in every user's session, so only an administrator writes them.
    btnDesigner.setVisible(targetForm_ != nullptr && host.session().administrator);
    if (targetForm_ != nullptr) loadScript();
}

// Members are destroyed in reverse order, so the edits of the parts go before nedtBarkod. A
// FocusOut filtered at that point could make Doldur use edits that no longer exist.
TFrmKarekodBarkod::~TFrmKarekodBarkod() {
    nedtBarkod.removeEventFilter(this);
}

void TFrmKarekodBarkod::FormCreate() {
    const auto arguments = QCoreApplication::arguments();
    // The first argument after the program's name turns on test mode, in upper or lower case;
    // eventFilter then also splits a code when the edit loses the focus.
    testMode_ = arguments.size() > 1 && arguments[1].toUpper() == "KAREBARKODTEST";
    chbPosition.setVisible(targetForm_ == nullptr);
}

// For example, if NesneAdi gives "FrmStok" and the control is "edtKod", the key is
// "FrmStok_DataMatrix" with "edtKod". Without a control the second part is empty; without a form
// the whole key is the default one.
BarcodeScriptKey TFrmKarekodBarkod::scriptKey() const {
    if (targetForm_ == nullptr) return {};
    return {(targetForm_->NesneAdi(targetForm_) + "_DataMatrix").toStdString(),
            targetControl_ != nullptr ? targetControl_->objectName().toStdString() : std::string{}};
}

void TFrmKarekodBarkod::loadScript() {
    script_ = host().scripts().loadBarcodeScript(scriptKey());
}

bool TFrmKarekodBarkod::Coz(const QString& text) {
    const auto split = host().scripts().splitDataMatrix(text.toStdString());
    if (!split) return false;
    parts_ = *split;
    return true;
}

void TFrmKarekodBarkod::Doldur() {
    // A code that does not split must not leave the parts of the one before it for the script.
    parts_ = {};
    for (auto* edit : {&nedtGTIN, &nedtSerial, &NedtExpDate, &nedtLotNo}) edit->clear();
    if (Coz(nedtBarkod.text().trimmed())) {
        nedtGTIN.setText(QString::fromStdString(parts_.gtin));
        nedtSerial.setText(QString::fromStdString(parts_.serial));
        NedtExpDate.setText(QString::fromStdString(parts_.expiry));
        nedtLotNo.setText(QString::fromStdString(parts_.lot));
    }
    // On its own the reader waits for the next scan here; opened for a form, it is closed by
    // scanned() instead.
    if (targetForm_ == nullptr) nedtBarkod.setFocus();
}

// Empties the edits only: parts_ keeps the last split until Doldur resets it.
void TFrmKarekodBarkod::Temizle() {
    for (auto* edit : {&nedtGTIN, &nedtSerial, &NedtExpDate, &nedtLotNo, &nedtBarkod}) edit->clear();
}

void TFrmKarekodBarkod::ScriptCalistir() {
    const auto scanned = nedtBarkod.text();
    // Nothing runs, and the target form is not brought forward, without a scan, a form, or a
    // stored script that has more than blanks in it.
    if (scanned.isEmpty() || targetForm_ == nullptr || script_.recId < 0 ||
        QString::fromStdString(script_.code).trimmed().isEmpty())
        return;
    // The script writes to whichever form is active, so the target is activated and its control
    // focused first; processEvents lets these changes take effect before the script starts.
    targetForm_->show();
    targetForm_->raise();
    targetForm_->activateWindow();
    if (targetControl_ != nullptr) targetControl_->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    host().scripts().runBarcodeScript(script_.code, {scanned.toStdString(), parts_}, screen_);
}

void TFrmKarekodBarkod::openDesigner() {
    if (targetForm_ == nullptr) return;
    const auto dataMatrix = host().scripts().newDataMatrix(screen_);
    TfrmKareBarkodScript entry{host(), targetForm_, scriptKey(), script_, dataMatrix, targetControl_};
    entry.ShowModal();
    // Loaded again whatever the result was: a deletion closes the editor with mrCancel, just as
    // the result of a plain cancel might read.
    loadScript();
}

void TFrmKarekodBarkod::scanned() {
    if (nedtBarkod.text().trimmed().isEmpty()) return;
    Doldur();
    if (targetForm_ == nullptr) return;
    // Closes with mrOk even if the code did not split; the script then gets the raw scan with
    // empty parts.
    setModalResult(mrOk);
    close();
}

bool TFrmKarekodBarkod::KeyDown(QKeyEvent& key) {
    if (QApplication::focusWidget() == &nedtBarkod && isEnter(key)) {
        scanned();
        return true;
    }
    // The reader does not open itself.
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_K && modifiers == (Qt::ControlModifier | Qt::AltModifier)) return true;
    return TBasisKavForm::KeyDown(key);
}

void TFrmKarekodBarkod::showEvent(QShowEvent* event) {
    // Centred on the desktop once it has its size; in a main form's area the area places it.
    if (!centred_ && isWindow())
        if (const auto* desktop = QGuiApplication::primaryScreen())
            move(desktop->availableGeometry().center() - rect().center());
    // Set on the first show even if nothing was moved, so a reader that later leaves the area
    // through keepOnTop is not centred then.
    centred_ = true;
    TBasisKavForm::showEvent(event);
    nedtBarkod.setFocus(Qt::OtherFocusReason);
}

bool TFrmKarekodBarkod::eventFilter(QObject* watched, QEvent* event) {
    // In a main form's area the form does not see the keys first.
    if (watched == &nedtBarkod && event->type() == QEvent::KeyPress && isEnter(*static_cast<QKeyEvent*>(event))) {
        scanned();
        return true;
    }
    if (watched == &nedtBarkod && event->type() == QEvent::FocusOut && testMode_ &&
        !nedtBarkod.text().trimmed().isEmpty())
        Doldur();
    return TBasisKavForm::eventFilter(watched, event);
}

void TFrmKarekodBarkod::keepOnTop(bool onTop) {
    // Kept on top it leaves the main form's area; otherwise it goes back into it.
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    // The form is taken out of its frame before the frame is deleted, since a frame would delete
    // the widget it still holds.
    if (onTop && frame != nullptr) {
        frame->setWidget(nullptr);
        setParent(nullptr, Qt::Window);
        frame->deleteLater();
    }
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (!onTop && frame == nullptr && mdiArea_ != nullptr) mdiArea_->addSubWindow(this)->show();
    // Changing a window flag hides a widget in Qt, so it has to be shown again.
    show();
}

namespace {

/// The form's control that holds the focus: the focused widget, or the named control it is a part of (the edit of a
/// combo box, the viewport of a grid).
QWidget* activeControlOf(TBasisKavForm& form) {
    auto* control = QApplication::focusWidget();
    if (control == nullptr || control->window() != &form) return nullptr;
    // Climbs until a control has a name, but stops at a direct child of the form, named or not. An
    // unnamed edit inside the combo box "cmbDepo" thus gives "cmbDepo".
    while (control->objectName().isEmpty() && control->parentWidget() != nullptr && control->parentWidget() != &form)
        control = control->parentWidget();
    return control;
}

} // namespace

void readDataMatrixFor(TBasisKavForm& form) {
    if (qobject_cast<TFrmKarekodBarkod*>(&form) != nullptr) return;
    // The focused control is taken before the reader is shown, because showing it moves the focus
    // to nedtBarkod.
    TFrmKarekodBarkod reader{form.host(), nullptr, WithModule{}, &form, activeControlOf(form)};
    while (reader.readAgain()) {
        const int result = reader.ShowModal();
        QApplication::processEvents();
        if (result != mrOk) {
            reader.setReadAgain(false);
            continue;
        }
        // The script has to run before Temizle, as it reads the scan from nedtBarkod. If it ends
        // the reading, the loop's condition sees that on the next pass.
        reader.ScriptCalistir();
        reader.Temizle();
    }
}

TFrmKarekodBarkod& openDataMatrixReader(WindowHost& host, QMdiArea& area) {
    auto* reader = new TFrmKarekodBarkod{host, nullptr, WithModule{}, nullptr, nullptr};
    // The reader deletes itself on closing, so the returned reference must not be used after that.
    reader->setAttribute(Qt::WA_DeleteOnClose);
    // Remembered so that keepOnTop can put the reader back into the area after it has floated.
    reader->mdiArea_ = &area;
    area.addSubWindow(reader)->show();
    return *reader;
}

} // namespace talvoren::ui
