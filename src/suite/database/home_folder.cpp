#include "suite/database/home_folder.hpp"

#include "core/services/scrambler.hpp"
#include "core/session/installation.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <random>

namespace talvoren {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view commercialKey = R"(Software\Kavrin\5.0\Ticari)";

fs::path settingsName() {
    return Settings::defaultFile().filename();
}

bool makePrivateFolder(const fs::path& folder) {
    const bool made = !fs::exists(folder);
    makePrivateFolders(folder);
    // A folder that holds other things is not ours to close; our files in it are private by themselves.
    const auto isSettings = [](const auto& entry) { return entry.path().filename() == settingsName(); };
    if (std::all_of(fs::directory_iterator{folder}, {}, isSettings)) fs::permissions(folder, fs::perms::owner_all);
    return made;
}

/// Within the length and the kinds of characters that every server asks of a password.
std::string randomPassword() {
    std::random_device random;
    return fmt::format("Kv_{:08x}{:08x}{:08x}", random(), random(), random());
}

Settings completed(Settings settings) {
    const auto offer = [&](std::string_view key, std::string_view name, Settings::Value value) {
        if (!settings.find(key, name)) settings.set(key, name, std::move(value));
    };
    offer(commercialKey, "VeriTabaniTipi", std::string{"MSSQL"});
    offer(commercialKey, "VeriTabaniKarakterCevir", true);
    offer(suiteKey, "SistemSifresi", randomPassword());
    ScramblerKeys::generate(settings);
    return settings;
}

} // namespace

FolderLock::FolderLock(const fs::path& folder) : descriptor_{open(folder.c_str(), O_RDONLY | O_CLOEXEC)} {
    if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX) == 0) return;
    const auto reason = std::generic_category().message(errno);
    if (descriptor_ >= 0) close(descriptor_);
    throw Exception{fmt::format("Cannot lock {}: {}", folder.string(), reason)};
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

HomeFolder::HomeFolder(fs::path path)
    : path_{std::move(path)},
      madeFolder_{makePrivateFolder(path_)},
      lock_{path_},
      madeSettings_{!fs::exists(path_ / settingsName())} {
    const auto stored = Settings::load(path_ / settingsName());
    settings_ = completed(stored);
    // Before any row depends on the keys; and a complete file keeps its comments.
    if (settings_ != stored) settings_.save(path_ / settingsName());
}

HomeFolder::~HomeFolder() {
    if (kept_) return;
    // Only empty folders go.
    std::error_code ignored;
    if (madeSettings_) fs::remove(path_ / settingsName(), ignored);
    fs::remove(path_ / "data", ignored);
    if (madeFolder_) fs::remove(path_, ignored);
}

} // namespace talvoren
