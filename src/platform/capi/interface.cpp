/*
 * Implements the C functions through which clients create objects, use and list their members,
 * serve objects of their own and connect events. Handles and values from the client become Ref and
 * Variant through importObject and importValue, and results go back through exportValue or
 * exportObject. Functions that return a talvoren_result do their work inside guarded, directly or
 * through deliver, so an exception becomes a code and the thread's last error. A later success
 * does not reset that error, so it is meaningful only after a call that failed.
 */
#include "platform/automation/class.hpp"
#include "platform/automation/events.hpp"
#include "platform/base/version.hpp"
#include "platform/capi/boundary.hpp"
#include "platform/capi/client_object.hpp"
#include "platform/capi/ports.hpp"
#include "platform/capi/values.hpp"

using namespace talvoren;

namespace {

Variant invokeMember(talvoren_object handle, std::string_view member, InvokeKind kind,
                     std::span<const talvoren_value> given) {
    // This reference keeps the object alive for the whole call, even if the member makes the
    // client release the handle.
    const auto object = importObject(handle);
    const auto id = member.empty() ? defaultMemberId : object->memberId(member);
    std::vector<Argument> arguments;
    for (const auto& value : given) arguments.push_back({importValue(value)});
    // Reading the last argument needs at least one, which talvoren_put ensures by refusing a count
    // of 0.
    if (kind == InvokeKind::Put && arguments.back().value.isObject()) kind = InvokeKind::PutObject;

    auto result = object->invoke(id, kind, arguments);

    for (std::size_t i = 0; i < given.size(); ++i) {
        // A value goes back only if the member wrote it and the client passed a reference;
        // importValue had replaced the reference by what it refers to.
        if (!arguments[i].written || given[i].type != TALVOREN_REFERENCE) continue;
        // The new value is exported before the client's variable changes, so a failed export
        // leaves the variable alone. The old value is cleared last, when the variable already
        // holds the new one.
        auto old = std::exchange(*given[i].as.reference, exportValue(arguments[i].value));
        clearValue(old);
    }
    return result;
}

/// `target` is written last, because the client may pass the same variable as an input.
template <typename Produce>
talvoren_result deliver(talvoren_value* target, Produce produce) {
    // Stays zeroed when the work fails, and the target then receives just that.
    talvoren_value value{};
    const auto code = guarded([&] {
        required(target);
        value = exportValue(produce());
    });
    if (target) *target = value;
    return code;
}

// The name and help point into the member's own strings, so they last as long as its class table.
talvoren_member described(const Member& member) {
    return {.name = member.name.c_str(),
            .help = member.help.c_str(),
            .id = member.id,
            .kind = static_cast<std::int32_t>(member.kind),
            .parameter_count = static_cast<std::int32_t>(member.parameters().size()),
            .writable = member.put ? 1 : 0};
}

// Counts through the members and then the events, skipping hidden ones without using up the index.
// With two visible members, index 2 is the first visible event.
const Member* visibleMember(const Class& table, std::size_t index) {
    for (const auto members : {table.members(), table.events()})
        for (const auto& member : members)
            if (!member.hidden && index-- == 0) return &member;
    return nullptr;
}

} // namespace

// The pointer is good only until this thread's last error changes.
const char* talvoren_last_error() {
    return lastError().text.c_str();
}

std::int32_t talvoren_last_error_code(const char** message, const char** detail) {
    const auto& report = lastError().report;
    if (message) *message = report.message.c_str();
    if (detail) *detail = report.detail.c_str();
    return report.code;
}

const char* talvoren_version() {
    // A string_view need not end in a zero, so a copy that does is kept for the life of the
    // library.
    static const std::string version{libraryVersion()};
    return version.c_str();
}

void talvoren_clear(talvoren_value* value) {
    if (value) clearValue(*value);
}

// The copy has storage of its own and must be cleared separately. Copying a reference yields the
// value it refers to.
talvoren_result talvoren_copy(const talvoren_value* value, talvoren_value* copy) {
    return deliver(copy, [&] { return importValue(*required(value)); });
}

talvoren_result talvoren_create(const char* name, talvoren_object* object) {
    return guarded([&] {
        auto& handle = output(object);
        handle = exportObject(exportedLibrary().create(required(name)));
    });
}

talvoren_result talvoren_release(talvoren_object object) {
    return guarded([&] {
        if (object != 0) releaseObject(object);
    });
}

talvoren_result talvoren_get(talvoren_object object, const char* member, talvoren_value* result) {
    return deliver(result, [&] { return invokeMember(object, required(member), InvokeKind::Get, {}); });
}

talvoren_result talvoren_put(talvoren_object object, const char* member, const talvoren_value* arguments,
                             size_t count) {
    return guarded([&] {
        if (count == 0) throw AutomationError{ResultCode::BadArgumentCount, required(member)};
        invokeMember(object, required(member), InvokeKind::Put, clientSpan(arguments, count));
    });
}

talvoren_result talvoren_call(talvoren_object object, const char* member, const talvoren_value* arguments, size_t count,
                              talvoren_value* result) {
    const auto call = [&] {
        return invokeMember(object, required(member), InvokeKind::Get, clientSpan(arguments, count));
    };
    // Without a place for the result, the call still runs and its result is dropped.
    return result ? deliver(result, call) : guarded([&] { call(); });
}

talvoren_result talvoren_items(talvoren_object object, talvoren_value* items) {
    return deliver(items, [&] { return Variant::list(importObject(object)->enumerate()); });
}

talvoren_result talvoren_query(talvoren_object object, const char* name) {
    return guarded([&] {
        if (!importObject(object)->objectClass().implements(required(name)))
            throw AutomationError{ResultCode::NoInterface, name};
    });
}

talvoren_result talvoren_constant(const char* name, int32_t* value) {
    return guarded([&] {
        auto& number = output(value);
        const auto found = exportedLibrary().findConstant(required(name));
        if (!found) throw AutomationError{ResultCode::UnknownName, name};
        number = *found;
    });
}

talvoren_result talvoren_member_at(talvoren_object object, size_t index, talvoren_member* member) {
    return guarded([&] {
        auto& description = output(member);
        const auto* found = visibleMember(importObject(object)->objectClass(), index);
        // An index past the end is not an error, so a client can count up from 0 until it gets
        // TALVOREN_FALSE.
        if (!found) return TALVOREN_FALSE;
        description = described(*found);
        return TALVOREN_OK;
    });
}

talvoren_result talvoren_member_named(talvoren_object object, const char* name, talvoren_member* member) {
    return guarded([&] {
        auto& description = output(member);
        const auto target = importObject(object);
        // Set before the class is searched: a member that the object knows but its class does not
        // describe still hands back its id, with TALVOREN_FALSE.
        description.id = target->memberId(required(name));
        const auto* found = target->objectClass().find(name);
        if (!found) return TALVOREN_FALSE;
        description = described(*found);
        return TALVOREN_OK;
    });
}

talvoren_result talvoren_implement(const char* const* members, size_t count, talvoren_handler handler,
                                   void (*dispose)(void* context), void* context, talvoren_object* object) {
    return guarded([&] {
        auto& handle = output(object);
        std::vector<std::string> names;
        for (const auto* name : clientSpan(members, count)) names.emplace_back(required(name));
        // The handler is mandatory, while dispose may be null. If anything fails before the object
        // exists, dispose is not called and the context remains the client's; from then on the
        // object's destructor calls it.
        const ClientObject::Callbacks callbacks{required(handler), dispose, context};
        handle = exportObject(makeObject<ClientObject>(std::move(names), callbacks));
    });
}

// Meant to be returned from a handler: it records the text and gives back the same code, which
// invoke then reads. Without a description the text is empty, and invoke words a general message.
talvoren_result talvoren_fail(talvoren_result result, const char* description) {
    return guarded([&] { return reportFailure({static_cast<ResultCode>(result), description ? description : ""}); });
}

talvoren_result talvoren_subscribe(talvoren_object source, talvoren_object sink) {
    return guarded([&] { eventsOf(*importObject(source)).connectSink(importObject(sink)); });
}

talvoren_result talvoren_unsubscribe(talvoren_object source) {
    return guarded([&] { eventsOf(*importObject(source)).disconnectSink(); });
}
