#pragma once

#include "finance/cheques/kinds.hpp"
#include "root/objects/data.hpp"

namespace talvoren {

enum class TDekCSTip { csCek, csSenet };

/// What a client tells a payment voucher. The check of a customer's paper fills in what was left empty.
struct PaymentFields {
    std::string SC_NO;
    std::string Seri;
    std::string Aciklama;
    std::string Fisno;
    double KURFARKI = 0;

    // Of a customer's paper
    DateTime Dekont_Tarihi;
    std::string TTHesap_Kodu;
    std::string VirmanHesapKodu;
    std::string GiderHesapKodu;
    std::string AlacakCari;
    std::string BorcCari;
    double Tutar = 0;
    double TahsilMasraf = 0;
    double BankaBorcBedel = 0;
    std::int16_t DovizTipi = 0;
    double DovizKuru = 0;
    std::string Plasiyer_Kodu;
    std::string Proje_Kodu;
    std::string CariRaporKodu;
    std::string ReferansKodu;

    // Of our own
    DateTime Islem_Tarihi;
    std::string C_M;
    std::string Banka_Kodu;
};

/// Pays a cheque or a note. Paying one that is paid already takes the payment back.
class TDekCekSen : public TData, public PaymentFields {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TDekCekSen(TKernel& kernel, TSirket& sirket, TDekCSTip Tip);

    // In both, Tablo is 0 for a cheque and 1 for a note.

    /// A customer's paper that is at collection or serves as collateral.
    bool CSDOdeme(TCekSenType Tablo);
    /// One of our own.
    bool BCSDOdeme(TCekSenType Tablo);
};

} // namespace talvoren
