/*
 * Collects the entries of a class table into one definition, which build moves into a Class. Each
 * add method turns a binding into an accessor with adopt, then matches the declared parameter
 * names to the bound function's parameters through declareAll and declare. A table that disagrees
 * with its functions raises std::logic_error while it is being put together. Records have to be
 * added before the fields that look them up.
 */
#include "platform/automation/binding.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

[[noreturn]] void failTable(std::string_view member, std::string_view fault) {
    throw std::logic_error{fmt::format("The table entry of {} {}", member, fault)};
}

// Takes over the binding's reference to its thunk, so a binding adopted twice needs a second
// reference.
Accessor adopt(const thunks::Binding& binding) {
    Accessor accessor{.thunk = Ref<Thunk>::adopt(binding.thunk), .result = binding.result};
    for (const auto& [type, passing] : binding.parameters) accessor.parameters.push_back({type, passing});
    return accessor;
}

/// Reads "Kod", "Depo = 0" or "var Toplam".
void declare(Parameter& parameter, std::string_view declaration, std::string_view member) {
    constexpr std::string_view inOutMark = "var ";
    const auto equals = declaration.find('=');
    parameter.name = trim(declaration.substr(0, equals));
    // The checks depend on this order: "var Toplam" turns Out into InOut, so a default after it is
    // refused, because a default needs a plain In parameter.
    if (parameter.name.starts_with(inOutMark)) {
        if (parameter.passing != Passing::Out) failTable(member, "marks with var what is no reference");
        parameter.name.erase(0, inOutMark.size());
        parameter.passing = Passing::InOut;
    }
    if (equals != std::string_view::npos) {
        if (parameter.passing != Passing::In) failTable(member, "gives a default to what cannot take one");
        const auto text = trim(declaration.substr(equals + 1));
        // "Depo = 0" falls back to the text 0, while "Depo =" is optional with an empty Variant.
        parameter.fallback = text.empty() ? Variant{} : Variant{text};
        parameter.passing = Passing::Optional;
    }
}

void declareAll(Accessor& accessor, std::span<const std::string> declarations, std::string_view member) {
    if (declarations.size() != accessor.parameters.size())
        failTable(member, fmt::format("names {} parameters of {}", declarations.size(), accessor.parameters.size()));
    for (std::size_t i = 0; i < declarations.size(); ++i) declare(accessor.parameters[i], declarations[i], member);
}

} // namespace

TableDraft::TableDraft(std::string_view interfaceName, std::string_view interfaceId) {
    addInterface(interfaceName, interfaceId);
}

// Moves the definition out, so a draft is good for one build.
Class TableDraft::build() {
    return Class{std::move(definition_)};
}

void TableDraft::addProperty(MemberId id, std::string_view name, const Binding& get, const Binding& put,
                             std::string_view help) {
    const auto open = name.find('(');
    Member member{id,        std::string{name.substr(0, open)}, MemberKind::Property, std::string{help}, adopt(get),
                  adopt(put)};
    std::vector<std::string> declarations;
    // The last character is dropped as the closing bracket: "Alan(Sira)" has 10 characters with
    // the bracket at 4, so 4 are taken, "Sira".
    if (open != std::string_view::npos) declarations = split(name.substr(open + 1, name.size() - open - 2), ",");
    if (member.get) declareAll(member.get, declarations, name);
    // Added after the getter is declared, because the setter alone takes the value, as its last
    // parameter.
    declarations.emplace_back("Value");
    if (member.put) declareAll(member.put, declarations, name);
    definition_.members.push_back(std::move(member));
}

void TableDraft::addField(MemberId id, std::string_view name, const Binding& access, std::string_view help) {
    access.thunk->addRef(); // both accessors adopt it
    addProperty(id, name, {access.thunk, {}, access.result}, {access.thunk, access.parameters, {}}, help);
}

void TableDraft::addMethod(MemberId id, std::string_view name, const Binding& call, std::string_view parameters,
                           std::string_view help) {
    auto accessor = adopt(call);
    const auto declarations = split(parameters, ",");
    // One name too many stands for the result, so a function with two parameters and a named
    // result may list three. Any other difference in number fails in declareAll.
    if (declarations.size() == accessor.parameters.size() + 1 && !accessor.result.name.empty())
        accessor.parameters.push_back({accessor.result, Passing::Result});
    declareAll(accessor, declarations, name);
    definition_.members.push_back({id, std::string{name}, MemberKind::Method, std::string{help}, std::move(accessor)});
}

void TableDraft::addEvent(MemberId id, std::string_view name, std::string_view parameters, std::string_view help) {
    Member event{id, std::string{name}, MemberKind::Event, std::string{help}};
    for (const auto& parameter : split(parameters, ",")) event.get.parameters.push_back({.name = trim(parameter)});
    definition_.events.push_back(std::move(event));
}

void TableDraft::addInterface(std::string_view name, std::string_view id) {
    definition_.interfaces.push_back({std::string{name}, std::string{id}});
}

void TableDraft::addRecord(const std::type_info& type, RefCounted& place) {
    // Newest first, so recordPlace finds the latest place given for a type; fields bound earlier
    // keep the place they were given.
    records_.insert(records_.begin(), {&type, &place});
}

RefCounted& TableDraft::recordPlace(const std::type_info& type, std::string_view fieldName) const {
    for (const auto& record : records_)
        if (*record.type == type) return *record.place;
    failTable(fieldName, "needs a record() before it");
}

void TableDraft::setItems(const Binding& items) {
    // Adopted before the check, so that the thunk already has an owner if the check throws.
    definition_.items = adopt(items).thunk;
    if (!items.parameters.empty()) failTable("For Each", "takes parameters");
}

Member& TableDraft::lastMember() {
    // There is no member to name yet, so the message names the first interface, which the
    // constructor has added.
    if (definition_.members.empty()) failTable(definition_.interfaces.front().name, "qualifies no member");
    return definition_.members.back();
}

} // namespace talvoren
