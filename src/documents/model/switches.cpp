/*
 * Looks up feature switches under one fixed group, so callers pass only the key. A setting meant
 * as a column name goes through sqlName first, because it becomes part of a statement's text.
 */
#include "documents/model/switches.hpp"

#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"

namespace talvoren {
namespace {

constexpr std::string_view group = "FATURA";

} // namespace

bool faturaSwitch(std::string_view key) {
    return IsSwitchOn(group, key);
}

std::string faturaSetting(std::string_view key) {
    return session().CustomPrm.ReadString(group, key);
}

SqlText faturaColumn(std::string_view key) {
    return sqlName(faturaSetting(key));
}

bool KarmaKoliKullanilirMi() {
    return company().mixedParcels;
}

std::string documentMessage(int number) {
    return ModuleMessageText(number, invoiceModule);
}

} // namespace talvoren
