#pragma once

#include "mrp/records/demands.hpp"
#include "mrp/records/document_list.hpp"
#include "mrp/records/options.hpp"

#include <memory>
#include <vector>

// First-in-first-out matching of requirements with the documents of one kind, built of small filters and operators,
// and the creators of the planned documents that cover what the documents leave.

namespace talvoren {

/// Whether a document may serve a requirement.
class TFIFOBaseController {
public:
    virtual ~TFIFOBaseController() = default;
    virtual bool Uygun(const TMRPSipBaseData& talep, const TSonucMRPProcessBaseData& belge) const = 0;
    /// Whether the filter passes no document dated after the need.
    virtual bool holdsToNeedDate() const { return false; }
    /// The way of being spent (SpentBy) in which the filter fails a document for every requirement, or 0.
    virtual std::uint8_t failsSpent() const { return 0; }
};

/// The document belongs to no customer order.
class TNullDocumentController : public TFIFOBaseController {
public:
    bool Uygun(const TMRPSipBaseData& talep, const TSonucMRPProcessBaseData& belge) const override;
    std::uint8_t failsSpent() const override { return spentByOrder; }
};

/// The document is due on or before the need.
class TMultipleDocumentPastOldDateController : public TFIFOBaseController {
public:
    bool Uygun(const TMRPSipBaseData& talep, const TSonucMRPProcessBaseData& belge) const override;
    bool holdsToNeedDate() const override { return true; }
};

/// Something of the document is left.
class TStandardQuantityController : public TFIFOBaseController {
public:
    bool Uygun(const TMRPSipBaseData& talep, const TSonucMRPProcessBaseData& belge) const override;
    std::uint8_t failsSpent() const override { return spentByRemainder; }
};

/// No requirement has taken from the document yet.
class TUnmatchedDocumentController : public TFIFOBaseController {
public:
    bool Uygun(const TMRPSipBaseData& talep, const TSonucMRPProcessBaseData& belge) const override;
    std::uint8_t failsSpent() const override { return spentByBooking; }
};

/// The document was made for the requirement's customer order line.
class TOrderItemController : public TFIFOBaseController {
public:
    bool Uygun(const TMRPSipBaseData& talep, const TSonucMRPProcessBaseData& belge) const override;
};

/// The document's place among its item's documents is on or before the need.
class TOrderItemDateController : public TFIFOBaseController {
public:
    bool Uygun(const TMRPSipBaseData& talep, const TSonucMRPProcessBaseData& belge) const override;
    bool holdsToNeedDate() const override { return true; }
};

using TFIFOFiltreListesi = std::vector<std::unique_ptr<TFIFOBaseController>>;

/// How much of a document a requirement takes.
class TMiktarBaseOperator {
public:
    virtual ~TMiktarBaseOperator() = default;
    virtual void Uygula(TMRPSipBaseData& talep, TSonucMRPProcessBaseData& belge) const = 0;
};

/// Covers a work order's requirement without charging the document, which the work order's own need already has.
class TStandartMiktarOperator : public TMiktarBaseOperator {
public:
    void Uygula(TMRPSipBaseData& talep, TSonucMRPProcessBaseData& belge) const override;
};

/// Charges the document exactly what it gives; a work order's requirement is not covered at all.
class TDecreaseEqualizeMiktarOperator : public TMiktarBaseOperator {
public:
    void Uygula(TMRPSipBaseData& talep, TSonucMRPProcessBaseData& belge) const override;
};

class TFIFOTarihBaseOperator {
public:
    virtual ~TFIFOTarihBaseOperator() = default;
    virtual void Uygula(const TMRPSipBaseData& talep, TSonucMRPProcessBaseData& belge) const = 0;
};

class TFIFOStandartTarihOperator : public TFIFOTarihBaseOperator {
public:
    void Uygula(const TMRPSipBaseData&, TSonucMRPProcessBaseData&) const override {}
};

/// Moves the document's place to the need that took it.
class TIncreaseTarihOperator : public TFIFOTarihBaseOperator {
public:
    void Uygula(const TMRPSipBaseData& talep, TSonucMRPProcessBaseData& belge) const override;
};

class TFIFOMusSipBaseOperator {
public:
    virtual ~TFIFOMusSipBaseOperator() = default;
    virtual void Uygula(const TMRPSipBaseData& talep, TSonucMRPProcessBaseData& belge) const = 0;
};

class TFIFOMusSipNoActionOperator : public TFIFOMusSipBaseOperator {
public:
    void Uygula(const TMRPSipBaseData&, TSonucMRPProcessBaseData&) const override {}
};

/// Stamps the document with the customer order line of the requirement that took it.
class TFIFOMusSipNoOperator : public TFIFOMusSipBaseOperator {
public:
    void Uygula(const TMRPSipBaseData& talep, TSonucMRPProcessBaseData& belge) const override;
};

/// Whether a new cover may be added to an existing planned document.
class TFIFOBaglantiBaseController {
public:
    virtual ~TFIFOBaglantiBaseController() = default;
    virtual bool Uygun(const TBaglantiBaseData& baglanti, const TSonucMRPProcessBaseData& belge, std::int32_t Tolerans,
                       PeriodUnit PeriyotTipi, const TMRPSipBaseData& talep) const = 0;
    /// Whether the filter passes only documents within the window of PencereIcinde.
    virtual bool holdsToWindow() const { return false; }
};

/// A planned document of no customer order, of the same item.
class TFIFOKumuleDataController : public TFIFOBaglantiBaseController {
public:
    bool Uygun(const TBaglantiBaseData& baglanti, const TSonucMRPProcessBaseData& belge, std::int32_t Tolerans,
               PeriodUnit PeriyotTipi, const TMRPSipBaseData& talep) const override;
    bool holdsToWindow() const override { return true; }
};

/// A document of the requirement's own customer order line.
class TFIFOMusSipDetailController : public TFIFOBaglantiBaseController {
public:
    bool Uygun(const TBaglantiBaseData& baglanti, const TSonucMRPProcessBaseData& belge, std::int32_t Tolerans,
               PeriodUnit PeriyotTipi, const TMRPSipBaseData& talep) const override;
    bool holdsToWindow() const override { return true; }
};

/// Whether the document's place lies within the tolerance of the need: in days from the day the link's supplier line
/// ships for it, or in ISO weeks or months of the year (the year itself not compared) from the need.
bool PencereIcinde(const TSonucMRPProcessBaseData& belge, const TMRPSipBaseData& talep,
                   const TBaglantiBaseData& baglanti, std::int32_t Tolerans, PeriodUnit PeriyotTipi);
/// The day from which a window in days counts: the day the link's supplier line ships for the need, or the need.
DateTime windowDay(const TMRPSipBaseData& talep, const TBaglantiBaseData& baglanti);

/// Makes a planned document, not yet in any list: a work order for kind 'I', a requisition line for 'T', an order line
/// for any other letter.
class TYeniBelgeBaseCreator {
public:
    virtual ~TYeniBelgeBaseCreator() = default;
    virtual std::unique_ptr<TSonucMRPProcessBaseData> Olustur(const TMRPSipBaseData& talep, char tur, double miktar,
                                                              const std::string& aciklama,
                                                              std::uint8_t haftaGunu) const = 0;
};

/// Dated on the given weekday of the need's week (Sunday first); only a work order follows the customer order line,
/// and only while lines are tracked.
class TYeniBelgeKumuleCreator : public TYeniBelgeBaseCreator {
public:
    explicit TYeniBelgeKumuleCreator(bool musSipDetayTakip) : musSipDetayTakip_{musSipDetayTakip} {}
    std::unique_ptr<TSonucMRPProcessBaseData> Olustur(const TMRPSipBaseData& talep, char tur, double miktar,
                                                      const std::string& aciklama,
                                                      std::uint8_t haftaGunu) const override;

private:
    bool musSipDetayTakip_;
};

/// Dated on the need, and made for the requirement's customer order line.
class TYeniBelgeMusSipCreator : public TYeniBelgeBaseCreator {
public:
    std::unique_ptr<TSonucMRPProcessBaseData> Olustur(const TMRPSipBaseData& talep, char tur, double miktar,
                                                      const std::string& aciklama,
                                                      std::uint8_t haftaGunu) const override;
};

/// Whether the requirement comes from a customer order line: its number neither none nor the general one, its line set.
bool MusteriSiparisli(const TMRPSipBaseData& talep);

/// Covers requirements from the documents of one kind, first in first out. One is built for each source of requirement
/// and kind of document, and lives as long as the run's detailed balance engine.
class TFIFOBelgeBaseController {
public:
    TFIFOBelgeBaseController(const TMRPProcessBaseOptions& Secenekler, bool musSipDetayTakip);
    virtual ~TFIFOBelgeBaseController() = default;
    TFIFOBelgeBaseController(const TFIFOBelgeBaseController&) = delete;
    TFIFOBelgeBaseController& operator=(const TFIFOBelgeBaseController&) = delete;

    /// Covers what it can of the requirement from the item's documents in the list.
    virtual void Eslestir(TMRPSipBaseData& talep, const TBelgeList& liste);
    /// What the requirement could still take of the item's documents.
    virtual double KullanilabilirToplam(TMRPSipBaseData& talep, const TBelgeList& liste);
    /// The first planned document to which the cover that the link describes may be added, or null.
    TSonucMRPProcessBaseData* MevcutBelgeBul(const TBaglantiBaseData& baglanti, TMRPSipBaseData& talep,
                                             const TBelgeList& liste);
    std::unique_ptr<TSonucMRPProcessBaseData> YeniBelgeOlustur(TMRPSipBaseData& talep, char tur,
                                                               const std::string& aciklama, double miktar);
    /// What the item's existing documents that pass the filters have left.
    double AnahtarliToplam(TMRPSipBaseData& talep, const TBelgeList& liste);

    TFIFOFiltreListesi BelgeFiltreleri;
    std::unique_ptr<TMiktarBaseOperator> MiktarOperatoru;
    std::unique_ptr<TFIFOTarihBaseOperator> TarihOperatoru;
    std::unique_ptr<TFIFOMusSipBaseOperator> MusSipOperatoru;
    TMRPSipBaseData* Talep = nullptr; ///< The requirement last given.
    const TMRPProcessBaseOptions& Secenekler;
    std::vector<std::unique_ptr<TFIFOBaglantiBaseController>> BaglantiFiltreleri;
    std::unique_ptr<TYeniBelgeBaseCreator> Olusturucu;

protected:
    /// Every document of the item that passes the filters gets the operators, in list order, until the requirement is
    /// covered.
    void standardPass(TMRPSipBaseData& talep, const TBelgeList::Belgeler& belgeler);
    /// Links the requirement to the document for what it took, and notes the use on the document.
    void record(TMRPSipBaseData& talep, TSonucMRPProcessBaseData& belge, double miktar);
    double usableSum(const TFIFOFiltreListesi& filtreler, const TMRPSipBaseData& talep,
                     const TBelgeList::Belgeler* belgeler) const;

    bool musSipDetayTakip_;
};

/// Whether every filter passes the document; the first that does not ends the asking.
bool FiltrelerUygun(const TFIFOFiltreListesi& filtreler, const TMRPSipBaseData& talep,
                    const TSonucMRPProcessBaseData& belge);

/// The cumulative matcher: a requirement takes any document of its item in date order.
class TFIFOKumuleBelgeController : public TFIFOBelgeBaseController {
public:
    TFIFOKumuleBelgeController(const TMRPProcessBaseOptions& Secenekler, bool musSipDetayTakip);
};

/// The matcher that follows customer orders: a requirement of an order line first takes the documents of that line.
class TFIFOMusSipKontController : public TFIFOBelgeBaseController {
public:
    TFIFOMusSipKontController(const TMRPProcessBaseOptions& Secenekler, bool musSipDetayTakip);

    void Eslestir(TMRPSipBaseData& talep, const TBelgeList& liste) override;
    double KullanilabilirToplam(TMRPSipBaseData& talep, const TBelgeList& liste) override;

    TFIFOFiltreListesi SiparisFiltreleri;
    std::unique_ptr<TMiktarBaseOperator> SiparisMiktarOperatoru;
    std::unique_ptr<TFIFOTarihBaseOperator> SiparisTarihOperatoru;
};

} // namespace talvoren
