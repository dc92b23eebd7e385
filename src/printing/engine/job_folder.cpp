#include "printing/engine/job_folder.hpp"

#include "core/services/process.hpp"
#include "platform/base/errors.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace talvoren {

JobFolder::JobFolder() {
    auto pattern = TempFolder() + "talvoren-print-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Exception{pattern + ": " + std::strerror(errno)};
    path_ = pattern;
}

JobFolder::~JobFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace talvoren
