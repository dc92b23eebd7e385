/*
 * Sums a step's amounts for each cost code in memory, then adds them to MALIYET with one procedure
 * call per code. ProsedurOlustur has to run before Yaz, which only calls the procedure by its
 * name. In between, KayitAl hands out records for the caller to add to. Yaz does not empty the
 * records, so a second call on the same object would add the same amounts again.
 */
#include "costing/run/cost_code_accumulator.hpp"

#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "costing/run/cost_messages.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

/// The by-product amounts go to the cost element that is named so; without one they are not kept.
SqlText byProductAssignments(char element, std::string_view mark) {
    // Empty text leaves the UPDATE valid: the procedure still takes the two by-product arguments
    // but does not use them.
    if (element == '0') return {};
    const auto column = trustedSql(fmt::format("MALGIDER{}", element));
    const auto own = trustedSql(std::string{mark});
    // Element '3' with mark "@" gives ", MALGIDER3 = MALGIDER3 + @YANURUN, CURMALGIDER3 =
    // CURMALGIDER3 + @CURYANURUN "; the leading comma continues the SET list.
    return sql(", {0} = {0} + {1}YANURUN, CUR{0} = CUR{0} + {1}CURYANURUN ", column, own);
}

// The procedure only updates, so a code without a MALIYET row on that date changes nothing and
// raises nothing.
SqlText serverProcedure(const SqlText& name, char element) {
    return sql(" Create Procedure {} ( @HAMSTUT       TDBFLOAT, @CURHAMSTUT    TDBFLOAT, @AMBALAJ       TDBFLOAT, "
               "@CURAMBALAJ    TDBFLOAT, @YARIMSARF     TDBFLOAT, @CURYARIMSARF  TDBFLOAT, @YANURUN       TDBFLOAT, "
               "@CURYANURUN    TDBFLOAT, @TARIH         TDBDATETIME, @KOD           TDBSTOKKOD)  AS  BEGIN "
               " UPDATE MALIYET SET  HAMSTUT = HAMSTUT + @HAMSTUT ,CURHAMSTUT = CURHAMSTUT + @CURHAMSTUT "
               ",AMBALAJ = AMBALAJ + @AMBALAJ ,CURAMBALAJ = CURAMBALAJ + @CURAMBALAJ"
               ",YARIMSARF = YARIMSARF + @YARIMSARF,CURYARIMSARF = CURYARIMSARF + @CURYARIMSARF {} "
               " WHERE TARIH = @TARIH AND KOD = @KOD END",
               name, byProductAssignments(element, "@"));
}

// The parameters start with X because in a PL/SQL statement a name that is also a column means the
// column: HAMSTUT + HAMSTUT would double the stored amount.
SqlText oracleProcedure(const SqlText& name, char element) {
    return sql(" Create Procedure {0} ( XHAMSTUT       NUMBER, XCURHAMSTUT    NUMBER, XAMBALAJ       NUMBER, "
               "XCURAMBALAJ    NUMBER, XYARIMSARF     NUMBER, XCURYARIMSARF  NUMBER, XYANURUN       NUMBER, "
               "XCURYANURUN    NUMBER, XTARIH         DATE, XKOD           VARCHAR2)  IS  BEGIN "
               " UPDATE MALIYET SET  HAMSTUT = HAMSTUT + XHAMSTUT ,CURHAMSTUT = CURHAMSTUT + XCURHAMSTUT "
               ",AMBALAJ = AMBALAJ + XAMBALAJ ,CURAMBALAJ = CURAMBALAJ + XCURAMBALAJ"
               ",YARIMSARF = YARIMSARF + XYARIMSARF,CURYARIMSARF = CURYARIMSARF + XCURYARIMSARF {1} "
               " WHERE TARIH = XTARIH AND KOD = XKOD; END {0};",
               name, byProductAssignments(element, "X"));
}

// The arguments go by position, so this order must stay that of the parameters in both procedure
// texts.
SqlText argumentsOf(const CostIncrement& record, DateTime date) {
    return sql("{},{},{},{},{},{},{},{},{},{}", record.HAMSTUT, record.CURHAMSTUT, record.AMBALAJ, record.CURAMBALAJ,
               record.YARIMSARF, record.CURYARIMSARF, record.YANURUN, record.CURYANURUN, SqlQuote(DateToDbStr(date)),
               SqlQuote(record.code.str()));
}

// Oracle runs the call inside an anonymous block, while SQL Server takes EXEC with its arguments
// unbracketed.
SqlText callOf(const SqlText& name, const SqlText& arguments) {
    if (onOracle()) return "Begin " + name + "(" + arguments + "); End;";
    return "Exec " + name + " " + arguments;
}

} // namespace

TMaliyetEngine::TMaliyetEngine(char byProductElement) : byProductElement_{byProductElement} {}

// The reference is good only until the next call that adds a code, since the vector may then move
// its records.
CostIncrement& TMaliyetEngine::KayitAl(std::string_view code) {
    const auto key = upperTurkish(code);
    if (const auto found = index_.find(key); found != index_.end()) return records_[found->second];
    // The size before the append is the position that the new record is about to get.
    index_.emplace(key, records_.size());
    return records_.emplace_back(CostIncrement{.code = std::string{code}});
}

void TMaliyetEngine::Yaz(DateTime date) {
    TXQuery query;
    for (const auto& record : records_) {
        try {
            query.ExecSQL(callOf(ProsedurAdi(), argumentsOf(record, date)));
        } catch (const Exception& failure) {
            // The first code that fails ends the loop with its code, the date and the database's
            // text; the calls for the codes before it have already run.
            RaiseWarning(fmt::format("{}\n{}\n{}", MaliyetMesaji(CostMessage::costRowsNotWritten),
                                     withArguments(CostMessage::costRowOf, {record.code.str(), DateToDbStr(date)}),
                                     failure.what()));
        }
    }
}

void TMaliyetEngine::ProsedurOlustur(TXQuery& query) const {
    ProsedurSil(query, ProsedurAdi());
    query.ExecSQL(onOracle() ? oracleProcedure(ProsedurAdi(), byProductElement_)
                             : serverProcedure(ProsedurAdi(), byProductElement_));
}

void TMaliyetEngine::ProsedurKaldir(TXQuery& query) {
    ProsedurSil(query, ProsedurAdi());
}

SqlText TMaliyetEngine::ProsedurAdi() {
    // Branch 3 gives IntFMalEngine3. Creating, calling and dropping all take the name from here,
    // so they must run under the same branch.
    return trustedSql(fmt::format("IntFMalEngine{}", company().GetSubeKodu()));
}

void ProsedurSil(TXQuery& query, const SqlText& name) {
    try {
        query.ExecSQL("DROP PROCEDURE " + name);
    } catch (const Exception&) {
        // Swallowed: it may not be there.
    }
}

} // namespace talvoren
