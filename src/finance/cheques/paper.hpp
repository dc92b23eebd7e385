#pragma once

#include "root/objects/merkez.hpp"

namespace talvoren {

/// A row of MCEK, MSEN, BCEK or BSEN. The table in paper.cpp says what each column means.
struct Paper {
    std::int16_t Sube_Kodu = 0;
    std::string SC_NO;
    DateTime SC_GIRTRH;
    DateTime VADETRH;
    DateTime SC_CIKTRH;
    DateTime SC_ODETRH;
    std::string SC_VERENK;
    std::string SC_ABORCLU;
    std::string AS_C;
    std::string SC_VERILENK;
    std::string SC_VERYCM;
    std::string SC_BANKNO;
    std::string SC_SONDUR;
    std::string SC_YERI;
    std::string RAPOR_KODU;
    double Tutar = 0;
    double KURFARKI = 0;
    std::string SC_ALB_NO;
    std::string SC_VERB_NO;
    std::string YERI;
    std::string C_NUMARA;
    std::string Update_Kodu;
    std::int16_t DOVTIP = 0;
    double DOVTUT = 0;
    std::int16_t GIRILDIGIYER = 0;
    double Firmadovtut = 0;
    std::int16_t Firmadovtip = 0;
    std::string CEKSERI;
    std::string Plasiyer_Kodu;
    DateTime PLASIYER_TARIH;
    std::string RAP_KOD;
    std::string GIRIS_BORDRO;
    std::string CIKIS_BORDRO;
    std::string Yedek1;
    std::string Yedek2;
    double lastCollected = 0;   ///< The part that was collected last.
    double lastPaymentRate = 0; ///< The rate of the last payment.
    std::string partialState;   ///< "E" collected in part, "H" closed by its parts.
    std::string Yedek6;
    std::int16_t Yedek8 = 0;
    std::int16_t Yedek7 = 0;
    std::int32_t Yedek9 = 0;
    DateTime Yedek10;
    std::string Proje_Kodu;
    std::string KayitYapanKul;
    DateTime KayitTarihi;
    std::string DuzeltmeYapanKul;
    DateTime DuzeltmeTarihi;
    std::string OnayTipi;
    std::int32_t OnayNum = 0;
    std::int32_t VONAYNUM = 0;
    std::string VONAYTIPI;
    std::string KasaKodu;
    std::string CEK_SUBE;
    std::string CEK_IL;
    std::string CEK_ILCE;
    std::string IBANNO;
    DateTime YEDEK11;
    std::string Aciklama1;
    std::string Aciklama2;
    std::string ACIKLAMA3;
};

/// The dataset's current row; a NULL date is day 0.
Paper EvrakSatiriYukle(const TXKavSet& row);

/// One cheque or note of a slip, as clients see it.
class TCekSenet : public TMerkez {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TCekSenet() : TMerkez{nullptr} {}
    explicit TCekSenet(TKernel& kernel) : TMerkez{kernel} {}

    Paper paper;

private:
    void SetIBANNO(const std::string& iban);
};

} // namespace talvoren
