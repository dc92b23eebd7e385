/*
 * Records a document page by page for the preview window, and offers a printing channel on top of
 * it that works in pixels. The channel turns pixels into millimetres before it records them, so
 * the pages do not depend on its resolution. A document is begun, filled and ended in that order,
 * and it can be previewed only after it has ended. A flag notes whether the newest page was used,
 * which lets the end of the document drop a blank last page.
 */
#include "printing/preview/preview_printer.hpp"

#include "core/services/window_host.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/text.hpp"
#include "platform/windows/window_library.hpp"

#include <fmt/format.h>

namespace talvoren::preview {
namespace {

constexpr double millimetresPerInch = 25.4;

} // namespace

void TPreviewPrinter::BeginDoc() {
    printing_ = true;
    ClearPages();
    NewPage();
}

void TPreviewPrinter::NewPage() {
    // Only the first page sets the starting font; later pages go on with the font in use.
    if (document_.pages.empty()) font_ = page::Font{.family = "Times New Roman", .points = 10};
    document_.newPage();
    pageUsed_ = false;
    status(fmt::format("Paginating page {}", PageCount()), PageCount(), StatusType::paginating);
}

void TPreviewPrinter::EndDoc() {
    printing_ = false;
    // A page opened after the last text is not kept: three filled pages and an untouched fourth
    // end as three. Blank pages further up stay, and a document that was never drawn on ends with
    // no page.
    if (!pageUsed_ && !document_.pages.empty()) document_.pages.pop_back();
    // Keeps a second EndDoc from removing a page that holds content.
    pageUsed_ = true;
    status("Pagination Complete", -1, StatusType::paginationFinished);
}

// Asking for the canvas already counts as using the page, even if nothing is then drawn on it.
page::Page& TPreviewPrinter::Canvas() {
    pageUsed_ = true;
    return document_.current();
}

const page::Page& TPreviewPrinter::Pages(int index) const {
    // Tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= PageCount()) throw EListError{index};
    return document_.pages[static_cast<std::size_t>(index)];
}

void TPreviewPrinter::ClearPages() {
    document_.pages.clear();
    pageUsed_ = false;
}

void TPreviewPrinter::Preview() {
    std::string whyNot;
    auto* windows = sessionWindows(&whyNot);
    if (windows == nullptr) throw Exception{whyNot};
    // Between BeginDoc and EndDoc the pages are incomplete, so the user gets a message instead of
    // a preview.
    if (printing_) {
        windows->show(MessageDialog{.text = "Error on getting preview form", .title = "Error"});
        return;
    }
    windows->previewPages(sessionWindowHost(), {.pages = document_,
                                                .landscape = Orientation == Orientation::landscape,
                                                .showGrid = ShowGrid,
                                                .fitToWidth = ZoomOption == ZoomOption::fitToWidth});
}

void TPreviewPrinter::status(const std::string& message, int pageNumber, StatusType type) {
    // Without a listener the progress is dropped.
    if (OnStatus) OnStatus(*this, message, pageNumber, type);
}

// At 300 dots an inch, 10 mm are 118.11 dots, returned as 118.
std::int32_t MmPiksel(double dpi, double millimetres) {
    return narrow<std::int32_t>(roundedToEven(dpi * millimetres / millimetresPerInch));
}

TWinBasim::TWinBasim() {
    printer_.metrics() = {.width = pageWidth / resolutionX * millimetresPerInch,
                          .height = pageHeight / resolutionY * millimetresPerInch,
                          .left = 0,
                          .top = 0};
}

double TWinBasim::millimetresAcross(std::int32_t pixels) const {
    return pixels / resolutionX * millimetresPerInch;
}

double TWinBasim::millimetresDown(std::int32_t pixels) const {
    return pixels / resolutionY * millimetresPerInch;
}

// Measures in the printer's current font, so the font has to be set before the text is measured.
// The character width is in millimetres and is converted to pixels after multiplying, so rounding
// happens once for the whole text and not for each character.
std::int32_t TWinBasim::MetinGenisligi(const std::string& text) {
    // The channel's fonts are of fixed pitch: every character advances alike.
    const auto characters = static_cast<double>(textLength(text));
    return narrow<std::int32_t>(
        roundedToEven(characters * page::characterWidth(printer_.font()) * resolutionX / millimetresPerInch));
}

std::int32_t TWinBasim::MmPiksel(double millimetres) const {
    // The namespace is needed: inside the class the bare name finds this one-argument method, not
    // the free function.
    return preview::MmPiksel(resolutionY, millimetres);
}

void TWinBasim::BelgeBasla() {
    printer_.BeginDoc();
    RenkleriSifirla();
}

void TWinBasim::MetinYaz(std::int32_t x, std::int32_t y, const std::string& text) {
    Tuval().operations.push_back(
        page::Text{.x = millimetresAcross(x), .y = millimetresDown(y), .text = text, .font = printer_.font()});
}

void TWinBasim::YeniSayfa() {
    printer_.NewPage();
    RenkleriSifirla();
}

void TWinBasim::BelgeBitir() {
    // EndDoc has to come first, since Preview refuses a document that is still being printed.
    printer_.EndDoc();
    if (preview) printer_.Preview();
}

} // namespace talvoren::preview
