#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace talvoren {

/// A record that copies of its owner share until one of them writes to it: the write first takes a record of its own,
/// so that no other copy ever sees it, and a copy behaves as a deep one. Until something is written it reads as the
/// empty record and takes a pointer's room, so it suits a record that most owners leave empty too.
template <typename Record>
class SharedRecord {
public:
    SharedRecord() = default;
    SharedRecord(const Record& record) : held_{make(record)} {}
    SharedRecord(const SharedRecord& other) noexcept : held_{other.held_} { hold(); }
    SharedRecord(SharedRecord&& other) noexcept : held_{std::exchange(other.held_, nullptr)} {}
    SharedRecord& operator=(SharedRecord other) noexcept {
        std::swap(held_, other.held_);
        return *this;
    }
    ~SharedRecord() { release(); }

    /// Reading never makes the record.
    const Record& get() const { return held_ ? held_->record : empty(); }
    const Record* operator->() const { return &get(); }
    /// Makes the record, empty, on the first write, and takes one of its own when another copy shares it.
    Record& edit() {
        if (!held_)
            held_ = make(Record{});
        else if (shared())
            replace(make(held_->record));
        return held_->record;
    }
    /// Writes one member, and takes a record of its own only when the value is not the one it has.
    template <typename T, typename Value>
    void set(T Record::* member, Value&& value) {
        if (!(get().*member == value)) edit().*member = std::forward<Value>(value);
    }
    /// Takes the values, and stays shared when they are the ones it has.
    void assign(Record record) {
        if (record == get()) return;
        if (held_ && !shared())
            held_->record = std::move(record);
        else
            replace(make(std::move(record)));
    }
    void clear() { *this = {}; }
    bool held() const { return held_ != nullptr; }
    /// Lets an empty record go, as one that was read and found so.
    void dropIfEmpty() {
        if (held_ && held_->record == empty()) clear();
    }
    /// Shares the other's record, as a copy would, when both hold the same values.
    void shareIfEqual(const SharedRecord& other) {
        if (held_ != other.held_ && get() == other.get()) *this = other;
    }
    bool sharedWith(const SharedRecord& other) const { return held_ == other.held_; }

    bool operator==(const SharedRecord& other) const { return held_ == other.held_ || get() == other.get(); }

private:
    // The count sits in the record's own block, so that a holder takes one pointer and the block no more than it must.
    struct Holder {
        explicit Holder(Record given) : record{std::move(given)} {}
        Record record;
        std::atomic<long> holders{1};
    };

    static Holder* make(Record record) { return std::make_unique<Holder>(std::move(record)).release(); }
    static const Record& empty() {
        static const Record none{};
        return none;
    }

    bool shared() const { return held_->holders.load(std::memory_order_acquire) > 1; }
    void hold() const noexcept {
        if (held_) held_->holders.fetch_add(1, std::memory_order_relaxed);
    }
    void release() noexcept {
        auto* const left = std::exchange(held_, nullptr);
        if (left && left->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            const std::unique_ptr<Holder> last{left};
        }
    }
    void replace(Holder* own) noexcept {
        release();
        held_ = own;
    }

    Holder* held_ = nullptr;
};

} // namespace talvoren
