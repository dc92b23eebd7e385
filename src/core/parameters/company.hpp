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
    bool vouchersByBranch = false; ///< TBLMUHAPRM.YEDEK4 'E': vouchers are numbered and balanced per branch.
    TFatura_entegre FaturaEntegrasyon;
    TStok_entegre StokEntegrasyon;
    TCari_entegre CariEntegrasyon;
    TEnt MCekEntegrasyon; ///< Customers' cheques.
    TEnt MSenEntegrasyon; ///< Customers' notes.
    TEnt BCekEntegrasyon; ///< Our own cheques.
    TEnt BSenEntegrasyon; ///< Our own notes.

    // TBLSTOKPARAM and TBLCARIPARAM
    bool EsnekYapi = false;           ///< Stock codes have configurations.
    char EsnekAciklamaTipi = 'K';     ///< 'K', 'A' or 'Y'.
    bool stockAcrossBranches = false; ///< TBLSTOKPARAM.C_YEDEK2 'E': stock and its costs take every branch together.
    std::string stockExtraText6;      ///< TBLSTOKPARAM.C_YEDEK6, kept for the host; no rule reads it.
    std::string stockExtraText7;      ///< TBLSTOKPARAM.C_YEDEK7, the same.
    int accountExtraNumber = 0;       ///< TBLCARIPARAM.C_YEDEK1, handed to the session's registration; 0 if unreadable.

    // TBLPARAM's numbered columns, each under what it decides. The suite's programs see them under the column's name.
    std::string purchaseSpecialTaxAccount;       ///< yedek1: special consumption tax of purchases.
    std::string salesSpecialTaxAccount;          ///< yedek2: of sales.
    std::string purchaseReturnSpecialTaxAccount; ///< yedek3: of purchase returns.
    std::string salesReturnSpecialTaxAccount;    ///< yedek4: of sales returns.
    bool tracksSerials = false;                  ///< yedek12 'E' or 'e': items may carry serial numbers.
    bool mixedParcels = false;                   ///< yedek16 'E': a line may head a parcel of other items.
    bool extraSwitch17 = false;                  ///< yedek17 'E', kept for the host; no rule reads it.
    bool skipsSpecialAccountClosing = false;     ///< yedek19 'E': special accounts are never closed.
    bool banksIntegrated = false;                ///< yedek20 'E': bank sides post to bank accounts.
    /// yedek21 and yedek22: the digit of the item's sales account ('1') or further account ('2' to '9') that takes the
    /// discounts by item of purchase and of sales returns. The column holds a number; only its first digit counts.
    char purchaseReturnDiscountDigit = ' ';
    char salesReturnDiscountDigit = ' ';
    /// yedek23 and yedek24: the special consumption tax of purchases and of sales; '0' or '1' post it to the company's
    /// account, '2' and on to the item's accounts.
    char purchaseSpecialTaxDigit = ' ';
    char salesSpecialTaxDigit = ' ';
    bool salesReturnDiscountsByItem = false; ///< yedek25 1: the discounts of sales returns are posted by item.
    int parameterRowMark = 0;                ///< yedek33 as stored; -1 when the branch has no TBLPARAM row.

    bool hasParameterRow() const { return parameterRowMark >= 0; }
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
