#include "platform/automation/object.hpp"

#include "platform/automation/class.hpp"
#include "platform/base/lasting.hpp"
#include "platform/base/mutex.hpp"

#include <limits>
#include <unordered_map>

namespace talvoren {
namespace {

std::atomic<std::size_t> liveObjects{0};

/// The objects that have been asked for their handle, on any thread. It owns none of them.
struct Handles {
    Mutex mutex;
    std::unordered_map<std::int32_t, Object*> objects GUARDED_BY(mutex);
    std::int32_t last GUARDED_BY(mutex) = 0;

    std::int32_t add(Object& object) REQUIRES(mutex) {
        do last = last == std::numeric_limits<std::int32_t>::max() ? 1 : last + 1;
        while (!objects.try_emplace(last, &object).second);
        return last;
    }
};

/// Objects that static variables hold may ask for it while the process ends.
Handles& handles() {
    static Lasting<Handles> table;
    return table.value;
}

const Class& classWithoutMembers() {
    static const Class table{{.interfaces = {{"Object", ""}}}};
    return table;
}

} // namespace

std::vector<Argument> argumentsOf(std::span<const Variant> values) {
    std::vector<Argument> arguments;
    arguments.reserve(values.size());
    for (const auto& value : values) arguments.push_back({value});
    return arguments;
}

LookupKey newLookupKey() {
    static std::atomic<std::uint64_t> last{0};
    return LookupKey{++last};
}

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    if (handle_ != 0) {
        const MutexLock lock{handles().mutex};
        handles().objects.erase(handle_);
    }
    --liveObjects;
}

const Class& Object::objectClass() const {
    return classWithoutMembers();
}

std::string Object::typeName() const {
    return objectClass().typeName();
}

std::optional<MemberId> Object::findMember(std::string_view name) {
    if (const auto* member = objectClass().find(name)) return member->id;
    return std::nullopt;
}

Variant Object::invoke(MemberId id, InvokeKind kind, Arguments arguments) {
    const auto* member = objectClass().find(id);
    if (!member) throw AutomationError{ResultCode::MemberNotFound};
    try {
        return member->invoke(*this, kind, arguments);
    } catch (const std::exception& failure) {
        memberFailed(failure);
        throw;
    }
}

void Object::memberFailed(const std::exception&) noexcept {}

LookupKey Object::lookupKey() const {
    const auto& table = objectClass();
    return table.members().empty() ? LookupKey::None : table.lookupKey();
}

std::vector<Variant> Object::enumerate() {
    const auto* thunk = objectClass().items();
    if (!thunk) throw AutomationError{ResultCode::MemberNotFound, "For Each"};
    const auto list = thunk->call(*this, {});
    const auto items = list.array().items();
    return {items.begin(), items.end()};
}

MemberId Object::memberId(std::string_view name) {
    if (const auto id = findMember(name)) return *id;
    throw AutomationError{ResultCode::UnknownName, name};
}

void Object::putProperty(std::string_view name, Variant value) {
    const auto kind = value.isObject() ? InvokeKind::PutObject : InvokeKind::Put;
    Argument argument{std::move(value)};
    invoke(memberId(name), kind, {&argument, 1});
}

Variant Object::callMethod(std::string_view name, std::initializer_list<Variant> arguments) {
    auto copies = argumentsOf(arguments);
    return invoke(memberId(name), InvokeKind::Get, copies);
}

std::int32_t Object::objectHandle() {
    const MutexLock lock{handles().mutex};
    if (handle_ == 0) handle_ = handles().add(*this);
    return handle_;
}

Ref<Object> Object::fromHandle(std::int32_t handle) {
    const MutexLock lock{handles().mutex};
    const auto found = handles().objects.find(handle);
    if (found == handles().objects.end() || !found->second->tryAddRef()) return nullptr;
    return Ref<Object>::adopt(found->second);
}

std::size_t Object::liveCount() {
    return liveObjects;
}

} // namespace talvoren
