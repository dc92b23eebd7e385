/*
 * Boxes a variant's text, array and bytes in reference-counted objects and lays out the items of
 * arrays. The constructors make the box and hold() takes a reference to it; the readers check the
 * subtype before they cast the pointer back. The edit functions go through ownContent(), which
 * copies a shared box first, so that copies made earlier keep their content. VariantArray stores
 * its items flat, and its bounds decide how many there are and where each one lies.
 */
#include "platform/automation/variant.hpp"

#include "platform/automation/object.hpp"

#include <algorithm>

namespace talvoren {
namespace {

/// A gigabyte of variants.
constexpr std::size_t largestArray = std::size_t{1} << 26;

template <typename Content>
struct Shared final : RefCounted {
    explicit Shared(Content initial) : content(std::move(initial)) {}
    Content content;
};

template <typename Content>
Ref<Shared<Content>> share(Content content) {
    return makeObject<Shared<Content>>(std::move(content));
}

std::size_t itemCount(std::span<const ArrayBounds> bounds) {
    std::size_t count = bounds.empty() ? 0 : 1;
    for (const auto& dimension : bounds) {
        // Lower 0 with upper -1 is an empty dimension and passes; upper -2 does not.
        if (std::int64_t{dimension.upper} + 1 < dimension.lower) throw AutomationError{ResultCode::BadIndex};
        count *= dimension.count();
        // Checked after every factor: count is at most 2^26 before the next one and a dimension
        // has at most 2^32 indexes, so the product cannot wrap in 64 bits.
        if (count > largestArray) throw AutomationError{ResultCode::OutOfMemory};
    }
    return count;
}

bool isNumeric(const Variant& value) {
    return value.isNumber() || value.type() == VarType::Boolean || value.type() == VarType::Date;
}

} // namespace

Variant::Variant(std::string text) {
    // The temporary Ref lives until the end of the statement, so hold() has added its own
    // reference before that one goes.
    hold(VarType::Text, *share(std::move(text)));
}

Variant::Variant(VariantArray array) {
    hold(VarType::Array, *share(std::move(array)));
}

Variant::Variant(Bytes bytes) {
    hold(VarType::Bytes, *share(std::move(bytes)));
}

Variant Variant::of(Object* object) {
    Variant value{VarType::Object, 0};
    if (object) value.hold(VarType::Object, *object);
    return value;
}

Variant Variant::list(std::vector<Variant> items) {
    return VariantArray{std::move(items)};
}

// Releases nothing, so it is only for a variant that holds no counted content yet.
void Variant::hold(VarType type, RefCounted& shared) {
    shared.addRef();
    type_ = type;
    counted_ = true;
    payload_.shared = &shared;
}

template <typename Content>
Content& Variant::content(VarType type) const {
    if (type_ != type) throw AutomationError{ResultCode::TypeMismatch};
    // The cast relies on type_ alone, so each caller must pair a VarType with the Content that its
    // constructor boxed.
    return static_cast<Shared<Content>*>(payload_.shared)->content;
}

template <typename Content>
Content& Variant::ownContent(VarType type) {
    // The copy is complete before the assignment drops the old box, into which current points.
    if (const auto& current = content<Content>(type); payload_.shared->isShared()) *this = Variant{Content(current)};
    return content<Content>(type);
}

const std::string& Variant::text() const {
    return content<std::string>(VarType::Text);
}

const VariantArray& Variant::array() const {
    return content<VariantArray>(VarType::Array);
}

const Bytes& Variant::bytes() const {
    return content<Bytes>(VarType::Bytes);
}

Object* Variant::object() const {
    if (!isObject()) raiseObjectRequired();
    return counted_ ? static_cast<Object*>(payload_.shared) : nullptr;
}

std::string& Variant::editText() {
    return ownContent<std::string>(VarType::Text);
}

VariantArray& Variant::editArray() {
    return ownContent<VariantArray>(VarType::Array);
}

Bytes& Variant::editBytes() {
    return ownContent<Bytes>(VarType::Bytes);
}

bool operator==(const Variant& a, const Variant& b) {
    // Integers compare as integers, since as doubles 2^53 and 2^53 + 1 would be equal.
    if (a.isInteger() && b.isInteger()) return a.toInt64() == b.toInt64();
    if (a.type() == VarType::Currency && b.type() == VarType::Currency) return a.toCurrency() == b.toCurrency();
    if (isNumeric(a) && isNumeric(b)) return a.toDouble() == b.toDouble();
    if (a.type() != b.type()) return false;
    switch (a.type()) {
    case VarType::Text: return a.text() == b.text();
    case VarType::Object: return a.object() == b.object();
    case VarType::Array: return a.array() == b.array();
    case VarType::Bytes: return a.bytes() == b.bytes();
    // Only Empty, Null and Missing get here, and these have no content to compare.
    default: return true;
    }
}

VariantArray::VariantArray(std::vector<ArrayBounds> bounds) : bounds_{std::move(bounds)}, items_(itemCount(bounds_)) {}

VariantArray::VariantArray(std::vector<Variant> items, std::int32_t lower) : items_(std::move(items)) {
    const auto upper = std::int64_t{lower} + std::ssize(items_) - 1;
    if (!std::in_range<std::int32_t>(upper)) throw AutomationError{ResultCode::BadIndex};
    bounds_.push_back({lower, static_cast<std::int32_t>(upper)});
}

void VariantArray::resize(std::vector<ArrayBounds> bounds) {
    if (!bounds_.empty()) {
        const bool sameShape = bounds.size() == bounds_.size() && bounds.back().lower == bounds_.back().lower &&
                               std::equal(bounds.begin(), bounds.end() - 1, bounds_.begin());
        if (!sameShape) throw AutomationError{ResultCode::BadIndex};
    }
    // Growing 0..1 by 0..2 to 0..1 by 0..3 goes from 6 items to 8 and moves none, because the last
    // index runs slowest. bounds_ follows last, so that a refused size leaves the array as it was.
    items_.resize(itemCount(bounds));
    bounds_ = std::move(bounds);
}

std::size_t VariantArray::offsetOf(std::span<const std::int32_t> indexes) const {
    if (indexes.empty() || indexes.size() != bounds_.size()) throw AutomationError{ResultCode::BadIndex};
    std::size_t offset = 0;
    // From the last dimension to the first: with bounds 0..1 and 0..2, the indexes (1, 2) give 2,
    // then 2 * 2 + 1 = 5.
    for (auto i = indexes.size(); i-- > 0;) {
        const auto& dimension = bounds_[i];
        if (indexes[i] < dimension.lower || indexes[i] > dimension.upper) throw AutomationError{ResultCode::BadIndex};
        offset = offset * dimension.count() + static_cast<std::size_t>(std::int64_t{indexes[i]} - dimension.lower);
    }
    return offset;
}

} // namespace talvoren
