#pragma once

#include "core/rights/rights_cache.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace talvoren {

class TBridgeCommand;

/// A host application of the suite, which answers in the library's place for the sessions that it lends.
class ExternalProvider {
public:
    virtual ~ExternalProvider() = default;

    virtual std::optional<ProgramRights> rights(int ModulNo, int ProgramNo) = 0;
    virtual std::string message(int ModulNo, int DilNumarasi, int number) = 0;
    /// Indexed by TNDSTip.
    virtual std::array<std::int16_t, 9> decimals(int KullaniciNo, int ModulNo, int ProgramNo) = 0;
    /// Runs its statement on the host's connection.
    virtual std::unique_ptr<TBridgeCommand> command() = 0;
    virtual std::string dbSessionId() = 0;
    /// The caller's identity within DbCheckValue.
    virtual std::string identity() = 0;
};

} // namespace talvoren
