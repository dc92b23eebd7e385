#include "core/containers/value_arrays.hpp"

#include "core/containers/saved_values.hpp"
#include "platform/base/code_page.hpp"

namespace talvoren {
namespace {

/// Begins a blob of TKavHashArray.
constexpr std::string_view hashArrayTag = "VER5.0.2";
constexpr auto savedPage = CodePage::windows1254;

template <typename Arrays>
auto& arrayOf(Arrays& arrays, const Variant& id) {
    const auto found = arrays.find(id.toText());
    if (found == arrays.end()) throw Exception{"No array found"};
    return found->second;
}

template <typename Arrays>
void addArray(Arrays& arrays, const Variant& id, typename Arrays::mapped_type&& array) {
    if (!arrays.try_emplace(id.toText(), std::move(array)).second) throw Exception{"This array id already added"};
}

std::string textRecord(const std::string& text, int size) {
    auto record = toCodePage(text, savedPage);
    record.resize(static_cast<std::size_t>(size), '\0');
    return record;
}

std::string textOfRecord(std::string_view record, int size) {
    return leftText(fromCodePage(record.substr(0, record.find('\0')), savedPage), size);
}

} // namespace

TKavVarArray::TKavVarArray(Variant defaultValue, int stringSize)
    : default_{std::move(defaultValue)}, stringSize_{stringSize} {
    if (holdsTexts())
        narrow<std::uint16_t>(stringSize_);
    else if (default_.isText())
        throw Exception{"String size must be set for string data type"};
}

Variant TKavVarArray::Get(std::string_view key) const {
    const auto* value = find(key);
    return value ? *value : default_;
}

void TKavVarArray::Put(std::string_view key, const Variant& value) {
    if (strictType && value.type() != default_.type())
        throw Exception{"OleVariant value must be identical with initial"};
    Add(key) = holdsTexts() ? Variant{leftText(value.toText(), stringSize_)} : value;
}

Bytes TKavVarArray::SaveToBuffer() const {
    BufferWriter buffer;
    buffer.number<std::int32_t>(Count());
    for (int index = 0; index < Count(); ++index) {
        if (isDeleted(index)) continue;
        const auto& value = Records(index);
        if (value.type() == default_.type() && value == default_) continue;
        buffer.counted<std::int32_t>(toCodePage(Key(index), savedPage));
        buffer.counted<std::uint16_t>(holdsTexts() ? textRecord(value.text(), stringSize_) : variantRecord(value));
    }
    return buffer.bytes();
}

void TKavVarArray::LoadFromBuffer(std::span<const std::uint8_t> bytes) {
    Clear();
    BufferReader buffer{bytes};
    if (buffer.skip(hashArrayTag)) return;

    for (auto left = buffer.number<std::int32_t>().value_or(0); left > 0; --left) {
        const auto key = buffer.counted<std::int32_t>();
        const auto record = key ? buffer.counted<std::uint16_t>() : std::nullopt;
        if (!record) return;
        if (record->empty()) continue;
        const auto value = holdsTexts() ? Variant{textOfRecord(*record, stringSize_)} : variantOfRecord(*record);
        if (value) Add(fromCodePage(*key, savedPage), *value);
    }
}

std::string TKavBaseArray::elementKey(std::initializer_list<Variant> indexes) {
    constexpr char escape = 27;
    std::string key;
    for (const auto& index : indexes) key += index.toText() + escape;
    return key;
}

void TKavArray::AddArray(const Variant& id, Variant defaultValue, int stringSize) {
    addArray(arrays_, id, TKavVarArray{std::move(defaultValue), stringSize});
}

TKavVarArray& TKavArray::GetArray(const Variant& id) {
    return arrayOf(arrays_, id);
}

void TKavArray::ClearAll() {
    for (auto& [id, array] : arrays_) array.Clear();
}

void TKavHashArray::AddArray(const Variant& id, Variant defaultValue) {
    addArray(arrays_, id, {std::move(defaultValue)});
}

TKavHashArray::Table& TKavHashArray::GetArray(const Variant& id) {
    return arrayOf(arrays_, id).elements;
}

void TKavHashArray::ClearAll() {
    for (auto& [id, array] : arrays_) array.elements.clear();
}

Variant TKavHashArray::get(const Variant& id, const std::string& key) {
    const auto& array = arrayOf(arrays_, id);
    const auto found = array.elements.find(key);
    return found == array.elements.end() || found->second.isEmpty() ? array.defaultValue : found->second;
}

Bytes TKavHashArray::SaveToBuffer(const Variant& id) {
    BufferWriter buffer;
    buffer.raw(hashArrayTag);
    for (const auto& [key, value] : GetArray(id)) {
        buffer.counted<std::int32_t>(key);
        buffer.counted<std::int32_t>(variantRecord(value));
    }
    return buffer.bytes();
}

void TKavHashArray::LoadFromBuffer(const Variant& id, std::span<const std::uint8_t> bytes) {
    BufferReader buffer{bytes};
    if (!buffer.skip(hashArrayTag)) return;

    Table elements;
    while (!buffer.atEnd()) {
        const auto key = buffer.counted<std::int32_t>();
        const auto record = key ? buffer.counted<std::int32_t>() : std::nullopt;
        const auto value = record ? variantOfRecord(*record) : std::nullopt;
        if (!value) throw Exception{"The saved array is damaged"};
        elements.emplace(*key, *value);
    }
    arrays_[id.toText()].elements = std::move(elements);
}

} // namespace talvoren
