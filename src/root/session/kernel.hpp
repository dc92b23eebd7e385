#pragma once

#include "root/login/results.hpp"
#include "root/objects/error_object.hpp"
#include "root/session/named_locks.hpp"

#include <memory>

namespace talvoren {

class TBasisClass;
class TYeniSifreBilgi;
struct Installation;

/// What clients are given in place of the database password of the settings. A login accepts it as that password.
inline constexpr std::string_view databasePasswordToken = "{RegistryDBPassword}";

/// The root object, as far as the objects it makes need it. Its factories are added in server/.
/// Several threads may use one kernel.
class TKernel : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    explicit TKernel(std::shared_ptr<const Installation> installation);

    /// The settings as they were read when the kernel was made. No company is open in it.
    const TBasisClass& environment() const { return *environment_; }
    int KavrinAppEnv() const { return appEnv_; }

    Ref<TKavrinHata> SonKavrinHata() const { return lastError_; }
    [[noreturn]] void HataVer(ErrorCode Kod, std::string_view Hata, std::string_view Detay);

    void KilitYap(int KilitNo) { locks_.enter(KilitNo); }
    void KilitAc(int KilitNo);
    TSifreDegisimSonuc KullaniciSifreDegistir(TYeniSifreBilgi& YeniSifreBilgi);

private:
    void GetInterfaceSafetyOptions(std::string_view interfaceId, int& supported, int& enabled) const;
    void SetInterfaceSafetyOptions(std::string_view interfaceId, int mask, int enabled);
    void requireInterface(std::string_view interfaceId) const;

    std::shared_ptr<TBasisClass> environment_;
    Ref<TKavrinHata> lastError_ = makeObject<TKavrinHata>();
    NamedLocks locks_;
    std::atomic<std::uint8_t> appEnv_;
    std::atomic<int> safetyOptions_ = 0;
};

} // namespace talvoren
