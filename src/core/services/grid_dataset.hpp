#pragma once

#include "platform/windows/grid_dataset.hpp"

#include <memory>

namespace talvoren {

class TXQuery;

/// The query as a grid walks it. It must not outlive the query.
std::unique_ptr<GridDataset> gridDataset(TXQuery& query);
/// A query of its own for a grid, in the current session, named `name`.
std::unique_ptr<GridDataset> ownGridDataset(const std::string& name);

} // namespace talvoren
