#pragma once

#include "core/localisation/dates.hpp"
#include "integration/records/reference_key.hpp"

namespace talvoren {

template <typename R>
class RecordTable;
class TXKavSet;

/// The letters of IO.
inline constexpr std::string_view moneyIn = "G";
inline constexpr std::string_view moneyOut = "C";

/// The letters of Tip.
namespace cashType {
inline constexpr std::string_view account = "C";
inline constexpr std::string_view invoice = "F";
inline constexpr std::string_view miscellaneous = "M";
inline constexpr std::string_view transfer = "T";
inline constexpr std::string_view bank = "B";
inline constexpr std::string_view cheque = "E";
inline constexpr std::string_view note = "S";
} // namespace cashType

/// The letters of Cari_Muh, which say what Kod is the code of.
namespace cashParty {
inline constexpr std::string_view account = "C";
inline constexpr std::string_view ledger = "M";
inline constexpr std::string_view bank = "B";
} // namespace cashParty

/// A row of KASA. The table in movement.cpp says what each field is.
struct TKasaRec {
    std::string KsMas_Kod;
    DateTime Tarih;
    std::string Fisno;
    std::string IO;
    std::string Tip;
    std::string Aciklama;
    double Tutar = 0;
    std::string Cari_Muh;
    std::string Kod;
    std::int16_t DovizTipi = 0;
    double DovizTut = 0;
    double Kur = 0;
    std::string Plasiyer_Kodu;
    std::int16_t OdemeTuru = 0;
    std::string Update_Kodu;
    std::string Zaman;
    std::int16_t Kull_ID = 0;
    std::int16_t Sube_Kodu = 0;
    std::string Kredi_Kart_No;
    double Kdv_Oran = 0;
    std::string Kdv_Dahil;
    std::string transferBox; ///< Of a transfer, the other cash box.
    std::string Yedek2;
    double Yedek3 = 0;
    double Yedek4 = 0;
    double Yedek5 = 0;
    std::string reportLetter; ///< Its first letter is the report code of the account's movement.
    std::int16_t Yedek7 = 0;
    std::int16_t Yedek8 = 0;
    std::int32_t outgoingRow = 0; ///< On the incoming row of a transfer, the Sira of the outgoing one.
    DateTime Yedek10;
    std::string Proje_Kodu;
    std::string KayitYapanKul;
    DateTime KayitTarihi;
    std::string DuzeltmeYapanKul;
    DateTime DuzeltmeTarihi;
    std::string OnayTipi;
    std::int32_t OnayNum = 0;
    std::int32_t Sira = 0;
    std::int32_t Kaynak = 0;
    std::string Entegrefkey;
    std::int32_t KrtSozMasInckeyNo = 0;
    std::int32_t Taksit = 0;
    std::string Gecerli;
    std::string BFormCariKodu;
    std::string Rapor_Kodu2;
    std::string ReferansKodu;

    bool isIncoming() const { return IO == moneyIn; }
};

/// A row, and what else its postings need.
struct CashMovement : TKasaRec {
    DateTime BankaEfektifTarih;
    std::string BankaYevmiyeAciklama;
    std::string BankaAciklama;
    std::string CariHareketAciklama;
    DateTime CariEfektifTarih = NullDateValue;

    // The currency of the running transaction
    bool DovizliIslem = false;
    int IslemDovizTipi = 0;
};

const RecordTable<TKasaRec>& cashColumns();
TKasaRec readCashRow(const TXKavSet& row);
/// Writes the record as it stands, whoever the user is, and answers its SIRA; 0 on Oracle.
std::int32_t insertCashRow(TKasaRec record, bool log);

/// A row of TBLKASAMAS.
struct CashBox {
    std::int16_t branch = 0;
    std::string ledgerAccount;
    bool inCurrency = false;
    std::int16_t currency = 0;
};
/// The dataset's current row.
CashBox cashBoxOf(const TXKavSet& row);
/// In any branch.
std::optional<CashBox> findCashBox(std::string_view code);
/// Empty for an unknown box.
std::string KasaMuhKoduAl(std::string_view code);

/// Ties a movement's postings to it. Both rows of a transfer have the key of the outgoing one.
EntegRefKey EntegrasyonAnahtariOlustur(const TKasaRec& movement);

/// The user's other movements, of any box and branch, that have the movement's key.
std::vector<TKasaRec> movementsSharingKey(const TKasaRec& movement);
/// Zaman, or else a later second of the day that gives the movement a key of its own. Other sessions of the user wait
/// until the transaction ends.
std::string unusedTime(TKasaRec movement);

} // namespace talvoren
