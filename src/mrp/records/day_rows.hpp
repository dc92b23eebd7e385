#pragma once

#include "mrp/records/result_rows.hpp"

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace talvoren {

/// The day rows of a run under their keys (`MRPAnahtari`), in the order of the keys as texts compared by bytes, as a
/// `TRecordTree` keeps them. A large run holds hundreds of thousands of rows, most of an item sharing its key's head:
/// the head (item and configuration) is kept once for all its days, and a row holds only its eight date digits, so a
/// key costs no allocation of its own. A row keeps its address for life and its index, the order in which it was
/// added, until Reorganize; equal keys keep the order in which they were added.
class TMRPSatirlari {
public:
    static constexpr int none = -1;

    /// Deleted rows count until Reorganize.
    int Count() const { return static_cast<int>(nodes_.size()); }
    bool isDeleted(int index) const;
    /// EListError for an index that holds nothing.
    TMRPRec& Records(int index) { return node(index).second.record; }
    const TMRPRec& Records(int index) const { return node(index).second.record; }

    /// The index of the key, or `none`.
    int Find(std::string_view key) const;
    /// The index of the greatest key at or below the given one, or `none`.
    int FindFloor(std::string_view key) const;
    /// The row of the key, or null.
    TMRPRec* find(std::string_view key);
    const TMRPRec* find(std::string_view key) const;

    /// Adds the row, even beside one of the same key.
    TMRPRec& AddRecord(std::string_view key, TMRPRec record);
    /// Leaves an empty slot, so that no other index changes.
    void Delete(int index);
    /// Drops the empty slots and the later rows of equal keys, and numbers the rest anew.
    void Reorganize();
    void Clear();

    /// Calls visit(key, row) in the order of the keys; the key is a text of the visit's alone.
    void Walk(auto&& visit) {
        std::string key;
        for (auto& [place, entry] : tree_) visit(textOf(place, key), entry.record);
    }
    void Walk(auto&& visit) const {
        std::string key;
        for (const auto& [place, entry] : tree_) visit(textOf(place, key), entry.record);
    }

private:
    static constexpr std::size_t dayWidth = 8;
    /// A key: its head, shared by the rows of an item, and its date digits.
    struct Place {
        const std::string* head;
        std::array<char, dayWidth> day;
    };
    /// A key as it is asked for, cut the same way.
    struct Probe {
        std::string_view head, day;
    };
    struct Order {
        using is_transparent = void;
        bool operator()(const Place& left, const Place& right) const { return less(parts(left), parts(right)); }
        bool operator()(const Place& left, const Probe& right) const { return less(parts(left), right); }
        bool operator()(const Probe& left, const Place& right) const { return less(left, parts(right)); }
        /// As the whole texts compare: heads of one width, which the codes padded to their widths give, compare
        /// alone first.
        static bool less(const Probe& left, const Probe& right) {
            if (left.head.size() != right.head.size()) return lessJoined(left, right);
            const int heads = left.head.compare(right.head);
            return heads != 0 ? heads < 0 : left.day < right.day;
        }
        static bool lessJoined(const Probe& left, const Probe& right);
    };
    struct Entry {
        int index;
        TMRPRec record;
    };
    using Tree = std::multimap<Place, Entry, Order>;
    using Node = Tree::value_type;

    static Probe parts(const Place& place) { return {*place.head, {place.day.data(), place.day.size()}}; }
    static Probe probeOf(std::string_view key);
    static const std::string& textOf(const Place& place, std::string& key);
    Node& node(int index) const;
    int indexOf(Tree::const_iterator found, const Probe& key) const;

    std::set<std::string, std::less<>> heads_;
    Tree tree_;
    std::vector<Node*> nodes_;
};

} // namespace talvoren
