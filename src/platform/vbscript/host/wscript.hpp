#pragma once

#include "platform/automation/library.hpp"
#include "platform/vbscript/objects/collection.hpp"

#include <functional>

namespace talvoren::vbscript {

/// What a script file has of its host.
class WScript : public Object {
public:
    using Output = std::function<void(const std::string&)>;
    /// Gives the password that the script may read, once; empty for none.
    using PasswordSource = std::function<std::string()>;

    /// `code` has the script's global procedures, which handle events.
    WScript(const Library& library, Ref<Object> code, Output output, PasswordSource password,
            const std::vector<std::string>& arguments);

    const Class& objectClass() const override;

private:
    void echo(Arguments values) const;
    void quit(std::int32_t status) const;
    void sleep(std::int32_t milliseconds) const;
    const std::string& password();
    Ref<Object> createObject(const std::string& name, std::optional<Variant> handler);
    void connectObject(Object& source, const Variant& handler);
    void disconnectObject(Object& source) const;

    const Library& library_;
    Ref<Object> code_;
    Output output_;
    PasswordSource passwordSource_;
    std::optional<std::string> password_;
    Ref<Collection> arguments_;
};

} // namespace talvoren::vbscript
