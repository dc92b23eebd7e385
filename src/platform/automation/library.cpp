#include "platform/automation/library.hpp"

#include "platform/base/letter_case.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

[[noreturn]] void failTwice(const Library& library, std::string_view name) {
    throw std::logic_error{fmt::format("{} has {} twice", library.name(), name)};
}

} // namespace

Ref<Object> Coclass::create() const {
    if (!factory) throw AutomationError{ResultCode::ClassNotAvailable, name};
    return factory();
}

Library& Library::add(Coclass coclass) {
    if (findClass(progId(coclass)) || findClass(coclass.classId)) failTwice(*this, coclass.name);
    classes_.push_back(std::move(coclass));
    return *this;
}

Library& Library::enumeration(std::string name, std::string help, std::vector<Constant> constants) {
    for (const auto& other : enumerations_)
        if (sameText(other.name, name)) failTwice(*this, name);
    auto& added = enumerations_.emplace_back(Enumeration{std::move(name), std::move(help), {}});
    for (auto& constant : constants) {
        if (findConstant(constant.name)) failTwice(*this, constant.name);
        added.constants.push_back(std::move(constant));
    }
    return *this;
}

const Coclass* Library::findClass(std::string_view progIdOrClassId) const {
    if (progIdOrClassId.empty()) return nullptr;
    for (const auto& coclass : classes_)
        if (sameText(coclass.classId, progIdOrClassId) || sameText(progId(coclass), progIdOrClassId)) return &coclass;
    return nullptr;
}

Ref<Object> Library::create(std::string_view progIdOrClassId) const {
    if (const auto* coclass = findClass(progIdOrClassId)) return coclass->create();
    throw AutomationError{ResultCode::ClassNotAvailable, progIdOrClassId};
}

std::optional<std::int32_t> Library::findConstant(std::string_view name) const {
    for (const auto& enumeration : enumerations_)
        for (const auto& constant : enumeration.constants)
            if (sameText(constant.name, name)) return constant.value;
    return std::nullopt;
}

} // namespace talvoren
