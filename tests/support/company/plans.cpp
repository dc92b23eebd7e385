#include "support/company/plans.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <regex>

namespace talvoren::test {
namespace {

std::map<std::string, std::string> rowCounts(TestCompany& company) {
    std::map<std::string, std::string> counts;
    for (const auto& table : company.rows("SELECT name FROM sys.tables"))
        counts[table] = company.row(fmt::format("SELECT COUNT(*) FROM [{}]", table));
    return counts;
}

/// The table that a step such as "SCAN T", "SCAN DB.T USING INDEX I" or "SCAN t1" reads whole; "" for any other. The
/// dialect names each table of a statement by an alias (`"DB"."T" AS t1`), and the plan names the alias.
std::string scannedTable(std::string_view step, std::string_view sql) {
    if (!step.starts_with("SCAN ")) return {};
    step.remove_prefix(5);
    auto name = std::string{step.substr(0, step.find(' '))};
    static const std::regex aliased{R"re("([^"]+)" AS (\w+))re"};
    for (std::cregex_iterator at{sql.data(), sql.data() + sql.size(), aliased}, end; at != end; ++at)
        if ((*at)[2].str() == name) return (*at)[1].str();
    return name.substr(name.find_last_of('.') + 1);
}

} // namespace

std::vector<std::string> tablesThatGrow(TestCompany& company, const std::function<void()>& work) {
    const auto before = rowCounts(company);
    work();
    std::vector<std::string> grown;
    for (const auto& [table, count] : rowCounts(company))
        if (std::stoll(count) > std::stoll(before.contains(table) ? before.at(table) : "0")) grown.push_back(table);
    return grown;
}

FullScans::FullScans(std::vector<std::string> tables)
    : tables_{std::move(tables)}, trace_{[this](std::string_view sql, std::span<const std::string> plan) {
          for (const auto& step : plan) {
              const auto table = scannedTable(step, sql);
              const bool grows = std::ranges::any_of(tables_, [&](const auto& name) { return sameText(name, table); });
              const auto finding = fmt::format("{} in {}", step, sql);
              if (grows && std::ranges::count(found_, finding) == 0) found_.push_back(finding);
          }
      }} {}

} // namespace talvoren::test
