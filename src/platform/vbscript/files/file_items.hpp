#pragma once

#include "platform/automation/object.hpp"

#include <filesystem>

namespace talvoren::vbscript {

/// What GetFile gives. Its path is absolute.
class FileItem : public Object {
public:
    explicit FileItem(std::filesystem::path path) : path_{std::move(path)} {}
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

private:
    std::filesystem::path path_;
};

/// What GetFolder gives, with the files and folders in it.
class FolderItem : public Object {
public:
    explicit FolderItem(std::filesystem::path path) : path_{std::move(path)} {}
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

private:
    Ref<Object> listed(bool folders) const;

    std::filesystem::path path_;
};

/// Fails with "File not found" or "Path not found" when there is no such file or folder.
Ref<Object> fileAt(const std::filesystem::path& path);
Ref<Object> folderAt(const std::filesystem::path& path);

} // namespace talvoren::vbscript
