#pragma once

#include "mrp/records/documents.hpp"

#include <memory>

// What covers a requirement: stock, or a quantity of an existing or planned document.

namespace talvoren {

struct TTedarikciPlanRec;

class TBaglantiBaseData {
public:
    virtual ~TBaglantiBaseData() = default;

    /// 'I' work order, 'S' order, 'T' requisition, 'D' stock.
    virtual char Tur() const = 0;
    /// Takes the other's quantity, date, document number and own fields, but not its proposed quantity; the copy is
    /// not taken over.
    virtual void Assign(const TBaglantiBaseData& other);

    double Miktar = 0;
    DateTime Tarih;
    /// That of the planned document it points at; 0 or less for an existing one, -1 for stock.
    std::int32_t YeniBelgeNo = 0;
    double YeniBelgeMiktari = 0; ///< Made with a new planned document: what it proposed for it.
    bool Devralindi = false;     ///< Taken over from another requirement.
};

/// A link to a document: the supplier line that a planned one follows, which the link does not own.
class TBelgeBaglantiData : public TBaglantiBaseData {
public:
    void Assign(const TBaglantiBaseData& other) override;
    const TTedarikciPlanRec* PlanKaydi = nullptr;
};

class TIsemriBaglantiData : public TBelgeBaglantiData {
public:
    char Tur() const override { return 'I'; }
    void Assign(const TBaglantiBaseData& other) override;
    Code IsEmriNo; ///< Empty for a planned work order.
};

class TSatSipTalepBaglantiBaseData : public TBelgeBaglantiData {
public:
    void Assign(const TBaglantiBaseData& other) override;
    /// INCKEYNO of an existing line; -1 for a planned one reached through a document list; 0 for one made with a new
    /// planned document.
    std::int32_t SiparisInckey = 0;
    Code CariKodu;
};

class TSatSipBaglantiData : public TSatSipTalepBaglantiBaseData {
public:
    char Tur() const override { return 'S'; }
};

class TTalepBaglantiData : public TSatSipTalepBaglantiBaseData {
public:
    char Tur() const override { return 'T'; }
};

class TStokBaglantiData : public TBaglantiBaseData {
public:
    TStokBaglantiData(bool devralindi, double miktar, DateTime tarih);
    char Tur() const override { return 'D'; }
};

struct TBaglantiDataFactory {
    /// A link to an existing or planned document.
    static std::unique_ptr<TBaglantiBaseData> BaglantiOlustur(const TSonucMRPProcessBaseData& belge,
                                                              std::int32_t yeniBelgeNo, double miktar, DateTime tarih,
                                                              const std::string& aciklama, bool devralindi);
    /// A link made together with a new planned document, of the kind that its supplier line and `tur` say.
    static std::unique_ptr<TBaglantiBaseData> YeniBelgeBaglantisi(std::int32_t yeniBelgeNo, bool devralindi,
                                                                  double miktar, const std::string& tur,
                                                                  const TTedarikciPlanRec& planKaydi, DateTime tarih,
                                                                  double yeniBelgeMiktari);
};

} // namespace talvoren
