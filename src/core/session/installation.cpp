#include "core/session/installation.hpp"

#include "core/services/process.hpp"
#include "core/services/scrambler.hpp"
#include "platform/base/secrets.hpp"

namespace talvoren {

std::shared_ptr<const Installation> Installation::ofProcess(std::shared_ptr<const Ports> ports) {
    auto settings = Settings::load();
    keepOutOfCoreDumps(settings.flag(securityKey, "CekirdekDokumu"));
    return std::make_shared<const Installation>(
        Installation{std::move(ports), std::move(settings), processArguments(), homeFolder()});
}

} // namespace talvoren
