#pragma once

#include "core/data/query.hpp"
#include "services/crm/custom_fields.hpp"

namespace talvoren {

/// The complaint being saved. Sube_Kodu, Durumu and the closing are not written: a new complaint is open ('A').
struct TCrmSkySabit {
    std::string Sikayet_Kodu;
    std::string Cari_Kodu;
    std::int16_t Sube_Kodu = 0;
    DateTime Sikayet_Tarihi;
    std::string Konu;
    std::string Aciklama;
    std::string Durumu;
    DateTime Kapanis_Tarihi;
    std::string Kapanis_Aciklama;
    std::string Proje_Kodu;
    std::string Grup_Kodu;
    std::int16_t Sikayet_Sahibi = 0;
};

/// A complaint handed to a representative.
struct Delege_rec {
    std::string SIKAYETKODU;
    std::int16_t SUBE_KODU = 0;
    DateTime TARIH;
    std::uint8_t MUSTERITEMSILCISI = 0; ///< Representatives are numbered 0 to 255.
    std::string DURUMKODU;
    std::string ACIKLAMA;
};

/// Numbers, checks and saves a complaint with its first delegation and its user-defined fields. The messages are of
/// module 42. It reads the parameters of the session's plant when it is made, and fails without them.
class TCrmSkyKayit {
public:
    TCrmSkyKayit();

    void EkAlanlariYukle(bool web);
    /// The next code, with the web's prefix or the plant's; empty when numbering is off. It reserves nothing.
    std::string SikayetKoduUret(bool web, std::string_view accountCode);
    /// Saves SkySabit, whose code becomes the one it was saved under.
    void SikayetKaydet(bool ownTransaction, bool web);
    /// Fills the fields' values from the complaint's extension row.
    void EkBilgiOku(std::string_view code);

    TCrmSkySabit SkySabit;
    TCRMKulAlanListe KulAlanlar;

private:
    void SikayetKontrol();
    void SabitEkle();
    void EkBilgiKaydet();

    TXQuery CRMParam;
};

/// The text of a message of the CRM module.
std::string crmMessage(int number);

/// The representative who takes the customer's complaints: that of the first rule that fits, else the default.
int MusteriTemsilcisiBul(std::string_view accountCode);
void SikayetDelegeEt(const Delege_rec& delegation);
int DelegeSiraNo(std::string_view code);

} // namespace talvoren
