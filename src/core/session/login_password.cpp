#include "core/ports.hpp"
#include "core/session/environment.hpp"
#include "core/session/installation.hpp"
#include "core/session/key_file.hpp"

namespace talvoren {
namespace {

constexpr std::string_view systemLogin = "KAVRIN";

/// The text between user and entry must be that of the suite's other modules.
SecretText GirisSifresi(const TBasisClass& environment, std::string_view userName, std::string_view entry) {
    constexpr int loginHashMode = 1;
    constexpr int maxLength = 254;
    const auto middle = environment.settings().text(suiteKey, "GirisSifresiAyraci", "_VyxPlumKor_");
    const WipedText text{std::string{userName}.append(middle).append(entry)};
    const WipedText hash{environment.ports().get<HashPort>().DoKavrinHash(loginHashMode, text.text()).value_or("")};
    return SecretText{leftText(hash.text(), maxLength)};
}

} // namespace

void TBasisClass::AnahtarDosyasiOku() {
    keyFile_ = KeyFile::read(VTGuvenlikDizini() + "DBSecur.Key");
    // A host has derived the password already.
    if (!keyFile_ || externalProvider) return;
    VTGuvenlikKaydi = keyFile_->entry(package_);
    VTGuvenlikDegeri = keyFile_->systemEntry();
    VeriTabaniSifresi = VeriTabaniSifresiHesapla(VeriTabaniKullanicisi, VeriTabaniSifresi);
}

SecretText TBasisClass::VeriTabaniSifresiHesapla(std::string_view userName, std::string_view password) const {
    return SifreTuret(package_, userName, password);
}

SecretText TBasisClass::SifreTuret(TKavrinProgram package, std::string_view userName, std::string_view password) const {
    if (package == npYedek4) return SecretText{password};
    if (sameText(userName, systemLogin)) {
        if (keyFile_ && !keyFile_->systemEntry().empty())
            return GirisSifresi(*this, systemLogin, keyFile_->systemEntry());
        return settings().text(suiteKey, "SistemSifresi");
    }
    if (const auto entry = keyFile_ ? keyFile_->entry(package) : ""; !entry.empty())
        return GirisSifresi(*this, userName, entry);
    return SecretText{VeriTabaniTipi == dtOracle ? userName : password};
}

void TBasisClass::SetVeriTabaniAdi(const std::string& name) {
    if (VeriTabaniTipi == dtOracle) {
        VeriTabaniSifresi = VeriTabaniSifresiHesapla(name, name);
        VeriTabaniKullanicisi = name;
    } else {
        VeriTabaniAdi = name;
    }
}

} // namespace talvoren
