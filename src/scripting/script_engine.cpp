/*
 * Wraps a VBScript control as an object that runs code in the session it was made in. The
 * constructor sets the language and then adds the global objects; the destructor resets the
 * control to let them go. ExecuteStatement and Eval enter the session themselves, for callers in
 * C++ that do not come through invoke, and turn a failure into one report from the control's error
 * state. The other calls go to the control without that report.
 */
#include "scripting/script_engine.hpp"

#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/services/process.hpp"
#include "core/session/environment.hpp"
#include "platform/automation/binding.hpp"
#include "scripting/core.hpp"
#include "scripting/ports.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

constexpr int scriptFailedMessage = -2504;
constexpr int numberLabel = -2200;
constexpr int lineLabel = -2064;
constexpr int columnLabel = -2065;
constexpr int sourceLabel = -1739;
constexpr int descriptionLabel = -201;

/// The lowest three bits of MsgBox's second argument.
enum class Buttons { okCancel = 1, yesNoCancel = 3, yesNo = 4 };
constexpr int buttonBits = 7;

// Shows the box that suits the buttons and gives the answer in the terms that the script asked
// for. A yes from askUser is ok for an OK/Cancel box but yes for a Yes/No box.
MessageAnswer answerToMsgBox(const std::string& text, Buttons buttons) {
    switch (buttons) {
    case Buttons::okCancel: return askUser(text) ? MessageAnswer::ok : MessageAnswer::cancel;
    case Buttons::yesNo: return askUser(text) ? MessageAnswer::yes : MessageAnswer::no;
    case Buttons::yesNoCancel: return ShowMessageBox(text, MessageKind::warningQuestion);
    }
    // Reached for button values without a case, such as 0 for a plain OK.
    return ShowMessageBox(text);
}

vbscript::Options engineOptions() {
    vbscript::Options options;
    options.showMessage = [](const std::string& text, int style, const std::string&) {
        // The style also carries the icon and the default button, so it is masked: 36 (4 + 32)
        // gives 4, yesNo, and 51 (3 + 48) gives 3, yesNoCancel. The answer goes back as a number,
        // which is what the script compares.
        return static_cast<int>(answerToMsgBox(text, static_cast<Buttons>(style & buttonBits)));
    };
    return options;
}

} // namespace

const Class& KavrinCoreScript::staticClass() {
    using Self = KavrinCoreScript;
    static const Class table =
        Class::of<Self>("IKavrinCoreScript", "{FF79A866-BA58-4804-85A4-4A2D52E45C05}")
            .method("AddObject", &Self::AddObject, "Name, Object, AddMembers = 0", "Gives scripts an object")
            .method(
                "Reset", [](Self& self) { self.control_->Reset(); }, "Drops all code and objects, KavrinCore too")
            .method(
                "AddCode", [](Self& self, const std::string& code) { self.control_->AddCode(code); }, "Code",
                "Adds declarations, and runs the statements among them")
            .method("Eval", &Self::Eval, "Expression", "The value of an expression")
            .method("ExecuteStatement", &Self::ExecuteStatement, "Statement", "Runs statements")
            .property(
                "Error", [](Self& self) { return self.control_->Error(); }, "What the last call failed with")
            .property(
                "GlobalCodeObject", [](Self& self) { return self.control_->CodeObject(); },
                "Has the global procedures and variables as members")
            .property(
                "Language", [](Self& self) { return self.control_->Language(); },
                [](Self& self, const std::string& name) { self.control_->SetLanguage(name); },
                "VBS or VBScript; setting it resets the engine")
            .property(
                "Timeout", [](Self& self) { return self.control_->Timeout(); },
                [](Self& self, std::int32_t limit) { self.control_->SetTimeout(limit); },
                "In milliseconds; -1 for none")
            .field("AllowUI", &Self::AllowUI, "Whether scripts may show messages")
            .build();
    return table;
}

// If this constructor throws, the destructor does not run. The control is therefore added to
// itself only when nothing else is left to fail; otherwise the cycle would keep it alive for good.
KavrinCoreScript::KavrinCoreScript(ScriptGlobals globals)
    : control_{makeObject<vbscript::ScriptControl>(engineOptions())} {
    // Setting the language resets the engine, so it has to come before the objects are added.
    control_->SetLanguage("VBS");
    AddObject("KavrinCore", *KavrinCoreOlustur());
    // The library is asked only if the caller wants AppGlobal and the session has the script
    // system. When there is no library or no object, scripts simply lack that name.
    if (globals.AppGlobal && session().ScriptSystem)
        if (const auto shared = askLibrary(&ScriptLibraryPort::GetAppGlobalCodeObject).value_or(Ref<Object>{}))
            AddObject("AppGlobal", *shared);
    // Last, since only the destructor ends this cycle.
    if (globals.InternalScriptControlInterface) AddObject("InternalScriptControlInterface", *control_);
}

KavrinCoreScript::~KavrinCoreScript() {
    // Dropping the objects can run Class_Terminate code, which needs the session, and a destructor
    // does not come through invoke.
    const auto bracket = context().enter();
    try {
        // Breaks the cycle of a control that holds itself as InternalScriptControlInterface.
        // Nothing may leave the destructor, as an exception from it would end the program.
        control_->Reset();
    } catch (...) { // NOLINT(bugprone-empty-catch)
        // Nobody is left to hear of a failing Class_Terminate.
    }
}

void KavrinCoreScript::AddObject(const std::string& name, Object& object, bool addMembers) {
    control_->AddObject(name, object, addMembers);
}

void KavrinCoreScript::ExecuteStatement(const std::string& statement) {
    // Declared outside the try, so the report in the handler is still made in this session.
    const auto bracket = context().enter();
    DebugOutput("KAVSCRIPT", statement);
    try {
        control_->ExecuteStatement(statement);
    } catch (const Exception& failure) {
        reportScriptError(failure);
    }
}

Variant KavrinCoreScript::Eval(const std::string& expression) {
    const auto bracket = context().enter();
    try {
        return control_->Eval(expression);
    } catch (const Exception& failure) {
        // Does not return, so the function needs no value after the handler. Exceptions of other
        // types pass through unchanged.
        reportScriptError(failure);
    }
}

void KavrinCoreScript::reportScriptError(const Exception& failure) const {
    // The state is copied, since the error object's Ref lasts only for this statement.
    const auto error = control_->Error()->state;
    const std::string lines[]{
        MessageText(scriptFailedMessage),
        failure.what(),
        fmt::format("{} : {}", MessageText(numberLabel), error.number),
        fmt::format("{} {} : {} {}", MessageText(lineLabel), MessageText(columnLabel), error.position.line,
                    error.position.column),
        fmt::format("{} : {}", MessageText(sourceLabel), error.source),
        fmt::format("{} : {}", MessageText(descriptionLabel), error.description),
    };
    throw Exception{join(lines, crlf)};
}

} // namespace talvoren
