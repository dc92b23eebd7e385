#include "platform/vbscript/objects/err_object.hpp"
#include "platform/vbscript/runtime/frame.hpp"
#include "platform/vbscript/runtime/operators.hpp"

namespace talvoren::vbscript {
namespace {

using ast::Flow;
using ast::Operator;

bool isTrue(const Variant& value, const FormatSettings& formats) {
    if (value.isObject()) return isTrue(value.plainValue(), formats);
    return !value.isNull() && value.toBool(formats);
}

Variant loopNumber(const Variant& value, const FormatSettings& formats) {
    const auto plain = value.plainValue();
    if (plain.isNull()) throw ScriptError{Fault::invalidUseOfNull};
    return plain.type() == VarType::Date ? plain : numberOf(plain, formats);
}

std::vector<Variant> elementsOf(const Variant& collection) {
    if (collection.isArray()) return {collection.array().items().begin(), collection.array().items().end()};
    if (collection.isBytes()) return {collection.bytes().begin(), collection.bytes().end()};
    if (!collection.isObject() || collection.isNothing()) throw ScriptError{Fault::notACollection};
    return collection.object()->enumerate();
}

/// A number meets a case of text that reads as a number as that number, whether the text is written or held.
bool caseMatches(const Variant& subject, const Variant& option, bool isWritten, const FormatSettings& formats) {
    if (subject.isNumber() && option.isText()) {
        const auto number = parseNumber(option.text(), formats);
        if (!number.isEmpty()) return isTrue(apply(Operator::equal, subject, number, formats), formats);
    }
    // The subject was evaluated once, so it counts as no literal.
    return isTrue(apply(Operator::equal, subject, option, formats, {false, isWritten}), formats);
}

Flow afterLoop(Flow flow, Flow ownExit) {
    return flow == ownExit ? Flow::next : flow;
}

} // namespace

/// False when the action failed and On Error Resume Next put the error into Err.
template <typename Action>
bool Frame::attempt(Action action) {
    if (!resumeNext_) {
        action();
        return true;
    }
    try {
        action();
        return true;
    } catch (const std::exception&) {
        if (!resumeNext_ || runtime_.isOutOfTime()) throw;
        runtime_.err->take(placedError());
        return false;
    }
}

Flow Frame::run(const ast::Block& block) {
    if (stack_.reached()) throw ScriptError{Fault::outOfStackSpace};
    runtime_.poll();
    for (const auto* statement : block) {
        position_ = statement->position;
        auto flow = Flow::next;
        attempt([&] {
            flow = std::visit([this](const auto& node) { return run(node); }, statement->node);
            runtime_.poll();
        });
        if (flow != Flow::next) return flow;
    }
    return Flow::next;
}

Flow Frame::run(const ast::Call& call) {
    const auto* name = std::get_if<ast::Name>(call.callee);
    // A conversion runs first, so that the statement fails as the conversion does, and only then as a statement.
    if (name && isConversion(*name)) {
        evaluate(*call.callee);
        throw ScriptError{Fault::unsupportedType, nameAt(name->slot)};
    }
    if (name && !name->parenthesized)
        valueOf(ast::Name{name->slot, true});
    else
        evaluate(*call.callee);
    return Flow::next;
}

bool Frame::isConversion(const ast::Name& name) {
    if (variableAt(name.slot)) return false;
    const auto& [member, global] = routine_.bindings[name.slot];
    const auto* builtin = member ? nullptr : std::get_if<const Builtin*>(&global->meaning);
    return builtin && (*builtin)->use == Builtin::inExpressions;
}

/// Resuming after a condition that failed leads to the statement behind it: into the branch, or the loop.
bool Frame::holds(const ast::Condition& condition, bool negated) {
    position_ = condition.position;
    bool result = true;
    attempt([&] { result = isTrue(evaluate(*condition.test), formats()) != negated; });
    return result;
}

Flow Frame::run(const ast::If& statement) {
    for (const auto& branch : statement.branches)
        if (holds(branch.condition)) return run(branch.body);
    return run(statement.otherwise);
}

/// Resuming after a subject that failed leads behind End Select; after a value that failed, into its case.
Flow Frame::run(const ast::Select& statement) {
    Variant subject;
    if (!attempt([&] { subject = evaluate(*statement.subject).plainValue(); })) return Flow::next;
    for (const auto& option : statement.cases) {
        position_ = option.position;
        for (const auto* value : option.values) {
            bool matches = true;
            attempt(
                [&] { matches = caseMatches(subject, evaluate(*value).plainValue(), isLiteral(*value), formats()); });
            if (matches) return run(option.body);
        }
    }
    return run(statement.otherwise);
}

/// Resuming after a head that failed leads behind Next, as after any other statement that failed.
Flow Frame::run(const ast::For& loop) {
    const auto head = position_;
    Variable* counter = nullptr;
    Variant last;
    Variant step;
    const bool started = attempt([&] {
        const auto first = loopNumber(evaluate(*loop.first), formats());
        last = loopNumber(evaluate(*loop.last), formats());
        step = loopNumber(evaluate(*loop.step), formats());
        counter = &variableToWrite(loop.counter);
        counter->assign(first, nameAt(loop.counter));
    });
    if (!started) return Flow::next;

    const auto beyond = step.toDouble() < 0 ? Operator::less : Operator::greater;
    while (!apply(beyond, counter->value, last, formats()).toBool()) {
        if (const auto flow = run(loop.body); flow != Flow::next) return afterLoop(flow, Flow::exitFor);
        position_ = head;
        counter->value = apply(Operator::add, counter->value, step, formats());
    }
    return Flow::next;
}

Flow Frame::run(const ast::ForEach& loop) {
    std::vector<Variant> elements;
    Variable* variable = nullptr;
    if (!attempt([&] {
            elements = elementsOf(evaluate(*loop.collection));
            variable = &variableToWrite(loop.element);
        }))
        return Flow::next;
    for (auto& element : elements) {
        variable->assign(std::move(element), nameAt(loop.element));
        if (const auto flow = run(loop.body); flow != Flow::next) return afterLoop(flow, Flow::exitFor);
    }
    variable->assign({}, nameAt(loop.element));
    return Flow::next;
}

Flow Frame::run(const ast::Loop& loop) {
    while (!loop.testsFirst || holds(loop.condition, loop.until)) {
        if (const auto flow = run(loop.body); flow != Flow::next)
            return loop.isDo ? afterLoop(flow, Flow::exitDo) : flow;
        if (loop.testsFirst || !loop.condition.test) continue;
        // Here the statement behind a condition that fails is the one after the loop.
        position_ = loop.condition.position;
        if (isTrue(evaluate(*loop.condition.test), formats()) == loop.until) break;
    }
    return Flow::next;
}

/// Resuming after an object that failed runs the body, whose members then fail in turn.
Flow Frame::run(const ast::With& statement) {
    Variant object;
    attempt([&] {
        object = evaluate(*statement.object);
        if (!object.isObject()) throw ScriptError{Fault::objectRequired, nameOf(*statement.object)};
    });
    const ScopedValue innermost{withObject_, &object};
    return run(statement.body);
}

Flow Frame::run(const ast::ReDim& statement) {
    auto bounds = valuesOf(statement.bounds);
    variableToWrite(statement.slot).reDim(indexesOf(bounds), statement.preserve, nameAt(statement.slot));
    return Flow::next;
}

Flow Frame::run(const ast::Erase& statement) {
    variableToWrite(statement.slot).erase(nameAt(statement.slot));
    return Flow::next;
}

Flow Frame::run(const ast::Exit& statement) {
    return statement.flow;
}

Flow Frame::run(const ast::OnError& statement) {
    resumeNext_ = statement.resumeNext;
    runtime_.err->clear();
    return Flow::next;
}

} // namespace talvoren::vbscript
