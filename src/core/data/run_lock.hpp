#pragma once

#include "core/data/query.hpp"

namespace talvoren {

/// One run of a kind at a time in a company, across every process that works on it: runs of one kind share their
/// work rows, and a second would double or undo what the first writes. A second is refused at once, before it writes
/// anything, with the text that it is given. The lock is the session's and goes with the run, and with the session or
/// process that held it, however that ends: an application lock on SQL Server and on the embedded engine, a user lock
/// of DBMS_LOCK on Oracle; none elsewhere.
class [[nodiscard]] RunLock {
public:
    /// `kind` names the lock with the company's database: "MALIYET" is MALIYET_DEMO for DEMO.
    RunLock(TXQuery& query, std::string_view kind, std::string refusal);
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

private:
    void takeOnOracle(std::string_view kind);

    TXQuery& query_;
    std::string resource_;
    std::string refusal_;
    bool held_ = false;
};

/// The number of a lock on Oracle, from 0 to 1073741823.
std::int32_t OracleLockId(std::string_view resource);

} // namespace talvoren
