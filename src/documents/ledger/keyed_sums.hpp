#pragma once

#include <map>
#include <vector>

namespace talvoren {

/// Amounts and quantities added up under keys, in the order in which the keys first came.
template <typename Key>
class KeyedSums {
public:
    struct Entry {
        Key key;
        double amount = 0;
        double quantity = 0;
    };

    void add(const Key& key, double amount, double quantity = 0) {
        const auto [place, isNew] = indexes_.try_emplace(key, entries_.size());
        if (isNew) entries_.push_back({key});
        entries_[place->second].amount += amount;
        entries_[place->second].quantity += quantity;
    }

    double total() const {
        double sum = 0;
        for (const auto& entry : entries_) sum += entry.amount;
        return sum;
    }

    /// Rounds each amount, and has the first one that is not 0 take whatever keeps them from adding up to `wanted`.
    void settleOn(double wanted, const auto& round) {
        if (entries_.empty()) return;
        Entry* first = nullptr;
        for (auto& entry : entries_) {
            entry.amount = round(entry.amount);
            if (!first && entry.amount != 0) first = &entry;
        }
        (first ? *first : entries_.front()).amount += round(wanted - total());
    }

    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::map<Key, std::size_t> indexes_;
};

} // namespace talvoren
