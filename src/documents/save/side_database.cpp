/*
 * Switches the session to DENEME for a qualifying header and puts the copied login back on
 * destruction.
 */
#include "documents/save/side_database.hpp"

#include "core/session/environment.hpp"
#include "documents/model/document.hpp"

namespace talvoren {

bool isPostedToSideDatabase(const TGnlUst& header) {
    return header.KOD2 == 'X' && HariciSaglayiciYokMu();
}

SideDatabaseScope::SideDatabaseScope(const TGnlUst& header) {
    if (!isPostedToSideDatabase(header)) return;
    auto& current = session();
    own_ = Login{current.VeriTabaniAdi, current.VeriTabaniKullanicisi, current.VeriTabaniSifresi};
    current.SetVeriTabaniAdi("DENEME");
}

SideDatabaseScope::~SideDatabaseScope() {
    // Empty when nothing was switched. A nested scope saves and restores DENEME, leaving the outer
    // one to restore the original.
    if (!own_) return;
    auto& current = session();
    current.VeriTabaniAdi = std::move(own_->database);
    current.VeriTabaniKullanicisi = std::move(own_->user);
    current.VeriTabaniSifresi = std::move(own_->password);
}

} // namespace talvoren
