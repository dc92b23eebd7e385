#pragma once

#include "platform/base/locale.hpp"
#include "platform/base/settings.hpp"

#include <memory>
#include <string>
#include <vector>

namespace talvoren {

class Ports;

/// The settings key of the whole suite; each package has one below it.
inline constexpr std::string_view suiteKey = R"(Software\Kavrin\5.0)";

/// What all sessions of a kernel stand on. It never changes, so they share it across threads.
struct Installation {
    std::shared_ptr<const Ports> ports;
    Settings settings;
    std::vector<std::string> arguments; ///< The command line.
    /// The root folder, unless the settings or the command line name another.
    std::filesystem::path home;
    /// What a person reads and types in every session: shownFormats().
    Locale locale = Locale::of(settings);

    /// Over the data folder, its settings and the process's arguments.
    static std::shared_ptr<const Installation> ofProcess(std::shared_ptr<const Ports> ports);
};

} // namespace talvoren
