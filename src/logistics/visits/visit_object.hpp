#pragma once

#include "logistics/visits/visit_plan.hpp"
#include "root/session/sirket.hpp"

namespace talvoren {

/// The door to the visit plan: a client sets the days and the codes and builds the plan. It works as module 36,
/// program 11, and nothing is deleted or written unless the user may change that program's data.
class TDagitimZiyaretBilgi : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    explicit TDagitimZiyaretBilgi(TSirket& sirket);

    void ZiyaretBilgileriOlustur();
    void memberFailed(const std::exception& failure) noexcept override;

    bool EskiKayitlarSilinsin() const { return !worker_.EskiKayitlarKalsin; }
    void SetEskiKayitlarSilinsin(bool on) { worker_.EskiKayitlarKalsin = !on; }

    TZiyaretBilgi& worker() { return worker_; }
    bool TransactSupport = true;

private:
    void HakKontrolEt();
    void KodKontrolEt(const std::string& code);

    TZiyaretBilgi worker_;
    Ref<TSirket> sirket_;
};

} // namespace talvoren
