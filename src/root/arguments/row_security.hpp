#pragma once

#include "platform/automation/object.hpp"

namespace talvoren {

enum class TKisitKapsami { kkTumKullanicilar, kkGrup, kkKullanici };

/// Describes a rule of row security.
class TVTGuvenlik : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    /// Opens the table of rules in the current session, and writes nothing.
    void SatirBaziGuvenlikEkle();

    TKisitKapsami KisitKapsami{};
    int KullaniciKodu = 0;
    int GrupKodu = 0;
    std::string VeriTabaniNesnesi;
    std::string SahaAdi;
    bool NullKontroluYapilsin = false;
    std::string HataAciklama;
};

} // namespace talvoren
