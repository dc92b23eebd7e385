#pragma once

#include "core/ports.hpp"
#include "server/client_handler.hpp"

namespace talvoren {

/// A kernel's prompts. They go to the method ShowKavMesaj(Text, Kind) of an object that the client may give at any
/// time, on the thread of the call that prompts; without one, to the usual port.
class ClientPrompts final : public PromptPort {
public:
    explicit ClientPrompts(std::shared_ptr<const Ports> usual) : usual_{std::move(usual)} {}

    ClientHandler handler;

    MessageAnswer ShowKavMesaj(const std::string& text, MessageKind kind) override;

private:
    std::shared_ptr<const Ports> usual_;
};

} // namespace talvoren
