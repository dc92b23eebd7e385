#include "platform/base/secrets.hpp"

#include <string.h> // NOLINT(modernize-deprecated-headers): explicit_bzero is POSIX's, not C++'s
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <new>

namespace talvoren {
namespace {

std::size_t pagesFor(std::size_t size) {
    static const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return (size + page) / page * page; // one byte more, for the null
}

/// Pages of their own, which a core dump leaves out, and which are wiped before they go back.
struct UndumpedPages {
    std::size_t length;
    void operator()(char* bytes) const noexcept {
        explicit_bzero(bytes, length);
        ::munmap(bytes, length);
    }
};

std::shared_ptr<const char> undumpedCopy(std::string_view text) {
    const auto length = pagesFor(text.size());
    void* pages = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc{};
    auto* bytes = static_cast<char*>(pages);
    // Before the first byte is written: a crash in between dumps no part of it. Kept out of the swap too, unless the
    // limit on locked memory is reached: then they may be swapped, but are still left out of dumps.
    ::madvise(pages, length, MADV_DONTDUMP);
    ::mlock(pages, length);
    text.copy(bytes, text.size());
    bytes[text.size()] = '\0';
    return {bytes, UndumpedPages{length}};
}

} // namespace

void wipeBytes(void* bytes, std::size_t size) noexcept {
    explicit_bzero(bytes, size);
}

SecretText::SecretText(std::string_view text) : size_{text.size()} {
    if (!text.empty()) bytes_ = undumpedCopy(text);
}

SecretText::SecretText(std::string&& text) : SecretText{std::string_view{text}} {
    wipe(text);
}

void keepOutOfCoreDumps(bool allowed) {
    if (!allowed) ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

} // namespace talvoren
