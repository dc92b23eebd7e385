#pragma once

#include <memory>

namespace talvoren {

/// A record that most of its owners leave empty, held only once something is written to it: until then it reads as
/// the empty record, and takes a pointer's room. Copies are deep, as the record's own would be.
template <typename Record>
class LazyRecord {
public:
    LazyRecord() = default;
    LazyRecord(const Record& record) : held_{std::make_unique<Record>(record)} {}
    LazyRecord(const LazyRecord& other) : held_{other.held_ ? std::make_unique<Record>(*other.held_) : nullptr} {}
    LazyRecord(LazyRecord&&) noexcept = default;
    LazyRecord& operator=(const LazyRecord& other) {
        if (this != &other) held_ = other.held_ ? std::make_unique<Record>(*other.held_) : nullptr;
        return *this;
    }
    LazyRecord& operator=(LazyRecord&&) noexcept = default;

    /// Reading never makes the record.
    const Record& get() const { return held_ ? *held_ : empty(); }
    const Record* operator->() const { return &get(); }
    /// Makes the record, empty, on the first write.
    Record& edit() {
        if (!held_) held_ = std::make_unique<Record>();
        return *held_;
    }
    void clear() { held_.reset(); }
    bool held() const { return held_ != nullptr; }
    /// Lets an empty record go, as one that was read and found so.
    void dropIfEmpty() {
        if (held_ && *held_ == empty()) held_.reset();
    }

    bool operator==(const LazyRecord& other) const { return get() == other.get(); }

private:
    static const Record& empty() {
        static const Record none{};
        return none;
    }

    std::unique_ptr<Record> held_;
};

} // namespace talvoren
