#pragma once

#include <memory>

namespace talvoren {

/// A record that copies of its owner share until one of them writes to it: the write first takes a record of its own,
/// so that no other copy ever sees it, and a copy behaves as a deep one. Until something is written it reads as the
/// empty record and takes a pointer's room, so it suits a record that most owners leave empty too.
template <typename Record>
class SharedRecord {
public:
    SharedRecord() = default;
    SharedRecord(const Record& record) : held_{std::make_shared<Record>(record)} {}

    /// Reading never makes the record.
    const Record& get() const { return held_ ? *held_ : empty(); }
    const Record* operator->() const { return &get(); }
    /// Makes the record, empty, on the first write, and takes one of its own when another copy shares it.
    Record& edit() {
        if (!held_)
            held_ = std::make_shared<Record>();
        else if (held_.use_count() > 1)
            held_ = std::make_shared<Record>(*held_);
        return *held_;
    }
    /// Writes one member, and takes a record of its own only when the value is not the one it has.
    template <typename T, typename Value>
    void set(T Record::* member, Value&& value) {
        if (!(get().*member == value)) edit().*member = std::forward<Value>(value);
    }
    /// Takes the values, and stays shared when they are the ones it has.
    void assign(Record record) {
        if (record == get()) return;
        if (held_ && held_.use_count() == 1)
            *held_ = std::move(record);
        else
            held_ = std::make_shared<Record>(std::move(record));
    }
    void clear() { held_.reset(); }
    bool held() const { return held_ != nullptr; }
    /// Lets an empty record go, as one that was read and found so.
    void dropIfEmpty() {
        if (held_ && *held_ == empty()) held_.reset();
    }
    /// Shares the other's record, as a copy would, when both hold the same values.
    void shareIfEqual(const SharedRecord& other) {
        if (held_ != other.held_ && get() == other.get()) held_ = other.held_;
    }
    bool sharedWith(const SharedRecord& other) const { return held_ == other.held_; }

    bool operator==(const SharedRecord& other) const { return held_ == other.held_ || get() == other.get(); }

private:
    static const Record& empty() {
        static const Record none{};
        return none;
    }

    std::shared_ptr<Record> held_;
};

} // namespace talvoren
