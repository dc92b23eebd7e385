#pragma once

#include "core/containers/keyed_tree.hpp"
#include "logistics/pos/packages.hpp"
#include "platform/base/date_time.hpp"
#include "platform/base/short_text.hpp"

#include <compare>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvoren {

class TBaseARProvider;
class TXQuery;

/// The register families; the value picks the file format.
enum class TPosTipi : std::uint8_t {
    ptIBMGenius = 0,
    ptIBMSPS = 1,
    ptInterpos = 2,
    ptIBMPos = 3,
    ptNCR7400 = 4,
    ptSiemensMarket = 5,
    ptSiemensTera = 6, ///< read as NCR 7400
    ptEscortPos = 7,   ///< read as Interpos
    ptBBCPos = 8,
};

/// One line of the receipt being read; the parsers fill it and FisKapat consumes it.
/// The spare switches of a register's row of TBLPOSPARAM, 'E' for on, by what they mean.
namespace register_switches {
/// YEDEK1: the sales accounts of an invoice receipt carry the number of the invoice within the file.
inline constexpr std::string_view numbersInvoiceAccounts = "YEDEK1";
/// Yedek3: every pass of the stock posting is described by the posting's reference key.
inline constexpr std::string_view describesByReferenceKey = "Yedek3";
/// Yedek4: an IBM register's amounts are taken a thousandfold.
inline constexpr std::string_view thousandfoldIbmAmounts = "Yedek4";
/// YEDEK6: the files' amounts are in lira and kuruş (KurusluTutar); off, a company after 2004 reads old lira.
inline constexpr std::string_view amountsWithKurus = "YEDEK6";
} // namespace register_switches

struct FisKalemi {
    ShortText<35> Kod;
    ShortText<8> Plasiyer;
    ShortText<15> YapKod;
    double Miktar = 0; ///< negative for returns and voids
    double Tutar = 0;
    double Iskonto = 0;
    double PickMixIskonto = 0;
    double Kdv = 0;
    double Fiyat = 0;
    std::int32_t SatirNo = 0;
    char Tur = '\0'; ///< '2' sale, '5' PICK&MIX promotion
    bool PromosyonIsaretli = false;
    ShortText<35> Kod2;
};

/// A mixed parcel's component, as TBLSTOKKOLI and the component's card give it.
struct KoliBileseni {
    ShortText<35> KoliKodu;
    ShortText<35> StokKodu;
    double Miktar = 0;
    double FiyatVeyaPay = 0;
    bool OzelFiyat = false;
    bool KoliKdv = false;
    double Kdv = 0;
    ShortText<35> UreticiKodu;
};

/// The integration accounts of the file's branch; Temizle zeroes it.
struct TEntegrasyonBilgisi {
    ShortText<20> KdvHesaplari[6]; ///< by the register's VAT slot, 1 to 6
    bool SatisHesDet = false;
    bool MuhMustd = false;
    ShortText<20> SatisHesabi;
    ShortText<20> CariHesabi;
    bool SatIskEnt = false;
    ShortText<20> IskontoHesabi;
};

/// What one row of TBLPOSTEMP stands for: the entries of a file with equal keys sum into one. Typed, so that a
/// long price or code cannot shift the fields after it.
struct StagingKey {
    char KayitTipi = '0';
    std::string Kod;
    std::int32_t Tarih = 0; ///< whole days of the date-time value
    char Tip = '0';
    std::int32_t LocalDepo = 0;
    std::string Plasiyer;
    std::string YapKod;
    double Fiyat = 0;
    std::string KoliStok;

    auto operator<=>(const StagingKey&) const = default;
};

struct StagingValue {
    double Miktar = 0;
    double BrutTutar = 0; ///< already times TutarCarpani
    double Iskonto = 0;   ///< already times TutarCarpani
    int Kdv = 0;
};

using StagingTree = std::map<StagingKey, StagingValue>;

/// The state of the receipt being read; lives for one PosTempHazirla.
struct ReceiptState {
    int SatirIndeksi = 0;
    FisKalemi* SonKalem = nullptr;
    char BelgeTipi = '0'; ///< '0' receipt, '1' invoice, '2' return, '3' credit sale
    std::int32_t FisTarihi = 0;
    double FisToplami = 0;
    double FisIskontosu = 0;
    double IskontoYuzdesi = 0;
    std::string Cari;
    bool FisAtla = false;
    bool KdvsizIade = false;
    bool PromosyonVar = false;
    std::int32_t PosNo = 0;
    std::string FaturaNo;
    double Puan = 0;
    double PuanMatrahi = 0;
    bool PuanGecerli = true;
    double IskontoToplami = 0;
};

/// What an online transfer knows a receipt by, from its header line.
struct AktarilanFis {
    std::string MagazaNo;
    std::string PosNo;
    std::string KasiyerNo;
    DateTime Tarih;
    std::string Saat;
};

/// What "Statu.Dat" keeps of a file whose staging waits to be posted, so that a later run posts it as that file's.
struct PendingTransfer {
    std::filesystem::path Yedek; ///< where the file was moved; the staging is void while it is not there
    std::int16_t SubeKodu = 0;
    std::int16_t DepoKodu = 0;
    std::string DosyaAdi;
    /// The session branch whose rows of TBLPOSTEMP wait; unknown in a status of an older version.
    std::optional<std::int16_t> OturumSubesi;
};

/// The engine of a point-of-sale transfer: what the steps of a run share. PosAna owns one.
///
/// Its work is split by step, one source file each: the model and its helpers (engine.cpp), the gathering of files
/// and packages (files.cpp), the check of a sales file (check.cpp), parsing and accumulation (accumulation.cpp and
/// formats/), writing the staging table (staging.cpp) and the posting (posting/).
class TPosObj {
public:
    /// Shows what the run is doing; may be empty.
    using DurumCubugu = std::function<void(const std::string&)>;

    explicit TPosObj(DurumCubugu status = {});
    ~TPosObj();
    TPosObj(const TPosObj&) = delete;
    TPosObj& operator=(const TPosObj&) = delete;

    // Parameters and shared helpers (engine.cpp)

    /// Loads the register rows of a branch (-1: the session's) and the branch's invoice flags.
    void ParametreleriOku(int subeKodu = -1);
    /// Makes the row of the given register type current within the loaded branch.
    bool selectRegisterRow(TPosTipi tip);
    /// A column of the current register row; empty when the column is NULL or the row has none.
    std::string Parametre(std::string_view column) const;
    /// A numeric column; 0 when the column is NULL or the row has none.
    double parameterNumber(std::string_view column) const;
    /// The first character of a flag column is 'E' ('H' when empty).
    bool ParametreAcik(std::string_view column) const;

    /// Satirlar hold the file's bytes: columns count bytes. The character is the byte as it stands.
    char SatirKarakteri(int satir, int kolon) const;
    /// The bytes read in the register's ANSI page (1254), as UTF-8.
    std::string SatirAlani(int satir, int kolon, int uzunluk, bool kirp = true) const;
    /// A field that SatirAlani gave, read in the register's OEM page (857) instead.
    static std::string OemdenAnsi(const std::string& text);
    std::string TarihCevir(const std::string& text) const;
    /// What TarihCevir gave, as a date; EConvertError for a text that is none.
    DateTime readDate(const std::string& text) const;
    static bool OnEkliMi(std::string_view text, std::string_view prefix);
    /// The rest after the prefix; for "S_" with the flexible structure, the stock code alone.
    static std::string OnEkSonrasi(std::string_view text, std::string_view prefix);
    /// The configuration code of a StokAgaci value; empty without the flexible structure.
    static std::string YapilandirmaKodu(std::string_view value);
    bool OnlineAktarimMi() const;
    bool PuanUygulamasiMi() const;
    bool VeresiyeMi(const std::string& code) const;
    bool NakitKrediMi(const std::string& code) const;
    /// The receipt that the line heads (IBM Genius "01", NCR 7400 "H"); null for any other line.
    std::optional<AktarilanFis> AktarilanFisBasligi(int satir) const;
    void AktarilanFisKaydet(int satir);
    void AktarilanFisleriOnayla();

    // The status file (engine.cpp). Its first line is 1 while a staging waits, else 0.

    std::filesystem::path statusFilePath() const;
    /// Null when nothing waits, or the file cannot be read.
    std::optional<PendingTransfer> readPendingTransfer() const;
    /// Durably: a crash leaves the old status or the new. Null writes 0.
    void writeStatus(const std::optional<PendingTransfer>& bekleyen) const;
    /// The status is shared by the installation's sessions: what another branch's session left waits for that one.
    static bool belongsToOtherBranch(const PendingTransfer& bekleyen);

    // Files and packages (files.cpp)

    /// Per-file reset.
    void Temizle();
    bool PosHazirla();
    bool DosyalariHazirla(std::vector<std::filesystem::path>& liste);
    void DosyaYolunuCoz(const std::filesystem::path& yol);
    bool KarmaKoliVar() const;
    void KoliBilesenleriYukle(const std::string& stokKodu, const std::string& okunanKod);
    bool KoliBilesenleriEkle(const FisKalemi& kalem);

    // The check of a sales file (check.cpp)

    bool SatisDosyasiKontrol(const std::filesystem::path& yol, TBinaryTree& hataAgaci);
    /// The branch's own customer ("0000000000" and the branch code), through which returns pass, and its account.
    void readBranchCustomer();

    // Parsing and accumulation (accumulation.cpp, formats/)

    bool PosTempHazirla(int modul, int program);
    /// Posts the staging that an earlier run left, as the file that staged it; false when none waits. A run does
    /// this first, so that a transfer started again after a crash posts it without waiting for a new file.
    bool BekleyenAktarimiIsle(int modul, int program);
    void Kumule(char kayitTipi, char tip, const std::string& kod, const std::string& koliStok, double fiyat,
                const std::string& yapKod, const std::string& plasiyer, double iskonto, double brutTutar, double miktar,
                double kdv, std::int32_t localDepo, std::int32_t tarih);
    void FisKapat();
    void OdemeKumule(const std::string& odemeTipi, bool iade, double tutar);
    void FisKalemleriniTemizle();

    // The staging table (staging.cpp)

    bool PosTempYaz(const std::filesystem::path& yol);

    // The posting (posting/)

    /// Posts what TBLPOSTEMP holds; NormalAktarim is false for what an earlier run left there.
    bool PosSatislariniIsle(bool normalAktarim, std::int16_t modulNo, std::int16_t programNo);

    // Settings of the run, set by PosHazirla and the check

    TPosTipi PosTipi = TPosTipi::ptIBMGenius;
    std::int32_t StokKoduUzunlugu = 0;
    bool Entegrasyon = false;
    bool IlkTarih = false;
    bool Iptaller = false;
    bool KurusluTutar = false;
    bool ZRaporu = false;
    bool BarkodDosyadanMi = false;
    bool KapaliFaturaCari = false;
    std::int32_t IBMPosTutarCarpani = 1;
    std::int32_t IBMPosTutarBoleni = 1;
    double NCRTutarCarpani = 1.0;
    double TutarCarpani = 1.0;
    DateTime SonAktarimTarihi;
    bool SonAktarim = false;
    TransferBounds bounds; ///< of the packages and files of a register, from the settings

    // The file being processed

    std::vector<std::string> Satirlar; ///< as the register wrote them, in its code page: positions count bytes
    std::vector<std::string> AtlanacakFisler;
    std::vector<std::unique_ptr<FisKalemi>> FisKalemleri;
    std::vector<KoliBileseni> KoliBilesenleri; ///< grows over the run; Temizle keeps it
    bool CariDosyasiMi = false;
    std::string DosyaAdi;
    std::int16_t DepoKodu = 0;
    std::int16_t SubeKodu = 0;
    std::int32_t SatirSayisi = 0;
    std::int16_t IlerlemeAdimi = 1;
    std::uint32_t BaslangicZamani = 0;
    std::string SubeCariKodu;
    std::string SubeCariMuhKodu;
    bool PuanOdemesiVar = false;
    double PuanBakiyesi = 0;
    double PuanOdemesi = 0;
    std::int32_t FaturaSayaci = 0;
    TEntegrasyonBilgisi EntegrasyonBilgisi;
    ReceiptState Fis;

    // Look-ups the check fills and the parsing reads

    StagingTree KumulasyonAgaci;
    TBinaryTree CariHesapAgaci;
    TBinaryTree StokAgaci;
    TBinaryTree OdemeAgaci;
    TBinaryTree DetayHesapAgaci;
    TBinaryTree CariAgaci;
    TBinaryTree MagazaAgaci;

    // Queries the steps share

    std::unique_ptr<TXQuery> ParamSorgu;
    std::unique_ptr<TXQuery> CariHareketSorgu;
    std::unique_ptr<TXQuery> StokSorgu;
    std::unique_ptr<TXQuery> BarkodSorgu;
    std::unique_ptr<TXQuery> IsSorgu;
    std::unique_ptr<TXQuery> IkinciSorgu;
    std::unique_ptr<TXQuery> HesapSorgu;
    std::unique_ptr<TXQuery> OdemeSorgu;
    /// Where the posting's ledger records go; chosen when the engine is made.
    std::unique_ptr<TBaseARProvider> MuhSaglayici;

    /// Where "Statu.Dat" and "POSHata.ERR" live: the process's folder unless the run says otherwise.
    std::filesystem::path CalismaDizini;

    void durum(const std::string& text) const {
        if (status_) status_(text);
    }

private:
    DurumCubugu status_;
};

} // namespace talvoren
