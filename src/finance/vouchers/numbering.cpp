/*
 * Hands out voucher numbers from a counter row kept for each series and branch, creating the row
 * on first use.
 */
#include "finance/vouchers/numbering.hpp"

#include "core/data/query.hpp"
#include "core/data/transaction.hpp"
#include "core/session/environment.hpp"

namespace talvoren {

// The row holds the next free number: a new one starts at 1, becomes 2, and 2 - 1 = 1 is returned.
// Updating before reading keeps the row locked, so two sessions cannot take the same number.
std::int32_t DekontNoAl(std::string_view series) {
    const auto branch = session().GetSubeKodu();
    const auto counter = sql("SERI_NO={} AND SUBE_KODU={}", series, branch);
    try {
        TXQuery query;
        query.SetLog(false);
        auto transaction = Transaction::unlessOpen(query.attachedConnection());
        if (!query.OpenSQL(sql("SELECT DEKONT_NO FROM DEKONO WHERE {}", counter), "TBLDEKONO", counter))
            query.ExecSQL(sql("INSERT INTO DEKONO (Sube_Kodu,SERI_NO,DEKONT_NO) VALUES ({},{},1)", branch, series));
        query.ExecSQL(sql("UPDATE DEKONO SET DEKONT_NO=DEKONT_NO+1 WHERE {}", counter));
        query.OpenSQL(sql("SELECT DEKONT_NO FROM DEKONO WHERE {}", counter));
        const auto number = query["DEKONT_NO"].AsInteger() - 1;
        transaction.commit();
        return number;
    } catch (const Exception& failure) {
        throw Exception{std::string{"Dekont no doğrulama işlemi başarız oldu.\r\n"} + failure.what()};
    }
}

} // namespace talvoren
