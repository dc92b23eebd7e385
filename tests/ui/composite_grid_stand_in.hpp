#pragma once

#include "ui/grids/string_grid.hpp"

namespace talvoren {

/// Stands for the composite grid, which scripts find by its class name.
class TKavCompGrid : public ui::TStrGrid {
    Q_OBJECT

public:
    using TStrGrid::TStrGrid;
};

} // namespace talvoren
