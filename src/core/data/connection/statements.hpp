#pragma once

#include "core/session/session_values.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/db/connection.hpp"

// Statements on a bare connection. In debug mode each writes a line with its memory use and duration. A failure is an
// EKavrinADOLayerException.

namespace talvoren {

/// Sends the text as it is. A text that a user or anyone wrote runs with a client's rights (see SqlAuthor); unless an
/// administrator is logged in, the connection's client denials then hold. It runs as a script, going on past a failed
/// statement; the error then names every statement that failed.
db::Result ExecCommandTimed(db::Connection& connection, std::string_view text,
                            std::span<const db::Parameter> parameters = {}, SqlAuthor author = SqlAuthor::library);

/// Where the statements of a dataset go, and how they are prepared.
struct StatementTarget {
    db::Connection& connection;
    TDataBaseType type = dtMsSQL;
    bool workplace = false;
    /// Of the dataset's SQL, which its other statements serve and whose rights they share. A statement whose own text
    /// has a later author runs with that one's.
    SqlAuthor author = SqlAuthor::library;

    /// The first result with columns; null when there is none.
    std::shared_ptr<const db::ResultSet> OpenADOQuery(const SqlText& text,
                                                      std::span<const db::Parameter> parameters = {}) const;
    /// The rows of a query as they are read, for a text that is one query; null where OpenADOQuery must serve.
    std::unique_ptr<db::RowStream> StreamADOQuery(const SqlText& text) const;
    void ExecADOQuery(const SqlText& text, std::span<const db::Parameter> parameters = {}) const;
};

/// Prepared for the session's dialect.
void ExecSqlOnConnection(db::Connection& connection, const SqlText& text);

} // namespace talvoren
