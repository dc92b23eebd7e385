#pragma once

#include "masterdata/objects/field_object.hpp"
#include "root/objects/data.hpp"

namespace talvoren {

/// How a failed write is reported. The detail is the database's error.
struct WriteFailure {
    enum Cause { alone, withCause }; ///< Whether the failure's own text follows the message.

    std::string_view message;
    Cause cause = alone;
};

/// What the objects of master records share: statements whose failures have words of their own.
class MasterObject : public TData {
public:
    using TData::TData;

protected:
    /// Whether the statement finds a row. Its failure is error 500 with that message.
    bool lookUp(TXQuery& row, const SqlText& statement, std::string_view failure);
    bool exists(const SqlText& statement, std::string_view failure);
    /// Builds a statement and runs it, unless it is empty.
    void write(ErrorCode code, const WriteFailure& failure, const std::function<SqlText()>& statement);
};

} // namespace talvoren
