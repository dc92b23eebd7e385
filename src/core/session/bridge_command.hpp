#pragma once

#include <memory>

namespace talvoren {

class SqlText;

/// Runs a statement on the session's connection, without the query-info call. A host derives its own.
class TBridgeCommand {
public:
    virtual ~TBridgeCommand() = default;
    virtual void Calistir(const SqlText& Komut);
};

/// The host's command if the calling thread works for one, else ours.
std::unique_ptr<TBridgeCommand> BridgeCommandAl();

} // namespace talvoren
