#include "platform/vbscript/host/arguments.hpp"

#include "platform/automation/binding.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/vbscript/objects/collection.hpp"

#include <algorithm>

namespace talvoren::vbscript {
namespace {

struct NamedArgument {
    std::string name;
    /// Empty for a switch without a value.
    Variant value;
};

/// `/name:value` or `/name`.
std::optional<NamedArgument> namedArgument(std::string_view argument) {
    if (!argument.starts_with('/')) return std::nullopt;
    const auto colon = argument.find(':');
    const auto name = argument.substr(1, colon == std::string_view::npos ? std::string_view::npos : colon - 1);
    const bool isWord = !name.empty() && !isDigit(name.front()) &&
                        std::ranges::all_of(name, [](char c) { return isAsciiLetter(c) || isDigit(c) || c == '_'; });
    if (!isWord) return std::nullopt;
    if (colon == std::string_view::npos) return NamedArgument{std::string{name}, {}};
    return NamedArgument{std::string{name}, std::string{argument.substr(colon + 1)}};
}

class NamedArguments : public Object {
public:
    explicit NamedArguments(std::vector<NamedArgument> arguments) : arguments_{std::move(arguments)} {}

    static const Class& staticClass() {
        static const Class table =
            Class::of<NamedArguments>("IWshNamed")
                .property(defaultMemberId, "Item(Name)", &NamedArguments::item, "The value; Empty for a switch")
                .method("Exists", &NamedArguments::exists, "Name", "Whether the name was given")
                .property("Count", &NamedArguments::count, "How many names were given")
                .property("Length", &NamedArguments::count, "The same as Count")
                .items(&NamedArguments::names)
                .build();
        return table;
    }
    const Class& objectClass() const override { return staticClass(); }

private:
    const NamedArgument* find(std::string_view name) const {
        const auto found =
            std::ranges::find_if(arguments_, [&](const auto& given) { return sameText(given.name, name); });
        return found == arguments_.end() ? nullptr : &*found;
    }
    Variant item(const std::string& name) const {
        const auto* found = find(name);
        return found ? found->value : Variant{};
    }
    bool exists(const std::string& name) const { return find(name) != nullptr; }
    std::int32_t count() const { return static_cast<std::int32_t>(arguments_.size()); }
    std::vector<Variant> names() const {
        std::vector<Variant> names;
        names.reserve(arguments_.size());
        for (const auto& argument : arguments_) names.emplace_back(argument.name);
        return names;
    }

    std::vector<NamedArgument> arguments_;
};

class ArgumentList : public Collection {
public:
    explicit ArgumentList(const std::vector<std::string>& arguments)
        : Collection{"Arguments", {arguments.begin(), arguments.end()}} {
        std::vector<NamedArgument> named;
        std::vector<Variant> unnamed;
        for (const auto& argument : arguments) {
            if (auto given = namedArgument(argument))
                named.push_back(std::move(*given));
            else
                unnamed.emplace_back(argument);
        }
        named_ = makeObject<NamedArguments>(std::move(named));
        unnamed_ = makeObject<Collection>("WshUnnamed", std::move(unnamed));
    }

    static const Class& staticClass() {
        static const Class table = Class::of<ArgumentList>("IWshArguments")
                                       .inherits<Collection>()
                                       .property("Named", &ArgumentList::named_, "Those written /NAME:VALUE")
                                       .property("Unnamed", &ArgumentList::unnamed_, "The others, counted from 0")
                                       .build();
        return table;
    }
    const Class& objectClass() const override { return staticClass(); }

private:
    Ref<Object> named_;
    Ref<Object> unnamed_;
};

} // namespace

Ref<Object> makeArguments(const std::vector<std::string>& arguments) {
    return makeObject<ArgumentList>(arguments);
}

} // namespace talvoren::vbscript
