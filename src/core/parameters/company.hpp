#pragma once

#include "core/parameters/integration_parameters.hpp"
#include "core/session/environment.hpp"

namespace talvoren {

class TXQuery;

/// The plain values that only a company's session has. They come from TBLPARAM unless their name or note says else.
struct TTSVLGlobal {
    // The branch and its plant
    std::int16_t IsletmeKodu = 0;
    bool MerkezSubeMi = false; ///< The session's branch is the head office.
    std::int16_t MerkezSubeKodu = 0;
    std::vector<std::int16_t> SubeListesi; ///< The plant's active branches, without the head office.

    bool LocalDepo = false;
    bool Promosyon = false;
    bool FiatSistemi = false;
    bool BirdenFazlaKasa = false;
    bool PlasiyerVar = false; ///< Sales representatives.
    bool CrapKod = false;
    bool UserSor = false;

    // Currencies
    bool DovizTakibi = false;
    int FirmaDovizTipi = 0;
    int DovizCevrim = 0;
    std::string KfEntBorcKod;   ///< The debit account of exchange differences.
    std::string KfEntAlacakKod; ///< Their credit account.

    // The general ledger
    bool MuhHesEnt = false; ///< The master switch of all posting.
    bool MuhRef = false;
    bool MuhYedek4 = false;
    TFatura_entegre FaturaEntegrasyon;
    TStok_entegre StokEntegrasyon;
    TCari_entegre CariEntegrasyon;
    TEnt MCekEntegrasyon; ///< Customers' cheques.
    TEnt MSenEntegrasyon; ///< Customers' notes.
    TEnt BCekEntegrasyon; ///< Our own cheques.
    TEnt BSenEntegrasyon; ///< Our own notes.

    // TBLSTOKPARAM and TBLCARIPARAM
    bool EsnekYapi = false;       ///< Stock codes have configurations.
    char EsnekAciklamaTipi = 'K'; ///< 'K', 'A' or 'Y'.
    bool StokYedek2 = false;
    std::string StokYedek6;
    std::string StokYedek7;
    int CariYedek1 = 0;

    // The spare columns
    std::string Yedek1;
    std::string Yedek2;
    std::string Yedek3;
    std::string Yedek4;
    bool Yedek12 = false;
    bool Yedek16 = false;
    bool Yedek17 = false;
    bool Yedek19 = false;
    bool Yedek20 = false;
    char Yedek21 = ' '; ///< The first digit of the column's number, as are the next three.
    char Yedek22 = ' ';
    char Yedek23 = ' ';
    char Yedek24 = ' ';
    bool Yedek25 = false;
    int Yedek33 = 0; ///< -1 when the branch has no TBLPARAM row.
};

/// The environment of a company's session; company() is the calling thread's. Changing a value never changes the
/// database. The members that run SQL need this session to be current.
class TG_VClass final : public TBasisClass, public TTSVLGlobal {
public:
    explicit TG_VClass(std::shared_ptr<const Installation> installation, TKavrinProgram package = npVesk);

    TG_VClass* asCompany() override { return this; }
    std::string_view GetKapsamAlani() const override { return "SUBE_KODU"; }

    /// Reads every parameter of the branch and plant, which must be set.
    void ParametreleriYukle(TXQuery& query);
    /// Registers the session on the server, or drops its registration.
    void OturumGuncelle(bool registering);

    bool VarsayilanIsletmeMi() const { return IsletmeKodu == 0; }
    /// " (ISLETME_KODU = 1 ) "
    SqlText IsletmeKosulu() const;
    /// The WHERE clause for a table whose rows may hold -1 for "every plant" or "every branch". Empty for plant 0.
    SqlText sharedRowsFilter() const;
    int SubeSayisi() const { return static_cast<int>(SubeListesi.size()); }
    /// VAT rate 1 to 7, in percent.
    double KdvOrani(int number) const;

    // Each makes its named object if need be, and fills it anew.
    void IslemHesKodlariOlustur();
    void ZRBPrgObjOlustur();

    // Handed to the master-data library; nothing happens without it.
    void RehberTanimiDegistir(const std::string& definition);
    void KartAc(const std::string& code);
};

} // namespace talvoren
