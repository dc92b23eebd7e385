#include "core/session/installation.hpp"

#include "core/services/process.hpp"

namespace talvoren {

std::shared_ptr<const Installation> Installation::ofProcess(std::shared_ptr<const Ports> ports) {
    return std::make_shared<const Installation>(
        Installation{std::move(ports), Settings::load(), processArguments(), homeFolder()});
}

} // namespace talvoren
