/*
 * Keeps a line's serial entries in a sorted vector, so that put can find the place of a pair by
 * binary search and answer it as a position. Positions after a new or removed entry shift by one.
 */
#include "invoice/serials/serial_list.hpp"

#include "platform/base/checked.hpp"
#include "platform/base/collation.hpp"
#include "platform/base/text.hpp"

#include <algorithm>

namespace talvoren {
namespace {

// The second number decides only when the first ones collate as equal.
bool precedes(const TSeriObj& left, const TSeriObj& right) {
    const int first = collate(left.Seri1, right.Seri1);
    return first != 0 ? first < 0 : collate(left.Seri2, right.Seri2) < 0;
}

} // namespace

int TSeriObjList::put(TSeriObj entry) {
    if (isBlank(entry.Seri1)) RaiseWarning("Seri kodu boş geçilemez.");
    auto place = std::ranges::lower_bound(entries_, entry, precedes);
    // lower_bound gives the first entry that does not precede the new one; if the new one does not
    // precede it either, the pairs are equal.
    if (place == entries_.end() || precedes(entry, *place)) {
        place = entries_.insert(place, std::move(entry));
    } else {
        // Saved before the old entry is overwritten as a whole.
        entry.HareketTip = place->HareketTip;
        *place = std::move(entry);
    }
    return narrow<int>(place - entries_.begin());
}

TSeriObj TSeriObjList::Oku(int position) const {
    return position >= 0 && position < Sayi() ? itemAt(entries_, position) : TSeriObj{};
}

void TSeriObjList::Sil(int position) {
    if (position < 0 || position >= Sayi()) throw EListError{position};
    entries_.erase(entries_.begin() + position);
}

double TSeriObjList::ToplamMiktar() const {
    double total = 0;
    for (const auto& entry : entries_) total += entry.Miktar;
    return total;
}

} // namespace talvoren
