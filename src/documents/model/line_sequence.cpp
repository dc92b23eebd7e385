#include "documents/model/line_sequence.hpp"

#include "platform/base/checked.hpp"

#include <algorithm>
#include <atomic>

namespace talvoren {
namespace {

LineId newLineId() {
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
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

int LineSequence::indexOf(LineId id) const {
    const auto found = std::ranges::find(slots_, find(id), &std::unique_ptr<TGnlKalem>::get);
    return found == slots_.end() ? -1 : static_cast<int>(found - slots_.begin());
}

TGnlKalem& LineSequence::insert(int index, const TGnlKalem& line, LineId id) {
    if (index < 0 || index > size()) throw EListError{index};
    auto& stored = **slots_.insert(slots_.begin() + index, std::make_unique<TGnlKalem>(line));
    stored.id_ = id == LineId::none || byId_.contains(id) ? newLineId() : id;
    byId_.emplace(stored.id_, &stored);
    return stored;
}

void LineSequence::erase(int index) {
    byId_.erase((*this)[index].id());
    slots_.erase(slots_.begin() + index);
}

void LineSequence::clear() {
    byId_.clear();
    slots_.clear();
}

void LineSequence::sort(const std::function<bool(const TGnlKalem&, const TGnlKalem&)>& less) {
    std::ranges::stable_sort(slots_, [&](const auto& left, const auto& right) { return less(*left, *right); });
}

} // namespace talvoren
