#pragma once

#include "printing/preview/preview_layout.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace talvoren::preview {

/// Records pages between `BeginDoc` and `EndDoc`. The font set on the canvas carries over to the next page.
class TPreviewPrinter {
public:
    using StatusHandler =
        std::function<void(TPreviewPrinter& sender, const std::string& message, int pageNumber, StatusType type)>;

    preview::Orientation Orientation = Orientation::portrait;
    std::string Title;
    TTextOptions TextOptions;
    preview::Units Units = Units::inches;
    bool ShowGrid = false;
    preview::ZoomOption ZoomOption = ZoomOption::fitToPage;
    int ZoomVal = 100;
    StatusHandler OnStatus;
    /// The page to print when the print dialog's selection is chosen; -1 before one is chosen.
    int printPage = -1;

    void BeginDoc();
    void NewPage();
    void EndDoc();
    /// The page being recorded; asking for it marks the page as used.
    page::Page& Canvas();
    /// The font that the next text is written in.
    page::Font& font() { return font_; }

    int PageCount() const { return static_cast<int>(document_.pages.size()); }
    /// Page `index`, from 0.
    const page::Page& Pages(int index) const;
    void ClearPages();
    /// Shows the pages in the preview window until the person closes it; while printing, a message says that no
    /// preview can be had. Raises where no window can be opened.
    void Preview();
    bool printing() const { return printing_; }

    const page::Document& document() const { return document_; }
    page::Metrics& metrics() { return document_.metrics; }

private:
    void status(const std::string& message, int pageNumber, StatusType type);

    page::Document document_;
    page::Font font_;
    bool printing_ = false;
    bool pageUsed_ = false;
};

/// The device pixels of `millimetres` at `dpi`; a range error when they do not fit in 32 bits.
std::int32_t MmPiksel(double dpi, double millimetres);

} // namespace talvoren::preview
