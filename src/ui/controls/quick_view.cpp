#include "ui/controls/quick_view.hpp"

#include "platform/windows/window_host.hpp"
#include "ui/forms/basis_form.hpp"
#include "ui/forms/warning.hpp"

#include <QRegularExpression>

namespace talvoren::ui {

QString quickViewFilter(const QString& suppState, const BoundField* field, const QString& text) {
    auto filter = suppState.trimmed();
    static const QRegularExpression value{"\\$VAL", QRegularExpression::CaseInsensitiveOption};
    const auto match = value.match(filter);
    if (!match.hasMatch()) return filter;
    if (field == nullptr) throw EKavrinWarning{"The quick view's filter needs a field to read its value by"};
    return filter.replace(match.capturedStart(), match.capturedLength(),
                          QString::fromStdString(field->sqlValue(text.toStdString())));
}

void openQuickView(QWidget& control, const QuickViewSource& source, const BoundField* field, const QString& text) {
    auto* form = formHolding(control);
    if (form == nullptr || source.tables.trimmed().isEmpty() || text.trimmed().isEmpty()) return;
    try {
        form->hooks().quickView(*form, {.fields = source.fields.trimmed(),
                                        .tables = source.tables,
                                        .databaseType = static_cast<int>(source.databaseType),
                                        .password = source.password,
                                        .userName = source.userName,
                                        .databaseName = source.databaseName,
                                        .filter = quickViewFilter(source.suppState, field, text)});
    } catch (const std::exception& failure) {
        form->showFailure(failure);
    }
}

} // namespace talvoren::ui
