/*
 * Reads an ALTER TABLE from the table's name on, the words before it having been taken by
 * readAlter. An optional WITH CHECK or WITH NOCHECK comes next, and the word behind it picks the
 * reader of the action. The choice stays optional until then, because its default differs: true
 * for ADD, false for switching constraints, while the other actions refuse it.
 */
#include "platform/tsql/syntax/grammar/rules.hpp"

namespace talvoren::tsql::grammar {
namespace {

/// ALL, or one name or more.
std::vector<std::string> readNamesOrAll(Reader& reader) {
    if (reader.accept("ALL")) return {};
    return reader.list(readName);
}

/// WITH CHECK or WITH NOCHECK, or nothing.
std::optional<bool> readExistingRowsCheck(Reader& reader) {
    if (!reader.accept("WITH")) return std::nullopt;
    if (reader.accept("CHECK")) return true;
    reader.expect("NOCHECK");
    return false;
}

ast::AlterColumn readAlterColumn(Reader& reader) {
    ast::AlterColumn alter{.position = reader.position()};
    alter.column = readName(reader);
    // ADD or DROP would stand where the type is due, so they are refused before readTypeName sees
    // them.
    reader.refuse({"ADD", "DROP"}, "ALTER COLUMN ... ");
    alter.type = readTypeName(reader);
    if (reader.accept("COLLATE")) alter.type.collation = readName(reader);
    reader.refuse({"SPARSE", "MASKED"});
    alter.nullable = readNullability(reader);
    return alter;
}

/// A keyword holds for the names behind it until the next one.
std::vector<ast::DroppedPart> readDroppedParts(Reader& reader) {
    // DROP COLUMN a, b, CONSTRAINT c marks a and b as columns and c as a constraint. A name with
    // no keyword before it is a constraint.
    std::vector<ast::DroppedPart> parts;
    bool column = false;
    do {
        reader.refuse({"PERIOD"}, "DROP ");
        if (reader.accept("COLUMN"))
            column = true;
        else if (reader.accept("CONSTRAINT"))
            column = false;
        // Unlike the keyword, IF EXISTS holds for this one name.
        const bool ifExists = reader.acceptAll({"IF", "EXISTS"});
        parts.push_back({readName(reader), column, ifExists});
    } while (reader.accept(","));
    return parts;
}

ast::SwitchConstraints readSwitchConstraints(Reader& reader, std::optional<bool> checkExisting) {
    ast::SwitchConstraints change{.enable = reader.accept("CHECK")};
    if (!change.enable) reader.expect("NOCHECK");
    // The WITH prefix goes only with CHECK CONSTRAINT.
    if (checkExisting && !change.enable) reader.fail();
    reader.expect("CONSTRAINT");
    change.names = readNamesOrAll(reader);
    change.checkExisting = checkExisting.value_or(false);
    return change;
}

} // namespace

StatementNode readAlterTable(Reader& reader) {
    auto name = readObjectName(reader);
    const auto checkExisting = readExistingRowsCheck(reader);
    if (reader.accept("ADD"))
        return ast::AlterTableAdd{std::move(name), readColumnsAndConstraints(reader), checkExisting.value_or(true)};
    // Only looks: readSwitchConstraints takes the word itself, to set `enable`.
    if (reader.atAny({"CHECK", "NOCHECK"}))
        return ast::AlterTable{std::move(name), readSwitchConstraints(reader, checkExisting)};
    if (checkExisting) reader.fail();
    if (reader.acceptAll({"ALTER", "COLUMN"})) return ast::AlterTable{std::move(name), readAlterColumn(reader)};
    if (reader.accept("DROP")) return ast::AlterTable{std::move(name), readDroppedParts(reader)};
    if (reader.acceptAll({"ENABLE", "TRIGGER"}))
        return ast::AlterTable{std::move(name), ast::EnableTriggers{readNamesOrAll(reader)}};
    refuseNextWord(reader, "ALTER TABLE with ");
}

} // namespace talvoren::tsql::grammar
