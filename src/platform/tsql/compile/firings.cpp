#include "platform/db/lexemes.hpp"
#include "platform/tsql/compile/binder.hpp"

#include <algorithm>

namespace talvoren::tsql {
namespace {

namespace lexemes = db::lexemes;

/// The words, quoted names and signs of a text, without its comments.
std::vector<std::string> piecesOf(std::string_view source) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0, end = 0; start < source.size(); start = end) {
        const char first = source[start];
        end = lexemes::opaqueEnd(source, start);
        if (first == '[' || first == '"') {
            pieces.push_back(lexemes::undouble(source.substr(start + 1, end - start - 2), lexemes::closingMark(first)));
        } else if (end == start) {
            end = std::max(start + 1, lexemes::skip<lexemes::isWordByte>(source, start));
            if (!lexemes::isSpace(first)) pieces.emplace_back(source.substr(start, end - start));
        }
    }
    return pieces;
}

/// A star in a select list, other than that of EXISTS (SELECT * ...).
bool selectsAllColumns(std::span<const std::string> pieces) {
    for (std::size_t i = 3; i + 1 < pieces.size(); ++i) {
        const auto& next = pieces[i + 1];
        const bool endsItem = next == "," || sameText(next, "FROM") || sameText(next, "INTO");
        const bool inExists = sameText(pieces[i - 3], "EXISTS") && sameText(pieces[i - 1], "SELECT");
        if (pieces[i] == "*" && endsItem && !inExists) return true;
    }
    return false;
}

/// The pieces but the columns named in UPDATE(column), which asks what the statement set and reads no row.
std::vector<std::string> withoutColumnsAskedIfUpdated(const std::vector<std::string>& pieces) {
    std::vector<std::string> read;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const bool asked = i >= 2 && i + 1 < pieces.size() && sameText(pieces[i - 2], "UPDATE") &&
                           pieces[i - 1] == "(" && pieces[i + 1] == ")";
        if (!asked) read.push_back(pieces[i]);
    }
    return read;
}

/// A trigger's statements are bound only as they are reached, so this goes by the names that occur in its text.
std::vector<std::size_t> columnsUsed(const Object& table, std::span<const ObjectPtr> triggers) {
    std::vector<std::string> pieces;
    for (const auto& trigger : triggers)
        std::ranges::move(piecesOf(trigger->as<ast::CreateTrigger>().source), std::back_inserter(pieces));
    pieces = withoutColumnsAskedIfUpdated(pieces);
    const bool all = selectsAllColumns(pieces);
    std::ranges::sort(pieces, CaseBlindLess{});

    std::vector<std::size_t> used;
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        if (all || std::ranges::binary_search(pieces, table.columns[i].name, CaseBlindLess{})) used.push_back(i);
    return used;
}

/// What a trigger's condition comes to for an update that sets the `updated` columns and changes a row; none where
/// it hangs on anything else. EXISTS (SELECT * FROM inserted) is so known: both sides of such an update have rows.
std::optional<bool> knownBefore(const ast::Expression& condition, const Object& table,
                                const std::vector<bool>& updated) {
    if (const auto* asked = std::get_if<ast::ColumnUpdated>(&condition.node)) {
        const auto column = table.findColumn(asked->column);
        return column ? std::optional{bool{updated[*column]}} : std::nullopt;
    }
    if (const auto* negated = std::get_if<ast::Not>(&condition.node)) {
        const auto operand = knownBefore(*negated->operand, table, updated);
        return operand ? std::optional{!*operand} : std::nullopt;
    }
    if (const auto* logical = std::get_if<ast::Logical>(&condition.node)) {
        // AND is known false by one false operand, OR known true by one true one.
        const bool deciding = logical->connective == ast::Connective::any;
        bool allKnown = true;
        for (const auto& operand : logical->operands) {
            const auto value = knownBefore(operand, table, updated);
            if (value == deciding) return deciding;
            allKnown = allKnown && value.has_value();
        }
        return allKnown ? std::optional{!deciding} : std::nullopt;
    }
    if (const auto* exists = std::get_if<ast::Exists>(&condition.node)) {
        const auto& query = *exists->query;
        const auto* select = query.terms.size() == 1 ? std::get_if<ast::Select>(&query.terms.front()) : nullptr;
        if (!select || select->where || select->top || !select->groupBy.empty() || select->having ||
            select->from.size() != 1)
            return std::nullopt;
        const auto* named = std::get_if<ast::NamedTable>(&select->from.front().node);
        const bool changedRows = named && named->name.schema.empty() && named->name.database.empty() &&
                                 (sameText(named->name.name, "inserted") || sameText(named->name.name, "deleted"));
        return changedRows ? std::optional{true} : std::nullopt;
    }
    return std::nullopt;
}

/// The first statement that does anything, within blocks: past SET NOCOUNT ON and the like, which hold only for the
/// trigger, and declarations without values.
const ast::Statement* firstDoing(std::span<const ast::Statement> statements) {
    for (const auto& statement : statements) {
        if (const auto* block = std::get_if<ast::Block>(&statement.node)) {
            if (const auto* inner = firstDoing(block->statements)) return inner;
            continue;
        }
        const auto* declare = std::get_if<ast::Declare>(&statement.node);
        const bool valueless = declare && std::ranges::none_of(declare->variables, [](const auto& variable) {
                                   return variable.initialValue != nullptr;
                               });
        if (!valueless && !std::holds_alternative<ast::SetSwitches>(statement.node)) return &statement;
    }
    return nullptr;
}

/// Whether the trigger begins IF condition RETURN, its condition true for such an update.
bool returnsAtOnce(const ast::CreateTrigger& trigger, const Object& table, const std::vector<bool>& updated) {
    const auto* first = firstDoing(trigger.body);
    const auto* test = first ? std::get_if<ast::If>(&first->node) : nullptr;
    if (!test || test->branches.size() != 1 || test->otherwise) return false;
    const auto& branch = test->branches.front();
    const auto* then = firstDoing(std::span{branch.then.get(), 1});
    return then && std::holds_alternative<ast::Return>(then->node) &&
           knownBefore(branch.condition, table, updated) == true;
}

Firing& firingOf(std::vector<Firing>& firings, const ObjectPtr& table, WriteKind kind) {
    for (auto& firing : firings)
        if (firing.table == table && firing.kind == kind) return firing;

    Firing firing{table, kind, table->catalogue->triggersOn(*table)};
    std::erase_if(firing.triggers,
                  [&](const auto& trigger) { return !firesOn(trigger->template as<ast::CreateTrigger>(), kind); });
    firing.captured = columnsUsed(*table, firing.triggers);
    firing.updated.assign(table->columns.size(), kind == WriteKind::insert);
    firing.cascaded = !firings.empty();
    return firings.emplace_back(std::move(firing));
}

void addCascade(std::vector<Firing>& firings, const Reference& reference, WriteKind cause) {
    const auto action = cause == WriteKind::remove ? reference.key->onDelete : reference.key->onUpdate;
    if (action == ast::ReferentialAction::noAction || reference.key->disabled) return;
    const auto kind = action == ast::ReferentialAction::cascade ? cause : WriteKind::update;
    auto& firing = firingOf(firings, reference.table, kind);
    if (kind != WriteKind::update) return;
    for (const auto& column : reference.key->columns) firing.updated[*reference.table->findColumn(column)] = true;
}

} // namespace

bool firesOn(const ast::CreateTrigger& trigger, WriteKind kind) {
    return kind == WriteKind::insert ? trigger.onInsert
                                     : (kind == WriteKind::update ? trigger.onUpdate : trigger.onDelete);
}

std::vector<Firing> findFirings(const ObjectPtr& table, WriteKind kind, const std::vector<std::size_t>& assigned) {
    std::vector<Firing> firings;
    auto& own = firingOf(firings, table, kind);
    for (const auto column : assigned) own.updated[column] = true;
    own.returnsAtOnce = kind == WriteKind::update && !own.triggers.empty() &&
                        std::ranges::all_of(own.triggers, [&](const auto& trigger) {
                            return returnsAtOnce(trigger->template as<ast::CreateTrigger>(), *table, own.updated);
                        });

    for (std::size_t i = 0; i < firings.size() && kind != WriteKind::insert; ++i) {
        const auto parent = firings[i].table;
        for (const auto& reference : parent->catalogue->referencesTo(*parent))
            addCascade(firings, reference, firings[i].kind);
    }
    std::erase_if(firings, [](const Firing& firing) { return firing.triggers.empty(); });
    // The triggers at the end of a cascade run first.
    std::ranges::reverse(firings);
    return firings;
}

} // namespace talvoren::tsql
