#pragma once

#include "platform/automation/thunks.hpp"

#include <typeinfo>

// Class tables; include this only in the source file that holds one. docs/architecture.md has the whole story.
//
//     const Class& TFatUst::staticClass() {
//         static const Class table = Class::of<TFatUst>("IFatUst", "{213ACF33-2FFD-4A21-8EB8-C6A94C95E66D}")
//             .record(&TFatUst::header)
//             .property(202, "CariKod", &TFatUst::CariKod, &TFatUst::SetCariKod, "Account code; must exist")
//             .field(203, "FATIRS_NO", &TGnlUst::FATIRS_NO, "Document number")
//             .field(209, "TIPI", &TGnlUst::TIPI, "Invoice type").range(0, 8)
//             .method("YeniNumara", &TFatUst::YeniNumara, "Seri, Numara", "The next free number")
//             .build();
//         return table;
//     }

namespace talvoren {

/// The part of ClassBuilder that does not depend on the class. A mistake in a table raises std::logic_error.
class TableDraft {
public:
    TableDraft(std::string_view interfaceName, std::string_view interfaceId);

    Class build();

protected:
    using Binding = thunks::Binding;

    void addProperty(MemberId id, std::string_view name, const Binding& get, const Binding& put, std::string_view help);
    void addField(MemberId id, std::string_view name, const Binding& access, std::string_view help);
    void addMethod(MemberId id, std::string_view name, const Binding& call, std::string_view parameters,
                   std::string_view help);
    void addEvent(MemberId id, std::string_view name, std::string_view parameters, std::string_view help);
    void addInterface(std::string_view name, std::string_view id);
    void addRecord(const std::type_info& type, RefCounted& place);
    RefCounted& recordPlace(const std::type_info& type, std::string_view fieldName) const;
    void setItems(const Binding& items);
    void setBase(const Class& base) { definition_.base = &base; }
    Member& lastMember();

private:
    struct Record {
        const std::type_info* type;
        Ref<RefCounted> place;
    };

    Class::Definition definition_;
    std::vector<Record> records_;
};

/// Wherever a function is asked for, it is a member function of T or of a base, or a lambda or function whose first
/// parameter is `T&`. Its other parameters may be anything in marshal.hpp, by value or const reference, and:
///
/// - `U&`: an object that must not be Nothing (`Ref<U>` and `U*` may be)
/// - `V&`: an out parameter; the last one is the result of a function that has none, and may be left out
/// - `std::optional<V>`: may be left out
/// - `Arguments`: all further arguments
///
/// Every kind of member can be given without its id.
template <typename T>
class ClassBuilder : public TableDraft {
public:
    using TableDraft::TableDraft;

    template <typename Base>
    ClassBuilder& inherits() {
        static_assert(std::is_base_of_v<Base, T>);
        setBase(Base::staticClass());
        return *this;
    }

    /// A further interface that the class answers to.
    ClassBuilder& implements(std::string_view name, std::string_view interfaceId = {}) {
        addInterface(name, interfaceId);
        return *this;
    }

    /// A property with arguments names them: "Alan(Sira)"; its setter takes the value last. The getter may be a data
    /// member, or nullptr for a property that can only be written.
    template <typename Get, typename Put>
    ClassBuilder& property(MemberId id, std::string_view name, Get get, Put put, std::string_view help) {
        addProperty(id, name, thunks::bind<T>(get), thunks::bind<T>(put), help);
        return *this;
    }
    template <typename Get>
    ClassBuilder& property(MemberId id, std::string_view name, Get get, std::string_view help) {
        return property(id, name, get, nullptr, help);
    }
    template <typename Get, typename Put>
    ClassBuilder& property(std::string_view name, Get get, Put put, std::string_view help) {
        return property(Class::anyId, name, get, put, help);
    }
    template <typename Get>
    ClassBuilder& property(std::string_view name, Get get, std::string_view help) {
        return property(Class::anyId, name, get, nullptr, help);
    }

    /// Says where the fields of a record type are from here on: a data member of T, or a function giving a reference.
    template <typename Reach>
    ClassBuilder& record(Reach reach) {
        addRecord(typeid(Reached<Reach>), *makeObject<thunks::ReachedPlace<T, Reached<Reach>, Reach>>(reach));
        return *this;
    }
    /// The same for a record that is reached one way to be read and another to be written.
    template <typename Read, typename Write>
    ClassBuilder& record(Read read, Write write) {
        using Record = Reached<Write>;
        addRecord(typeid(Record), *makeObject<thunks::SplitPlace<T, Record, Read, Write>>(read, write));
        return *this;
    }

    /// A property that is a plain value: a data member of T, of a base, or of a record named before; or a function
    /// giving a reference to it.
    template <typename Where>
    ClassBuilder& field(MemberId id, std::string_view name, Where where, std::string_view help) {
        addField(id, name, bindField(where, name), help);
        return *this;
    }
    template <typename Where>
    ClassBuilder& field(std::string_view name, Where where, std::string_view help) {
        return field(Class::anyId, name, where, help);
    }

    /// A field for each line of a table that has a help text. The table's `Record` was named before, and its lines have
    /// `id`, `name`, `help`, `type()`, `get(record)` and `set(record, value)`.
    template <typename Table>
    ClassBuilder& fields(const Table& table) {
        using Stored = typename Table::Record;
        for (const auto& line : table) {
            if (line.help.empty()) continue;
            auto& record = static_cast<thunks::Place<Stored>&>(recordPlace(typeid(Stored), line.name));
            addField(line.id, line.name, thunks::TableField<Stored, typename Table::Field>::bind(record, line),
                     line.help);
        }
        return *this;
    }

    /// `parameters` names each one: "Kod, Depo = 0, var Toplam". "= text" is what a left-out argument stands for, and
    /// "var" makes an out parameter start with the caller's value. One name more than the function has parameters
    /// lets the caller pass a variable for its result.
    template <typename F>
    ClassBuilder& method(MemberId id, std::string_view name, F function, std::string_view parameters,
                         std::string_view help) {
        addMethod(id, name, thunks::bind<T>(function), parameters, help);
        return *this;
    }
    template <typename F>
    ClassBuilder& method(MemberId id, std::string_view name, F function, std::string_view help) {
        return method(id, name, function, {}, help);
    }
    template <typename F>
    ClassBuilder& method(std::string_view name, F function, std::string_view parameters, std::string_view help) {
        return method(Class::anyId, name, function, parameters, help);
    }
    template <typename F>
    ClassBuilder& method(std::string_view name, F function, std::string_view help) {
        return method(Class::anyId, name, function, {}, help);
    }

    /// Lists an event that T, an EventSource (events.hpp), fires.
    ClassBuilder& event(MemberId id, std::string_view name, std::string_view parameters, std::string_view help) {
        addEvent(id, name, parameters, help);
        return *this;
    }

    /// What For Each goes through: a function that gives a std::vector.
    template <typename F>
    ClassBuilder& items(F function) {
        setItems(thunks::bind<T>(function));
        return *this;
    }

    /// Calls `add(*this)`, for members that come from a loop or from another file.
    template <typename Add>
    ClassBuilder& with(const Add& add) {
        add(*this);
        return *this;
    }

    // These qualify the member before them.
    ClassBuilder& readOnly() {
        lastMember().put = {};
        return *this;
    }
    /// A put outside the bounds is a range error.
    ClassBuilder& range(std::int64_t lowest, std::int64_t highest) {
        lastMember().range = {lowest, highest};
        return *this;
    }
    /// Callable, but left out of every listing.
    ClassBuilder& hidden() {
        lastMember().hidden = true;
        return *this;
    }
    /// What `object(...)` and the object's plain value mean. A member with id 0 is that already.
    ClassBuilder& asDefault() {
        lastMember().isDefault = true;
        return *this;
    }

private:
    template <typename Reach>
    using Reached = std::remove_reference_t<decltype(thunks::applyTo(std::declval<Reach>(), std::declval<T&>()))>;

    template <typename Reach>
    Binding bindField(Reach reach, std::string_view) const {
        return thunks::Field<Reached<Reach>>::bind(*makeObject<thunks::ReachedPlace<T, Reached<Reach>, Reach>>(reach));
    }
    template <typename V, typename Record>
        requires(!std::is_base_of_v<Record, T>)
    Binding bindField(V Record::* member, std::string_view name) const {
        auto& record = static_cast<thunks::Place<Record>&>(recordPlace(typeid(Record), name));
        return thunks::Field<V>::bind(*makeObject<thunks::RecordField<Record, V>>(record, member));
    }
};

} // namespace talvoren
