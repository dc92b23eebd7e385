#pragma once

#include "mrp/records/code.hpp"
#include "platform/base/spreading.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

namespace talvoren {

/// A pair of codes told by their kept texts' addresses.
using CodePairKey = std::pair<const std::string*, const std::string*>;

/// What each pair of codes asked for found, for as long as it is not forgotten. Codes of one kept text are one text,
/// so a pair is told by its texts' addresses, which the codes held here keep from being reused: no key is built.
template <class Found>
class CodePairs {
public:
    using Key = CodePairKey;

    static Key keyOf(const Code& first, const Code& second) { return {&first.str(), &second.str()}; }

    /// What the codes found when asked for, or null when they were not.
    Found* find(const Code& first, const Code& second) {
        const auto found = entries_.find(keyOf(first, second));
        return found == entries_.end() ? nullptr : &found->second.found;
    }
    Found& remember(const Code& first, const Code& second, Found found) {
        return entries_.insert_or_assign(keyOf(first, second), Entry{first, second, std::move(found)})
            .first->second.found;
    }
    void forget(const Key& key) { entries_.erase(key); }
    void clear() { entries_.clear(); }

private:
    struct Entry {
        Code first;
        Code second;
        Found found;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const {
            // A text's address says nothing in its low bits, which the allocator's alignment leaves zero.
            constexpr unsigned alignmentBits = 4;
            const auto first = reinterpret_cast<std::uintptr_t>(key.first) >> alignmentBits;
            const auto second = reinterpret_cast<std::uintptr_t>(key.second) >> alignmentBits;
            return static_cast<std::size_t>(first * goldenMultiplier ^ second);
        }
    };
    std::unordered_map<Key, Entry, Hash> entries_;
};

} // namespace talvoren
