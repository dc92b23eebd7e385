/*
 * Keeps each line in an allocation of its own, owned by slots_, with a hash table of plain
 * pointers beside it for finding lines by id. Inserting, erasing and clearing must change both.
 * Sorting moves only the owning pointers, so the table stays valid. The table's size is 16 doubled
 * some number of times, and the masks in homeOf and next rely on that power of two.
 */
#include "documents/model/line_sequence.hpp"

#include "platform/base/checked.hpp"
#include "platform/base/spreading.hpp"

#include <algorithm>
#include <atomic>
#include <utility>

namespace talvoren {
namespace {

LineId newLineId() {
    // One counter serves all sequences, so an id made here is not made again for another list or
    // thread.
    static std::atomic<std::uint64_t> last;
    return LineId{++last};
}

} // namespace

TGnlKalem& LineSequence::operator[](int index) {
    return *itemAt(slots_, index);
}

const TGnlKalem& LineSequence::operator[](int index) const {
    return *itemAt(slots_, index);
}

TGnlKalem* LineSequence::find(LineId id) {
    return const_cast<TGnlKalem*>(std::as_const(*this).find(id));
}

const TGnlKalem* LineSequence::find(LineId id) const {
    return byId_.find(id);
}

int LineSequence::indexOf(LineId id) const {
    // A missing id makes find give null, which no slot holds, so the result is -1. Unlike find,
    // this walks the slots.
    const auto found = std::ranges::find(slots_, find(id), &std::unique_ptr<TGnlKalem>::get);
    return found == slots_.end() ? -1 : static_cast<int>(found - slots_.begin());
}

TGnlKalem& LineSequence::insert(int index, const TGnlKalem& line, LineId id) {
    // An index equal to the size is allowed, as append uses it.
    if (index < 0 || index > size()) throw EListError{index};
    auto& stored = **slots_.insert(slots_.begin() + index, std::make_unique<TGnlKalem>(line));
    stored.id_ = id == LineId::none || byId_.find(id) ? newLineId() : id;
    byId_.add(stored);
    return stored;
}

void LineSequence::erase(int index) {
    // The index goes first, since it reads the id through its pointer to the line that the next
    // statement destroys.
    byId_.remove((*this)[index].id());
    slots_.erase(slots_.begin() + index);
}

void LineSequence::clear() {
    byId_.clear();
    slots_.clear();
}

void LineSequence::sort(const std::function<bool(const TGnlKalem&, const TGnlKalem&)>& less) {
    std::ranges::stable_sort(slots_, [&](const auto& left, const auto& right) { return less(*left, *right); });
}

TGnlKalem* LineSequence::Index::find(LineId id) const {
    if (slots_.empty()) return nullptr;
    for (auto slot = homeOf(id); slots_[slot]; slot = next(slot))
        if (slots_[slot]->id() == id) return slots_[slot];
    return nullptr;
}

// The caller makes sure that the id is not in the table yet. With 16 slots the twelfth line still
// fits (48 against 48), and the thirteenth doubles them.
void LineSequence::Index::add(TGnlKalem& line) {
    // At most three quarters full, so that a search meets an empty slot soon.
    if ((count_ + 1) * 4 > slots_.size() * 3) grow();
    auto slot = homeOf(line.id());
    while (slots_[slot]) slot = next(slot);
    slots_[slot] = &line;
    ++count_;
}

void LineSequence::Index::remove(LineId id) {
    if (slots_.empty()) return;
    auto gap = homeOf(id);
    while (slots_[gap] && slots_[gap]->id() != id) gap = next(gap);
    if (!slots_[gap]) return;
    slots_[gap] = nullptr;
    --count_;
    // Each line behind the gap that a search from its home would now miss moves into it.
    for (auto slot = next(gap); slots_[slot]; slot = next(slot)) {
        const auto home = homeOf(slots_[slot]->id());
        // A line stays if its home lies after the gap and up to its slot, counted round the end of
        // the table. With 16 slots, gap 14 and slot 1, home 15 stays and home 13 moves.
        const bool reachable = gap <= slot ? gap < home && home <= slot : gap < home || home <= slot;
        if (!reachable) {
            slots_[gap] = std::exchange(slots_[slot], nullptr);
            gap = slot;
        }
    }
}

void LineSequence::Index::clear() {
    slots_.clear();
    count_ = 0;
}

std::size_t LineSequence::Index::homeOf(LineId id) const {
    // Ids come in a row; the multiplier spreads them over the slots.
    return (static_cast<std::uint64_t>(id) * goldenMultiplier >> 32) & (slots_.size() - 1);
}

void LineSequence::Index::grow() {
    // The larger table is in place before the lines are added again, because their homes depend on
    // its size.
    auto lines = std::exchange(slots_, std::vector<TGnlKalem*>(std::max<std::size_t>(16, slots_.size() * 2)));
    count_ = 0;
    for (auto* line : lines)
        if (line) add(*line);
}

} // namespace talvoren
