/*
 * Registers the sql sub-command, runs SQL batches from an option, a file or standard input, and
 * prints their results as tables or comma-separated values. runSql makes a ScriptRunner, which
 * connects in its constructor, feeds it the text and calls finish last. Each batch goes through
 * run, which prints result sets to standard output and diagnostics to standard error, and counts a
 * database error instead of passing it on. finish turns that count into the exit code, so without
 * it a failed batch would still end in 0.
 */
#include "cli/commands.hpp"
#include "cli/result_printer.hpp"
#include "platform/base/files.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/settings.hpp"
#include "platform/tsql/embedded.hpp"
#include "platform/tsql/syntax/batches.hpp"
#include "suite/database/database_server.hpp"

#include <CLI/App.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include <iostream>
#include <iterator>

namespace talvoren {
namespace {

// Filled by the parser. An empty text stands for an option left out, so with file and command both
// empty the script comes from standard input.
struct SqlOptions {
    std::string database;
    std::string file;
    std::string command;
    bool csv = false;
    bool goOn = false;
};

/// The server that the settings name, with their login; else the embedded database.
std::unique_ptr<db::Connection> connectTo(std::string_view database) {
    constexpr std::string_view key = R"(Software\Kavrin\5.0\Ticari)";
    const auto settings = Settings::load();
    const auto server = settings.text(key, "VeriTabaniSunucusu");
    if (isBlank(server)) return tsql::connect({.folder = homeFolder() / "data", .database = std::string{database}});
    const ConnectionRequest login{.server = server,
                                  .user = settings.text(key, "VeriTabaniKullanicisi"),
                                  .password = settings.text(key, "VeriTabaniSifresi")};
    // A server's logins always land in a database.
    return DatabaseServer::of(settings, homeFolder(), login)->connect(database.empty() ? "master" : database);
}

/// Runs batches on one connection and prints what they give.
class ScriptRunner {
public:
    explicit ScriptRunner(const SqlOptions& options) : options_{options}, connection_{connectTo(options.database)} {}

    /// False if any of its statements failed; their errors are on standard error, behind what the others gave.
    bool run(const tsql::ScriptBatch& batch) {
        try {
            print(connection_->execute(batch.text, {}, db::BatchKind::script));
            return true;
        } catch (const db::BatchError& error) {
            // The sets that came before or beside the failure are shown first. This handler has to
            // stand ahead of the one for db::Error, which would also catch the exception but print
            // no results.
            print(error.result());
            report(batch, error);
        } catch (const db::Error& error) {
            report(batch, error);
        }
        ++failures_;
        return false;
    }

    /// Each batch of a whole script, up to the first that fails unless told to go on.
    void runScript(std::string_view script) {
        for (const auto& batch : tsql::splitBatches(script))
            if (!run(batch) && !options_.goOn) break;
    }

    /// What a person types, who goes on after an error: a batch ends at GO, or at the end of the input.
    void runTyped() {
        std::string batch;
        int firstLine = 1;
        int line = 1;
        for (std::string text; prompt(line - firstLine + 1), std::getline(std::cin, text); ++line) {
            // A comment behind GO is cut off before the comparison, so "GO -- next" ends the batch
            // too. The GO line itself is not added to the text.
            if (!sameText(trim(text.substr(0, text.find("--"))), "GO")) {
                batch += text + '\n';
                continue;
            }
            runTypedBatch(batch, firstLine);
            firstLine = line + 1;
        }
        // The input may end without a last GO; what has been typed by then still runs.
        runTypedBatch(batch, firstLine);
        fmt::print("\n");
    }

    /// Error 1 when something failed.
    void finish() {
        // Checked ahead of the failures, so a script that leaves a transaction open gets this
        // message even if batches failed, and their number is then not printed.
        if (connection_->inTransaction()) throw Exception{"The script left a transaction open; it is rolled back."};
        // Output is buffered, so a full disk may show only when the rest is written out here.
        if (std::fflush(stdout) != 0) throw Exception{"The results could not be written."};
        if (failures_ == 0) return;
        if (options_.goOn) fmt::print(stderr, "{} {} failed.\n", failures_, failures_ == 1 ? "batch" : "batches");
        // Ends without a message of its own, as run has already reported each failure.
        throw CLI::RuntimeError{exitFailure};
    }

private:
    void runTypedBatch(std::string& batch, int firstLine) {
        // Two GOs in a row, or one at the start, run nothing and count as no failure.
        if (!isBlank(batch)) run({batch, firstLine});
        batch.clear();
    }

    /// The line of the batch being typed.
    static void prompt(int line) {
        fmt::print("{}> ", line);
        std::fflush(stdout);
    }

    void print(const db::Result& result) {
        for (const auto& set : result.sets) print(set);
    }

    void print(const db::ResultSet& set) {
        const auto shown = withDecimalDigits(set);
        // The first set has nothing before it and each later one an empty line, across batches as
        // well, since gap_ lives as long as the runner.
        fmt::print("{}{}", std::exchange(gap_, "\n"), options_.csv ? commaSeparated(shown) : alignedTable(shown));
    }

    /// Decimals show the digits of their scale, as SQL Server's tools show them, and never an exponent.
    static db::ResultSet withDecimalDigits(const db::ResultSet& set) {
        std::vector<db::Value> cells;
        for (std::size_t row = 0; row < set.rowCount(); ++row) {
            for (std::size_t column = 0; column < set.columns().size(); ++column) {
                const auto& value = set.row(row)[column];
                const auto& type = set.columns()[column];
                const auto* number = std::get_if<double>(&value);
                const bool decimal = number && type.type == db::ColumnType::decimal;
                // The exact digits come first where the set has them, as a double keeps only some
                // 15 to 17. Otherwise a double in a decimal column is written with the column's
                // scale: 2.5 at scale 2 becomes 2.50.
                if (const auto exact = set.exactDecimal(row, column))
                    cells.emplace_back(std::in_place_type<std::string>, *exact);
                else
                    cells.push_back(decimal ? db::Value{fixedText(*number, type.scale)} : value);
            }
        }
        // The columns keep their types although decimals are now text, so alignedTable still
        // aligns them to the right.
        return {set.sharedColumns(), std::move(cells)};
    }

    std::string_view sourceName() const {
        if (!options_.file.empty()) return options_.file;
        return options_.command.empty() ? "stdin" : "command";
    }

    void report(const tsql::ScriptBatch& batch, const db::Error& error) const {
        // Standard error is not held back by a buffer, so the errors would otherwise overtake
        // results printed before them.
        std::fflush(stdout);
        for (const auto& diagnostic : error.diagnostics()) {
            const int line = batch.firstLine + std::max(diagnostic.line, 1) - 1;
            fmt::print(stderr, "{}:{}: error {}: {}\n", sourceName(), line, diagnostic.number, diagnostic.text);
        }
    }

    // Not a copy, so the options must outlive the runner, as they do in runSql.
    const SqlOptions& options_;
    // One for the whole run, so an open transaction carries over from one batch to the next.
    std::unique_ptr<db::Connection> connection_;
    const char* gap_ = "";
    int failures_ = 0;
};

void runSql(const SqlOptions& options) {
    ScriptRunner runner{options};
    // The prompt appears only at a terminal; piped input is read to its end before the first batch
    // runs.
    if (!options.command.empty())
        runner.runScript(options.command);
    else if (!options.file.empty())
        runner.runScript(readFile(options.file));
    else if (isatty(STDIN_FILENO) != 0)
        runner.runTyped();
    else
        runner.runScript(std::string{std::istreambuf_iterator<char>{std::cin}, {}});
    runner.finish();
}

} // namespace

void addSqlCommand(CLI::App& app) {
    const auto options = std::make_shared<SqlOptions>();
    auto* command = app.add_subcommand(
        "sql", "Run SQL batches, parted by GO, on the database server of the settings or an embedded database");
    auto* file = command->add_option("FILE", options->file, "The script; standard input when left out");
    command->add_option("-c,--command", options->command, "One batch to run in place of a script")->excludes(file);
    command->add_option("--database", options->database, "The database; not needed for CREATE DATABASE");
    command->add_flag("--csv", options->csv, "Print comma-separated values in place of tables");
    command->add_flag("--continue", options->goOn, "Go on after a batch that fails, and say how many failed");
    command->callback([options] { runSql(*options); });
}

} // namespace talvoren
