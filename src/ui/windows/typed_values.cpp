/*
 * Converts between typed text and values, reading the session's separators and date format afresh
 * on every call.
 */
#include "ui/windows/typed_values.hpp"

#include "ui/forms/shown_text.hpp"

namespace talvoren::ui {

std::optional<double> typedNumber(const WindowHost& host, const QString& text) {
    const auto session = host.session();
    auto plain = text.trimmed();
    // The thousand separator must go first: with '.' and ',' the text "1.234,5" becomes "1234,5"
    // and then "1234.5". In the other order the new decimal point would be removed too.
    plain.remove(QChar{session.thousandSeparator});
    plain.replace(QChar{session.decimalSeparator}, QChar{'.'});
    if (plain.isEmpty()) return std::nullopt;
    bool read = false;
    const double number = plain.toDouble(&read);
    return read ? std::optional{number} : std::nullopt;
}

std::optional<QDate> typedDay(const WindowHost& host, const QString& text) {
    const auto day = QDate::fromString(text.trimmed(), qt(host.session().shortDateFormat));
    return day.isValid() ? std::optional{day} : std::nullopt;
}

QString dayText(const WindowHost& host, const QDate& day) {
    return day.toString(qt(host.session().shortDateFormat));
}

QString decimalText(const WindowHost& host, double number) {
    return QString::fromStdString(host.formatNumber(-1, true, number)).remove(QChar{host.session().thousandSeparator});
}

} // namespace talvoren::ui
