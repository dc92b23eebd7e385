#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/text.hpp"
#include "reports/accounting/sub_ledger.hpp"

// The sub-ledger report's statements. Every value is a literal of its type; the conditions that are joined by OR stand
// in one bracket, so that what follows them holds for all of their sides.

namespace talvoren {

namespace {

/// The name of the date column that filters and orders.
SqlText dateField(const TMuavinAyarlari& ayarlar) {
    return ayarlar.EvrakTarihli ? SqlText{"EVRAKTARIHI"} : SqlText{"TARIH"};
}

/// The restrictions of the lines that both the detail and the sums take, with or without the alias.
void lineFilters(SqlText& query, const TMuavinAyarlari& a, bool alias) {
    const SqlText fis = alias ? SqlText{"FIS."} : SqlText{};
    const auto line = [&](const SqlText& opening, const SqlText& column, const SqlText& comparison,
                          const std::string& value) {
        query.addLine(opening + fis + column + comparison + toSql(value) + ")");
    };
    if (!a.RefKodu1.empty()) line("AND (", "REF_KOD", " >= ", a.RefKodu1);
    if (!a.RefKodu2.empty()) line("AND (", "REF_KOD", " <= ", a.RefKodu2);
    if (!a.RefMaskesi.empty()) line(" AND (", "REF_KOD", " LIKE ", a.RefMaskesi);
    if (!a.ProjeKodu1.empty()) line("AND (", "PROJE_KODU", " >= ", a.ProjeKodu1);
    if (!a.ProjeKodu2.empty()) line("AND (", "PROJE_KODU", " <= ", a.ProjeKodu2);
    // The excluded range is one bracket, so the conditions after it hold for both of its sides.
    if (!a.ProjeHaric1.empty() && !a.ProjeHaric2.empty()) {
        query.addLine("AND (" + fis + "PROJE_KODU < " + toSql(a.ProjeHaric1));
        query.addLine("OR " + fis + "PROJE_KODU > " + toSql(a.ProjeHaric2) + ")");
    } else if (!a.ProjeHaric1.empty()) {
        line("AND (", "PROJE_KODU", " < ", a.ProjeHaric1);
    } else if (!a.ProjeHaric2.empty()) {
        line("AND (", "PROJE_KODU", " > ", a.ProjeHaric2);
    }
    if ((a.DovizModu == MuavinDovizModu::operasyon && a.DovizTipi > 0) || a.DovizModu == MuavinDovizModu::sadeceTL)
        query.addLine("AND (" + fis +
                      "DOVIZTIP = " + toSql(a.DovizModu == MuavinDovizModu::sadeceTL ? 0 : a.DovizTipi) + ")");
}

void branchFilter(SqlText& query, const SqlText& column) {
    const auto branch = company().GetSubeKodu();
    query.addLine(" and ((" + column + "=" + toSql(branch) + ") or (" + column + "=" + toSql(-1) + "))");
}

/// A prefix of the account code as long as the value, in the dialect's substring function.
SqlText codePrefix(std::string_view value) {
    const SqlText function = onSqlServer() ? SqlText{"SUBSTRING(HESAP_KODU,1,"} : SqlText{"SUBSTR(HESAP_KODU,1,"};
    return function + toSql(textLength(value)) + ")";
}

} // namespace

SqlText MuavinHesapSorgusu(const TMuavinAyarlari& a) {
    SqlText query{"SELECT * FROM MUPLAN"};
    query.addLine(sql("WHERE ( AGM = {} )", std::string_view{"M"}));
    if (!a.HesapKodu1.empty())
        query.addLine(sql("And (HESAP_KODU >= (select min(hesap_kodu) from muplan where hesap_kodu like {}))",
                          a.HesapKodu1 + "%"));
    if (!a.HesapKodu2.empty())
        query.addLine(sql("And (HESAP_KODU <= (select max(hesap_kodu) from muplan where hesap_kodu like {}))",
                          a.HesapKodu2 + "%"));
    // Outside the excluded range is below its start or above its end: one bracket around both.
    if (!a.HaricHesap1.empty() && !a.HaricHesap2.empty()) {
        query.addLine("AND (" + codePrefix(a.HaricHesap1) + " < " + toSql(a.HaricHesap1));
        query.addLine("OR " + toSql(a.HaricHesap2) + " < " + codePrefix(a.HaricHesap2) + ")");
    } else if (!a.HaricHesap1.empty()) {
        query.addLine("AND (" + codePrefix(a.HaricHesap1) + " < " + toSql(a.HaricHesap1) + ")");
    } else if (!a.HaricHesap2.empty()) {
        query.addLine("AND (" + codePrefix(a.HaricHesap2) + " > " + toSql(a.HaricHesap2) + ")");
    }
    if (!a.HesapMaskesi.empty()) query.addLine(sql("AND (HESAP_KODU LIKE {})", a.HesapMaskesi));
    query.addLine(" ORDER BY HESAP_KODU");
    return AddNoLockHint(query);
}

SqlText MuavinDetaySorgusu(const TMuavinAyarlari& a, std::string_view hesapKodu) {
    SqlText query{"SELECT FIS.*, MAS.RES_YEVM_NO,MAS.FISTIP,MAS.MASACIK1 FROM MUHFIS FIS"};
    query.addLine("left outer join TBLMUHMAS MAS ON (MAS.MAS_FISNO = FIS.FISNO AND MAS.AY_KODU = FIS.AY_KODU)");
    query.addLine(sql("WHERE (FIS.HES_KOD = {})", hesapKodu));
    lineFilters(query, a, true);
    query.addLine(" AND (FIS." + dateField(a) + " BETWEEN  " + sqlDate(a.BaslangicTarihi) + " AND " +
                  sqlDate(a.BitisTarihi) + ")");
    if (!a.SubelerDahil) branchFilter(query, "FIS.sube_kodu");
    if (a.FisBazinda)
        query.addLine(" ORDER BY FIS.AY_KODU,FIS.TARIH,FIS.FISNO,FIS.SIRA");
    else
        query.addLine(" ORDER BY FIS.HES_KOD,FIS." + dateField(a) + ",FIS.FISNO,FIS.SIRA");
    return query;
}

SqlText MuavinToplamSorgusu(const TMuavinAyarlari& a, std::string_view hesapKodu, bool donemIci) {
    SqlText query = donemIci ? SqlText{"SELECT BA,SUM(TUTAR)"} : SqlText{"SELECT BA,SUM(TUTAR),SUM(MIKTAR)"};
    if (!donemIci && a.DovizModu == MuavinDovizModu::operasyon) query += ",SUM(DOVIZTUT)";
    if (!donemIci && a.DovizModu == MuavinDovizModu::firma) query += ",SUM(FIRMADOVTUT)";
    query.addLine("FROM MUHFIS");
    query.addLine(sql("WHERE HES_KOD = {}", hesapKodu));
    lineFilters(query, a, false);
    if (donemIci)
        query.addLine("AND (" + dateField(a) + " BETWEEN  " + sqlDate(a.BaslangicTarihi) + " AND " +
                      sqlDate(a.BitisTarihi) + ")");
    else
        query.addLine("AND (" + dateField(a) + " <  " + sqlDate(a.BaslangicTarihi) + ")");
    if (!a.SubelerDahil) branchFilter(query, "Sube_kodu");
    query.addLine("GROUP BY BA");
    return AddNoLockHint(query);
}

} // namespace talvoren
