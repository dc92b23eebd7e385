/*
 * Opens a file and holds its descriptor until destruction, with system error numbers turned into
 * database errors that name the file.
 */
#include "platform/tsql/storage/descriptor.hpp"

#include "platform/tsql/values/server_error.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace talvoren::tsql {

db::Error fileError(const std::filesystem::path& file, int errorNumber) {
    constexpr ErrorCode cannotUseFile{"42000", 5120};
    return serverError(cannotUseFile, fmt::format("Unable to use the file \"{}\": {}.", file.string(),
                                                  std::generic_category().message(errorNumber)));
}

// file_ must stay declared before descriptor_, because open() reads the path from it. A failed
// open throws here, so the destructor never sees -1.
Descriptor::Descriptor(std::filesystem::path file, int flags)
    : file_{std::move(file)}, descriptor_{::open(file_.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)} {
    if (descriptor_ == -1) fail(errno);
}

Descriptor::~Descriptor() {
    ::close(descriptor_);
}

} // namespace talvoren::tsql
