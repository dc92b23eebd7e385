/*
 * Defines the choices and arguments of a requirements plan; each choice starts at its first
 * enumerator.
 */
#pragma once

#include "platform/automation/object.hpp"

namespace talvoren {

enum class TMrpPlanlamaTipi { mptGunluk, mptBazTarihi };
enum class TMrpUrunTipi { mutTumMamuller, mutSiparisBakiye };
enum class TMrpSiparis { msPlanlanan, msKesinlesen, msHepsi };
// Values follow the order: none is 0, the two mrtsEkAlan are 1 and 2, and mrtsSatirAcik1 is 3, so
// mrtsSatirAcik10 is 12. An insertion in the middle shifts the later ones.
enum class TMrpRevizyonTutSaha {
    mrtsHicbiri,
    mrtsEkAlan1,
    mrtsEkAlan2,
    mrtsSatirAcik1,
    mrtsSatirAcik2,
    mrtsSatirAcik3,
    mrtsSatirAcik4,
    mrtsSatirAcik5,
    mrtsSatirAcik6,
    mrtsSatirAcik7,
    mrtsSatirAcik8,
    mrtsSatirAcik9,
    mrtsSatirAcik10
};

/// The arguments of a requirements plan.
class TMrpGereksinimPlanOlusturPrm : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    DateTime BaslangicTarihi;
    DateTime BitisTarihi;
    TMrpPlanlamaTipi PlanlamaTipi{};
    DateTime BazTarihi;
    TMrpUrunTipi UrunTipi{};
    DateTime BaslangicOncesiSipTarih;
    std::string BaslangicSiparisNo;
    std::string BitisSiparisNo;
    bool SiparisBazindaAyrim = false;
    TMrpRevizyonTutSaha SiparisRevizyonTutSaha{};
    // Starts as msPlanlanan; planned and firm orders together need msHepsi.
    TMrpSiparis Siparis{};
    bool SadeceOnayliSiparisler = false;
};

} // namespace talvoren
