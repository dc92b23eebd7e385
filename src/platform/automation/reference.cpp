#include "platform/automation/reference.hpp"

#include "platform/automation/class.hpp"
#include "platform/base/letter_case.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace talvoren {
namespace {

struct Row {
    std::string subject;
    std::string help;
};

/// Two columns under a title; nothing without rows. A long subject pushes only its own help aside.
std::string section(std::string_view title, const std::vector<Row>& rows) {
    constexpr int widestColumn = 48;
    if (rows.empty()) return {};
    int width = 0;
    for (const auto& row : rows)
        if (const auto length = textLength(row.subject); length <= widestColumn) width = std::max(width, length);
    auto text = fmt::format("\n{}:\n", title);
    for (const auto& row : rows)
        text += trimRight(fmt::format("  {}  {}", PadRight(row.subject, width), row.help)) + "\n";
    return text;
}

std::string typed(const std::string& subject, const TypeName& type) {
    return type.name.empty() ? subject : fmt::format("{} As {}", subject, type.text());
}

std::string declaration(const Parameter& parameter) {
    auto plain = typed(parameter.name, parameter.type);
    const auto& fallback = parameter.fallback;
    switch (parameter.passing) {
    case Passing::Optional:
        return fallback.isText() ? fmt::format("[{} = {}]", plain, fallback.text()) : fmt::format("[{}]", plain);
    case Passing::Out: return "out " + plain;
    case Passing::InOut: return "var " + plain;
    case Passing::Rest: return parameter.name + "...";
    case Passing::Result: return fmt::format("[out {}]", parameter.name);
    default: return plain;
    }
}

Row rowOf(const Member& member, const Class& table) {
    std::vector<std::string> parameters;
    for (const auto& parameter : member.parameters()) parameters.push_back(declaration(parameter));
    const auto call = parameters.empty() ? member.name : fmt::format("{}({})", member.name, join(parameters, ", "));
    auto help = member.help;
    if (member.kind == MemberKind::Property && !member.put) help += " (read only)";
    if (member.kind == MemberKind::Property && !member.get) help += " (write only)";
    if (&member == table.find(defaultMemberId)) help += " (default)";
    return {typed(call, member.type()), help};
}

std::vector<Row> rowsOf(const Class& table, MemberKind kind) {
    std::vector<Row> rows;
    for (const auto& member : kind == MemberKind::Event ? table.events() : table.members())
        if (member.kind == kind && !member.hidden) rows.push_back(rowOf(member, table));
    return rows;
}

std::string describe(const Library& library, const Coclass& coclass) {
    const auto& table = coclass.table();
    const auto made = coclass.factory ? fmt::format("CreateObject(\"{}\") makes one.\n", library.progId(coclass))
                                      : std::string{"CreateObject makes none: other objects hand it out.\n"};
    return fmt::format("{} ({}): {}\n", coclass.name, table.name(), coclass.help) + made +
           section("Properties", rowsOf(table, MemberKind::Property)) +
           section("Methods", rowsOf(table, MemberKind::Method)) + section("Events", rowsOf(table, MemberKind::Event));
}

std::string describe(const Enumeration& enumeration) {
    std::vector<Row> rows;
    rows.reserve(enumeration.constants.size());
    for (const auto& constant : enumeration.constants)
        rows.push_back({fmt::format("{} = {}", constant.name, constant.value), constant.help});
    return fmt::format("{}: {}\n", enumeration.name, enumeration.help) + section("Constants", rows);
}

bool isPublished(const Library& library, const Class& table) {
    return std::ranges::any_of(library.classes(), [&](const Coclass& coclass) { return &coclass.table() == &table; });
}

/// Whether a published class higher up the bases of `table` has the member as it stands, and so shows it.
bool isShownAbove(const Library& library, const Class& table, const Member& member) {
    for (const auto* base = table.base(); base; base = base->base()) {
        const auto* inherited = base->find(member.name);
        if (!inherited || inherited->help != member.help) return false;
        if (isPublished(library, *base)) return true;
    }
    return false;
}

/// The member of that name in each class that has it, but where it is only inherited; empty for none.
std::string describeMember(const Library& library, std::string_view name) {
    std::string spelt;
    std::vector<Row> rows;
    for (const auto& coclass : library.classes()) {
        const auto& table = coclass.table();
        const auto* member = table.find(name);
        if (!member || member->hidden || isShownAbove(library, table, *member)) continue;
        auto row = rowOf(*member, table);
        rows.push_back({coclass.name + "." + row.subject, std::move(row.help)});
        spelt = member->name;
    }
    return rows.empty() ? std::string{} : spelt + "\n" + section("Members", rows);
}

} // namespace

std::string describeLibrary(const Library& library) {
    std::vector<Row> creatable;
    std::vector<Row> handedOut;
    for (const auto& coclass : library.classes())
        (coclass.factory ? creatable : handedOut).push_back({coclass.name, coclass.help});
    std::vector<Row> enumerations;
    for (const auto& enumeration : library.enumerations()) enumerations.push_back({enumeration.name, enumeration.help});
    return library.name() + "\n" + section("Classes that CreateObject makes", creatable) +
           section("Classes that other objects hand out", handedOut) + section("Enumerations", enumerations);
}

std::string describeType(const Library& library, std::string_view name) {
    for (const auto& coclass : library.classes())
        if (sameText(coclass.name, name) || sameText(coclass.table().name(), name)) return describe(library, coclass);
    if (const auto* coclass = library.findClass(name)) return describe(library, *coclass);
    for (const auto& enumeration : library.enumerations())
        if (sameText(enumeration.name, name)) return describe(enumeration);
    if (auto text = describeMember(library, name); !text.empty()) return text;
    throw AutomationError{
        ResultCode::ClassNotAvailable,
        AutomationError::Description{fmt::format("{} has no class, enumeration or member '{}'", library.name(), name)}};
}

} // namespace talvoren
