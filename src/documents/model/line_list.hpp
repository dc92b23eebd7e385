#pragma once

#include "core/containers/keyed_tree.hpp"
#include "core/data/query.hpp"
#include "documents/model/line_sequence.hpp"

#include <unordered_map>

namespace talvoren {

class TGnlFat;

/// What Sirala sorts by.
enum class LineOrder {
    stockCode = 0,
    producerCode = 1,
    group = 2,
    code1 = 3,
    code2 = 4,
    discount = 5,
    description = 6,
    vatRate = 7,
    warehouseThenLetter = 8, ///< By warehouse, then as byLetter.
    sequence = 9,
    byLetter = 10, ///< What a letter of SIRALAMA_TURU selects.
    deliveryDate = 11,
    warehouseAndName = 12,
    userText = 13,
    condition = 14,
    exclusionMark = 15,
    stockCodeAndDelivery = 16,
    extraField = 17,
};

struct LineSorting {
    LineOrder order = LineOrder::byLetter;
    char letter = 0;
    bool renumber = false;     ///< Sira becomes the position, from 1.
    bool copyOrderKey = false; ///< Stra_SipKont becomes Sira.
};

/// A dispatch note or order that lines come from.
struct SourceDocument {
    std::string number;
    std::string date; ///< In the short format; empty for an order.
    bool operator==(const SourceDocument&) const = default;
};
enum class SourceKind { order, dispatchNote };

/// The lines of an engine, and their snapshot.
///
/// Clients edit Liste. KalemleriYedekle copies it to EskiListe, on which the totals work and from which the save
/// writes. A copy has the id of its line, so the two find each other however either list is sorted.
class TGnlKalemler {
public:
    /// A shared query must outlive the list.
    TGnlKalemler(TGnlFat& owner, TXQuery* sharedQuery);
    TGnlKalemler(const TGnlKalemler&) = delete;
    TGnlKalemler& operator=(const TGnlKalemler&) = delete;

    LineSequence Liste;
    LineSequence EskiListe;
    /// Further source documents that no line names, each with its date.
    TBinaryTree EkNumaralar;

    // An event refuses by raising.
    std::function<void(TGnlKalem& line, const TXKavSet* source, bool append)> OnKalemEkle;
    std::function<void(int index, TGnlKalem& line)> OnKalemSil;

    int KalemSayisi() const { return Liste.size(); }
    // Null outside the list.
    TGnlKalem* Kalem(int index);
    TGnlKalem* EskiKalem(int index);
    // EListError without lines.
    TGnlKalem& IlkKalem() { return Liste[0]; }
    const TGnlKalem& IlkKalem() const { return Liste[0]; }
    TGnlKalem& SonKalem() { return Liste[Liste.size() - 1]; }
    /// -1 for a line that is not in Liste.
    int KalemIndeksi(const TGnlKalem& line) const;
    // Null when the other list lacks it.
    TGnlKalem* lineOf(const TGnlKalem& copy) { return Liste.find(copy.id()); }
    TGnlKalem* copyOf(const TGnlKalem& line) { return EskiListe.find(line.id()); }

    /// Takes the snapshot anew, unless there are no lines.
    void KalemleriYedekle();
    /// Empties both lists.
    void Temizle();
    /// Looks the line's descriptions up and appends a copy. False, with an error in the collector, when that fails.
    bool KalemEkle(TGnlKalem& line, const TXKavSet* source = nullptr, bool append = true);
    /// Deletes the line and its copy, and says so in the collector.
    bool KalemSilIndeks(int index);
    void BayrakliKalemleriSil(LineFlag flag);
    static constexpr int everyLine = -1;
    static void BayrakAyarla(LineSequence& lines, int index, LineFlag flag, bool on);
    static void Sirala(LineSequence& lines, const LineSorting& sorting);

    enum class Comparison { whole, withoutDocument };
    /// Both would be stored alike. Never true in a new document.
    bool KalemAyniMi(const TGnlKalem& line, const TGnlKalem& other, Comparison comparison) const;

    /// The factor of unit '2' to '5' of a line; 1 for any other.
    double OlcuBirimKatsayisi(char unit, int index) const;
    /// The quantity of all lines in a unit, or their weight.
    double ToplamMiktarHesapla(char unit, bool weight) const;
    /// Over the snapshot, weighted by net amounts, in whole days.
    double OrtalamaOdemeGunu() const;
    /// At the gross price, rounded.
    double KalemTutari(const TGnlKalem& line) const;
    double KalemTutarToplami(bool skipExcluded) const;
    double OtvTutari(const TGnlKalem& line) const;
    /// Each once, in the order of the lines, followed by EkNumaralar.
    std::vector<SourceDocument> IrsaliyeListesi(SourceKind kind) const;

    /// For the look-ups of stock cards.
    TXQuery& Query() { return sharedQuery_ ? *sharedQuery_ : ownQuery_; }

private:
    void lookUpDescriptions(TGnlKalem& line);
    /// Lets the line share its card with the last line of its item that had the same.
    void shareItemCard(TGnlKalem& line);

    TGnlFat& owner_;
    TXQuery* sharedQuery_;
    TXQuery ownQuery_;
    TXQuery descriptions_;
    std::unordered_map<std::string, SharedRecord<LineCard>> itemCards_;
};

} // namespace talvoren
