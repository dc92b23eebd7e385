#pragma once

#include <string>
#include <vector>

// A report's stored draft layout as plain data: what the draft settings dialog edits, and what draft printing by the
// stored layout reads.

namespace talvoren {

/// One column of the report's sheet.
struct DraftLayoutColumn {
    /// Of the sheet, from 1.
    int column = 1;
    /// What the column's heading says; not stored, the sheet gives it.
    std::string caption;
    bool printed = true;
    /// In characters, 1 to 255.
    int width = 10;

    bool operator==(const DraftLayoutColumn&) const = default;
};

struct DraftLayoutSheet {
    static constexpr int shortestPage = 7;
    static constexpr int longestPage = 100;
    static constexpr int widest = 255;

    /// The report's caption, for the dialog's title.
    std::string title;
    std::vector<DraftLayoutColumn> columns;
    /// Lines per page, 7 to 100.
    int pageLength = 66;
    /// Condensed pitch throughout; else the normal pitch.
    bool condensed = false;
    /// A page number at the foot of every page.
    bool pageNumbers = false;

    bool operator==(const DraftLayoutSheet&) const = default;
};

} // namespace talvoren
