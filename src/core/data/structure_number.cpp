/*
 * Numbers stock items from definition rows kept in the database. Active definitions are tried in
 * the order of their codes, and the first whose condition the item meets supplies both prefix and
 * counter. The counter is raised and read in one transaction, so that two callers cannot draw the
 * same value. One query walks the definitions while the other runs the statements in between, so
 * the two must be separate objects.
 */
#include "core/data/structure_number.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/data/transaction.hpp"
#include "platform/base/clock.hpp"

namespace talvoren {
namespace {

/// A row of ESNYAPNUM or OTOSERINUM.
struct NumberDefinition {
    std::string YAPNUMKOD;
    std::string KISIT;             ///< What ESNSTOKANA must say of the item; blank for every item.
    std::string BASLANGICKAREKTER; ///< The prefix; with SD "D" the statement that gives it.
    std::string SD;
    int UZUNLUK = 0; ///< Of the prefix and the number together.

    static NumberDefinition of(const TXKavSet& row) {
        using D = NumberDefinition;
        static const RecordTable<D> fields{
            {"YAPNUMKOD", &D::YAPNUMKOD},
            {"KISIT", &D::KISIT},
            {"BASLANGICKAREKTER", &D::BASLANGICKAREKTER},
            {"SD", &D::SD},
            {"UZUNLUK", &D::UZUNLUK},
        };
        NumberDefinition definition;
        fields.load(row, definition);
        return definition;
    }
};

// The stored condition is appended to a lookup by stock code, so a definition fits when that query
// finds a row. A blank condition leaves only the test that the item exists in ESNSTOKANA.
bool fits(const NumberDefinition& definition, TXQuery& work, std::string_view stockCode) {
    auto test = sql("SELECT * FROM ESNSTOKANA WHERE STOK_KODU = {}", stockCode);
    if (!isBlank(definition.KISIT)) test.addLine("AND " + storedSql(definition.KISIT));
    return work.OpenSQL(test);
}

std::string prefixOf(const NumberDefinition& definition, TXQuery& work) {
    if (definition.SD != "D") return definition.BASLANGICKAREKTER;
    work.OpenSQL(storedSql(definition.BASLANGICKAREKTER));
    return work.Fields(0).AsString();
}

/// The increment comes first: its lock keeps others out until the number has been read.
std::int64_t takeNumber(const SqlText& table, const std::string& code, TXQuery& work) {
    // Inside a caller's transaction this guard does nothing: the row stays locked until the caller
    // ends it, and the caller's rollback gives the number back.
    auto transaction = Transaction::unlessOpen(work.attachedConnection());
    work.ExecSQL(sql(" UPDATE {} SET SONNUMARA = SONNUMARA + 1 WHERE YAPNUMKOD = {}", table, code));
    if (!work.OpenSQL(sql("SELECT SONNUMARA FROM {} WHERE YAPNUMKOD = {}", table, code)) || work.Fields(0).IsNull())
        RaiseWarning(table.str() + " tablosundaki " + code + " tanımının son numarası yok.");
    // SONNUMARA holds the next number to give out: 41 is raised to 42, and 41 is returned.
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
    for (const auto& row : definitions.rows(AddNoLockHint(active))) {
        const auto definition = NumberDefinition::of(row);
        if (!fits(definition, work, stockCode)) continue;
        const auto prefix = prefixOf(definition, work);
        const auto number = takeNumber(table, definition.YAPNUMKOD, work);
        // UZUNLUK 8, prefix AB and number 41 give AB000041.
        return prefix + PadLeft(std::to_string(number), definition.UZUNLUK - textLength(prefix), '0');
    }
    return kind == NumberKind::structure ? std::to_string(tickCount()) : std::string{};
}

} // namespace talvoren
