#pragma once

#include "documents/model/account_card.hpp"
#include "documents/model/kinds.hpp"

namespace talvoren {

/// In a document, nothing up to 1900-01-01 counts as a date.
constexpr bool isRealDate(DateTime date) {
    return date.days() > 2;
}

/// What a document holds at one VAT rate.
struct VatEntry {
    double rate = 0;
    double amount = 0;
    double base = 0;
    bool operator==(const VatEntry&) const = default;
};

/// A slot of the header's payment plan, or a record of the engine's VadeAgaci.
struct Instalment {
    double amount = 0;
    std::int32_t days = 0;
    ShortText<8> reportCode;
    ShortText<15> projectCode;
    bool operator==(const Instalment&) const = default;
};

struct ExtraCost {
    ShortText<50> account;
    double amount = 0;
    bool operator==(const ExtraCost&) const = default;
};

/// What an import that is invoiced in bulk cost altogether.
struct DovizOzetKaydi {
    double currencyAmount = 0;
    double grossAmount = 0;
    double rate = 0;
    Numbered<ExtraCost, 6> costs;
    bool operator==(const DovizOzetKaydi&) const = default;
};

/// The header of a document. A field that is named like a column is stored in it.
struct TGnlUst {
    // Which document it is
    DocumentKind Tip = DocumentKind::salesInvoice;
    ShortText<15> FATIRS_NO;
    ShortText<15> CARI_KODU;
    char Yedek = spareLetter::none;
    std::int16_t Isletme_Kodu = 0;
    std::int16_t Sube_Kodu = 0;
    TFaturaTipi TIPI = ft_Bos;
    std::int32_t SIRANO = 0;

    // Its accounts
    AccountCard Cari;        ///< That of CARI_KODU. Whoever changes the code reads the card again.
    ShortText<30> CARI_KOD2; ///< The delivery account, or the other side of a transfer.
    AccountCard TeslimCari;  ///< That of CARI_KOD2, where the parameters ask for it.
    ShortText<8> KS_KODU;    ///< The cash box.
    ShortText<8> Pla_kodu;   ///< The salesman.
    ShortText<15> Proje_Kodu;

    // Dates
    DateTime TARIH;
    DateTime ENTEGRE_TRH;  ///< Stored in SIPARIS_TEST by the kinds that have no delivery date.
    DateTime SIPARIS_TEST; ///< The delivery date.
    DateTime shipmentDate; ///< D_YEDEK10: the day that the goods were actually shipped.

    // Texts and codes
    ShortText<20> ACIKLAMA;
    char KOD1 = 0;
    char KOD2 = 0;
    /// S_YEDEK1: the number of a linked document, such as the invoice of a billed dispatch note.
    ShortText<15> linkedNumber;
    std::int32_t Bag_Tutar = 0;        ///< The contract that it draws on.
    std::int32_t offerExtraNumber = 0; ///< I_YEDEK8, stored for requests and offers only; no rule reads it.

    // State
    char Update_Kodu = 0; ///< 'Y' until it has taken effect.
    char Kapatilmis = 0;  ///< 'P': an order of all branches. 'X': an invoice whose lines are of several branches.
    char OnayTipi = 0;    ///< 'A' or empty when it is approved.
    std::int32_t OnayNum = 0;

    // Totals
    bool KDV_DAHILMI = false; ///< The prices include VAT.
    double BRUTTUTAR = 0;
    double SAT_ISKT = 0;  ///< Line discounts.
    double MFAZ_ISKT = 0; ///< Free goods.
    // The general discounts: GEN_ISK1O, GEN_ISK1T, GENISK1TIP...
    Numbered<double, 3> GenIskOran;
    Numbered<double, 3> GenIskTutar;
    Numbered<std::int32_t, 3> GenIskTip;
    double KDV = 0;
    double FAT_ALTM1 = 0;
    double FAT_ALTM2 = 0;             ///< Also holds the withholding, as a negative number.
    double specialConsumptionTax = 0; ///< F_YEDEK3: the total special consumption tax.
    double YUVARLAMA = 0;
    double GENELTOPLAM = 0;
    double TOPLAM_MIK = 0;
    double BrMaliyet = 0;

    // Currency
    std::int32_t DovizTip = 0;
    double DovizTut = 0;
    double whatGivesWay = 0; ///< F_YEDEK4: which of currency price, rate and price gives way, a TFatUstDegissin.

    // Payment and conditions
    std::int16_t ODEMEGUNU = 0;
    DateTime ODEMETARIHI;
    ShortText<8> OdeKod;
    ShortText<8> KOSULKODU;
    std::int16_t KosVadeGunu = 0;
    DateTime KOSULTARIHI;
    DateTime FIYATTARIHI;

    // Warehouses
    std::int16_t GitSube_Kodu = 0; ///< The branch that the goods leave.
    std::int16_t GelSube_Kodu = 0; ///< The branch that they go to.
    std::int16_t TOPDEPO = 0;      ///< The warehouse of all lines.
    ShortText<15> AMBAR_KBLNO;
    char CikisYeri = 0; ///< What a slip issues to.
    char AMBHARTUR = 0; ///< The movement type of a slip's or transfer's lines.

    // Export
    std::uint8_t EXPORTTYPE = 0;
    ShortText<20> Exportrefno;
    ShortText<20> ExGumrukNo;
    DateTime ExGumTarih;
    DateTime ExFiiliTarih;

    // What follows is never stored in the header's row.

    // Given by the owner
    ShortText<15> SIPARIS_NUMARASI;
    std::int16_t TopGirDepo = 0;      ///< The receiving warehouse of all lines.
    double BOLGE_FARKI_ISK = 0;       ///< The regional discount, which takes the place of general discount 3.
    Numbered<Instalment, 30> Vadeler; ///< No plan while the first amount is 0.
    DovizOzetKaydi DovizOzeti;
    ShortText<35> goodsAccount; ///< See spareLetter::ownAccount.

    // Left by the totals
    Numbered<VatEntry, 7> KdvDagilimi;
    double MalFazlasiKdv = 0;
    double DovizKdv = 0;
    double DovizOtv = 0;
    double DovizBrutTutar = 0;
    double NakliyeTutari = 0; ///< The freight that is posted to the delivery account.

    // Left by a load
    ShortText<15> AltCariKodu; ///< The counterpart of a memo order's account.
    ShortText<35> AltCariMuhKodu;
    ShortText<100> IlkKalemAciklama; ///< Of a slip.

    bool operator==(const TGnlUst&) const = default;
};

/// The extra texts of a document: a row of FATUEK.
struct FatuEkKaydi {
    std::int32_t SUBE_KODU = 0;
    char FKod = 0;
    ShortText<15> CKod;
    Numbered<ShortText<100>, 16> Acik; ///< The clients' EKACK1 to EKACK16.
};

inline constexpr char pendingUpdateCode = 'Y';
inline constexpr char allBranchesOrder = 'P';
inline constexpr char severalBranchesInvoice = 'X';
inline constexpr char approved = 'A';

inline bool isOrderOfAllBranches(const TGnlUst& header) {
    return SiparisMi(header.Tip) && header.Kapatilmis == allBranchesOrder;
}

/// Its SIPARIS_TEST holds the integration date.
constexpr bool storesIntegrationDate(DocumentKind kind) {
    return !isDispatchNote(kind) && !isOrderOrOffer(kind);
}

} // namespace talvoren
