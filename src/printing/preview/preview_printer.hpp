#pragma once

#include "printing/page/page_model.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The preview printer records a document's pages for the preview window, which shows, zooms, prints and saves them.
// The measures of the window's layout live here, free of the toolkit, so that they are the same wherever it is drawn.

namespace talvoren::preview {

enum class Units { inches, centimetres };
enum class Orientation { portrait, landscape };
enum class ZoomOption { fitToPage, fitToWidth, twoPages, custom };
enum class DrawStyle { standard, ownerDrawFixed, ownerDrawVariable };
enum class PageNumberPlace { bottom, top, none };
/// Numbered as the page set-up dialog's radio buttons carry them.
enum class Alignment { left, right, centre };
enum class StatusType { paginating, printing, paginationFinished, printFinished };

/// A font as the font dialogs choose it.
struct FontChoice {
    std::string name;
    int size = 10;
    std::uint32_t colour = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const FontChoice&) const = default;
};

/// The page texts that the page set-up dialog edits; the recorded pages do not use them.
struct TTextOptions {
    preview::DrawStyle DrawStyle = DrawStyle::standard;
    double MarginLeft = 0;
    double MarginTop = 0;
    double MarginRight = 0;
    double MarginBottom = 0;
    FontChoice BodyFont{.name = "Arial", .size = 17};
    FontChoice HeaderFont{.name = "Times New Roman", .size = 18, .bold = true};
    FontChoice FooterFont{.name = "Times New Roman", .size = 18, .italic = true};
    FontChoice PageNumFont = FooterFont;
    std::string Header;
    std::string Footer;
    double HeaderMargin = 0.5;
    double FooterMargin = 0.75;
    Alignment HeaderAlign = Alignment::centre;
    Alignment FooterAlign = Alignment::centre;
    PageNumberPlace PrintPageNumber = PageNumberPlace::bottom;
    Alignment PageNumAlign = Alignment::right;
    std::string PageNumText = "Page %d";

    bool operator==(const TTextOptions&) const = default;
};

/// The unit factor that goes with the units: 1.0 for inches, 2.54 for centimetres.
double unitFactor(Units units);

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

/// The zoom list of the preview window, by item: 0 fits the page's height, 1 its width, 2 keeps the present factor,
/// 3 to 11 are fixed.
inline constexpr int zoomItems = 12;
inline constexpr double minimumZoom = 0.15;
inline constexpr double maximumZoom = 20;
std::string zoomItemText(int item);

/// Sizes in the window's pixels, and the page's in millimetres.
struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

/// Where the page stands in the window: the factor (1 the page at its real size), the page panel's size and place
/// inside the panel that holds it, and that panel's size.
struct PreviewLayout {
    double factor = 1;
    Size page;
    int left = 0;
    int top = 0;
    Size container;
};

/// `item` of -1 counts as 0. `client` is the scroll box's client size, `screenDpi` the screen's dots an inch.
PreviewLayout layOut(int item, double present, Size client, double screenDpi, const page::Metrics& paper);

/// The zoom tool's new factor: times 1.5 for the left button, divided by it for the right, within the bounds.
double zoomed(double factor, bool zoomIn);

/// The text of the first status panel for page `index` (from 0) of `count`.
std::string pageStatus(int index, int count);
/// The text of the second: the factor as a whole percentage.
std::string zoomStatus(double factor);

/// The file of page `index` (from 0) when the pages are saved under `chosen`: its name without the extension, the
/// page's number from 1 and ".JPG". A dot in a folder's name is not the extension's.
std::string jpegPageFile(const std::string& chosen, int index);

/// Grid lines of the page, every whole inch: the places across (millimetres from the left) and down.
struct Grid {
    std::vector<double> across;
    std::vector<double> down;
};
Grid inchGrid(const page::Metrics& paper);

/// Pages of a print dialog's choice, from 0: all, the selection (the page on the screen) or a range from 1.
struct PageRange {
    int first = 0;
    int last = -1;
};
enum class PrintChoice { all, selection, pages };
PageRange printRange(PrintChoice choice, int count, int shown, int from, int to);

/// The device pixels of `millimetres` at `dpi`; a range error when they do not fit in 32 bits.
std::int32_t MmPiksel(double dpi, double millimetres);

} // namespace talvoren::preview
