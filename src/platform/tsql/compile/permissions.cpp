#include "platform/tsql/compile/permissions.hpp"

#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/compile/binder.hpp"

namespace talvoren::tsql {
namespace {

// SQL Server numbers the column's refusal 230; one number serves a caller that looks for a denial.
constexpr Failure objectDenied{{"42000", 229},
                               "The {} permission was denied on the object '{}', database '{}', schema '{}'."};
constexpr Failure columnDenied{
    {"42000", 229},
    "The SELECT permission was denied on the column '{}' of the object '{}', database '{}', schema '{}'."};
constexpr Failure definitionDenied{{"42000", 262}, "{} {} permission denied in database '{}'."};

std::string_view modeName(ast::DefinitionMode mode) {
    return mode == ast::DefinitionMode::alter ? "ALTER" : "CREATE";
}

} // namespace

void Binder::requireChange(const Rows& rows, WriteKind kind) const {
    if (!context_.denials) return;
    const auto& table = *rows.target.table;
    // The table by its own name; a view through which the statement reaches it as the statement names it.
    for (const auto& name : {table.name, rows.name->name})
        if (context_.denials->deniesChange(name))
            fail(objectDenied, statementName(kind), name, table.catalogue->name(), table.schemaName());
}

BoundColumn Binder::readable(BoundColumn column) const {
    // Within a view the columns are its owner's business; those that it passes on are checked where they are used.
    if (!context_.denials || moduleDepth_ > 0 || !column.table) return column;
    const auto& table = *column.table;
    const auto& name = table.columns[column.index].name;
    if (context_.denials->deniesRead(table.name, name))
        fail(columnDenied, name, table.name, table.catalogue->name(), table.schemaName());
    return column;
}

void DefinitionRights::require(const ast::Drop& drop) const {
    if (drop.kind != ast::ObjectKind::table && drop.kind != ast::ObjectKind::view) return;
    for (const auto& name : drop.names) requireChange(name);
}

void DefinitionRights::requireChange(const ast::ObjectName& name) const {
    const auto object = catalogues.find(name, home);
    if (object && denials.deniesChange(object->name))
        fail(objectDenied, "ALTER", object->name, object->catalogue->name(), object->schemaName());
}

void DefinitionRights::requireModule(const ast::Module& module, std::string_view kind) const {
    if (module.name.name.starts_with('#')) return;
    if (const auto* catalogue = catalogues.locate(module.name, home))
        fail(definitionDenied, modeName(module.mode), kind, catalogue->name());
}

} // namespace talvoren::tsql
