#pragma once

#include "platform/automation/object.hpp"
#include "platform/vbscript/files/channel.hpp"

#include <functional>
#include <vector>

namespace talvoren::vbscript {

/// The process's standard streams, or what stands for them.
struct StandardStreams {
    std::shared_ptr<Channel> input;
    std::shared_ptr<Channel> output;
    std::shared_ptr<Channel> errors;
};

/// What a script file has of its host.
class WScript : public Object {
public:
    using Output = std::function<void(const std::string&)>;
    using Creator = std::function<Ref<Object>(std::string_view name)>;
    /// Gives the password that the script may read, once; empty for none.
    using PasswordSource = std::function<std::string()>;

    /// `code` has the script's global procedures, which handle events; `create` is what CreateObject does.
    WScript(Creator create, Ref<Object> code, Output output, PasswordSource password, const StandardStreams& streams,
            const std::vector<std::string>& arguments);

    const Class& objectClass() const override;
    /// The file that runs.
    void setScript(const std::filesystem::path& file);

private:
    void echo(Arguments values) const;
    void quit(std::int32_t status) const;
    void sleep(std::int32_t milliseconds) const;
    const std::string& password();
    Ref<Object> createObject(const std::string& name, std::optional<Variant> handler);
    void connectObject(Object& source, const Variant& handler);
    void disconnectObject(Object& source) const;

    Creator create_;
    Ref<Object> code_;
    Output output_;
    PasswordSource passwordSource_;
    std::optional<std::string> password_;
    Ref<Object> arguments_;
    Ref<Object> input_;
    Ref<Object> standardOutput_;
    Ref<Object> errors_;
    std::string scriptName_;
    std::string scriptFullName_;
};

} // namespace talvoren::vbscript
