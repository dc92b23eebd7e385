#pragma once

#include "platform/sheets/workbook.hpp"
#include "platform/windows/sheet_setup_windows.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The rules of a report sheet's page set-up ("Sayfa Düzeni") and zoom: margins, centring, scale, grid lines, page
// order, print titles, and a header and footer composed from a 4 by 3 grid of texts with named insertions and fonts,
// kept for each report under its id in the settings.

namespace talvoren {

class TBasisRaporForm;

class PageSetupRules final : public SheetPageSetupDesk {
public:
    /// A named header or footer text and what it stands for on the page.
    struct Option {
        std::string name;
        std::string code;
    };
    /// A stored cell is at most this long.
    static constexpr std::size_t StoredCellLength = 40;
    /// What reaches the sheet of a header or footer.
    static constexpr std::size_t SheetTextLength = 255;
    static constexpr int Rows = 4;
    static constexpr int Columns = 3;

    /// The form as it is created: its lists, the six options of the sheet's codes, the style tags.
    PageSetupRules(sheets::Workbook& sheet, std::string reportId);

    /// The sheet's print settings into the controls, then the report's stored header and footer.
    void FormShow();

    SheetPageSetupState& state() override { return state_; }
    const SheetPageSetupState& values() const { return state_; }
    void HeaderFooterClick() override;
    void ButtonYeniClick() override;
    void AddTag(PageTag tag) override;
    void SetFont(const PageFont& font) override;
    void ButtonTamamClick() override;
    void ButtonIptClick() override;
    void OptionsChange(int item) override;
    void OKBtnClick() override;
    void YazBtnClick() override;

    /// The sheet's header or footer codes of a grid with its columns' fonts, at most 255 characters.
    std::string HeaderFooterText(const PageTextGrid& grid, const std::array<PageFont, 3>& fonts) const;
    /// The text with its tags replaced by the codes of options, styles and fonts; a tag that means nothing is asked
    /// about. A "{" with no "}" after it stays as it stands.
    std::string ExpandTags(std::string text) const;

    const std::vector<Option>& Options() const { return options_; }
    const std::string& ReportId() const { return reportId_; }
    /// The last tag expansion.
    const std::string& WorkingText() const { return working_; }

    /// The exchange area of the stored header and footer.
    PageTextGrid StoredHeader{};
    PageTextGrid StoredFooter{};
    /// Prints the sheet with its print dialog; a cancelled dialog raises "Operation canceled".
    std::function<void()> Print;

private:
    PageTextGrid& editedGrid();
    std::array<PageFont, 3>& editedFonts();
    const Option* optionNamed(const std::string& name) const;
    void addOption(Option option);
    void endComposition();
    void store();

    sheets::Workbook& sheet_;
    std::string reportId_;
    SheetPageSetupState state_;
    std::vector<Option> options_;
    std::array<std::string, 6> styleNames_;
    mutable std::string working_;
};

/// Reads the report's stored header and footer into the form's exchange area: false when none are kept.
bool SayfaDuzeniOku(PageSetupRules& form);
/// Keeps the form's header and footer for its report.
void SayfaDuzeniSakla(const PageSetupRules& form);

/// The page set-up dialog over the report form's sheet, with its caption in the first free header cell.
void SayfaDuzeniGoster(TBasisRaporForm& form);
/// The zoom dialog with the present scale: the new scale, or nothing when cancelled. A text that is no number raises.
std::optional<int> YakinlastirGoster(int scale);

} // namespace talvoren
