/*
 * Gives a test fresh databases in a temporary folder and short helpers that return rows as one
 * line of text. Reads and inserts both go through query(), on a link that the test holds;
 * committed() opens a link of its own to see what others would see.
 */
#pragma once

#include "platform/tsql/storage/database_files.hpp"
#include "platform/tsql/storage/error_of.hpp"
#include "platform/tsql/storage/link.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace talvoren::tsql {

/// The databases ACME, OTHER and KAVRIN, each with a table T of numbers.
class StorageFixture : public testing::Test {
protected:
    static constexpr int timedOut = 1222;
    static constexpr int ownThread = 1205;
    static constexpr int transactionLost = 3930;

    StorageFixture() {
        for (const auto* name : {"ACME", "OTHER", "KAVRIN"}) create(name);
    }

    void create(std::string_view name) const {
        // UNIQUE lets a test provoke a failure by inserting a number twice.
        createDatabase(folder_.path(), name, "CREATE TABLE T (N INTEGER UNIQUE, PAD)");
    }

    EmbeddedOptions options(std::string database = "ACME", std::string key = {}) const {
        return {folder_.path(), std::move(database), std::move(key)};
    }

    EmbeddedOptions impatient(std::string database = "ACME") const {
        return {folder_.path(), std::move(database), {}, false, std::chrono::milliseconds{50}};
    }

    /// "{}" in the SQL stands for the schema of the database, which is the link's own unless one is named.
    static std::string query(Link& link, std::string_view sql, std::string_view database = {}) {
        // Declared before the statement and so released after it, which keeps the link entered
        // while rows are read.
        const auto entered = link.enter();
        const auto& schema = link.handle().schema(database.empty() ? link.database() : database);
        Statement statement{link.handle(), fmt::format(fmt::runtime(sql), schema)};
        std::string rows;
        while (statement.step()) rows += (rows.empty() ? "" : " ") + statement.text(0);
        return rows;
    }

    static void insert(Link& link, int number, std::string_view database = {}) {
        // The doubled braces come out as "{}" for query() to fill: 5 gives "INSERT INTO {}.T (N)
        // VALUES (5)".
        query(link, fmt::format("INSERT INTO {{}}.T (N) VALUES ({})", number), database);
    }

    static std::string numbers(Link& link, std::string_view database = {}) {
        // N is not the rowid here, so the result shows the order of insertion and not that of the
        // numbers.
        return query(link, "SELECT N FROM {}.T ORDER BY rowid", database);
    }

    /// As a new session sees them.
    std::string committed(std::string database = "ACME") const {
        Link link{options(std::move(database))};
        return numbers(link);
    }

    test::TemporaryFolder folder_;
};

} // namespace talvoren::tsql
