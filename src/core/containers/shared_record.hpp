#pragma once

#include <memory>

namespace talvoren {

/// A record that copies of its owner share until one of them writes to it: the write first takes a record of its own,
/// so that no other copy ever sees it. Until something is written it reads as the empty record.
template <typename Record>
class SharedRecord {
public:
    SharedRecord() = default;

    const Record& get() const { return held_ ? *held_ : empty(); }
    const Record* operator->() const { return &get(); }
    /// Takes a record of its own first when another copy shares it, and makes it, empty, on the first write.
    Record& edit() {
        if (!held_)
            held_ = std::make_shared<Record>();
        else if (held_.use_count() > 1)
            held_ = std::make_shared<Record>(*held_);
        return *held_;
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
