#pragma once

#include "mrp/records/code.hpp"
#include "platform/base/date_time.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The open documents that can cover requirements: open work orders, order lines and requisition lines, and the
// documents that a run plans itself.

namespace talvoren {

class TMRPSipBaseData;

/// The "no customer order" number.
inline constexpr const char* noCustomerOrder = "000000000000000";

/// A requirement's number, given once in the process when it is made; 0 is none.
using DemandIdentity = std::uint64_t;

/// What one requirement took of a document.
struct TKullanimData {
    DateTime Tarih;
    double Miktar = 0;
    std::int32_t PlanNo = 0;
    /// Counted in the document's Kullanilan. A work order's own need, and a demand that takes a work order over from
    /// it, use the document without charging it again, so giving them back frees nothing.
    bool Ayrildi = true;
};

class TSonucMRPProcessBaseData;

/// The documents that a requirement has bookings on, one for each booking, so that a take-back goes to them alone
/// rather than through every document of the item. In two words, as most requirements hold one or two.
class DocumentBookings {
public:
    using value_type = TSonucMRPProcessBaseData*;
    using const_iterator = TSonucMRPProcessBaseData* const*;

    void push_back(TSonucMRPProcessBaseData* belge);
    /// Drops one of the document's, when there is one.
    void eraseOne(const TSonucMRPProcessBaseData* belge);
    void eraseAll(const TSonucMRPProcessBaseData* belge);
    bool empty() const { return size_ == 0; }
    TSonucMRPProcessBaseData* const* begin() const { return items_.get(); }
    TSonucMRPProcessBaseData* const* end() const { return items_.get() + size_; }

private:
    std::unique_ptr<TSonucMRPProcessBaseData*[]> items_;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
};

/// One open document line.
class TSonucBaseData {
public:
    virtual ~TSonucBaseData() = default;

    /// What is not yet produced or delivered, never below 0.
    virtual double AcikMiktar() const;
    /// What is open and not yet given to requirements, never below 0.
    double KullanilabilirMiktar() const;

    /// Appends the entry under the requirement, which may take from one document more than once, and notes the
    /// document among the requirement's bookings.
    void KullanimEkle(TMRPSipBaseData& talep, const TKullanimData& kullanim);
    /// Gives back the requirement's first entry, if it has one, and tells whether it had.
    bool KullanimSil(TMRPSipBaseData& talep);
    /// Whether no requirement ever took of it, or took of it still.
    bool unused() const { return Kullanimlar.empty() && keptUses == 0; }
    /// The bit of the identity in KullanimIzi.
    static std::uint32_t traceOf(DemandIdentity kimlik) { return std::uint32_t{1} << (kimlik % 32); }
    /// False when the requirement of the identity surely has no booking here.
    bool mayBeBookedBy(DemandIdentity kimlik) const { return (KullanimIzi & traceOf(kimlik)) != 0; }

    Code StokKodu;
    Code YapKod;
    DateTime Tarih;
    double Miktar = 0;
    double Kullanilan = 0; ///< Given to requirements by the matching.
    double Teslim = 0;     ///< Produced or delivered.
    /// Under the identity of the requirement that took the quantity.
    std::vector<std::pair<DemandIdentity, TKullanimData>> Kullanimlar;
    /// Entries of requirements that no later one can take back, dropped from Kullanimlar as nothing looks them up.
    std::uint32_t keptUses = 0;
    Code TepeSipNo = noCustomerOrder; ///< The customer order it was made for.
    std::int32_t TepeSipKont = 0;
    /// A bit for each booking's identity, by its remainder: a requirement whose bit is clear has none here, which a
    /// take-back asks of every document of its item. In the room the fields around it leave.
    std::uint32_t KullanimIzi = 0;
    DateTime SiraTarihi;          ///< Its place among the item's documents; starts as Tarih.
    std::int32_t YeniBelgeNo = 0; ///< The number a run gave a planned document; 0 for one that exists.
    /// Taken out of its list, unused, while some requirements' bookings still named it: kept until the run ends, so
    /// that their take-backs can tell it is gone.
    bool dropped = false;

protected:
    TSonucBaseData(Code StokKodu, Code YapKod, DateTime Tarih, double Miktar, double Teslim, Code TepeSipNo,
                   std::int32_t TepeSipKont);
};

/// The kinds of document, by the letter of the links that point at them.
enum class BelgeTuru : char { isemri = 'I', siparis = 'S', talep = 'T' };

class TSonucMRPProcessBaseData : public TSonucBaseData {
public:
    /// The document's key; empty for a planned document.
    virtual std::string BelgeAnahtari() const = 0;
    virtual BelgeTuru Tur() const = 0;

protected:
    using TSonucBaseData::TSonucBaseData;
};

/// An open work order.
class TSonucMRPProcessIEData : public TSonucMRPProcessBaseData {
public:
    TSonucMRPProcessIEData(Code StokKodu, Code YapKod, DateTime Tarih, double Miktar, double Uretilen, Code TepeSipNo,
                           std::int32_t TepeSipKont, Code IsEmriNo, std::string_view RevNo);

    std::string BelgeAnahtari() const override { return IsEmriNo; }
    BelgeTuru Tur() const override { return BelgeTuru::isemri; }

    Code IsEmriNo;
    Code RevNo; ///< "00000000" when none was given.
};

/// An open order or requisition line.
class TSonucMRPProcessSipTalepBaseData : public TSonucMRPProcessBaseData {
public:
    TSonucMRPProcessSipTalepBaseData(Code StokKodu, Code YapKod, DateTime Tarih, double Miktar, double Teslim,
                                     std::int32_t IncKeyNo, Code TepeSipNo, std::int32_t TepeSipKont, Code Aciklama);

    /// INCKEYNO as decimal text; empty for a planned line, whose IncKeyNo is below 0.
    std::string BelgeAnahtari() const override;

    std::int32_t IncKeyNo = -1;
    Code Aciklama; ///< The line's description; of a planned line, its supplier.
};

class TSonucMRPProcessSipData : public TSonucMRPProcessSipTalepBaseData {
public:
    using TSonucMRPProcessSipTalepBaseData::TSonucMRPProcessSipTalepBaseData;
    BelgeTuru Tur() const override { return BelgeTuru::siparis; }
};

class TSonucMRPProcessTalepData : public TSonucMRPProcessSipTalepBaseData {
public:
    using TSonucMRPProcessSipTalepBaseData::TSonucMRPProcessSipTalepBaseData;
    BelgeTuru Tur() const override { return BelgeTuru::talep; }
};

} // namespace talvoren
