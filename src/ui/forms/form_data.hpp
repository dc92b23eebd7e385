#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace talvoren::ui {

/// The named values of one form, in the order they were first set; names are case-blind.
class TKavFormData {
public:
    /// Raises "NAME value is not in form data list" for a name never set.
    QVariant Deger(const QString& name) const;
    void DegerAta(const QString& name, const QVariant& value);
    bool Var(const QString& name) const;
    void Temizle() { values_.clear(); }

private:
    std::vector<std::pair<QString, QVariant>> values_;
};

} // namespace talvoren::ui
