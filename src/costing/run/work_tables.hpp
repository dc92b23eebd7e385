#pragma once

#include "core/data/query.hpp"

namespace talvoren {

// The run collects a month's cost rows and consumption detail in two work tables. On SQL Server they are global
// temporary tables named after the session's branch, which the run creates; elsewhere tables of the schema. They
// carry a blank at each end and go into statements as they are.

SqlText MaliyetCalismaTablosuAdi();
SqlText SarfCalismaTablosuAdi();
/// SQL Server: creates each table with its indexes, or empties the one that a failed run left.
void MaliyetCalismaTablosuHazirla(TXQuery& query);
void SarfCalismaTablosuHazirla(TXQuery& query);
/// SQL Server: the consumption table first. A table that is not there is no fault.
void CalismaTablolariniKaldir(TXQuery& query);

/// Marks the session as one that runs a cost calculation, for the database's own objects, for as long as it lives.
class [[nodiscard]] CostSessionMarks {
public:
    explicit CostSessionMarks(TXQuery& query);
    /// Clears the marks also when the run failed, so that the shared connection does not skip checks afterwards.
    ~CostSessionMarks();
    CostSessionMarks(const CostSessionMarks&) = delete;
    CostSessionMarks& operator=(const CostSessionMarks&) = delete;

private:
    TXQuery& query_;
};

/// One cost run at a time in a company: the runs of one company would share the work tables, the generated
/// procedures and the month's cost rows. A second run is refused at once; the lock goes with the run. It is an
/// application lock of the session on SQL Server and a user lock of DBMS_LOCK on Oracle.
class [[nodiscard]] CostRunLock {
public:
    explicit CostRunLock(TXQuery& query);
    ~CostRunLock();
    CostRunLock(const CostRunLock&) = delete;
    CostRunLock& operator=(const CostRunLock&) = delete;

private:
    void takeOnOracle();

    TXQuery& query_;
    std::string resource_;
    bool held_ = false;
};

/// The number of the company's lock on Oracle, from 0 to 1073741823.
std::int32_t OracleCostLockId(std::string_view resource);

} // namespace talvoren
