#include "platform/vbscript/host/wscript.hpp"

#include "platform/automation/binding.hpp"
#include "platform/automation/events.hpp"
#include "platform/vbscript/error.hpp"

#include <thread>

namespace talvoren::vbscript {
namespace {

/// Hands the event Name to the script's procedure PrefixName.
class PrefixedSink : public Object {
public:
    PrefixedSink(Ref<Object> code, std::string prefix) : code_{std::move(code)}, prefix_{std::move(prefix)} {}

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

WScript::WScript(const Library& library, Ref<Object> code, Output output, PasswordSource password,
                 const std::vector<std::string>& arguments)
    : library_{library},
      code_{std::move(code)},
      output_{std::move(output)},
      passwordSource_{std::move(password)},
      arguments_{makeObject<Collection>("Arguments", std::vector<Variant>(arguments.begin(), arguments.end()))} {}

const Class& WScript::objectClass() const {
    static const Class table =
        Class::of<WScript>("IWScript")
            .property("Arguments", &WScript::arguments_, "What follows the file on the command line")
            .property("Password", &WScript::password, "The password that the host was given or asked for, unseen")
            .method("Echo", &WScript::echo, "Values", "Writes one line, with blanks between the values")
            .method("Quit", &WScript::quit, "Status = 0", "Ends the script")
            .method("Sleep", &WScript::sleep, "Milliseconds", "Waits")
            .method("CreateObject", &WScript::createObject, "Name, Handler", "Creates an object and connects it")
            .method("ConnectObject", &WScript::connectObject, "Source, Handler", "Events go to a prefix or an object")
            .method("DisconnectObject", &WScript::disconnectObject, "Source", "Ends the events")
            .build();
    return table;
}

void WScript::echo(Arguments values) const {
    std::vector<std::string> texts;
    for (const auto& argument : values) {
        const auto value = argument.value.plainValue();
        texts.push_back(value.isNull() ? "Null" : value.toText());
    }
    output_(join(texts, " "));
}

void WScript::quit(std::int32_t status) const {
    throw ScriptExit{status};
}

void WScript::sleep(std::int32_t milliseconds) const {
    std::this_thread::sleep_for(std::chrono::milliseconds{milliseconds});
}

const std::string& WScript::password() {
    if (!passwordSource_) throw Exception{"This host has no password to give."};
    if (!password_) password_ = passwordSource_();
    return *password_;
}

Ref<Object> WScript::createObject(const std::string& name, std::optional<Variant> handler) {
    auto object = library_.create(name);
    if (handler) connectObject(*object, *handler);
    return object;
}

void WScript::connectObject(Object& source, const Variant& handler) {
    eventsOf(source).connectSink(handler.isObject() ? Ref{handler.object()}
                                                    : Ref<Object>{makeObject<PrefixedSink>(code_, handler.toText())});
}

void WScript::disconnectObject(Object& source) const {
    eventsOf(source).disconnectSink();
}

} // namespace talvoren::vbscript
