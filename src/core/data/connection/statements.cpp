#include "core/data/connection/statements.hpp"

#include "core/data/errors.hpp"
#include "core/services/process.hpp"
#include "core/session/environment.hpp"
#include "core/sql/batch.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/numbers.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

constexpr std::string_view queryTag = "[SQL]";
constexpr std::string_view commandTag = "[Exec]";

class Stopwatch {
public:
    void report(std::string_view tag, std::string_view text) const {
        constexpr double bytesPerKilobyte = 1024;
        constexpr double ticksPerSecond = 1000;
        const auto kilobytes = static_cast<double>(ProcessWorkingSetSize() - memory_) / bytesPerKilobyte;
        const auto seconds = static_cast<double>(tickCount() - ticks_) / ticksPerSecond;
        DebugOutput("SQL", fmt::format("[Mem-KB]{} [Dur-s]{}\r\n{}{}", floatToText(kilobytes), floatToText(seconds),
                                       tag, text));
    }

private:
    std::int64_t memory_ = ProcessWorkingSetSize();
    std::int64_t ticks_ = tickCount();
};

db::Result runTimed(db::Connection& connection, std::string_view tag, std::string_view text,
                    std::span<const db::Parameter> parameters) {
    std::optional<Stopwatch> stopwatch;
    if (IsDebugMode()) stopwatch.emplace();
    try {
        auto result = connection.execute(text, parameters);
        if (stopwatch) stopwatch->report(tag, text);
        return result;
    } catch (const db::Error& error) {
        if (stopwatch) stopwatch->report(tag, text);
        throw EKavrinADOLayerException{error.what()};
    }
}

std::string prepared(const StatementTarget& target, const SqlText& text) {
    return PrepareSqlText(target.workplace, target.type, UpperCaseOutsideQuotes(text.str()));
}

} // namespace

db::Result ExecCommandTimed(db::Connection& connection, std::string_view text,
                            std::span<const db::Parameter> parameters) {
    return runTimed(connection, queryTag, text, parameters);
}

std::shared_ptr<const db::ResultSet> StatementTarget::OpenADOQuery(const SqlText& text,
                                                                   std::span<const db::Parameter> parameters) const {
    auto result = runTimed(connection, queryTag, prepared(*this, text), parameters);
    if (result.sets.empty()) return nullptr;
    return std::make_shared<const db::ResultSet>(std::move(result.sets.front()));
}

void StatementTarget::ExecADOQuery(const SqlText& text, std::span<const db::Parameter> parameters) const {
    runTimed(connection, commandTag, prepared(*this, text), parameters);
}

void ExecSqlOnConnection(db::Connection& connection, const SqlText& text) {
    StatementTarget{connection, session().VeriTabaniTipi}.ExecADOQuery(text);
}

} // namespace talvoren
