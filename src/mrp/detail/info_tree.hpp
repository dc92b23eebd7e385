#pragma once

#include "mrp/records/code_pairs.hpp"
#include "mrp/records/demand_file.hpp"
#include "mrp/records/demands.hpp"

#include <bitset>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The order-detail run covers demands first come, first served, which is right only when each item's demands come in
// need-date order. The tree keeps each item's demands in the order they were processed, and when one arrives before
// dates already covered it puts it in its place and takes back what the later ones were given.

namespace talvoren {

/// Takes back what a demand was allocated: the detailed balance engine.
class TIhtiyacGeriAlan {
public:
    virtual ~TIhtiyacGeriAlan() = default;
    virtual void IhtiyacGeriAl(TMRPSipBaseData& talep) = 0;
};

/// One item's demands in processing order, which it owns; slots may be empty until the list is packed.
class TMRPSipInfoList {
public:
    struct TarihGirdisi {
        DateTime Tarih;
        std::int32_t Sira = 0; ///< The first demand of the date.
    };

    /// Appends the demand; true when the list was empty.
    bool Ekle(std::unique_ptr<TMRPSipBaseData> talep);
    /// Indexes the demand's date, when it has no entry, by the demand's place.
    void TarihEkle(const TMRPSipBaseData& talep);
    /// Whether the demand is due before the last date indexed.
    bool TarihOncesiMi(const TMRPSipBaseData& talep) const;
    /// Puts a demand due before dates already indexed at the first demand of the next later date, the item's minimum
    /// stock (when due later) right after it, and drops the index from there; gives the demand's place.
    std::int32_t HataliKullanimEkle(std::unique_ptr<TMRPSipBaseData> talep);
    /// Indexes again the dates of the demands that are wholly covered.
    void TarihIndeksiYenile();
    /// Finds the minimum-stock demand again; -1 when there is none.
    void AsgariStokBul();
    /// Orders the demands by need date, those of a date keeping their order.
    void Sirala();

    std::int32_t Sayi() const;
    TMRPSipBaseData* Ihtiyac(std::int32_t i) const {
        auto* talep = Ihtiyaclar.at(static_cast<std::size_t>(i)).get();
        sonBakilan_ = i;
        return talep;
    }
    /// -1 when the demand is not in the list.
    std::int32_t Sirasi(const TMRPSipBaseData& talep) const;
    /// Replaces the slot, freeing what was there.
    void Koy(std::int32_t i, std::unique_ptr<TMRPSipBaseData> talep);
    /// Drops the empty slots.
    void Sikistir();
    /// Drops the first demands, which the tree has set aside, and moves the places that the index and the minimum
    /// stock hold; those of the demands dropped go, as no later demand is due before them.
    void dropHead(std::int32_t count);
    /// Whether demands of its head wait on the tree's file: they come before every demand in the list.
    bool headSetAside() const { return !keptHead.empty(); }

    std::vector<std::unique_ptr<TMRPSipBaseData>> Ihtiyaclar;
    std::vector<TarihGirdisi> TarihIndeksi; ///< In ascending date order.
    std::int32_t AsgariStokSirasi = -1;
    std::vector<DemandFile::Part> keptHead;
    DateTime keptUntil; ///< The need day of the last demand set aside.

private:
    void index(DateTime date, std::int32_t sira);

    /// A walk over the list asks for the place of the demand it has just taken from there: looked at first.
    mutable std::int32_t sonBakilan_ = -1;
};

/// Demands by identity. Identities are given in turn as demands are made, so those of one run lie close together: in
/// pages of consecutive identities, each made with its first demand and freed with its last, a demand takes a pointer
/// where a node of a hash map took some forty bytes.
class TDemandsByIdentity {
public:
    /// Lists the demand under its identity, or lists it again.
    void put(TMRPSipBaseData& talep);
    void erase(DemandIdentity kimlik);
    /// Null when no demand of the identity is listed; refused for one set aside, which is not in memory.
    TMRPSipBaseData* find(DemandIdentity kimlik) const;
    /// Drops the demand, which then waits on a file until its list is written.
    void setAside(DemandIdentity kimlik);
    bool isSetAside(DemandIdentity kimlik) const;

private:
    static constexpr unsigned pageBits = 12;
    static constexpr DemandIdentity pageSize = DemandIdentity{1} << pageBits;
    struct Page {
        std::unique_ptr<TMRPSipBaseData*[]> slots = std::make_unique<TMRPSipBaseData*[]>(pageSize);
        std::uint32_t listed = 0;
    };
    std::unordered_map<DemandIdentity, Page> pages_;
    std::unordered_map<DemandIdentity, std::bitset<pageSize>> setAside_;
};

/// The lists to process again, each with the place from which, in the order they were found.
using YenidenIslenecekler = std::vector<std::pair<TMRPSipInfoList*, std::int32_t>>;

/// Every item's list of demands, for one run.
class TMRPSipInfoTree {
public:
    /// Item 35, configuration 15, as an item's documents are keyed.
    static std::string Anahtar(const TMRPSipBaseData& talep);
    TMRPSipInfoList* ListeBul(const TMRPSipBaseData& talep) const;
    /// Lists the demand, which the tree then owns.
    TMRPSipBaseData& IhtiyacEkle(std::unique_ptr<TMRPSipBaseData> talep);
    void TarihGuncelle(const TMRPSipBaseData& talep);
    /// Whether the demand is due before what its item's list has covered.
    bool HataliKullanimMi(const TMRPSipBaseData& talep) const;
    /// Whether it is the first of its item's demands of the master plan, minimum stock or an explosion.
    bool IlkIhtiyacMi(const TMRPSipBaseData& talep) const;
    /// Puts the early demand in its place and takes back what the later demands of its item were given, and their
    /// explosions; the lists of the demands thereby deleted are noted to be processed again.
    TMRPSipBaseData& HataliKullanimDuzelt(std::unique_ptr<TMRPSipBaseData> talep, TIhtiyacGeriAlan& bakiye,
                                          YenidenIslenecekler& yenidenIslenecekler);

    /// The listed demand of the identity, or null.
    TMRPSipBaseData* Bul(DemandIdentity kimlik) const;
    /// Whether the demand of the identity is listed and not deleted. Its identity is never given to another, where
    /// its address may be once it is freed.
    bool Canli(DemandIdentity kimlik) const;

    /// Frees the list's demands once its rows are written: nothing after it reads them.
    void ListeyiBirak(TMRPSipInfoList& liste);

    /// How many of the list's first demands no later demand can reach once none of its item is due before the bound:
    /// each is due before it, exploded from a demand set aside or from none, and neither stands for an open document
    /// nor took one over from another demand (they meet again at the end); and none is due after a demand left
    /// behind, so that the list sorted by day at the end begins with them as they stand.
    std::int32_t finalHead(const TMRPSipInfoList& liste, DateTime bound) const;
    /// Sets the list's first demands aside on a file until the list is written.
    void setHeadAside(TMRPSipInfoList& liste, std::int32_t count);
    /// Puts the demands set aside back at the list's head, before it is written.
    void takeHeadBack(TMRPSipInfoList& liste);

    /// The lists in the order their items were first met.
    const std::vector<TMRPSipInfoList*>& Listeler() const { return order_; }

    TIhtiyacGeriAlan* BakiyeMotoru = nullptr;

private:
    void SonrakileriGeriAl(TMRPSipInfoList& liste, const TMRPSipBaseData& talep, YenidenIslenecekler& yeniden);
    void AraligiGeriAl(TMRPSipInfoList& liste, std::int32_t bas, std::int32_t bit, YenidenIslenecekler& yeniden);
    /// Deletes the demand after its children, and notes its list to be processed again from its place and to be
    /// indexed again.
    void IhtiyacSil(TMRPSipBaseData& talep, YenidenIslenecekler& yeniden);
    void YenidenIslenecekEkle(TMRPSipInfoList& liste, std::int32_t sira, YenidenIslenecekler& yeniden);
    /// Indexes again the dates and the minimum stock of the lists that lost demands.
    void indexShrunkLists();
    /// Deletes the demand's children, and unless it is an open work order's, what covers it.
    void takeBack(TMRPSipBaseData& talep, YenidenIslenecekler& yeniden);
    void deleteChildren(const TMRPSipBaseData& talep, YenidenIslenecekler& yeniden);
    TMRPSipBaseData& track(TMRPSipBaseData& talep);
    /// The list of the item found lately, when the demand has the same codes.
    TMRPSipInfoList* lastFound(const TMRPSipBaseData& talep) const;
    TMRPSipInfoList* remember(const TMRPSipBaseData& talep, TMRPSipInfoList* list) const;

    std::unordered_map<std::string, std::unique_ptr<TMRPSipInfoList>> lists_;
    /// A new demand asks for its item's list three times over, and a chain of take-backs for the same lists demand
    /// after demand: the lists found by a pair of codes tell it without building the key. A list stays in the map,
    /// at its address, to the end of the run.
    mutable CodePairs<TMRPSipInfoList*> found_;
    std::vector<TMRPSipInfoList*> order_;
    TDemandsByIdentity byIdentity_; ///< The listed demands.
    /// The lists that lost demands in the chain of deletions under way.
    std::vector<TMRPSipInfoList*> shrunk_;
    DemandFile kept_;
};

} // namespace talvoren
