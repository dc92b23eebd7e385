#include "platform/automation/events.hpp"

namespace talvoren {

void EventSource::connectSink(Ref<Object> sink) {
    if (!sink) raiseObjectRequired();
    if (sink_) throw AutomationError{ResultCode::SinkAlreadyConnected};
    sink_ = std::move(sink);
}

void EventSource::fire(std::string_view event, std::initializer_list<Variant> arguments) const {
    auto copies = argumentsOf(arguments);
    fire(event, copies);
}

void EventSource::fire(std::string_view event, Arguments arguments) const {
    const auto sink = sink_; // the handler may disconnect itself
    if (!sink) return;
    if (const auto id = sink->findMember(event)) sink->invoke(*id, InvokeKind::Get, arguments);
}

EventSource& eventsOf(Object& object) {
    if (auto* source = dynamic_cast<EventSource*>(&object)) return *source;
    throw AutomationError{ResultCode::NoInterface, object.typeName() + " events"};
}

} // namespace talvoren
