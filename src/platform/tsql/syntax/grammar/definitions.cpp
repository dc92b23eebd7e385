/*
 * Reads CREATE, ALTER and DROP statements and table variables into definition nodes. readCreate,
 * readAlter and readDrop choose a reader by the next words, and name the word they refuse. CREATE
 * TABLE, ALTER TABLE ... ADD and table variables share readColumnsAndConstraints, which moves
 * constraints written beside a column into the table's list. Defaults, computed columns, checks
 * and index filters go through readStored, which keeps their text beside the tree.
 */
#include "platform/tsql/syntax/grammar/rules.hpp"

namespace talvoren::tsql::grammar {
namespace {

using ast::ObjectKind;
using ast::ReferentialAction;

// INDEX is missing because readDrop handles it first: an index is dropped together with its
// table's name, and has a node of its own.
constexpr Spelled<ObjectKind> objectKinds[] = {{"TABLE", ObjectKind::table},       {"VIEW", ObjectKind::view},
                                               {"PROC", ObjectKind::procedure},    {"PROCEDURE", ObjectKind::procedure},
                                               {"FUNCTION", ObjectKind::function}, {"TRIGGER", ObjectKind::trigger},
                                               {"TYPE", ObjectKind::type},         {"SCHEMA", ObjectKind::schema}};

// The mark must be taken before the expression is read. A check is read within its parentheses, so
// CHECK (a > 0) keeps the text without them.
template <ast::Expression (*read)(Reader&)>
ast::StoredExpression readStored(Reader& reader) {
    const auto start = reader.mark();
    auto expression = read(reader);
    return {std::move(expression), reader.textSince(start)};
}

// The nodes have no place for the choice, so it is dropped.
void skipClustering(Reader& reader) {
    reader.acceptAny({"CLUSTERED", "NONCLUSTERED"});
}

// A braced list is evaluated from left to right, so the name is read before its direction.
// Parentheses around constructor arguments would leave that order open. Other readers here rely on
// the same rule.
ast::IndexColumn readIndexColumn(Reader& reader) {
    return {readName(reader), readDescending(reader)};
}

/// Here and below, `column` is the one that the constraint stands beside, or empty.
ast::Key readKey(Reader& reader, bool primary, const std::string& column) {
    // Begins as a key on the neighbouring column alone, so c int PRIMARY KEY gives a key on c. A
    // list in parentheses replaces it, and is compulsory where there is no such column.
    ast::Key key{primary, {{column}}};
    skipClustering(reader);
    if (column.empty() || reader.at("(")) key.columns = reader.parenthesizedList(readIndexColumn);
    skipStorageOptions(reader);
    return key;
}

ReferentialAction readReferentialAction(Reader& reader) {
    if (reader.accept("CASCADE")) return ReferentialAction::cascade;
    if (reader.acceptAll({"SET", "NULL"})) return ReferentialAction::setNull;
    if (reader.acceptAll({"SET", "DEFAULT"})) return ReferentialAction::setDefault;
    if (!reader.acceptAll({"NO", "ACTION"})) reader.fail();
    return ReferentialAction::noAction;
}

ast::ForeignKey readForeignKey(Reader& reader, const std::string& column) {
    ast::ForeignKey key{{column}};
    // Beside a column, REFERENCES alone is enough; a constraint of the table needs FOREIGN KEY and
    // its columns.
    if (!reader.acceptAll({"FOREIGN", "KEY"}) && column.empty()) reader.fail();
    if (column.empty() || reader.at("(")) key.columns = reader.parenthesizedList(readName);
    reader.expect("REFERENCES");
    key.table = readObjectName(reader);
    key.referencedColumns = readOptionalNameList(reader);
    // ON DELETE and ON UPDATE may come in either order; one that is left out stays noAction.
    while (reader.accept("ON")) {
        const bool onDelete = reader.accept("DELETE");
        if (!onDelete) reader.expect("UPDATE");
        (onDelete ? key.onDelete : key.onUpdate) = readReferentialAction(reader);
    }
    return key;
}

// DEFAULT is not among them, because beside a column it is a property of that column.
// readColumnsAndConstraints looks for it separately, for DEFAULT ... FOR.
bool atConstraint(const Reader& reader) {
    return reader.atAny({"CONSTRAINT", "PRIMARY", "UNIQUE", "FOREIGN", "REFERENCES", "CHECK"});
}

// The foreign key comes last and without a test of its own: readForeignKey fails on whatever is no
// constraint.
ast::Constraint readConstraint(Reader& reader, const std::string& column) {
    ast::Constraint constraint{.position = reader.position()};
    if (reader.accept("CONSTRAINT")) constraint.name = readName(reader);
    if (reader.accept("DEFAULT")) {
        // Kept in a local, since the column's name follows the value in the text but comes first
        // in the node.
        auto value = readStored<readValue>(reader);
        reader.expect("FOR");
        constraint.node = ast::DefaultFor{readName(reader), std::move(value)};
    } else if (reader.acceptAll({"PRIMARY", "KEY"}))
        constraint.node = readKey(reader, true, column);
    else if (reader.accept("UNIQUE"))
        constraint.node = readKey(reader, false, column);
    else if (reader.accept("CHECK"))
        constraint.node = ast::Check{reader.parenthesized(readStored<readCondition>)};
    else
        constraint.node = readForeignKey(reader, column);
    return constraint;
}

std::int64_t readWholeNumber(Reader& reader) {
    const auto& token = reader.peek();
    // A bigInteger literal does not count as isInteger(), so it is let in by its kind.
    if (!token.isInteger() && token.literal.kind != LiteralKind::bigInteger) reader.fail();
    return reader.takeFixedLiteral().integer();
}

ast::Identity readIdentity(Reader& reader) {
    ast::Identity identity;
    // IDENTITY alone means (1, 1); with parentheses, both numbers must be given.
    if (!reader.accept("(")) return identity;
    identity.seed = readWholeNumber(reader);
    reader.expect(",");
    identity.step = readWholeNumber(reader);
    reader.expect(")");
    return identity;
}

/// False when none follows. Each may be given once.
bool readColumnProperty(Reader& reader, ast::ColumnDefinition& column) {
    // A property that has been read is passed over from then on, so a second one is left unread
    // and ends the loop in readColumn.
    if (!column.computed && column.type.collation.empty() && reader.accept("COLLATE")) {
        column.type.collation = readName(reader);
        return true;
    }
    // Looks past CONSTRAINT and the name before taking either: CONSTRAINT k PRIMARY KEY has to
    // reach readConstraint whole.
    const bool named = reader.peek(2).is("DEFAULT") && reader.accept("CONSTRAINT");
    auto defaultName = named ? readName(reader) : "";
    if (!column.defaultValue && reader.accept("DEFAULT")) {
        column.defaultValue = readStored<readValue>(reader);
        column.defaultName = std::move(defaultName);
    } else if (column.defaultValue && reader.acceptAll({"WITH", "VALUES"}))
        column.withValues = true;
    else if (!column.identity && reader.accept("IDENTITY"))
        column.identity = readIdentity(reader);
    else if (!column.nullable)
        return (column.nullable = readNullability(reader)).has_value();
    else
        return false;
    return true;
}

/// Whether it is stored or worked out as it is read changes no result.
void readComputed(Reader& reader, ast::ColumnDefinition& column) {
    column.computed = readStored<readValue>(reader);
    // Otherwise `nullable` stays empty, as for a column that says nothing.
    if (reader.accept("PERSISTED") && reader.acceptAll({"NOT", "NULL"})) column.nullable = false;
}

void readColumn(Reader& reader, ast::TableDefinition& table) {
    ast::ColumnDefinition column{.position = reader.position()};
    column.name = readName(reader);
    if (reader.accept("AS"))
        readComputed(reader, column);
    else
        column.type = readTypeName(reader);
    // Properties and constraints may be mixed, as in c int PRIMARY KEY NOT NULL. A computed column
    // takes only constraints here, since readComputed has already dealt with its NOT NULL.
    for (;;) {
        if (!column.computed && readColumnProperty(reader, column)) continue;
        if (!atConstraint(reader)) break;
        // Uses the column's name, so the column can be moved into the table only after the loop.
        table.constraints.push_back(readConstraint(reader, column.name));
    }
    table.columns.push_back(std::move(column));
}

} // namespace

ast::TableDefinition readColumnsAndConstraints(Reader& reader) {
    ast::TableDefinition table;
    // A comma before the closing parenthesis is let through: (a int, b int,) gives two columns.
    do {
        if (atConstraint(reader) || reader.at("DEFAULT"))
            table.constraints.push_back(readConstraint(reader, {}));
        else
            readColumn(reader, table);
    } while (reader.accept(",") && !reader.at(")"));
    return table;
}

namespace {

ast::TableDefinition readTableDefinition(Reader& reader) {
    const auto position = reader.position();
    auto table = reader.parenthesized(readColumnsAndConstraints);
    // A list of nothing but constraints parses, as ALTER TABLE ... ADD needs it, so a whole table
    // is checked here.
    if (table.columns.empty()) failAt(position, errors::badSyntax, "A table must have at least one column");
    return table;
}

ast::CreateTable readCreateTable(Reader& reader) {
    ast::CreateTable table{readObjectName(reader), readTableDefinition(reader)};
    // The shared reader takes DEFAULT ... FOR for the sake of ALTER TABLE, so it is refused
    // afterwards.
    for (const auto& constraint : table.definition.constraints)
        if (std::holds_alternative<ast::DefaultFor>(constraint.node))
            failAt(constraint.position, errors::badSyntax, "Incorrect syntax: DEFAULT ... FOR belongs in ALTER TABLE");
    skipStorageOptions(reader);
    return table;
}

ast::CreateIndex readCreateIndex(Reader& reader) {
    ast::CreateIndex index{.unique = reader.accept("UNIQUE")};
    skipClustering(reader);
    reader.expect("INDEX");
    index.name = readName(reader);
    reader.expect("ON");
    index.table = readObjectName(reader);
    index.columns = reader.parenthesizedList(readIndexColumn);
    if (reader.accept("INCLUDE")) index.included = reader.parenthesizedList(readName);
    if (reader.accept("WHERE")) index.filter = readStored<readCondition>(reader);
    skipStorageOptions(reader);
    return index;
}

ast::CreateType readCreateType(Reader& reader) {
    ast::CreateType type{readObjectName(reader)};
    // Comes before the FROM check, so that a table type is reported as unsupported and not as a
    // syntax error.
    if (reader.at("AS")) failUnsupported(reader.position(), "A table type");
    reader.expect("FROM");
    type.base = readTypeName(reader);
    // A type that says nothing takes NULL; for a column, "not said" is kept as such.
    type.nullable = readNullability(reader).value_or(true);
    return type;
}

ast::CreateDatabase readCreateDatabase(Reader& reader) {
    ast::CreateDatabase database{readName(reader)};
    reader.refuse({"ON", "COLLATE", "WITH"}, "CREATE DATABASE with ");
    return database;
}

ast::CreateSchema readCreateSchema(Reader& reader) {
    constexpr std::size_t leadingWords = 2;
    // CREATE and SCHEMA are the two tokens read so far if nothing stands before them in the batch.
    if (reader.mark() != leadingWords)
        failAt(reader.position(), errors::notFirstInBatch,
               "'CREATE SCHEMA' must be the first statement in a query batch");
    ast::CreateSchema schema{.position = reader.position()};
    schema.name = readName(reader);
    if (reader.accept("AUTHORIZATION")) schema.owner = readName(reader);
    // Semicolons may end the statement; after them the batch has to be over, which also keeps
    // CREATE SCHEMA alone in it.
    while (reader.accept(";")) {
    }
    if (!reader.atEnd()) failUnsupported(reader.position(), "A table, view or permission within CREATE SCHEMA");
    return schema;
}

ast::TransferToSchema readAlterSchema(Reader& reader) {
    ast::TransferToSchema transfer{readName(reader)};
    reader.expect("TRANSFER");
    transfer.object = readObjectName(reader);
    return transfer;
}

ast::DropIndex readDropIndex(Reader& reader) {
    ast::DropIndex drop{.ifExists = reader.acceptAll({"IF", "EXISTS"})};
    // In DROP INDEX t.i, readColumnRef finds the table in front of the name. In DROP INDEX i ON t
    // it leaves the table empty, and ON must follow.
    auto index = readColumnRef(reader);
    drop.name = std::move(index.name);
    drop.table = std::move(index.table);
    if (!drop.table.name.empty()) return drop;
    reader.expect("ON");
    drop.table = readObjectName(reader);
    return drop;
}

} // namespace

// Throws on both paths, so callers can end on it without returning a node.
void refuseNextWord(const Reader& reader, std::string_view prefix) {
    const auto& token = reader.peek();
    if (token.kind != TokenKind::word && token.kind != TokenKind::keyword) reader.fail();
    failUnsupported(token.position, std::string{prefix} + upperAscii(token.text));
}

std::optional<bool> readNullability(Reader& reader) {
    if (reader.acceptAll({"NOT", "NULL"})) return false;
    return reader.accept("NULL") ? std::optional{true} : std::nullopt;
}

StatementNode readCreate(Reader& reader) {
    // Named, so that it lives until the function returns and covers the readers called below.
    const auto constants = reader.fixLiterals();
    // OR ALTER goes only with modules, so no other kind is tried.
    if (reader.acceptAll({"OR", "ALTER"})) return readModule(reader, ast::DefinitionMode::createOrAlter);
    if (startsModule(reader)) return readModule(reader, ast::DefinitionMode::create);
    if (reader.accept("TABLE")) return readCreateTable(reader);
    // Only looks, because readCreateIndex needs UNIQUE to set its flag.
    if (reader.atAny({"UNIQUE", "CLUSTERED", "NONCLUSTERED", "INDEX"})) return readCreateIndex(reader);
    if (reader.accept("TYPE")) return readCreateType(reader);
    if (reader.accept("DATABASE")) return readCreateDatabase(reader);
    if (reader.accept("SCHEMA")) return readCreateSchema(reader);
    refuseNextWord(reader, "CREATE ");
}

StatementNode readAlter(Reader& reader) {
    const auto constants = reader.fixLiterals();
    if (startsModule(reader)) return readModule(reader, ast::DefinitionMode::alter);
    if (reader.accept("SCHEMA")) return readAlterSchema(reader);
    if (!reader.accept("TABLE")) refuseNextWord(reader, "ALTER ");
    return readAlterTable(reader);
}

StatementNode readDrop(Reader& reader) {
    if (reader.accept("INDEX")) return readDropIndex(reader);
    const auto kind = reader.accept(objectKinds);
    if (!kind) refuseNextWord(reader, "DROP ");
    // Said once for the whole list, unlike in ALTER TABLE ... DROP, where each name has its own.
    const bool ifExists = reader.acceptAll({"IF", "EXISTS"});
    return ast::Drop{*kind, reader.list(readObjectName), ifExists};
}

// The caller has read the name; this starts at TABLE.
ast::TableVariable readTableVariable(Reader& reader, std::string name) {
    const auto constants = reader.fixLiterals();
    reader.expect("TABLE");
    return {std::move(name), readTableDefinition(reader)};
}

} // namespace talvoren::tsql::grammar
