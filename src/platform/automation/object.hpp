#pragma once

#include "platform/automation/variant.hpp"

#include <initializer_list>
#include <optional>

namespace talvoren {

class Class;

using MemberId = std::int32_t;
inline constexpr MemberId defaultMemberId = 0;

enum class InvokeKind : std::uint8_t {
    /// Reads a property or calls a method.
    Get,
    /// The value is the last argument.
    Put,
    /// A script's Set. Class tables treat it as Put.
    PutObject,
};

struct Argument {
    Variant value;
    /// The callee has stored an out value, which the caller copies to its variable.
    bool written = false;

    void write(Variant out) {
        value = std::move(out);
        written = true;
    }
};
using Arguments = std::span<Argument>;
std::vector<Argument> argumentsOf(std::span<const Variant> values);

/// Objects with the same key give the same ids to the same names.
enum class LookupKey : std::uint64_t { None = 0 };
/// A key that was never given before.
LookupKey newLookupKey();

/// Anything a client can hold. Make one with makeObject. Most describe their members by a class table (binding.hpp):
///
///     static const Class& staticClass();
///     const Class& objectClass() const override { return staticClass(); }
///
/// Those whose members are known only at run time override the late binding itself.
class Object : public RefCounted {
public:
    ~Object() override;

    /// Without an override, a table with no members.
    virtual const Class& objectClass() const;

    // Late binding; by default through objectClass(). The caller holds a reference for the length of the call.
    virtual std::string typeName() const;
    /// Case-blind.
    virtual std::optional<MemberId> findMember(std::string_view name);
    virtual Variant invoke(MemberId id, InvokeKind kind, Arguments arguments);
    /// Hears of each failure of one of its table's members before the caller does.
    virtual void memberFailed(const std::exception& failure) noexcept;
    /// None when what findMember says must not be remembered, as for an object without a table.
    virtual LookupKey lookupKey() const;
    /// What For Each goes through. MemberNotFound for what is no collection.
    virtual std::vector<Variant> enumerate();

    // By name; UnknownName when there is no such member.
    MemberId memberId(std::string_view name);
    Variant getProperty(std::string_view name) { return callMethod(name); }
    void putProperty(std::string_view name, Variant value);
    Variant callMethod(std::string_view name, std::initializer_list<Variant> arguments = {});

    /// What clients see as the object's address: positive, and reused only after two thousand million others.
    std::int32_t objectHandle();
    /// Null when the object is dead, or the number never was a handle.
    static Ref<Object> fromHandle(std::int32_t handle);
    static std::size_t liveCount();

protected:
    Object();

private:
    std::atomic<std::int32_t> handle_{0};
};

/// A member named at one place in a program. It looks the name up again only when the object's class changes.
class MemberSite {
public:
    explicit MemberSite(std::string name) : name_{std::move(name)} {}

    const std::string& name() const { return name_; }
    /// UnknownName when the object has no such member.
    MemberId id(Object& object) {
        if (const auto key = object.lookupKey(); key != key_ || key == LookupKey::None) {
            id_ = object.memberId(name_);
            key_ = key;
        }
        return id_;
    }
    Variant invoke(Object& object, InvokeKind kind, Arguments arguments) {
        return object.invoke(id(object), kind, arguments);
    }

private:
    std::string name_;
    LookupKey key_ = LookupKey::None;
    MemberId id_ = defaultMemberId;
};

} // namespace talvoren
