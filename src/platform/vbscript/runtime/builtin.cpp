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
    for (std::size_t index = 0; index < arguments.size() && (nulls >> index) != 0; ++index) {
        if (((nulls >> index) & 1) == 0) continue;
        auto& value = arguments[index].value;
        if (value.isObject()) value = value.plainValue();
        if (value.isNull()) return Variant::null();
    }
    return function(Call{runtime, name, arguments});
}

void Call::require(bool condition) const {
    if (!condition) throw ScriptError{Fault::invalidArgument, name_};
}

} // namespace talvoren::vbscript
