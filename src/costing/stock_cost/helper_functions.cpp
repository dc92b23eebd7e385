#include "costing/stock_cost/helper_functions.hpp"

#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/scope.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

SqlText unitCostName() {
    return sqlName(fmt::format("KVF_INTTL_{}", company().IsletmeKodu));
}

SqlText currencyCostName() {
    return sqlName(fmt::format("KVF_INTDOV_{}", company().IsletmeKodu));
}

SqlText functionText(const SqlText& name, const SqlText& column) {
    if (onOracle())
        return sql("CREATE OR REPLACE FUNCTION {}(Kod VarChar2)\r\nReturn number as sonuc number(28,8);\r\nBegin\r\n"
                   "SELECT {} INTO SONUC FROM STSABITEK WHERE STSABITEK.STOK_KODU = KOD;\r\nRETURN SONUC;\r\nEND;",
                   name, column);
    return sql("CREATE FUNCTION {}(@Kod TDBStokKod)\r\nReturns TDBFloat\r\nAS Begin\r\nDECLARE @SONUC TDBFloat\r\n"
               "Set @Sonuc =(SELECT {} FROM STSABITEK WHERE STSABITEK.STOK_KODU = @KOD)\r\nRETURN @SONUC\r\nEND",
               name, column);
}

} // namespace

// A function's text must stand alone in its batch: the change log is not told who writes it.
HelperFunctions::HelperFunctions(TXQuery& query) : query_{query} {
    const ScopedValue unstamped{query_.NoQueryInfo, true};
    if (!onOracle()) drop();
    query_.ExecSQL(functionText(unitCostName(), "BIRIM_MALIYET"));
    query_.ExecSQL(functionText(currencyCostName(), "CURBIRIM_MALIYET"));
}

HelperFunctions::~HelperFunctions() {
    drop();
}

SqlText HelperFunctions::unitCostOf(const SqlText& itemCode) {
    return sql("{}{}({})", SqlDboPrefix(), unitCostName(), itemCode);
}

SqlText HelperFunctions::currencyCostOf(const SqlText& itemCode) {
    return sql("{}{}({})", SqlDboPrefix(), currencyCostName(), itemCode);
}

void HelperFunctions::drop() noexcept {
    const ScopedValue unstamped{query_.NoQueryInfo, true};
    for (const auto& name : {unitCostName(), currencyCostName()}) {
        try {
            query_.ExecSQL("DROP FUNCTION " + name);
        } catch (const std::exception&) {
            // Swallowed: it may not be there.
        }
    }
}

} // namespace talvoren
