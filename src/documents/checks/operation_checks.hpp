#pragma once

#include "core/data/transaction.hpp"
#include "core/rights/rights_cache.hpp"

#include <string>
#include <string_view>

namespace talvoren {

class THataForm;
class TXQuery;

/// Whether the user has the right, and may work on that date. The collector is told either way. The default program
/// is the session's working one.
bool IslemYetkisiVeTarihDenetle(RightOperation operation, DateTime date, THataForm* collector,
                                ModuleProgram program = {}, std::string_view detail = {});

/// Begins a transaction on the query's connection. When none can be begun, the user is told and the guard is not
/// active().
Transaction IslemBaslat(TXQuery& query);

/// The working date where the company posts to the ledger, else today.
DateTime IslemTarihi();
int CalismaYili();
/// Empty for an unknown program.
std::string ProgramAdiGetir(int module, int program);

/// There is no limit, or the amount reaches it.
constexpr bool LimitTutarKontrol(double limit, double amount) {
    return limit == 0 || limit <= amount;
}

} // namespace talvoren
