/*
 * Holds the arguments of an export closing as plain public members, which the class table exposes
 * by pointer to member.
 */
#pragma once

#include "platform/automation/object.hpp"

namespace talvoren {

/// The arguments of an export closing.
class TIhracatKapatmaBilgi : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    std::string IhracatReferansNo;
    DateTime FiiliIhracatTarihi;
    // Starts at 0, so a rate that was never given looks the same as a given 0.
    double FiiliKur = 0;
    double NavlunTutari = 0;
    std::string NavlunMuhKodu;
    // Independent of the amount: setting NavlunTutari to 500 leaves this false until it is set
    // too.
    bool NavlunEklensin = false;
    double SigortaTutari = 0;
    std::string SigortaMuhKodu;
    bool SigortaEklensin = false;
    std::string FaturaNo;
    std::string GCBNo;
    DateTime GCBTarihi;
    std::string CariHareketAciklama;
    std::string EntegrasyonAciklama;
    bool OtomatikFiiliTarihGetir = false;
    bool OtomatikFiiliKurGetir = false;
};

} // namespace talvoren
