#pragma once

#include "platform/base/date_time.hpp"
#include "platform/base/short_text.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace talvoren {

/// Something that a session keeps by name.
class NamedObject {
public:
    virtual ~NamedObject() = default;
};

/// The rows of PRGOZELPRM for a session's package: texts by group and key, which are compared exactly.
class TCustomPrm {
public:
    /// Drops everything, the named objects too, and reads the current session's rows. A database that refuses the
    /// query leaves the store empty.
    void Reload();

    bool Exists(std::string_view group, std::string_view key) const;
    /// An existing parameter keeps its value.
    void Add(std::string_view group, std::string_view key, std::string_view value);

    /// Empty for a missing parameter.
    std::string ReadString(std::string_view group, std::string_view key) const;
    // EConvertError for a missing or malformed one.
    int ReadInteger(std::string_view group, std::string_view key) const;
    /// Either of the session's separators stands for the decimal one.
    double ReadFloat(std::string_view group, std::string_view key) const;
    DateTime ReadDate(std::string_view group, std::string_view key) const;

    // Values without a group, under a key of the caller's own.
    std::string ReadRaw(std::string_view treeKey) const;
    void WriteRaw(std::string_view treeKey, std::string_view value);

    // In the order of their arrival, from 0.
    int Count() const { return static_cast<int>(records_.size()); }
    const std::string& GroupOf(int index) const;
    const std::string& KeyOf(int index) const;
    const std::string& ValueOf(int index) const;

    /// An object that has the name already stays, and the new one is dropped.
    void NesneKaydet(std::string_view name, std::unique_ptr<NamedObject> object);
    /// Null unless an object of that type has the name.
    template <typename T>
    T* NesneBul(std::string_view name) const {
        const auto found = objects_.find(name);
        return found == objects_.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }

private:
    struct Record {
        ShortText<49> group;
        ShortText<49> key;
        ShortText<254> value;
    };

    std::vector<Record> records_;
    std::map<std::string, std::size_t, std::less<>> positions_;
    /// Apart from the records, so that no row of the database can pose as one.
    std::map<std::string, std::unique_ptr<NamedObject>, std::less<>> objects_;
};

} // namespace talvoren
