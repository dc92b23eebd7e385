#include "root/session/sirket.hpp"

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/rights/rights.hpp"
#include "core/services/message_box.hpp"
#include "platform/base/checked.hpp"
#include "root/login/password_change.hpp"
#include "root/login/user_control.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

/// A notice of one call must not turn up in the error of the next.
void forgetEarlierCalls() {
    if (!sessionOrNull()) takeLastPrompt();
}

} // namespace

void ProgramBracket::Working::exchangeWith(TBasisClass& environment) {
    program = environment.exchangeProgram(program);
    std::swap(caption, environment.FormBasligi);
}

ProgramBracket::ProgramBracket(TBasisClass& environment, ModuleProgram program, std::string_view caption)
    : scope_{environment}, environment_{environment}, outer_{program, std::string{caption}} {
    outer_.exchangeWith(environment_);
}

ProgramBracket::~ProgramBracket() {
    outer_.exchangeWith(environment_);
}

SessionScope TSirket::enter() const {
    forgetEarlierCalls();
    return SessionScope{*environment_};
}

ProgramBracket TSirket::enter(ModuleProgram program) const {
    forgetEarlierCalls();
    return {*environment_, program, caption_};
}

void TSirket::BeginVURBlockPrg(ModuleProgram program) {
    ProgramBracket::Working working{program, std::string{caption_}};
    working.exchangeWith(*environment_);
    outerPrograms_.push_back(std::move(working));
    context_.Push();
}

void TSirket::EndVURBlockPrg() {
    if (outerPrograms_.empty()) throw EListError{-1};
    context_.Pop();
    outerPrograms_.back().exchangeWith(*environment_);
    outerPrograms_.pop_back();
}

bool TSirket::Log() const {
    return environment_->LogTutulsun;
}

int TSirket::getirNDS(int KulNo, int ModNo, int ProgNo, TNDSTip NDSTip) const {
    const auto bracket = enter();
    const bool known = NDSTip >= TNDSTip::ndsMiktar && NDSTip <= TNDSTip::ndsDovFiyat;
    return GetNdsValues(KulNo, ModNo, ProgNo).value_or(NdsValues{})[known ? NDSTip : TNDSTip::ndsNone];
}

bool TSirket::HakKontrol(std::int16_t ModulNo, std::int16_t ProgramNo, TQVHakTipi HakTipi) {
    const auto bracket = enter();
    const DateRange dateLock{environment_->TarihBaslangic, environment_->TarihBitis};
    return reportingAs(ErrorCode::noRight, "Hak Kontrol", [&] {
        return HakVeTarihKontrol(ModulNo, ProgramNo, static_cast<RightOperation>(HakTipi), noDate, dateLock,
                                 ShowMessage::no);
    });
}

TQVLoginResult TSirket::KullaniciDogrula(const std::string& user, const GivenPassword& password) {
    const auto bracket = enter();
    return reportingAs(ErrorCode::ruleBroken, "Kullanıcı Kontrol", [&] {
        TUserControl control;
        const auto result = control.Kontrol(user, password);
        loginFailure_ = control.failure();
        return result;
    });
}

PasswordChange TSirket::SifreDegistir(const GivenPassword& old, const NewPassword& wanted) {
    constexpr ModuleProgram passwordProgram{0, 5};
    const auto bracket = enter(passwordProgram);
    UserRow user;
    if (!user.KullaniciSatiriAc(environment_->KullaniciNo))
        HataVer(ErrorCode::unknownUser, unknownUserText, unknownUserText);
    return KullaniciSifresiDegistir(user, old, wanted);
}

const std::string& TSirket::SonFaturaNo(int kind) const {
    return itemAt(lastNumbers_, narrow<unsigned>(kind));
}

void TSirket::SetSonFaturaNo(int kind, std::string number) {
    itemAt(lastNumbers_, kind) = std::move(number);
}

void TSirket::SetAdminKavrinKullanici(bool on) {
    if (on && !userIsAdministrator_) HataVer(ErrorCode::noRight, noRightText());
    environment_->AdminMi = on;
}

std::string TSirket::DBConnectionParams() const {
    const auto squeezed = [](std::string_view value) { return replaceAll(value, " ", ""); };
    return fmt::format("User ID={};Initial Catalog={};Data Source={};Application Name={}",
                       squeezed(environment_->VeriTabaniKullanicisi), squeezed(environment_->VeriTabaniAdi),
                       squeezed(environment_->VeriTabaniSunucusu), applicationName);
}

} // namespace talvoren
