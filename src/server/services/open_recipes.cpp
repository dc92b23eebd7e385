/*
 * Runs the open-recipe analysis for a range of products. The session is entered for this program
 * first, then the rights are checked, and only then is the run object filled and started.
 */
#include "server/services/open_recipes.hpp"

#include "core/rights/rights.hpp"

namespace talvoren {
namespace {

constexpr ModuleProgram openRecipes{14, 90};

void requireRights(TSirket& sirket) {
    // Both rights are needed, and the first one missing ends the call. The check is told to show
    // no message, as HataVer reports the refusal.
    for (const auto operation : {RightOperation::insert, RightOperation::remove})
        if (!KullaniciTarihKontrol(openRecipes.ModulNo, openRecipes.ProgramNo, operation, {}, ShowMessage::no))
            sirket.HataVer(ErrorCode::noRight,
                           "Açık Reçete Analizi Çalıştırma işlemi için \"Kavrin Kullanıcı\" haklarınız yetersiz !...");
}

} // namespace

void AcikReceteAnaliziCalistir(TSirket& sirket, const std::string& BaslangicStokKodu, const std::string& BitisStokKodu,
                               const std::string& RevizyonNumarasi, TAcikReceteBilesenSirasi Sira) {
    const auto bracket = sirket.enter(openRecipes);
    requireRights(sirket);
    TAcikRecete run;
    run.SetBaslangicStokKodu(BaslangicStokKodu);
    run.SetBitisStokKodu(BitisStokKodu);
    run.SetRevizyonNumarasi(RevizyonNumarasi);
    run.SetSira(Sira);
    run.Calistir();
}

} // namespace talvoren
