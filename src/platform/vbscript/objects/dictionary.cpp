/*
 * Keeps script values under keys and gives them back in the order they were added. The entries
 * live in a list, and `places_` maps each key's lookupText to its place there. List iterators stay
 * valid while other entries come and go, so the map can hold them. Each change has to keep the two
 * in step: one entry in the list for each text in the map.
 */
#include "platform/vbscript/objects/dictionary.hpp"

#include "platform/automation/binding.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/vbscript/error.hpp"

#include <fmt/core.h>

namespace talvoren::vbscript {

const Class& Dictionary::staticClass() {
    static const Class table =
        Class::of<Dictionary>("IDictionary")
            .property(defaultMemberId, "Item(Key)", &Dictionary::item, &Dictionary::setItem,
                      "The value under the key; reading a missing key adds it")
            .property("Key(Key)", nullptr, &Dictionary::rename, "Moves a value to another key")
            .property("Count", &Dictionary::count, "The number of keys")
            .property("CompareMode", &Dictionary::compareMode, &Dictionary::setCompareMode,
                      "0 tells capitals from small letters, 1 and 2 do not; set only while empty")
            .method("Add", &Dictionary::add, "Key, Item", "Adds a key that is not there yet")
            .method("Exists", &Dictionary::exists, "Key", "Whether the key is there")
            .method(
                "Keys", [](Dictionary& self) { return Variant::list(self.keys()); }, "The keys, as an array")
            .method(
                "Items", [](Dictionary& self) { return Variant::list(self.items()); }, "The values, as an array")
            .method("Remove", &Dictionary::remove, "Key", "Removes a key that is there")
            .method("RemoveAll", &Dictionary::removeAll, "Removes every key")
            .items(&Dictionary::keys)
            .build();
    return table;
}

void Dictionary::add(const Variant& key, const Variant& item) {
    if (exists(key)) throw ScriptError{Fault::duplicateKey};
    append(key, item);
}

Variant Dictionary::item(const Variant& key) {
    const auto found = places_.find(lookupText(key));
    // A missing key is appended with an empty value, so merely reading it raises Count.
    return found == places_.end() ? append(key, {})->item : found->second->item;
}

void Dictionary::setItem(const Variant& key, const Variant& item) {
    const auto found = places_.find(lookupText(key));
    if (found == places_.end())
        append(key, item);
    else
        found->second->item = item;
}

void Dictionary::rename(const Variant& key, const Variant& newKey) {
    const auto place = placeOf(key);
    // Both checks come before the first change, so a failed rename leaves the dictionary as it
    // was. Renaming a key to itself also fails here, as the key exists.
    if (exists(newKey)) throw ScriptError{Fault::duplicateKey};
    // The entry itself stays in the list, so the renamed key keeps its position and its value.
    places_.erase(lookupText(key));
    place->key = newKey;
    places_.emplace(lookupText(newKey), place);
}

void Dictionary::remove(const Variant& key) {
    const auto place = placeOf(key);
    places_.erase(lookupText(key));
    // The value may be an object whose end runs script code, which must find the dictionary whole.
    const auto removed = std::move(*place);
    // `removed` ends at the closing brace, when neither container knows the entry any more.
    entries_.erase(place);
}

void Dictionary::removeAll() {
    places_.clear();
    const auto removed = std::move(entries_);
    // A moved-from list is valid but not certain to be empty, and script code run by the end of
    // `removed` must see an empty one.
    entries_.clear();
}

void Dictionary::setCompareMode(std::int32_t mode) {
    // The texts in `places_` were made under the current mode, so a change with entries present
    // would leave keys that can no longer be found.
    if (!entries_.empty() || mode < 0 || mode > static_cast<std::int32_t>(CompareMode::database))
        throw ScriptError{Fault::invalidArgument, "CompareMode"};
    mode_ = CompareMode{mode};
}

std::vector<Variant> Dictionary::keys() const {
    std::vector<Variant> keys;
    for (const auto& entry : entries_) keys.push_back(entry.key);
    return keys;
}

std::vector<Variant> Dictionary::items() const {
    std::vector<Variant> items;
    for (const auto& entry : entries_) items.push_back(entry.item);
    return items;
}

/// What tells one key from another: its kind, and its value in that kind.
std::string Dictionary::lookupText(const Variant& key) const {
    // The leading letter keeps kinds apart, so the number 1 and the text "1" are two keys. An
    // object counts by its address, so two objects with equal contents are two keys.
    if (key.isObject()) return fmt::format("o{}", static_cast<const void*>(key.object()));
    if (key.isArray() || key.isBytes()) throw ScriptError{Fault::typeMismatch, "Key"};
    // In modes 1 and 2 "Ab" and "AB" both become "tab" and share one entry.
    if (key.isText()) return "t" + (mode_ == CompareMode::binary ? key.text() : lowerInLocale(key.text()));
    if (key.type() == VarType::Date) return fmt::format("d{}", key.toDouble());
    // Numbers of different types meet as doubles, so a whole 1 and a 1.0 are the same key.
    // Booleans share the letter, which makes False and 0 one key as well.
    if (key.isNumber() || key.type() == VarType::Boolean) return fmt::format("n{}", key.toDouble());
    return key.isNull() ? "z" : "e";
}

Dictionary::Place Dictionary::placeOf(const Variant& key) {
    const auto found = places_.find(lookupText(key));
    // Unlike item and setItem, rename and remove come through here and fail on a missing key
    // instead of adding it.
    if (found == places_.end()) throw ScriptError{Fault::elementNotFound};
    return found->second;
}

Dictionary::Place Dictionary::append(const Variant& key, const Variant& item) {
    // The key must be new, since emplace would not replace an old place and the list would hold
    // the key twice. Callers have already put it through lookupText, so an array as key has thrown
    // before anything is inserted.
    const auto place = entries_.insert(entries_.end(), {key, item});
    places_.emplace(lookupText(key), place);
    return place;
}

} // namespace talvoren::vbscript
