/*
 * Looks each company name up in SIRKETLER30, ignoring case and outer spaces, and returns the
 * spelling stored there.
 */
#include "mrp/engines/companies.hpp"

#include "core/data/query.hpp"
#include "platform/base/text.hpp"

#include <fmt/format.h>

namespace talvoren {

std::vector<std::string> BilinenSirketler(const std::vector<std::string>& sirketler) {
    std::vector<std::string> known;
    TXQuery query;
    for (const auto& name : sirketler) {
        if (isBlank(name)) continue;
        if (!query.OpenSQL(sql("SELECT SIRKET FROM SIRKETLER30 WHERE UPPER(SIRKET) = UPPER({})", trim(name))))
            throw EKavrinWarning{fmt::format("The server knows no company {}.", trim(name))};
        // The list's order stays, and a name given twice comes back twice.
        known.push_back(query["SIRKET"].AsString());
    }
    return known;
}

} // namespace talvoren
