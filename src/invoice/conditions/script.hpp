#pragma once

#include "documents/model/document.hpp"
#include "invoice/conditions/records.hpp"

namespace talvoren {

/// That of the session's plant, which the process reads once. Nothing in a database without its table.
std::optional<std::string> conditionScript(TXQuery& query);

/// Lets the script settle a line's terms. A script that fails leaves `result` as it was.
void KosulScriptCalistir(const std::string& script, TKosulDetay& result, std::vector<TKosulDetay> additional,
                         const TGnlUst& header, const TGnlKalem& line);

} // namespace talvoren
