#include "printing/page/painter.hpp"

#include "platform/base/errors.hpp"

#include <dlfcn.h>

#include <vector>

namespace talvoren {
namespace {

constexpr const char* libraryName = "libtalvoren-pages.so";
constexpr const char* entryName = "talvorenPagePainter";

/// The folder of the program or shared library that holds this code.
std::filesystem::path ownFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&pagePainter), &info) == 0 || info.dli_fname == nullptr) return {};
    std::error_code ignored;
    return std::filesystem::canonical(info.dli_fname, ignored).parent_path();
}

/// Beside a shared library, or in the library folder of a program's installation.
std::vector<std::filesystem::path> candidates() {
    const auto folder = ownFolder();
    if (folder.empty()) return {libraryName};
    return {folder / libraryName, folder / TALVOREN_LIBRARY_FROM_PROGRAM / libraryName,
            folder / "../lib" / libraryName};
}

PagePainterLoad load() {
    std::string failures;
    for (const auto& candidate : candidates()) {
        if (candidate.is_absolute() && !std::filesystem::exists(candidate)) continue;
        void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            failures = dlerror();
            continue;
        }
        const auto entry = reinterpret_cast<decltype(&talvorenPagePainter)>(dlsym(handle, entryName));
        if (entry == nullptr) return {.whyNot = candidate.string() + " is not the page painter"};
        PagePainterLoad loaded;
        loaded.painter = entry(loaded.whyNot);
        return loaded;
    }
    return {.whyNot = failures.empty() ? std::string{libraryName} + " is not installed beside the program" : failures};
}

} // namespace

const PagePainterLoad& pagePainter() {
    static const PagePainterLoad loaded = load();
    return loaded;
}

void WritePdf(const page::Document& document, const std::filesystem::path& file) {
    const auto& loaded = pagePainter();
    if (!loaded.painter) throw Exception{"Sayfalar çizilemiyor: " + loaded.whyNot};
    loaded.painter->writePdf(document, file);
}

} // namespace talvoren
