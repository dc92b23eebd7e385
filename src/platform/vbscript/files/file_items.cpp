/*
 * Gives scripts the files and folders of the disk as objects. `fileAt` and `folderAt` check that
 * the path exists, make it absolute and wrap it, and a folder's `listed` makes the same kinds of
 * item for its contents. An item holds just its path, so its size and date are read from the disk
 * at each use and raise an error once the file has gone. An ItemList, by contrast, is settled when
 * it is made.
 */
#include "platform/vbscript/files/file_items.hpp"

#include "platform/automation/binding.hpp"
#include "platform/base/clock.hpp"
#include "platform/vbscript/error.hpp"
#include "platform/vbscript/files/channel.hpp"

#include <algorithm>
#include <chrono>

namespace talvoren::vbscript {
namespace {

namespace fs = std::filesystem;

/// Items of a folder by name, in the order of their names.
class ItemList : public Object {
public:
    // The two lists run in parallel: `names[i]` belongs to `items[i]`, so they must have the same
    // length and order. `missing` is the fault to raise for a name that is not among them.
    ItemList(std::string typeName, std::vector<Ref<Object>> items, std::vector<std::string> names, Fault missing)
        : typeName_{std::move(typeName)}, items_{std::move(items)}, names_{std::move(names)}, missing_{missing} {}

    static const Class& staticClass() {
        // One table serves lists of files and lists of folders alike; `typeName` and the fault are
        // what tells them apart.
        static const Class table = Class::of<ItemList>("IItemList")
                                       .property(defaultMemberId, "Item(Name)", &ItemList::item, "The one of that name")
                                       .property("Count", &ItemList::count, "How many there are")
                                       .items(&ItemList::all)
                                       .build();
        return table;
    }
    const Class& objectClass() const override { return staticClass(); }
    std::string typeName() const override { return typeName_; }

private:
    std::int32_t count() const { return static_cast<std::int32_t>(items_.size()); }
    std::vector<Variant> all() const { return {items_.begin(), items_.end()}; }
    Ref<Object> item(const std::string& name) const {
        // The match is exact, so "A.txt" does not find "a.txt".
        const auto found = std::ranges::find(names_, name);
        if (found == names_.end()) throw ScriptError{missing_, name};
        return items_[static_cast<std::size_t>(found - names_.begin())];
    }

    std::string typeName_;
    std::vector<Ref<Object>> items_;
    std::vector<std::string> names_;
    Fault missing_;
};

DateTime lastModified(const fs::path& path) {
    std::error_code failure;
    const auto written = fs::last_write_time(path, failure);
    if (failure) raiseFileError(failure, path);
    // The file clock may count from a different day than the system clock, so the time is
    // converted first and then counted in milliseconds since 1970.
    const auto moment = std::chrono::file_clock::to_sys(written);
    return localTimeAt(std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count());
}

/// Large files need a Double.
Variant sizeOf(const fs::path& path) {
    std::error_code failure;
    const auto size = fs::file_size(path, failure);
    if (failure) raiseFileError(failure, path);
    // 2147483647 bytes still fit a Long; one byte more becomes a Double, which holds whole numbers
    // exactly up to 2^53.
    if (std::in_range<std::int32_t>(size)) return static_cast<std::int32_t>(size);
    return static_cast<double>(size);
}

std::string nameOf(const fs::path& path) {
    // The root has no last part, so its name is "/" itself.
    return path.has_filename() ? path.filename().string() : path.string();
}

fs::path wholePathOf(const fs::path& path) {
    std::error_code failure;
    // Dots are resolved in the text alone, without following links: in the folder /w,
    // "data/../in/" becomes "/w/in/".
    auto whole = fs::absolute(path, failure).lexically_normal();
    // A separator at the end would leave the path without a last part, and `nameOf` and
    // `parent_path` depend on one. Taking the parent turns "/w/in/" into "/w/in"; the root stays
    // "/".
    if (whole.has_parent_path() && !whole.has_filename()) whole = whole.parent_path();
    return whole;
}

} // namespace

const Class& FileItem::staticClass() {
    // Built once, at the first use, and shared by all files.
    static const Class table =
        Class::of<FileItem>("IFile")
            .property(
                defaultMemberId, "Path", [](const FileItem& self) { return self.path_.string(); }, "The whole path")
            .property(
                "Name", [](const FileItem& self) { return nameOf(self.path_); }, "Without its folder")
            .property(
                "Size", [](const FileItem& self) { return sizeOf(self.path_); }, "In bytes")
            .property(
                "DateLastModified", [](const FileItem& self) { return lastModified(self.path_); },
                "When it was last written")
            .property(
                "ParentFolder", [](const FileItem& self) { return folderAt(self.path_.parent_path()); },
                "The folder it is in")
            .build();
    return table;
}

const Class& FolderItem::staticClass() {
    static const Class table =
        Class::of<FolderItem>("IFolder")
            .property(
                defaultMemberId, "Path", [](const FolderItem& self) { return self.path_.string(); }, "The whole path")
            .property(
                "Name", [](const FolderItem& self) { return nameOf(self.path_); }, "Without its parent")
            .property(
                "Files", [](const FolderItem& self) { return self.listed(false); }, "The files in it")
            .property(
                "SubFolders", [](const FolderItem& self) { return self.listed(true); }, "The folders in it")
            .property(
                "DateLastModified", [](const FolderItem& self) { return lastModified(self.path_); },
                "When it last changed")
            .property(
                "ParentFolder",
                [](const FolderItem& self) -> Ref<Object> {
                    // The root is its own `parent_path`, so without this test a script that climbs
                    // from parent to parent would never come to Nothing. The lambda spells out its
                    // return type because the two results differ in type.
                    if (!self.path_.has_relative_path()) return nullptr;
                    return folderAt(self.path_.parent_path());
                },
                "The folder it is in; Nothing for the root")
            .build();
    return table;
}

Ref<Object> FolderItem::listed(bool folders) const {
    std::vector<fs::path> paths;
    std::error_code failure;
    // If the folder cannot be opened, the iterator starts at its end and the check after the loop
    // raises the error. Links count as what they lead to, and entries such as sockets are in
    // neither list.
    for (const auto& entry : fs::directory_iterator{path_, failure})
        if (folders ? entry.is_directory() : entry.is_regular_file()) paths.push_back(entry.path());
    if (failure) raiseFileError(failure, path_);
    // A folder is read in no set order, so sorting is what gives scripts the same sequence each
    // time.
    std::ranges::sort(paths);
    std::vector<Ref<Object>> items;
    std::vector<std::string> names;
    for (const auto& path : paths) {
        // These paths are absolute already, as they begin with `path_`, so they need no
        // `wholePathOf`. The casts give both branches one type.
        items.push_back(folders ? Ref<Object>{makeObject<FolderItem>(path)} : Ref<Object>{makeObject<FileItem>(path)});
        names.push_back(nameOf(path));
    }
    return makeObject<ItemList>(folders ? "Folders" : "Files", std::move(items), std::move(names),
                                folders ? Fault::pathNotFound : Fault::fileNotFound);
}

Ref<Object> fileAt(const fs::path& path) {
    std::error_code unknown;
    // The error code keeps a failed lookup from throwing a C++ file system error: it gives false,
    // and the script gets "File not found". A folder at the path counts as no file.
    if (fs::is_regular_file(path, unknown)) return makeObject<FileItem>(wholePathOf(path));
    throw ScriptError{Fault::fileNotFound, path.string()};
}

Ref<Object> folderAt(const fs::path& path) {
    // An empty path stands for the current folder, while the error below still names the path as
    // it was given.
    const auto place = path.empty() ? fs::path{"."} : path;
    std::error_code unknown;
    if (fs::is_directory(place, unknown)) return makeObject<FolderItem>(wholePathOf(place));
    throw ScriptError{Fault::pathNotFound, path.string()};
}

} // namespace talvoren::vbscript
