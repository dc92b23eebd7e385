#pragma once

#include "integration/records/reference_key.hpp"

namespace talvoren {

template <typename Record>
class RecordTable;
class TXKavSet;

/// C_M: what a line's code names.
namespace lineSide {
inline constexpr std::string_view account = "C";
inline constexpr std::string_view ledger = "M";
inline constexpr std::string_view bank = "B";
inline constexpr std::string_view stock = "S";
} // namespace lineSide

/// A voucher of the session's branch.
struct VoucherNumber {
    std::string series;
    std::int32_t number = 0;

    bool operator==(const VoucherNumber&) const = default;
    /// Finds its rows in DEKOTRA and DEKOMAS.
    SqlText condition() const;
    /// "11$00003 A00000042": the keys of its lines begin with it.
    std::string key() const;
    /// As postings show it: A42.
    std::string documentNumber() const { return series + std::to_string(number); }
};

/// A row of DEKOTRA.
struct VoucherLine {
    std::int16_t Sube_Kodu = 0;
    std::int32_t IncKeyNo = 0;
    std::string Seri_No;
    std::int32_t Dekont_No = 0;
    std::int32_t Sira_No = 0;
    std::string Fisno;
    EntegRefKey Entegrefkey;

    DateTime Tarih;
    DateTime ValorTrh;
    std::int16_t ValorGun = 0; ///< The line is due so many days after ValorTrh.

    std::string C_M, Kod, B_A;
    std::string Referans, CRapKod, Rapor_Kodu2, Plasiyer, Proje_Kodu, BFORMCARI_KODU;
    std::string Aciklama1, Aciklama2, ACIKLAMA3, Aciklama4;
    std::int32_t DEPO_KODU = 0;

    double Tutar = 0; ///< Without the VAT.
    double Miktar = 0;
    double Kdv_Oran = 0;
    double vatAmount = 0;
    double withholding = 0;
    double ssdfLevy = 0;
    std::string Kdv_Dahil, Genel_KDV;

    std::string DovTL;
    std::int16_t DOVTIP = 0;
    double DOVTUT = 0;
    double KDVDOVIZ = 0;

    std::string SubeGirilecek; ///< "E": the line is entered for the branch entryBranch.
    std::int32_t entryBranch = 0;
    std::string EXPORTREFNO, CMISLENECEK;
    std::int16_t EXEXPENSETYPE = 0;
    std::string Yedek1, Yedek2, Yedek6;
    std::int16_t Yedek7 = 0, Yedek8 = 0;
    DateTime Yedek10;

    std::string KayitYapanKul, DuzeltmeYapanKul;
    DateTime KayitTarihi, DuzeltmeTarihi;
    std::string OnayTipi;
    std::int32_t OnayNum = 0;

    VoucherNumber voucher() const { return {Seri_No, Dekont_No}; }
    bool isDebit() const { return trim(B_A) == "B"; }
    /// Builds the key that ties the line to its postings from its present values.
    void EntRefKeyYenile();
};

const RecordTable<VoucherLine>& voucherLineFields();
/// A row of DEKOTRA, with all its columns.
VoucherLine voucherLineOf(const TXKavSet& row);

/// An empty line in the company's default project.
VoucherLine newVoucherLine();

} // namespace talvoren
