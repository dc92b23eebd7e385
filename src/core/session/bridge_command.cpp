#include "core/session/bridge_command.hpp"

#include "core/data/query.hpp"
#include "core/session/environment.hpp"
#include "core/session/external_provider.hpp"

namespace talvoren {

void TBridgeCommand::Calistir(const SqlText& Komut) {
    TXQuery query;
    query.NoQueryInfo = true;
    query.ExecSQL(Komut);
}

std::unique_ptr<TBridgeCommand> BridgeCommandAl() {
    return ExternalGlobalAssigned() ? session().externalProvider->command() : std::make_unique<TBridgeCommand>();
}

} // namespace talvoren
