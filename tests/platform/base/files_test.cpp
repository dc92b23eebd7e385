/*
 * Checks that files and folders made by the library are open to their owner alone and that links
 * below a root do not lead writes elsewhere. Each test works in a temporary folder, with a second
 * one outside it that has to stay empty when a link points there.
 */
#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>

namespace talvoren {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

mode_t modeOf(const fs::path& entry) {
    // lstat looks at the entry itself, where stat would report the target of a link. The mask
    // drops the file type and keeps the permission bits.
    struct stat status{};
    EXPECT_EQ(::lstat(entry.c_str(), &status), 0) << entry;
    return status.st_mode & 07777;
}

/// Under umask 000 a mode is what the library asked for, and nothing hides a 0777 or a 0666.
class OpenUmask : public testing::Test {
protected:
    // umask sets the new mask and returns the previous one. It belongs to the whole process, so
    // the destructor must put it back for later tests.
    OpenUmask() : saved_{::umask(0)} {}
    ~OpenUmask() override { ::umask(saved_); }

    test::TemporaryFolder folder;
    test::TemporaryFolder outside;

private:
    mode_t saved_;
};

TEST_F(OpenUmask, WhatTheLibraryMakesIsItsOwnersAlone) {
    const auto root = folder.path();
    makePrivateFolders(root / "a" / "b");
    privateFolderBelow(root, fs::path{"c"} / "d");
    createPrivateFile(root / "created");
    {
        NewPrivateFile file{root / "new"};
        file.write("text");
        file.close();
    }
    // The callback opens the draft with a plain ofstream, which would create a file of mode 0666
    // under this umask. Finding 0600 afterwards shows that the mode comes from writeInPlaceOf and
    // not from the callback.
    writeInPlaceOf(root / "placed", [](const fs::path& draft) { std::ofstream{draft} << "placed"; });
    replacePrivateFile(root / "replaced", "replaced");

    for (const auto* made : {"a", "a/b", "c", "c/d"}) EXPECT_EQ(modeOf(root / made), 0700U) << made;
    for (const auto* made : {"created", "new", "placed", "replaced"}) EXPECT_EQ(modeOf(root / made), 0600U) << made;
    EXPECT_EQ(readFile(root / "placed"), "placed");
    EXPECT_THAT([&] { NewPrivateFile{root / "new"}; }, ThrowsMessage<Exception>(HasSubstr("File exists")));
}

TEST_F(OpenUmask, NothingIsWrittenWhereALinkPoints) {
    const auto root = folder.path();
    fs::create_directory(root / "real");
    fs::create_directory_symlink(outside.path(), root / "real" / "evil");
    // The link's target does not exist, so a write that followed it would create a file in
    // outside, and the check for an empty folder would notice.
    fs::create_symlink(outside.path() / "target", root / "file");

    struct Case {
        const char* what;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"a folder made below a link", [&] { privateFolderBelow(root, "real/evil/x"); }},
        {"a folder checked below a link", [&] { refuseLinksBelow(root, root / "real" / "evil" / "x"); }},
        {"the link itself", [&] { refuseLinksBelow(root, root / "real" / "evil"); }},
        {"a file created through a link", [&] { createPrivateFile(root / "file"); }},
        {"a new file through a link", [&] { NewPrivateFile{root / "file"}; }},
    };
    for (const auto& [what, write] : cases) {
        SCOPED_TRACE(what);
        // The message is checked too: "File exists" would also stop some of these writes, but
        // without showing that the link was recognised.
        EXPECT_THAT(write, ThrowsMessage<Exception>(HasSubstr("is a link")));
        EXPECT_TRUE(fs::is_empty(outside.path()));
    }

    // A file put in place replaces the link that stood there.
    writeInPlaceOf(root / "file", [](const fs::path& draft) { std::ofstream{draft} << "own"; });
    EXPECT_FALSE(fs::is_symlink(root / "file"));
    EXPECT_TRUE(fs::is_empty(outside.path()));
    // A device is written as it stands.
    bool written = false;
    writeInPlaceOf("/dev/null", [&](const fs::path& file) { written = file == "/dev/null"; });
    EXPECT_TRUE(written);
    // The root is whatever its owner made it, a link too; missing parts below it pass a check.
    fs::create_directory_symlink(root / "real", root / "rooted");
    EXPECT_NO_THROW(refuseLinksBelow(root / "rooted", root / "rooted" / "missing" / "x"));
    EXPECT_EQ(privateFolderBelow(root / "rooted", "y"), root / "rooted" / "y");
    // rooted points to real, so the folder made below it appears there.
    EXPECT_TRUE(fs::is_directory(root / "real" / "y"));
}

} // namespace
} // namespace talvoren
