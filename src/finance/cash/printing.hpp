#pragma once

#include "core/port_bundle.hpp"
#include "finance/cash/movement.hpp"

namespace talvoren {

class TMerkez;

/// The kind of cheque or note that a movement is about, or none.
enum class TKasaBasimTipi { kbMCek, kbMSen, kbBCek, kbBSen, kbDiger };
/// KS_DEFBAS_TIP of a cash box: 'T', or anything else.
enum class CashBookLayout { typeT = 1, other = 2 };

/// What a cash slip's design can show.
struct TKasaBasim {
    DateTime Tarih;
    DateTime DuzeltmeTarihi;
    ShortText<15> Fisno;
    ShortText<15> Proje_Kodu;
    ShortText<8> IO;
    ShortText<8> Tip;
    ShortText<8> Cari_Muh;
    ShortText<8> Update_Kodu;
    ShortText<8> KsMas_Kod;
    ShortText<8> Plasiyer_Kodu;
    ShortText<255> Kod;
    ShortText<50> Aciklama;
    double Tutar = 0;
    double DovizTut = 0;
    double Kur = 0;
    double OdemeTuru = 0;
    std::int32_t Sira = 0;
    std::int32_t Sube_Kodu = 0;

    // Of the cheque or note
    std::string SC_VERENK;
    std::string giverName;
    std::string SC_VERILENK;
    std::string receiverName;
    DateTime VADETRH;
    std::string CEKSERI;
    DateTime SC_GIRTRH;
};

class CashPrintPort : public Port {
public:
    static constexpr std::string_view library = "Kasa basım kütüphanesi";

    /// The slip as HTML.
    virtual std::string TalvorenXEPostaBasim(int module, const TKasaBasim& line, CashBookLayout layout,
                                             std::int32_t design) = 0;
};

TKasaBasim KasaBasimCekBilgisiDoldur(const TKasaRec& movement, TKasaBasimTipi kind);
/// Raises for a box that the branch does not have.
CashBookLayout KasaDefterBasimTipiAl(std::string_view cashBox);
/// Reports a missing or failing library as an error of `owner`.
std::string KasaHTMLBasimCagir(TMerkez& owner, const TKasaBasim& line, CashBookLayout layout, std::int32_t design);

/// Empty for an unknown account.
std::string CariIsmiAl(std::string_view code);

} // namespace talvoren
