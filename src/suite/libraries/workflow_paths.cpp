/*
 * Reads the approval path set for a program and confirms that it has steps before the caller gets
 * it.
 */
#include "suite/libraries/workflow_paths.hpp"

#include "core/data/query.hpp"
#include "core/session/environment.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/settings.hpp"

#include <fmt/core.h>

namespace talvoren {

std::string WorkflowPaths::PathGoster(const PathRequest& request) {
    const auto name = fmt::format("{}-{}", request.program.ModulNo, request.program.ProgramNo);
    auto path = trim(session().settings().text(key, name));
    // A setting of blanks alone counts as none, since trim empties it.
    if (path.empty()) return {};
    TXQuery steps;
    // A query that does not open ends in the same exception as a count of zero.
    if (!steps.OpenSQL(sql("SELECT COUNT(*) FROM TBLWORKPATHTRA WHERE PATHKODU = {}", path)) ||
        steps.Fields(0).AsInteger() == 0)
        throw Exception(fmt::format("İş akışı yolu {} tanımlı değil.", path));
    return path;
}

} // namespace talvoren
