#pragma once

#include "core/session/bridge_command.hpp"
#include "core/session/external_provider.hpp"
#include "core/sql/sql_text.hpp"

namespace talvoren::test {

/// A host application that grants what it is told to, and notes the statements that it is handed.
class FakeHost : public ExternalProvider {
public:
    RightsCache granted;
    std::vector<std::string> statements;

private:
    struct Command : TBridgeCommand {
        explicit Command(FakeHost& owner) : host{owner} {}
        void Calistir(const SqlText& Komut) override { host.statements.push_back(Komut.str()); }
        FakeHost& host;
    };

    std::optional<ProgramRights> rights(int ModulNo, int ProgramNo) override {
        const auto found = granted.find({ModulNo, ProgramNo});
        return found == granted.end() ? std::nullopt : std::optional{found->second.rights};
    }
    std::string message(int, int, int) override { return {}; }
    std::array<std::int16_t, 9> decimals(int, int, int) override { return {}; }
    std::unique_ptr<TBridgeCommand> command() override { return std::make_unique<Command>(*this); }
    std::string dbSessionId() override { return "HOST"; }
    std::string identity() override { return "HOST"; }
};

} // namespace talvoren::test
