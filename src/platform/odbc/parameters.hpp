#pragma once

#include "platform/db/connection.hpp"
#include "platform/odbc/handle.hpp"

#include <deque>

namespace talvoren::odbc {

/// A batch with a marker for each ":name" outside literals, quoted names and comments.
struct MarkedBatch {
    std::string text;
    /// One for each marker, pointing into the parameters.
    std::vector<const db::Value*> values;
};

/// Without parameters nothing is replaced: the :NEW of an Oracle trigger is none.
MarkedBatch markParameters(std::string_view batch, std::span<const db::Parameter> parameters);

/// Binds values to a statement's markers, and holds them for the driver to read until the statement is done.
class BoundValues {
public:
    void bind(const Handle& statement, const db::Value& value);

private:
    struct Buffer {
        Bytes bytes;
        SQLLEN length = 0;
    };

    /// Growing must not move them.
    std::deque<Buffer> buffers_;
};

} // namespace talvoren::odbc
