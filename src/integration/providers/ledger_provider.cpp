/*
 * Chooses between reversing and deleting old lines by company switch and user right; a
 * std::runtime_error from either goes to abandonRun, while other exceptions pass through.
 */
#include "integration/providers/ledger_provider.hpp"

#include "core/rights/rights.hpp"
#include "core/session/environment.hpp"

namespace talvoren {

void TVelnokeARProvider::DoProcessOldRecord(const EntegRefKey& key) {
    const auto& current = session();
    try {
        if (switchForUser(current.MuhTersKayit, KullaniciEkHak4Oku(current.GetModulNo(), current.GetProgramNo())))
            ReverseOldRecords(key);
        else
            DeleteOldRecords(key);
    } catch (const std::runtime_error& failure) {
        abandonRun(failure);
    }
}

} // namespace talvoren
