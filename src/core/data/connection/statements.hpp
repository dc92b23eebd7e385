#pragma once

#include "core/session/session_values.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/db/connection.hpp"

// Statements on a bare connection. In debug mode each writes a line with its memory use and duration. A failure is an
// EKavrinADOLayerException.

namespace talvoren {

/// Sends the text as it is.
db::Result ExecCommandTimed(db::Connection& connection, std::string_view text,
                            std::span<const db::Parameter> parameters = {});

/// Where the statements of a dataset go, and how they are prepared.
struct StatementTarget {
    db::Connection& connection;
    TDataBaseType type = dtMsSQL;
    bool workplace = false;

    /// The first result with columns; null when there is none.
    std::shared_ptr<const db::ResultSet> OpenADOQuery(const SqlText& text,
                                                      std::span<const db::Parameter> parameters = {}) const;
    void ExecADOQuery(const SqlText& text, std::span<const db::Parameter> parameters = {}) const;
};

/// Prepared for the session's dialect.
void ExecSqlOnConnection(db::Connection& connection, const SqlText& text);

} // namespace talvoren
