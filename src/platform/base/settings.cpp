#include "platform/base/settings.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <cstdlib>
#include <sstream>

namespace talvoren {
namespace {

[[noreturn]] void refuse(const std::filesystem::path& file, const toml::source_region& place, std::string_view why) {
    throw Exception{fmt::format("{}:{}:{}: {}", file.string(), place.begin.line, place.begin.column, why)};
}

toml::table parse(const std::filesystem::path& file) {
    try {
        return toml::parse(readFile(file));
    } catch (const toml::parse_error& error) {
        refuse(file, error.source(), error.description());
    }
}

Settings::Value valueOf(const toml::node& node, const std::filesystem::path& file) {
    if (const auto* text = node.as_string()) return text->get();
    if (const auto* number = node.as_integer()) return number->get();
    if (const auto* flag = node.as_boolean()) return flag->get();
    refuse(file, node.source(), "a setting is a text, a whole number, true or false");
}

template <typename T>
T typed(const Settings& settings, std::string_view key, std::string_view name, T fallback, std::string_view kind) {
    const auto value = settings.find(key, name);
    if (!value) return fallback;
    if (const auto* found = std::get_if<T>(&*value)) return *found;
    throw EConvertError{fmt::format("The setting {} under ['{}'] must be {}", name, key, kind)};
}

} // namespace

std::filesystem::path homeFolder() {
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
    for (const auto& [key, node] : parse(file)) {
        const auto* table = node.as_table();
        if (!table) refuse(file, node.source(), "a setting must stand under a ['key']");
        auto& values = settings.keys_[std::string{key}];
        for (const auto& [name, value] : *table) values[std::string{name}] = valueOf(value, file);
    }
    return settings;
}

void Settings::save(const std::filesystem::path& file) const {
    toml::table document;
    for (const auto& [key, values] : keys_) {
        toml::table table;
        for (const auto& entry : values)
            std::visit([&](const auto& value) { table.insert(entry.first, value); }, entry.second);
        document.insert(key, std::move(table));
    }
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << document << '\n';
    replacePrivateFile(file, text.str());
}

bool Settings::hasKey(std::string_view key) const {
    return keys_.contains(key);
}

std::optional<Settings::Value> Settings::find(std::string_view key, std::string_view name) const {
    const auto values = keys_.find(key);
    if (values == keys_.end()) return std::nullopt;
    const auto value = values->second.find(name);
    return value == values->second.end() ? std::nullopt : std::optional{value->second};
}

void Settings::set(std::string_view key, std::string_view name, Value value) {
    keys_[std::string{key}][std::string{name}] = std::move(value);
}

void Settings::removeKey(std::string_view key) {
    keys_.erase(std::string{key});
}

std::string Settings::text(std::string_view key, std::string_view name, std::string_view fallback) const {
    return typed(*this, key, name, std::string{fallback}, "a text in quotes");
}

std::int64_t Settings::integer(std::string_view key, std::string_view name, std::int64_t fallback) const {
    return typed(*this, key, name, fallback, "a whole number");
}

bool Settings::flag(std::string_view key, std::string_view name, bool fallback) const {
    return typed(*this, key, name, fallback, "true or false");
}

} // namespace talvoren
