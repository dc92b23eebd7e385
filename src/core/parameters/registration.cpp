#include "core/parameters/company.hpp"
#include "core/services/scrambler.hpp"
#include "core/session/bridge_command.hpp"
#include "core/sql/dialect.hpp"

namespace talvoren {
namespace {

SqlText registrationCall(const TG_VClass& company) {
    constexpr int extendedGroup = -999;
    SqlText procedure = "KVP_HLKAVSESGUNCELLE";
    if (company.GrupKodu == extendedGroup) procedure += "_EX";

    const auto user =
        onOracle() ? ScrambleUserText(company.KullaniciAdi, ScrambleDirection::scramble) : company.KullaniciAdi;
    const auto arguments = sql("{},{},{},{},{},{},{},{},{},{},{},{},{}", company.KullaniciNo, user, company.IsletmeKodu,
                               company.GetSubeKodu(), switchLetter(company.MerkezSubeMi),
                               switchLetter(company.LogTutulsun), company.GetIleriGuvenlikSistemi(), company.GrupKodu,
                               switchLetter(company.WorkPlaceVarmi), company.accountExtraNumber,
                               company.vouchersByBranch ? 1 : 0, switchLetter(company.EsnekYapi), DbCheckValue());
    return onOracle() ? sql("BEGIN {}({}); END;", procedure, arguments) : sql("EXEC {} {}", procedure, arguments);
}

SqlText dropCall() {
    return onOracle() ? SqlText{"BEGIN KVP_KAVSESSIL; END;"} : SqlText{"EXEC KVP_KAVSESSIL"};
}

} // namespace

void TG_VClass::OturumGuncelle(bool registering) {
    BridgeCommandAl()->Calistir(registering ? registrationCall(*this) : dropCall());
}

} // namespace talvoren
