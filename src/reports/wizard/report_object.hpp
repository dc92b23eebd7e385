#pragma once

#include "core/sql/field_type.hpp"
#include "platform/automation/object.hpp"
#include "reports/wizard/report_definition.hpp"

#include <string>
#include <string_view>
#include <vector>

// A report definition file run for a client: the report's settings, its columns' types and its cells, with no
// window and no worker.

namespace talvoren {

/// The report data object that QLPRaporGetir hands out. Read-only for the client.
class TQLPData final : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    std::string RepFileName;
    /// The wizard's definition, with the client's account code in its restrictions.
    RaporTanimi Tanim;
    /// The type of each column of the statement.
    std::vector<TFieldType> Kolonlar;
    /// What the report's count found.
    std::int32_t BoundY = 0;
    /// By row, then column: each field's text.
    std::vector<std::vector<std::string>> Hucreler;

    std::int32_t ColDataType(std::int32_t Index) const;
    std::string CellValue(std::int32_t Col, std::int32_t Row) const;
};

/// Loads the definition file into a wizard without a window, fills its columns from the source and runs the report
/// without the branch condition. A restriction value "{$CARI_KOD$}" becomes the trimmed CariKod. A missing file, a
/// file that the definition cannot hold, a source that the company lacks and a value that is not of its column's
/// type fail.
Ref<TQLPData> QLPRaporCalistir(const std::string& QLPFileName, std::string_view CariKod);

} // namespace talvoren
