#pragma once

#include "platform/automation/object.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace talvoren {

/// How a line gives way to its alternatives, on one kind of slip. Stored as H, O, C, B and Y.
enum class TAlternatifPolitikalar {
    apHicbiri,
    apOranlar,
    apOncelikler,
    aponcelikSirasiStokBakiyesi,
    apOncelikSirasiYuzdeYuz
};
/// The same for planning. Stored as H and O.
enum class TAltPolitikaMrp { apmHicbiri, apmOranlar };

char policyLetter(TAlternatifPolitikalar policy);
char policyLetter(TAltPolitikaMrp policy);

/// One line of a bill of materials as a client reads or adds it: a component ('B') or an operation ('O').
struct TInternalRecete {
    std::string OpNo;
    std::string Opr_Bil;
    std::string Ham_Kodu; ///< The component, or the operation of an operation line.
    std::string HamYapKod;
    std::string H_Olcu_Br1; ///< The unit that Miktar is given in; empty is the first.
    double Miktar = 1;
    std::string SarfMamul_Kodu;
    std::string Aciklama;
    bool MiktarSabitle = false;
    std::string Stok_Maliyet;
    std::string OpKodu;
    double FireMik = 0;
    double SabitFireMik = 0;
    std::string IstasyonKodu;
    double HazirlikSuresi = 0;
    double TransferSuresi = 0;
    double UretimSuresi = 0;
    double GecisMiktari = 0;
    double SimTezMiktari = 0;
    double IscilikMaliyeti = 0;
    double DigerMaliyetler = 0;
    bool UEDahilEdilsin = false;
    bool SonOperasyon = false;
    std::int16_t Oncelik = 0;
    double Planlama_Orani = 0;
    bool OncelikDegissin = true;
    TAlternatifPolitikalar DATransferFisi = TAlternatifPolitikalar::apHicbiri;
    TAlternatifPolitikalar AmbarCikisFisi = TAlternatifPolitikalar::apHicbiri;
    TAlternatifPolitikalar UretimSonuKaydi = TAlternatifPolitikalar::apHicbiri;
    TAltPolitikaMrp Mrp = TAltPolitikaMrp::apmHicbiri;
    std::string Mamul_Kodu;
    std::string H_Stok_Adi;
    bool H_OTOMATIK_URETIM = false;
    double M_Formul_Toplami = 0;
    std::string M_Olcu_Br1;
    bool H_MamulMu = false;
    bool H_Kilit = false;
    std::string M_Stok_Adi;
    bool FiktifMi = false;
    double FiktifMam_Maliyet = 0;
    /// Of its row in STOKURM; 0 until the line is saved, or unless it was read.
    std::int32_t IncKeyNo = 0;

    bool isComponent() const { return Opr_Bil == "B"; }
    bool saved() const { return IncKeyNo != 0; }
};

using BomLine = std::shared_ptr<TInternalRecete>;

/// A client's hold on one line. It keeps the line alive after its list lets it go; one that a client creates itself
/// has a line of its own, which no list holds.
class TRecete : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TRecete() : line_{std::make_shared<TInternalRecete>()} {}
    explicit TRecete(BomLine line) : line_{std::move(line)} {}

    TInternalRecete& line() const { return *line_; }

private:
    BomLine line_;
};

} // namespace talvoren
