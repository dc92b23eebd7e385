/*
 * Finds a stock code for an outside code by running queries in order of precedence until one
 * yields a code. searches builds the list and resolve runs it on the caller's query object. Of the
 * two entry points, one asks for the stock code alone and hides failures, while the other can also
 * bring a configuration and lets exceptions through.
 */
#include "masterdata/items/code_resolution.hpp"

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/session/context.hpp"

namespace talvoren {
namespace {

// The order of the list is the precedence. With an account and both options it holds seven
// statements, with neither four. The configuration column is asked of CARISTOK and StokBar, not of
// the card.
std::vector<SqlText> searches(std::string_view code, std::string_view account, CodeSearch search, bool configured) {
    const auto onCard = [&](const SqlText& column) {
        return sql("Select Stok_Kodu From StSabit Where {} = {}", column, code);
    };
    const auto configuration = configured ? SqlText{",YAPKOD"} : SqlText{};

    std::vector<SqlText> list;
    if (!account.empty())
        list.push_back(sql("SELECT STOK_KODU{} FROM CARISTOK WHERE CARISTOK_KODU = {} AND CARI_KOD = {}", configuration,
                           code, account));
    list.insert(list.end(), {onCard("Uretici_Kodu"), onCard("BarKod1"), onCard("BarKod2"), onCard("BarKod3")});
    if (search.barcodeTable)
        list.push_back(sql("Select Stok_Kodu{} From StokBar Where BarKod = {}", configuration, code));
    if (search.stockCode) list.push_back(onCard("Stok_Kodu"));
    return list;
}

ResolvedItem resolve(TXQuery& query, std::string_view code, std::string_view account, CodeSearch search,
                     bool configured) {
    // It would find any card whose barcode was once emptied.
    if (isBlank(code)) return {};

    for (const auto& statement : searches(code, account, search, configured)) {
        // A row whose stock code is empty is no hit, and the search goes on.
        if (!query.OpenSQL(AddNoLockHint(statement)) || query.Fields(0).AsString().empty()) continue;
        // A hit on the card has one column, so its configuration stays empty.
        const auto configuration = query.FieldCount() > 1 ? query.Fields(1).AsString() : "";
        return {query.Fields(0).AsString(), isBlank(configuration) ? "" : configuration};
    }
    return {};
}

} // namespace

std::string CaristokKoduBul(TXQuery& query, std::string_view code, std::string_view account, CodeSearch search) {
    try {
        return resolve(query, code, account, search, false).stockCode;
    } catch (const Exception&) {
        return {};
    }
}

ResolvedItem CaristokYapKoduBul(TXQuery& query, std::string_view code, std::string_view account, CodeSearch search) {
    return resolve(query, code, account, search, company().EsnekYapi);
}

} // namespace talvoren
