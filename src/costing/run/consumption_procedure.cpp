/*
 * Builds, creates and drops the stored procedure that inserts one consumption row into the run's
 * consumption work table, with one text for SQL Server and one for Oracle. The procedure's name
 * ends in the session's branch number, so branches do not replace each other's procedure. Both
 * texts take the same nine parameters in the same order, so a caller can pass its arguments by
 * position on either database.
 */
#include "costing/run/consumption_procedure.hpp"

#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "costing/run/cost_code_accumulator.hpp"
#include "costing/run/work_tables.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

SqlText serverProcedure(const SqlText& name, const SqlText& table) {
    return sql(" Create Procedure {} ( @ISLETME_KODU  TDBSmallInt, @HAMKOD        TDBSTOKKOD, "
               "@MAMKOD        TDBSTOKKOD, @HAMADI        VARCHAR(100), @CIKIS         CHAR, "
               "@SARFMIK       TDBFLOAT, @SARFTUT       TDBFLOAT, @CURSARFTUT    TDBFLOAT, "
               "@TARIH         TDBDATETIME) AS  BEGIN  INSERT INTO {} (ISLETME_KODU, HAMKOD, MAMKOD, HAMADI, "
               "CIKIS, SARFMIK, SARFTUT, CURSARFTUT, TARIH) VALUES ( @ISLETME_KODU, @HAMKOD, @MAMKOD, @HAMADI, "
               "@CIKIS, @SARFMIK,  @SARFTUT, @CURSARFTUT, @TARIH)  END",
               name, table);
}

// The name is used twice, since PL/SQL wants the label after END to match the procedure's own
// name.
SqlText oracleProcedure(const SqlText& name, const SqlText& table) {
    return sql(" Create Procedure {0} ( XISLETME_KODU  NUMBER, XHAMKOD        VARCHAR2, XMAMKOD        VARCHAR2, "
               "XHAMADI        VARCHAR2, XCIKIS         VARCHAR2, XSARFMIK       NUMBER, XSARFTUT       NUMBER, "
               "XCURSARFTUT    NUMBER, XTARIH         DATE) IS  BEGIN  INSERT INTO {1} (ISLETME_KODU, HAMKOD, "
               "MAMKOD, HAMADI, CIKIS, SARFMIK, SARFTUT, CURSARFTUT, TARIH) VALUES ( XISLETME_KODU, XHAMKOD, "
               "XMAMKOD, XHAMADI, XCIKIS, XSARFMIK,  XSARFTUT, XCURSARFTUT, XTARIH); END {0};",
               name, table);
}

} // namespace

SqlText SarfProsedurAdi() {
    return trustedSql(fmt::format("IntFMalSarfEng{}", company().GetSubeKodu()));
}

void SarfProsedurOlustur(TXQuery& query) {
    // CREATE PROCEDURE fails on a name that is taken, so the old one goes first; ProsedurSil
    // accepts that there is none.
    ProsedurSil(query, SarfProsedurAdi());
    const auto table = SarfCalismaTablosuAdi();
    query.ExecSQL(onOracle() ? oracleProcedure(SarfProsedurAdi(), table) : serverProcedure(SarfProsedurAdi(), table));
}

void SarfProsedurKaldir(TXQuery& query) {
    ProsedurSil(query, SarfProsedurAdi());
}

} // namespace talvoren
