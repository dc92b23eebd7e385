#pragma once

#include "platform/automation/failure.hpp"
#include "platform/automation/ref.hpp"
#include "platform/base/date_time.hpp"
#include "platform/base/format_settings.hpp"
#include "platform/base/text.hpp"

#include <compare>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace talvoren {

class Object;
class VariantArray;

/// Automation's own numbers, as a script's VarType gives them.
enum class VarType : std::uint16_t {
    Empty = 0,
    Null = 1,
    Int16 = 2,
    Int32 = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    Text = 8,
    /// Also Nothing.
    Object = 9,
    /// An argument that the caller left out.
    Missing = 10,
    Boolean = 11,
    Byte = 17,
    Int64 = 20,
    Array = 0x200C,
    Bytes = 0x2011,
};

/// An exact amount with four decimals.
struct Currency {
    static constexpr std::int64_t scale = 10'000;
    std::int64_t scaled = 0;

    /// Halves go to the even neighbour. Overflow beyond 64 bits.
    static Currency of(double amount);
    double toDouble() const { return static_cast<double>(scaled) / scale; }
    auto operator<=>(const Currency&) const = default;
};

/// A value of any automation type, in 16 bytes. Copies share their text, array or bytes until one is changed.
class Variant {
public:
    Variant() = default;
    template <std::same_as<bool> Boolean>
    Variant(Boolean value) : Variant{VarType::Boolean, value ? -1 : 0} {}
    Variant(std::uint8_t value) : Variant{VarType::Byte, value} {}
    Variant(std::int16_t value) : Variant{VarType::Int16, value} {}
    Variant(std::int32_t value) : Variant{VarType::Int32, value} {}
    Variant(std::int64_t value) : Variant{VarType::Int64, value} {}
    Variant(float value) : type_{VarType::Single}, payload_{.real = value} {}
    Variant(double value) : type_{VarType::Double}, payload_{.real = value} {}
    Variant(Currency value) : Variant{VarType::Currency, value.scaled} {}
    Variant(DateTime value) : type_{VarType::Date}, payload_{.real = value.days()} {}
    Variant(std::string text);
    Variant(std::string_view text) : Variant{std::string{text}} {}
    Variant(const char* text) : Variant{std::string{text}} {}
    Variant(VariantArray array);
    Variant(Bytes bytes);
    template <typename T>
    Variant(const Ref<T>& object) : Variant{of(object.get())} {}
    /// A letter or a number? Say which.
    Variant(char) = delete;
    Variant(std::nullptr_t) = delete;

    static Variant null() { return {VarType::Null, 0}; }
    static Variant missing() { return {VarType::Missing, 0}; }
    static Variant nothing() { return of(nullptr); }
    static Variant of(Object* object);
    /// A one-dimensional array that starts at 0.
    static Variant list(std::vector<Variant> items);

    Variant(const Variant& other) noexcept : type_{other.type_}, counted_{other.counted_}, payload_{other.payload_} {
        if (counted_) payload_.shared->addRef();
    }
    Variant(Variant&& other) noexcept
        : type_{std::exchange(other.type_, VarType::Empty)},
          counted_{std::exchange(other.counted_, false)},
          payload_{std::exchange(other.payload_, {})} {}
    Variant& operator=(Variant other) noexcept {
        std::swap(type_, other.type_);
        std::swap(counted_, other.counted_);
        std::swap(payload_, other.payload_);
        return *this;
    }
    ~Variant() {
        if (counted_) payload_.shared->release();
    }

    VarType type() const { return type_; }
    bool isEmpty() const { return type_ == VarType::Empty; }
    bool isNull() const { return type_ == VarType::Null; }
    bool isMissing() const { return type_ == VarType::Missing; }
    bool isText() const { return type_ == VarType::Text; }
    bool isObject() const { return type_ == VarType::Object; }
    bool isNothing() const { return isObject() && !counted_; }
    bool isArray() const { return type_ == VarType::Array; }
    bool isBytes() const { return type_ == VarType::Bytes; }
    /// Byte, Int16, Int32 or Int64.
    bool isInteger() const {
        return type_ == VarType::Int32 || type_ == VarType::Int16 || type_ == VarType::Byte || type_ == VarType::Int64;
    }
    /// An integer, Single, Double or Currency.
    bool isNumber() const { return isInteger() || isReal() || type_ == VarType::Currency; }

    // The content as it is stored; TypeMismatch for any other subtype.
    const std::string& text() const;
    const VariantArray& array() const;
    const Bytes& bytes() const;
    /// Null for Nothing. ObjectRequired for what is no object.
    Object* object() const;
    // The same to write to: they first take a copy of their own if the content is shared.
    std::string& editText();
    VariantArray& editArray();
    Bytes& editBytes();

    // Conversions. Empty is 0 or ""; true is -1; fractions round to the even neighbour; an object stands for its
    // default member. They raise AutomationError: TypeMismatch, Overflow, InvalidUseOfNull, or ObjectRequired for
    // Nothing.
    bool toBool(const FormatSettings& = FormatSettings::standard()) const;
    std::uint8_t toByte(const FormatSettings& = FormatSettings::standard()) const;
    std::int16_t toInt16(const FormatSettings& = FormatSettings::standard()) const;
    std::int32_t toInt32(const FormatSettings& = FormatSettings::standard()) const;
    std::int64_t toInt64() const { return isInteger() ? payload_.whole : toInt64(FormatSettings::standard()); }
    std::int64_t toInt64(const FormatSettings&) const;
    float toSingle(const FormatSettings& = FormatSettings::standard()) const;
    double toDouble() const { return isReal() ? payload_.real : toDouble(FormatSettings::standard()); }
    double toDouble(const FormatSettings&) const;
    Currency toCurrency(const FormatSettings& = FormatSettings::standard()) const;
    /// Text may also be in the form 2026-12-31 23:59:59, whatever the settings.
    DateTime toDate(const FormatSettings& = FormatSettings::standard()) const;
    std::string toText(const FormatSettings& = FormatSettings::standard()) const;
    /// From bytes, an array of numbers, or text as its UTF-8.
    Bytes toBytes() const;
    Variant convertedTo(VarType type, const FormatSettings& = FormatSettings::standard()) const;
    /// An object's default member, followed until it is no object; any other value itself.
    Variant plainValue() const;

    /// Whether the value is unchanged; never raises. Numbers, dates and Booleans compare by value across subtypes, text
    /// exactly, objects by identity, arrays by content. Null and Empty equal only themselves, and text equals no
    /// number.
    friend bool operator==(const Variant& a, const Variant& b);

private:
    union Payload {
        std::int64_t whole = 0;
        double real;
        RefCounted* shared;
    };

    Variant(VarType type, std::int64_t whole) : type_{type}, payload_{.whole = whole} {}
    bool isReal() const { return type_ == VarType::Double || type_ == VarType::Single; }
    void hold(VarType type, RefCounted& shared);
    template <typename Content>
    Content& content(VarType type) const;
    template <typename Content>
    Content& ownContent(VarType type);

    VarType type_ = VarType::Empty;
    bool counted_ = false;
    Payload payload_;
};

/// The number that a text spells: 12, -1.5E3, 1,234.5 (only with groups of three), &HFF, &O17. Int64 when it is whole
/// and written without a fraction, else Double; Empty when it is no number.
Variant parseNumber(std::string_view text, const FormatSettings& = FormatSettings::standard());
/// What Variant::toDate makes of a text.
std::optional<DateTime> parseDateText(std::string_view text, const FormatSettings& = FormatSettings::standard());

/// The indexes of one dimension; an empty one has upper = lower - 1.
struct ArrayBounds {
    std::int32_t lower = 0;
    std::int32_t upper = -1;

    std::size_t count() const { return static_cast<std::size_t>(std::int64_t{upper} - lower + 1); }
    bool operator==(const ArrayBounds&) const = default;
};

/// Wrong bounds and indexes raise BadIndex, an absurd size OutOfMemory.
class VariantArray {
public:
    /// No dimensions yet.
    VariantArray() = default;
    /// Filled with Empty.
    explicit VariantArray(std::vector<ArrayBounds> bounds);
    explicit VariantArray(std::vector<Variant> items, std::int32_t lower = 0);

    const std::vector<ArrayBounds>& bounds() const { return bounds_; }
    std::size_t size() const { return items_.size(); }
    /// The first index runs fastest.
    std::span<Variant> items() { return items_; }
    std::span<const Variant> items() const { return items_; }

    Variant& at(std::span<const std::int32_t> indexes) { return items_[offsetOf(indexes)]; }
    const Variant& at(std::span<const std::int32_t> indexes) const { return items_[offsetOf(indexes)]; }
    Variant& at(std::int32_t index) { return at({&index, 1}); }
    const Variant& at(std::int32_t index) const { return at({&index, 1}); }

    /// Keeps the items. Only the upper bound of the last dimension may change.
    void resize(std::vector<ArrayBounds> bounds);

    bool operator==(const VariantArray&) const = default;

private:
    std::size_t offsetOf(std::span<const std::int32_t> indexes) const;

    std::vector<ArrayBounds> bounds_;
    std::vector<Variant> items_;
};

} // namespace talvoren
