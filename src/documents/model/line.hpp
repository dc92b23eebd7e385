#pragma once

#include "core/containers/shared_record.hpp"
#include "core/parameters/numbered.hpp"
#include "documents/model/kinds.hpp"
#include "documents/model/line_discounts.hpp"
#include "documents/model/line_text.hpp"
#include "documents/model/options.hpp"
#include "platform/base/short_text.hpp"

#include <bit>
#include <optional>

namespace talvoren {

class TXKavSet;

/// Names a line of a document. The line keeps it through sorting and through reloading its row, its snapshot copy has
/// the same, and no other line of the engine ever gets it: whoever keeps one can ask whether the line is still there.
enum class LineId : std::uint64_t { none };

/// A line's id belongs to its place in a list, not to its values: copying or clearing a line leaves it alone.
class LineIdentity {
public:
    LineIdentity() = default;
    LineIdentity(const LineIdentity&) {}
    LineIdentity& operator=(const LineIdentity&) { return *this; }

    LineId id() const { return id_; }

private:
    friend class LineSequence;
    LineId id_ = LineId::none;
};

enum class LineFlag {
    joinedColumns = 1, ///< Its descriptions came with its row, and need no look-up.
    sorted = 2,
    changed = 5,
    added = 6,
    deleted = 7, ///< The last: a line keeps its flags in a byte.
};

/// The notes of a line: a row of SSATIRAC.
struct SatirAciklamaKaydi {
    Numbered<ShortText<35>, 10> ACIKLAMA;
    Numbered<ShortText<8>, 4> S_YEDEK;
    double F_YEDEK5 = 0;
    double F_YEDEK6 = 0;
    double F_YEDEK7 = 0;
    double F_YEDEK8 = 0;
    double I_YEDEK9 = 0;
    std::int32_t I_YEDEK10 = 0;
    std::int32_t G_YEDEK11 = 0;

    bool operator==(const SatirAciklamaKaydi&) const = default;
};

/// The customs details of an export's line: a row of KALEMDETAY.
struct KalemDetayKaydi {
    LineTable TABLOTIPI = LineTable::none;
    std::int32_t INCKEYNO = 0;
    std::int32_t REFINCKEYNO = 0; ///< The line's INCKEYNO.
    ShortText<255> STHAR_STISIM;
    ShortText<20> STHAR_GTIP; ///< The customs tariff code.
    ShortText<20> DIIBNO;
    double STHAR_DOVNF = 0;
    double STHAR_TEVKIFAT = 0;
    double STHAR_FOB = 0;
    double STHAR_CIF = 0;
    double STHAR_HESFIYAT1 = 0;
    double STHAR_HESFIYAT2 = 0;
    double BRUTKG = 0;
    double NETKG = 0;
    ShortText<4000> EKBILGI1;
    ShortText<4000> EKBILGI2;
    Numbered<char, 4> C_YEDEK;
    Numbered<std::uint16_t, 2> B_YEDEK;
    Numbered<ShortText<255>, 4> S_YEDEK;
    Numbered<std::int32_t, 4> I_YEDEK;
    Numbered<double, 4> F_YEDEK;
    Numbered<DateTime, 4> D_YEDEK;
    ShortText<4> MENSEI;
    double GUMRUKVERGIORAN = 0;
    ShortText<15> REJIMKODU;

    bool operator==(const KalemDetayKaydi&) const = default;
};

/// A quantity that a client may have given, in a double's room: nothing is a NaN that no arithmetic makes.
class EnteredQuantity {
public:
    EnteredQuantity() = default;
    EnteredQuantity(std::optional<double> given) : bits_{given ? std::bit_cast<std::uint64_t>(*given) : none} {}
    EnteredQuantity& operator=(double given) { return *this = std::optional{given}; }
    operator std::optional<double>() const {
        if (bits_ == none) return std::nullopt;
        return std::bit_cast<double>(bits_);
    }

    bool operator==(const EnteredQuantity&) const = default;

private:
    static constexpr std::uint64_t none = 0x7FF4'0000'0000'0001;

    std::uint64_t bits_ = none;
};

/// The quantities that a client has given a line, so that each calculation can start from there: in the line's own
/// unit, and nothing for a line that was loaded.
struct EnteredValues {
    EnteredQuantity quantity;
    EnteredQuantity exportQuantity;

    bool operator==(const EnteredValues&) const = default;
};

/// The parcelLink of the head of a mixed parcel. That of a component is its head's INCKEYNO...
inline constexpr std::int32_t parcelHeadLink = -1;
/// ...or this, while the head has none.
inline constexpr std::int32_t unsavedParcelLink = 99999;
/// The parcelLink of a line's stored row, for a rule that looks at the row before the line is read.
std::int32_t storedParcelLink(const TXKavSet& row);

/// What a line takes from its item's card, never written back to a row.
struct LineCard {
    // What the item is
    ShortText<100> MALADI;
    ShortText<15> URETICI_KODU;
    ShortText<15> Satici_Kodu;
    ShortText<35> SONRAKI_KOD;
    ShortText<8> GRUP_KODU;
    Numbered<ShortText<8>, 5> KOD;
    ShortText<25> KULL1S;
    char TUR = 0;
    char KODTURU = 0;
    char MAMULMU = 0;
    char SeriTakibi = 0; ///< 'E': this side tracks its serial numbers.
    bool EsnekMi = false;
    std::int32_t MUH_DETAYKODU = 0;
    std::int16_t Stok_IsletmeKod = 0;
    std::int16_t Stok_SubeKod = 0;
    std::int16_t SabitDepKod = 0;

    // Its locks
    char Kilit = 0;
    char SatisKilit = 0;
    char SatinAlmaKilit = 0;
    char SaticiSipKilit = 0;
    char MusteriSipKilit = 0;

    // Its units
    Numbered<ShortText<2>, 5> OLCU_BR;
    Numbered<double, 4> BrCevrim; ///< The factors of the units 2 to 5; see factorOfUnit.
    double Payda_1 = 0;
    double Kul_Mik = 0;

    // Its prices
    Numbered<double, 7> Fiyatlar; ///< Four of the side, then DOV_ALIS_FIAT, DOV_SATIS_FIAT and DOV_MAL_FIAT.
    std::uint8_t Fiat_Birimi = 0;
    ShortText<8> FIYATKODU;
    std::int32_t DOVTIP = 0;
    std::uint8_t DOV_TUR = 0;
    double NAKLIYET_TUT = 0;
    double ECZACI_KARI = 0;
    std::int32_t BirimPuan = 0;
    double PuanDeger = 0;

    // Its taxes
    double SatisKDVOran = 0;
    double AlisKDVOran = 0;
    std::int32_t OtvFlag = 0;
    bool Sigara = false;
    double holdingTax = 0;

    bool operator==(const LineCard&) const = default;
};

/// What a line says of itself that neither the totals nor the save write into its copy as last totalled: its copies
/// share it until one of them writes to it. Each group holds its wider members, and the groups follow in the order that
/// leaves no gaps between them; the one-byte members of every group come last, together.
struct LineRest {
    // What moves, and where
    double StHar_GCMik = 0;   ///< In the main unit. Unlike the column, without the free goods.
    double StHar_MalFisk = 0; ///< The free goods.
    double StHar_GCMik2 = 0;  ///< In the second unit; the quantity of a parcel head.
    double KKMalF = 0;        ///< The free goods of a parcel head.
    double EXPORTMIK = 0;
    double Cevrim = 0;
    LineText<35> Stok_Kodu;
    LineText<15> YAPKOD;
    std::int16_t Depo_Kodu = 0;
    std::int16_t receivingWarehouse = 0; ///< I_YEDEK8: the warehouse that a transfer's goods go to.

    // Its document
    LineText<15> FisNo;
    LineText<35> StHar_Aciklama; ///< The document's account, unless it is a warehouse document.
    LineText<15> StHar_CariKod;

    // Prices
    double FIRMA_DOVTUT = 0; ///< Of an order or offer: the delivered quantity.
    double FIRMA_DOVMAL = 0; ///< Of an order or offer: the delivered free goods.
    double OTVFIYAT = 0;
    LineText<8> LISTE_NO;
    std::int32_t StHar_DovTip = 0;

    // Discounts
    double BolgeFark = 0;
    Numbered<std::int32_t, 6> SatIskTipi;
    LineText<8> KOSULKODU;

    // Codes and texts
    LineText<8> Plasiyer_Kodu;
    LineText<15> Proje_Kodu;
    LineText<35> Muh_Kodu;
    LineText<15> referenceCode; ///< S_YEDEK1: the accounting reference code.
    LineText<8> extraText;      ///< S_YEDEK2, kept for clients; no rule reads it.
    LineText<35> EKALAN;
    LineText<35> EKALAN1;
    std::int32_t OnayNum = 0;
    std::uint16_t ECZA_FAT_TIP = 0;
    std::int16_t EXPORTTYPE = 0;

    // Dates
    DateTime StHar_Tarih;
    DateTime STHAR_TESTAR; ///< Of delivery.
    DateTime actualDate;   ///< D_YEDEK10: the day that the goods actually moved.
    DateTime KOSULTARIHI;
    DateTime FIYATTARIHI;
    DateTime VADE_TARIHI;

    // Never stored
    EnteredValues entered;
    double TesMik = 0;
    double TesMFMik = 0;
    double SONGIRBFIAT = 0;
    Numbered<double, 3> KalemGenIskOran;

    // Links to other documents
    DateTime IRSALIYE_TARIH;
    LineText<15> StHar_SipNum;
    LineText<15> IRSALIYE_NO;
    LineText<15> AMBAR_KABULNO;
    std::int32_t Stra_IrsKont = 0;
    std::int32_t BAGLANTI_NO = 0;

    // Descriptions
    LineText<50> CLC_YAPACIK;
    LineText<20> CLC_DEPO_ISMI;

    // The one-byte members: what moves...
    std::uint8_t OLCUBR = 0; ///< The unit that it was entered in, 1 to 5.
    bool KoliStok = false;   ///< It is a parcel head.
    // ...prices...
    std::uint8_t Liste_Fiat = 0;
    std::uint8_t FIRMA_DOVTIP = 0;
    // ...its document...
    char StHar_FtIrSip = 0;
    char documentLetter = 0; ///< C_YEDEK6: the header's Yedek (see spareLetter); exportLetter on an export's.
    char StHar_BgTip = 0;
    char StHar_GCKod = 0;
    char StHar_HTur = 0;
    // ...discounts...
    bool Isk_Flag = false; ///< The first is an amount, not a rate.
    std::uint8_t Promasyon_Kodu = 0;
    // ...links...
    char StHar_Sip_Turu = 0;
    // ...what is never stored...
    bool takesHeadersDays = false; ///< It was given no payment days.
    bool TutarHaric = false;       ///< A parcel's component that the general discounts leave out.
    std::uint8_t SipTesKont = 0;
    // ...and codes.
    char StHar_Kod1 = 0;
    char StHar_Kod2 = 0;
    char EKALAN_NEDEN = 0; ///< '1': EKALAN holds the item's name.
    std::uint8_t REDNEDEN = 0;
    char UPDATE_KODU = 0;
    char OnayTipi = 0;

    // A parcel head keeps these two in fields of its own.
    double& quantity() { return KoliStok ? StHar_GCMik2 : StHar_GCMik; }
    double& freeGoods() { return KoliStok ? KKMalF : StHar_MalFisk; }
    double quantity() const { return KoliStok ? StHar_GCMik2 : StHar_GCMik; }
    double freeGoods() const { return KoliStok ? KKMalF : StHar_MalFisk; }

    bool operator==(const LineRest&) const = default;
};

/// A line of a document. A field that is named like a column of the line tables is stored in it.
///
/// It keeps for itself what the totals, the sorting and the save write into its copy as last totalled; the copy shares
/// the rest of it, and its card, until one side writes to them.
struct TGnlKalem : LineIdentity {
    // What the totals, the sorting and the save write into a copy
    std::int16_t Sube_Kodu = 0;
    std::int16_t StHar_OdeGun = 0;
    std::int32_t Sira = 0;
    std::int32_t INCKEYNO = 0;
    std::int32_t IncKeyNo2 = 0;  ///< That of a transfer's receiving row.
    std::int32_t parcelLink = 0; ///< L_YEDEK9: -1 heads a mixed parcel, a head's INCKEYNO marks a component.
    std::int32_t Stra_SipKont = 0;
    double StHar_BF = 0; ///< The gross price.
    double Yed_Bf = 0;   ///< The same as it was entered or loaded.
    double StHar_NF = 0; ///< The net price.
    double StHar_IAF = 0;
    double StHar_DovFiat = 0;
    double StHar_KDV = 0;
    double REDMIK = 0;            ///< The line's special consumption tax.
    LineDiscounts SatIsk;         ///< STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3...
    double KalemIskontoBirim = 0; ///< All discounts of one unit.
    double loadedGCMik2 = 0;

    // The card's part that the totals write
    double BIRIM_AGIRLIK = 0; ///< Its unit weight.
    double Otvtut = 0;        ///< Its special consumption tax.
    LineText<anyLength> withholdingCode;

    // Its marks, in the room that the code leaves
    EnumSet<LineFlag, std::uint8_t> flags;

    /// Everything else of the line: `rest->Stok_Kodu` reads, `rest.edit().Stok_Kodu` writes.
    SharedRecord<LineRest> rest;

    // Most lines have neither: a line holds them once they are written, and its copies share them until one writes.
    SharedRecord<SatirAciklamaKaydi> notes;
    SharedRecord<KalemDetayKaydi> details;

    /// What the line took from its item's card. Copies of a line, and lines of the same item, share it until one of
    /// them writes to it: `card->MALADI` reads, `card.edit().MALADI` writes.
    SharedRecord<LineCard> card;

    static constexpr bool isFurtherUnit(int unit) { return unit >= 2 && unit <= 5; }
    /// 1 for any unit but 2 to 5.
    double factorOfUnit(int unit) const { return isFurtherUnit(unit) ? card->BrCevrim[unit - 1] : 1; }
    /// Of a unit 2 to 5. The card stays shared when the factor is the one it has.
    void setFactorOfUnit(int unit, double factor) {
        if (card->BrCevrim[unit - 1] != factor) card.edit().BrCevrim[unit - 1] = factor;
    }
    double quantity() const { return rest->quantity(); }
    double freeGoods() const { return rest->freeGoods(); }
    bool isPriceOnly() const { return rest->StHar_HTur == priceOnlyMovement; }
};

/// The database adds quantities up to so many decimals.
inline constexpr int quantityDecimals = 8;

/// With free goods and export quantity; 0 for a parcel head.
double KalemToplamMiktar(const TGnlKalem& line);
/// The same, but 1 for a line without quantities, whose price then counts once.
double BirimCevrimKatsayisi(const TGnlKalem& line);
/// The line carries no special consumption tax.
bool OtvsizMi(const TGnlKalem& line);
/// A quick-sale item.
inline bool HizliStokKoduMu(std::string_view code) {
    return code.starts_with("HIZ");
}

} // namespace talvoren
