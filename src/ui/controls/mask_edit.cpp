/*
 * Translates the class library's edit masks into the toolkit's and gives line edits a shared base
 * for dates, numbers, letter case and leaving. Separators, formats and number conversion come from
 * the form that holds the edit, looked up at each call, with fixed fallbacks while no form holds
 * it. Losing the focus leads through focusOutEvent to fireExit, which asks the virtual leave and
 * takes the focus back when the answer is false.
 */
#include "ui/controls/mask_edit.hpp"

#include "ui/dialogs/message_dialogs.hpp"
#include "ui/forms/basis_form.hpp"
#include "ui/forms/numeric_display.hpp"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <cmath>

namespace talvoren::ui {
namespace {

/// The toolkit's characters for the class library's.
QChar toolkitMaskCharacter(QChar character) {
    switch (character.unicode()) {
    case '0': return '9'; // a digit that must be there
    case '9': return '0'; // one that may be left out
    case 'L': return 'A';
    case 'l': return 'a';
    case 'A': return 'N';
    case 'a': return 'n';
    case 'C': return 'X';
    case 'c': return 'x';
    case '#': return '#';
    default: return {};
    }
}

bool isToolkitMaskCharacter(QChar character) {
    return QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\;").contains(character);
}

void appendLiteral(QString& mask, QChar character) {
    // Without the backslash a fixed letter such as N would become a place to type in.
    if (isToolkitMaskCharacter(character)) mask += '\\';
    mask += character;
}

} // namespace

QString toolkitMask(const QString& mask, QChar dateSeparator, QChar timeSeparator) {
    const auto sections = mask.split(';');
    const QString& pattern = sections.front();
    // The third section names the blank; where it is absent or empty, the underscore stands in.
    const QChar blank = sections.size() > 2 && !sections[2].isEmpty() ? sections[2].front() : QChar{'_'};
    QString result;
    // A leading ! is left out because the toolkit would read it as the end of case conversion.
    for (qsizetype index = pattern.startsWith('!') ? 1 : 0; index < pattern.size(); ++index) {
        const QChar character = pattern[index];
        if (character == '\\' && index + 1 < pattern.size()) {
            // The character after a backslash is taken as it stands, and the increment keeps the
            // loop from translating it again.
            appendLiteral(result, pattern[++index]);
        } else if (character == '<' && index + 1 < pattern.size() && pattern[index + 1] == '>') {
            // The pair <> ends case conversion, which the toolkit writes as !; it has to be tested
            // before the single signs below.
            result += '!';
            ++index;
        } else if (character == '>' || character == '<') {
            result += character;
        } else if (const auto translated = toolkitMaskCharacter(character); !translated.isNull()) {
            result += translated;
        } else if (character == '/') {
            appendLiteral(result, dateSeparator);
        } else if (character == ':') {
            appendLiteral(result, timeSeparator);
        } else if (character == '_') {
            result += ' ';
        } else {
            appendLiteral(result, character);
        }
    }
    return result + ';' + blank;
}

QString BuildDateEditMask(const std::string& shortDateFormat) {
    QString mask = "!";
    bool dayBegun = false, monthBegun = false;
    for (const char letter : shortDateFormat) {
        // The cast keeps a negative char out of toupper, whose argument must fit an unsigned char.
        // The format d.M.yyyy gives !9/9/0000;1;_, with one place each for day and month.
        switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'D': mask += std::exchange(dayBegun, true) ? '0' : '9'; break;
        case 'M': mask += std::exchange(monthBegun, true) ? '0' : '9'; break;
        case 'Y': mask += '0'; break;
        default: mask += '/';
        }
    }
    return mask + ";1;_";
}

TCustomMaskEdit::TCustomMaskEdit(QWidget* parent) : QLineEdit{parent} {}

TBasisKavForm* TCustomMaskEdit::form() const {
    return formHolding(*this);
}

QChar TCustomMaskEdit::dateSeparator() const {
    const auto* owner = form();
    return owner != nullptr ? QChar{owner->host().session().dateSeparator} : QChar{'.'};
}

QChar TCustomMaskEdit::decimalSeparator() const {
    const auto* owner = form();
    return owner != nullptr ? QChar{owner->host().session().decimalSeparator} : QChar{'.'};
}

std::string TCustomMaskEdit::shortDateFormat() const {
    const auto* owner = form();
    return owner != nullptr ? owner->host().session().shortDateFormat : "dd.MM.yyyy";
}

QString TCustomMaskEdit::formatNumber(int decimals, bool trim, double number) const {
    if (const auto* owner = form()) return QString::fromStdString(owner->host().formatNumber(decimals, trim, number));
    return QString::number(number, 'f', decimals < 0 ? 8 : decimals);
}

double TCustomMaskEdit::readNumber(const QString& text) const {
    if (const auto* owner = form()) return owner->host().readNumber(text.toStdString());
    // Commas count as grouping here, so 1,234.5 reads as 1234.5; text that is no number gives 0.
    return QString{text}.remove(',').toDouble();
}

QString TCustomMaskEdit::plainNumber(double number) const {
    return QString::number(number, 'g', 15).replace('.', decimalSeparator());
}

void TCustomMaskEdit::readNdsDecimalType() {
    ndsDecimalType_ = static_cast<TNDSOndalikTipi>(GetFormNdsDecimalType(*this));
}

QString TCustomMaskEdit::numberShown(double number, int decimals, bool fixed, bool focused) const {
    const bool hideIdleZeros = ndsDecimalType_ == TNDSOndalikTipi::notSifirGosterme;
    // With 2 decimals and idle zeros hidden, 5 goes this way and 5.25 the one below; `fixed` sends
    // both below.
    if (!fixed && (decimals == 0 || (hideIdleZeros && std::trunc(number) == number)))
        return formatNumber(-1, false, number);
    return formatNumber(decimals, focused || hideIdleZeros, number);
}

void TCustomMaskEdit::setEditMask(const QString& mask) {
    editMask_ = mask;
    // An empty mask has to reach the toolkit empty, since translating it would give ";_". The
    // separator is read now, so a mask set while no form holds the edit gets the dot.
    setInputMask(mask.isEmpty() ? QString{} : toolkitMask(mask, dateSeparator()));
}

QString TCustomMaskEdit::folded(const QString& text) const {
    switch (charCase_) {
    case TEditCharCase::ecNormal: return text;
    case TEditCharCase::ecUpperCase: return text.toUpper();
    case TEditCharCase::ecLowerCase: return text.toLower();
    }
    // Reached when the ordinal property set a number that is none of the three cases.
    return text;
}

void TCustomMaskEdit::setCharCase(TEditCharCase charCase) {
    charCase_ = charCase;
    if (const auto before = text(); folded(before) != before) setText(folded(before));
}

void TCustomMaskEdit::setPasswordChar(const QString& character) {
    passwordChar_ = character.left(1);
    // The character decides whether the text is hidden, not how: the toolkit's password mode draws
    // its own sign.
    const bool hidden = !passwordChar_.isEmpty() && passwordChar_ != QChar{0};
    setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
}

void TCustomMaskEdit::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize)
        setFixedHeight(sizeHint().height());
    else
        setMinimumHeight(0), setMaximumHeight(QWIDGETSIZE_MAX);
}

void TCustomMaskEdit::setBorderStyle(TBorderStyle style) {
    borderStyle_ = style;
    setFrame(style == TBorderStyle::bsSingle);
}

QString TCustomMaskEdit::todayText() const {
    const auto* owner = form();
    const auto text = owner != nullptr ? owner->host().todayText() : std::string{};
    return text.empty() ? dateText(QDate::currentDate()) : QString::fromStdString(text);
}

QString TCustomMaskEdit::completedDate() const {
    auto text = editText();
    const auto today = todayText();
    // Places are matched by position, so both texts need the same layout; the loop ends with the
    // shorter one.
    for (qsizetype at = 0; at < text.size() && at < today.size(); ++at)
        if (text[at] == '_') text[at] = today[at];
    return text;
}

// The session's date letters (d, M, y) are the toolkit's too.
std::optional<QDate> TCustomMaskEdit::readDate(const QString& text) const {
    const auto format = QString::fromStdString(shortDateFormat());
    auto date = QDate::fromString(text.trimmed(), format);
    // A format of two-digit days and months also reads a date typed without its leading zeros.
    if (!date.isValid())
        date = QDate::fromString(text.trimmed(), QString{format}.replace("dd", "d").replace("MM", "M"));
    if (!date.isValid()) return std::nullopt;
    return date;
}

QString TCustomMaskEdit::dateText(QDate date) const {
    return date.toString(QString::fromStdString(shortDateFormat()));
}

bool TCustomMaskEdit::FixTwoDigitYear(QDate& date) {
    constexpr int twoDigitYearQuestion = -2746, centuryWindow = 50, lastOldYear = 1899;
    if (date.year() < 1 || date.year() > lastOldYear) return false;
    const auto* owner = form();
    const auto question = owner != nullptr ? owner->tagText(twoDigitYearQuestion) : QString::number(2746);
    const auto answer = showMessageDialog(
        {.text = question.toStdString(), .buttons = DialogButtons::yesNo, .icon = DialogIcon::question});
    if (answer != DialogAnswer::yes) return false;
    const int shortYear = date.year() % 100;
    // Year 49 becomes 2049 and 50 becomes 1950; 1875 is cut to 75 and becomes 1975.
    const QDate fixed{shortYear < centuryWindow ? 2000 + shortYear : 1900 + shortYear, date.month(), date.day()};
    if (!fixed.isValid()) return false;
    date = fixed;
    return true;
}

void TCustomMaskEdit::rememberUnlessBlank(const QString& text) {
    const auto* owner = form();
    const bool blanksToo = owner != nullptr && owner->host().switchOn("SONDEGER", "BOSGEC");
    if (blanksToo || !text.trimmed().isEmpty()) lastValue_ = text;
}

bool TCustomMaskEdit::giveBackLastValue() {
    // An invalid variant means that no value was kept yet, which differs from a kept empty text.
    if (!lastValue_.isValid()) return false;
    showLastValue(lastValue_.toString());
    // The move waits until the event being handled is done; with `this` as context it lapses if
    // the edit is destroyed first.
    QTimer::singleShot(0, this, [this] { focusNextChild(); });
    return true;
}

void TCustomMaskEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A menu or another window takes the focus for a while; the person has not left the edit.
    const auto reason = event->reason();
    if (exitHeld_ || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return;
    fireExit();
}

void TCustomMaskEdit::fireExit() {
    // A dialog opened by leave can move the focus again; the flag keeps that from running the
    // checks a second time.
    if (leaving_) return;
    leaving_ = true;
    const bool left = leave();
    leaving_ = false;
    // The focus is still on its way to another control here, so taking it back is queued until
    // that has finished.
    if (!left) QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

void TCustomMaskEdit::keyPressEvent(QKeyEvent* event) {
    const auto typed = event->text();
    // Shortcuts with Control or Alt, and text that folding leaves alone, go on with the original
    // event.
    if (charCase_ == TEditCharCase::ecNormal || typed.isEmpty() || folded(typed) == typed ||
        event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent foldedKey{event->type(), event->key(), event->modifiers(), folded(typed), event->isAutoRepeat()};
    QLineEdit::keyPressEvent(&foldedKey);
}

} // namespace talvoren::ui
