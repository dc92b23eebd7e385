#pragma once

#include "platform/base/checked.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace talvoren {

/// Records under text keys that compare as bytes, in a balanced tree. A record keeps its address for life, and its
/// index, the order in which it was added, until Reorganize. Equal keys keep the order in which they were added.
template <typename Record>
class TRecordTree {
    struct Entry {
        int index;
        Record record;
    };
    using Tree = std::multimap<std::string, Entry, std::less<>>;

public:
    static constexpr int none = -1;

    TRecordTree() = default;
    /// With the same indexes, empty slots among them.
    TRecordTree(const TRecordTree& other) : current_{other.current_} {
        for (const auto* slot : other.nodes_) nodes_.push_back(slot ? &*tree_.emplace(*slot) : nullptr);
    }
    TRecordTree(TRecordTree&& other) noexcept { swap(other); }
    TRecordTree& operator=(TRecordTree other) noexcept {
        swap(other);
        return *this;
    }

    /// Deleted records count until Reorganize.
    int Count() const { return static_cast<int>(nodes_.size()); }
    bool isDeleted(int index) const { return itemAt(nodes_, index) == nullptr; }
    /// EListError for an index that holds nothing.
    Record& Records(int index) { return node(index).second.record; }
    const Record& Records(int index) const { return node(index).second.record; }
    const std::string& Key(int index) const { return node(index).first; }

    /// The index of the key, or `none`.
    int Find(std::string_view key) const {
        const auto found = tree_.lower_bound(key);
        return found != tree_.end() && found->first == key ? found->second.index : none;
    }
    /// The index of the greatest key at or below the given one, or `none`.
    int FindFloor(std::string_view key) const {
        const auto above = tree_.upper_bound(key);
        return above == tree_.begin() ? none : Find(std::prev(above)->first);
    }
    /// The record of the key, or null.
    Record* find(std::string_view key) { return const_cast<Record*>(std::as_const(*this).find(key)); }
    const Record* find(std::string_view key) const {
        const int index = Find(key);
        return index == none ? nullptr : &Records(index);
    }

    /// Makes the key's record the current one; after a miss there is none.
    bool Locate(std::string_view key) {
        current_ = Find(key);
        return current_ != none;
    }
    int CurrentIndex() const { return current_; }
    Record& CurrentRecord() { return Records(current_); }

    /// Adds the record, even beside one of the same key, and makes it the current one.
    Record& AddRecord(std::string key, Record record) {
        nodes_.push_back(&*tree_.emplace(std::move(key), Entry{Count(), std::move(record)}));
        current_ = Count() - 1;
        return CurrentRecord();
    }
    /// The key's record: the one it has already, or else the given one.
    Record& Add(std::string_view key, Record record = {}) {
        return Locate(key) ? CurrentRecord() : AddRecord(std::string{key}, std::move(record));
    }

    /// Leaves an empty slot, so that no other index changes.
    void Delete(int index) {
        auto position = tree_.lower_bound(Key(index));
        while (position->second.index != index) ++position;
        tree_.erase(position);
        nodes_[static_cast<std::size_t>(index)] = nullptr;
        if (current_ == index) current_ = none;
    }
    /// Drops the empty slots and the later records of equal keys, and numbers the rest anew.
    void Reorganize() {
        for (int index = 0; index < Count(); ++index)
            if (!isDeleted(index) && Find(Key(index)) != index) Delete(index);
        std::erase(nodes_, nullptr);
        for (int index = 0; index < Count(); ++index) node(index).second.index = index;
        current_ = none;
    }
    void Clear() {
        tree_.clear();
        nodes_.clear();
        current_ = none;
    }

    /// Calls visit(key, record) in the order of the keys.
    void Walk(auto&& visit) {
        for (auto& [key, entry] : tree_) visit(key, entry.record);
    }
    void Walk(auto&& visit) const {
        for (const auto& [key, entry] : tree_) visit(key, entry.record);
    }

private:
    using Node = typename Tree::value_type;

    Node& node(int index) const {
        if (isDeleted(index)) throw EListError{index};
        return *nodes_[static_cast<std::size_t>(index)];
    }
    void swap(TRecordTree& other) noexcept {
        tree_.swap(other.tree_);
        nodes_.swap(other.nodes_);
        std::swap(current_, other.current_);
    }

    Tree tree_;
    std::vector<Node*> nodes_;
    int current_ = none;
};

/// A text under each key.
using TBinaryTree = TRecordTree<std::string>;

} // namespace talvoren
