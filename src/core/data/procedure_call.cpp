/*
 * Collects the arguments of a stored procedure, builds the text of the call and runs it through
 * one query object. An argument is kept as text whose first character tells argumentText how to
 * write the rest, and an empty slot ends the list. ExecProc has to connect before it builds the
 * text, because connecting settles DataBaseType, which selects the dialect.
 */
#include "core/data/procedure_call.hpp"

#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "platform/base/scope.hpp"

#include <algorithm>

namespace talvoren {
namespace {

constexpr int noDatabaseNameMessage = -1409;
constexpr int noProcedureNameMessage = -1415;

std::size_t argumentIndex(std::ptrdiff_t index) {
    // The index is signed so that a negative one is caught before the cast would make it huge. An
    // append to a full list ends here too, with ERangeError.
    if (index < 0 || index >= TKVPCall::argumentCount) throw ERangeError{};
    return static_cast<std::size_t>(index);
}

SqlText argumentText(const std::string& argument) {
    // front() needs a non-empty text, which the loop in BuildCallText ensures. $abc is written as
    // a quoted text, #12 as 12, and % as NULL whatever follows it.
    switch (argument.front()) {
    case '$': return SqlQuote(std::string_view{argument}.substr(1));
    case '#': return trustedSql(argument.substr(1));
    case '%': return "NULL";
    default: return {};
    }
}

} // namespace

TKVPCall::TKVPCall(std::string name) : StoredProcName{std::move(name)} {
    if (!sessionOrNull()) return;
    takeSessionSettings();
    KavrinProgram = session().GetKavrinProgram();
}

TKVPCall& TKVPCall::start(std::string name) {
    StoredProcName = std::move(name);
    clearArguments();
    return *this;
}

void TKVPCall::SetParam(int index, std::string argument) {
    const auto at = argumentIndex(index);
    // append starts its search at filled_, so emptying an earlier slot has to move it back: with
    // filled_ at 5, clearing slot 2 makes 2 the next to be filled. Setting a text needs no such
    // step, as append passes over used slots.
    if (argument.empty()) filled_ = std::min(filled_, at);
    arguments_[at] = std::move(argument);
}

const std::string& TKVPCall::GetParam(int index) const {
    return arguments_[argumentIndex(index)];
}

// The value is SQL text already, so it gets the # mark, which keeps argumentText from quoting it
// again.
void TKVPCall::append(const SqlText& value) {
    while (filled_ < arguments_.size() && !arguments_[filled_].empty()) ++filled_;
    // A call kept for the next one keeps its texts' memory too.
    arguments_[argumentIndex(static_cast<std::ptrdiff_t>(filled_))].assign(1, '#').append(value.str());
}

void TKVPCall::clearArguments() {
    for (auto& argument : arguments_) argument.clear();
    filled_ = 0;
}

SqlText TKVPCall::BuildCallText() const {
    SqlText list;
    // Slots after a gap are left out: with 0, 1 and 3 set, two arguments are sent.
    for (std::size_t index = 0; index < arguments_.size() && !arguments_[index].empty(); ++index) {
        if (index > 0) list += ",";
        list += argumentText(arguments_[index]);
    }
    const auto name = sqlName(StoredProcName);
    if (DataBaseType == dtOracle) return sql("Begin {}({}); End;\r\n", name, list);
    if (DataBaseType != dtMsSQL) return sql("{}\r\n", list);
    // A first argument such as 12 or NULL would run into the procedure's name without a blank,
    // whereas an opening quote separates itself.
    const bool needsBlank = !list.empty() && (StoredProcName.ends_with(' ') || !list.str().starts_with('\''));
    return needsBlank ? sql("EXEC {} {}\r\n", name, list) : sql("EXEC {}{}\r\n", name, list);
}

void TKVPCall::takeSessionSettings() {
    const auto& current = session();
    DatabaseName = current.VeriTabaniAdi;
    DataBaseType = current.VeriTabaniTipi;
    UserName = current.VeriTabaniKullanicisi;
    PassWord = current.VeriTabaniSifresi;
}

void TKVPCall::connect() {
    query_.SetLog(true);
    query_.DefaultDataBase = DefaultDataBase;
    // The session's settings are taken anew for each call and replace what was set on this object.
    // For another database only the type follows the session.
    if (DefaultDataBase) return takeSessionSettings();
    DataBaseType = session().VeriTabaniTipi;
    query_.ConnectTo(KavrinProgram, DataBaseType, DatabaseName, UserName, PassWord);
}

void TKVPCall::ExecProc() {
    // Set up before connecting, so the arguments are also cleared when the connection or a check
    // below throws, and none are left for the next call.
    const ScopeExit clearing{[this] { clearArguments(); }};
    connect();
    if (DataBaseType != dtOracle && DatabaseName.empty()) query_.DatabaseError(MessageText(noDatabaseNameMessage));
    if (isBlank(StoredProcName)) query_.DatabaseError(MessageText(noProcedureNameMessage));

    const auto call = BuildCallText();
    try {
        query_.ExecSQL(call);
    } catch (const EKavDataBaseError& error) {
        // On Oracle an EAKVDBError passes unchanged, so callers can still catch it by its type.
        // Other failures become a plain EKavDataBaseError with the call in front; the cause is
        // handed on separately, so IsDBErrorKind does not search the call's text.
        if (DataBaseType == dtOracle && dynamic_cast<const EAKVDBError*>(&error)) throw;
        throw EKavDataBaseError{"\r\nSQL : " + call.str() + crlf + error.what(), error.cause()};
    }
}

std::int32_t TKVPCall::ExecInsert(const std::string& sequence) {
    // Both settings last for this call only, even if it throws, so a later ExecProc on the same
    // object does not ask for an identity.
    const ScopedValue fetching{query_.GetIdentity, true};
    const ScopedValue named{query_.SequenceName, sequence};
    ExecProc();
    return query_.IdentityValue;
}

} // namespace talvoren
