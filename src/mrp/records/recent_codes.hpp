#pragma once

#include "mrp/records/code.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace talvoren {

/// What the last few pairs of codes asked for found. Planning asks for the same item's list or stock again and again,
/// and for a parent's and a child's in turn. Codes of one kept text are one text, so a pair is told by its texts'
/// addresses, which the codes held here keep from being reused.
template <class Found, std::size_t size = 4>
class RecentCodes {
public:
    /// What the codes found when last asked for, or null when they were not asked for lately.
    const Found* find(const Code& first, const Code& second) const {
        for (const auto& entry : entries_)
            if (entry.known && &entry.first.str() == &first.str() && &entry.second.str() == &second.str())
                return &entry.found;
        return nullptr;
    }
    /// In place of the pair asked for longest ago.
    const Found& remember(const Code& first, const Code& second, Found found) {
        auto& entry = entries_[next_++ % size];
        entry = {.first = first, .second = second, .found = found, .known = true};
        return entry.found;
    }
    /// Forgets the pairs whose finding matches.
    void forget(auto&& matches) {
        for (auto& entry : entries_)
            if (entry.known && matches(entry.found)) entry = {};
    }

private:
    struct Entry {
        Code first;
        Code second;
        Found found{};
        bool known = false;
    };
    std::array<Entry, size> entries_;
    std::uint8_t next_ = 0;
};

} // namespace talvoren
