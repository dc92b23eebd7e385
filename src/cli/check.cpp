#include "cli/commands.hpp"
#include "core/data/connection/descriptor.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/settings.hpp"
#include "platform/base/text.hpp"
#include "platform/tsql/embedded.hpp"
#include "platform/tsql/storage/database_files.hpp"

#include <CLI/App.hpp>
#include <fmt/core.h>

namespace talvoren {
namespace {

namespace fs = std::filesystem;

/// The files are guarded by their permissions alone.
int countOpenFiles(const fs::path& folder) {
    int open = 0;
    const auto report = [&](const fs::path& path) {
        constexpr auto othersAccess = fs::perms::group_all | fs::perms::others_all;
        if ((fs::symlink_status(path).permissions() & othersAccess) == fs::perms::none) return;
        fmt::print("{}: others than its owner may use it (chmod -R go= {})\n", path.string(), folder.string());
        ++open;
    };
    report(folder);
    for (const auto& entry : fs::recursive_directory_iterator{folder}) report(entry.path());
    return open;
}

int countBrokenDatabases(const fs::path& data) {
    int broken = 0;
    for (const auto& name : tsql::listDatabases(data)) {
        const auto problems = tsql::checkDatabase(data, name);
        fmt::print("{}: {}\n", name, problems.empty() ? "ok" : join(problems, "\n  "));
        broken += problems.empty() ? 0 : 1;
    }
    return broken;
}

/// The companies that the company list of a sound system database names.
std::vector<std::string> listedCompanies(const fs::path& data) {
    const auto connection = tsql::connect({.folder = data, .database = systemDatabase, .readOnly = true});
    const auto result = connection->execute("SELECT SIRKET FROM SIRKETLER30 ORDER BY SIRKET");
    std::vector<std::string> names;
    const auto& set = result.sets.at(0);
    for (std::size_t index = 0; index < set.rowCount(); ++index)
        if (const auto* name = std::get_if<std::string>(&set.row(index)[0])) names.push_back(*name);
    return names;
}

/// A copy without the system database, or without a company that it lists, lets nobody log in to that company.
int countMissingDatabases(const fs::path& data) {
    if (!tsql::databaseExists(data, systemDatabase)) {
        fmt::print("{}: missing: the system database, with the users and the company list, without which nobody can "
                   "log in; copy {}.db with the companies' databases\n",
                   systemDatabase, systemDatabase);
        return 1;
    }
    if (!tsql::checkDatabase(data, systemDatabase).empty()) return 0;
    int missing = 0;
    for (const auto& company : listedCompanies(data)) {
        if (tsql::databaseExists(data, company)) continue;
        fmt::print("{}: missing: the company list names it, but {} has no {}.db\n", company, data.string(),
                   tsql::databaseName(company));
        ++missing;
    }
    return missing;
}

void check(const fs::path& folder) {
    if (!fs::is_directory(folder / "data")) throw Exception{fmt::format("{} has no folder data", folder.string())};
    const int faults =
        countBrokenDatabases(folder / "data") + countMissingDatabases(folder / "data") + countOpenFiles(folder);
    if (faults > 0) throw CLI::RuntimeError{exitFailure};
}

} // namespace

void addCheckCommand(CLI::App& app) {
    auto* command = app.add_subcommand("check", "Check the databases and permissions of a data folder, or its backup");
    const auto folder = std::make_shared<std::string>();
    command->add_option("FOLDER", *folder, "The folder; TALVOREN_HOME when left out");
    command->callback([folder] { check(folder->empty() ? homeFolder() : fs::path{*folder}); });
}

} // namespace talvoren
