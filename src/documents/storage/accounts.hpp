#pragma once

#include "core/data/procedure_call.hpp"
#include "documents/model/account_card.hpp"

// What the engine asks about current accounts.

namespace talvoren {

class THataForm;

struct AccountLookup {
    bool checkOnly = false;
    bool keepCard = false; ///< Does not clear the card first.
    bool directTables = false;
    bool singleBranchView = false;
    bool deliveryAccount = false;
};

/// Finds an account by its code or a barcode. The sundry account is found without a card.
bool CariKartOku(const ShortText<15>& code, AccountCard& card, TXQuery& query, AccountLookup lookup = {});
/// The session works in a module that reads accounts from CASABITTEK.
bool SubeYetkisiVar();

/// It exists and is not locked.
bool CariKullanilabilirMi(TXQuery& query, std::string_view code);
/// Whether the code is a sub-account's, which a collector is then warned of.
bool CariAltKodBul(TXQuery& query, THataForm* collector, std::string_view code);
/// The account's code in the ledger; empty when it has none.
std::string CariMuhasebeKodu(TXQuery& query, std::string_view code);
/// Two numbers of CASABITEK, by the names of their columns.
std::pair<double, double> CariEkDegerleri(std::string_view code, std::string_view first, std::string_view second);
/// The number in the card's column that FATURA/FIRECARISAHA names; 0 without that switch.
double FireCariSahasi(TXQuery& query, std::string_view code);

/// Deletes an account's movements of an integration key. It never raises: the caller keeps the failure.
bool CaharDbOpCagir(TKVPCall& caller, std::string_view key, std::string_view account);

} // namespace talvoren
