#include "mrp/records/code.hpp"

#include "platform/base/mutex.hpp"

#include <memory>
#include <unordered_map>

namespace talvoren {
namespace {

/// The kept texts, by their text. Runs on several sessions' threads share it.
struct Keeper {
    Mutex mutex;
    std::unordered_map<std::string_view, std::unique_ptr<Code::Kept>> kept GUARDED_BY(mutex);
};

Keeper& keeper() {
    static Keeper instance;
    return instance;
}

const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

} // namespace

Code::Code(std::string_view text) {
    if (text.empty()) return;
    auto& pool = keeper();
    MutexLock lock{pool.mutex};
    auto found = pool.kept.find(text);
    if (found == pool.kept.end()) {
        auto made = std::make_unique<Kept>();
        made->text = text;
        const std::string_view key{made->text}; // the key views the kept text, not the caller's
        found = pool.kept.emplace(key, std::move(made)).first;
    }
    kept_ = found->second.get();
    kept_->holders.fetch_add(1, std::memory_order_relaxed);
}

Code::Code(const Code& other) noexcept : kept_{other.kept_} {
    if (kept_) kept_->holders.fetch_add(1, std::memory_order_relaxed);
}

Code& Code::operator=(const Code& other) noexcept {
    if (kept_ == other.kept_) return *this;
    if (other.kept_) other.kept_->holders.fetch_add(1, std::memory_order_relaxed);
    release(kept_);
    kept_ = other.kept_;
    return *this;
}

Code& Code::operator=(Code&& other) noexcept {
    if (this == &other) return *this;
    release(kept_);
    kept_ = other.kept_;
    other.kept_ = nullptr;
    return *this;
}

Code::~Code() {
    release(kept_);
}

const std::string& Code::str() const {
    return kept_ ? kept_->text : emptyText();
}

void Code::release(Kept* kept) {
    if (!kept) return;
    // A holder that is not the last leaves without the lock: the count stays above 0, so no one erases the text, and
    // whoever finds it adds to the count under the lock.
    for (auto holders = kept->holders.load(std::memory_order_relaxed); holders > 1;)
        if (kept->holders.compare_exchange_weak(holders, holders - 1, std::memory_order_acq_rel)) return;
    auto& pool = keeper();
    // Dropped under the lock, so that no one finds the text between its last holder leaving and its erasure.
    MutexLock lock{pool.mutex};
    if (kept->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) pool.kept.erase(std::string_view{kept->text});
}

std::size_t Code::keptCount() {
    auto& pool = keeper();
    MutexLock lock{pool.mutex};
    return pool.kept.size();
}

} // namespace talvoren
