#include "scripting/utilities/registry.hpp"

#include "core/data/connection/statements.hpp"
#include "core/data/query.hpp"
#include "core/session/environment.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

constexpr std::string_view numberColumn = "REGNUMBERVAL";
constexpr std::string_view textColumn = "REGBLOBVAL";

std::string userScope() {
    const auto& current = session();
    return fmt::format("{}_{}_{}_{}", current.WindowsKullaniciAdi,
                       onOracle() ? current.VeriTabaniKullanicisi : current.VeriTabaniAdi, current.GetSubeKoduMetni(),
                       current.KullaniciNo);
}

} // namespace

const Class& KavrinRegistry::staticClass() {
    using Self = KavrinRegistry;
    static const Class table =
        Class::of<Self>("IKavrinRegistry", "{3F3DCFA5-3D17-44D0-9903-2014EF3D12B4}")
            .method("OpenKey", &Self::OpenKey, "Key, PerUser", "Chooses a key of this user and branch, or of everyone")
            .method("CloseKey", &Self::CloseKey, "Leaves it")
            .method("ReadBool", &Self::ReadBool, "Name", "False when it is missing")
            .method("ReadDateTime", &Self::ReadDateTime, "Name", "Day 0 when it is missing")
            .method("ReadFloat", &Self::ReadFloat, "Name", "0 when it is missing")
            .method("ReadInteger", &Self::ReadInteger, "Name", "0 when it is missing")
            .method("ReadString", &Self::ReadString, "Name", "Empty when it is missing")
            .method("CurrentPath", &Self::CurrentPath, "The key as the table has it")
            .method("WriteBool", &Self::WriteBool, "Name, Value", "Keeps a switch")
            .method("WriteDateTime", &Self::WriteDateTime, "Name, Value", "Keeps a date")
            .method("WriteFloat", &Self::WriteFloat, "Name, Value", "Keeps a number, to 15 digits")
            .method("WriteInteger", &Self::WriteInteger, "Name, Value", "Keeps a whole number")
            .method("WriteString", &Self::WriteString, "Name, Value", "Keeps a text")
            .build();
    return table;
}

void KavrinRegistry::OpenKey(const std::string& key, bool perUser) {
    connection_.reset();
    key_ = trim(key);
    perUser_ = perUser;
}

std::string KavrinRegistry::CurrentPath() const {
    return upperAscii(
        fmt::format(R"({}\{:d}\{}\{})", static_cast<int>(area_), perUser_, perUser_ ? userScope() : "Machine", key_));
}

double KavrinRegistry::ReadFloat(Name name) {
    return cellFloat(stored(numberColumn, name).value_or(db::Value{}));
}

std::int32_t KavrinRegistry::ReadInteger(Name name) {
    return narrow<std::int32_t>(roundedToEven(ReadFloat(name)));
}

std::string KavrinRegistry::ReadString(Name name) {
    return cellText(stored(textColumn, name).value_or(db::Value{}));
}

void KavrinRegistry::WriteFloat(Name name, double value) {
    store(name, parseFloat(floatToText(value)), {});
}

void KavrinRegistry::WriteString(Name name, const std::string& value) {
    store(name, {}, isBlank(value) ? db::Value{} : toCell(value));
}

std::optional<db::Value> KavrinRegistry::stored(std::string_view column, Name name) {
    if (key_.empty() || isBlank(name)) throw KavRegistryException{};
    const auto result = target().OpenADOQuery(sql("SELECT {} FROM KAVRINREGISTRY  WHERE REGKEY = {} AND REGNAME = {}",
                                                  sqlName(column), CurrentPath(), upperAscii(name)));
    if (!result || result->rowCount() == 0) return std::nullopt;
    return result->row(0).front();
}

void KavrinRegistry::store(Name name, db::Value number, db::Value text) {
    const db::Parameter parameters[]{
        {"P1", CurrentPath()}, {"P2", upperAscii(name)}, {"P3", std::move(number)}, {"P4", std::move(text)}};
    const SqlText update =
        "UPDATE KAVRINREGISTRY SET REGNUMBERVAL=:P3, REGBLOBVAL=:P4 WHERE REGKEY=:P1 AND REGNAME=:P2";
    const SqlText insert =
        "INSERT INTO KAVRINREGISTRY (REGKEY, REGNAME, REGNUMBERVAL, REGBLOBVAL) VALUES (:P1, :P2, :P3, :P4)";
    const bool exists = stored(numberColumn, name).has_value();
    target().ExecADOQuery(exists ? update : insert, parameters);
}

StatementTarget KavrinRegistry::target() {
    if (!connection_) {
        TXQuery query;
        query.SetDatabase(systemDatabase);
        connection_ = query.CreateOwnConnection(false);
    }
    return {*connection_, session().VeriTabaniTipi};
}

} // namespace talvoren
