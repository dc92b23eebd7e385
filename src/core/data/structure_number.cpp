#include "core/data/structure_number.hpp"

#include "core/data/query.hpp"
#include "core/data/transaction.hpp"
#include "platform/base/clock.hpp"

namespace talvoren {
namespace {

bool fits(const TXKavSet& definition, TXQuery& work, std::string_view stockCode) {
    auto test = sql("SELECT * FROM ESNSTOKANA WHERE STOK_KODU = {}", stockCode);
    if (const auto condition = definition["KISIT"].AsString(); !isBlank(condition))
        test.addLine("AND " + storedSql(condition));
    return work.OpenSQL(test);
}

std::string prefixOf(const TXKavSet& definition, TXQuery& work) {
    auto prefix = definition["BASLANGICKAREKTER"].AsString();
    if (definition["SD"].AsString() != "D") return prefix;
    work.OpenSQL(storedSql(prefix));
    return work.Fields(0).AsString();
}

/// The increment comes first: its lock keeps others out until the number has been read.
std::int64_t takeNumber(const SqlText& table, const std::string& code, TXQuery& work) {
    auto transaction = Transaction::unlessOpen(work.attachedConnection());
    work.ExecSQL(sql(" UPDATE {} SET SONNUMARA = SONNUMARA + 1 WHERE YAPNUMKOD = {}", table, code));
    if (!work.OpenSQL(sql("SELECT SONNUMARA FROM {} WHERE YAPNUMKOD = {}", table, code)) || work.Fields(0).IsNull())
        RaiseWarning(table.str() + " tablosundaki " + code + " tanımının son numarası yok.");
    const auto number = work.Fields(0).AsLargeInt() - 1;
    transaction.commit();
    return number;
}

} // namespace

std::string_view StructureNumberTable(NumberKind kind) {
    return kind == NumberKind::structure ? "ESNYAPNUM" : "OTOSERINUM";
}

std::string NextStructureNumber(NumberKind kind, TXQuery& definitions, TXQuery& work, std::string_view stockCode) {
    if (stockCode.empty()) return {};
    const auto table = sqlName(StructureNumberTable(kind));
    const auto active = sql(" SELECT * FROM {} WHERE AKTIF = 'E' ORDER BY YAPNUMKOD", table);
    for (const auto& definition : definitions.rows(AddNoLockHint(active))) {
        if (!fits(definition, work, stockCode)) continue;
        const auto prefix = prefixOf(definition, work);
        const auto number = takeNumber(table, definition["YAPNUMKOD"].AsString(), work);
        return prefix + PadLeft(std::to_string(number), definition["UZUNLUK"].AsInteger() - textLength(prefix), '0');
    }
    return kind == NumberKind::structure ? std::to_string(tickCount()) : std::string{};
}

} // namespace talvoren
