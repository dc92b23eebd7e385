#pragma once

#include <string>
#include <string_view>

// From the code by which somebody else knows an item to our own. The first hit counts: the account's own code for the
// item, the manufacturer's code, the card's three barcodes, and then what CodeSearch asks for.

namespace talvoren {

class TXQuery;

struct CodeSearch {
    bool barcodeTable = false; ///< STOKBAR
    bool stockCode = false;
};

struct ResolvedItem {
    std::string stockCode;
    std::string configuration; ///< Only in a company whose stock codes have configurations.

    bool found() const { return !stockCode.empty(); }
};

/// Empty when nothing is found, and when the database fails.
std::string CaristokKoduBul(TXQuery& query, std::string_view code, std::string_view account, CodeSearch search);
ResolvedItem CaristokYapKoduBul(TXQuery& query, std::string_view code, std::string_view account, CodeSearch search);

} // namespace talvoren
