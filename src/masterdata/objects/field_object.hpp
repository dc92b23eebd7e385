#pragma once

#include "platform/automation/class.hpp"
#include "root/objects/merkez.hpp"

#include <span>
#include <variant>

namespace talvoren {

enum class FieldKind { text, real, date, smallInteger, integer };

/// A property, and the column of the same name.
struct FieldSpec {
    MemberId id;
    std::string_view name;
    FieldKind kind;
    std::string_view help;
};

/// An interface whose properties are the columns of one table, all of them.
struct FieldInterface {
    enum class Parent { IMerkez, none };

    std::string_view name;
    std::string_view id;
    std::span<const FieldSpec> fields;
    Parent parent = Parent::IMerkez;
};

/// The values of one row. It checks nothing but the range of small integers, and needs no session.
class FieldObject : public TMerkez {
public:
    using Value = std::variant<std::string, double, DateTime, std::int32_t>;

    static Value emptyValue(FieldKind kind);

    /// Another object of the same class, with every value empty.
    virtual Ref<FieldObject> blank() const = 0;

    int fieldCount() const { return static_cast<int>(values_.size()); }
    Value& operator[](std::size_t index) { return values_[index]; }

    // By the property's name, in any case.
    std::string& text(std::string_view name) { return std::get<std::string>(named(name)); }
    double& real(std::string_view name) { return std::get<double>(named(name)); }
    DateTime& date(std::string_view name) { return std::get<DateTime>(named(name)); }
    std::int32_t& integer(std::string_view name) { return std::get<std::int32_t>(named(name)); }

    /// Gives a text the fallback unless, trimmed, it is one of these letters.
    void limitTo(std::string_view name, std::string_view letters, char fallback);

protected:
    FieldObject(const FieldInterface& interface, TKernel* kernel);
    static Class classOf(const FieldInterface& interface);

private:
    Value& named(std::string_view name);

    std::span<const FieldSpec> fields_;
    std::vector<Value> values_;
};

template <const FieldInterface& interface>
class FieldObjectOf final : public FieldObject {
public:
    static const Class& staticClass() {
        static const Class table = classOf(interface);
        return table;
    }
    const Class& objectClass() const override { return staticClass(); }

    /// One that a client creates has no kernel.
    explicit FieldObjectOf(TKernel* kernel = nullptr) : FieldObject{interface, kernel} {}

    Ref<FieldObject> blank() const override { return makeObject<FieldObjectOf>(); }
};

/// Whether the text is exactly one of these letters.
bool isOneOf(std::string_view text, std::string_view letters);

} // namespace talvoren
