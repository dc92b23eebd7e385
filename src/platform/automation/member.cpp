#include "platform/automation/class.hpp"

#include <algorithm>

namespace talvoren {
namespace {

bool isOut(const Parameter& parameter) {
    return parameter.passing == Passing::Out || parameter.passing == Passing::Result;
}

bool endsWith(const Accessor& accessor, Passing passing) {
    return !accessor.parameters.empty() && accessor.parameters.back().passing == passing;
}

bool resultIsLastParameter(const Accessor& accessor) {
    return accessor.result.name.empty() && endsWith(accessor, Passing::Out);
}

/// The usual call, whose arguments the thunk can take as they are.
bool isPlainCall(const Accessor& accessor, Arguments arguments) {
    return std::ranges::equal(accessor.parameters, arguments, [](const Parameter& parameter, const Argument& argument) {
        return parameter.passing == Passing::In && !argument.value.isMissing();
    });
}

bool mayBeLeftOut(const Accessor& accessor, const Parameter& parameter) {
    if (parameter.passing == Passing::Optional || parameter.passing == Passing::Result) return true;
    return &parameter == &accessor.parameters.back() && resultIsLastParameter(accessor);
}

std::vector<Argument> completed(const Accessor& accessor, Arguments given, std::string_view memberName) {
    const auto fixedCount = accessor.parameters.size() - (endsWith(accessor, Passing::Rest) ? 1 : 0);
    if (given.size() > fixedCount && !endsWith(accessor, Passing::Rest))
        throw AutomationError{ResultCode::BadArgumentCount, memberName};

    std::vector<Argument> arguments(std::max(given.size(), fixedCount), {Variant::missing()});
    for (std::size_t i = 0; i < given.size(); ++i) arguments[i].value = given[i].value;
    for (std::size_t i = 0; i < fixedCount; ++i) {
        const auto& parameter = accessor.parameters[i];
        auto& value = arguments[i].value;
        if (value.isMissing() && !mayBeLeftOut(accessor, parameter)) {
            if (i >= given.size()) throw AutomationError{ResultCode::BadArgumentCount, memberName};
            throw AutomationError{ResultCode::ArgumentNotOptional, parameter.name};
        }
        if (value.isMissing() || isOut(parameter)) value = parameter.fallback;
    }
    return arguments;
}

/// `f.Kalemler(1)`, where Kalemler takes no arguments: they are for the default member of what it gives.
bool passesArgumentsOn(const Member& member, std::size_t count) {
    const auto& type = member.get.result.name;
    return count > 0 && member.kind == MemberKind::Property && member.get && member.get.parameters.empty() &&
           (type == "Object" || type == "Variant" || type == "Variant()");
}

Variant passOn(const Member& member, Object& self, InvokeKind how, Arguments arguments) {
    const auto inner = member.get.call(self, {}, member.name);
    if (inner.isNothing()) raiseObjectRequired();
    if (inner.isObject()) return inner.object()->invoke(defaultMemberId, how, arguments);
    if (!inner.isArray() || how != InvokeKind::Get) throw AutomationError{ResultCode::BadArgumentCount, member.name};

    std::vector<std::int32_t> indexes;
    for (const auto& argument : arguments) indexes.push_back(argument.value.toInt32());
    return inner.array().at(indexes);
}

void requireInRange(const Member::Range& range, const Variant& value) {
    if (const auto number = value.toInt64(); number < range.lowest || number > range.highest) throw ERangeError{};
}

} // namespace

Variant Accessor::call(Object& self, Arguments given, std::string_view memberName) const {
    if (isPlainCall(*this, given)) return thunk->call(self, given);

    auto arguments = completed(*this, given, memberName);
    auto value = thunk->call(self, arguments);
    if (endsWith(*this, Passing::Result)) arguments.back().write(value);
    if (resultIsLastParameter(*this)) value = arguments.back().value;
    for (std::size_t i = 0; i < given.size(); ++i)
        if (arguments[i].written) given[i] = std::move(arguments[i]);
    return value;
}

Variant Member::invoke(Object& self, InvokeKind how, Arguments arguments) const {
    if (how == InvokeKind::Get) {
        if (!get) throw AutomationError{ResultCode::MemberNotFound, name};
        if (passesArgumentsOn(*this, arguments.size())) return passOn(*this, self, how, arguments);
        return get.call(self, arguments, name);
    }

    if (arguments.empty()) throw AutomationError{ResultCode::BadArgumentCount, name};
    if (passesArgumentsOn(*this, arguments.size() - 1)) return passOn(*this, self, how, arguments);
    if (!put || arguments.size() != put.parameters.size()) throw AutomationError{ResultCode::BadArgumentCount, name};
    if (range) requireInRange(*range, arguments.back().value);
    put.call(self, arguments, name);
    return {};
}

std::span<const Parameter> Member::parameters() const {
    if (put) return std::span{put.parameters}.first(put.parameters.size() - 1);
    return get.parameters;
}

TypeName Member::type() const {
    if (put && !get) return put.parameters.back().type;
    return resultIsLastParameter(get) ? get.parameters.back().type : get.result;
}

} // namespace talvoren
