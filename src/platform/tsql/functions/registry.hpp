#pragma once

#include "platform/tsql/functions/joined_text.hpp"

#include <exception>
#include <functional>
#include <list>
#include <unordered_map>

struct sqlite3;

namespace talvoren::tsql {

/// Gives an SQLite handle the collation and the functions that typed_sql.hpp writes calls of. No exception may pass
/// through SQLite's frames, so one that a function throws is kept here while its statement fails.
class FunctionRegistry {
public:
    using Function = std::function<db::Value(const Arguments&)>;

    explicit FunctionRegistry(sqlite3* handle);
    FunctionRegistry(const FunctionRegistry&) = delete;
    FunctionRegistry& operator=(const FunctionRegistry&) = delete;

    /// One that doesn't vary may be called once for a whole statement.
    void define(const std::string& name, Function function, bool varies);
    /// What made the last statement fail, if a function did; it is forgotten.
    std::exception_ptr takeFailure() { return std::exchange(failure_, nullptr); }

private:
    struct Entry {
        Function function;
        std::exception_ptr* failure;
        FunctionRegistry* registry = nullptr;
        /// Of an aggregate that is defined for one type of total.
        SqlType total;
        /// Of a total of a column of units: their scale.
        int unitsScale = 0;
    };
    struct Callbacks;

    void defineAggregates();

    sqlite3* handle_;
    std::list<Entry> entries_;
    std::exception_ptr failure_;
    /// Of the groups that STRING_AGG is running for, by the memory that SQLite keeps for each.
    std::unordered_map<const void*, JoinedText> joined_;
};

} // namespace talvoren::tsql
