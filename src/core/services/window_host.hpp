#pragma once

#include "platform/windows/window_host.hpp"

#include <memory>
#include <string_view>

namespace talvoren {

class TXKavSet;
class TXQuery;

/// The session of the calling thread, as the windows see it. It keeps nothing, so one serves every window.
WindowHost& sessionWindowHost();

/// A field of the dataset's current record for a control to show and edit; EDatabaseError for a missing field.
std::unique_ptr<BoundField> bindField(TXKavSet& dataset, std::string_view name);

} // namespace talvoren

namespace talvoren {

/// The query of a card, for the module main form's record buttons. It must not outlive the query.
std::unique_ptr<ToolbarDataset> toolbarDataset(TXQuery& query);

} // namespace talvoren
