/*
 * Reads and writes one of the two layout fields in the session's row of RAPFORDATA. Reading,
 * deleting and the read before a write all find the row through RaporDuzeniAnahtari, so its five
 * values must match those of the INSERT. A write replaces the whole row and carries the other
 * field over.
 */
#include "reports/extension/layout_store.hpp"

#include "core/data/query.hpp"
#include "core/data/transaction.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/letter_case.hpp"

namespace talvoren {
namespace {

SqlText table() {
    return QualifiedTableName("KAVRIN", "RAPFORDATA");
}

// NULL and an empty text both count as no layout, so callers have one case to handle.
std::optional<std::string> field(TXQuery& query, RaporDuzeniAlani alan) {
    const auto& value = query[alan == RaporDuzeniAlani::VERI ? "VERI" : "TASLAK"];
    if (value.IsNull() || value.AsString().empty()) return std::nullopt;
    return value.AsString();
}

} // namespace

std::string RaporDuzeniSirketi() {
    return upperAscii(onOracle() ? session().VeriTabaniKullanicisi : session().VeriTabaniAdi);
}

SqlText RaporDuzeniAnahtari(std::string_view RAPNO) {
    return sql(" PRGNO = {} AND SIRKET = {} AND SUBE = {} AND RAPNO = {} AND KULNO = {}", session().GetProgramNo(),
               RaporDuzeniSirketi(), std::to_string(session().GetSubeKodu()), RAPNO, session().KullaniciNo);
}

std::optional<std::string> RaporDuzeniOku(std::string_view RAPNO, RaporDuzeniAlani alan) {
    TXQuery query;
    if (!query.OpenSQL(AddNoLockHint(
            sql("SELECT VERI, TASLAK FROM {} WHERE {} ORDER BY SIRANO DESC", table(), RaporDuzeniAnahtari(RAPNO)))))
        return std::nullopt;
    return field(query, alan);
}

void RaporDuzeniYaz(std::string_view RAPNO, RaporDuzeniAlani alan, const std::string& metin) {
    const auto other = alan == RaporDuzeniAlani::VERI ? RaporDuzeniAlani::TASLAK : RaporDuzeniAlani::VERI;
    TXQuery query;
    // Opened on the query's own connection and before the read, so that the read, the delete and
    // the insert belong to one transaction.
    Transaction transaction{query.attachedConnection()};
    // The newest row is the one read; older ones of the key, from copies made before, go with it.
    std::optional<std::string> kept;
    if (query.OpenSQL(
            sql("SELECT VERI, TASLAK FROM {} WHERE {} ORDER BY SIRANO DESC", table(), RaporDuzeniAnahtari(RAPNO))))
        kept = field(query, other);
    // Ends the read, as the same query object runs the statements that follow.
    query.CloseIfActive();
    query.ExecSQL(sql("DELETE FROM {} WHERE {}", table(), RaporDuzeniAnahtari(RAPNO)));
    // The field being written takes metin, the other what was read. On a first write kept is
    // empty, and the other field goes in as an empty optional.
    const auto veri = alan == RaporDuzeniAlani::VERI ? std::optional{metin} : kept;
    const auto taslak = alan == RaporDuzeniAlani::TASLAK ? std::optional{metin} : kept;
    query.ExecSQL(
        sql("INSERT INTO {} (PRGNO, SIRKET, SUBE, RAPNO, KULNO, VERI, TASLAK) VALUES ({}, {}, {}, {}, {}, {}, {})",
            table(), session().GetProgramNo(), RaporDuzeniSirketi(), std::to_string(session().GetSubeKodu()), RAPNO,
            session().KullaniciNo, veri, taslak));
    transaction.commit();
}

} // namespace talvoren
