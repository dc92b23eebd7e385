#include "core/data/run_lock.hpp"

#include "core/data/errors.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"

#include <fmt/core.h>

namespace talvoren {

RunLock::RunLock(TXQuery& query, std::string_view kind, std::string refusal)
    : query_{query}, resource_{fmt::format("{}_{}", kind, session().VeriTabaniAdi)}, refusal_{std::move(refusal)} {
    if (onOracle()) {
        takeOnOracle(kind);
        return;
    }
    if (!onSqlServer()) return;
    query_.OpenSQL(sql("Declare @Result Int\r\n"
                       "exec @Result = sp_getapplock @Resource = {}, @LockOwner='Session', @LockMode = 'Exclusive', "
                       "@LockTimeout = 0\r\n"
                       "Select @Result",
                       resource_));
    if (query_.Fields(0).AsInteger() < 0) RaiseWarning(refusal_);
    held_ = true;
}

// A user lock of the session, numbered by its name: allocating one by the name would commit the caller's work. It is
// kept across commits, and a session that holds it already (4) is let through without taking it again.
void RunLock::takeOnOracle(std::string_view kind) {
    const auto alreadyHeld = fmt::format("{} LOCK HELD", kind);
    try {
        query_.ExecSQL(sql("DECLARE R INTEGER; BEGIN R := DBMS_LOCK.REQUEST(ID => {}, LOCKMODE => DBMS_LOCK.X_MODE, "
                           "TIMEOUT => 0, RELEASE_ON_COMMIT => FALSE); IF R = 4 THEN RAISE_APPLICATION_ERROR(-20000, "
                           "{}); END IF; IF R <> 0 THEN RAISE_APPLICATION_ERROR(-20000, {}); END IF; END;",
                           OracleLockId(resource_), SqlQuote(alreadyHeld), SqlQuote(refusal_)));
    } catch (const EAKVDBError& refusal) {
        if (refusal.cause().starts_with(alreadyHeld)) return;
        RaiseWarning(refusal_);
    }
    held_ = true;
}

RunLock::~RunLock() {
    if (!held_) return;
    try {
        if (onOracle())
            query_.ExecSQL(
                sql("DECLARE R INTEGER; BEGIN R := DBMS_LOCK.RELEASE(ID => {}); END;", OracleLockId(resource_)));
        else
            query_.ExecSQL(sql("exec sp_releaseapplock @Resource = {}, @LockOwner='Session'", resource_));
    } catch (const Exception&) {
        // Swallowed: the session's end releases it too.
    }
}

std::int32_t OracleLockId(std::string_view resource) {
    // FNV-1a over the name, which Oracle does not tell apart by case, within DBMS_LOCK's range for users' locks.
    std::uint32_t hash = 2166136261U;
    for (const unsigned char each : upperAscii(resource)) hash = (hash ^ each) * 16777619U;
    return static_cast<std::int32_t>(hash % 1073741824U);
}

} // namespace talvoren
