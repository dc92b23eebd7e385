#pragma once

#include "mrp/balance/balance_engine.hpp"
#include "mrp/detail/info_tree.hpp"
#include "mrp/matching/fifo.hpp"
#include "mrp/records/code_pairs.hpp"
#include "mrp/records/item_planning.hpp"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The balance engine of the order-detail run: it covers each demand from stock, open documents and planned documents
// in a fixed order, remembers what covers it, and can give that back.

namespace talvoren {

class TDetailSipSatici;

/// An open document that the run turned into a demand of its own, which other demands may take over.
struct TDevralinabilirBelge {
    TSonucMRPProcessBaseData* Belge = nullptr;
    TMRPSipBaseData* Talep = nullptr;
};

/// The stock of one item in a run, and which demands took how much of it.
struct TBalanceData {
    double KalanStok() const;

    double Stok = 0;
    double Kullanilan = 0;
    /// Under the identity of the demand that took it, in the order taken.
    std::vector<std::pair<DemandIdentity, double>> StokKullanimlari;
    std::vector<TDevralinabilirBelge> Isemirleri, Siparisler, Talepler;
};

/// Reads each item's stock once a run, over the session's company and the further companies the server knows.
class TBalanceCacheBase {
public:
    virtual ~TBalanceCacheBase() = default;

    virtual std::string Anahtar(const TMRPSipBaseData& talep) const = 0;
    virtual TBalanceData& BakiyeGetir(const TMRPSipBaseData& talep);
    /// A company the server does not know is refused by name, as its name would become a database's.
    void SirketListesiAta(const std::vector<std::string>& sirketler);
    void DepTransOnayliAta(std::uint8_t value) { DepTransOnayli = value; }
    void UrmParAta(TXQuery* value) { UrmPar = value; }

    std::vector<std::string> SirketListesi;
    std::uint8_t DepTransOnayli = 1;
    TXQuery* UrmPar = nullptr;

private:
    std::unordered_map<std::string, TBalanceData> Bakiyeler;
};

/// Keyed by item 35 and configuration 15.
class TSimpleBalanceCahce : public TBalanceCacheBase {
public:
    std::string Anahtar(const TMRPSipBaseData& talep) const override;
    TBalanceData& BakiyeGetir(const TMRPSipBaseData& talep) override;

private:
    /// A demand is covered, and taken back, against the same item's stock several times over, and a take-back
    /// goes to its parent's and its children's in turn: the stocks found before tell it without building the key.
    CodePairs<TBalanceData*> found_;
};

/// The kinds of document a demand is covered from, in the order it is tried.
enum class BelgeSirasi : std::uint8_t { isemri = 0, siparis = 1, talep = 2 };

class TDetailedBalanceEngine : public TBakiyeBaseEngine, public TIhtiyacGeriAlan {
public:
    /// The switch that follows customer-order lines is read here, once.
    explicit TDetailedBalanceEngine(const TMRPProcessOptions& options);

    /// The free stock of the item, as what it brings into any day.
    TDevirBakiye BakiyeHesapla(bool BakiyeKontrol, const std::string& C, const std::string& S, DateTime X) override;
    /// The free stock, when it counts for the demand's source, and what the source's matchers could still take of the
    /// existing work orders and order lines: requisitions count no more than in the standard run.
    std::optional<double> DetayKullanilabilir(const TMRPSipBaseData& talep) override;

    /// Keeps the run's supplier selector and reads the open documents that the run's switches count. New documents
    /// of bought items are requisitions when MRPTALEPOLUS of URMPAR is on.
    void Hazirla(TDetailSipSatici& selector);
    void IhtiyacAta(TMRPSipBaseData& talep);
    /// Covers the demand from stock, then from open and planned documents, then with new planned documents.
    void BakiyeDagit(TMRPSipBaseData& talep, const std::vector<std::unique_ptr<TTedarikciPlanRec>>& satirlar);
    /// Gives back the demand's stock and its uses of documents.
    void IhtiyacGeriAl(TMRPSipBaseData& talep) override;
    double StokBakiyesi(const TMRPSipBaseData& talep);
    /// The item's existing work orders of no customer order, dated after the last demand that asked and by this one.
    std::vector<TSonucMRPProcessBaseData*> AcikIsemirleri(const TMRPSipBaseData& talep);
    /// The same of the order lines or the requisition lines.
    std::vector<TSonucMRPProcessBaseData*> AcikBelgeler(const TMRPSipBaseData& talep, BelgeSirasi tur);
    TSonucMRPProcessBaseData* IsemriBul(std::string_view stokKodu, std::string_view yapKod,
                                        const std::string& isEmriNo) const;
    /// The controller by which a demand of the source gets new documents for the line.
    TFIFOBelgeBaseController& KontrolcuSec(TalepKaynagi kaynak, bool uretim);
    TFIFOBelgeBaseController& Kontrolcu(TalepKaynagi kaynak, BelgeSirasi tur);

    TSimpleBalanceCahce BakiyeOnbellegi;
    TBelgeList Isemirleri, Siparisler, Talepler;
    std::string YeniBelgeTuru = "S";
    TMRPSipBaseData* Ihtiyac = nullptr;
    TBalanceData* Bakiye = nullptr;
    TDetailSipSatici* SaticiSecici = nullptr;

private:
    void KontrolculeriOlustur();
    void AcikIsemirleriniYukle();
    void AcikSiparisleriYukle() { AcikSatirlariYukle(false); }
    void AcikTalepleriYukle() { AcikSatirlariYukle(true); }
    /// Order lines, or requisition lines when talep.
    void AcikSatirlariYukle(bool talep);
    void MevcutKarsila(TMRPSipBaseData& talep);
    void FIFOEslestir(TMRPSipBaseData& talep);
    void YeniBelgelerleKarsila(TMRPSipBaseData& talep, const std::vector<std::unique_ptr<TTedarikciPlanRec>>& satirlar);
    void YeniBelgeyeEkle(TMRPSipBaseData& talep, const TTedarikciPlanRec& satir, double miktar, double lot);
    bool stokSayilir(const TMRPSipBaseData& talep) const;
    void stokKarsila(TMRPSipBaseData& talep);
    /// Moves to the demand what it can take over of the documents that other demands stand for.
    void devral(TMRPSipBaseData& talep, std::vector<TDevralinabilirBelge>& belgeler, char tur);
    void devriGeriAl(TMRPSipBaseData& talep, std::vector<TDevralinabilirBelge>& belgeler, char tur);

    /// How far an item's documents of a kind were walked: the need of the last demand that asked, and the place from
    /// which the next one reads.
    struct Konum {
        std::vector<std::pair<DemandIdentity, DateTime>> Tarihler{{0, emptyPlanningDate}};
        std::vector<std::pair<DemandIdentity, std::int32_t>> Siralar{{0, 0}};
    };
    std::unordered_map<std::string, std::array<Konum, 3>> Konumlar;
    /// An item's places found by a demand's codes, which find them again without building the key: they stay in the
    /// map, at their address, to the end of the run.
    std::array<Konum, 3>& konumlarOf(const TMRPSipBaseData& talep);
    CodePairs<std::array<Konum, 3>*> konumlarFound_;

    TMRPProcessOptions options_;
    /// By source (1, 2, 4) and kind of document.
    std::array<std::array<std::unique_ptr<TFIFOBelgeBaseController>, 3>, 3> Kontrolculer;
};

} // namespace talvoren
