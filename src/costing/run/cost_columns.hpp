#pragma once

#include <string_view>

namespace talvoren {

// The numbered columns of the cost tables, by what they hold. Statements name them as they stand.

/// MALIYET.YEDEK3: the part of a cost code's production (URETMIK) that subcontractors made.
inline constexpr std::string_view subcontractedQuantityColumn = "YEDEK3";
/// MALIYET.YEDEK4, YEDEK5 and YEDEK6: its sales returns at their cost, the same in the company's currency, and their
/// quantity.
inline constexpr std::string_view returnsCostColumn = "YEDEK4";
inline constexpr std::string_view returnsCurrencyCostColumn = "YEDEK5";
inline constexpr std::string_view returnsQuantityColumn = "YEDEK6";
/// MALIYET.YEDEK7: its waste, the second quantity of its production receipts.
inline constexpr std::string_view wasteQuantityColumn = "YEDEK7";

/// MALIGRUP.Yedek4: the semi-finished account that stands in for the group's YariMamulHesKod when it is set.
inline constexpr std::string_view semiFinishedStandInColumn = "Yedek4";

/// MALIANAG.YEDEK8: 'E' when a main group's products come with by-products, which take a share of its cost.
inline constexpr std::string_view hasByProductsColumn = "YEDEK8";

} // namespace talvoren
