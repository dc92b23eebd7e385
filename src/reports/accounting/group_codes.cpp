#include "reports/accounting/group_codes.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/session/environment.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/text.hpp"

namespace talvoren {

GroupCodeTable::GroupCodeTable(std::string table) : table_{std::move(table)} {
    sqlName(table_);
}

std::vector<GroupCode> GroupCodeTable::codes() {
    std::vector<GroupCode> found;
    TXQuery rows;
    rows.OpenSQL(sql("SELECT * FROM {} ORDER BY GRUP_KOD", sqlName(table_)));
    static const RecordTable<GroupCode> columns{{"GRUP_KOD", &GroupCode::code}, {"GRUP_ISIM", &GroupCode::name}};
    for (; !rows.Eof(); rows.MoveNext()) columns.load(rows, found.emplace_back());
    return found;
}

bool GroupCodeTable::append(const GroupCode& code) {
    const auto key = trim(code.code);
    if (key.empty()) return false;
    TXQuery writer;
    writer.AfterOpenOpr = aoFirst;
    writer.AfterInsertOpr = aiNone;
    writer.TableName = table_;
    writer.MasterFields = {"GRUP_KOD"};
    writer.NoDefaultFields = "ISLETME_KODU;SUBE_KODU";
    writer.SetWorkplaceSystem(true);
    writer.OpenSQL(sql("SELECT * FROM {} WHERE GRUP_KOD={}", sqlName(table_), key));
    writer.InsertRecord();
    writer["GRUP_KOD"] = key;
    writer["GRUP_ISIM"] = code.name;
    if (auto plant = writer.FindField("ISLETME_KODU")) *plant = company().IsletmeKodu;
    if (auto branch = writer.FindField("SUBE_KODU")) *branch = narrow<std::int16_t>(session().GetSubeKodu());
    writer.Post();
    return true;
}

} // namespace talvoren
