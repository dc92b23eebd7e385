#pragma once

#include "mrp/records/code_pairs.hpp"
#include "mrp/records/documents.hpp"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace talvoren {

/// The ways in which a document fails a filter for every requirement: tied to a customer order, which nothing undoes;
/// nothing left of it, or booked, until something of it is given back or added to it. A mask holds a set of them.
enum SpentBy : std::uint8_t { spentByOrder = 1, spentByRemainder = 2, spentByBooking = 4 };

/// Whether the document fails some filter of the mask for every requirement.
bool spentFor(std::uint8_t mask, const TSonucMRPProcessBaseData& belge);

/// An item's documents in their order. While that is the order of their sort dates and none of those has moved from
/// its document's own date, a walk for the documents of a date may find where to start and stop by halves. And a walk
/// whose filters fail every spent document may start past the run of them that the list begins with.
class ItemDocuments : public std::vector<std::unique_ptr<TSonucMRPProcessBaseData>> {
public:
    bool datesInOrder() const { return inOrder_ && !moved_; }
    /// A document's sort date was moved, which may put the list out of the order of the dates for good. Whatever moves
    /// one must say so.
    void dateMoved() const { moved_ = true; }

    /// How many documents at the list's start are known to be spent for the mask.
    std::size_t spentBefore(std::uint8_t mask) const { return spent_[mask]; }
    /// A walk for the mask went through the document at the place: where the run ends there and it is spent, the run
    /// takes it in.
    void seen(std::uint8_t mask, std::size_t place) const {
        if (mask != 0 && spent_[mask] == place && spentFor(mask, *(*this)[place])) ++spent_[mask];
    }
    /// Something of the document was given back or added to it. Whatever does so outside the list must say so.
    void reopened(const TSonucMRPProcessBaseData& belge) const;
    /// The document's use was set or added to outside a take-back. Whatever does so must say so: a planned document
    /// left unused must go at the next take-back of the item, which then walks the list whole.
    void mayBeUnused(const TSonucMRPProcessBaseData& belge) const {
        if (belge.Kullanilan == 0) noteUnused(belge);
    }
    /// The place of one of the list's documents, or the list's size.
    std::size_t placeOf(const TSonucMRPProcessBaseData& belge) const;

private:
    friend class TBelgeList;
    void noteUnused(const TSonucMRPProcessBaseData& belge) const;
    void reopenedFrom(std::size_t place) const {
        for (auto& run : spent_) run = std::min(run, static_cast<std::uint32_t>(place));
    }

    bool inOrder_ = true;
    mutable bool moved_ = false;
    mutable std::array<std::uint32_t, 8> spent_{};
    /// The pairs of codes that found the list, to be forgotten with it.
    mutable std::vector<CodePairKey> askedBy_;
    /// Whether a planned document may be unused other than by a take-back, and the count of such lists it is among.
    mutable bool mayHoldUnused_ = false;
    std::uint32_t* unusedLists_ = nullptr;
};

/// The documents of one kind, existing and planned, by item. It owns them.
class TBelgeList {
public:
    using Belgeler = ItemDocuments;

    TBelgeList() = default;
    /// Its lists count their state in it.
    TBelgeList(const TBelgeList&) = delete;
    TBelgeList& operator=(const TBelgeList&) = delete;

    /// Gives back the requirement's usage of each of its item's documents, and drops the planned documents that are
    /// then wholly unused.
    void KullanimlariBirak(TMRPSipBaseData& talep);
    /// Drops the entries of the requirements, in order of their identities, from the item's documents, which count
    /// them: no later requirement can take them back.
    void forgetUses(std::string_view stokKodu, std::string_view yapKod, std::span<const DemandIdentity> kimlikler);
    /// Frees the item's documents, once nothing is to read them again.
    void Birak(std::string_view stokKodu, std::string_view yapKod);
    /// Adds the document to its item's list; among planned documents the list is kept in order of their sort date.
    TSonucMRPProcessBaseData& Ekle(std::unique_ptr<TSonucMRPProcessBaseData> belge);
    /// The number for the next planned document. Dropped ones keep theirs, so numbers are never given twice.
    std::int32_t YeniBelgeSayisi() const { return Toplam - Anahtarli + 1; }
    /// The item's documents in their order, or null.
    const Belgeler* Liste(std::string_view stokKodu, std::string_view yapKod) const;
    /// The same by a demand's codes, which find a list asked for before again without building its key.
    template <std::same_as<Code> Codes>
    const Belgeler* Liste(const Codes& stokKodu, const Codes& yapKod) const {
        return listOf(stokKodu, yapKod);
    }
    /// The open quantity of the item's existing documents dated after bas up to bit.
    double AralikToplami(std::string_view stokKodu, std::string_view yapKod, DateTime bas, DateTime bit) const;
    TSonucMRPProcessBaseData* AnahtarlaBul(std::string_view stokKodu, std::string_view yapKod,
                                           const std::string& anahtar) const;
    TSonucMRPProcessBaseData* NoIleBul(std::string_view stokKodu, std::string_view yapKod, std::int32_t no) const;
    void eachDocument(auto&& visit) const {
        for (const auto& [key, documents] : items_)
            for (const auto& belge : documents) visit(std::as_const(*belge));
    }

    std::int32_t Toplam = 0;                 ///< Every document added.
    std::int32_t Anahtarli = 0;              ///< Those with a key: the existing ones.
    TSonucMRPProcessBaseData* Son = nullptr; ///< The one added last, while it lives.

private:
    /// Every document of the item in turn, as the list holds one that may be unused for no take-back.
    void releaseAll(TMRPSipBaseData& talep, Belgeler& belgeler);
    /// Only the documents that the requirement has bookings on: a take-back changes no other, and no other can be
    /// unused.
    void releaseBooked(TMRPSipBaseData& talep, Belgeler& belgeler);
    /// Takes the unused document out of its list, which it leaves behind where bookings still name it.
    void drop(TMRPSipBaseData& talep, std::unique_ptr<TSonucMRPProcessBaseData>& belge);
    /// Whether the document is of a kind that this list holds.
    bool holdsKind(const TSonucMRPProcessBaseData& belge) const { return (kinds_ & kindBit(belge.Tur())) != 0; }
    static std::uint8_t kindBit(BelgeTuru tur) {
        return tur == BelgeTuru::isemri ? 1 : tur == BelgeTuru::siparis ? 2 : 4;
    }
    TSonucMRPProcessBaseData* findFirst(std::string_view stokKodu, std::string_view yapKod, auto&& matches) const;
    const Belgeler* listOf(const Code& stokKodu, const Code& yapKod) const;

    /// What a demand's codes found: a list, which stays in the map at its address until it is freed, or none, which
    /// holds until a list is made.
    struct Asked {
        const Belgeler* list = nullptr;
        std::uint32_t made = 0;
    };

    std::unordered_map<std::string, Belgeler> items_;
    mutable CodePairs<Asked> asked_;
    std::uint32_t made_ = 0;        ///< The lists made so far.
    std::uint32_t unusedLists_ = 0; ///< The lists that may hold an unused planned document.
    std::uint8_t kinds_ = 0;        ///< The kinds of the documents added.
    /// Documents dropped while bookings still named them.
    std::vector<std::unique_ptr<TSonucMRPProcessBaseData>> dropped_;
    /// A take-back's documents, and the places of those it drops.
    std::vector<TSonucMRPProcessBaseData*> releasing_;
    std::vector<std::size_t> going_;
};

/// A line of the master plan, or of an open document that the run plans like one.
struct TPlanData {
    std::string StokKodu;
    std::string YapKod;
    std::string SipNo;
    std::int32_t SipKont = 0;
    DateTime Tarih;
    double Miktar = 0;
    std::string Yedek;
    std::int32_t Sira = 0; ///< Its index in its list.
};

class TPlanList {
public:
    /// Numbers the line by its place, and gives that.
    std::int32_t Ekle(TPlanData plan);
    const std::vector<TPlanData>& Satirlar() const { return lines_; }

private:
    std::vector<TPlanData> lines_;
};

} // namespace talvoren
