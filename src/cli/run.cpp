#include "cli/advice.hpp"
#include "cli/commands.hpp"
#include "cli/password_prompt.hpp"
#include "platform/vbscript/host/script_host.hpp"
#include "server/library.hpp"
#include "suite/libraries/prompts.hpp"

#include <CLI/App.hpp>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace talvoren {
namespace {

/// The first multiple of `unit` at or above `address`.
char* alignedUp(char* address, std::uintptr_t unit) {
    const auto offset = reinterpret_cast<std::uintptr_t>(address) % unit;
    return offset == 0 ? address : address + (unit - offset);
}

/// A login touches some 2.5 MiB of the heap for the first time. The kernel took 2.7 µs for each page that faulted in
/// alone, on the machine of the figures in docs/performance.md ("Opening a session"), and 1.2 µs a page for all of
/// them in one call, most of it each page's own bookkeeping rather than its zeroing; a huge page of 2 MiB costs about
/// as much as a few small ones. So the heap grows by 3 MiB, or further to the end of its first stretch of 2 MiB that
/// starts on a multiple of 2 MiB, asks for that stretch as one huge page where the kernel has one to give, and has all
/// of it in one call. Freed memory then stays in the heap while the script runs, rather than going back to the kernel
/// to be faulted in again.
void prepareHeap() {
    constexpr std::size_t size = 3 << 20;
    constexpr std::uintptr_t hugePage = 2 << 20;
    mallopt(M_MMAP_THRESHOLD, 4 * size);
    mallopt(M_TRIM_THRESHOLD, 4 * size);
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    auto* const before = static_cast<char*>(sbrk(0));
    auto* const start = alignedUp(before, pageSize);
    auto* const huge = alignedUp(start, hugePage);
    auto* const end = std::max(start + size, huge + hugePage);
    // The block starts in the free space at the heap's top, and ends past the huge page's stretch: the allocator writes
    // at its end, and a page touched there beforehand would keep the kernel from making the stretch one page.
    const auto top = mallinfo2().keepcost;
    // Volatile, as the compiler would otherwise leave out a block that nothing uses.
    void* volatile block = std::malloc(static_cast<std::size_t>(end - before) + top);
    std::free(block);
    auto* const after = static_cast<char*>(sbrk(0));
    // Where huge pages are off, or the kernel has none free, the advice changes nothing.
    if (huge + hugePage <= after) madvise(huge, hugePage, MADV_HUGEPAGE);
    // Older kernels lack this advice; the pages then fault in one by one, as before.
    if (after > start) madvise(start, static_cast<std::size_t>(after - start), MADV_POPULATE_WRITE);
}

} // namespace

void addRunCommand(CLI::App& app, std::vector<std::string> scriptArguments) {
    auto* command = app.add_subcommand("run", "Run a VBScript file");
    command->add_flag_callback(
        "--yes", [] { setenv(UnattendedPrompts::answerVariable, "yes", true); }, "Answer every question with yes");
    const auto* file = command->add_option("FILE", "The script, in UTF-8")->required();
    command->footer("Whatever follows FILE is given to the script as WScript.Arguments; a -- directly behind FILE is "
                    "dropped, and a --help or -h there is the command's.");
    command->callback([file, arguments = std::move(scriptArguments)] {
        prepareHeap();
        auto console = vbscript::Console::standard();
        console.advice = adviceFor;
        console.password = askPassword;
        vbscript::ScriptHost host{serverLibrary(), std::move(console), arguments};
        if (const int status = host.run(file->as<std::string>())) throw CLI::RuntimeError{status};
    });
}

} // namespace talvoren
