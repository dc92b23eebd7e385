/*
 * Names, creates, empties and drops the two scratch tables of a cost run, and marks the database
 * session while the run lasts. On SQL Server the preparing and removing functions get their
 * table's name from the same two name functions, so both act on the table of the session's branch;
 * on other databases they return at once. The marks follow an object's life: set by its
 * constructor, cleared by its destructor.
 */
#include "costing/run/work_tables.hpp"

#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

// For branch 1 on SQL Server, MALIYETM gives " ##MALIYETM1 "; on another database the schema's own
// table name is used and the branch plays no part.
SqlText workTable(std::string_view serverName, std::string_view schemaTable) {
    if (!onSqlServer()) return trustedSql(fmt::format(" {} ", schemaTable));
    return trustedSql(fmt::format(" ##{}{} ", serverName, company().GetSubeKodu()));
}

/// The exact name: a pattern would take branch 10's table for branch 1's.
bool workTableExists(TXQuery& query, const SqlText& table) {
    // Trimmed because the catalogue holds the bare name, without the blanks that the text carries.
    return query.OpenSQL(sql("SELECT NAME FROM TEMPDB..SYSOBJECTS WHERE NAME = {}", SqlQuote(trim(table.str()))));
}

void ignoringFailure(TXQuery& query, const SqlText& statement) {
    try {
        query.ExecSQL(statement);
    } catch (const Exception&) {
        // Swallowed: the table or procedure may not be there.
    }
}

// Oracle keeps the marks in package variables, E for on and H for off. On SQL Server the presence
// of a local temporary table is the mark, and each statement tests for it first, so marking or
// clearing twice does no harm. Other databases get no mark.
void marking(TXQuery& query, bool on) {
    const char letter = on ? 'E' : 'H';
    if (onOracle()) {
        query.ExecSQL(sql("begin ZDV_PACKAGE.OMITZDV:={}; end;", letter));
        query.ExecSQL(sql("begin KAV_MALIYET_PACKAGE.WORKMALIYET:={}; end;", letter));
    } else if (onSqlServer() && on) {
        query.ExecSQL("IF OBJECT_ID('tempdb..#OMITZDV') is null create table #OMITZDV (A TINYINT)");
        query.ExecSQL("IF OBJECT_ID('tempdb..#MALIYET') is null create table #MALIYET (A TINYINT)");
    } else if (onSqlServer()) {
        query.ExecSQL("IF OBJECT_ID('tempdb..#OMITZDV') is not null drop table #OMITZDV");
        query.ExecSQL("IF OBJECT_ID('tempdb..#MALIYET') is not null drop table #MALIYET");
    }
}

constexpr const char* anotherRun =
    "Bu şirkette başka bir maliyet çalışması sürüyor. Bitmesini bekleyip yeniden deneyin.";

} // namespace

SqlText MaliyetCalismaTablosuAdi() {
    return workTable("MALIYETM", "MALIYETTMP");
}

SqlText SarfCalismaTablosuAdi() {
    return workTable("MALISARF", "MALISARFTMP");
}

void MaliyetCalismaTablosuHazirla(TXQuery& query) {
    if (!onSqlServer()) return;
    const auto table = MaliyetCalismaTablosuAdi();
    // DELETE leaves the table's indexes in place, so nothing is left to create.
    if (workTableExists(query, table)) return query.ExecSQL("DELETE FROM " + table);
    // 1=2 matches no row, so only the columns of MALIYET are copied.
    query.ExecSQL("SELECT * INTO " + table + " FROM MALIYET WHERE 1=2");
    query.ExecSQL("CREATE INDEX TMPMALIYET_1 ON " + table + "(KOD)");
    query.ExecSQL("CREATE INDEX TMPMALIYET_2 ON " + table + "(TARIH, KOD)");
    query.ExecSQL("CREATE INDEX TMPMALIYET_3 ON " + table + "(TARIH, ANAKOD)");
}

void SarfCalismaTablosuHazirla(TXQuery& query) {
    if (!onSqlServer()) return;
    const auto table = SarfCalismaTablosuAdi();
    if (workTableExists(query, table)) return query.ExecSQL("DELETE FROM " + table);
    query.ExecSQL("SELECT * INTO " + table + " FROM MALISARF WHERE 1=2");
    // The three unique indexes hold the same columns in different orders: a second row for one
    // HAMKOD, MAMKOD and TARIH is refused.
    query.ExecSQL("CREATE UNIQUE INDEX TMPSARF_1 ON " + table + "(HAMKOD, MAMKOD, TARIH)");
    query.ExecSQL("CREATE UNIQUE INDEX TMPSARF_2 ON " + table + "(MAMKOD, HAMKOD, TARIH)");
    query.ExecSQL("CREATE UNIQUE INDEX TMPSARF_3 ON " + table + "(TARIH, HAMKOD, MAMKOD)");
}

void CalismaTablolariniKaldir(TXQuery& query) {
    if (!onSqlServer()) return;
    // Each drop is guarded by itself, so a failure of the first still lets the second run.
    ignoringFailure(query, "Drop table " + SarfCalismaTablosuAdi());
    ignoringFailure(query, "Drop table " + MaliyetCalismaTablosuAdi());
}

CostSessionMarks::CostSessionMarks(TXQuery& query) : query_{query} {
    marking(query_, true);
}

CostSessionMarks::~CostSessionMarks() {
    // An exception that left the destructor would end the program.
    try {
        marking(query_, false);
    } catch (const Exception&) {
        // Swallowed: a failure that led here is the one to report.
    }
}

CostRunLock::CostRunLock(TXQuery& query) : RunLock{query, "MALIYET", anotherRun} {}

} // namespace talvoren
