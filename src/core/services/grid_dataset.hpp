#pragma once

#include "platform/windows/grid_dataset.hpp"

#include <functional>
#include <memory>

namespace talvoren {

class TXQuery;

/// The query as a grid walks it. It must not outlive the query.
std::unique_ptr<GridDataset> gridDataset(TXQuery& query);
/// The same for a query whose moves are told another way: `listen` stands in for the query's own hook, and keeps
/// alive what owns the query.
std::unique_ptr<GridDataset> gridDataset(TXQuery& query, std::function<void(GridDataset::Events)> listen);
/// A query of its own for a grid, in the current session, named `name`.
std::unique_ptr<GridDataset> ownGridDataset(const std::string& name);

} // namespace talvoren
