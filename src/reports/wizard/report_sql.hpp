#pragma once

#include "core/sql/field_type.hpp"
#include "core/sql/sql_text.hpp"
#include "reports/viewer/report_data.hpp"
#include "reports/wizard/report_definition.hpp"

#include <cstddef>
#include <vector>

// The SELECT of a wizard report. Its sheet keeps the column catalogue in its ReportData: the column of each index in
// code 10, its type in 11 and its caption in 12.

namespace talvoren {

/// The column whose caption is the text, also when the caption was written with plain letters for İ ı Ş ş Ğ ğ Ö ö; in
/// capitals. Empty when none is.
std::string KolonAdiBul(ReportData& catalogue, std::string_view Baslik);
/// The type of the same column; ftUnknown when there is none.
TFieldType AlanTipiBul(ReportData& catalogue, std::string_view Baslik);
/// The value's literal is that of an empty value.
bool BosDegerMi(std::string_view Deger, TFieldType Tip);

/// " OR column IS NULL " where the user sees NULL as the value the operator compares with: for "less", "less or equal",
/// "is empty" and "not equal" always, for "equal", "like" and "between" when a value is the type's empty one.
SqlText NullKosuluEkle(const SqlText& Kolon, TFieldType Tip, KisitTuru Operator, std::string_view Deger2,
                       std::string_view Deger1);

/// The restriction has the values its operator needs, so that the statement takes it.
bool KisitAlinir(const RaporTanimi& tanim, std::size_t entry);

/// SQLOlustur: the statement that reads the report's fields from its source, restricted, sorted, and with the
/// session's branch condition when asked. Empty for a report without fields. It turns a negated "equal" into "not
/// equal" in the definition, for good. A source that the company's database lacks, a column that is no name and a
/// number that is none fail.
SqlText SQLOlustur(RaporTanimi& tanim, ReportData& catalogue, bool SubeKisiti);

/// The source as SQL: a table or view that the company's database has.
SqlText KaynakTabloAdi(std::string_view name);

struct SourceColumn {
    std::string name;
    TFieldType type;
};

/// The columns of a source, in order: at most 180.
std::vector<SourceColumn> KaynakKolonlari(std::string_view KaynakTablo);

} // namespace talvoren
