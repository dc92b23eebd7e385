// What a statement costs as text through the embedded provider, against the same statement prepared once on bare
// SQLite. Both run inside a transaction, so that waiting for the disk hides nothing. The figure to read is "ratio".

#include "bounds.hpp"
#include "platform/tsql/embedded.hpp"
#include "platform/tsql/storage/sqlite.hpp"
#include "support/temporary_folder.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <ctime>
#include <fstream>

namespace talvoren {
namespace {

constexpr int columnCount = 100;
constexpr int rowsToSelectFrom = 2000;
constexpr int statementsPerRound = 200;
constexpr int rounds = 100;

enum class Kind { text, number, whole, date };

/// Of every ten columns, four hold texts (the key among them), three amounts, two integers and one a date.
Kind kindOf(int column) {
    const int place = column % 10;
    return place < 4 ? Kind::text : place < 7 ? Kind::number : place < 9 ? Kind::whole : Kind::date;
}

using Row = std::vector<db::Value>;

std::string keyOf(int number) {
    return fmt::format("K{:014}", number);
}

db::Value cellOf(int number, int column) {
    const int seed = number * 31 + column;
    switch (kindOf(column)) {
    case Kind::text:
        return column == 0 ? keyOf(number) : fmt::format("{}{}", column % 10 == 3 ? "Şube " : "T", seed % 5000);
    case Kind::number: return seed % 100'000 + 0.25;
    case Kind::whole: return std::int64_t{seed % 1000};
    default: return DateTime::of(2024, seed % 12 + 1, seed % 28 + 1);
    }
}

/// "A,B,C" from a function of the column.
std::string listOf(const auto& textOf) {
    std::vector<std::string> texts;
    for (int column = 0; column < columnCount; ++column) texts.push_back(textOf(column));
    return join(texts, ",");
}

std::string createTable(const std::array<const char*, 4>& types) {
    const auto define = [&](int column) {
        return fmt::format("COLUMN_{} {}", column, types.at(static_cast<std::size_t>(kindOf(column))));
    };
    return fmt::format("CREATE TABLE WIDE ({}, PRIMARY KEY (COLUMN_0))", listOf(define));
}

/// Takes each statement as text, with the values written into it.
class Embedded {
public:
    explicit Embedded(const std::filesystem::path& folder) {
        tsql::connect({folder})->execute("CREATE DATABASE BENCH");
        connection_ = tsql::connect({folder, "BENCH"});
        connection_->execute(createTable({"VARCHAR(30)", "FLOAT", "INT", "DATETIME"}));
        connection_->begin();
    }

    static std::string insertion(int number) {
        return fmt::format("INSERT INTO WIDE ({}) VALUES ({})",
                           listOf([](int column) { return fmt::format("COLUMN_{}", column); }),
                           listOf([&](int column) { return literal(cellOf(number, column)); }));
    }
    static std::string selection(int number) {
        return fmt::format("SELECT * FROM WIDE WHERE COLUMN_0='{}'", keyOf(number));
    }

    bool insert(const std::string& sql) { return connection_->execute(sql).affectedRows == 1; }
    bool select(const std::string& sql) { return connection_->execute(sql).sets.at(0).rowCount() == 1; }

private:
    static std::string literal(const db::Value& value) {
        if (const auto* text = std::get_if<std::string>(&value)) return fmt::format("'{}'", *text);
        if (const auto* number = std::get_if<double>(&value)) return fmt::format("{}", *number);
        if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
        const auto [year, month, day] = std::get<DateTime>(value).civil();
        return fmt::format("'{:02}/{:02}/{}'", month, day, year);
    }

    std::unique_ptr<db::Connection> connection_;
};

/// The least that SQLite can do: values are bound as they lie in memory, columns are read without being copied, keys
/// are compared byte by byte, and nothing is checked.
class Floor {
public:
    explicit Floor(const std::filesystem::path& folder) {
        std::ofstream{folder / "floor"};
        handle_ = tsql::openSqlite(folder / "floor");
        tsql::executeDirectly(handle_.get(),
                              "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA cache_size=-8192");
        tsql::executeDirectly(handle_.get(), createTable({"TEXT", "REAL", "INTEGER", "INTEGER"}) + "; BEGIN");
        insert_ = tsql::prepareDirectly(handle_.get(),
                                        fmt::format("INSERT INTO WIDE VALUES ({})", listOf([](int) { return "?"; })));
        select_ = tsql::prepareDirectly(handle_.get(), "SELECT * FROM WIDE WHERE COLUMN_0=?");
    }

    static Row insertion(int number) {
        Row row;
        for (int column = 0; column < columnCount; ++column) {
            row.push_back(cellOf(number, column));
            if (const auto* date = std::get_if<DateTime>(&row.back())) row.back() = date->milliseconds();
        }
        return row;
    }
    static db::Value selection(int number) { return keyOf(number); }

    bool insert(const Row& row) {
        int parameter = 0;
        for (const auto& value : row) bind(insert_.get(), ++parameter, value);
        const bool done = sqlite3_step(insert_.get()) == SQLITE_DONE;
        sqlite3_reset(insert_.get());
        return done;
    }

    bool select(const db::Value& key) {
        bind(select_.get(), 1, key);
        const bool found = sqlite3_step(select_.get()) == SQLITE_ROW;
        for (int column = 0; column < columnCount; ++column) read(select_.get(), column);
        sqlite3_reset(select_.get());
        return found;
    }

private:
    static void bind(sqlite3_stmt* statement, int parameter, const db::Value& value) {
        if (const auto* text = std::get_if<std::string>(&value))
            sqlite3_bind_text(statement, parameter, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        else if (const auto* number = std::get_if<double>(&value))
            sqlite3_bind_double(statement, parameter, *number);
        else
            sqlite3_bind_int64(statement, parameter, std::get<std::int64_t>(value));
    }

    static void read(sqlite3_stmt* statement, int column) {
        switch (kindOf(column)) {
        case Kind::text: return benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
        case Kind::number: return benchmark::DoNotOptimize(sqlite3_column_double(statement, column));
        default: return benchmark::DoNotOptimize(sqlite3_column_int64(statement, column));
        }
    }

    tsql::SqliteHandle handle_;
    tsql::SqliteStatement insert_;
    tsql::SqliteStatement select_;
};

/// The processor time of one round, without the making of its statements.
template <typename Side>
double timeRound(Side& side, auto make, auto run, const auto& numberOf) {
    std::vector<decltype(make(0))> statements;
    for (int index = 0; index < statementsPerRound; ++index) statements.push_back(make(numberOf(index)));
    const auto start = std::clock();
    for (const auto& statement : statements)
        if (!(side.*run)(statement)) throw Exception{"A statement missed its row"};
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// The two sides take turns, so that both meet the same machine. A round runs `statements` statements.
void compare(benchmark::State& state, const auto& timeEmbedded, const auto& timeFloor, double mostRatio = 3,
             int statements = statementsPerRound) {
    double embedded = 0;
    double floor = 0;
    int round = 0;
    for (auto _ : state) {
        const double seconds = timeEmbedded(round);
        state.SetIterationTime(seconds / statements);
        embedded += seconds;
        floor += timeFloor(round++);
    }
    const double ratio = embedded / floor;
    state.counters["floor_us"] = floor / (round * statements) * 1e6;
    state.counters["ratio"] = ratio;
    bench::Bounds{state}.atMost("against bare SQLite", ratio, mostRatio);
}

template <typename Side>
auto inserts(Side& side) {
    return [&side](int round) {
        return timeRound(side, Side::insertion, &Side::insert,
                         [&](int index) { return round * statementsPerRound + index; });
    };
}

template <typename Side>
auto selects(Side& side) {
    for (int round = 0; round < rowsToSelectFrom / statementsPerRound; ++round) inserts(side)(round);
    return [&side](int round) {
        return timeRound(side, Side::selection, &Side::select,
                         [&](int index) { return (round + index * 7919) % rowsToSelectFrom; });
    };
}

struct Sides {
    test::TemporaryFolder folder;
    Embedded embedded{folder.path()};
    Floor floor{folder.path()};
};

void insertWideRow(benchmark::State& state) {
    Sides sides;
    compare(state, inserts(sides.embedded), inserts(sides.floor));
}

void selectWideRowByKey(benchmark::State& state) {
    Sides sides;
    compare(state, selects(sides.embedded), selects(sides.floor));
}

/// The processor time of one call.
double timeOf(const auto& action) {
    const auto start = std::clock();
    action();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// The sum of the amounts of 500,000 movements, a DECIMAL(18,2) through the embedded provider and as the sqlite3 shell
/// adds up the same column of the same file. The decimal must cost no more than a tenth above it.
void sumOfMovements(benchmark::State& state) {
    constexpr int movements = 500'000;
    constexpr double mostRatio = 1.1;
    const test::TemporaryFolder folder;
    tsql::connect({folder.path()})->execute("CREATE DATABASE BENCH");
    const auto connection = tsql::connect({folder.path(), "BENCH"});
    connection->execute(fmt::format("CREATE TABLE MOVES (ID INT PRIMARY KEY, AMOUNT DECIMAL(18,2)) "
                                    "WITH N AS (SELECT 1 N UNION ALL SELECT N + 1 FROM N WHERE N < {}) "
                                    "INSERT MOVES SELECT N, N % 100000 * 1.01 + 0.25 FROM N OPTION (MAXRECURSION 0)",
                                    movements));
    const auto handle = tsql::openSqlite(folder.path() / "BENCH.db");
    const auto table = tsql::prepareDirectly(
        handle.get(), "SELECT name FROM sqlite_schema WHERE type = 'table' AND sql LIKE '%\"AMOUNT\"%'");
    if (sqlite3_step(table.get()) != SQLITE_ROW) throw Exception{"The table of movements is missing"};
    const auto sum = tsql::prepareDirectly(
        handle.get(), fmt::format("SELECT SUM(AMOUNT) FROM \"{}\"",
                                  reinterpret_cast<const char*>(sqlite3_column_text(table.get(), 0))));
    const auto embedded = [&](int) {
        return timeOf([&] { benchmark::DoNotOptimize(connection->execute("SELECT SUM(AMOUNT) FROM MOVES")); });
    };
    const auto floor = [&](int) {
        return timeOf([&] {
            sqlite3_step(sum.get());
            benchmark::DoNotOptimize(sqlite3_column_double(sum.get(), 0));
            sqlite3_reset(sum.get());
        });
    };
    compare(state, embedded, floor, mostRatio, 1);
}

enum class Identity { marked, earlier, temporary };

/// Gives the file's tables with an identity the form that earlier builds made: SQLite's AUTOINCREMENT, counted in
/// sqlite_sequence.
void makeIdentitiesEarlier(const std::filesystem::path& file) {
    const auto handle = tsql::openSqlite(file);
    const auto run = [&](const std::string& sql) {
        if (sqlite3_exec(handle.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw Exception{sqlite3_errmsg(handle.get())};
    };
    std::string sql = R"(BEGIN; CREATE TABLE "$made"(x INTEGER PRIMARY KEY AUTOINCREMENT); DROP TABLE "$made";
        INSERT INTO sqlite_sequence SELECT tbl_name, 0 FROM sqlite_schema WHERE name LIKE '$identity/%'; )";
    const auto triggers = tsql::prepareDirectly(
        handle.get(), "SELECT name FROM sqlite_schema WHERE type = 'trigger' AND name LIKE '$identity/%'");
    while (sqlite3_step(triggers.get()) == SQLITE_ROW)
        sql += fmt::format(R"(DROP TRIGGER "{}"; )",
                           reinterpret_cast<const char*>(sqlite3_column_text(triggers.get(), 0)));
    sqlite3_reset(triggers.get());
    run(sql + R"(DROP TABLE "$identities"; COMMIT;)");
    run("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, ' INTEGER PRIMARY KEY', ' INTEGER "
        "PRIMARY KEY AUTOINCREMENT') WHERE type = 'table' AND name IN (SELECT name FROM sqlite_sequence) AND name <> "
        "'$objects'; PRAGMA writable_schema = RESET");
}

/// The processor time of an INSERT ... SELECT of `rows` rows into a table with an identity of that kind.
double insertSelectInto(Identity kind, std::int64_t rows) {
    const test::TemporaryFolder folder;
    tsql::connect({folder.path()})->execute("CREATE DATABASE BENCH");
    const auto table = kind == Identity::temporary ? "#FILLED" : "FILLED";
    const auto create = fmt::format(
        "CREATE TABLE {} (ID INT IDENTITY(1, 1) PRIMARY KEY, N INT, AMOUNT DECIMAL(18,2), NAME VARCHAR(20))", table);
    tsql::connect({folder.path(), "BENCH"})
        ->execute(fmt::format("CREATE TABLE SOURCE (N INT PRIMARY KEY, AMOUNT DECIMAL(18,2), NAME VARCHAR(20)) "
                              "WITH N AS (SELECT 1 N UNION ALL SELECT N + 1 FROM N WHERE N < {}) "
                              "INSERT SOURCE SELECT N, N % 1000 * 1.01, 'NAME ' + CAST(N % 977 AS VARCHAR(10)) FROM N "
                              "OPTION (MAXRECURSION 0) {}",
                              rows, kind == Identity::temporary ? "" : create));
    if (kind == Identity::earlier) makeIdentitiesEarlier(folder.path() / "BENCH.db");
    const auto connection = tsql::connect({folder.path(), "BENCH"});
    if (kind == Identity::temporary) connection->execute(create);
    const auto seconds = timeOf([&] {
        connection->execute(fmt::format("INSERT INTO {} (N, AMOUNT, NAME) SELECT N, AMOUNT, NAME FROM SOURCE", table));
    });
    const auto numbered = connection->execute(fmt::format(
        "SELECT 1 FROM (SELECT COUNT(*) C, MIN(ID) L, MAX(ID) H FROM {}) X WHERE C = {} AND L = 1 AND H = {}", table,
        rows, rows));
    if (numbered.sets.at(0).rowCount() != 1) throw Exception{"The rows were not numbered 1 by 1 from 1"};
    return seconds;
}

/// An INSERT ... SELECT of many rows into a table with an identity made now, whose count the catalogue keeps, into
/// one of an earlier build's file, whose count is SQLite's AUTOINCREMENT, and into a temporary table as a report
/// fills one. The table made now must cost no more than a fifth above the earlier one: SQLite numbers the rows of
/// either as it writes them, where it gives the identity's own numbers.
void insertSelectIntoIdentity(benchmark::State& state) {
    constexpr double mostRatio = 1.2;
    const auto rows = state.range(0);
    double marked = 0;
    double earlier = 0;
    double temporary = 0;
    for (auto _ : state) {
        marked = insertSelectInto(Identity::marked, rows);
        earlier = insertSelectInto(Identity::earlier, rows);
        temporary = insertSelectInto(Identity::temporary, rows);
        state.SetIterationTime(marked);
    }
    state.counters["earlier_ms"] = earlier * 1e3;
    state.counters["temporary_ms"] = temporary * 1e3;
    bench::Bounds{state}.atMost("against an earlier build's table", marked / earlier, mostRatio);
}

BENCHMARK(insertWideRow)->UseManualTime()->Iterations(rounds)->Unit(benchmark::kMicrosecond);
BENCHMARK(selectWideRowByKey)->UseManualTime()->Iterations(rounds * 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(insertSelectIntoIdentity)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(sumOfMovements)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace talvoren
