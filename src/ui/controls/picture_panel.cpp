/*
 * Shows the documents stored for one record, one at a time, as a picture or a file icon above a
 * bar of buttons. A new table type or code runs reload, which fills listed_ and hands over to
 * showCurrent; that brings the buttons, texts and picture in line with open_, listed_ and at_.
 * Button clicks arrive in press, and storing or deleting ends in another reload. The document
 * store comes from the form's host on first use, so the panel stays closed until it is on a form
 * and has a code.
 */
#include "ui/controls/picture_panel.hpp"

#include "ui/dialogs/message_dialogs.hpp"
#include "ui/forms/basis_form.hpp"
#include "ui/resources/resource_library.hpp"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace talvoren::ui {
namespace {

constexpr int panelWidth = 170, panelHeight = 190;
constexpr int barHeight = 19, buttonSide = 15, closedHeight = 1, stripHeight = 55, iconHeight = 32;
// Message numbers are negative, as tagText is given them; the hints below are kept positive and
// negated when read.
constexpr int deleteQuestion = -1398, cannotOpen = -1482;
constexpr int descriptionCaption = -201, storedCaption = -1490, fileCaption = -787, sizeCaption = -1491;
/// The hints of the buttons, general messages in the order of the bar.
constexpr std::array<int, TKavImage::buttonCount> hints{30, 31, 32, 33, 34, 541, 35, 117, 1483, 1277, 189};
/// What a button shows while the resource library has no bitmap for it.
constexpr std::array<const char*, TKavImage::buttonCount> marks{"|<", "<", ">", ">|", "+", "~",
                                                                "-",  "=", "#", "o",  "i"};

// The position in this list is the numeric value of the table type, so the order must follow that
// enumeration.
const std::array<const char*, 24> tableNames{
    "Genel",        "Stok",        "Cari",      "Personel", "Demirbas",    "UAKAriza",    "UAKMAS",    "DagPlasiyer",
    "BnkSubeSabit", "BnkHesSabit", "KullanP",   "Fatura",   "Sipariş",     "Teklif",      "CRMSATAKT", "CRMPAZAKT",
    "CRMPAZALTAKT", "CRMADAY",     "CRMFIRSAT", "Isemri",   "CRMSKYSABIT", "CRMANKSABIT", "CEKSENET",  "IHRDOSYAMAS"};

/// The hourglass while the picture library works.
struct BusyCursor {
    // Override cursors stack, so each one set needs its restore; the destructor gives it even when
    // the store throws.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

QString tableTypeName(TTableType type) {
    // A value past the 24 names throws std::out_of_range instead of reading beyond the array.
    return QString::fromUtf8(tableNames.at(static_cast<std::size_t>(type)));
}

TKavImage::TKavImage(QWidget* parent) : QFrame{parent} {
    resize(panelWidth, panelHeight);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    image_.setObjectName("imgResim");
    image_.setAlignment(Qt::AlignCenter);
    image_.setAutoFillBackground(true);
    image_.setFocusPolicy(Qt::NoFocus);
    image_.installEventFilter(this);
    strip_.setObjectName("lblBilgi");
    strip_.setAutoFillBackground(true);
    strip_.setWordWrap(true);
    strip_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    strip_.setBackgroundRole(QPalette::ToolTipBase);
    icon_.setObjectName("imgIkon");
    icon_.setAlignment(Qt::AlignCenter);
    bar_.setObjectName("pnlButonlar");
    bar_.setAutoFillBackground(true);
    bar_.setBackgroundRole(QPalette::Mid);
    // The buttons must exist before showCurrent below, which enables or disables each of them.
    buildBar();
    setAcceptDrops(true);
    showCurrent();
}

TKavImage::~TKavImage() = default;

void TKavImage::buildBar() {
    for (int index = 0; index < buttonCount; ++index) {
        auto* button = new QToolButton{&bar_};
        button->setObjectName(QString{"btn%1"}.arg(index));
        // Button 10, the last, starts at 1 + 10 * 15 = 151 and ends at 166, within the default
        // width of 170.
        button->setGeometry(1 + index * buttonSide, 2, buttonSide, buttonSide);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCheckable(index == stretch || index == information);
        button->setText(marks[std::size_t(index)]);
        // The index doubles as the Button value, so the enumeration, the hints and the marks have
        // to share one order.
        connect(button, &QToolButton::clicked, this, [this, index] { press(static_cast<Button>(index)); });
        buttons_[std::size_t(index)] = button;
    }
}

// The glyphs and hints come from the form's resources and messages, which the panel reaches once it is on one.
bool TKavImage::event(QEvent* event) {
    if (event->type() == QEvent::Polish && !dressed_) dressButtons();
    return QFrame::event(event);
}

void TKavImage::dressButtons() {
    auto* form = formHolding(*this);
    // dressed_ stays false without a form, so a later polish event tries again.
    if (form == nullptr) return;
    dressed_ = true;
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        buttons_[index]->setToolTip(form->tagText(-hints[index]).remove('&'));
        // Bitmaps are looked up as BMP0 to BMP10; a button without one keeps its text mark.
        if (const auto glyph = form->hooks().resourceBitmap(QString{"BMP%1"}.arg(index)); !glyph.isNull()) {
            buttons_[index]->setIcon(glyphOf(glyph));
            buttons_[index]->setText({});
        }
    }
}

QString TKavImage::message(int number) const {
    const auto* form = formHolding(*this);
    return form != nullptr ? form->tagText(number) : QString::number(-number);
}

void TKavImage::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    layOut();
}

// Stacks strip, icon and image from the top, pins the bar to the bottom and leaves the image what
// remains. With contents from 1 to 188 and both strip and icon closed at 1 pixel, the bar starts
// at 188 - 19 + 1 = 170 and the image at 3, 167 pixels high.
void TKavImage::layOut() {
    const auto inner = contentsRect();
    const int stripAt = inner.top();
    const int iconAt = stripAt + strip_.height();
    strip_.setGeometry(inner.left(), stripAt, inner.width(), strip_.height() > 0 ? strip_.height() : closedHeight);
    icon_.setGeometry(inner.left(), iconAt, inner.width(), icon_.height() > 0 ? icon_.height() : closedHeight);
    bar_.setGeometry(inner.left(), inner.bottom() - barHeight + 1, inner.width(), barHeight);
    const int imageAt = icon_.geometry().bottom() + 1;
    image_.setGeometry(inner.left(), imageAt, inner.width(), bar_.geometry().top() - imageAt);
    if (!picture_.isNull()) image_.setPixmap(QPixmap::fromImage(picture_));
}

void TKavImage::setTableType(TTableType type) {
    if (type == tableType_) return;
    tableType_ = type;
    reload();
}

void TKavImage::setCode(const QString& code) {
    const auto trimmed = code.trimmed();
    if (trimmed == code_) return;
    code_ = trimmed;
    // Document numbers are compared with shown_ to decide on the signal, so forgetting it lets the
    // new record's first picture be announced.
    shown_.reset();
    reload();
}

void TKavImage::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    showCurrent();
}

RecordDocuments* TKavImage::documents() {
    if (!documents_) {
        const auto* form = formHolding(*this);
        if (form == nullptr) return nullptr;
        documents_ = form->host().recordDocuments();
    }
    return documents_.get();
}

void TKavImage::reload() {
    // Once a listing has failed, later codes and table types are stored but no longer looked up.
    if (!querying_) return;
    open_ = false;
    listed_.clear();
    at_ = 0;
    if (!code_.isEmpty()) {
        try {
            if (auto* store = documents()) {
                listed_ = store->list(static_cast<int>(tableType_), code_.toStdString(), picturesOnly_);
                // Open with an empty list is a state of its own: there is nothing to show, yet a
                // document can be added. An empty code leaves the panel closed.
                open_ = true;
            }
        } catch (const std::exception&) {
            // A record whose documents cannot be read leaves the panel without them for good, as the suite's does.
            querying_ = false;
        }
    }
    showCurrent();
}

// The pointer leads into listed_, so it must not be used after reload, which clears the list.
const StoredDocument* TKavImage::current() const {
    return open_ && at_ < listed_.size() ? &listed_[at_] : nullptr;
}

bool TKavImage::may(RecordDocuments::Right right) const {
    // This tests documents_ itself and does not fetch it, so no right is given before a reload has
    // obtained the store.
    return !readOnly_ && documents_ && documents_->allowed(right);
}

void TKavImage::showCurrent() {
    // All buttons follow open_ first; the three that change documents are then narrowed by the
    // person's rights.
    for (auto* button : buttons_) button->setEnabled(open_);
    if (!open_) {
        clearPicture();
        setInformation(false);
        icon_.setFixedHeight(closedHeight);
        image_.setPalette(QPalette{Qt::black});
        layOut();
        return;
    }
    buttons_[add]->setEnabled(may(RecordDocuments::Right::insert));
    buttons_[replace]->setEnabled(may(RecordDocuments::Right::update));
    buttons_[remove]->setEnabled(may(RecordDocuments::Right::remove));
    // Takes back the black that the closed state gave the image.
    image_.setPalette(QApplication::palette());
    image_.setBackgroundRole(QPalette::Window);
    const auto* document = current();
    if (document == nullptr) {
        clearPicture();
        strip_.clear();
        setToolTip({});
        shown_.reset();
        icon_.setFixedHeight(closedHeight);
        layOut();
        return;
    }
    const auto information = message(descriptionCaption) + " : " + QString::fromStdString(document->description) +
                             "\n" + message(storedCaption) + " : " + QString::fromStdString(document->stored) + "\n" +
                             message(fileCaption) + " : " + QString::fromStdString(document->fileName) + "\n" +
                             message(sizeCaption) + " : " + QString::number(document->size) + " bytes";
    setToolTip(information);
    strip_.setText(information);
    // Kind 0 is a picture; any other kind is shown by the icon of its file type.
    if (document->kind == 0)
        showPicture(*document);
    else
        showFileIcon(*document);
    // Set after showPicture, which compares the old value with the new number to decide whether to
    // emit its signal.
    shown_ = document->number;
    layOut();
}

void TKavImage::showPicture(const StoredDocument& document) {
    icon_.setFixedHeight(closedHeight);
    const auto pixels = documents_->picture(document);
    // The row length is passed because the pixels are packed, while QImage otherwise expects rows
    // padded to 4 bytes: 5 pixels take 15 bytes, not 16. The copy is needed since QImage merely
    // refers to the buffer, which ends with this method.
    picture_ = QImage{pixels.rgb.data(), pixels.width, pixels.height, static_cast<qsizetype>(pixels.width) * 3,
                      QImage::Format_RGB888}
                   .copy();
    image_.setPixmap(QPixmap::fromImage(picture_));
    // Drawing the same document again, as setReadOnly does, sends no second signal.
    if (shown_ != document.number)
        emit OnPictureShown(this, document.number, QString::fromStdString(document.description),
                            QString::fromStdString(document.fileName));
}

void TKavImage::showFileIcon(const StoredDocument& document) {
    clearPicture();
    // The icon that the desktop gives the file's type, read from an empty file of that type.
    const auto path =
        QDir::temp().filePath("KavImage." + QFileInfo{QString::fromStdString(document.fileName)}.suffix());
    QFile{path}.open(QIODevice::WriteOnly);
    // The icon is asked for while the file exists, and the file is removed right after.
    const auto icon = QFileIconProvider{}.icon(QFileInfo{path});
    QFile::remove(path);
    icon_.setPixmap(icon.pixmap(iconHeight, iconHeight));
    icon_.setFixedHeight(iconHeight);
}

void TKavImage::clearPicture() {
    // The kept image has to go along with the label's, or the next layOut would put the old
    // picture back.
    picture_ = {};
    image_.clear();
}

void TKavImage::setInformation(bool open) {
    strip_.setFixedHeight(open ? stripHeight : closedHeight);
    // showCurrent also closes the strip without a click, so the button's checked state is set here
    // to match.
    buttons_[information]->setChecked(open);
    layOut();
}

void TKavImage::press(Button which) {
    auto* form = formHolding(*this);
    try {
        switch (which) {
        case first:
        case prior:
        case next:
        case last: move(which); break;
        case add: store(true); break;
        case replace: store(false); break;
        case remove: deleteCurrent(); break;
        case list: choose(); break;
        case stretch:
            image_.setScaledContents(!image_.hasScaledContents());
            buttons_[stretch]->setChecked(image_.hasScaledContents());
            break;
        case open: openCurrent(); break;
        case information: setInformation(!informationOpen()); break;
        }
    } catch (const std::exception& failure) {
        // Exceptions from the store end here instead of passing into the toolkit's event handling;
        // without a form they are dropped silently.
        if (form != nullptr) form->showFailure(failure);
    }
}

void TKavImage::move(Button which) {
    if (!open_ || listed_.empty()) return;
    // The list is known not to be empty here, so the unsigned subtraction cannot wrap. With three
    // documents, next at position 2 gives min(3, 2) = 2 and stays there.
    const auto end = listed_.size() - 1;
    switch (which) {
    case first: at_ = 0; break;
    case prior: at_ = at_ == 0 ? 0 : at_ - 1; break;
    case next: at_ = std::min(at_ + 1, end); break;
    default: at_ = end;
    }
    showCurrent();
}

void TKavImage::store(bool insert) {
    if (!may(insert ? RecordDocuments::Right::insert : RecordDocuments::Right::update)) return;
    const auto* document = current();
    if (!insert && document == nullptr) return;
    bool stored = false;
    {
        const BusyCursor busy;
        // An insert passes empty names and number 0 and does not touch `document`, which may be
        // null then; a replacement passes those of the current document.
        stored = documents_->store(tableTypeName(tableType_).toStdString(), insert ? "" : document->fileName,
                                   code_.toStdString(), insert ? "" : document->description, insert,
                                   static_cast<int>(tableType_), insert ? 0 : document->number);
    }
    // The inner block has ended the busy cursor by now. Reloading returns to the first document.
    if (stored) reload();
}

void TKavImage::choose() {
    if (!open_ || !documents_) return;
    int position = -1;
    {
        const BusyCursor busy;
        position = documents_->choose(static_cast<int>(tableType_), tableTypeName(tableType_).toStdString(),
                                      code_.toStdString());
    }
    if (position < 0 || listed_.empty()) return;
    // The answer counts from 1: with three documents, 3 gives index 2, 0 and 1 both give 0, and 7
    // is held at 2. A negative answer has already left the position unchanged.
    at_ = std::min<std::size_t>(std::size_t(std::max(position - 1, 0)), listed_.size() - 1);
    showCurrent();
}

void TKavImage::deleteCurrent() {
    const auto* document = current();
    if (document == nullptr || !may(RecordDocuments::Right::remove)) return;
    const auto answer = showMessageDialog(
        {.text = message(deleteQuestion).toStdString(), .buttons = DialogButtons::yesNo, .icon = DialogIcon::question});
    if (answer != DialogAnswer::yes) return;
    documents_->remove(document->number);
    reload();
}

void TKavImage::openCurrent() {
    const auto* document = current();
    if (document == nullptr) return;
    // Any folders in the stored name are dropped, so the file lands directly in the temporary
    // directory.
    const auto path = QDir::temp().filePath(QFileInfo{QString::fromStdString(document->fileName)}.fileName());
    QFile file{path};
    const auto content = documents_->content(document->number);
    const bool written =
        file.open(QIODevice::WriteOnly) &&
        file.write(reinterpret_cast<const char*>(content.data()), qint64(content.size())) == qint64(content.size());
    file.close();
    // The file is closed before this, so its content is on disk when another program opens it. A
    // short write or a refused opening leads to the message below.
    if (written && QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        emit OnFileOpened(this, document->number, QString::fromStdString(document->description),
                          QString::fromStdString(document->fileName));
        return;
    }
    showMessageDialog({.text = message(cannotOpen).toStdString(), .icon = DialogIcon::information});
}

void TKavImage::dragEnterEvent(QDragEnterEvent* event) {
    // Whether the person may insert is tested later, in filesDropped; here a panel that is not
    // read-only takes any drag with addresses.
    if (!readOnly_ && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TKavImage::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const auto& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    event->acceptProposedAction();
    filesDropped(paths);
}

void TKavImage::filesDropped(const QStringList& paths) {
    if (!may(RecordDocuments::Right::insert)) return;
    bool stored = false;
    for (const auto& path : paths) {
        const BusyCursor busy;
        // The call stands before `|| stored` on purpose: the other way round, the first success
        // would skip storing the remaining files.
        stored = documents_->store(tableTypeName(tableType_).toStdString(), path.toStdString(), code_.toStdString(), "",
                                   true, static_cast<int>(tableType_), 0) ||
                 stored;
    }
    // One reload serves the whole drop, and none happens when no file was stored.
    if (stored) reload();
}

bool TKavImage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &image_ && event->type() == QEvent::MouseButtonDblClick) {
        const auto* document = current();
        // Enlarging needs a picture, but an enlarged panel can go back whatever it shows by then.
        // The double click is consumed in either case.
        if (maximised_ || (document != nullptr && document->kind == 0)) toggleMaximised();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void TKavImage::toggleMaximised() {
    auto* owner = parentWidget();
    if (owner == nullptr) return;
    maximised_ = !maximised_;
    if (maximised_) {
        // Saved before the panel fills its parent; both rectangles are in the parent's
        // coordinates, so the way back needs no conversion.
        savedBounds_ = geometry();
        setGeometry(owner->rect());
        raise();
    } else {
        setGeometry(savedBounds_);
    }
}

} // namespace talvoren::ui
