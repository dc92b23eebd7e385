#pragma once

#include "platform/windows/draft_layout_windows.hpp"

#include <string>
#include <string_view>

// A report's stored draft layout: which columns of its sheet print in draft mode and how wide, the page length and the
// pitch. Printing by it goes the way of the viewer's own draft printing, to the text-mode printer in code page 857.

namespace talvoren {

class TBasisRaporForm;

/// The layout over the columns of the form's first sheet: the stored one where the report has one, each column the
/// sheet has since gained as it stands on the sheet. Without a stored one, every column that is not hidden prints as
/// wide as draft formatting measured it, or as the sheet shows it.
DraftLayoutSheet TaslakDuzeni(TBasisRaporForm& form);

/// Raises an EKavrinWarning that names the first value out of its bounds: a page length of 7 to 100 lines, widths of 1
/// to 255 characters, and at least one column that prints.
void TaslakDuzeniDenetle(const DraftLayoutSheet& layout);

/// The stored text: a line for each value, the columns without their captions.
std::string TaslakDuzeniMetni(const DraftLayoutSheet& layout);
/// Reads a stored text; raises an Exception that names `name` and the line at the first thing it does not accept.
DraftLayoutSheet TaslakDuzeniOku(std::string_view text, const std::string& name);

/// Prints the form's sheets once by the layout, or with `count` counts their pages without printing; the pages counted.
/// A failure is told as the viewer's draft printing tells it, and nothing is raised.
int TaslakDuzeniyleYazdir(TBasisRaporForm& form, const DraftLayoutSheet& layout, bool count);

} // namespace talvoren
