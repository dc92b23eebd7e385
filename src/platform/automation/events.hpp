#pragma once

#include "platform/automation/object.hpp"

namespace talvoren {

/// A second base for an object that fires events. Its one sink is any object with methods named as the events are.
class EventSource {
public:
    /// SinkAlreadyConnected while another is connected.
    void connectSink(Ref<Object> sink);
    void disconnectSink() { sink_.reset(); }
    bool hasSink() const { return static_cast<bool>(sink_); }

    /// Does nothing without a sink, or when the sink lacks the event. The sink's failure passes on to the caller.
    void fire(std::string_view event, std::initializer_list<Variant> arguments = {}) const;
    /// For events with out parameters.
    void fire(std::string_view event, Arguments arguments) const;

protected:
    ~EventSource() = default;

private:
    Ref<Object> sink_;
};

/// NoInterface for an object that has no events.
EventSource& eventsOf(Object& object);

} // namespace talvoren
