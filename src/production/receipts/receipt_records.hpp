#pragma once

#include "invoice/serials/serial_list.hpp"
#include "platform/base/date_time.hpp"
#include "platform/base/short_text.hpp"

#include <optional>

namespace talvoren {

template <typename Record>
class RecordTable;

/// Whose rights and keys producer receipts have.
inline constexpr int producerReceiptModule = 21;
inline constexpr int producerReceiptProgramNo = 1;

/// The header of a producer receipt: a row of MUSTAHSI, in the order of IMustahsilUst.
struct MustahsilUstBilgi {
    std::int32_t Sube_Kodu = 0;
    ShortText<15> FATIRS_NO;
    std::int32_t TIPI = 0;
    ShortText<100> CARI_ISIM;
    ShortText<255> CARI_ADRES;
    ShortText<50> CARI_IL;
    ShortText<50> CARI_ILCE;
    ShortText<50> Cari_Vergi_Daire;
    ShortText<15> Cari_Vergi_No;
    DateTime Tarih;
    ShortText<15> Cari_Kodu;
    double BRUTTUTAR = 0;
    double Fon = 0;
    double Stopaj = 0;
    double Borsa = 0;
    double Avans = 0;
    ShortText<15> Cek_No;
    ShortText<50> Banka;
    DateTime Cek_Tarih;
    double Cek_Tutar = 0;
    double BagkurNo = 0;
    double Mera = 0;
    std::int16_t ODEMEGUNU = 0;
    DateTime Son_Islem_Tar;
    ShortText<20> Bagkur; ///< The Bag-Kur deduction: an amount, written as text.
    ShortText<50> Baba_Adi;
    ShortText<50> DogumYT;
    double Miktar = 0;
    ShortText<35> Urun_Kodu;
    ShortText<100> Urun_Ismi;
    double Urun_Fiati = 0;
    ShortText<15> TesmNo;
    ShortText<8> Kasa_Kodu;
    ShortText<1> Update_Kodu;
    double Genel_Toplam = 0;
    double Pesinat = 0;
    double MurFiat = 0;
    std::int32_t GirDepo = 0;
    std::int32_t CikDepo = 0;
    bool Pesin_Satis = false;
    ShortText<15> Proje_Kodu;
    std::int32_t I_Yedek8 = 0;

    bool IPTAL = false; ///< Kept, not shown: a cancelled receipt.
};

/// A line of a producer receipt: a row of MUSTAHSITRA, in the order of IMustahsilKalem.
struct MustahsilKalemBilgi {
    ShortText<35> Stra_Kod;
    ShortText<15> STra_FATIRSNO;
    double STra_GCMIK = 0;
    double STra_GCMIK2 = 0;
    double CEVRIM = 0;
    ShortText<1> STra_GC;
    DateTime STra_TAR;
    double STra_NF = 0;
    double STra_BF = 0;
    double STra_IAF = 0;
    std::int32_t STra_KDV = 0;
    std::int32_t DEPO_KODU = 0;
    ShortText<35> STra_ACIK;
    double STra_MALFISK = 0;
    ShortText<15> ProjeKodu;
    ShortText<1> Ekalanneden;
    ShortText<35> Ekalan;
    ShortText<35> Ekalan1;

    // Kept, not shown
    std::int32_t SUBE_KODU = 0;
    std::int32_t SIRA = 0;
    std::int32_t STHAR_INC = 0; ///< Its stock entry; 0 until it is saved.
};

struct MustahsilKalemi {
    MustahsilKalemBilgi bilgi;
    TSeriObjList seriler;
    /// The net price that was taken from the unit price, for want of one; it follows a changed unit price.
    std::optional<double> netFromUnit;
};

/// The columns of MUSTAHSI; those with a help text are the members of IMustahsilUst.
const RecordTable<MustahsilUstBilgi>& receiptHeaderColumns();
/// The columns of MUSTAHSITRA; those with a help text are the members of IMustahsilKalem.
const RecordTable<MustahsilKalemBilgi>& receiptLineColumns();

} // namespace talvoren
