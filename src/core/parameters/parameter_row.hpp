#pragma once

#include "core/parameters/numbered.hpp"
#include "platform/base/secrets.hpp"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace talvoren {

class TXKavSet;

/// A column of a parameter table and the field that keeps it. The field's type says how the column is read; for a
/// Numbered field, the name is what stands before the number.
template <typename Record>
struct ParameterColumn {
    std::string_view name;
    std::variant<bool Record::*, char Record::*, int Record::*, std::string Record::*, SecretText Record::*,
                 Numbered<char, 4> Record::*, Numbered<float, 7> Record::*, Numbered<std::string, 2> Record::*,
                 Numbered<std::string, 7> Record::*>
        field;
};

/// The current row of a query on a parameter table. Without one, every column reads as empty or 0.
class ParameterRow {
public:
    explicit ParameterRow(const TXKavSet& query) : query_{query} {}

    bool has(std::string_view column) const;
    std::string text(std::string_view column) const;
    int integer(std::string_view column) const;
    /// ERangeError unless it is 0 to 127.
    int smallNumber(std::string_view column) const;
    char letter(std::string_view column, char fallback) const;
    /// The text begins with a capital E.
    bool isOn(std::string_view column) const { return letter(column, 'H') == 'E'; }

    template <typename Record>
    void readInto(Record& record, std::type_identity_t<std::span<const ParameterColumn<Record>>> columns) const {
        for (const auto& column : columns)
            std::visit([&](auto field) { read(column.name, record.*field); }, column.field);
    }

private:
    void read(std::string_view column, bool& value) const { value = isOn(column); }
    void read(std::string_view column, std::string& value) const { value = text(column); }
    void read(std::string_view column, SecretText& value) const { value = SecretText{text(column)}; }
    void read(std::string_view column, char& value) const { value = letter(column, ' '); }
    void read(std::string_view column, int& value) const;
    void read(std::string_view column, float& value) const;

    template <typename T, int N>
    void read(std::string_view prefix, Numbered<T, N>& values) const {
        for (int number = 1; number <= N; ++number) read(std::string{prefix} + std::to_string(number), values[number]);
    }

    const TXKavSet& query_;
};

} // namespace talvoren
