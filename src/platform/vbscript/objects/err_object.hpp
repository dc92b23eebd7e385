/*
 * Declares the error object of scripts together with the plain record that holds its data.
 */
#pragma once

#include "platform/automation/object.hpp"
#include "platform/vbscript/error.hpp"

namespace talvoren::vbscript {

struct ErrorState {
    std::int32_t number = 0;
    std::string description;
    std::string source;
    std::string helpFile;
    std::int32_t helpContext = 0;
    // Scripts get at this only through Line and Column, which have no setter, while the other
    // fields are bound themselves.
    Position position;
};

/// The last error: a script's Err, and a script control's Error.
class ErrObject : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    void take(const ScriptError& error);
    // Assigning a fresh record also resets the position, so Line and Column do not outlive the
    // error.
    void clear() { state = {}; }

    ErrorState state;

private:
    using OptionalText = std::optional<std::string>;

    int line() const { return state.position.line; }
    int column() const { return state.position.column; }
    void raise(std::int32_t number, const OptionalText& source, const OptionalText& description,
               const OptionalText& helpFile, std::optional<std::int32_t> helpContext);
};

} // namespace talvoren::vbscript
