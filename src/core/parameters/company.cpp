/*
 * Builds the SQL conditions that limit rows to the current company and branch, and passes card and
 * lookup requests to MasterDataPort; when that port is not found, those requests do nothing.
 */
#include "core/parameters/company.hpp"

#include "core/ports.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {

TG_VClass::TG_VClass(std::shared_ptr<const Installation> installation, TKavrinProgram package)
    : TBasisClass{std::move(installation), package} {
    SistemTablolari.insert(SistemTablolari.end(), {"PROGRAM", "SIRKETLER30"});
}

SqlText TG_VClass::IsletmeKosulu() const {
    return sql(" (ISLETME_KODU = {} ) ", IsletmeKodu);
}

// Brings its own WHERE, unlike IsletmeKosulu, and is empty for the default company, which is not
// limited. Company 3 with branch 5 gets rows whose company is 3 or -1 and whose branch is 5 or -1;
// the head branch skips the branch test.
SqlText TG_VClass::sharedRowsFilter() const {
    if (VarsayilanIsletmeMi()) return {};
    auto filter = sql("  WHERE ( ISLETME_KODU IN (-1,{}) ) ", IsletmeKodu);
    if (!MerkezSubeMi) filter += sql(" AND  (SUBE_KODU IN (-1,{}) )", GetSubeKodu());
    return filter;
}

double TG_VClass::KdvOrani(int number) const {
    return RoundDecimal(2, FaturaEntegrasyon.KdvOrani[number]);
}

void TG_VClass::RehberTanimiDegistir(const std::string& definition) {
    if (auto* library = ports().find<MasterDataPort>())
        callLibrary<MasterDataPort>([&] { library->ChangeLookUpDefinition(definition); });
}

void TG_VClass::KartAc(const std::string& code) {
    if (auto* library = ports().find<MasterDataPort>())
        callLibrary<MasterDataPort>([&] { library->SabitKartAc(code); });
}

} // namespace talvoren
