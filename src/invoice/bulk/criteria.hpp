#pragma once

#include "documents/model/document.hpp"
#include "documents/numbering/last_numbers.hpp"

namespace talvoren {

/// The order in which dispatch notes are invoiced.
enum class TFaturaKirilim : std::uint8_t { fkIrsNo, fkCarikod, fkTesCariKod, fkKosulKod };
enum class TDovizKuru : std::uint8_t { dkAlis, dkSatis, dkEffAlis, dkEffSatis };

/// What a client has asked of bulk invoicing, and what the steps of a run share.
struct TKisitObj {
    /// For the current session.
    TKisitObj(DocumentKind dispatchKind, const TFatuPrm& parameters);

    // Which notes. A blank text is no limit.
    ShortText<15> AltCariKodu;
    ShortText<15> UstCariKodu;
    ShortText<15> AltIrsaliyeNumarasi = "000000000000001";
    ShortText<15> UstIrsaliyeNumarasi = "ZZZZZZZZZZZZZZZ";
    DateTime AltIrsaliyeTarihi;
    DateTime UstIrsaliyeTarihi;
    // Each stands for the type after it.
    TFaturaTipi AltIrsaliyeTipi = ft_Bos;
    TFaturaTipi UstIrsaliyeTipi = ft_Kapali;
    std::string AltKosulkodu;
    std::string UstKosulKodu;
    std::string PlasiyerKodu;
    std::string OzelKod1;
    std::string OzelKod2;
    std::string Aciklama;
    std::array<std::string, 8> EkAciklamalar;
    std::string KamyonPlakaNo; ///< Takes the place of all the above.
    std::string SqlKisit;      ///< A condition over FATANA.
    std::vector<std::string> leftOut;

    // Which of them share an invoice
    TFaturaKirilim FaturalastirmaKirilim = TFaturaKirilim::fkIrsNo;
    bool IrsaliyelerBirlessin = true;
    bool MallarBirlessin = false; ///< Equal lines become one.
    bool TesCariFarkliIrsBirlessin = false;
    bool KosKodFarkliIrsBirlessin = false;
    bool PlaKodFarkliIrsBirlessin = false;
    bool ProjeKodFarkliIrsBirlessin = false;

    // The invoices
    ShortText<15> FaturaNumarasi;
    DateTime FaturaTarihi;
    DateTime EntegreTarihi;
    std::string KapaliIrsaliyeIcinKasa;
    bool DovizFiyatlariGuncellensin = false;
    TDovizKuru DovizKuru = TDovizKuru::dkAlis;
    bool BasimYapilsin = false;
    bool ownTransactions = true;
    bool printFailed = false; ///< An invoice of the run was saved but not printed.

    const DocumentKind noteKind;
    const DocumentKind invoiceKind;
    const TFatuPrm Prm;
    THataForm HataForm;
    TXQuery Query;
    /// For each saved invoice its number, the character 27 and its account.
    std::vector<std::string> Faturalasanlar;

    bool sells() const { return invoiceKind == DocumentKind::salesInvoice; }
    /// The rows of the notes' lines become those of the invoice.
    bool takesOverRows() const { return !MallarBirlessin && !Prm.IrsSaklansin.on(); }
    /// The one after the last that was used in the series of FaturaNumarasi.
    std::string nextNumber();
};

/// What FaturaNumarasi holds until a client names a series.
inline constexpr const char* noInvoiceNumber = "000000000000000";

} // namespace talvoren
