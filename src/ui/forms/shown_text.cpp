/*
 * Converts texts and numbers for display. Rounding and separators come from the host's
 * formatNumber; the functions here only adjust the text it returns.
 */
#include "ui/forms/shown_text.hpp"

#include "platform/windows/window_host.hpp"
#include "printing/painter/toolkit.hpp"

#include <QLineEdit>
#include <cmath>

namespace talvoren::ui {

QString qt(const std::string& text) {
    return painting::qt(text);
}

std::optional<std::string> labelIn(const std::vector<std::string>& labels, const std::string& name) {
    // The "=" belongs to the prefix, so "Name" does not match "NameLong=Text"; the first match
    // wins.
    for (const auto& entry : labels)
        if (entry.starts_with(name + "=")) return entry.substr(name.size() + 1);
    return std::nullopt;
}

std::string textOf(const QLineEdit& edit) {
    return edit.text().toStdString();
}

QString shownNumber(const WindowHost& host, double number, int decimals) {
    return qt(host.formatNumber(decimals, decimals < 0, number));
}

QString shownPercent(const WindowHost& host, double percent, int decimals) {
    const auto number = qt(host.formatNumber(decimals, true, std::abs(percent)));
    // The sign is decided after rounding: -0.001 at two decimals gives "0" and so no minus.
    const auto sign = percent < 0 && number != "0" ? QString{"-"} : QString{};
    return sign + (host.session().percentBeforeNumber ? "%" + number : number + "%");
}

QString maskedNumber(const WindowHost& host, const QString& mask, double number) {
    const auto point = mask.indexOf('.');
    const auto fraction = point < 0 ? QString{} : mask.mid(point + 1);
    // Each 0 is a decimal that stays, each # one that may go. "0.##" gives least 0 and most 2:
    // 12.50 becomes "12.5", and 12.00 loses both zeros and then its separator.
    const auto least = fraction.count('0');
    const auto most = least + fraction.count('#');
    const auto session = host.session();
    auto text = qt(host.formatNumber(int(most), false, number));
    if (!mask.left(point < 0 ? mask.size() : point).contains(',')) text.remove(QChar{session.thousandSeparator});
    const QChar separator{session.decimalSeparator};
    if (const auto at = text.indexOf(separator); at >= 0) {
        while (text.size() - at - 1 > least && text.endsWith('0')) text.chop(1);
        if (text.endsWith(separator)) text.chop(1);
    }
    return text;
}

} // namespace talvoren::ui
