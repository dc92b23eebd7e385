#pragma once

#include <cstdint>
#include <initializer_list>

namespace talvoren {

/// A set of the values 0 to 63 of an enumeration, or of fewer in narrower bits.
template <typename Element, typename Bits = std::uint64_t>
class EnumSet {
public:
    constexpr EnumSet() = default;
    constexpr EnumSet(std::initializer_list<Element> elements) {
        for (const auto element : elements) add(element);
    }

    constexpr bool has(Element element) const { return (bits_ & bitOf(element)) != 0; }
    constexpr void add(Element element) { bits_ |= bitOf(element); }
    constexpr void remove(Element element) { bits_ &= ~bitOf(element); }
    constexpr void set(Element element, bool present) { present ? add(element) : remove(element); }

    constexpr EnumSet operator|(EnumSet other) const { return ofBits(bits_ | other.bits_); }
    constexpr EnumSet operator&(EnumSet other) const { return ofBits(bits_ & other.bits_); }
    constexpr bool operator==(const EnumSet&) const = default;

private:
    static constexpr Bits bitOf(Element element) {
        return static_cast<Bits>(std::uint64_t{1} << static_cast<int>(element));
    }
    static constexpr EnumSet ofBits(Bits bits) {
        EnumSet elements;
        elements.bits_ = bits;
        return elements;
    }

    Bits bits_ = 0;
};

/// How a document came about, and what its owner wants left out.
enum class DocumentOption {
    convertingDispatchNote = 0,    ///< A dispatch note is being made into an invoice.
    pricedFromCurrencySummary = 1, ///< DovizliOzetDoldur stands in for the totals.
    noAccountPosting = 2,
    enteredByClient = 3, ///< An invoice object is filling it, and has read no stored header.
    loaded = 4,          ///< With bulkInvoice: its lines take over the stored rows of their dispatch notes.
    newDocument = 5,
    bulkInvoice = 6,
    madeFromOrder = 8,
    noCashPosting = 10,
    automated = 11,     ///< Driven by an object: lines keep their own salesman and branch, and get no warehouse name.
    fetchLineKeys = 12, ///< The save reads the key of each new line back.
    exportClosing = 13, ///< It has no effect on stock.
    noWorkplaceMarker = 15,
    noNotice = 16,
    componentsFollowHead = 17, ///< The components of a mixed parcel stand right behind its head.
    // With either, the totals average the due days only under FATURA/ORTALAMAVADEHESAPLA. Both outlast a load.
    keepsDueDays = 32,
    keepsSourceDueDays = 33,
};
using DocumentOptions = EnumSet<DocumentOption>;

} // namespace talvoren
