#pragma once

#include "mrp/records/code.hpp"
#include "mrp/records/links.hpp"

#include <memory>
#include <vector>

// The requirements of an order-detail run, each of which remembers what covers it.

namespace talvoren {

/// Where a requirement comes from.
enum class TalepKaynagi : std::uint8_t { urun = 1, uretilen = 2, satinAlinan = 4, acikBelge = 5 };

/// What a requirement is made with.
struct TalepTanimi {
    Code StokKodu;
    Code YapKod;
    double Miktar = 0;
    Code SiparisNo = noCustomerOrder;
    std::int32_t SiparisKont = 0;
    std::int32_t PlanNo = 0; ///< Sira of its plan line.
    DateTime IhtiyacTarihi;
    double TedarikSuresi = 0;
    Code UstStokKodu;
    Code UstYapKod;
    double UstMiktar = 0;
    DateTime UstIhtiyacTarihi; ///< When the parent is needed.
    // The bytes last, so that they share a word, and a requirement's own small fields the room after them.
    TalepKaynagi Kaynak = TalepKaynagi::urun;
    bool AsgariStokSatiri = false; ///< The minimum stock of the item, which writers then add no more.
};

/// A requirement's children by identity: a list in two words rather than three, as a run holds a list for each of its
/// hundreds of thousands of requirements and most of them stay short or empty.
class DemandIdentities {
public:
    void push_back(DemandIdentity kimlik);
    void clear() { size_ = 0; }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    const DemandIdentity* begin() const { return items_.get(); }
    const DemandIdentity* end() const { return items_.get() + size_; }

private:
    std::unique_ptr<DemandIdentity[]> items_;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
};

class TMRPSipBaseData : public TalepTanimi {
public:
    explicit TMRPSipBaseData(TalepTanimi tanim);
    /// A demand read back from where it was set aside keeps its identity, which bookings and buckets still name.
    TMRPSipBaseData(TalepTanimi tanim, DemandIdentity kimlik);
    virtual ~TMRPSipBaseData() = default;
    TMRPSipBaseData(const TMRPSipBaseData&) = delete;
    TMRPSipBaseData& operator=(const TMRPSipBaseData&) = delete;

    /// 0 a planned product's or component's, 1 a minimum stock's, 2 an open work order's, 3 exploded from a parent,
    /// 4 an open order or requisition line's.
    virtual std::uint8_t Tip() const { return 0; }
    /// Unique among the live requirements: the key of its usage entries and of its place among its parent's children.
    DemandIdentity Kimlik() const { return kimlik_; }

    /// What is not covered, never below 0.
    double AcikIhtiyac() const;
    /// What stock, orders, requisitions and taken-over covers leave; it may be negative.
    double KalanIhtiyac() const;
    double DevralinanMiktar() const;

    /// Appends the link and counts it in the totals of its kind. What points at its links may then point nowhere.
    void BaglantiEkle(TBaglantiBaseData baglanti);
    /// Takes the quantity off the totals of the kind, which stop at 0.
    void ToplamDus(char tur, bool yeniDahil, double miktar);
    /// The first link of the kind to the document of the key: INCKEYNO for 'S' and 'T', the number for 'I'.
    TBaglantiBaseData* BaglantiBul(char tur, const std::string& anahtar);
    /// The order links to existing lines and to planned documents of a list, their quantities added to toplam.
    std::vector<const TBaglantiBaseData*> SiparisBaglantilari(double& toplam) const;
    std::vector<const TBaglantiBaseData*> TalepBaglantilari(double& toplam) const;
    std::vector<const TBaglantiBaseData*> IsemriBaglantilari() const;
    /// The order and requisition links made with a new planned document.
    std::vector<const TBaglantiBaseData*> BekleyenBaglantilar() const;
    void BaglantilariTemizle(bool toplamlarDahil);
    /// The child then names this demand as its parent.
    void AltKayitEkle(TMRPSipBaseData& cocuk);

    std::uint8_t Listede = 0;     ///< 1 once the order-detail run's tree lists it.
    std::uint32_t GeriAlinma = 0; ///< How often its cover and explosion were taken back.
    double IlkMiktar = 0;
    DateTime IlkIhtiyacTarihi; ///< IhtiyacTarihi as given, before a need before the run's start is moved to it.
    double Karsilanan = 0;
    DateTime BaslangicTarihi;
    LinkList Baglantilar;
    DemandIdentities AltKayitlar; ///< The requirements exploded from it.
    DemandIdentity UstKimlik = 0; ///< The requirement it was exploded from; 0 for none.
    /// The documents it has bookings on; those of a requirement set aside as final are not kept.
    DocumentBookings bookedDocuments;
    double StokKarsilama = 0;
    double TalepToplam = 0, TalepYeniToplam = 0;
    double SiparisToplam = 0, SiparisYeniToplam = 0;
    double IsemriToplam = 0, IsemriYeniToplam = 0;

private:
    struct Totals {
        double* all;
        double* planned;
    };
    Totals totalsOf(char tur);
    std::vector<const TBaglantiBaseData*> linesOf(char tur, double& toplam) const;

    DemandIdentity kimlik_;
};

class TMRPSipProcessData : public TMRPSipBaseData {
public:
    using TMRPSipBaseData::TMRPSipBaseData;
};

class TMRPSipAsgariStokData : public TMRPSipBaseData {
public:
    using TMRPSipBaseData::TMRPSipBaseData;
    std::uint8_t Tip() const override { return 1; }
};

class TMRPProcessWorkOrderData : public TMRPSipBaseData {
public:
    using TMRPSipBaseData::TMRPSipBaseData;
    std::uint8_t Tip() const override { return 2; }
    Code IsEmriNo;
};

class TMRPProcessStokIhtiyacData : public TMRPSipBaseData {
public:
    using TMRPSipBaseData::TMRPSipBaseData;
    std::uint8_t Tip() const override { return 3; }
    Code IsEmriNo; ///< The parent's, when that is an open work order's requirement.
};

class TMRPProcessOrderRequisitionData : public TMRPSipBaseData {
public:
    using TMRPSipBaseData::TMRPSipBaseData;
    std::uint8_t Tip() const override { return 4; }
};

} // namespace talvoren
