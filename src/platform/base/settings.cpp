/*
 * Reads settings from a TOML file into a map of maps, answers typed lookups from it and writes it
 * back whole. load() takes the table that parse() makes and has storedOf() turn each node into a
 * Stored value, where a text under a password's name becomes a SecretText. The typed getters go
 * through stored(), so that a missing value gives the fallback and a value of the wrong type
 * raises. What set() and removeKey() change stays in memory until save() is called.
 */
#include "platform/base/settings.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/base/scope.hpp"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>

namespace talvoren {
namespace {

// The reader keeps each text that it reads in one buffer, which it frees as it is: a password would stay in it. A text
// as long as the file, read first and again last, makes that buffer one that never moves and ends up holding only it.
constexpr std::string_view paddingName = "okumaDolgusu";
// The last padding stands in a table of its own: placed straight after the file's text, it would
// fall into whichever table the file ended with.
constexpr std::string_view paddingKey = "okumaDolgusuSonu";

/// The padding's line comes first.
[[noreturn]] void refuse(const std::filesystem::path& file, const toml::source_region& place, std::string_view why) {
    throw Exception{fmt::format("{}:{}:{}: {}", file.string(), place.begin.line - 1, place.begin.column, why)};
}

/// Read with the padding, and every copy of the file's text wiped.
toml::table parse(const std::filesystem::path& file) {
    auto text = readFile(file);
    // Each guard is declared after the string that it wipes, so it runs before that string's
    // destructor frees the memory, also when refuse() throws.
    const ScopeExit wipedText{[&] { wipe(text); }};
    const std::string padding(text.size(), 'x');
    std::string padded;
    const ScopeExit wipedPadded{[&] { wipe(padded); }};
    // The names, quotes and line ends around the three texts come to 58 bytes, which the 128 must
    // cover if the padding's names grow.
    padded.reserve(2 * padding.size() + text.size() + 128); // so that it never grows, leaving a copy behind
    padded.append(paddingName).append(" = '").append(padding).append("'\n").append(text);
    padded.append("\n['").append(paddingKey).append("']\n").append(paddingName).append(" = '").append(padding);
    padded.append("'\n");
    try {
        auto document = toml::parse(padded);
        // Both paddings must go: load() would refuse the first, a text outside any table, and take
        // the second for a key of the settings.
        document.erase(paddingName);
        document.erase(paddingKey);
        return document;
    } catch (const toml::parse_error& error) {
        refuse(file, error.source(), error.description());
    }
}

// Only the end of the name counts: for VeriTabaniSifresi, 17 bytes long, the last 7 are compared
// with "sifresi". The size check keeps the subtraction from wrapping round on a name shorter than
// the ending.
bool isSecretName(std::string_view name) {
    return std::ranges::any_of(std::array{"sifre", "sifresi", "parola"}, [&](std::string_view ending) {
        return name.size() >= ending.size() && sameText(name.substr(name.size() - ending.size()), ending);
    });
}

/// Takes the text out of the node, which is wiped.
template <typename Stored>
Stored storedOf(std::string_view name, toml::node& node, const std::filesystem::path& file) {
    if (auto* text = node.as_string()) {
        // The move picks the SecretText constructor that wipes its source, so the node keeps no
        // readable copy. A number or a flag under such a name is stored plainly.
        if (isSecretName(name)) return SecretText{std::move(text->get())};
        return text->get();
    }
    if (const auto* number = node.as_integer()) return number->get();
    if (const auto* flag = node.as_boolean()) return flag->get();
    refuse(file, node.source(), "a setting is a text, a whole number, true or false");
}

[[noreturn]] void refuseType(std::string_view key, std::string_view name, std::string_view kind) {
    throw EConvertError{fmt::format("The setting {} under ['{}'] must be {}", name, key, kind)};
}

// Stored is a template parameter because Settings::Stored is private and cannot be named here; it
// is deduced from the pointer that stored() returns.
template <typename T, typename Stored>
T typed(const Stored* value, std::string_view key, std::string_view name, T fallback, std::string_view kind) {
    if (!value) return fallback;
    if (const auto* found = std::get_if<T>(value)) return *found;
    refuseType(key, name, kind);
}

} // namespace

std::filesystem::path homeFolder() {
    // A variable that is set but empty counts as not set. A relative TALVOREN_HOME is resolved
    // against the current folder at each call.
    if (const char* own = std::getenv("TALVOREN_HOME"); own && *own) return std::filesystem::absolute(own);
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path{home} / defaultHomeBelowUsers;
    throw Exception{"Set TALVOREN_HOME to the data folder"};
}

std::filesystem::path Settings::defaultFile() {
    return homeFolder() / "settings.toml";
}

Settings Settings::load(const std::filesystem::path& file) {
    Settings settings;
    if (!std::filesystem::exists(file)) return settings;
    for (auto&& [key, node] : parse(file)) {
        auto* table = node.as_table();
        if (!table) refuse(file, node.source(), "a setting must stand under a ['key']");
        // Taken before the loop over the names, so that a table without any still makes its key
        // known to hasKey(). Tables whose keys differ only in case are merged here.
        auto& values = settings.keys_[std::string{key}];
        for (auto&& [name, value] : *table) values[std::string{name}] = storedOf<Stored>(name.str(), value, file);
    }
    return settings;
}

void Settings::save(const std::filesystem::path& file) const {
    toml::table document;
    for (const auto& [key, values] : keys_) {
        toml::table table;
        for (const auto& entry : values)
            std::visit(
                [&]<typename T>(const T& value) {
                    // The secret is written as ordinary text; on the next load its name alone
                    // makes it a secret again.
                    if constexpr (std::is_same_v<T, SecretText>)
                        table.insert(entry.first, std::string{value.view()});
                    else
                        table.insert(entry.first, value);
                },
                entry.second);
        document.insert(key, std::move(table));
    }
    std::ostringstream text;
    // A new stream takes the global locale, which may group digits; the classic one does not.
    text.imbue(std::locale::classic());
    text << document << '\n';
    replacePrivateFile(file, text.str());
}

bool Settings::hasKey(std::string_view key) const {
    return keys_.contains(key);
}

const Settings::Stored* Settings::stored(std::string_view key, std::string_view name) const {
    const auto values = keys_.find(key);
    if (values == keys_.end()) return nullptr;
    const auto value = values->second.find(name);
    return value == values->second.end() ? nullptr : &value->second;
}

// A secret comes out as a plain std::string, which nothing here wipes: that is left to the caller.
std::optional<Settings::Value> Settings::find(std::string_view key, std::string_view name) const {
    const auto* value = stored(key, name);
    if (!value) return std::nullopt;
    return std::visit(
        []<typename T>(const T& plain) -> Value {
            if constexpr (std::is_same_v<T, SecretText>)
                return std::string{plain.view()};
            else
                return plain;
        },
        *value);
}

void Settings::set(std::string_view key, std::string_view name, Value value) {
    // Creates the key and the name where they are missing. An entry that exists keeps the spelling
    // it was first given, even if this call uses another case.
    auto& place = keys_[std::string{key}][std::string{name}];
    if (auto* text = std::get_if<std::string>(&value); text && isSecretName(name))
        place = SecretText{std::move(*text)};
    else
        std::visit([&](auto& plain) { place = std::move(plain); }, value);
}

void Settings::removeKey(std::string_view key) {
    keys_.erase(std::string{key});
}

std::string Settings::text(std::string_view key, std::string_view name, std::string_view fallback) const {
    const auto* value = stored(key, name);
    // Secrets are answered first, since typed() would refuse a SecretText where a std::string is
    // asked for. integer() and flag() do refuse one.
    if (const auto* secret = value ? std::get_if<SecretText>(value) : nullptr) return std::string{secret->view()};
    return typed(value, key, name, std::string{fallback}, "a text in quotes");
}

std::int64_t Settings::integer(std::string_view key, std::string_view name, std::int64_t fallback) const {
    return typed(stored(key, name), key, name, fallback, "a whole number");
}

bool Settings::flag(std::string_view key, std::string_view name, bool fallback) const {
    return typed(stored(key, name), key, name, fallback, "true or false");
}

} // namespace talvoren
