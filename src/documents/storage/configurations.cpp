/*
 * Builds the SQL pieces that filter and describe the configuration codes of flexible items, and
 * runs the lookup of a single description. The description always comes from one database
 * function, to which the company's description type is passed, so lists and single lookups word a
 * code alike.
 */
#include "documents/storage/configurations.hpp"

#include "core/parameters/company.hpp"
#include "documents/ports.hpp"

namespace talvoren {

bool EsnekYapilandirmaAktifMi(const SqlText& condition) {
    return company().EsnekYapi && !condition.empty();
}

SqlText EsnekYapilandirmaFiltresi(const SqlText& condition, const SqlText& column, bool anyCode) {
    if (anyCode) return " (RYAPKOD IS NOT NULL) ";
    // An empty condition drops the WHERE, so every code in the table passes. With column YAPKOD
    // and condition A = 1 the text reads YAPKOD IN (SELECT RYAPKOD FROM ESNYAPMASOTR WHERE A = 1).
    return sql(" {} IN (SELECT RYAPKOD FROM ESNYAPMASOTR{}) ", column,
               condition.empty() ? condition : " WHERE " + condition);
}

SqlText YapilandirmaAciklamaIfadesi(const SqlText& code, const SqlText& description, const SqlText& alias) {
    return sql(" {}KVF_YAPACIK({},{},{}) {} ", SqlDboPrefix(), code, company().EsnekAciklamaTipi, description, alias);
}

SqlText YapilandirmaAciklamaSql(bool ofItem, std::string_view code, std::string_view stockCode) {
    auto text = sql("SELECT {}FROM ESNYAPMAS WHERE YAPKOD = {}",
                    YapilandirmaAciklamaIfadesi("YAPKOD", "YAPACIK", "YAPACIK"), code);
    if (!ofItem) return text;
    // The bracket opened here is closed by either branch below. It keeps the OR within the item's
    // condition, so that the code is still required.
    text.addLine(sql("AND (YPLNDRSTOKKOD = {}", stockCode));
    return text.addLine(IsSwitchOn("ESNEKYAP", "ORTAK_YAPKOD") ? SqlText{" OR YPLNDRSTOKKOD IS NULL)"} : SqlText{")"});
}

std::string YapilandirmaAciklamasiGetir(TXQuery& query, std::string_view code, std::string_view stockCode) {
    const bool found = query.OpenSQL(AddNoLockHint(YapilandirmaAciklamaSql(true, code, stockCode)));
    return found ? query.Fields(0).AsString() : "";
}

std::string EsnekYapilandirmaRehberiAc() {
    const auto chosen = askLibrary(&ConfigurationBrowserPort::EsnekYapilandirmaRehberiAc);
    // The line below relies on this call not returning, since there is no value to take then.
    if (!chosen) RaiseWarning("EsnekYapilandirmaRehberiAc function not found in veskdb.dll");
    return *chosen;
}

} // namespace talvoren
