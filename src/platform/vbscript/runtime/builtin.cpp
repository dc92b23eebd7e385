/*
 * Runs a built-in function after checking its arguments and settling which Nulls make the result
 * Null. The function reads its arguments through a Call, which takes formats and locale from the
 * runtime's options.
 */
#include "platform/vbscript/runtime/builtin.hpp"

#include "platform/vbscript/runtime/runtime.hpp"

namespace talvoren::vbscript {

const FormatSettings& Call::formats() const {
    return runtime.options.formats;
}

const Locale& Call::locale() const {
    return runtime.options.locale;
}

Variant Builtin::call(Runtime& runtime, Arguments arguments) const {
    // The count comes first, because first(fewestArguments) below needs that many. Optional
    // arguments may be missing.
    if (arguments.size() < fewestArguments || arguments.size() > mostArguments)
        throw ScriptError{Fault::wrongArguments, name};
    for (const auto& argument : arguments.first(fewestArguments))
        if (argument.value.isMissing()) throw ScriptError{Fault::argumentNotOptional, name};
    // The function still runs on Empty in place of the Null, so that a bad other argument fails: Mid(Null, 0) too.
    bool givesNull = false;
    // Ends once no bits are left. With nulls = 5, arguments 0 and 2 are looked at, 1 is skipped,
    // and 5 >> 3 = 0 stops the loop. Replacements are made in the caller's argument list.
    for (std::size_t index = 0; index < arguments.size() && (nulls >> index) != 0; ++index) {
        if (((nulls >> index) & 1) == 0) continue;
        auto& value = arguments[index].value;
        if (value.isObject()) value = value.plainValue();
        if (value.isNull()) {
            givesNull = true;
            value = {};
        }
    }
    auto result = function(Call{runtime, name, arguments});
    return givesNull ? Variant::null() : result;
}

void Call::require(bool condition) const {
    if (!condition) throw ScriptError{Fault::invalidArgument, name_};
}

} // namespace talvoren::vbscript
