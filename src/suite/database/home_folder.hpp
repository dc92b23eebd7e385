#pragma once

#include "platform/base/settings.hpp"

namespace talvoren {

/// Waits until no other thread or process holds the folder's lock.
class [[nodiscard]] FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

/// The data folder while it is being set up: made, closed to others, locked against another set-up, and with complete
/// settings. Without keep(), a settings file and folders that it made are removed again.
class HomeFolder {
public:
    explicit HomeFolder(std::filesystem::path path);
    ~HomeFolder();
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

    const Settings& settings() const { return settings_; }
    void keep() { kept_ = true; }

private:
    std::filesystem::path path_;
    bool madeFolder_;
    FolderLock lock_;
    bool madeSettings_;
    Settings settings_;
    bool kept_ = false;
};

} // namespace talvoren
