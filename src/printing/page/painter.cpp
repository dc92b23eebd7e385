#include "printing/page/painter.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/sibling_library.hpp"

namespace talvoren {
namespace {

constexpr const char* libraryName = "libtalvoren-pages.so";
constexpr const char* entryName = "talvorenPagePainter";

PagePainterLoad load() {
    auto opened = openSibling(libraryName, entryName, "the page painter");
    if (opened.entry == nullptr) return {.whyNot = std::move(opened.whyNot)};
    PagePainterLoad loaded;
    loaded.painter = reinterpret_cast<decltype(&talvorenPagePainter)>(opened.entry)(loaded.whyNot);
    return loaded;
}

} // namespace

const PagePainterLoad& pagePainter() {
    static const PagePainterLoad loaded = load();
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

} // namespace talvoren
