#pragma once

#include "core/data/query.hpp"

namespace talvoren {

/// Calls a stored procedure with positional arguments, on the thread's shared connection.
///
///     TKVPCall call{"KVP_STOKKODU_CHANGE"};
///     call.add(oldCode, newCode).ExecProc();
class TKVPCall {
public:
    static constexpr int argumentCount = 66;

    /// Takes the current session's settings, if there is a session.
    explicit TKVPCall(std::string name = {});

    /// Names the procedure, and drops any arguments that were set.
    TKVPCall& start(std::string name);
    /// Puts the values, each quoted by its type as sql() does, behind the arguments set so far.
    TKVPCall& add(const auto&... values) {
        (append(toSql(values)), ...);
        return *this;
    }
    /// The same for the argument at an index.
    void set(int index, const auto& value) { SetParam(index, "#" + toSql(value).str()); }

    /// "$" and a text to quote, "#" and SQL, or "%" for NULL. The first empty argument ends the list.
    void SetParam(int index, std::string argument);
    const std::string& GetParam(int index) const;

    SqlText BuildCallText() const;
    /// Clears the arguments, whether it succeeds or not.
    void ExecProc();
    /// The same for a procedure that inserts a row, whose number is the answer. The sequence is Oracle's.
    std::int32_t ExecInsert(const std::string& sequence);
    /// The dataset that runs the calls, which remembers the last one's failure.
    const TXQuery& query() const { return query_; }

    std::string StoredProcName;
    bool DefaultDataBase = true; ///< Takes the settings below from the session at each call.
    std::string DatabaseName;
    TDataBaseType DataBaseType = dtMsSQL;
    std::string UserName;
    SecretText PassWord;
    TKavrinProgram KavrinProgram = npVesk;

private:
    void append(const SqlText& value);
    void clearArguments();
    void takeSessionSettings();
    void connect();

    std::array<std::string, argumentCount> arguments_;
    /// Every argument before it is set, so that a long list is not searched from its start for each value.
    std::size_t filled_ = 0;
    TXQuery query_;
};

} // namespace talvoren
