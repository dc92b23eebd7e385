#pragma once

#include "platform/db/connection.hpp"
#include "scripting/script_object.hpp"

namespace talvoren {

struct StatementTarget;

/// A key or a value's name is blank.
class KavRegistryException : public Exception {
public:
    KavRegistryException() : Exception{"Kavrin key/AName value cannot be null"} {}
};

/// Named values under keys, in the system database's KAVRINREGISTRY. It has a connection of its own, so on a server
/// what it writes is no part of the session's transaction.
class KavrinRegistry : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    /// Scripts cannot reach the values of the suite's own forms.
    enum class Area { scripts = 0, forms = 1 };

    explicit KavrinRegistry(Area area = Area::scripts) : area_{area} {}

private:
    using Name = const std::string&;

    void OpenKey(const std::string& key, bool perUser);
    void CloseKey() { OpenKey({}, perUser_); }
    std::string CurrentPath() const;

    // A missing value is 0, false or empty.
    bool ReadBool(Name name) { return static_cast<std::uint8_t>(ReadInteger(name)) != 0; }
    DateTime ReadDateTime(Name name) { return DateTime{ReadFloat(name)}; }
    double ReadFloat(Name name);
    std::int32_t ReadInteger(Name name);
    std::string ReadString(Name name);

    void WriteBool(Name name, bool value) { WriteInteger(name, value ? -1 : 0); }
    void WriteDateTime(Name name, DateTime value) { WriteFloat(name, value.days()); }
    void WriteFloat(Name name, double value);
    void WriteInteger(Name name, std::int32_t value) { WriteFloat(name, value); }
    void WriteString(Name name, const std::string& value);

    /// Nothing when the row is missing.
    std::optional<db::Value> stored(std::string_view column, Name name);
    void store(Name name, db::Value number, db::Value text);
    StatementTarget target();

    Area area_;
    std::string key_;
    bool perUser_ = true;
    std::unique_ptr<db::Connection> connection_;
};

} // namespace talvoren
