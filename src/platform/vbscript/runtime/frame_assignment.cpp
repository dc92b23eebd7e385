#include "platform/vbscript/runtime/frame.hpp"
#include "platform/vbscript/runtime/instance.hpp"
#include "platform/vbscript/runtime/operators.hpp"

#include <algorithm>

namespace talvoren::vbscript {
namespace {

/// What `target & a & b ...` joins to the target's own value, in order; nothing for any other expression.
std::vector<ast::ExpressionPtr> piecesJoinedTo(const ast::Name& target, const ast::Expression& value) {
    std::vector<ast::ExpressionPtr> pieces;
    const auto* start = &value;
    for (const auto* join = std::get_if<ast::Binary>(start); join && join->op == ast::Operator::concatenate;
         join = std::get_if<ast::Binary>(start)) {
        pieces.push_back(join->right);
        start = join->left;
    }
    const auto* name = std::get_if<ast::Name>(start);
    if (!name || name->slot != target.slot || name->parenthesized || !name->arguments.empty()) return {};
    std::ranges::reverse(pieces);
    return pieces;
}

} // namespace

ast::Flow Frame::run(const ast::Assignment& assignment) {
    if (appendedInPlace(assignment)) return Flow::next;
    auto value = evaluate(*assignment.value);
    if (assignment.isSet && !value.isObject()) throw ScriptError{Fault::objectRequired, nameOf(*assignment.value)};
    const auto kind = assignment.isSet ? InvokeKind::PutObject : InvokeKind::Put;
    if (const auto* name = std::get_if<ast::Name>(assignment.target))
        assign(*name, std::move(value), kind);
    else if (const auto* member = std::get_if<ast::Member>(assignment.target))
        assign(*member, std::move(value), kind);
    else
        assign(std::get<ast::Index>(*assignment.target), std::move(value), kind);
    return Flow::next;
}

/// `s = s & a & b` adds to s where it lies. Joining a copy of s would find the text shared and copy it whole on every
/// append; s lets go of its text only once the pieces are known, so that the text grows into room of its own. Should
/// the pieces' own code give s another value meanwhile, s gets what the plain join gives.
bool Frame::appendedInPlace(const ast::Assignment& assignment) {
    const auto* target = std::get_if<ast::Name>(assignment.target);
    if (!target || assignment.isSet || !target->arguments.empty()) return false;
    const auto pieces = piecesJoinedTo(*target, *assignment.value);
    const auto* variable = pieces.empty() ? nullptr : variableToRead(*target);
    if (!variable || variable->kind != Variable::Kind::plain || !variable->value.isText()) return false;

    auto start = variable->value;
    std::string tail;
    for (const auto* piece : pieces) appendJoined(tail, evaluate(*piece).plainValue(), formats(), start.text().size());
    // Script code in the pieces may have moved the variables.
    auto* current = variableToRead(*target);
    if (current && current->value.isText() && &current->value.text() == &start.text()) {
        start = {};
        current->value.editText() += tail;
    } else {
        assign(*target, apply(ast::Operator::concatenate, std::move(start), tail, formats()), InvokeKind::Put);
    }
    return true;
}

void Frame::assign(const ast::Name& target, Variant value, InvokeKind kind) {
    const auto& name = nameAt(target.slot);
    auto* variable = variableToRead({target.slot});
    if (variable && target.arguments.empty()) return variable->assign(storedValue(std::move(value), kind), name);

    auto arguments = withValue(target.arguments, std::move(value));
    const auto& [member, global] = routine_.bindings[target.slot];
    if (variable)
        putElement(variable->value, kind, arguments, name);
    else if (member && member->routineFor(kind))
        call(*member->routineFor(kind), me_, arguments);
    else if (const auto* exposed = member ? nullptr : std::get_if<ExposedMember>(&global->meaning))
        Ref {
            exposed->object
        } -> invoke(exposed->id, kind, arguments);
    else
        throw ScriptError{Fault::illegalAssignment, name};
}

void Frame::assign(const ast::Member& target, Variant value, InvokeKind kind) {
    const auto object = objectOf(target);
    auto& site = module_.sites[target.site];
    if (target.arguments.empty()) {
        Argument argument{std::move(value)};
        site.invoke(*object.object(), kind, {&argument, 1});
    } else {
        auto arguments = withValue(target.arguments, std::move(value));
        site.invoke(*object.object(), kind, arguments);
    }
}

/// `rows(i)(j) = value` changes the inner array where it lies. Every index is evaluated before the first is followed,
/// because script code could move the arrays.
void Frame::assign(const ast::Index& target, Variant value, InvokeKind kind) {
    std::vector<std::vector<Argument>> steps;
    Variant temporary;
    auto* container = containerAt(*target.target, steps, temporary);
    auto arguments = withValue(target.arguments, std::move(value));
    const auto name = nameOf(*target.target);
    for (auto& step : steps)
        for (auto& index : step) index.value = index.value.plainValue();
    for (auto& argument : Arguments{arguments}.first(target.arguments.size()))
        argument.value = argument.value.plainValue();
    arguments.back().value = storedValue(std::move(arguments.back().value), kind);

    for (auto& step : steps) {
        if (container->isArray())
            container = &container->editArray().at(indexesOf(step));
        else
            container = &(temporary = elementOf(*container, step, name));
    }
    putElement(*container, kind, arguments, name);
}

/// The variable or field from which the steps lead to the expression's value; failing that, `temporary`.
Variant* Frame::containerAt(const ast::Expression& expression, std::vector<std::vector<Argument>>& steps,
                            Variant& temporary) {
    if (stack_.reached()) throw ScriptError{Fault::outOfStackSpace};
    const auto stepInto = [&](Variant* container, const ast::Arguments& indexes) {
        if (!indexes.empty()) steps.push_back(valuesOf(indexes));
        return container;
    };
    if (const auto* index = std::get_if<ast::Index>(&expression))
        return stepInto(containerAt(*index->target, steps, temporary), index->arguments);
    if (const auto* name = std::get_if<ast::Name>(&expression))
        if (auto* variable = variableToRead(*name)) return stepInto(&variable->value, name->arguments);
    if (const auto* member = std::get_if<ast::Member>(&expression)) {
        temporary = objectOf(*member);
        auto& site = module_.sites[member->site];
        auto* instance = dynamic_cast<Instance*>(temporary.object());
        if (auto* field = instance ? instance->publicField(site.id(*instance)) : nullptr)
            return stepInto(&field->value, member->arguments);
        auto arguments = valuesOf(member->arguments);
        return &(temporary = site.invoke(*temporary.object(), InvokeKind::Get, arguments));
    }
    return &(temporary = evaluate(expression));
}

std::vector<Argument> Frame::withValue(const ast::Arguments& indexes, Variant value) {
    auto arguments = valuesOf(indexes);
    arguments.push_back({std::move(value)});
    return arguments;
}

} // namespace talvoren::vbscript
