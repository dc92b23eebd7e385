#pragma once

#include "mrp/records/documents.hpp"

// What covers a requirement: stock, or a quantity of an existing or planned document.

namespace talvoren {

struct TTedarikciPlanRec;

/// One link, of any kind; a requirement holds its links by value, as it makes hundreds of thousands of them in a run.
class TBaglantiBaseData {
public:
    /// 'I' work order, 'S' order, 'T' requisition, 'D' stock.
    explicit TBaglantiBaseData(char tur) : tur_{tur} {}

    char Tur() const { return tur_; }
    /// To a work order, an order line or a requisition line; not to stock.
    bool Belgeye() const { return tur_ != 'D'; }
    /// To an order or a requisition line.
    bool Satira() const { return tur_ == 'S' || tur_ == 'T'; }
    /// Takes the other's quantity, date, document number and the fields of its document that its own kind has, but
    /// not its proposed quantity; the copy is not taken over.
    void Assign(const TBaglantiBaseData& other);

    double Miktar = 0;
    DateTime Tarih;
    /// That of the planned document it points at; 0 or less for an existing one, -1 for stock.
    std::int32_t YeniBelgeNo = 0;
    /// Of a line: INCKEYNO of an existing line; -1 for a planned one reached through a document list; 0 for one made
    /// with a new planned document.
    std::int32_t SiparisInckey = 0;
    double YeniBelgeMiktari = 0; ///< Made with a new planned document: what it proposed for it.
    /// Of a document: the supplier line that a planned one follows, which the link does not own.
    const TTedarikciPlanRec* PlanKaydi = nullptr;
    Code IsEmriNo;           ///< Of a work order; empty for a planned one.
    Code CariKodu;           ///< Of a line.
    bool Devralindi = false; ///< Taken over from another requirement.

private:
    char tur_;
};

class TIsemriBaglantiData : public TBaglantiBaseData {
public:
    TIsemriBaglantiData() : TBaglantiBaseData{'I'} {}
};

class TSatSipBaglantiData : public TBaglantiBaseData {
public:
    TSatSipBaglantiData() : TBaglantiBaseData{'S'} {}
};

class TTalepBaglantiData : public TBaglantiBaseData {
public:
    TTalepBaglantiData() : TBaglantiBaseData{'T'} {}
};

class TStokBaglantiData : public TBaglantiBaseData {
public:
    TStokBaglantiData(bool devralindi, double miktar, DateTime tarih);
};

/// A requirement's links in two words rather than three, as a run holds a list for each of its hundreds of thousands
/// of requirements. Most hold one to three links, so a short list grows by one link at a time and holds no spare room;
/// emptied, it keeps its room for the links that cover the requirement again.
class LinkList {
public:
    using value_type = TBaglantiBaseData;
    using iterator = TBaglantiBaseData*;
    using const_iterator = const TBaglantiBaseData*;

    LinkList() = default;
    LinkList(const LinkList&) = delete;
    LinkList& operator=(const LinkList&) = delete;
    ~LinkList();

    /// What points at the list's links may then point nowhere.
    TBaglantiBaseData& emplace_back(TBaglantiBaseData link);
    /// Drops the links of the range, the later ones moving up into their room; gives the place of the first moved.
    iterator erase(iterator first, iterator last);
    void clear();

    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    iterator begin() { return items_; }
    iterator end() { return items_ + size_; }
    const_iterator begin() const { return items_; }
    const_iterator end() const { return items_ + size_; }
    TBaglantiBaseData& operator[](std::size_t i) { return items_[i]; }
    const TBaglantiBaseData& operator[](std::size_t i) const { return items_[i]; }

private:
    void grow();

    TBaglantiBaseData* items_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
};

struct TBaglantiDataFactory {
    /// A link to an existing or planned document.
    static TBaglantiBaseData BaglantiOlustur(const TSonucMRPProcessBaseData& belge, std::int32_t yeniBelgeNo,
                                             double miktar, DateTime tarih, const std::string& aciklama,
                                             bool devralindi);
    /// A link made together with a new planned document, of the kind that its supplier line and `tur` say.
    static TBaglantiBaseData YeniBelgeBaglantisi(std::int32_t yeniBelgeNo, bool devralindi, double miktar,
                                                 const std::string& tur, const TTedarikciPlanRec& planKaydi,
                                                 DateTime tarih, double yeniBelgeMiktari);
};

} // namespace talvoren
