#include "cli/commands.hpp"
#include "cli/result_printer.hpp"
#include "platform/base/files.hpp"
#include "platform/base/settings.hpp"
#include "platform/tsql/embedded.hpp"
#include "platform/tsql/syntax/batches.hpp"

#include <CLI/App.hpp>
#include <fmt/core.h>

#include <iostream>
#include <iterator>

namespace talvoren {
namespace {

struct SqlOptions {
    std::string database;
    std::string file;
    bool csv = false;
};

std::string readScript(const SqlOptions& options) {
    if (!options.file.empty()) return readFile(options.file);
    return {std::istreambuf_iterator<char>{std::cin}, {}};
}

[[noreturn]] void reportFailure(const SqlOptions& options, const tsql::ScriptBatch& batch, const db::Error& error) {
    const int line = batch.firstLine + std::max(error.first().line, 1) - 1;
    std::fflush(stdout);
    fmt::print(stderr, "{}:{}: error {}: {}\n", options.file.empty() ? "stdin" : options.file, line,
               error.first().number, error.first().text);
    throw CLI::RuntimeError{exitFailure};
}

void runScript(const SqlOptions& options) {
    const auto connection = tsql::connect({.folder = homeFolder() / "data", .database = options.database});
    const auto script = readScript(options);
    const char* gap = "";
    for (const auto& batch : tsql::splitBatches(script)) {
        try {
            for (const auto& set : connection->execute(batch.text).sets)
                fmt::print("{}{}", std::exchange(gap, "\n"), options.csv ? commaSeparated(set) : alignedTable(set));
        } catch (const db::Error& error) {
            reportFailure(options, batch, error);
        }
    }
    if (connection->inTransaction()) throw Exception{"The script left a transaction open; it is rolled back."};
    if (std::fflush(stdout) != 0) throw Exception{"The results could not be written."};
}

} // namespace

void addSqlCommand(CLI::App& app) {
    const auto options = std::make_shared<SqlOptions>();
    auto* command = app.add_subcommand("sql", "Run SQL batches, parted by GO, on an embedded database");
    command->add_option("FILE", options->file, "The script; standard input when left out");
    command->add_option("--database", options->database, "The database; not needed for CREATE DATABASE");
    command->add_flag("--csv", options->csv, "Print comma-separated values in place of tables");
    command->callback([options] { runScript(*options); });
}

} // namespace talvoren
