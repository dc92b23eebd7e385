#pragma once

#include "core/data/query.hpp"
#include "core/data/run_lock.hpp"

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
/// procedures and the month's cost rows. The stock cost run and the cost-accounting run take the same lock.
class [[nodiscard]] CostRunLock : public RunLock {
public:
    explicit CostRunLock(TXQuery& query);
};

} // namespace talvoren
