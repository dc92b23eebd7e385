#include "core/session/environment.hpp"

#include "core/parameters/session_lists.hpp"
#include "core/session/external_provider.hpp"
#include "core/session/installation.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/numbers.hpp"

#include <fmt/core.h>

#include <array>

namespace talvoren {

std::string TBasisClass::GetDBSessionIdText() const {
    return externalProvider ? externalProvider->dbSessionId() : std::to_string(DBSessionId);
}

const Ports& TBasisClass::ports() const {
    if (!installation_->ports) throw Exception{"The installation has no ports"};
    return *installation_->ports;
}

const Settings& TBasisClass::settings() const {
    return installation_->settings;
}

int TBasisClass::GetPaketProgramNo() const {
    constexpr int firstPackageModule = 5000;
    return firstPackageModule + static_cast<int>(package_);
}

std::string TBasisClass::GetRegAnahtari() const {
    constexpr std::array subkeys{"Ticari", "Demirbas", "Personel", "Isletme", "MuhasebeciPaketi", "KavFile"};
    const auto index = static_cast<std::size_t>(package_);
    return index < subkeys.size() ? fmt::format("{}\\{}", suiteKey, subkeys[index]) : "";
}

std::int16_t TBasisClass::GetModulNo() const {
    const auto overridden = NPSScope::top();
    return overridden ? narrow<std::int16_t>(overridden->ModulNo) : moduleNo_;
}

std::int16_t TBasisClass::GetProgramNo() const {
    const auto overridden = NPSScope::top();
    return overridden ? narrow<std::int16_t>(overridden->ProgramNo) : programNo_;
}

ModuleProgram TBasisClass::exchangeProgram(ModuleProgram program) {
    const auto module = narrow<std::int16_t>(program.ModulNo);
    const auto number = narrow<std::int16_t>(program.ProgramNo);
    return {std::exchange(moduleNo_, module), std::exchange(programNo_, number)};
}

void TBasisClass::SetModulNo(int number) {
    moduleNo_ = narrow<std::int16_t>(number);
}

void TBasisClass::SetProgramNo(int number) {
    programNo_ = narrow<std::int16_t>(number);
}

void TBasisClass::SetSubeKodu(int code) {
    branch_ = narrow<std::int16_t>(code);
}

std::string TBasisClass::GetSubeKoduMetni() const {
    return branch_ ? std::to_string(*branch_) : "";
}

SqlText TBasisClass::GetSubeKoduSQL() const {
    return branch_ ? toSql(*branch_) : SqlText{};
}

SqlText TBasisClass::KapsamKosulu() const {
    return sql(" ({} = {}) ", trustedSql(std::string{GetKapsamAlani()}), GetSubeKoduSQL());
}

char TBasisClass::GetIleriGuvenlikSistemi() const {
    return IleriGuvenlikSistemi == noAdvancedSecurity ? 'H' : std::to_string(IleriGuvenlikSistemi).front();
}

void TBasisClass::SetIleriGuvenlikSistemi(char letter) {
    const bool off = static_cast<unsigned char>(letter) < ' ' || upperAscii(letter) == 'H';
    IleriGuvenlikSistemi = off ? noAdvancedSecurity : parseInteger({&letter, 1});
}

void TBasisClass::SetCalismaTarihi(DateTime date) {
    // The sibling libraries find the working date as a distance from today.
    CustomPrm.WriteRaw("{$INTERNALENTKEY}", std::to_string(truncated(today() - date.dateOnly())));
    workingDate_ = date;
}

TIslemHesKodlari* TBasisClass::GetIslemHesKodlari() const {
    return CustomPrm.NesneBul<TIslemHesKodlari>(TIslemHesKodlari::name);
}

TZRBPrgObj* TBasisClass::GetZRBPrgObj() const {
    return CustomPrm.NesneBul<TZRBPrgObj>(TZRBPrgObj::name);
}

bool IsSwitchOn(std::string_view group, std::string_view key) {
    return sessionOrNull() && session().CustomPrm.Exists(group, key);
}

} // namespace talvoren
