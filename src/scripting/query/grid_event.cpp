/*
 * Links a script's query object to a grid. The grid's callback is wrapped in a sink object and
 * stored in the query's NotificationSink property; what the query reports there reaches the
 * callback through QueryEvent.
 */
#include "scripting/query/grid_event.hpp"

#include "core/data/cursors/fetch_kind.hpp"
#include "core/services/grid_dataset.hpp"
#include "platform/automation/binding.hpp"
#include "scripting/query/common_query.hpp"

namespace talvoren {

// QueryEvent is registered as the default member, so a caller can invoke the sink without its
// name.
const Class& TKavCQEvent::staticClass() {
    static const Class table = Class::of<TKavCQEvent>("IKavCQEvent", "{FD24AC06-12F9-4524-B4CD-2B4A2C19C779}")
                                   .method(defaultMemberId, "QueryEvent", &TKavCQEvent::QueryEvent, "Code, Flag",
                                           "Tells the grid what its query did: 1 first, 2 next, 3 prior, 4 last")
                                   .build();
    return table;
}

void TKavCQEvent::QueryEvent(std::int32_t code, bool flag) {
    // A key search tells of the row it arrived at as a first row found by its key.
    const bool arrivedByKey = flag && code == static_cast<int>(FetchKind::current);
    // Only the current code with the flag set is changed, to first; the flag still goes along,
    // which tells it from a plain first. Without a handler the event is dropped.
    if (handler_) handler_(arrivedByKey ? static_cast<int>(FetchKind::first) : code, flag);
}

std::shared_ptr<GridDataset> gridDatasetOf(const Ref<TKavComQuery>& object) {
    auto& query = object->query();
    // The lambda captures the Ref by value and so keeps the query object alive as long as it
    // exists itself. Empty events clear the sink.
    return gridDataset(query, [object](GridDataset::Events events) {
        object->putProperty("NotificationSink",
                            events ? Variant{makeObject<TKavCQEvent>(std::move(events))} : Variant::nothing());
    });
}

} // namespace talvoren
