#pragma once

#include "platform/windows/grid_dataset.hpp"
#include "scripting/script_object.hpp"

namespace talvoren {

class TKavComQuery;

/// The sink through which a script's query object tells a query grid what it did.
class TKavCQEvent : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    explicit TKavCQEvent(GridDataset::Events handler) : handler_{std::move(handler)} {}

    void QueryEvent(std::int32_t code, bool flag);

private:
    GridDataset::Events handler_;
};

/// A script's query object as a grid follows it, through a TKavCQEvent set as the object's sink. It keeps the object.
std::shared_ptr<GridDataset> gridDatasetOf(const Ref<TKavComQuery>& object);

} // namespace talvoren
