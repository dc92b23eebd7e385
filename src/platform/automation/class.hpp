#pragma once

#include "platform/automation/object.hpp"

#include <memory>

namespace talvoren {

template <typename T>
class ClassBuilder;

/// A parameter's or result's type, as the reference manual shows it.
struct TypeName {
    std::string_view name;
    /// Set for an object of a class with a table. A function, because tables refer to each other.
    const Class& (*objectClass)() = nullptr;

    /// Empty for no result.
    std::string text() const;
};

enum class Passing : std::uint8_t {
    In,
    Optional,
    Out,
    InOut,
    /// All further arguments.
    Rest,
    /// Takes a copy of the function's result.
    Result,
};

struct Parameter {
    TypeName type;
    Passing passing = Passing::In;
    std::string name;
    /// What an Optional parameter takes when it is left out.
    Variant fallback = Variant::missing();
};

/// Calls a C++ function with converted arguments: exactly one for each parameter, and the rest behind them.
class Thunk : public RefCounted {
public:
    virtual Variant call(Object& self, Arguments arguments) const = 0;
};

/// One way into a member: the method itself, a getter or a setter.
struct Accessor {
    Ref<Thunk> thunk;
    std::vector<Parameter> parameters;
    TypeName result;

    explicit operator bool() const { return static_cast<bool>(thunk); }
    /// Checks the count, fills in what was left out, and returns the result or else the last out parameter.
    Variant call(Object& self, Arguments arguments, std::string_view memberName) const;
};

enum class MemberKind : std::uint8_t { Property, Method, Event };

struct Member {
    struct Range {
        std::int64_t lowest;
        std::int64_t highest;
    };

    MemberId id;
    std::string name;
    MemberKind kind;
    std::string help;
    Accessor get;
    Accessor put;
    std::optional<Range> range;
    bool hidden = false;
    bool isDefault = false;

    Variant invoke(Object& self, InvokeKind how, Arguments arguments) const;
    /// Those that a caller writes behind the name: for a property, without its value.
    std::span<const Parameter> parameters() const;
    TypeName type() const;
};

/// The members of one interface. It serves late binding, member listing and the reference manual.
class Class {
public:
    /// Begins the table of T (see binding.hpp).
    template <typename T>
    static ClassBuilder<T> of(std::string_view interfaceName, std::string_view interfaceId = {}) {
        return ClassBuilder<T>{interfaceName, interfaceId};
    }

    struct Interface {
        std::string name;
        std::string id;
    };
    struct Definition {
        /// The class's own first.
        std::vector<Interface> interfaces;
        const Class* base = nullptr;
        /// Those without an id of their own have `anyId`.
        std::vector<Member> members;
        std::vector<Member> events;
        Ref<Thunk> items;
    };
    static constexpr MemberId anyId = -1;

    /// std::logic_error when a name or an id occurs twice.
    explicit Class(Definition definition);
    Class(const Class&) = delete;
    Class& operator=(const Class&) = delete;
    ~Class();

    const std::string& name() const { return definition_.interfaces.front().name; }
    const std::string& interfaceId() const { return definition_.interfaces.front().id; }
    /// The name without its leading I.
    std::string typeName() const;
    const Class* base() const { return definition_.base; }
    LookupKey lookupKey() const { return lookupKey_; }
    /// By name or "{IID}", inherited interfaces included.
    bool implements(std::string_view nameOrId) const;

    /// The inherited ones first. A member replaces an inherited one of the same name.
    std::span<const Member> members() const { return definition_.members; }
    std::span<const Member> events() const { return definition_.events; }
    const Member* find(std::string_view name) const;
    const Member* find(MemberId id) const;
    /// Null unless For Each can go through the objects.
    const Thunk* items() const { return definition_.items.get(); }

private:
    struct Index;

    void inherit(const Class& base);
    void buildIndex();

    Definition definition_;
    LookupKey lookupKey_ = newLookupKey();
    std::unique_ptr<Index> index_;
};

/// Appends the object's visible members in upper case, as NAME or NAME(PARAMETER,PARAMETER). A property that can be
/// both read and written appears twice. A null object adds nothing.
void DispUyeAdlariniListele(const Object* object, std::vector<std::string>& list, bool namesOnly);

} // namespace talvoren
