#pragma once

#include "platform/db/connection.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>

namespace talvoren::tsql {

struct EmbeddedOptions {
    /// Holds one file for each database.
    std::filesystem::path folder;
    /// Empty for none, as for CREATE DATABASE. A missing database is an error, never a new file.
    std::string database;
    /// Connections opened on one thread with the same folder and the same non-empty key share one handle, and with it
    /// the transaction and the session context. A company session gives all its connections one key.
    std::string sessionKey;
    bool readOnly = false;
    /// How long a writer waits for its turn.
    std::chrono::milliseconds lockTimeout{30'000};
    /// The KiB that a file may grow to, 0 for any; a write that needs more fails as on a full disk. Connections that
    /// share a handle have the first one's.
    std::int64_t sizeLimit = 0;
};

/// A connection that runs SQL Server's dialect on SQLite.
std::unique_ptr<db::Connection> connect(const EmbeddedOptions& options);

/// Sees each SQLite statement that the calling thread starts, triggers' and procedures' included, with SQLite's plan
/// for it: a line for each step, as EXPLAIN QUERY PLAN words them ("SCAN T", "SEARCH T USING INDEX I (A=?)").
using PlanTrace = std::function<void(std::string_view sql, std::span<const std::string> plan)>;

/// Traces plans while it lives. It is for looking at what a piece of work costs: each statement is explained anew.
class [[nodiscard]] PlanTraceScope {
public:
    explicit PlanTraceScope(PlanTrace trace);
    ~PlanTraceScope();
    PlanTraceScope(const PlanTraceScope&) = delete;
    PlanTraceScope& operator=(const PlanTraceScope&) = delete;

private:
    PlanTrace trace_;
    const PlanTrace* outer_;
};

/// Sees each SQLite statement that the calling thread runs, as it ends, with the steps of SQLite's machine that it took
/// since it started: a measure of the rows it read, beside the plan that says how it reads them.
using StepCount = std::function<void(std::string_view sql, std::int64_t steps)>;

/// Counts steps while it lives.
class [[nodiscard]] StepCountScope {
public:
    explicit StepCountScope(StepCount count);
    ~StepCountScope();
    StepCountScope(const StepCountScope&) = delete;
    StepCountScope& operator=(const StepCountScope&) = delete;

private:
    StepCount count_;
    const StepCount* outer_;
};

} // namespace talvoren::tsql
