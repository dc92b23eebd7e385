#pragma once

#include "core/port_bundle.hpp"
#include "core/ports.hpp"
#include "core/services/numeric_display.hpp"
#include "core/session/bridge_command.hpp"
#include "core/session/environment.hpp"
#include "core/session/external_provider.hpp"
#include "platform/automation/binding.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace talvoren::test {

/// A host program that answers as the library would without it, so that a story told under a host differs only
/// where the library asks whether it runs under one.
class NeutralHost : public ExternalProvider {
    std::optional<ProgramRights> rights(int ModulNo, int ProgramNo) override {
        const auto& cache = session().rights;
        const auto found = cache.find({ModulNo, ProgramNo});
        return found == cache.end() ? std::nullopt : std::optional{found->second.rights};
    }
    std::string message(int ModulNo, int DilNumarasi, int number) override {
        return askLibrary(&MessagePort::GetMessage, ModulNo, DilNumarasi, number).value_or(std::to_string(number));
    }
    std::array<std::int16_t, 9> decimals(int KullaniciNo, int ModulNo, int ProgramNo) override {
        const auto values =
            askLibrary(&DecimalsPort::GetNDSVal, KullaniciNo, ModulNo, ProgramNo).value_or(std::nullopt);
        return values ? values->decimals : std::array<std::int16_t, 9>{};
    }
    std::unique_ptr<TBridgeCommand> command() override { return std::make_unique<TBridgeCommand>(); }
    std::string dbSessionId() override { return std::to_string(session().DBSessionId); }
    std::string identity() override {
        if (session().VeriTabaniTipi == dtMsSQL) return std::to_string(session().DBSessionId);
        return std::filesystem::read_symlink("/proc/self/exe").filename().string();
    }
};

/// What a remote client hands its host: the values for the questions of the layouts.
class ClientInput : public Object {
public:
    explicit ClientInput(std::vector<std::string> given) : values{std::move(given)} {}

    const Class& objectClass() const override {
        static const Class table =
            Class::of<ClientInput>("IClientInput").field("Aciklamalar", &ClientInput::values, "").build();
        return table;
    }

    std::vector<std::string> values;
};

} // namespace talvoren::test
