#include "ui/controls/small_controls.hpp"

#include "ui/forms/basis_form.hpp"
#include "ui/forms/warning.hpp"

#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

namespace talvoren::ui {
namespace {

constexpr int noHistory = 2, noHistoryNoCache = 14;
constexpr char16_t backspaceKey = 8, pasteKey = 22, cutKey = 24;

} // namespace

void TKavLabel::setCaption(const QString& caption) {
    const auto direction = layoutDirection();
    setLayoutDirection(Qt::LeftToRight);
    // The direction comes back even when the text cannot be set.
    struct Restore {
        QLabel& label;
        Qt::LayoutDirection direction;
        ~Restore() { label.setLayoutDirection(direction); }
    } restore{*this, direction};
    setText(caption);
    setAlignment((alignment() & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft | Qt::AlignAbsolute);
}

void TKavStatusBar::FlipChildren() {
    setLayoutDirection(layoutDirection() == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
    flipped_ = !flipped_;
}

TKavWebBrowser::TKavWebBrowser(QWidget* parent) : QTextBrowser{parent} {
    setOpenLinks(false);
}

QString TKavWebBrowser::savedPage() const {
    switch (saveStyle_) {
    case TKavWebBrowserSaveStyle::wbsAll: return toHtml();
    case TKavWebBrowserSaveStyle::wbsBodyHTML: {
        const auto page = toHtml();
        const auto start = page.indexOf('>', page.indexOf("<body")) + 1;
        const auto end = page.lastIndexOf("</body>");
        return start > 0 && end >= start ? page.mid(start, end - start) : page;
    }
    case TKavWebBrowserSaveStyle::wbsBodyText: return toPlainText();
    }
    return {};
}

int navigationFlags(const QString& url) {
    for (const auto* scheme : {"res://", "file://", "about:", "javascript:", "mailto:"})
        if (url.startsWith(QLatin1String{scheme}, Qt::CaseInsensitive)) return noHistoryNoCache;
    return noHistory;
}

void NavigateAndWait(QTextBrowser& browser, const QString& url) {
    if (url.compare("about:blank", Qt::CaseInsensitive) == 0) {
        browser.clear();
        return;
    }
    const QUrl address{url};
    const bool local = address.isLocalFile() || address.scheme().isEmpty();
    if (!local) throw EKavrinWarning{"The browser shows only local files: " + url.toStdString()};
    const auto path = address.isLocalFile() ? address.toLocalFile() : url;
    QFile file{path};
    if (!file.open(QIODevice::ReadOnly)) throw EKavrinWarning{path.toStdString() + " cannot be read"};
    browser.setSearchPaths({QFileInfo{path}.absolutePath()});
    LoadStreamIntoDocument(browser, file);
}

void LoadStreamIntoDocument(QTextBrowser& browser, QIODevice& stream) {
    browser.setHtml(QString::fromUtf8(stream.readAll()));
}

void LoadHTMLStream(QTextBrowser& browser, QIODevice& stream) {
    NavigateAndWait(browser, "about:blank");
    LoadStreamIntoDocument(browser, stream);
}

void LoadHTMLText(QTextBrowser& browser, const QString& text) {
    NavigateAndWait(browser, "about:blank");
    browser.setHtml(text);
}

TKavComboBox::TKavComboBox(QWidget* parent) : QComboBox{parent} {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setReadOnly(true);
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, [this](int) {
        if (showing_) return;
        // A choice from the list edits the field, unless it cannot be edited: then the shown value stays.
        if (!startEditing()) refreshFromField();
    });
}

TKavComboBox::~TKavComboBox() = default;

void TKavComboBox::bind(std::unique_ptr<BoundField> field) {
    field_ = std::move(field);
    setEditing(false);
    refreshFromField();
}

QString TKavComboBox::DataField() const {
    return field_ ? QString::fromStdString(field_->name()) : QString{};
}

void TKavComboBox::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    if (readOnly) setEditing(false);
}

void TKavComboBox::setEditing(bool editing) {
    editing_ = editing;
    lineEdit()->setReadOnly(!editing);
}

bool TKavComboBox::startEditing() {
    if (!field_ || readOnly_) return false;
    if (!editing_) setEditing(true);
    return true;
}

void TKavComboBox::refreshFromField() {
    const QScopedValueRollback guard{showing_, true};
    if (!field_) {
        setCurrentIndex(-1);
        setEditText({});
        return;
    }
    const auto value = QString::fromStdString(field_->text());
    const auto at = values_.isEmpty() ? -1 : values_.indexOf(value);
    if (at >= 0 && at < count()) {
        setCurrentIndex(int(at));
        return;
    }
    setCurrentIndex(-1);
    setEditText(value);
}

void TKavComboBox::updateRecord() {
    if (!field_ || !editing_) return;
    const auto shown = currentText();
    auto stored = shown;
    if (!values_.isEmpty()) {
        const auto at = findText(shown, Qt::MatchExactly);
        if (at >= 0 && at < values_.size()) stored = values_[at];
    }
    field_->setText(stored.toStdString());
    setEditing(false);
}

/// Whether the key may go on: a key that edits, and Up and Down, need the field to take edits.
bool TKavComboBox::keyAllowed(const QKeyEvent& key) {
    const auto typed = key.text();
    const char16_t code = typed.size() == 1 ? typed.front().unicode() : char16_t{0};
    const bool edits = code == backspaceKey || code == pasteKey || code == cutKey || code >= ' ' ||
                       key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Cut) || key.key() == Qt::Key_Up ||
                       key.key() == Qt::Key_Down;
    return !edits || startEditing();
}

void TKavComboBox::keyPressEvent(QKeyEvent* event) {
    if (keyAllowed(*event)) QComboBox::keyPressEvent(event);
}

// Typed keys reach the edit part first.
bool TKavComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) return !keyAllowed(*static_cast<QKeyEvent*>(event));
    return QComboBox::eventFilter(watched, event);
}

void TKavComboBox::showPopup() {
    if (!startEditing()) return;
    QComboBox::showPopup();
}

void TKavComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    const auto reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return;
    try {
        updateRecord();
    } catch (const std::exception& failure) {
        lineEdit()->selectAll();
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
        if (auto* form = formHolding(*this)) form->showFailure(failure);
    }
}

} // namespace talvoren::ui
