#include "platform/vbscript/runtime/builtin.hpp"

#include "platform/vbscript/runtime/runtime.hpp"

namespace talvoren::vbscript {

const FormatSettings& Call::formats() const {
    return runtime.options.formats;
}

Variant Builtin::call(Runtime& runtime, Arguments arguments) const {
    if (arguments.size() < fewestArguments || arguments.size() > mostArguments)
        throw ScriptError{Fault::wrongArguments, name};
    for (const auto& argument : arguments.first(fewestArguments))
        if (argument.value.isMissing()) throw ScriptError{Fault::argumentNotOptional, name};
    if (nulls == passesNull) {
        for (auto& argument : arguments) {
            if (argument.value.isObject()) argument.value = argument.value.plainValue();
            if (argument.value.isNull()) return Variant::null();
        }
    }
    try {
        return function(Call{runtime, arguments});
    } catch (const AutomationError& error) {
        if (error.what() != descriptionOf(errorNumber(error.code()))) throw;
        if (const auto* own = dynamic_cast<const ScriptError*>(&error); own && own->location.position.line != 0) throw;
        throw ScriptError{static_cast<Fault>(errorNumber(error.code())), name};
    }
}

void requireArgument(bool condition) {
    if (!condition) throw ScriptError{Fault::invalidArgument};
}

} // namespace talvoren::vbscript
