#include "core/data/cursors/cursor.hpp"

#include <algorithm>

namespace talvoren {

bool TKavrinADOQuery::Fetch(FetchKind kind) {
    const auto count = static_cast<std::ptrdiff_t>(rowCount());
    switch (kind) {
    case FetchKind::current: break;
    case FetchKind::first: position_ = 0; break;
    case FetchKind::next: position_ = std::min(position_ + 1, count); break;
    case FetchKind::prior: position_ = std::max<std::ptrdiff_t>(position_ - 1, -1); break;
    case FetchKind::last: position_ = count - 1; break;
    }
    return position_ >= 0 && position_ < count;
}

} // namespace talvoren
