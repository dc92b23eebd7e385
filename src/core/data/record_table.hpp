#pragma once

#include "core/data/dataset.hpp"
#include "platform/automation/marshal.hpp"
#include "platform/base/mutex.hpp"

// One table of fields maps a record to a database table and to its automation members:
//
//     const RecordTable<TGnlUst>& headerFields() {
//         static const RecordTable<TGnlUst> table{
//             {"FATIRS_NO", &TGnlUst::FATIRS_NO, 203, "Document number"},
//             {"TARIH", &TGnlUst::Tarih, "Document date"},
//             {"INCKEYNO", &TGnlUst::INCKEYNO},
//             {"KDV_1", [](auto& header) -> auto& { return header.Kdv[0]; }},
//             RecordField<TGnlUst>{"CARI_KODU", &TGnlUst::CariKod, 202, "Account code"}.named("CariKod"),
//         };
//         return table;
//     }
//
//     headerFields().load(query, header);
//     headerFields().store(header, query);
//     Class::of<TFatUst>("IFatUst").record(&TFatUst::header).fields(headerFields())
//
// A member may be a ShortText, std::string, char, integer, double, DateTime or enumeration, or a bool for a column of
// 'E' and 'H'. Include this header only in the source files that hold or use a table.

namespace talvoren {

/// What to do about a field whose column the dataset lacks.
enum class MissingColumns { fail, skip };

namespace detail {

void readField(const TField& field, bool& member);

template <typename T>
void readField(const TField& field, T& member) {
    if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> stored{};
        readField(field, stored);
        member = static_cast<T>(stored);
    } else if constexpr (std::same_as<T, char>) {
        member = field.AsChar();
    } else if constexpr (std::integral<T>) {
        member = narrow<T>(field.AsLargeInt());
    } else if constexpr (std::same_as<T, double>) {
        member = field.AsFloat();
    } else if constexpr (std::same_as<T, DateTime>) {
        member = field.AsDateTime();
    } else {
        member = field.AsString();
    }
}

template <typename T>
db::Value memberCell(const T& member) {
    if constexpr (std::same_as<T, bool>)
        return toCell(switchLetter(member));
    else
        return toCell(member);
}

/// The part of RecordTable that does not depend on the record. Threads share it: the positions of a dataset's shape
/// are found once for all.
class ColumnMap {
public:
    /// For each column its field in a dataset, if there is one.
    using Positions = std::vector<std::optional<std::size_t>>;

    void add(std::string_view column) { columns_.push_back(column); }
    /// Looked up once for each shape of result.
    std::shared_ptr<const Positions> positionsIn(const TXKavSet& dataset, MissingColumns missing) const;
    SqlText columnList() const;

private:
    struct Resolved {
        std::shared_ptr<const db::Columns> shape;
        std::shared_ptr<const Positions> positions;
    };

    std::shared_ptr<const Positions> resolve(const FieldList& fields) const;

    std::vector<std::string_view> columns_;
    mutable Mutex mutex_;
    mutable std::vector<Resolved> resolved_ GUARDED_BY(mutex_); ///< The oldest first.
};

} // namespace detail

/// One line of a RecordTable. It is trivial, and all members of one type share their code, so long tables compile fast.
/// Its texts must be literals.
template <typename Record>
class RecordField {
public:
    /// `where` is a data member, or a lambda without captures that gives a reference into the record.
    template <typename Where>
    RecordField(const char* columnName, Where where, MemberId memberId, const char* helpText)
        : column{columnName}, name{columnName}, id{memberId}, help{helpText} {
        locate(where);
    }
    template <typename Where>
    RecordField(const char* columnName, Where where, const char* helpText = "")
        : RecordField{columnName, where, Class::anyId, helpText} {}

    /// For an automation member that is not named after its column.
    RecordField named(const char* memberName) const {
        auto renamed = *this;
        renamed.name = memberName;
        return renamed;
    }

    void load(const TField& field, Record& record) const { operations_->load(field, record, member_); }
    db::Value cell(const Record& record) const { return operations_->cell(record, member_); }
    SqlText literal(const Record& record) const { return cellLiteral(cell(record)); }
    Variant get(const Record& record) const { return operations_->get(record, member_); }
    void set(Record& record, const Variant& value) const { operations_->set(record, member_, value); }
    const TypeName& type() const { return operations_->type; }

    std::string_view column;
    std::string_view name;
    MemberId id;
    std::string_view help; ///< Only a field that has one becomes an automation member.

private:
    /// Stands for a pointer to a member of any type; only the operations made for that type convert it back.
    using AnyMember = char Record::*;

    struct Operations {
        void (*load)(const TField&, Record&, AnyMember);
        db::Value (*cell)(const Record&, AnyMember);
        Variant (*get)(const Record&, AnyMember);
        void (*set)(Record&, AnyMember, const Variant&);
        TypeName type;
    };

    template <typename T>
    struct ByMember {
        static auto& in(auto& record, AnyMember member) { return record.*reinterpret_cast<T Record::*>(member); }
    };

    template <typename Reach>
    struct ByFunction {
        static auto& in(auto& record, AnyMember) { return Reach{}(record); }
    };

    template <typename T, typename Way>
    struct OperationsOf {
        static void load(const TField& field, Record& record, AnyMember at) {
            detail::readField(field, Way::in(record, at));
        }
        static db::Value cell(const Record& record, AnyMember at) { return detail::memberCell(Way::in(record, at)); }
        static Variant get(const Record& record, AnyMember at) { return toVariant(Way::in(record, at)); }
        static void set(Record& record, AnyMember at, const Variant& value) {
            Way::in(record, at) = fromVariant<T>(value);
        }
        static constexpr Operations table{load, cell, get, set, Marshal<T>::type};
    };

    template <typename T, typename Base>
    void locate(T Base::* member) {
        member_ = reinterpret_cast<AnyMember>(static_cast<T Record::*>(member));
        operations_ = &OperationsOf<T, ByMember<T>>::table;
    }

    template <typename Reach>
    void locate(Reach reach) {
        using T = std::remove_reference_t<decltype(reach(std::declval<Record&>()))>;
        operations_ = &OperationsOf<T, ByFunction<Reach>>::table;
    }

    AnyMember member_ = nullptr;
    const Operations* operations_ = nullptr;
};

/// It never changes, and any number of threads may use it.
template <typename R>
class RecordTable {
public:
    using Record = R;
    using Field = RecordField<Record>;

    RecordTable(std::initializer_list<Field> fields) : fields_{fields} {
        for (const auto& field : fields_) columns_.add(field.column);
    }

    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

    /// From the dataset's current row.
    void load(const TXKavSet& row, Record& record, MissingColumns missing = MissingColumns::fail) const {
        const auto positions = columns_.positionsIn(row, missing);
        for (std::size_t index = 0; index < fields_.size(); ++index)
            if (const auto position = (*positions)[index]) fields_[index].load(row.Fields(*position), record);
    }

    /// Sets every field of the dataset's current or new row, for its next Post. An identity column is left out.
    void store(const Record& record, TXKavSet& row, MissingColumns missing = MissingColumns::fail) const {
        const auto positions = columns_.positionsIn(row, missing);
        for (std::size_t index = 0; index < fields_.size(); ++index) {
            const auto position = (*positions)[index];
            if (position && !row.Fields(*position).column().identity)
                row.Fields(*position) = fields_[index].cell(record);
        }
    }

    /// "A,B"
    SqlText columnList() const { return columns_.columnList(); }
    /// "'x',12.0", as sql() writes them.
    SqlText valueList(const Record& record) const {
        SqlText list;
        for (const auto& field : fields_) list.add(",", field.literal(record));
        return list;
    }
    /// "A='x',B=12.0"
    SqlText assignments(const Record& record) const {
        SqlText list;
        for (const auto& field : fields_) list.add(",", sql("{}={}", sqlName(field.column), field.literal(record)));
        return list;
    }

    /// By the column's or the member's name, in any case; null for an unknown one.
    const Field* find(std::string_view name) const {
        for (const auto& field : fields_)
            if (sameText(field.column, name) || sameText(field.name, name)) return &field;
        return nullptr;
    }
    /// EFieldNotFound for an unknown name.
    const Field& operator[](std::string_view name) const {
        if (const auto* field = find(name)) return *field;
        throw EFieldNotFound{name};
    }

private:
    std::vector<Field> fields_;
    detail::ColumnMap columns_;
};

} // namespace talvoren
