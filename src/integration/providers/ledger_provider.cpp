#include "integration/providers/ledger_provider.hpp"

#include "core/rights/rights.hpp"
#include "core/session/environment.hpp"

namespace talvoren {

void TVelnokeARProvider::DoProcessOldRecord(const EntegRefKey& key) {
    const auto& current = session();
    if (switchForUser(current.MuhTersKayit, KullaniciEkHak4Oku(current.GetModulNo(), current.GetProgramNo())))
        ReverseOldRecords(key);
    else
        DeleteOldRecords(key);
}

} // namespace talvoren
