#include "platform/vbscript/objects/regexp.hpp"
#include "platform/vbscript/runtime/code_objects.hpp"
#include "platform/vbscript/runtime/frame.hpp"
#include "platform/vbscript/runtime/instance.hpp"
#include "platform/vbscript/runtime/operators.hpp"

namespace talvoren::vbscript {

Variant Frame::evaluate(const ast::Expression& expression) {
    if (stack_.reached()) throw ScriptError{Fault::outOfStackSpace};
    return std::visit([this](const auto& node) { return valueOf(node); }, expression.node());
}

Variant Frame::valueOf(const ast::Constant& constant) {
    return module_.literals[constant.literal];
}

Variant Frame::valueOf(const ast::Name& name) {
    const auto* variable = variableToRead(name);
    if (!variable) return callNamed(name);
    return name.parenthesized ? callDefault(variable->value, name.arguments, nameAt(name.slot)) : variable->value;
}

Variant Frame::valueOf(const ast::Member& member) {
    const auto object = objectOf(member);
    auto actuals = actualsOf(member.arguments);
    auto result = module_.sites[member.site].invoke(*object.object(), InvokeKind::Get, actuals.values);
    actuals.writeBack();
    return result;
}

Variant Frame::valueOf(const ast::Index& index) {
    return callDefault(evaluate(*index.target), index.arguments, nameOf(*index.target));
}

Variant Frame::valueOf(const ast::Group& group) {
    return evaluate(*group.inner);
}

Variant Frame::valueOf(const ast::Negation& negation) {
    return negate(evaluate(*negation.operand), formats());
}

Variant Frame::valueOf(const ast::Not& negation) {
    return invert(evaluate(*negation.operand), formats());
}

Variant Frame::valueOf(const ast::Binary& binary) {
    auto left = evaluate(*binary.left);
    auto right = evaluate(*binary.right);
    return apply(binary.op, std::move(left), std::move(right), formats(),
                 {isLiteral(*binary.left), isLiteral(*binary.right)});
}

Variant Frame::valueOf(const ast::New& creation) {
    const auto& global = *routine_.bindings[creation.slot].global;
    if (const auto* scriptClass = std::get_if<const ScriptClass*>(&global.meaning))
        return Instance::create(**scriptClass);
    if (sameText(global.name, "RegExp")) return makeRegExp();
    throw ScriptError{Fault::undefinedClass, nameAt(creation.slot)};
}

Variant Frame::valueOf(const ast::Me&) {
    return me_ ? Variant::of(me_) : makeCodeObject(runtime_);
}

Variant Frame::objectOf(const ast::Member& member) {
    if (!member.object && !withObject_) throw ScriptError{Fault::unqualifiedReference};
    auto object = member.object ? evaluate(*member.object) : *withObject_;
    if (!object.isObject() || object.isNothing())
        throw ScriptError{Fault::objectRequired, member.object ? nameOf(*member.object) : ""};
    return object;
}

/// For errors; empty when the expression has no name.
std::string_view Frame::nameOf(const ast::Expression& expression) const {
    if (const auto* name = std::get_if<ast::Name>(&expression)) return nameAt(name->slot);
    if (const auto* member = std::get_if<ast::Member>(&expression)) return module_.sites[member->site].name();
    return {};
}

Variant Frame::callNamed(const ast::Name& name) {
    const auto& [member, global] = routine_.bindings[name.slot];
    if (member) {
        if (!member->get) throw ScriptError{Fault::wrongArguments, nameAt(name.slot)};
        return callRoutine(*member->get, me_, name.arguments);
    }
    const auto meaning = global->meaning;
    if (const auto* routine = std::get_if<const Routine*>(&meaning))
        return callRoutine(**routine, nullptr, name.arguments);
    if (const auto* builtin = std::get_if<const Builtin*>(&meaning)) {
        auto arguments = valuesOf(name.arguments);
        return (*builtin)->call(runtime_, arguments);
    }
    const auto* exposed = std::get_if<ExposedMember>(&meaning);
    if (!exposed) throw ScriptError{Fault::typeMismatch, nameAt(name.slot)};
    auto actuals = actualsOf(name.arguments);
    auto result = exposed->object->invoke(exposed->id, InvokeKind::Get, actuals.values);
    actuals.writeBack();
    return result;
}

Variant Frame::callDefault(const Variant& container, const ast::Arguments& arguments, std::string_view name) {
    auto actuals = container.isObject() ? actualsOf(arguments) : Actuals{valuesOf(arguments)};
    auto result = elementOf(container, actuals.values, name);
    actuals.writeBack();
    return result;
}

Variant Frame::callRoutine(const Routine& routine, Instance* me, const ast::Arguments& arguments) {
    auto actuals = actualsOf(arguments);
    auto result = call(routine, me, actuals.values, actuals.references);
    actuals.writeBack();
    return result;
}

std::vector<Argument> Frame::valuesOf(const ast::Arguments& arguments) {
    std::vector<Argument> values;
    values.reserve(arguments.size());
    for (const auto* argument : arguments) values.push_back({argument ? evaluate(*argument) : Variant::missing()});
    return values;
}

Frame::Actuals Frame::actualsOf(const ast::Arguments& arguments) {
    Actuals actuals;
    actuals.values.reserve(arguments.size());
    for (const auto* argument : arguments) {
        const auto* name = std::get_if<ast::Name>(argument);
        auto* variable = name ? variableToRead(*name) : nullptr;
        if (!variable || variable->kind == Variable::Kind::constant ||
            (name->parenthesized && !variable->value.isArray())) {
            actuals.values.push_back({argument ? evaluate(*argument) : Variant::missing()});
            continue;
        }
        Indexes indexes;
        if (!name->arguments.empty()) {
            auto values = valuesOf(name->arguments);
            indexes = indexesOf(values);
        }
        actuals.values.push_back({indexes.empty() ? variable->value : variable->value.array().at(indexes)});
        actuals.references.push_back({actuals.values.size() - 1, variable, std::move(indexes)});
    }
    return actuals;
}

void Frame::Actuals::writeBack() {
    for (const auto& [argument, variable, indexes] : references) {
        if (!values[argument].written) continue;
        auto& target = indexes.empty() ? variable->value : variable->value.editArray().at(indexes);
        target = std::move(values[argument].value);
    }
}

} // namespace talvoren::vbscript
