#pragma once

#include "core/containers/keyed_tree.hpp"
#include "platform/automation/variant.hpp"
#include "platform/base/letter_case.hpp"

#include <map>

namespace talvoren {

/// A sparse array: an element that was never put reads as the default value.
class TKavVarArray : public TRecordTree<Variant> {
public:
    static constexpr int noStringSize = -1;

    /// With a string size it holds texts, cut to that size; a text default needs one.
    explicit TKavVarArray(Variant defaultValue, int stringSize = noStringSize);

    Variant Get(std::string_view key) const;
    void Put(std::string_view key, const Variant& value);

    /// The elements that differ from the default. Fails for objects and arrays, which have no saved form.
    Bytes SaveToBuffer() const;
    /// Replaces the elements by those that can be read; a blob of TKavHashArray has none.
    void LoadFromBuffer(std::span<const std::uint8_t> buffer);

    /// A value must have the type of the default.
    bool strictType = true;

private:
    bool holdsTexts() const { return stringSize_ != noStringSize; }

    Variant default_;
    int stringSize_;
};

/// Sparse arrays under ids, each addressed by one to three indexes. Ids and indexes count by their text.
class TKavBaseArray {
public:
    virtual ~TKavBaseArray() = default;

    Variant Get1(const Variant& id, const Variant& i) { return get(id, elementKey({i})); }
    Variant Get2(const Variant& id, const Variant& i, const Variant& j) { return get(id, elementKey({i, j})); }
    Variant Get3(const Variant& id, const Variant& i, const Variant& j, const Variant& k) {
        return get(id, elementKey({i, j, k}));
    }
    void Put1(const Variant& id, const Variant& i, const Variant& value) { put(id, elementKey({i}), value); }
    void Put2(const Variant& id, const Variant& i, const Variant& j, const Variant& value) {
        put(id, elementKey({i, j}), value);
    }
    void Put3(const Variant& id, const Variant& i, const Variant& j, const Variant& k, const Variant& value) {
        put(id, elementKey({i, j, k}), value);
    }

    /// Drops the arrays.
    virtual void Clear() = 0;
    /// Empties the arrays, and keeps them with their defaults.
    virtual void ClearAll() = 0;
    virtual void ClearArray(const Variant& id) = 0;
    virtual Bytes SaveToBuffer(const Variant& id) = 0;
    virtual void LoadFromBuffer(const Variant& id, std::span<const std::uint8_t> buffer) = 0;

private:
    static std::string elementKey(std::initializer_list<Variant> indexes);

    virtual Variant get(const Variant& id, const std::string& key) = 0;
    virtual void put(const Variant& id, const std::string& key, const Variant& value) = 0;
};

/// Typed arrays. The ids are case-blind and always sorted.
class TKavArray final : public TKavBaseArray {
public:
    void AddArray(const Variant& id, Variant defaultValue, int stringSize = TKavVarArray::noStringSize);
    TKavVarArray& GetArray(const Variant& id);
    void SetStrictType(const Variant& id, bool on) { GetArray(id).strictType = on; }

    void Clear() override { arrays_.clear(); }
    void ClearAll() override;
    void ClearArray(const Variant& id) override { GetArray(id).Clear(); }
    Bytes SaveToBuffer(const Variant& id) override { return GetArray(id).SaveToBuffer(); }
    void LoadFromBuffer(const Variant& id, std::span<const std::uint8_t> buffer) override {
        GetArray(id).LoadFromBuffer(buffer);
    }

private:
    Variant get(const Variant& id, const std::string& key) override { return GetArray(id).Get(key); }
    void put(const Variant& id, const std::string& key, const Variant& value) override { GetArray(id).Put(key, value); }

    std::map<std::string, TKavVarArray, CaseBlindLess> arrays_;
};

/// Arrays of values of any type. An element that holds Empty reads as the default value.
class TKavHashArray final : public TKavBaseArray {
public:
    using Table = std::map<std::string, Variant>;

    void AddArray(const Variant& id, Variant defaultValue);
    Table& GetArray(const Variant& id);

    void Clear() override { arrays_.clear(); }
    void ClearAll() override;
    void ClearArray(const Variant& id) override { GetArray(id).clear(); }
    /// Fails for objects and arrays, which have no saved form.
    Bytes SaveToBuffer(const Variant& id) override;
    /// Adds the array if need be. Ignores a buffer of another kind; a damaged one fails and changes nothing.
    void LoadFromBuffer(const Variant& id, std::span<const std::uint8_t> buffer) override;

private:
    struct Array {
        Variant defaultValue;
        Table elements;
    };

    Variant get(const Variant& id, const std::string& key) override;
    void put(const Variant& id, const std::string& key, const Variant& value) override { GetArray(id)[key] = value; }

    std::map<std::string, Array> arrays_;
};

} // namespace talvoren
