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
    state.description = error.what();
    state.source = error.source;
    state.position = error.location.position;
}

void ErrObject::raise(std::int32_t number, const OptionalText& source, const OptionalText& description,
                      const OptionalText& helpFile, std::optional<std::int32_t> helpContext) {
    constexpr std::int32_t largestNumber = 0xFFFF;
    if (number == 0 || number > largestNumber) throw ScriptError{Fault::invalidArgument, "Raise"};
    // `Err.Raise Err.Number` passes on the error that is being handled.
    const ScriptError usual = number == state.number ? ScriptError{number, state.description, state.source}
                                                     : ScriptError{static_cast<Fault>(number)};
    state.helpFile = helpFile.value_or("");
    state.helpContext = helpContext.value_or(0);
    throw ScriptError{number, description.value_or(usual.what()), source.value_or(usual.source)};
}

} // namespace talvoren::vbscript
