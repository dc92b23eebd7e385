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
    return function(Call{runtime, name, arguments});
}

void Call::require(bool condition) const {
    if (!condition) throw ScriptError{Fault::invalidArgument, name_};
}

} // namespace talvoren::vbscript
