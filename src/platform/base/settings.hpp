#pragma once

#include "platform/base/letter_case.hpp"
#include "platform/base/secrets.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace talvoren {

/// Where the data folder is below the user's home when TALVOREN_HOME is not set.
inline constexpr std::string_view defaultHomeBelowUsers = ".local/share/talvoren";

/// The data folder: TALVOREN_HOME, else ~/.local/share/talvoren.
std::filesystem::path homeFolder();

/// Named values under keys such as "Software\Kavrin\5.0", kept as one TOML file with a table for each key.
/// Keys and names are case-blind.
class Settings {
public:
    using Value = std::variant<std::string, std::int64_t, bool>;

    /// settings.toml in the data folder.
    static std::filesystem::path defaultFile();
    /// A missing file gives empty settings; a malformed or unreadable one raises, with the place of the fault.
    static Settings load(const std::filesystem::path& file = defaultFile());
    /// Replaces the file in one step. Only its owner can read it.
    void save(const std::filesystem::path& file = defaultFile()) const;

    bool hasKey(std::string_view key) const;
    std::optional<Value> find(std::string_view key, std::string_view name) const;
    void set(std::string_view key, std::string_view name, Value value);
    void removeKey(std::string_view key);

    // The fallback answers for a missing value; one of the wrong type raises EConvertError.
    std::string text(std::string_view key, std::string_view name, std::string_view fallback = {}) const;
    std::int64_t integer(std::string_view key, std::string_view name, std::int64_t fallback = 0) const;
    bool flag(std::string_view key, std::string_view name, bool fallback = false) const;

    bool operator==(const Settings&) const = default;

private:
    /// A text whose name says that it is a password, such as VeriTabaniSifresi or Parola, is kept as a secret.
    using Stored = std::variant<std::string, std::int64_t, bool, SecretText>;
    const Stored* stored(std::string_view key, std::string_view name) const;

    std::map<std::string, std::map<std::string, Stored, CaseBlindLess>, CaseBlindLess> keys_;
};

} // namespace talvoren
