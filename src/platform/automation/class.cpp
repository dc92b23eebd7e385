#include "platform/automation/class.hpp"

#include "platform/base/letter_case.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <unordered_map>

namespace talvoren {
namespace {

/// Far above every id that a table states itself.
constexpr MemberId firstGeneratedId = 0x6002'0000;

/// What every object answers to.
constexpr std::string_view basicInterfaces[] = {"IUnknown", "{00000000-0000-0000-C000-000000000046}", "IDispatch",
                                                "{00020400-0000-0000-C000-000000000046}"};

void requireDistinct(std::string_view className, std::span<const Member> members) {
    std::set<std::string_view, CaseBlindLess> names;
    std::set<MemberId> ids;
    for (const auto& member : members) {
        if (!names.insert(member.name).second)
            throw std::logic_error{fmt::format("{} has the member {} twice", className, member.name)};
        if (member.id != Class::anyId && !ids.insert(member.id).second)
            throw std::logic_error{fmt::format("{} has the id {} twice", className, member.id)};
    }
}

/// Puts the inherited members that are not replaced in front. Interfaces number their members independently, so an
/// inherited one gives up an id that is taken.
void merge(std::vector<Member>& own, std::span<const Member> inherited) {
    std::vector<Member> kept;
    for (auto member : inherited) {
        if (std::ranges::any_of(own, [&](const Member& other) { return sameText(other.name, member.name); })) continue;
        if (member.id >= firstGeneratedId || std::ranges::find(own, member.id, &Member::id) != own.end())
            member.id = Class::anyId;
        kept.push_back(std::move(member));
    }
    own.insert(own.begin(), kept.begin(), kept.end());
}

std::string listEntry(const Member& member, std::span<const Parameter> parameters) {
    std::vector<std::string> names;
    for (const auto& parameter : parameters) names.push_back(parameter.name);
    return upperAscii(names.empty() ? member.name : fmt::format("{}({})", member.name, join(names, ",")));
}

} // namespace

struct Class::Index {
    std::unordered_map<std::string_view, const Member*, CaseBlindHash, CaseBlindEqual> byName;
    std::unordered_map<MemberId, const Member*> byId;
};

std::string TypeName::text() const {
    return objectClass ? objectClass().typeName() : std::string{name};
}

Class::Class(Definition definition) : definition_{std::move(definition)}, index_{std::make_unique<Index>()} {
    requireDistinct(name(), members());
    requireDistinct(name(), events());
    if (base()) inherit(*base());
    buildIndex();
}

Class::~Class() = default;

void Class::inherit(const Class& base) {
    merge(definition_.members, base.members());
    merge(definition_.events, base.events());
    if (!definition_.items) definition_.items = base.definition_.items;
}

void Class::buildIndex() {
    auto nextId = firstGeneratedId;
    for (auto& member : definition_.members) {
        if (member.id == Class::anyId) member.id = nextId++;
        index_->byName[member.name] = &member;
        index_->byId[member.id] = &member;
        if (member.isDefault) index_->byId[defaultMemberId] = &member;
    }
}

std::string Class::typeName() const {
    const bool prefixed = name().starts_with('I') && name()[1] != lowerAscii(name()[1]);
    return prefixed ? name().substr(1) : name();
}

bool Class::implements(std::string_view nameOrId) const {
    for (const auto& [name, id] : definition_.interfaces)
        if (sameText(name, nameOrId) || (!id.empty() && sameText(id, nameOrId))) return true;
    if (base()) return base()->implements(nameOrId);
    return std::ranges::any_of(basicInterfaces, [&](auto basic) { return sameText(basic, nameOrId); });
}

const Member* Class::find(std::string_view name) const {
    const auto found = index_->byName.find(name);
    return found == index_->byName.end() ? nullptr : found->second;
}

const Member* Class::find(MemberId id) const {
    const auto found = index_->byId.find(id);
    return found == index_->byId.end() ? nullptr : found->second;
}

void DispUyeAdlariniListele(const Object* object, std::vector<std::string>& list, bool namesOnly) {
    if (!object) return;
    for (const auto& member : object->objectClass().members()) {
        if (member.hidden) continue;
        const auto entry = listEntry(member, namesOnly ? std::span<const Parameter>{} : member.parameters());
        if (member.get) list.push_back(entry);
        if (member.put) list.push_back(entry);
    }
}

} // namespace talvoren
