/*
 * Implements the array functions on top of two helpers: boundsAskedFor picks one dimension's
 * limits for LBound and UBound, and listArgument gives Join and other callers the items of a flat
 * list.
 */
#include "platform/base/checked.hpp"
#include "platform/vbscript/error.hpp"
#include "platform/vbscript/library/builtins.hpp"

namespace talvoren::vbscript {
namespace {

Variant array(const Call& call) {
    std::vector<Variant> items;
    items.reserve(call.count());
    // An argument left out, as in Array(1, , 3), keeps its place as an Empty item.
    for (std::size_t i = 0; i < call.count(); ++i) items.push_back(call.has(i) ? call.raw(i) : Variant{});
    return Variant::list(std::move(items));
}

ArrayBounds boundsAskedFor(const Call& call) {
    const auto value = call.value(0);
    // Bytes have no bounds of their own, so one dimension from 0 is made up: 4 bytes give 0 to 3,
    // and none give 0 to -1.
    const auto bounds = value.isBytes()
                            ? std::vector<ArrayBounds>{{0, narrow<std::int32_t>(std::ssize(value.bytes()) - 1)}}
                            : value.array().bounds();
    const auto dimension = call.wholeOr(1, 1);
    if (dimension < 1 || dimension > std::ssize(bounds)) throw ScriptError{Fault::subscriptOutOfRange};
    return bounds[static_cast<std::size_t>(dimension - 1)];
}

Variant joinItems(const Call& call) {
    std::vector<std::string> texts;
    for (const auto& item : listArgument(call, 0)) texts.push_back(item.toText(call.formats()));
    return join(texts, call.textOr(1, " "));
}

constexpr Builtin functions[] = {
    {"Array", 0, Builtin::unlimited, array},
    {"LBound", 1, 2, [](const Call& call) -> Variant { return boundsAskedFor(call).lower; }},
    {"UBound", 1, 2, [](const Call& call) -> Variant { return boundsAskedFor(call).upper; }},
    {"Join", 1, 2, joinItems},
};

} // namespace

// The span only views the argument's items, so it must not outlive them.
std::span<const Variant> listArgument(const Call& call, std::size_t index) {
    const auto& list = call.raw(index).array();
    if (list.bounds().size() > 1) throw ScriptError{Fault::typeMismatch};
    return list.items();
}

std::span<const Builtin> arrayFunctions() {
    return functions;
}

} // namespace talvoren::vbscript
