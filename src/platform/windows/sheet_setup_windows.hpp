#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// The page set-up and zoom dialogs of a report's sheet, as plain data: the server keeps the rules and the values, the
// dialogs show them and hand back what the person changed.

namespace talvoren {

/// The font of a column of the page header or footer.
struct PageFont {
    std::string name = "Arial";
    int size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const PageFont&) const = default;
};

/// Rows 0..3 by columns 0..2 (left, centre, right).
using PageTextGrid = std::array<std::array<std::string, 3>, 4>;

/// What the page set-up dialog shows; the dialog writes the person's entries back before each call of its desk.
struct SheetPageSetupState {
    // Margins.
    std::string TopM = "0.75";
    std::string BottomM = "0.75";
    std::string RightM = "1";
    std::string LeftM = "1";
    bool YatayOrt = false;
    bool DuseyOrt = false;
    std::string PrintScale = "100";

    // Header and footer.
    std::vector<std::string> HeaderFooterItems;
    int HeaderFooter = 0; ///< 0 the header is edited, 1 the footer
    PageTextGrid Header_List{};
    PageTextGrid Footer_List{};
    std::array<PageFont, 3> HeaderFonts{};
    std::array<PageFont, 3> FooterFonts{};
    int Row = 0; ///< the current cell of the grid being edited
    int Col = 0;
    /// Item 0 is "none".
    std::vector<std::string> Options;
    std::string NewButtonCaption;
    bool Composing = false; ///< the composition area is open and the rest disabled
    std::string ComposeCaption;
    std::string NewHeaderFooter;

    // Report.
    bool Sat1Bas = false;
    bool Sut1Bas = false;
    bool GridLines = false;
    bool BlackWhite = false;
    bool SatNo = false;
    bool SutNo = false;
    std::vector<std::string> PageOrderItems;
    int SayfaSiraGB = 0; ///< 0 down then across, 1 across then down
};

/// The insertions of a composed header or footer.
enum class PageTag { pageNumber, pageCount, date, time, workbookName };

/// The server's rules of the page set-up dialog while it is open.
class SheetPageSetupDesk {
public:
    virtual ~SheetPageSetupDesk() = default;
    virtual SheetPageSetupState& state() = 0;
    /// Header or footer chosen.
    virtual void HeaderFooterClick() = 0;
    virtual void ButtonYeniClick() = 0;
    virtual void AddTag(PageTag tag) = 0;
    /// The font of the edited part's current column.
    virtual void SetFont(const PageFont& font) = 0;
    virtual void ButtonTamamClick() = 0;
    virtual void ButtonIptClick() = 0;
    virtual void OptionsChange(int item) = 0;
    /// Applies the values to the sheet; raises on a margin or scale that is no number.
    virtual void OKBtnClick() = 0;
    /// Prints the sheet as it stands and keeps the header and footer.
    virtual void YazBtnClick() = 0;
};

/// What the zoom dialog opens with: the present scale, kept as text.
struct ZoomSheet {
    std::string zoom;
    std::string customCaption;
};

/// The zoom dialog's items in their order: "200", "75", custom, "100", "50".
inline constexpr int zoomCustomItem = 2;
inline constexpr int zoomStartItem = 3;
inline constexpr int zoomCustomLow = 20;
inline constexpr int zoomCustomHigh = 400;

/// The scale that OK writes for the item, the custom item taking the custom edit's text.
inline std::string zoomValue(int item, const std::string& custom) {
    static constexpr const char* fixed[] = {"200", "75", nullptr, "100", "50"};
    if (item == zoomCustomItem) return custom;
    return item >= 0 && item < 5 ? fixed[item] : "100";
}

} // namespace talvoren
