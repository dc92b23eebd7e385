/*
 * Builds one list of denied changes and denied column reads at the first call and hands the same
 * shared object to every caller.
 */
#include "core/rights/client_denials.hpp"

#include "platform/db/denials.hpp"

namespace talvoren {

const std::shared_ptr<const db::Denials>& clientDenials() {
    // The static's initialiser runs once even when threads race to the first call, and the list is
    // complete and const before anyone sees it.
    static const std::shared_ptr<const db::Denials> denials = [] {
        auto made = std::make_shared<db::Denials>();
        for (const auto* object :
             {"TBLKULLANP", "KULLANP", "TBLKULLANPROGP", "SATIRGUVENLIK", "TBLKULPARAM", "ZRBBAGLANTI"})
            made->denyChange(object);
        // The system database's: stored scripts run in whoever's session loads them.
        for (const auto* object : {"KAVRINSCRIPT", "KAVRINREGISTRY", "SIRKETLER30", "PRGOZELPRM"})
            made->denyChange(object);
        for (const auto* column :
             {"SIFRE", "SIFRE1", "SIFRE2", "SIFRE3", "SIFRE4", "SIFRE5", "SIFRE6", "SIFRE7", "SIFRE8"})
            made->denyRead("TBLKULLANP", column);
        made->denyRead("ZRBBAGLANTI", "ZRBKULSIFRE");
        return made;
    }();
    return denials;
}

} // namespace talvoren
