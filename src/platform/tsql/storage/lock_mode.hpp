#pragma once

#include <optional>
#include <string_view>

namespace talvoren::tsql {

enum class LockMode { intentShared, shared, update, intentExclusive, exclusive };
enum class LockOwner { transaction, session };
/// The return codes of sp_getapplock.
enum class LockResult { granted = 0, grantedAfterWait = 1, timedOut = -1, deadlock = -3, invalidCall = -999 };

/// By the words of @LockMode and @LockOwner, in any case.
std::optional<LockMode> findLockMode(std::string_view name);
std::optional<LockOwner> findLockOwner(std::string_view name);

} // namespace talvoren::tsql
