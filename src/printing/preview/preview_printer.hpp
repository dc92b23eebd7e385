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

/// Writes a layout's lines on pages in device pixels, as the output channel does for a graphic printer, and records
/// them in its preview printer. The server reaches no printer device, so the metrics are those the Part gives for a
/// device that tells none: the screen's 96 dots an inch on a letter page, with no offsets.
class TWinBasim {
public:
    /// The colours of the canvas, as 0xBBGGRR.
    struct Colours {
        std::uint32_t brush = 0xFFFFFF;
        std::uint32_t pen = 0;
        std::uint32_t font = 0;
        bool operator==(const Colours&) const = default;
    };

    TWinBasim();

    double resolutionX = 96;
    double resolutionY = 96;
    std::int32_t pageWidth = 816;   ///< 8.5 inches.
    std::int32_t pageHeight = 1056; ///< 11 inches.
    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;
    /// On: the pages open in the preview window at the end of the document; off: they are kept in `printer()`.
    bool preview = false;

    std::int32_t printableWidth() const { return pageWidth; }
    std::int32_t printableHeight() const { return pageHeight - (2 * offsetY); }

    /// The page being written; asking for it marks the page as used.
    page::Page& Tuval() { return printer_.Canvas(); }
    /// The width of the text in the canvas's font, in device pixels.
    std::int32_t MetinGenisligi(const std::string& text);
    std::int32_t MmPiksel(double millimetres) const;
    void BelgeBasla();
    void MetinYaz(std::int32_t x, std::int32_t y, const std::string& text);
    void YeniSayfa();
    void BelgeBitir();
    void RenkleriSifirla() { colours_ = {}; }

    Colours& colours() { return colours_; }
    TPreviewPrinter& printer() { return printer_; }

private:
    double millimetresAcross(std::int32_t pixels) const;
    double millimetresDown(std::int32_t pixels) const;

    TPreviewPrinter printer_;
    Colours colours_;
};

} // namespace talvoren::preview
