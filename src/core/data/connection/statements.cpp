#include "core/data/connection/statements.hpp"

#include "core/data/errors.hpp"
#include "core/services/process.hpp"
#include "core/session/environment.hpp"
#include "core/sql/batch.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/numbers.hpp"

#include <fmt/core.h>

#include <algorithm>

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

bool runsForClient(SqlAuthor author) {
    return author == SqlAuthor::anyone || (author == SqlAuthor::user && !session().AdminMi);
}

db::Result runTimed(db::Connection& connection, std::string_view tag, std::string_view text,
                    std::span<const db::Parameter> parameters, SqlAuthor author,
                    db::BatchKind kind = db::BatchKind::statements) {
    std::optional<Stopwatch> stopwatch;
    if (IsDebugMode()) stopwatch.emplace();
    try {
        auto result = runsForClient(author) ? connection.executeForClient(text, parameters, kind)
                                            : connection.execute(text, parameters, kind);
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

db::Result runPrepared(const StatementTarget& target, std::string_view tag, const SqlText& text,
                       std::span<const db::Parameter> parameters) {
    return runTimed(target.connection, tag, prepared(target, text), parameters, std::max(target.author, text.author()));
}

} // namespace

db::Result ExecCommandTimed(db::Connection& connection, std::string_view text,
                            std::span<const db::Parameter> parameters, SqlAuthor author) {
    // A user's text here is a whole batch, which runs as the user's script; the library's stops at its first error.
    return runTimed(connection, queryTag, text, parameters, author,
                    author == SqlAuthor::library ? db::BatchKind::statements : db::BatchKind::script);
}

std::shared_ptr<const db::ResultSet> StatementTarget::OpenADOQuery(const SqlText& text,
                                                                   std::span<const db::Parameter> parameters) const {
    auto result = runPrepared(*this, queryTag, text, parameters);
    if (result.sets.empty()) return nullptr;
    return std::make_shared<const db::ResultSet>(std::move(result.sets.front()));
}

std::unique_ptr<db::RowStream> StatementTarget::StreamADOQuery(const SqlText& text) const {
    const auto statement = prepared(*this, text);
    try {
        return runsForClient(std::max(author, text.author())) ? connection.streamForClient(statement)
                                                              : connection.stream(statement);
    } catch (const db::Error& error) {
        throw EKavrinADOLayerException{error.what()};
    }
}

void StatementTarget::ExecADOQuery(const SqlText& text, std::span<const db::Parameter> parameters) const {
    runPrepared(*this, commandTag, text, parameters);
}

void ExecSqlOnConnection(db::Connection& connection, const SqlText& text) {
    StatementTarget{connection, session().VeriTabaniTipi}.ExecADOQuery(text);
}

} // namespace talvoren
