#pragma once

#include "core/data/connection/descriptor.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/db/connection.hpp"
#include "suite/embedded_files.hpp"

#include <string>
#include <vector>

namespace talvoren {

inline bool isSystemDatabase(std::string_view name) {
    return sameText(name, systemDatabase);
}

/// The scripts that set up one kind of database. database/README.md has the rules.
class Schema {
public:
    enum class Kind { system, company, sample };

    /// Fails for a file whose name does not follow the rule.
    explicit Schema(Kind kind, std::span<const EmbeddedFile> files = databaseFiles());
    /// The built-in schema of the database with that name.
    static Schema of(std::string_view database);

    /// Changes whenever a script does, other than in its comments or layout.
    std::string version() const;
    /// An error names the script and its line.
    void runScripts(db::Connection& connection) const;
    /// Runs the scripts and records the version.
    void install(db::Connection& connection) const;

private:
    std::vector<EmbeddedFile> scripts_;
};

/// Fails, saying what to do, unless the database, which need not be the connection's own, has the built-in schema.
void checkSchemaVersion(db::Connection& connection, std::string_view database);

} // namespace talvoren
