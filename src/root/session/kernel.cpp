#include "root/session/kernel.hpp"

#include "core/services/scrambler.hpp"
#include "core/session/environment.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/version.hpp"
#include "root/arguments/password_request.hpp"
#include "root/session/company_list.hpp"
#include "root/session/sirket.hpp"

#include <fmt/core.h>
#include <unistd.h>

namespace talvoren {
namespace {

/// For untrusted callers (1) and untrusted data (2).
constexpr int supportedSafetyOptions = 3;

double sayiYuvarla(TKernel&, double Sayi, std::uint8_t Ondalik) {
    return RoundDecimal(Ondalik, Sayi);
}

std::string SifreYap(TKernel&, int Anahtar, std::string_view Deger) {
    return ScrambleAndEncode(Deger, narrow<std::uint32_t>(Anahtar));
}

std::string SifreAc(TKernel&, int Anahtar, std::string_view Deger) {
    return DecodeAndUnscramble(Deger, narrow<std::uint32_t>(Anahtar));
}

} // namespace

const Class& TKernel::staticClass() {
    static const Class table =
        Class::of<TKernel>("IKernel", "{F81334BC-DF24-4E73-886B-1486A3BF4D72}")
            .implements("IObjectSafety", "{CB5BDC81-93C1-11CF-8F20-00805F2CD064}")
            .property("SonKavrinHata", &TKernel::SonKavrinHata, "The last error of any object of this kernel")
            .property(
                "Version", [](TKernel&) { return libraryVersion(); }, "The library's version")
            .property(
                "SirketListesi", [](TKernel& self) { return SirketleriYukle(self.environment()); },
                "The companies on the server, with their branches")
            .method("KullaniciSifreDegistir", &TKernel::KullaniciSifreDegistir, "YeniSifreBilgi, Sonuc",
                    "Changes a user's password without an open session")
            .method("sayiYuvarla", sayiYuvarla, "Sayi, Ondalik, Sonuc", "Rounds half away from zero")
            .method("SifreYap", SifreYap, "Anahtar, Deger, Sonuc", "Scrambles a text; this is no encryption")
            .method("SifreAc", SifreAc, "Anahtar, Deger, Sonuc", "The reverse of SifreYap")
            .method("KilitYap", &TKernel::KilitYap, "KilitNo",
                    "Takes a numbered lock, waiting while another thread has it")
            .method("KilitAc", &TKernel::KilitAc, "KilitNo", "Leaves a lock that this thread holds")
            .property(
                "DBSessionId", [](TKernel& self) { return self.environment().DBSessionId; },
                "The database session id of the kernel's own statements")
            .property(
                "RegistryDBUser", [](TKernel& self) { return self.environment().VeriTabaniKullanicisi; },
                "The database login of the settings")
            .property(
                "RegistryDBPassword", [](TKernel&) { return databasePasswordToken; },
                "A token that yeniSirket accepts in place of that login's password")
            .property(
                "KavrinAppEnv", &TKernel::KavrinAppEnv, [](TKernel& self, std::uint8_t mode) { self.appEnv_ = mode; },
                "The mode of new sessions; anything but 0 forbids modal windows")
            .method(
                "FreeKavrinLibrary", [](TKernel&) {}, "Has nothing to unload: the sibling libraries are built in")
            .method("GetInterfaceSafetyOptions", &TKernel::GetInterfaceSafetyOptions, "Iid, Supported, Enabled", "")
            .hidden()
            .method("SetInterfaceSafetyOptions", &TKernel::SetInterfaceSafetyOptions, "Iid, Mask, Enabled", "")
            .hidden()
            .build();
    return table;
}

TKernel::TKernel(std::shared_ptr<const Installation> installation)
    : environment_{std::make_shared<TBasisClass>(std::move(installation))},
      appEnv_{narrow<std::uint8_t>(environment_->KavrinAppEnv)} {
    environment_->DBSessionId = getpid();
}

void TKernel::HataVer(ErrorCode Kod, std::string_view Hata, std::string_view Detay) {
    lastError_->HataVer(Kod, Hata, Detay);
}

void TKernel::KilitAc(int KilitNo) {
    if (!locks_.leave(KilitNo))
        HataVer(ErrorCode::ruleBroken, "Kilit açılamadı.",
                fmt::format("{} numaralı kilit bu iş parçacığında değil.", KilitNo));
}

TSifreDegisimSonuc TKernel::KullaniciSifreDegistir(TYeniSifreBilgi& request) {
    constexpr std::string_view storedFormMark = "VELDRA_";
    const bool stored = request.Eskisifre.starts_with(storedFormMark);
    if (stored) request.Eskisifre.erase(0, storedFormMark.size());

    const Login login{.databaseType = request.vtTipi,
                      .database = request.vtAdi,
                      .databaseUser = request.vtKulAdi,
                      .databasePassword = request.vtKulSifre,
                      .user = request.KavKul,
                      .password = {request.Eskisifre, stored},
                      .branch = request.SubeKodu,
                      .unregisteredSessionId = 0,
                      .toChangePassword = true};
    try {
        const auto sirket = makeObject<TSirket>(*this, login);
        return sirket->SifreDegistir(login.password, {request.YeniSifre, request.YeniSifreOnay}).result;
    } catch (const Exception& failure) {
        HataVer(ErrorCode::ruleBroken, "Şifre değiştirme işleminde hata oluştu.", failure.what());
    }
}

void TKernel::GetInterfaceSafetyOptions(std::string_view interfaceId, int& supported, int& enabled) const {
    requireInterface(interfaceId);
    supported = supportedSafetyOptions;
    enabled = safetyOptions_ & supportedSafetyOptions;
}

void TKernel::SetInterfaceSafetyOptions(std::string_view interfaceId, int mask, int enabled) {
    requireInterface(interfaceId);
    safetyOptions_ = mask & enabled;
}

void TKernel::requireInterface(std::string_view interfaceId) const {
    if (!objectClass().implements(interfaceId)) throw AutomationError{ResultCode::NoInterface, interfaceId};
}

} // namespace talvoren
