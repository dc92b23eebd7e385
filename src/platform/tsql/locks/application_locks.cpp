/*
 * Grants named locks between sessions by locking bytes of a shared file, whose places are computed
 * from the resource name. A request is tried under a guard byte; if it fails, it is either refused
 * as a deadlock or repeated until the deadline. The list of grants records what this session holds
 * and decides when a byte may be unlocked.
 */
#include "platform/tsql/locks/application_locks.hpp"

#include "platform/base/letter_case.hpp"
#include "platform/base/scope.hpp"

#include <algorithm>
#include <array>

namespace talvoren::tsql {
namespace {

// In the order of LockMode.
constexpr std::array<std::string_view, 5> modeNames{"IntentShared", "Shared", "Update", "IntentExclusive", "Exclusive"};
// The row is the mode asked for, the column the mode held by another. Update goes with Shared but
// not with a second Update.
constexpr bool compatible[modeNames.size()][modeNames.size()] = {
    {true, true, true, true, false},   {true, true, true, false, false},    {true, true, false, false, false},
    {true, false, false, true, false}, {false, false, false, false, false},
};

/// Above all the write lock's tickets.
constexpr std::int64_t firstByte = std::int64_t{1} << 62;
// The slot after those of the modes.
constexpr std::size_t guardSlot = modeNames.size();
constexpr std::uint64_t anyThread = 0;

/// A resource has a byte for each mode, which all its holders in that mode lock, and one that guards the granting.
/// A holder locks a like byte for its thread too. The hash (FNV-1a) must be the same in every process.
std::int64_t byteOf(std::string_view resource, std::size_t slot, std::uint64_t thread) {
    std::uint64_t hash = 0xCBF2'9CE4'8422'2325 ^ thread;
    for (const char byte : resource) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100'0000'01B3;
    // The shifts clear three low bits for the slot, 0 to 5, and keep the hash below 2^61, so the
    // sum stays positive in 64 bits.
    return firstByte + static_cast<std::int64_t>((hash >> 6 << 3) + slot);
}

} // namespace

std::optional<LockMode> findLockMode(std::string_view name) {
    for (std::size_t index = 0; index < modeNames.size(); ++index)
        if (sameText(modeNames[index], name)) return static_cast<LockMode>(index);
    return std::nullopt;
}

std::optional<LockOwner> findLockOwner(std::string_view name) {
    if (sameText(name, "Transaction")) return LockOwner::transaction;
    return sameText(name, "Session") ? std::optional{LockOwner::session} : std::nullopt;
}

LockResult ApplicationLocks::acquire(std::string_view resource, LockMode mode, Holder holder,
                                     LockClock::time_point deadline) {
    const auto slot = static_cast<std::size_t>(mode);
    const auto thread = threadMark();
    const Grant grant{std::string{resource}, mode, holder, byteOf(resource, slot, anyThread),
                      byteOf(resource, slot, thread)};
    if (tryGrant(grant)) return LockResult::granted;
    // A wait for another session of this very thread could not end, as the thread would be asleep.
    // With no time to wait, the plain timeout is the answer.
    if (deadline > LockClock::now() && conflicts(resource, mode, thread)) return LockResult::deadlock;
    return file_.waitUntil(deadline, [&] { return tryGrant(grant); }) ? LockResult::grantedAfterWait
                                                                      : LockResult::timedOut;
}

bool ApplicationLocks::release(std::string_view resource, Holder holder) {
    // From the newest grant back, and only one, so a lock acquired twice must be released twice.
    for (auto index = grants_.size(); index-- > 0;) {
        if (grants_[index].resource != resource || grants_[index].holder != holder) continue;
        remove(index);
        return true;
    }
    return false;
}

void ApplicationLocks::releaseAll(const std::function<bool(Holder)>& ends) noexcept {
    // Backwards, because remove() closes the gap and would shift grants not yet visited.
    for (auto index = grants_.size(); index-- > 0;)
        if (ends(grants_[index].holder)) remove(index);
}

bool ApplicationLocks::anyExclusive() const {
    return std::ranges::count(grants_, LockMode::exclusive, &Grant::mode) != 0;
}

bool ApplicationLocks::tryGrant(const Grant& grant) {
    const auto guard = byteOf(grant.resource, guardSlot, anyThread);
    // Without the guard two sessions could both find no conflict and then both lock.
    file_.lock(guard);
    const ScopeExit unguard{[&] { file_.unlock(guard); }};
    if (conflicts(grant.resource, grant.mode, anyThread)) return false;
    file_.lockShared(grant.modeByte);
    file_.lockShared(grant.threadByte);
    grants_.push_back(grant);
    return true;
}

bool ApplicationLocks::conflicts(std::string_view resource, LockMode mode, std::uint64_t thread) const {
    for (std::size_t other = 0; other < modeNames.size(); ++other)
        if (!compatible[static_cast<std::size_t>(mode)][other] && file_.lockedByOthers(byteOf(resource, other, thread)))
            return true;
    return false;
}

void ApplicationLocks::remove(std::size_t index) noexcept {
    // Taken out before the bytes are counted, so the count covers only the other grants.
    const auto grant = std::move(grants_[index]);
    grants_.erase(grants_.begin() + static_cast<std::ptrdiff_t>(index));
    // Grants can share a byte, and one unlock frees it for all of them, so it goes only with the
    // last. Waiters are woken after that, to find it free.
    for (const auto byte : {&Grant::threadByte, &Grant::modeByte})
        if (std::ranges::count(grants_, grant.*byte, byte) == 0) file_.unlock(grant.*byte);
    file_.announceRelease();
}

} // namespace talvoren::tsql
