/*
 * Creates, recalculates and deletes the component lines that belong to a parcel's head line.
 * Components are tied to their head by parcelLink, which holds the head's key or, before it has
 * one, unsavedParcelLink; in the latter case the position after the head decides. KarmaKoliIsle
 * runs the build or the update and turns any Exception into EAbort, after removing the lines that
 * were added. KarmaKoliSil removes the head first and then the lines linked to it.
 */
#include "documents/parcels/mixed_parcels.hpp"

#include "core/parameters/company.hpp"
#include "documents/parcels/components.hpp"
#include "documents/storage/stock_card.hpp"

#include <algorithm>

namespace talvoren {
namespace {

/// The indexes of the lines that carry a head's link, where that head stands before `first`. Heads that are not
/// stored yet share one link, so only their place tells their components apart.
std::vector<int> linkedLines(const TGnlFat& document, std::int32_t link, std::optional<int> first) {
    const LineSequence& lines = document.Kalemler.Liste;
    // By place, the search starts behind the head and ends at the next one. With unsaved heads at
    // 0 and 3 and components at 1, 2, 4 and 5, a start at 1 yields 1 and 2. Otherwise the whole
    // list is searched for the link.
    const bool byPlace = first && (document.KarmaKoliSirali() || link == unsavedParcelLink);
    std::vector<int> indexes;
    for (int index = byPlace ? *first : 0; index < lines.size() && !(byPlace && lines[index].rest->KoliStok); ++index)
        if (lines[index].parcelLink == link) indexes.push_back(index);
    return indexes;
}

TGnlKalem newComponentLine(TGnlFat& document, const ParcelComponent& component) {
    TGnlKalem line;
    if (!StokKartiniKaleme(document, component.stockCode, line)) throw EAbort{};
    // Set after the card has filled the line: a component marked as a head would end the search in
    // linkedLines too early.
    line.rest.edit().KoliStok = false;
    line.parcelLink = unsavedParcelLink;
    if (company().EsnekYapi) line.rest.edit().YAPKOD = component.configuration;
    return line;
}

void buildComponents(TGnlFat& document, const TGnlKalem& head, DocumentKind kind) {
    TGnlKalemler& lines = document.Kalemler;
    for (const ParcelComponent& component : parcelComponents(head)) {
        TGnlKalem line = newComponentLine(document, component);
        // The line must already hold its card's data here, since the order is searched by its item
        // code.
        linkToOrder(head, kind, line);
        deriveFromHead(document, head, component, line);
        line.Sira = lines.Liste.empty() ? 1 : lines.SonKalem().Sira + 1;
        if (!lines.KalemEkle(line)) throw EAbort{};
    }
}

bool standsFor(const TGnlKalem& line, const ParcelComponent& component) {
    return line.rest->Stok_Kodu == component.stockCode &&
           (!company().EsnekYapi || line.rest->YAPKOD == component.configuration);
}

/// A component that has no line stays without one.
void updateComponents(TGnlFat& document, const TGnlKalem& head, DocumentKind kind) {
    TGnlKalemler& lines = document.Kalemler;
    const int place = lines.KalemIndeksi(head);
    // A head that is not found in the list, such as a copy, has no place, so the link alone has to
    // do.
    auto candidates = linkedLines(document, head.INCKEYNO > 0 ? head.INCKEYNO : unsavedParcelLink,
                                  place < 0 ? std::nullopt : std::optional{place + 1});

    // The new lines are held back until every component has succeeded, so a failure halfway does
    // not leave some lines updated and others not.
    std::vector<std::pair<int, TGnlKalem>> updates;
    for (const ParcelComponent& component : parcelComponents(head)) {
        const auto found =
            std::ranges::find_if(candidates, [&](int index) { return standsFor(lines.Liste[index], component); });
        if (found == candidates.end()) continue;
        TGnlKalem& line = updates.emplace_back(*found, lines.Liste[*found]).second;
        // A line serves one component only. Where a parcel lists the same item twice, the second
        // entry gets the next matching line.
        candidates.erase(found);
        linkToOrder(head, kind, line);
        deriveFromHead(document, head, component, line);
        if (!lines.KalemEkle(line, nullptr, false)) throw EAbort{};
    }
    for (const auto& [index, line] : updates) lines.Liste[index] = line;
}

// The collected errors are shown whether or not the line was deleted, and before EAbort, which
// brings no text of its own.
void deleteLine(TGnlFat& document, int index) {
    const bool deleted = document.Kalemler.KalemSilIndeks(index);
    document.HataForm.HatalariGoster();
    if (!deleted) throw EAbort{};
}

} // namespace

void KarmaKoliIsle(TGnlFat& document, const TGnlKalem& head, ParcelMode mode, DocumentKind kind) {
    TGnlKalemler& lines = document.Kalemler;
    const int linesBefore = lines.KalemSayisi();
    try {
        (mode == ParcelMode::build ? buildComponents : updateComponents)(document, head, kind);
    } catch (const Exception& error) {
        // An EAbort has no reason to add; the text of any other exception would be lost without
        // this.
        if (!dynamic_cast<const EAbort*>(&error)) document.HataForm.addError(error.what());
        // Goes from the end, so that the indexes still to be deleted do not shift.
        for (int index = lines.KalemSayisi() - 1; index >= linesBefore; --index) lines.KalemSilIndeks(index);
        document.HataForm.HatalariGoster();
        throw EAbort{};
    }
}

void KarmaKoliSil(TGnlFat& document, int index) {
    const TGnlKalem* head = document.Kalemler.Kalem(index);
    if (!head || !head->rest->KoliStok) return;
    // Copied now, because the head pointer must not be used once its line is deleted.
    const std::int32_t link = head->INCKEYNO;
    deleteLine(document, index);
    // A head without a key was never given components, and the link 0 is that of every plain line.
    if (link <= 0) return;

    int deleted = 0;
    // The head is gone, so its index is now that of the line after it. The indexes were collected
    // beforehand and each deletion moves the rest up by one: 4, 5 and 6 are deleted as 4, 4 and 4.
    for (const int component : linkedLines(document, link, index)) deleteLine(document, component - deleted++);
}

} // namespace talvoren
