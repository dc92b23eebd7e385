#pragma once

#include "platform/tsql/run/capture.hpp"
#include "platform/tsql/run/scripts.hpp"

#include <array>

namespace talvoren::tsql {

class Interpreter;

struct ContextValue {
    db::Value value;
    bool readOnly = false;
};

/// What the connections of one handle share.
class Engine : public HandleState {
public:
    explicit Engine(Handle& handle);
    /// Made when it is first asked for.
    static Engine& of(Handle& handle);

    /// NULL for a key that was never set.
    const db::Value& contextValue(const db::Value& key) const;

    Catalogues catalogues;
    Scripts scripts;
    RowSources rows;
    Capture capture;
    ByName<ContextValue> sessionContext;
    /// One for each level of dynamic SQL, kept for their memory.
    std::array<Shape, maxCallDepth + 1> shapes;
    KnownShapes knownShapes;
    /// Of the batch that is running.
    Interpreter* interpreter = nullptr;
};

} // namespace talvoren::tsql
