/*
 * Shows the last error to scripts as Err and lets them raise their own. `take` copies a caught
 * ScriptError into `state`, whose fields the class table binds directly, and `raise` goes the
 * other way, building a ScriptError from its arguments and `state`. It throws without changing
 * `state`.
 */
#include "platform/vbscript/objects/err_object.hpp"

#include "platform/automation/binding.hpp"

namespace talvoren::vbscript {

const Class& ErrObject::staticClass() {
    static const Class table =
        Class::of<ErrObject>("IErrObject")
            .record(&ErrObject::state)
            .field(defaultMemberId, "Number", &ErrorState::number, "0 when there is no error")
            .field("Description", &ErrorState::description, "What went wrong")
            .field("Source", &ErrorState::source, "Who raised it")
            .field("HelpFile", &ErrorState::helpFile, "Where help is")
            .field("HelpContext", &ErrorState::helpContext, "The topic of the help")
            .property("Line", &ErrObject::line, "Of the failing statement, from 1")
            .property("Column", &ErrObject::column, "Of the failing statement, from 1")
            .method("Clear", &ErrObject::clear, "Forgets the error")
            .method("Raise", &ErrObject::raise, "Number, Source, Description, HelpFile, HelpContext", "Raises an error")
            .build();
    return table;
}

void ErrObject::take(const ScriptError& error) {
    state.number = error.number;
    state.description = error.description;
    state.source = error.source;
    state.helpFile = error.helpFile;
    state.helpContext = error.helpContext;
    // Only the position within the source is kept from the error's location; Line and Column read
    // it.
    state.position = error.location.position;
}

/// What is left out keeps what Err holds, and only an Err without it takes the number's usual text.
void ErrObject::raise(std::int32_t number, const OptionalText& source, const OptionalText& description,
                      const OptionalText& helpFile, std::optional<std::int32_t> helpContext) {
    constexpr std::int32_t largestNumber = 0xFFFF;
    // 1 to 65535 are plain error numbers and negative ones are automation results. 0 means no
    // error and cannot be raised.
    if (number == 0 || number > largestNumber) throw ScriptError{Fault::invalidArgument, "Raise"};
    // An automation result is raised as the number that scripts know it by.
    const auto raised = number < 0 ? errorNumber(ResultCode{static_cast<std::uint32_t>(number)}) : number;
    // Built only for its default texts and not thrown itself.
    const ScriptError usual{static_cast<Fault>(raised)};
    const auto kept = [](const std::string& held, const std::string& fallback) {
        return held.empty() ? fallback : held;
    };
    // An argument wins over the held text, and that over the usual one. An empty text passed on
    // purpose counts as given, so it is not replaced.
    ScriptError error{raised, description.value_or(kept(state.description, usual.description)),
                      source.value_or(kept(state.source, usual.source))};
    // Help has no usual value to fall back on, so an empty one in `state` stays empty.
    error.helpFile = helpFile.value_or(state.helpFile);
    error.helpContext = helpContext.value_or(state.helpContext);
    throw error;
}

} // namespace talvoren::vbscript
