#pragma once

#include "core/session/session_values.hpp"

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace talvoren {

/// DBSecur.Key: the texts from which the passwords of database logins are derived.
class KeyFile {
public:
    /// Null for a file that is missing, unreadable, malformed or not marked as present.
    static std::unique_ptr<const KeyFile> read(const std::filesystem::path& file);

    /// Empty for a package that has none.
    std::string entry(TKavrinProgram package) const;
    /// That of the system database's login.
    const std::string& systemEntry() const { return systemEntry_; }

private:
    std::array<std::string, 9> entries_;
    std::string systemEntry_;
};

} // namespace talvoren
