/*
 * Gives the rest of the program three drawing calls and forwards them to a painter from a
 * separately loaded library. Each call goes through painterOrFail, which raises with the stored
 * reason when there is no painter.
 */
#include "printing/page/painter.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/locale.hpp"
#include "platform/base/sibling_library.hpp"

namespace talvoren {
namespace {

constexpr const char* libraryName = "libtalvoren-pages.so";
constexpr const char* entryName = "talvorenPagePainter";

} // namespace

PagePainterLoad loadPagePainter(const std::string& library, const char* entry) {
    auto opened = openSibling(library, entry, "the page painter");
    if (opened.entry == nullptr)
        return {.whyNot = std::move(opened.whyNot), .library = library, .missingEntry = std::move(opened.missingEntry)};
    // The library's routine can itself return null and put its reason in whyNot, so finding the
    // entry does not yet mean there is a painter.
    PagePainterLoad loaded{.library = library};
    loaded.painter =
        reinterpret_cast<decltype(&talvorenPagePainter)>(opened.entry)(loaded.whyNot, std::string{Locale::home().name});
    return loaded;
}

const PagePainterLoad& pagePainter() {
    // Initialised once, on the first call; a failed load is kept too and is not tried again in
    // this process.
    static const PagePainterLoad loaded = loadPagePainter(libraryName, entryName);
    return loaded;
}

namespace {

PagePainter& painterOrFail() {
    const auto& loaded = pagePainter();
    if (!loaded.painter) throw Exception{"Sayfalar çizilemiyor: " + loaded.whyNot};
    return *loaded.painter;
}

} // namespace

void WritePdf(const page::Document& document, const std::filesystem::path& file) {
    painterOrFail().writePdf(document, file);
}

void PrintPages(const page::Document& document, int printerIndex) {
    painterOrFail().printPages(document, printerIndex);
}

Picture PaintPicture(const page::Page& page, int width, int height) {
    return painterOrFail().paintPicture(page, width, height);
}

} // namespace talvoren
