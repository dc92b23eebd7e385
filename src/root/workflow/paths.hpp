#pragma once

#include "core/data/dataset.hpp"
#include "core/port_bundle.hpp"
#include "core/session/context.hpp"

namespace talvoren {

/// A write that may need an approval.
struct PathRequest {
    int KullaniciNo = 0;
    ModuleProgram program;
    RecordState state = RecordState::insert;
    const TXKavSet& dataset;
    std::string TabloAdi; ///< Several are parted by commas.
};

class WorkflowPathPort : public Port {
public:
    static constexpr std::string_view library = "İş akışı kütüphanesi";

    virtual std::string PathGoster(const PathRequest& request) = 0;
};

/// The code of the path that the write has to go; empty when it needs no approval. Only a company that runs the
/// workplace system asks, so a missing library fails the write rather than let it bypass the approval.
inline std::string WorkflowPathGoster(const PathRequest& request) {
    auto& library = port<WorkflowPathPort>();
    return trim(callLibrary<WorkflowPathPort>([&] { return library.PathGoster(request); }));
}

} // namespace talvoren
