#pragma once

#include "mrp/records/demands.hpp"
#include "mrp/records/final_rows.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// The order-detail run writes an item's demands at its end, but most of them are final long before: no later line of
// the plan can reach them. Those wait on an unnamed file, as they stood, until their list is written.

namespace talvoren {

/// Demands set aside, read back in the order they were kept. A demand keeps its identity, which the documents'
/// bookings and the suppliers' buckets still name, and its links their supplier lines, which live for the run.
class DemandFile {
public:
    struct Part {
        std::int64_t offset = 0;
        std::size_t bytes = 0;
        std::uint32_t count = 0;
    };

    /// Neither an open work order's demand nor an open line's: later demands take their documents over from them.
    Part keep(std::span<const std::unique_ptr<TMRPSipBaseData>> demands);
    std::vector<std::unique_ptr<TMRPSipBaseData>> read(const Part& part);
    void clear() { file_.clear(); }

private:
    SpillFile file_;
};

} // namespace talvoren
