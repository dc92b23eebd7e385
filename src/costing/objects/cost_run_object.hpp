#pragma once

#include "costing/caller_mode.hpp"
#include "platform/automation/events.hpp"
#include "root/objects/data.hpp"
#include "root/session/sirket.hpp"

#include <memory>

namespace talvoren {

/// What the batch-run objects share: a business object over MALIYET that owns one worker, made while its session is
/// current since workers read their parameters when they are made, and runs it inside the session's bracket. Its
/// members store the client's inputs in the worker as they come.
template <typename Worker>
class CostRunObject : public TData, public EventSource {
public:
    Worker& worker() { return *worker_; }

    /// Whatever the worker raises is the failure of the call; the session's bracket is closed first.
    void Calistir() {
        const auto scope = sirket().enter();
        worker_->Calistir();
    }

protected:
    CostRunObject(TKernel& kernel, TSirket& sirket, ModuleProgram program) : TData{kernel, sirket, program, "MALIYET"} {
        const auto bracket = enterSession();
        worker_ = std::make_unique<Worker>(CallerMode::automation);
    }

    /// Tells the sink OnInfo of a progress text, which the object's Message then gives.
    void tellSink() const { fire("OnInfo"); }

private:
    std::unique_ptr<Worker> worker_;
};

} // namespace talvoren
