#include "platform/vbscript/runtime/instance.hpp"

#include "platform/vbscript/runtime/frame.hpp"

namespace talvoren::vbscript {
namespace {

constexpr MemberId firstMemberId = defaultMemberId + 1;

} // namespace

Instance::Instance(const ScriptClass& scriptClass) : Dependent{scriptClass.module.runtime}, class_{scriptClass} {
    for (const auto& member : class_.members)
        if (member.field) fields_.push_back(Variable::declaredBy(*member.entry, class_.module.literals));
}

Ref<Instance> Instance::create(const ScriptClass& scriptClass) {
    auto instance = makeObject<Instance>(scriptClass);
    if (scriptClass.initialize) Frame::call(*scriptClass.initialize, instance.get(), {});
    instance->awaitsTermination_ = scriptClass.terminate != nullptr;
    return instance;
}

Variable* Instance::publicField(MemberId id) {
    if (!isAttached() || id < firstMemberId || id - firstMemberId >= std::ssize(class_.members)) return nullptr;
    const auto& member = class_.members[static_cast<std::size_t>(id - firstMemberId)];
    return member.field && member.entry->isPublic ? &field(*member.field) : nullptr;
}

std::string Instance::typeName() const {
    return isAttached() ? class_.syntax.name : "Object";
}

LookupKey Instance::lookupKey() const {
    return isAttached() ? class_.key : LookupKey::None;
}

std::optional<MemberId> Instance::findMember(std::string_view name) {
    runtime();
    const auto slot = class_.syntax.scope.find(name);
    if (!slot || !class_.members[*slot].entry->isPublic) return std::nullopt;
    return firstMemberId + static_cast<MemberId>(*slot);
}

const ClassMember& Instance::memberOf(MemberId id) const {
    if (id == defaultMemberId && class_.defaultMember) return *class_.defaultMember;
    if (id < firstMemberId || id - firstMemberId >= std::ssize(class_.members)) throw ScriptError{Fault::unknownMember};
    return class_.members[static_cast<std::size_t>(id - firstMemberId)];
}

Variant Instance::invoke(MemberId id, InvokeKind kind, Arguments arguments) {
    return runtime().enter([&] {
        const auto& member = memberOf(id);
        const auto& name = member.entry->name;
        if (member.field && member.entry->isPublic) return accessVariable(field(*member.field), kind, arguments, name);
        const auto* routine = member.routineFor(kind);
        if (!routine || !routine->syntax.isPublic) throw ScriptError{Fault::unknownMember, name};
        return Frame::call(*routine, this, arguments);
    });
}

void Instance::terminate() noexcept {
    if (std::exchange(awaitsTermination_, false) && isAttached())
        runtime().runTerminator([this] { Frame::call(*class_.terminate, this, {}); });
}

} // namespace talvoren::vbscript
