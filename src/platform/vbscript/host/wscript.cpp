/*
 * Gives a running script its view of the host. The class table maps the names a script uses to
 * members here, and most of these pass the work to callbacks and streams handed over at
 * construction. Events take a second path: a source found through eventsOf gets a sink, which is
 * either the script's own handler object or a PrefixedSink that looks procedures up in the
 * script's code. The script names stay empty until setScript has run.
 */
#include "platform/vbscript/host/wscript.hpp"

#include "platform/automation/binding.hpp"
#include "platform/automation/events.hpp"
#include "platform/vbscript/error.hpp"
#include "platform/vbscript/files/text_stream.hpp"
#include "platform/vbscript/host/arguments.hpp"

#include <thread>

namespace talvoren::vbscript {
namespace {

/// Hands the event Name to the script's procedure PrefixName.
class PrefixedSink : public Object {
public:
    PrefixedSink(Ref<Object> code, std::string prefix) : code_{std::move(code)}, prefix_{std::move(prefix)} {}

    // With the prefix "App_", the event "Quit" looks for the procedure "App_Quit". The id found
    // belongs to code_, which is why invoke can pass it on unchanged.
    std::optional<MemberId> findMember(std::string_view name) override {
        return code_->findMember(prefix_ + std::string{name});
    }
    Variant invoke(MemberId id, InvokeKind kind, Arguments arguments) override {
        return code_->invoke(id, kind, arguments);
    }

private:
    Ref<Object> code_;
    std::string prefix_;
};

} // namespace

WScript::WScript(Creator create, Ref<Object> code, Output output, PasswordSource password,
                 const StandardStreams& streams, const std::vector<std::string>& arguments)
    : create_{std::move(create)},
      code_{std::move(code)},
      output_{std::move(output)},
      passwordSource_{std::move(password)},
      arguments_{makeArguments(arguments)},
      input_{makeObject<TextStream>(streams.input, TextStream::Direction::reading, TextStream::Encoding::utf8)},
      standardOutput_{
          makeObject<TextStream>(streams.output, TextStream::Direction::writing, TextStream::Encoding::utf8)},
      errors_{makeObject<TextStream>(streams.errors, TextStream::Direction::writing, TextStream::Encoding::utf8)} {}

const Class& WScript::objectClass() const {
    static const Class table =
        Class::of<WScript>("IWScript")
            .property("Arguments", &WScript::arguments_, "What follows the file on the command line")
            .property("Password", &WScript::password, "The password that the host was given or asked for, unseen")
            .property("StdIn", &WScript::input_, "The standard input, to read")
            .property("StdOut", &WScript::standardOutput_, "The standard output, to write")
            .property("StdErr", &WScript::errors_, "The standard error, to write")
            .property("ScriptName", &WScript::scriptName_, "The script's file, without its folder")
            .property("ScriptFullName", &WScript::scriptFullName_, "The script's file, with its whole path")
            .method("Echo", &WScript::echo, "Values", "Writes one line, with blanks between the values")
            .method("Quit", &WScript::quit, "Status = 0", "Ends the script")
            .method("Sleep", &WScript::sleep, "Milliseconds", "Waits")
            .method("CreateObject", &WScript::createObject, "Name, Handler", "Creates an object and connects it")
            .method("ConnectObject", &WScript::connectObject, "Source, Handler", "Events go to a prefix or an object")
            .method("DisconnectObject", &WScript::disconnectObject, "Source", "Ends the events")
            .build();
    return table;
}

void WScript::setScript(const std::filesystem::path& file) {
    // Passing an error code keeps absolute from throwing; on failure it returns an empty path, and
    // the full name is then empty. Normalizing works on the text alone, so "a/../b.vbs" loses its
    // detour without a look at the disk.
    std::error_code unknown;
    scriptName_ = file.filename().string();
    scriptFullName_ = std::filesystem::absolute(file, unknown).lexically_normal().string();
}

void WScript::echo(Arguments values) const {
    std::vector<std::string> texts;
    for (const auto& argument : values) {
        const auto value = argument.value.plainValue();
        // Null is spelled out before toText is reached, so a line can show it between other
        // values.
        texts.push_back(value.isNull() ? "Null" : value.toText());
    }
    output_(join(texts, " "));
}

void WScript::quit(std::int32_t status) const {
    // Leaving by exception unwinds the script from any depth of calls, so nothing after Quit runs.
    throw ScriptExit{status};
}

void WScript::sleep(std::int32_t milliseconds) const {
    std::this_thread::sleep_for(std::chrono::milliseconds{milliseconds});
}

const std::string& WScript::password() {
    if (!passwordSource_) throw Exception{"This host has no password to give."};
    // The optional tells "not yet asked" from an empty answer, so an empty password is not asked
    // for twice. If the source throws, nothing is stored and the next read asks again.
    if (!password_) password_ = passwordSource_();
    return *password_;
}

Ref<Object> WScript::createObject(const std::string& name, std::optional<Variant> handler) {
    auto object = create_(name);
    // The handler is connected after creation, so it hears nothing that the object raises while it
    // is being made.
    if (handler) connectObject(*object, *handler);
    return object;
}

void WScript::connectObject(Object& source, const Variant& handler) {
    // An object handler becomes the sink itself; any other value is read as text and serves as the
    // prefix.
    eventsOf(source).connectSink(handler.isObject() ? Ref{handler.object()}
                                                    : Ref<Object>{makeObject<PrefixedSink>(code_, handler.toText())});
}

void WScript::disconnectObject(Object& source) const {
    eventsOf(source).disconnectSink();
}

} // namespace talvoren::vbscript
