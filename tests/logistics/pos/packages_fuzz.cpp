#include "logistics/pos/packages.hpp"
#include "platform/base/errors.hpp"
#include "support/temporary_folder.hpp"

#include <cstdint>
#include <filesystem>

namespace fs = std::filesystem;

// Whatever the archive, unpacking fails cleanly or writes plain files and folders below the target alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const talvoren::test::TemporaryFolder folder;
    const auto target = folder.path() / "target";
    fs::remove_all(target);
    fs::create_directories(target);
    try {
        talvoren::unpackArchive(std::span{reinterpret_cast<const std::byte*>(data), size}, target);
    } catch (const talvoren::Exception&) {
    } catch (const fs::filesystem_error&) {
    }
    for (const auto& entry : fs::directory_iterator{folder.path()})
        if (entry.path() != target) __builtin_trap();
    for (const auto& entry : fs::recursive_directory_iterator{target})
        if (entry.is_symlink() || !(entry.is_regular_file() || entry.is_directory())) __builtin_trap();
    return 0;
}
