#pragma once

#include "root/workflow/paths.hpp"

namespace talvoren {

/// The approval path of a write, as the company sets it for each module and program (value "MODULE-PROGRAM", e.g.
/// "1-1"); a program with none needs no approval. A path that names no steps of TBLWORKPATHTRA cannot be followed,
/// so it fails the write.
class WorkflowPaths final : public WorkflowPathPort {
public:
    static constexpr std::string_view key = R"(Software\Kavrin\5.0\IsAkisi)";

    std::string PathGoster(const PathRequest& request) override;
};

} // namespace talvoren
