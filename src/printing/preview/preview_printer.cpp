#include "printing/preview/preview_printer.hpp"

#include "core/services/window_host.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/errors.hpp"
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
    if (document_.pages.empty()) font_ = page::Font{.family = "Times New Roman", .points = 10};
    document_.newPage();
    pageUsed_ = false;
    status(fmt::format("Paginating page {}", PageCount()), PageCount(), StatusType::paginating);
}

void TPreviewPrinter::EndDoc() {
    printing_ = false;
    if (!pageUsed_ && !document_.pages.empty()) document_.pages.pop_back();
    pageUsed_ = true;
    status("Pagination Complete", -1, StatusType::paginationFinished);
}

page::Page& TPreviewPrinter::Canvas() {
    pageUsed_ = true;
    return document_.current();
}

const page::Page& TPreviewPrinter::Pages(int index) const {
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
    if (printing_) {
        windows->show(MessageDialog{.text = "Error on getting preview form", .title = "Error"});
        return;
    }
    windows->previewPages(sessionWindowHost(),
                          {.pages = document_, .orientation = Orientation, .showGrid = ShowGrid, .zoom = ZoomOption});
}

void TPreviewPrinter::status(const std::string& message, int pageNumber, StatusType type) {
    if (OnStatus) OnStatus(*this, message, pageNumber, type);
}

std::int32_t MmPiksel(double dpi, double millimetres) {
    return narrow<std::int32_t>(roundedToEven(dpi * millimetres / millimetresPerInch));
}

} // namespace talvoren::preview
