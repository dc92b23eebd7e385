/*
 * Measures what a dataset costs on a table of 150 columns: reading one row through the bare
 * connection and through TXQuery, and posting new rows through TXQuery. Each benchmark builds its
 * own WideTable, with a company and a session, before its timed loop, so the setup is not in the
 * figures.
 */
#include "core/data/query.hpp"
#include "core/data/transaction.hpp"
#include "platform/db/connection.hpp"
#include "support/company/test_session.hpp"

#include <benchmark/benchmark.h>

namespace talvoren {
namespace {

constexpr int columnCount = 150;

std::string columnName(int index) {
    return "SAHA_" + std::to_string(index);
}

/// A table as wide as a document's, with one row.
struct WideTable {
    WideTable() {
        std::string columns = "KOD VARCHAR(15) PRIMARY KEY";
        // Odd columns are numbers and even ones texts, so SAHA_99, read as a float below, holds 1.
        for (int index = 1; index < columnCount; ++index)
            columns += ", " + columnName(index) + (index % 2 ? " FLOAT DEFAULT 1" : " VARCHAR(15) DEFAULT 'x'");
        demo.execute("CREATE TABLE GENIS (" + columns + ")\nGO\nINSERT INTO GENIS (KOD) VALUES ('A')");
    }

    test::TestCompany demo;
    test::TestSession current{demo};
};

/// What the database alone costs; the difference to OpenOneRow is the dataset's.
void BareConnection(benchmark::State& state) {
    const WideTable table;
    const auto connection = sessionConnection();
    for (auto _ : state) benchmark::DoNotOptimize(connection->execute("SELECT * FROM GENIS WHERE KOD = 'A'"));
}
BENCHMARK(BareConnection);

void OpenOneRow(benchmark::State& state) {
    const WideTable table;
    for (auto _ : state) {
        TXQuery query;
        query.OpenSQL(sql("SELECT * FROM GENIS WHERE KOD = {}", "A"));
        benchmark::DoNotOptimize(query["SAHA_99"].AsFloat());
    }
}
BENCHMARK(OpenOneRow);

void PostWideRow(benchmark::State& state) {
    const WideTable table;
    const Transaction transaction;
    TXQuery query;
    query.TableName = "GENIS";
    // The condition is never true: the query brings the columns but no rows.
    query.OpenSQL("SELECT * FROM GENIS WHERE 1=2");
    int rows = 0;
    for (auto _ : state) {
        query.InsertRecord();
        // KOD is the primary key, so each round needs a new value. The loop over the fields starts
        // at 1 to leave it alone.
        query["KOD"] = ++rows;
        for (int index = 1; index < columnCount; ++index) query.Fields(index) = index;
        query.Post();
    }
}
BENCHMARK(PostWideRow);

} // namespace
} // namespace talvoren
