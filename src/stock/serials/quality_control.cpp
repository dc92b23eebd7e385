/*
 * Answers two yes-or-no questions about quality control by whether a query finds a row.
 */
#include "stock/serials/quality_control.hpp"

#include "core/data/query.hpp"

namespace talvoren {

bool KaliteKontrolDeposuMu(int warehouse) {
    return TXQuery{}.OpenSQL(
        sql("SELECT * FROM KKDEP WHERE  DEPARTMANTIPI='SA' AND DEPOKODU={}", std::to_string(warehouse)));
}

bool KaliteKontrolMuafMi(std::string_view account, std::string_view stockCode) {
    TXQuery query;
    const auto exempt = [&](const SqlText& condition) {
        return query.OpenSQL("SELECT * FROM KKCARISTOK WHERE  C_YEDEK1='E' AND " + condition);
    };
    // The other column must be NULL in the first two checks, so an exemption for one pair does not
    // spread to the whole account or item. Later queries run only if the earlier ones find
    // nothing.
    return exempt(sql("CARIKODU={} AND STOKKODU IS NULL", account)) ||
           exempt(sql("STOKKODU={} AND CARIKODU IS NULL", stockCode)) ||
           exempt(sql("CARIKODU={} AND STOKKODU={}", account, stockCode));
}

} // namespace talvoren
