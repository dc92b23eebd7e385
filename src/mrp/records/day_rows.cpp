/*
 * Keeps day rows in a tree ordered by key and, beside it, a list of pointers to the tree's nodes
 * by index. Each key is cut into a head, stored once in heads_, and its last eight characters.
 * Searches go through the tree and return the index stored in the entry, while access by index
 * goes through nodes_. The two must change together, as AddRecord, Delete and Reorganize do.
 */
#include "mrp/records/day_rows.hpp"

#include "platform/base/checked.hpp"

#include <algorithm>
#include <stdexcept>

namespace talvoren {
namespace {

/// The byte of a key given in two parts.
unsigned char byteAt(std::string_view head, std::string_view day, std::size_t at) {
    return static_cast<unsigned char>(at < head.size() ? head[at] : day[at - head.size()]);
}

} // namespace

// Heads of unequal length cannot be compared alone: "A" sorts before "A1", but with the day
// 20240101 behind both, the second byte is '2' against '1', so the key of "A1" comes first.
bool TMRPSatirlari::Order::lessJoined(const Probe& left, const Probe& right) {
    const auto leftSize = left.head.size() + left.day.size(), rightSize = right.head.size() + right.day.size();
    for (std::size_t at = 0; at < std::min(leftSize, rightSize); ++at) {
        const auto a = byteAt(left.head, left.day, at), b = byteAt(right.head, right.day, at);
        if (a != b) return a < b;
    }
    return leftSize < rightSize;
}

// A key of exactly eight characters is accepted and has an empty head.
TMRPSatirlari::Probe TMRPSatirlari::probeOf(std::string_view key) {
    if (key.size() < dayWidth) throw std::invalid_argument{"a day row's key ends in its date"};
    return {key.substr(0, key.size() - dayWidth), key.substr(key.size() - dayWidth)};
}

const std::string& TMRPSatirlari::textOf(const Place& place, std::string& key) {
    key.assign(*place.head);
    key.append(place.day.data(), place.day.size());
    return key;
}

bool TMRPSatirlari::isDeleted(int index) const {
    return itemAt(nodes_, index) == nullptr;
}

TMRPSatirlari::Node& TMRPSatirlari::node(int index) const {
    if (isDeleted(index)) throw EListError{index};
    return *nodes_[static_cast<std::size_t>(index)];
}

// lower_bound gives the first key not below the one sought, which may be a greater one, so both
// parts are checked for equality.
int TMRPSatirlari::indexOf(Tree::const_iterator found, const Probe& key) const {
    if (found == tree_.end()) return none;
    const auto place = parts(found->first);
    return place.head == key.head && place.day == key.day ? found->second.index : none;
}

int TMRPSatirlari::Find(std::string_view key) const {
    const auto probe = probeOf(key);
    return indexOf(tree_.lower_bound(probe), probe);
}

int TMRPSatirlari::FindFloor(std::string_view key) const {
    const auto above = tree_.upper_bound(probeOf(key));
    if (above == tree_.begin()) return none;
    const auto floor = parts(std::prev(above)->first);
    // The step back lands on the last of several equal keys; this second search returns the first,
    // the same row Find gives.
    return indexOf(tree_.lower_bound(floor), floor);
}

TMRPRec* TMRPSatirlari::find(std::string_view key) {
    const int index = Find(key);
    return index == none ? nullptr : &Records(index);
}

const TMRPRec* TMRPSatirlari::find(std::string_view key) const {
    const int index = Find(key);
    return index == none ? nullptr : &Records(index);
}

TMRPRec& TMRPSatirlari::AddRecord(std::string_view key, TMRPRec record) {
    const auto probe = probeOf(key);
    auto head = heads_.find(probe.head);
    if (head == heads_.end()) head = heads_.emplace(probe.head).first;
    // The pointer stays good because a set never moves its elements.
    Place place{.head = &*head, .day = {}};
    std::ranges::copy(probe.day, place.day.begin());
    // Count() is read before the list grows, so the entry's index is the slot it is about to take.
    nodes_.push_back(&*tree_.emplace(place, Entry{Count(), std::move(record)}));
    return nodes_.back()->second.record;
}

void TMRPSatirlari::Delete(int index) {
    const auto& place = node(index).first;
    // Equal keys stand side by side, so the search starts at the first and steps on to the entry
    // with this index.
    auto position = tree_.lower_bound(place);
    while (position->second.index != index) ++position;
    tree_.erase(position);
    nodes_[static_cast<std::size_t>(index)] = nullptr;
}

void TMRPSatirlari::Reorganize() {
    for (int index = 0; index < Count(); ++index) {
        if (isDeleted(index)) continue;
        const auto place = parts(node(index).first);
        // Rows 3 and 5 under one key: the search gives 3, so 5 is deleted. The slots are closed up
        // only after this loop, as Delete works by the old indexes.
        if (indexOf(tree_.lower_bound(place), place) != index) Delete(index);
    }
    std::erase(nodes_, nullptr);
    for (int index = 0; index < Count(); ++index) node(index).second.index = index;
}

void TMRPSatirlari::Clear() {
    tree_.clear();
    nodes_.clear();
    // Delete and Reorganize leave unused heads behind; only this drops them.
    heads_.clear();
}

} // namespace talvoren
