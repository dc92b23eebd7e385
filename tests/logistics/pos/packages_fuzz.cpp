/*
 * Feeds fuzzer input to unpackArchive and traps if anything but the target is left in the folder,
 * or anything but plain files and folders in the target. Input that starts with '#' is text that
 * writeArchive turns into an archive on disk; other input goes in as raw archive bytes. The target
 * is emptied before each run, and the archive is removed before the checks so that it does not
 * count as a stray entry.
 */
#include "logistics/pos/packages.hpp"
#include "platform/base/errors.hpp"
#include "support/temporary_folder.hpp"

#include <sys/stat.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fs = std::filesystem;

namespace {

/// Lines "name|content" made into an archive, a leading '@' making the entry a link: the names reach our checks
/// whole, which random archive bytes rarely do.
void writeArchive(const fs::path& archive, std::string_view lines) {
    int code = 0;
    auto* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) return;
    while (!lines.empty()) {
        // Without a newline find gives npos, which min turns into the size, so the last line is
        // taken whole.
        const auto end = std::min(lines.find('\n'), lines.size());
        auto line = lines.substr(0, end);
        lines.remove_prefix(std::min(end + 1, lines.size()));
        const bool link = line.starts_with('@');
        if (link) line.remove_prefix(1);
        const auto bar = std::min(line.find('|'), line.size());
        const std::string name{line.substr(0, bar)};
        const auto content = line.substr(std::min(bar + 1, line.size()));
        // The buffer is not copied, so the content must stay alive until zip_close.
        auto* source = zip_source_buffer(zip, content.data(), content.size(), 0);
        const auto index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        // The archive owns the source only after a successful add; a refused entry, such as a
        // repeated name, is skipped.
        if (index < 0) {
            zip_source_free(source);
            continue;
        }
        if (link)
            zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    if (zip_close(zip) != 0) zip_discard(zip);
}

} // namespace

// Whatever the archive, unpacking fails cleanly or writes plain files and folders below the target alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const talvoren::test::TemporaryFolder folder;
    const auto target = folder.path() / "target";
    const auto archive = folder.path() / "archive.zip";
    fs::remove_all(target);
    fs::create_directories(target);
    const std::string_view bytes{reinterpret_cast<const char*>(data), size};
    try {
        if (bytes.starts_with('#')) {
            writeArchive(archive, bytes.substr(1));
            talvoren::unpackArchive(archive, target);
        } else {
            talvoren::unpackArchive(std::span{reinterpret_cast<const std::byte*>(data), size}, target);
        }
    } catch (const talvoren::Exception&) {
    } catch (const fs::filesystem_error&) {
    }
    fs::remove(archive);
    for (const auto& entry : fs::directory_iterator{folder.path()})
        if (entry.path() != target) __builtin_trap();
    // The link test comes first because the other two follow links.
    for (const auto& entry : fs::recursive_directory_iterator{target})
        if (entry.is_symlink() || !(entry.is_regular_file() || entry.is_directory())) __builtin_trap();
    return 0;
}
