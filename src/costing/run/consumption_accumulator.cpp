#include "costing/run/consumption_accumulator.hpp"

#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "costing/run/cost_code_accumulator.hpp"
#include "costing/run/cost_messages.hpp"
#include "costing/run/work_tables.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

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

SqlText oracleProcedure(const SqlText& name, const SqlText& table) {
    return sql(" Create Procedure {0} ( XISLETME_KODU  NUMBER, XHAMKOD        VARCHAR2, XMAMKOD        VARCHAR2, "
               "XHAMADI        VARCHAR2, XCIKIS         VARCHAR2, XSARFMIK       NUMBER, XSARFTUT       NUMBER, "
               "XCURSARFTUT    NUMBER, XTARIH         DATE) IS  BEGIN  INSERT INTO {1} (ISLETME_KODU, HAMKOD, "
               "MAMKOD, HAMADI, CIKIS, SARFMIK, SARFTUT, CURSARFTUT, TARIH) VALUES ( XISLETME_KODU, XHAMKOD, "
               "XMAMKOD, XHAMADI, XCIKIS, XSARFMIK,  XSARFTUT, XCURSARFTUT, XTARIH); END {0};",
               name, table);
}

std::string keyPart(std::string_view code) {
    return PadLeft(upperTurkish(trim(code)), 35);
}

SqlText argumentsOf(const Consumption& record, DateTime date) {
    return sql("{},{},{},{},{},{},{},{},{}", company().IsletmeKodu, SqlQuote(record.HAMKOD.str()),
               SqlQuote(record.MAMKOD.str()), SqlQuote(record.HAMADI.str()), SqlQuote(std::string(1, record.CIKIS)),
               record.SARFMIK, record.SARFTUT, record.CURSARFTUT, SqlQuote(DateToDbStr(date)));
}

SqlText callOf(const SqlText& name, const SqlText& arguments) {
    if (onOracle()) return "Begin " + name + "(" + arguments + "); End;";
    return "Exec " + name + " " + arguments;
}

} // namespace

Consumption& TMaliSarfEngine::KayitAl(std::string_view consumed, std::string_view costCode) {
    auto key = keyPart(consumed) + "_" + keyPart(costCode);
    if (const auto found = index_.find(key); found != index_.end()) return records_[found->second];
    index_.emplace(std::move(key), records_.size());
    return records_.emplace_back(Consumption{.HAMKOD = trim(consumed), .MAMKOD = trim(costCode)});
}

void TMaliSarfEngine::Yaz(DateTime date, bool all) {
    TXQuery query;
    for (const auto& record : records_) {
        if (record.SARFMIK == 0 || (!all && record.CIKIS != 'A')) continue;
        try {
            query.ExecSQL(callOf(ProsedurAdi(), argumentsOf(record, date)));
        } catch (const Exception& failure) {
            RaiseWarning(
                fmt::format("{}\n{}\n{}", MaliyetMesaji(CostMessage::consumptionNotWritten),
                            withArguments(CostMessage::consumptionRowOf, {record.HAMKOD.str(), record.MAMKOD.str()}),
                            failure.what()));
        }
    }
}

SqlText TMaliSarfEngine::ProsedurAdi() {
    return trustedSql(fmt::format("IntFMalSarfEng{}", company().GetSubeKodu()));
}

void TMaliSarfEngine::ProsedurOlustur(TXQuery& query) {
    ProsedurSil(query, ProsedurAdi());
    const auto table = SarfCalismaTablosuAdi();
    query.ExecSQL(onOracle() ? oracleProcedure(ProsedurAdi(), table) : serverProcedure(ProsedurAdi(), table));
}

void TMaliSarfEngine::ProsedurKaldir(TXQuery& query) {
    ProsedurSil(query, ProsedurAdi());
}

} // namespace talvoren
