#pragma once

#include "platform/vbscript/options.hpp"
#include "platform/vbscript/runtime/builtin.hpp"

namespace talvoren::vbscript {

/// Every function and constant of the language.
const Builtins& standardBuiltins();

std::span<const Builtin> arrayFunctions();
std::span<const Builtin> conversionFunctions();
std::span<const Builtin> dateFunctions();
std::span<const Builtin> engineFunctions();
std::span<const Builtin> numberFunctions();
std::span<const Builtin> searchFunctions();
std::span<const Builtin> textFunctions();

/// What CreateObject gives: the language's own objects, and those of the host.
Ref<Object> createObject(const Options& options, std::string_view name);
/// The date that a text spells in the script's formats, or with the name of its month, or AM or PM.
std::optional<DateTime> dateOfText(const std::string& text, const FormatSettings& formats);
/// The argument as CDate converts it.
DateTime dateArgument(const Call& call, std::size_t index);
/// The items of an argument that must be an array of one dimension.
std::span<const Variant> listArgument(const Call& call, std::size_t index);

} // namespace talvoren::vbscript
