#pragma once

#include "platform/base/date_time.hpp"
#include "platform/base/secrets.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace talvoren {

/// The SQL dialect.
enum class TDataBaseType { dtMsSQL, dtReserved, dtOracle, dtAS400 };
using enum TDataBaseType;

/// The program package that a session works for.
enum class TKavrinProgram {
    npVesk,
    npDemirbas,
    npPersonel,
    npIsletme,
    npMuhPaket,
    npZRB,
    npYedek2,
    npYedek3,
    npYedek4,
    npKavrin
};
using enum TKavrinProgram;

/// HIZLIREHBERKULLAN: 'H', 'E' and 'D'.
enum class QuickLookup { off, on, detailed };

using TColor = std::uint32_t;
inline constexpr TColor clActiveCaption = 0xFF000002;
/// As a form's colour it means "not set".
inline constexpr TColor clBtnFace = 0xFF00000F;

/// A value that every new row gets, if it has the column.
struct DefaultValue {
    std::string column;
    std::string value;
    bool operator==(const DefaultValue&) const = default;
};

/// How the parameter tables and the database's procedures spell a switch.
constexpr char switchLetter(bool on) {
    return on ? 'E' : 'H';
}

/// The plain values of a session, which the sibling libraries share.
struct THLVLGlobal {
    static constexpr int noGroup = -1;
    static constexpr int noAdvancedSecurity = -1;

    // The database
    TDataBaseType VeriTabaniTipi = dtMsSQL;
    std::string VeriTabaniSunucusu;
    std::string VeriTabaniAdi; ///< Set it with TBasisClass::SetVeriTabaniAdi.
    std::string VeriTabaniKullanicisi;
    SecretText VeriTabaniSifresi;         ///< Kept for the life of the session, so out of core dumps.
    bool VeriTabaniKarakterCevir = false; ///< Turkish letters reach the database as they are.
    std::string VeriTabaniTarihFormati;   ///< Of date literals.
    char VeriTabaniOndalikAyraci = '.';   ///< Of number literals.
    std::string VTGuvenlikKaydi;          ///< The package's entry of the key file.
    std::string VTGuvenlikDegeri;         ///< The key file's entry for the system login.
    std::int32_t DBSessionId = 0;
    std::vector<std::string> SistemTablolari; ///< The tables that live in the system database.
    std::vector<DefaultValue> VarsayilanAlanDegerleri;

    // The user
    int KullaniciNo = 0;
    std::string KullaniciAdi;
    int GrupKodu = 0;
    bool AdminMi = false;
    DateTime TarihBaslangic; ///< The first day that the user may write to.
    DateTime TarihBitis;     ///< The last.
    int MaxGirisSayi = 0;
    int DilNumarasi = 0;
    int CalismaKulturu = 0; ///< 2 and 6 use the Persian calendar.

    // The company
    std::string FirmaAdi;
    int SirketYili = 0;
    std::string ParaBirimi;
    std::string ParaAltBirimi;
    char DovizliMuhasebe = 0;            ///< The letter of the foreign-currency accounting mode.
    bool MuhEnteg = false;               ///< Integrated accounting, in place of the older transfer.
    bool MuhCevrimici = false;           ///< Online posting.
    bool MuhTersKayit = false;           ///< Corrections post reverse records.
    bool IslTipBazHesKodDegisim = false; ///< Account codes change with the transaction type.
    bool OtomatikIslemTipi = false;
    bool Proje = false;
    bool OzelMaliyet = false;
    bool ScriptSystem = false;
    bool bankExchangeDifferences = false;
    bool purchaseReturnDiscountsByItem = false;
    bool zrbPrograms = false; ///< The ZRB programs are enabled.

    // Logs and security
    bool LogsuzOturum = false;    ///< Leaves the three log switches off, whatever the company says.
    bool LogTutulsun = false;     ///< Changes of data are logged.
    bool DuzeltEskiTut = false;   ///< With the old row.
    bool RapLogaYazilsin = false; ///< Report runs are logged.
    int IleriGuvenlikSistemi = 0; ///< The level, or noAdvancedSecurity.
    bool WorkPlaceVarmi = false;
    bool FormBaziGuvenlik = false;

    // Mail and text messages
    bool EPostaVar = false;
    std::string SmtpSName;
    std::string SmtpUName;
    SecretText SmtpUPwd;
    bool SMSAcik = false;

    // The process and its windows
    std::string KokDizin;      ///< The root folder, ending in "/".
    std::string ProgramDizini; ///< Likewise.
    std::string BilgisayarAdi;
    std::string WindowsKullaniciAdi; ///< The operating system's name for the user.
    bool UzakOturum = false;
    bool DebugModu = false;
    int KavrinAppEnv = 0;             ///< CalismaModu: anything but 0 forbids modal windows.
    std::string FormBasligi;          ///< UygulamaAdi: the calling application's name or the current form's caption.
    std::string UygulamaHandle = "0"; ///< The host's window.
    std::int32_t ModulHandle = 0;
    bool RightToLeft = false;
    bool Seslendirme = false; ///< Forms offer text to speech.
    bool EnterIleIlerle = false;
    QuickLookup HizliRehber = QuickLookup::off;
    TColor BaslikRengi = clActiveCaption;
    TColor FormRengi = clBtnFace;

    // The guided process, which the host program runs over the module main forms
    bool SurecYonetimi = false; ///< The main forms make the process-control object.
    bool SurecCalisiyor = false;
    std::int16_t SurecModulu = 0;        ///< The module of the main form that runs the process.
    std::int32_t SurecSahibiPencere = 0; ///< That main form's window.
    std::int16_t AdimModulu = 0;         ///< Of the current step.
    std::int16_t AdimProgrami = 0;
};

} // namespace talvoren
