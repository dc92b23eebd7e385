/*
 * Wraps a state, number and text as a db::Error that names SQL Server as its source.
 */
#include "platform/tsql/values/server_error.hpp"

namespace talvoren::tsql {

db::Error serverError(ErrorCode code, std::string text) {
    return db::Error{db::Diagnostic{db::ErrorSource::sqlServer, code.state, code.number, std::move(text)}};
}

} // namespace talvoren::tsql
