#include "core/session/key_file.hpp"

#include "platform/base/code_page.hpp"
#include "platform/base/text.hpp"

#include <fstream>
#include <optional>

namespace talvoren {
namespace {

constexpr std::size_t fileSize = 390;
constexpr std::size_t entrySize = 39;
constexpr std::size_t systemEntryOffset = 351;
constexpr std::size_t systemEntrySize = 37;

/// A field is a length byte and its characters.
std::optional<std::string> textOf(std::string_view field) {
    const std::size_t length = static_cast<unsigned char>(field.front());
    if (length >= field.size()) return std::nullopt;
    return trim(fromCodePage(field.substr(1, length), CodePage::windows1254));
}

} // namespace

std::unique_ptr<const KeyFile> KeyFile::read(const std::filesystem::path& file) {
    std::array<char, fileSize> buffer{};
    if (!std::ifstream{file, std::ios::binary}.read(buffer.data(), buffer.size())) return nullptr;
    const std::string_view bytes{buffer.data(), buffer.size()};

    const auto systemEntry = textOf(bytes.substr(systemEntryOffset, systemEntrySize));
    if (bytes[systemEntryOffset] == 0 || !systemEntry) return nullptr;

    auto keys = std::make_unique<KeyFile>();
    keys->systemEntry_ = *systemEntry;
    for (std::size_t package = 0; package < keys->entries_.size(); ++package) {
        const auto entry = textOf(bytes.substr(package * entrySize, entrySize));
        if (!entry) return nullptr;
        keys->entries_[package] = *entry;
    }
    return keys;
}

std::string KeyFile::entry(TKavrinProgram package) const {
    const auto index = static_cast<std::size_t>(package);
    return index < entries_.size() ? entries_[index] : std::string{};
}

} // namespace talvoren
