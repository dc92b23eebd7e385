#pragma once

#include "platform/windows/scope_windows.hpp"

#include <memory>
#include <string>

namespace talvoren {

class TXQuery;

/// The plants, branches and branch exclusions of the calling thread's company, for the scope panel of card forms.
std::unique_ptr<ScopeDesk> scopeDesk();

/// The scope fields of the query's record, which the session's defaults no longer overwrite. The query must outlive it
/// and have a table; EFieldNotFound when it lacks either field.
std::unique_ptr<ScopeRecord> scopeRecord(TXQuery& query, const std::string& plantField = "ISLETME_KODU",
                                         const std::string& branchField = "SUBE_KODU");

} // namespace talvoren
