#include "core/parameters/company.hpp"

#include "platform/base/numbers.hpp"

namespace talvoren {

TG_VClass::TG_VClass(std::shared_ptr<const Installation> installation, TKavrinProgram package)
    : TBasisClass{std::move(installation), package} {
    SistemTablolari.insert(SistemTablolari.end(), {"PROGRAM", "SIRKETLER30"});
}

double TG_VClass::KdvOrani(int number) const {
    return RoundDecimal(2, FaturaEntegrasyon.KdvOrani[number]);
}

} // namespace talvoren
