#include "documents/model/line_text.hpp"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace talvoren::detail {
namespace {

/// The texts in use. An entry whose last holder has let it go stays until that holder takes it out, and a text
/// asked for meanwhile gets a new entry.
struct Pool {
    std::mutex mutex;
    std::unordered_map<std::string_view, PooledText*> entries;
};

/// Lines may outlive every other static object, so the pool is never destroyed.
Pool& pool() {
    static Pool* const shared = std::make_unique<Pool>().release();
    return *shared;
}

bool holdIfAlive(const PooledText& entry) {
    auto holders = entry.holders.load(std::memory_order_relaxed);
    while (holders != 0 && !entry.holders.compare_exchange_weak(holders, holders + 1, std::memory_order_relaxed)) {
    }
    return holders != 0;
}

} // namespace

const PooledText* pooledText(std::string_view text) {
    if (text.empty()) return nullptr;
    auto& texts = pool();
    const std::scoped_lock lock{texts.mutex};
    const auto found = texts.entries.find(text);
    if (found != texts.entries.end()) {
        if (holdIfAlive(*found->second)) return found->second;
        texts.entries.erase(found);
    }
    auto entry = std::make_unique<PooledText>();
    entry->text = text;
    texts.entries.emplace(entry->text, entry.get());
    return entry.release();
}

void releasePooledText(const PooledText* entry) noexcept {
    if (!entry || entry->holders.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    const std::unique_ptr<const PooledText> gone{entry};
    auto& texts = pool();
    const std::scoped_lock lock{texts.mutex};
    const auto found = texts.entries.find(entry->text);
    if (found != texts.entries.end() && found->second == entry) texts.entries.erase(found);
}

} // namespace talvoren::detail
