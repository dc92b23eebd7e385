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
    const auto at = classes_.size();
    if (!classAt_.try_emplace(progId(coclass), at).second) failTwice(*this, coclass.name);
    if (!coclass.classId.empty() && !classAt_.try_emplace(coclass.classId, at).second) {
        classAt_.erase(progId(coclass));
        failTwice(*this, coclass.classId);
    }
    classes_.push_back(std::move(coclass));
    return *this;
}

Library& Library::enumeration(std::string name, std::string help, std::vector<Constant> constants) {
    for (const auto& other : enumerations_)
        if (sameText(other.name, name)) failTwice(*this, name);
    auto& added = enumerations_.emplace_back(Enumeration{std::move(name), std::move(help), {}});
    for (auto& constant : constants) {
        if (!constants_.try_emplace(constant.name, constant.value).second) failTwice(*this, constant.name);
        added.constants.push_back(std::move(constant));
    }
    return *this;
}

const Coclass* Library::findClass(std::string_view progIdOrClassId) const {
    const auto found = classAt_.find(progIdOrClassId);
    return found == classAt_.end() ? nullptr : &classes_[found->second];
}

Ref<Object> Library::create(std::string_view progIdOrClassId) const {
    if (const auto* coclass = findClass(progIdOrClassId)) return coclass->create();
    throw AutomationError{ResultCode::ClassNotAvailable, progIdOrClassId};
}

std::optional<std::int32_t> Library::findConstant(std::string_view name) const {
    const auto found = constants_.find(name);
    return found == constants_.end() ? std::nullopt : std::optional{found->second};
}

} // namespace talvoren
