#pragma once

#include "core/containers/shared_record.hpp"
#include "core/data/dataset.hpp"
#include "core/parameters/numbered.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/short_text.hpp"

#include <span>

// One table of columns drives both the reading and the writing of a record:
//
//     constexpr RecordColumn<TGnlUst> columns[] = {
//         column<&TGnlUst::TARIH>("TARIH"),
//         column<&TGnlUst::GenIskOran>("GEN_ISK#O"), // GEN_ISK1O to GEN_ISK3O
//         column<&TGnlUst::CikisYeri>("C_YEDEK6").orElse('M'),
//     };

namespace talvoren {

/// Writes the value unless the field has it already, so that a post names no more columns than it must.
void AlanDegeriAta(TXKavSet& row, std::string_view column, const db::Value& value);
void AlanDegeriAta(TXKavSet& row, std::string_view column, const auto& value) {
    AlanDegeriAta(row, column, toCell(value));
}

template <typename Record>
struct RecordColumn {
    std::string_view name; ///< With "#" for the number of a series.
    int first = 0;
    int last = 0;
    void (*read)(Record& record, int number, const TField* field, char fallback) = nullptr;
    db::Value (*value)(const Record& record, int number) = nullptr;
    char fallback = 0;
    bool mayBeMissing = false;

    /// The letter that an empty column reads as.
    constexpr RecordColumn orElse(char letter) const {
        auto changed = *this;
        changed.fallback = letter;
        return changed;
    }
    /// Where the table lacks it, it reads as empty and is not written.
    constexpr RecordColumn optional() const {
        auto changed = *this;
        changed.mayBeMissing = true;
        return changed;
    }
};

template <typename Record>
using RecordColumns = std::type_identity_t<std::span<const RecordColumn<Record>>>;

namespace detail {

std::string columnName(std::string_view pattern, int number);

template <typename T>
concept Letter = std::same_as<T, char> || requires { T::letter; };

/// A bool is stored as 'E' or 'H'.
template <typename T>
T fieldValue(const TField* field, char fallback) {
    if constexpr (Letter<T>)
        return field ? field->AsChar(fallback) : fallback;
    else if (!field)
        return T{};
    else if constexpr (std::same_as<T, bool>)
        return field->AsChar() == 'E';
    else if constexpr (std::is_enum_v<T>)
        return T{narrow<std::underlying_type_t<T>>(field->AsLargeInt())};
    else if constexpr (std::integral<T>)
        return narrow<T>(field->AsLargeInt());
    else if constexpr (std::same_as<T, double>)
        return field->AsFloat();
    else if constexpr (std::same_as<T, DateTime>)
        return field->AsDateTime();
    else
        return field->AsString();
}

template <typename T>
db::Value storedValue(const T& value) {
    if constexpr (Letter<T>)
        return toCell(static_cast<char>(value));
    else if constexpr (std::same_as<T, bool>)
        return toCell(switchLetter(value));
    else
        return toCell(value);
}

template <typename T>
constexpr int seriesSize = 0;
template <typename T, int N>
constexpr int seriesSize<Numbered<T, N>> = N;
/// A series of its own kind, such as a line's discounts, names the Numbered one that it stands for.
template <typename T>
    requires requires { typename T::Series; }
constexpr int seriesSize<T> = seriesSize<typename T::Series>;

/// A reference, or what stands for one where a series is written through its owner.
template <typename T>
decltype(auto) elementOf(T& member, [[maybe_unused]] int number) {
    if constexpr (seriesSize<std::remove_const_t<T>> > 0)
        return member[number];
    else
        return (member);
}

/// The type of a member's values: of each element for a series.
template <typename T>
using ElementOf = std::remove_cvref_t<decltype(elementOf(std::declval<const T&>(), 1))>;

template <auto member>
struct MemberColumn;

template <typename Record, typename T, T Record::* member>
struct MemberColumn<member> {
    static constexpr int size = seriesSize<T>;

    static void read(Record& record, int number, const TField* field, char fallback) {
        elementOf(record.*member, number) = fieldValue<ElementOf<T>>(field, fallback);
    }
    static db::Value value(const Record& record, int number) { return storedValue(elementOf(record.*member, number)); }
    static constexpr RecordColumn<Record> of(std::string_view name, int first, int last) {
        return {name, first, last, &read, &value};
    }
};

/// A member of a part that copies of the record share: reading it into the record takes a part of its own first.
template <auto holder, auto member>
struct SharedMemberColumn;

template <typename Record, typename Part, SharedRecord<Part> Record::* holder, typename T, T Part::* member>
struct SharedMemberColumn<holder, member> {
    static constexpr int size = seriesSize<T>;

    static void read(Record& record, int number, const TField* field, char fallback) {
        elementOf((record.*holder).edit().*member, number) = fieldValue<ElementOf<T>>(field, fallback);
    }
    static db::Value value(const Record& record, int number) {
        return storedValue(elementOf((record.*holder).get().*member, number));
    }
    static constexpr RecordColumn<Record> of(std::string_view name, int first, int last) {
        return {name, first, last, &read, &value};
    }
};

template <typename Record>
void forEachColumn(RecordColumns<Record> columns, auto&& visit) {
    for (const auto& column : columns) {
        if (column.first == column.last)
            visit(column, column.name, column.first);
        else
            for (int number = column.first; number <= column.last; ++number)
                visit(column, columnName(column.name, number), number);
    }
}

} // namespace detail

/// The column of a member, or the columns of a Numbered one.
template <auto member>
constexpr auto column(std::string_view name) {
    constexpr int size = detail::MemberColumn<member>::size;
    return detail::MemberColumn<member>::of(name, size > 0 ? 1 : 0, size);
}

/// The column of one element of a Numbered member.
template <auto member>
constexpr auto column(std::string_view name, int number) {
    return detail::MemberColumn<member>::of(name, number, number);
}

/// The column of a member of a shared part, such as a line's rest, or the columns of a Numbered one.
template <auto holder, auto member>
constexpr auto column(std::string_view name) {
    constexpr int size = detail::SharedMemberColumn<holder, member>::size;
    return detail::SharedMemberColumn<holder, member>::of(name, size > 0 ? 1 : 0, size);
}

template <typename Record>
void readColumns(const TXKavSet& row, Record& record, RecordColumns<Record> columns) {
    detail::forEachColumn<Record>(columns, [&](const auto& column, std::string_view name, int number) {
        const auto field = column.mayBeMissing ? row.FindField(name) : std::optional{row[name]};
        column.read(record, number, field ? &*field : nullptr, column.fallback);
    });
}

enum class ColumnWrite { every, changed };

template <typename Record>
void writeColumns(TXKavSet& row, const Record& record, RecordColumns<Record> columns, ColumnWrite which) {
    detail::forEachColumn<Record>(columns, [&](const auto& column, std::string_view name, int number) {
        if (column.mayBeMissing && !row.FindField(name)) return;
        if (which == ColumnWrite::changed)
            AlanDegeriAta(row, name, column.value(record, number));
        else
            row[name] = column.value(record, number);
    });
}

} // namespace talvoren
