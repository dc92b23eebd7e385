#include "support/company/plans.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace talvoren::test {
namespace {

std::map<std::string, std::string> rowCounts(TestCompany& company) {
    std::map<std::string, std::string> counts;
    for (const auto& table : company.rows("SELECT name FROM sys.tables"))
        counts[table] = company.row(fmt::format("SELECT COUNT(*) FROM [{}]", table));
    return counts;
}

/// The table that a step such as "SCAN T", "SCAN T AS A" or "SCAN T USING INDEX I" reads whole; "" for any other.
std::string scannedTable(std::string_view step) {
    if (!step.starts_with("SCAN ")) return {};
    step.remove_prefix(5);
    return std::string{step.substr(0, step.find(' '))};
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
              const auto table = scannedTable(step);
              const bool grows = std::ranges::any_of(tables_, [&](const auto& name) { return sameText(name, table); });
              const auto finding = fmt::format("{} in {}", step, sql);
              if (grows && std::ranges::count(found_, finding) == 0) found_.push_back(finding);
          }
      }} {}

} // namespace talvoren::test
