#pragma once

#include "platform/automation/class.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/short_text.hpp"

// How each C++ type crosses the automation boundary. Specialise Marshal to add one.

namespace talvoren {

template <typename T>
struct Marshal;

template <typename T>
T fromVariant(const Variant& value) {
    return Marshal<T>::from(value);
}

template <typename T>
Variant toVariant(const T& value) {
    return Marshal<T>::to(value);
}

/// The first character as a byte of code page 1254; 0 for an empty text.
char letterOf(const Variant& value);
/// The reverse of letterOf.
Variant letterText(char letter);
/// Null for Nothing, and for the Empty and Null of clients that have no Nothing.
Object* objectOf(const Variant& value);

template <typename T>
constexpr TypeName objectTypeName() {
    if constexpr (requires { &T::staticClass; })
        return {"Object", &T::staticClass};
    else
        return {"Object"};
}

template <typename T>
struct PlainMarshal {
    static Variant to(const T& value) { return value; }
};

template <>
struct Marshal<Variant> : PlainMarshal<Variant> {
    static constexpr TypeName type{"Variant"};
    static Variant from(const Variant& value) { return value; }
};

template <>
struct Marshal<bool> : PlainMarshal<bool> {
    static constexpr TypeName type{"Boolean"};
    static bool from(const Variant& value) { return value.toBool(); }
};

/// Clients see every whole number as 32 bits unless it is declared with, or needs, more. One that does not fit the C++
/// type is a range error.
template <std::integral T>
struct Marshal<T> {
    static constexpr bool wide = std::same_as<T, std::int64_t>;
    static constexpr TypeName type{wide ? "LongLong" : "Long"};
    static T from(const Variant& value) {
        if constexpr (std::same_as<T, std::int32_t>)
            return value.toInt32();
        else
            return narrow<T>(value.toInt64());
    }
    static Variant to(T value) {
        if (!wide && std::in_range<std::int32_t>(value)) return static_cast<std::int32_t>(value);
        return narrow<std::int64_t>(value);
    }
};

template <>
struct Marshal<char> {
    static constexpr TypeName type{"String"};
    static char from(const Variant& value) { return letterOf(value); }
    static Variant to(char letter) { return letterText(letter); }
};

/// As its underlying type, so an enumeration of `char` is a letter. Values without a name pass (see `range`).
template <typename T>
    requires std::is_enum_v<T>
struct Marshal<T> {
    using Stored = std::underlying_type_t<T>;
    static constexpr TypeName type = Marshal<Stored>::type;
    static T from(const Variant& value) { return static_cast<T>(Marshal<Stored>::from(value)); }
    static Variant to(T value) { return Marshal<Stored>::to(static_cast<Stored>(value)); }
};

template <>
struct Marshal<float> : PlainMarshal<float> {
    static constexpr TypeName type{"Single"};
    static float from(const Variant& value) { return value.toSingle(); }
};

template <>
struct Marshal<double> : PlainMarshal<double> {
    static constexpr TypeName type{"Double"};
    static double from(const Variant& value) { return requireFinite(value.toDouble()); }
};

template <>
struct Marshal<Currency> : PlainMarshal<Currency> {
    static constexpr TypeName type{"Currency"};
    static Currency from(const Variant& value) { return value.toCurrency(); }
};

template <>
struct Marshal<DateTime> : PlainMarshal<DateTime> {
    static constexpr TypeName type{"Date"};
    static DateTime from(const Variant& value) { return value.toDate(); }
};

template <>
struct Marshal<std::string> : PlainMarshal<std::string> {
    static constexpr TypeName type{"String"};
    static std::string from(const Variant& value) { return value.toText(); }
};

template <>
struct Marshal<std::string_view> : PlainMarshal<std::string_view> {
    static constexpr TypeName type{"String"};
};

template <>
struct Marshal<const char*> : PlainMarshal<const char*> {
    static constexpr TypeName type{"String"};
};

template <int N>
struct Marshal<ShortText<N>> {
    static constexpr TypeName type{"String"};
    static ShortText<N> from(const Variant& value) { return value.toText(); }
    static Variant to(const ShortText<N>& text) { return text.str(); }
};

template <>
struct Marshal<Bytes> : PlainMarshal<Bytes> {
    static constexpr TypeName type{"Byte()"};
    static Bytes from(const Variant& value) { return value.toBytes(); }
};

/// An array that starts at 0.
template <typename T>
struct Marshal<std::vector<T>> {
    static constexpr TypeName type{"Variant()"};
    static std::vector<T> from(const Variant& value) {
        std::vector<T> items;
        for (const auto& item : value.array().items()) items.push_back(fromVariant<T>(item));
        return items;
    }
    static Variant to(const std::vector<T>& items) {
        std::vector<Variant> values;
        values.reserve(items.size());
        for (const auto& item : items) values.push_back(toVariant<T>(item));
        return Variant::list(std::move(values));
    }
};

/// An argument that may be left out; as a result, no value is Empty.
template <typename T>
struct Marshal<std::optional<T>> {
    static constexpr TypeName type = Marshal<T>::type;
    static std::optional<T> from(const Variant& value) {
        if (value.isMissing()) return std::nullopt;
        return fromVariant<T>(value);
    }
    static Variant to(const std::optional<T>& value) { return value ? toVariant(*value) : Variant{}; }
};

template <std::derived_from<Object> T>
struct Marshal<T*> {
    static constexpr TypeName type = objectTypeName<T>();
    static T* from(const Variant& value) {
        auto* object = objectOf(value);
        auto* typed = dynamic_cast<T*>(object);
        if (object && !typed) throw AutomationError{ResultCode::TypeMismatch, object->typeName()};
        return typed;
    }
    static Variant to(T* object) { return Variant::of(object); }
};

template <typename T>
struct Marshal<Ref<T>> : PlainMarshal<Ref<T>> {
    static constexpr TypeName type = objectTypeName<T>();
    static Ref<T> from(const Variant& value) { return Marshal<T*>::from(value); }
};

} // namespace talvoren
