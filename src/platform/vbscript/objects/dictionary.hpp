#pragma once

#include "platform/automation/object.hpp"

#include <list>
#include <unordered_map>

namespace talvoren::vbscript {

/// Scripting.Dictionary: values under keys, in the order they were added. Numbers are keys by their value, text by
/// its characters or, in text mode, regardless of case, and objects by their identity.
class Dictionary : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

private:
    enum class CompareMode : std::int32_t { binary, text, database };
    struct Entry {
        Variant key;
        Variant item;
    };
    using Place = std::list<Entry>::iterator;

    void add(const Variant& key, const Variant& item);
    /// Reading a key that is missing adds it with Empty.
    Variant item(const Variant& key);
    void setItem(const Variant& key, const Variant& item);
    void rename(const Variant& key, const Variant& newKey);
    bool exists(const Variant& key) const { return places_.contains(lookupText(key)); }
    void remove(const Variant& key);
    void removeAll();
    std::int32_t count() const { return static_cast<std::int32_t>(entries_.size()); }
    std::int32_t compareMode() const { return static_cast<std::int32_t>(mode_); }
    void setCompareMode(std::int32_t mode);
    std::vector<Variant> keys() const;
    std::vector<Variant> items() const;

    std::string lookupText(const Variant& key) const;
    Place placeOf(const Variant& key);
    Place append(const Variant& key, const Variant& item);

    std::list<Entry> entries_;
    std::unordered_map<std::string, Place> places_;
    CompareMode mode_ = CompareMode::binary;
};

} // namespace talvoren::vbscript
