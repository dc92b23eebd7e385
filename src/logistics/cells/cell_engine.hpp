#pragma once

#include "logistics/cells/movement_items.hpp"

#include <map>

namespace talvoren {

class THataForm;

/// Turns one document into the movement items of its lines in warehouses with cells, and writes the cell movements
/// that the client attaches to them, each in a transaction of its own.
class TDWMainEngine {
public:
    explicit TDWMainEngine(CellDirection direction);
    virtual ~TDWMainEngine();
    TDWMainEngine(const TDWMainEngine&) = delete;
    TDWMainEngine& operator=(const TDWMainEngine&) = delete;

    CellDirection HareketTipi() const { return direction_; }
    /// Items built from now on follow it.
    void SetHareketTipi(CellDirection direction) { direction_ = direction; }
    virtual void CariKoduAta(const std::string& code);
    virtual void FaturaTipiAta(std::uint8_t kind);

    /// Rebuilds the items from the document. An unknown document fires OnGecersizBelge and aborts.
    void KalemleriHazirla();
    int HareketAdedi() const { return static_cast<int>(items_.size()); }
    std::shared_ptr<THareketItem> Hareket(int index) const;
    /// Writes every cell movement that is not written yet. Whatever could not be written is raised together at the end.
    void HareketleriIsle();

    std::string BelgeNumarasi;
    CellEvents events;

protected:
    virtual bool BelgeyiOku() = 0;
    /// Adds an item for each of the document's lines in a warehouse with cells.
    virtual void HareketleriOku() = 0;

    bool HucreliDepoMu(int warehouse);
    std::shared_ptr<THareketItem> newItem() const { return std::make_shared<THareketItem>(direction_); }
    void add(std::shared_ptr<THareketItem> item);
    TXQuery& query() { return *query_; }
    void fire(const std::function<void()>& event) const {
        if (event) event();
    }

private:
    void SeriKontrol(const THareketItem& item, const TDepHarItem& movement) const;
    void HucreKontrol(const THareketItem& item, const TDepHarItem& movement);
    void MiktarKontrol(const THareketItem& item, const TDepHarItem& movement) const;
    void HucreHareketiYaz(THareketItem& item, TDepHarItem& movement, THataForm& collector);
    bool writeRow(THareketItem& item, TDepHarItem& movement, THataForm& collector);
    bool SeriYazilsinMi() const;

    CellDirection direction_;
    std::unique_ptr<TXQuery> query_;
    std::unique_ptr<TXQuery> parameters_;
    CellSwitches switches_;
    std::vector<std::shared_ptr<THareketItem>> items_;
    std::map<int, bool> warehouseFlags_;
};

/// The goods of a production-end slip.
class TProductionDWEngine : public TDWMainEngine {
public:
    using TDWMainEngine::TDWMainEngine;

protected:
    bool BelgeyiOku() override;
    void HareketleriOku() override;
};

} // namespace talvoren
