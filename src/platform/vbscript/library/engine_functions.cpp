/*
 * Gives scripts the functions that reach beyond plain values: running source text, creating
 * objects, opening the host's windows and telling the engine's version. The rows of `functions`
 * lead to small adapters over a Call, and engineFunctions hands out the table. What depends on the
 * host comes from `call.runtime.options`, so a host that leaves a hook unset gives the script an
 * error instead of a call into nothing.
 */
#include "platform/base/numbers.hpp"
#include "platform/base/version.hpp"
#include "platform/vbscript/library/builtins.hpp"
#include "platform/vbscript/objects/dictionary.hpp"
#include "platform/vbscript/objects/regexp.hpp"
#include "platform/vbscript/runtime/code_objects.hpp"

#include <fmt/core.h>

#include <ranges>

namespace talvoren::vbscript {
namespace {

Variant eval(const Call& call) {
    // Only text is evaluated: Eval(5) hands back the 5 as it came, while Eval("2+3") runs the text
    // as an expression.
    if (!call.raw(0).isText()) return call.raw(0);
    return call.runtime.runNested(call.text(0), CodeKind::expression, call.runtime.innermost);
}

Variant execute(const Call& call) {
    return call.runtime.runNested(call.text(0), CodeKind::statements, call.runtime.innermost);
}

Variant executeGlobal(const Call& call) {
    // The nullptr is the one difference from execute, which passes the innermost scope.
    return call.runtime.runNested(call.text(0), CodeKind::statements, nullptr);
}

// The member pointer picks the hook, so both dialogs share the checks: permission first, then the
// host's reason against windows, then the hook itself.
template <typename Dialog>
const Dialog& dialogOf(const Call& call, Dialog Options::* dialog, std::string_view function) {
    const auto& options = call.runtime.options;
    if (!options.allowUi) throw ScriptError{Fault::permissionDenied, function};
    const auto& shown = options.*dialog;
    auto whyNot = options.whyNoWindows ? options.whyNoWindows() : std::string{};
    if (!shown && whyNot.empty()) whyNot = "its host shows no windows";
    // A reason from the host stops the call even where the hook is set, so past this point the
    // hook is there to be called.
    if (!whyNot.empty())
        throw AutomationError{ResultCode::Failed, AutomationError::Description{
                                                      fmt::format("{} cannot open its window: {}", function, whyNot)}};
    return shown;
}

Variant messageBox(const Call& call) {
    return dialogOf(call, &Options::showMessage, "MsgBox")(call.text(0), call.wholeOr(1, 0), call.textOr(2, ""));
}

Variant inputBox(const Call& call) {
    return dialogOf(call, &Options::askInput, "InputBox")(call.text(0), call.textOr(1, ""), call.textOr(2, ""));
}

/// The level of the language, which scripts test before they use classes or regular expressions.
constexpr std::int32_t languageMajor = 5;
constexpr std::int32_t languageMinor = 8;

/// The library's version as one number: 1.2.3 gives 10203.
Variant buildVersion(const Call&) {
    // Each part has to stay below 100, or it carries into the one before: 1.100 would give 200,
    // the same as 2.0.
    std::int32_t build = 0;
    for (const auto part : std::views::split(libraryVersion(), '.'))
        build = build * 100 + parseInteger(std::string_view{part.begin(), part.end()});
    return build;
}

constexpr Builtin functions[] = {
    {"Eval", 1, 1, eval},
    {"Execute", 1, 1, execute},
    {"ExecuteGlobal", 1, 1, executeGlobal},
    {"GetRef", 1, 1, [](const Call& call) -> Variant { return makeProcedureReference(call.runtime, call.text(0)); }},
    {"CreateObject", 1, 1,
     [](const Call& call) -> Variant { return createObject(call.runtime.options, call.text(0)); }},
    {"MsgBox", 1, 5, messageBox},
    {"InputBox", 1, 7, inputBox},
    {"ScriptEngine", 0, 0, [](const Call&) -> Variant { return "VBScript"; }},
    {"ScriptEngineMajorVersion", 0, 0, [](const Call&) -> Variant { return languageMajor; }},
    {"ScriptEngineMinorVersion", 0, 0, [](const Call&) -> Variant { return languageMinor; }},
    {"ScriptEngineBuildVersion", 0, 0, buildVersion},
};

} // namespace

Ref<Object> createObject(const Options& options, std::string_view name) {
    // The built-in names are tried first, so the host's factory is not asked for them and cannot
    // replace them.
    if (sameText(name, "VBScript.RegExp")) return makeRegExp();
    if (sameText(name, "Scripting.Dictionary")) return makeObject<Dictionary>();
    if (!options.createObject) throw ScriptError{Fault::cannotCreateObject, name};
    return options.createObject(name);
}

std::span<const Builtin> engineFunctions() {
    return functions;
}

} // namespace talvoren::vbscript
