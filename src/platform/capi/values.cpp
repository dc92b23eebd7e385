/*
 * Converts between Variant and the plain C values that clients hold. Numbers are written straight
 * into the value; text, bytes, arrays and objects also get a Storage entry in a table shared by
 * all threads, and the entry's key goes into the value's storage field. importValue checks that
 * key first and then builds a Variant from the value. An entry stays in the table until clearValue
 * or releaseObject takes it out. Arrays recurse both ways, and a Storage owns the exported values
 * of its array's items.
 */
#include "platform/capi/values.hpp"

#include "platform/base/checked.hpp"
#include "platform/base/lasting.hpp"
#include "platform/base/mutex.hpp"
#include "platform/base/scope.hpp"
#include "platform/base/utf8.hpp"
#include "platform/capi/boundary.hpp"

#include <unordered_map>

namespace talvoren {
namespace {

/// What keeps a value's pointers and handle good until the client is done with it.
struct Storage final : RefCounted {
    explicit Storage(Variant held) : value{std::move(held)} {}

    Variant value;
    // Clears the items' own entries when the array's storage is destroyed, so a client clears only
    // the outermost value.
    ExportedValues items;
    std::vector<talvoren_bounds> bounds;
};

/// The values that clients hold, on any of their threads. Entries are destroyed outside the lock, because a dying
/// object may call back in.
class StorageTable {
public:
    std::uint64_t add(Ref<Storage> storage) {
        const MutexLock lock{mutex_};
        // Keys only go up, from 2^32 + 1, so a stale key finds nothing instead of somebody else's
        // newer value.
        entries_.emplace(++last_, std::move(storage));
        return last_;
    }

    // Returns a counted reference, so the storage survives for the caller even if another thread
    // takes the entry out meanwhile.
    Ref<Storage> find(std::uint64_t key) {
        const MutexLock lock{mutex_};
        const auto found = entries_.find(key);
        return found == entries_.end() ? nullptr : found->second;
    }

    Ref<Storage> take(std::uint64_t key) {
        const MutexLock lock{mutex_};
        // Extracting moves the entry out instead of destroying it here; the caller drops it once
        // the lock is gone.
        auto node = entries_.extract(key);
        return node ? std::move(node.mapped()) : nullptr;
    }

private:
    Mutex mutex_;
    std::unordered_map<std::uint64_t, Ref<Storage>> entries_ GUARDED_BY(mutex_);
    // Beyond any small number that a client might pass by mistake.
    std::uint64_t last_ GUARDED_BY(mutex_) = std::uint64_t{1} << 32;
};

/// What a client leaves unreleased must not be destroyed at exit, when its handlers may be gone.
StorageTable& table() {
    static Lasting<StorageTable> table;
    return table.value;
}

[[noreturn]] void refuse(std::string_view what) {
    throw AutomationError{ResultCode::InvalidArgument, what};
}

/// Also stops a client's array that contains itself.
ScopedValue<int> enterArray() {
    constexpr int deepestNesting = 64;
    thread_local int depth = 0;
    // The depth is counted per thread and shared by import and export. 64 levels pass and the 65th
    // is refused.
    if (depth == deepestNesting) refuse("arrays nested too deeply");
    return {depth, depth + 1};
}

Variant importText(const talvoren_span& span) {
    // A null pointer is accepted when the size is 0, as clientSpan then ignores it.
    const std::string_view text{clientSpan(span.data, span.size).data(), span.size};
    if (!utf8::isValid(text)) refuse("text that is not UTF-8");
    return text;
}

Variant importBytes(const talvoren_span& span) {
    const auto bytes = clientSpan(span.data, span.size);
    return Bytes(bytes.begin(), bytes.end());
}

Variant importArray(const talvoren_array& source) {
    const auto nesting = enterArray();
    std::vector<Variant> items;
    for (const auto& item : clientSpan(source.items, source.count)) items.push_back(importValue(item));
    // Without dimensions the array is a plain list, and the client's bounds are not read.
    if (source.dimensions == 0) return Variant::list(std::move(items));

    std::vector<ArrayBounds> bounds;
    for (const auto& [lower, upper] : clientSpan(source.bounds, source.dimensions)) bounds.push_back({lower, upper});
    VariantArray array{std::move(bounds)};
    // One size follows from the bounds and the other from the client's count. They must agree
    // before the move below, which would otherwise run past the array's end or leave elements
    // unset.
    if (array.size() != items.size()) refuse("an array whose count and bounds differ");
    std::move(items.begin(), items.end(), array.items().begin());
    return array;
}

talvoren_array exportArray(Storage& storage) {
    const auto nesting = enterArray();
    const auto& array = storage.value.array();
    for (const auto& item : array.items()) storage.items.add(item);
    for (const auto& [lower, upper] : array.bounds()) storage.bounds.push_back({lower, upper});
    // The data pointers are taken after the last item and bound have been added, because growing a
    // vector may move its contents.
    return {storage.items.values().data(), array.size(), storage.bounds.data(), storage.bounds.size()};
}

void exportStored(const Variant& value, talvoren_value& target) {
    const auto storage = makeObject<Storage>(value);
    if (value.isText()) target.as.text = {value.text().c_str(), value.text().size()};
    if (value.isBytes()) target.as.text = {reinterpret_cast<const char*>(value.bytes().data()), value.bytes().size()};
    if (value.isArray()) target.as.array = exportArray(*storage);
    target.storage = table().add(storage);
    // An object's handle is its storage key, so clearing the value and releasing the handle remove
    // the same entry.
    if (value.isObject()) target.as.object = target.storage;
}

} // namespace

Variant importValue(const talvoren_value& value) {
    // Storage 0 marks a value that the client built itself. Any other key must still be in the
    // table, which stops a value that was already cleared before its pointers are read.
    if (value.storage != 0 && !table().find(value.storage)) throw AutomationError{ResultCode::InvalidHandle};
    const auto& as = value.as;
    switch (value.type) {
    case TALVOREN_EMPTY: return {};
    case TALVOREN_NULL: return Variant::null();
    case TALVOREN_MISSING: return Variant::missing();
    case TALVOREN_BOOLEAN: return as.integer != 0;
    // The narrower types go through Variant's conversions rather than a cast, which would silently
    // drop the high bits.
    case TALVOREN_BYTE: return Variant{as.integer}.toByte();
    case TALVOREN_INT16: return Variant{as.integer}.toInt16();
    case TALVOREN_INT32: return Variant{as.integer}.toInt32();
    case TALVOREN_INT64: return as.integer;
    case TALVOREN_CURRENCY: return Currency{as.integer};
    case TALVOREN_SINGLE: return Variant{as.real}.toSingle();
    case TALVOREN_DOUBLE: return requireFinite(as.real);
    case TALVOREN_DATE: return Variant{as.real}.toDate();
    case TALVOREN_TEXT: return importText(as.text);
    case TALVOREN_BYTES: return importBytes(as.text);
    case TALVOREN_ARRAY: return importArray(as.array);
    case TALVOREN_OBJECT: return as.object == 0 ? Variant::nothing() : Variant{importObject(as.object)};
    case TALVOREN_REFERENCE:
        // One level only, so that the call below cannot go round in a circle of references.
        if (required(as.reference)->type == TALVOREN_REFERENCE) refuse("a reference to a reference");
        return importValue(*as.reference);
    default: refuse("a value of unknown type");
    }
}

talvoren_value exportValue(const Variant& value) {
    // The type number is passed on unchanged, so VarType and the TALVOREN_ constants must agree; a
    // new type needs a case here and in importValue.
    talvoren_value target{static_cast<std::int32_t>(value.type())};
    switch (value.type()) {
    case VarType::Empty:
    case VarType::Null:
    case VarType::Missing: break;
    case VarType::Boolean:
    case VarType::Byte:
    case VarType::Int16:
    case VarType::Int32:
    case VarType::Int64: target.as.integer = value.toInt64(); break;
    case VarType::Currency: target.as.integer = value.toCurrency().scaled; break;
    case VarType::Single:
    case VarType::Double:
    case VarType::Date: target.as.real = value.toDouble(); break;
    case VarType::Text:
    case VarType::Bytes:
    case VarType::Array:
    case VarType::Object:
        // An object value of nothing gets neither storage nor handle, and importValue reads handle
        // 0 back as nothing.
        if (!value.isNothing()) exportStored(value, target);
    }
    return target;
}

void clearValue(talvoren_value& value) noexcept {
    // The value is emptied before its entry goes, so code that a dying object calls finds it empty
    // already. Clearing it again does nothing.
    if (const auto key = std::exchange(value, {}).storage) table().take(key);
}

Ref<Object> importObject(talvoren_object handle) {
    if (handle == 0) raiseObjectRequired();
    const auto storage = table().find(handle);
    // The table also holds text, bytes and arrays, whose keys are not accepted as objects.
    if (!storage || !storage->value.isObject()) throw AutomationError{ResultCode::InvalidHandle};
    return storage->value.object();
}

talvoren_object exportObject(const Ref<Object>& object) {
    return exportValue(object).storage;
}

void releaseObject(talvoren_object handle) {
    // Checks that the key belongs to an object, and keeps that object alive until the entry is out
    // of the table.
    const auto object = importObject(handle);
    // Another thread may have released the handle since the check; only one of the two succeeds.
    if (!table().take(handle)) throw AutomationError{ResultCode::InvalidHandle};
}

void ExportedValues::add(const Variant& value) {
    // The place is made first: if it cannot be, nothing has been exported yet that would stay in
    // the table without an owner. If the export throws, the place is merely empty.
    auto& place = values_.emplace_back();
    place = exportValue(value);
}

ExportedValues::~ExportedValues() {
    for (auto& value : values_) clearValue(value);
}

} // namespace talvoren
