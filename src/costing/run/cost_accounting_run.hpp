#pragma once

#include "costing/run/cost_run.hpp"
#include "costing/run/entry_saving.hpp"

#include <memory>

namespace talvoren {

/// The period cost calculation and cost accounting of a production company: the owner sets the parameters and calls
/// Calistir, which either returns having done every phase it was asked for or raises with the text to report.
class TKavXMalMuh {
public:
    explicit TKavXMalMuh(CallerMode mode);

    void Calistir();
    CostRun& run() { return run_; }

private:
    void checkParameters() const;
    void writeStartLog() const;
    void runPhases();
    void preparationPhase();
    /// From the period reset to the consumption quantities, in their order.
    void calculateCosts();
    void accountingPhase();
    /// The three passes over the cost sequence, which fill the account lists.
    void postingPasses();
    void saveEntries(EntrySaving& saving);

    CostRun run_;
    std::unique_ptr<TBaseARProvider> provider_;
    TAccountListManager lists_;
};

/// A step of the run that this system does not have: the run stops here rather than skip it.
[[noreturn]] void stepNotBuilt(std::string_view step);

} // namespace talvoren
