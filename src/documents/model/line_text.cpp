#include "documents/model/line_text.hpp"

#include "platform/base/errors.hpp"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace talvoren::detail {

// Zero until a block is first needed, so that the table takes no memory beyond the blocks in use.
std::atomic<const PooledText**> pooledBlocks[pooledNumbers >> pooledBlockBits];

namespace {

constexpr std::uint32_t blockSize = std::uint32_t{1} << pooledBlockBits;

/// The texts in use. An entry whose last holder has let it go stays until that holder takes it out, and a text
/// asked for meanwhile gets a new entry.
struct Pool {
    std::mutex mutex;
    std::unordered_map<std::string_view, PooledText*> entries;
    std::vector<std::uint32_t> freeNumbers;
    std::uint32_t nextNumber = 1;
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

const PooledText*& slotOf(std::uint32_t number) {
    auto& block = pooledBlocks[number >> pooledBlockBits];
    auto* slots = block.load(std::memory_order_relaxed);
    if (!slots) {
        slots = std::make_unique<const PooledText*[]>(blockSize).release();
        block.store(slots, std::memory_order_release);
    }
    return slots[number & (blockSize - 1)];
}

/// Under the pool's lock.
std::uint32_t numberFor(Pool& texts) {
    if (!texts.freeNumbers.empty()) {
        const auto number = texts.freeNumbers.back();
        texts.freeNumbers.pop_back();
        return number;
    }
    if (texts.nextNumber == pooledNumbers) throw Exception{"Too many different texts in the lines."};
    return texts.nextNumber++;
}

} // namespace

std::uint32_t pooledText(std::string_view text) {
    if (text.empty()) return 0;
    auto& texts = pool();
    const std::scoped_lock lock{texts.mutex};
    const auto found = texts.entries.find(text);
    if (found != texts.entries.end()) {
        if (holdIfAlive(*found->second)) return found->second->number;
        texts.entries.erase(found);
    }
    auto entry = std::make_unique<PooledText>();
    entry->text = text;
    entry->number = numberFor(texts);
    slotOf(entry->number) = entry.get();
    texts.entries.emplace(entry->text, entry.get());
    return entry.release()->number;
}

void releasePooledText(std::uint32_t number) noexcept {
    const auto* entry = pooledEntry(number);
    if (!entry || entry->holders.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    const std::unique_ptr<const PooledText> gone{entry};
    auto& texts = pool();
    const std::scoped_lock lock{texts.mutex};
    const auto found = texts.entries.find(entry->text);
    if (found != texts.entries.end() && found->second == entry) texts.entries.erase(found);
    slotOf(number) = nullptr;
    texts.freeNumbers.push_back(number);
}

} // namespace talvoren::detail
