/*
 * Turns the text of a template expression into a tree by recursive descent and later runs that
 * tree against an ExpressionScope. Parser does the reading, one method for each level of
 * precedence, and checks names and argument counts there, so that a mistake shows when the
 * template is read and not in the middle of a print. run walks the finished tree and asks the
 * scope for fields, variables and function results, while combine does the arithmetic on what
 * comes back. TextTemplate::parse sits on top and cuts a text into literal pieces and bracketed
 * expressions.
 */
#include "printing/bands/expression.hpp"

#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace talvoren::bands {

// The kind decides which members count: a literal has only value, a field has name and column, a
// variable just its name. A negate node has one operand, a binary node has left and right, and a
// call has its arguments in order. Nodes are built once and then held as const, which lets copies
// of an Expression share them.
struct Expression::Node {
    enum class Kind : std::uint8_t { literal, field, variable, call, negate, binary };
    Kind kind = Kind::literal;
    Variant value;
    std::string name;   ///< Upper case: a dataset, a variable or a function.
    std::string column; ///< Upper case.
    char operation = 0;
    std::vector<std::shared_ptr<const Node>> operands;
};

namespace {

using Node = Expression::Node;
using NodeRef = std::shared_ptr<const Node>;

// Parser::call looks names up here in upper case and checks the argument count, so a new entry
// needs its name in capitals and a branch in the scope's call as well.
constexpr std::array functions{
    TemplateFunction{"RAKAM2YAZI", 3, "Function Rakam2Yazi(Rakam:double;Ond:integer;Dil:Byte): string;",
                     "Rakam2Yazi(Rakam,Ondalık,Dil)"},
    TemplateFunction{"SONUCDEGER", 1, "Function SonucDeger(fSQL:string): Variant;", "SonucDeger(SQL)"},
    TemplateFunction{"RESIMBAS", 2, "Function ResimBas(fpicViewName:string;fKod:string): Variant;",
                     "ResimBas(fpicViewName:string;fKod:string)"},
};
constexpr std::array<std::string_view, 3> variables{"PAGE", "PAGES", "LINE"};

// A digit cannot start a name, so primary can tell a number from a name by the first character
// alone.
bool isNameStart(char c) {
    return isAsciiLetter(c) || c == '_';
}
bool isNameLetter(char c) {
    return isNameStart(c) || (c >= '0' && c <= '9');
}

// Reads one text from left to right, with at_ on the next unread byte. It keeps only a view, so
// the text must outlive the parser.
class Parser {
public:
    explicit Parser(std::string_view text) : text_{text} {}

    NodeRef whole() {
        if (text_.size() > Expression::longest) fail(fmt::format("{} karakterden uzun", Expression::longest));
        auto root = sum(0);
        skipBlanks();
        // The tree must use up the text: "1 2" stops after the 1 and fails at character 3.
        if (at_ < text_.size()) fail("fazla karakter");
        return root;
    }

private:
    [[noreturn]] void fail(std::string_view why) const {
        throw Exception{fmt::format("Rapor ifadesi hatalı ({}. karakter, {}): {}", at_ + 1, why, text_)};
    }

    // The cast matters where char is signed: the bytes of letters outside ASCII would be negative
    // there and pass for blanks.
    void skipBlanks() {
        while (at_ < text_.size() && static_cast<unsigned char>(text_[at_]) <= ' ') ++at_;
    }
    // Blanks are skipped even when the character does not match; named relies on this to find a
    // dot after a blank.
    bool take(char c) {
        skipBlanks();
        if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
        return false;
    }
    void expect(char c) {
        if (!take(c)) fail(fmt::format("'{}' bekleniyor", c));
    }

    static NodeRef binary(char operation, NodeRef left, NodeRef right) {
        return std::make_shared<Node>(
            Node{.kind = Node::Kind::binary, .operation = operation, .operands = {left, right}});
    }

    // Operators of one level group from the left: 8 - 3 - 2 becomes (8 - 3) - 2, which is 3. Each
    // further operator puts the tree so far under a new node without raising depth, so the nesting
    // of a long chain is bounded by Expression::longest alone.
    NodeRef sum(int depth) {
        auto left = product(depth);
        while (true) {
            if (take('+'))
                left = binary('+', left, product(depth));
            else if (take('-'))
                left = binary('-', left, product(depth));
            else
                return left;
        }
    }

    NodeRef product(int depth) {
        auto left = unary(depth);
        while (true) {
            if (take('*'))
                left = binary('*', left, unary(depth));
            else if (take('/'))
                left = binary('/', left, unary(depth));
            else
                return left;
        }
    }

    // Each bracket and each minus sign adds one to depth, which bounds the recursion: 31 nested
    // brackets pass and the 32nd fails. The sign binds tighter than the operators, so -2 * 3 is
    // (-2) * 3.
    NodeRef unary(int depth) {
        if (depth >= Expression::deepest) fail("çok derin");
        if (take('-')) return std::make_shared<Node>(Node{.kind = Node::Kind::negate, .operands = {unary(depth + 1)}});
        return primary(depth + 1);
    }

    NodeRef primary(int depth) {
        skipBlanks();
        if (at_ >= text_.size()) fail("ifade eksik");
        const char c = text_[at_];
        if (c == '(') {
            ++at_;
            auto inner = sum(depth);
            expect(')');
            return inner;
        }
        if (c == '\'') return text();
        if (isDigit(c)) return number();
        if (isNameStart(c)) return named(depth);
        fail(fmt::format("beklenmeyen '{}'", c));
    }

    // Starts on the opening quote and ends just past the closing one. A doubled quote stands for
    // one, so 'a''b' gives a'b.
    NodeRef text() {
        std::string value;
        for (++at_;; ++at_) {
            if (at_ >= text_.size()) fail("tırnak kapanmamış");
            if (text_[at_] != '\'') {
                value += text_[at_];
                continue;
            }
            if (at_ + 1 < text_.size() && text_[at_ + 1] == '\'') {
                value += '\'';
                ++at_;
                continue;
            }
            ++at_;
            return std::make_shared<Node>(Node{.value = Variant{std::move(value)}});
        }
    }

    // Takes digits and dots as far as they go and leaves the verdict to parseNumber, so 1.2.3 is
    // judged as a whole. A sign never gets here, as unary has taken it.
    NodeRef number() {
        const auto start = at_;
        while (at_ < text_.size() && (isDigit(text_[at_]) || text_[at_] == '.')) ++at_;
        const auto value = parseNumber(text_.substr(start, at_ - start));
        if (!value.isNumber()) fail("sayı hatalı");
        return std::make_shared<Node>(Node{.value = value});
    }

    std::string name() {
        const auto start = at_;
        while (at_ < text_.size() && isNameLetter(text_[at_])) ++at_;
        return upperAscii(text_.substr(start, at_ - start));
    }

    // What follows the name decides: a bracket makes it a function, a dot a field, and otherwise
    // it must be a variable. As the dot is tested before the variables, PAGE.NO is a field of a
    // dataset PAGE. The column must follow its dot directly, without a blank.
    NodeRef named(int depth) {
        auto first = name();
        if (take('(')) return call(std::move(first), depth);
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            if (at_ >= text_.size() || !isNameStart(text_[at_])) fail("saha adı bekleniyor");
            return std::make_shared<Node>(Node{.kind = Node::Kind::field, .name = std::move(first), .column = name()});
        }
        if (std::ranges::find(variables, first) == variables.end()) fail("bilinmeyen ad " + first);
        return std::make_shared<Node>(Node{.kind = Node::Kind::variable, .name = std::move(first)});
    }

    NodeRef call(std::string function, int depth) {
        const auto known = std::ranges::find(functions, function, &TemplateFunction::name);
        if (known == functions.end()) fail("bilinmeyen fonksiyon " + function);
        Node node{.kind = Node::Kind::call, .name = std::move(function)};
        if (!take(')')) {
            do node.operands.push_back(sum(depth));
            while (take(','));
            expect(')');
        }
        // The functions read their arguments by position, so a wrong count is refused here, before
        // anything runs.
        if (node.operands.size() != known->arguments)
            fail(fmt::format("{} {} değer alır", known->name, known->arguments));
        return std::make_shared<Node>(std::move(node));
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// Null and Empty both count as blank, which is 0 in arithmetic and no characters in a joined text.
bool isBlankValue(const Variant& value) {
    return value.isNull() || value.isEmpty();
}

double numberOf(const Variant& value) {
    return isBlankValue(value) ? 0 : value.toDouble(session().formats);
}

std::string textOf(const Variant& value) {
    return isBlankValue(value) ? std::string{} : value.toText(session().formats);
}

// Since sums group from the left, 1 + 2 + 'a' adds first and then joins, while 'a' + 1 + 2 joins
// twice. The other operators work on numbers even when a side is text.
Variant combine(char operation, const Variant& left, const Variant& right) {
    if (operation == '+' && (left.isText() || right.isText())) return Variant{textOf(left) + textOf(right)};
    const double a = numberOf(left);
    const double b = numberOf(right);
    switch (operation) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    default: return divide(a, b);
    }
}

Variant run(const Node& node, ExpressionScope& scope) {
    switch (node.kind) {
    case Node::Kind::literal: return node.value;
    case Node::Kind::field: return scope.field(node.name, node.column);
    case Node::Kind::variable: return scope.variable(node.name);
    case Node::Kind::negate: return -numberOf(run(*node.operands[0], scope));
    case Node::Kind::binary:
        // C++ does not fix which of the two sides runs first, so a scope must not count on the
        // left one. The arguments of a call do run from left to right.
        return combine(node.operation, run(*node.operands[0], scope), run(*node.operands[1], scope));
    case Node::Kind::call: {
        std::vector<Variant> arguments;
        arguments.reserve(node.operands.size());
        for (const auto& operand : node.operands) arguments.push_back(run(*operand, scope));
        return scope.call(node.name, std::move(arguments));
    }
    }
    return {};
}

/// The "]" that ends the expression from `from`; one inside a quoted text belongs to the text.
std::size_t closingBracket(std::string_view text, std::size_t from) {
    // A doubled quote flips this twice and so leaves it as it was, which keeps a "]" after ''
    // inside the text.
    bool quoted = false;
    for (auto at = from; at < text.size(); ++at) {
        if (text[at] == '\'')
            quoted = !quoted;
        else if (text[at] == ']' && !quoted)
            return at;
    }
    return std::string_view::npos;
}

} // namespace

std::span<const TemplateFunction> templateFunctions() {
    return functions;
}

Expression Expression::parse(std::string_view text) {
    // Blank text gives the empty expression, where the parser would raise for a missing operand.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
    return Expression{Parser{text}.whole()};
}

Variant Expression::evaluate(ExpressionScope& scope) const {
    return root_ ? run(*root_, scope) : Variant::null();
}

// "No [A.B]!" gives three parts: "No ", the expression and "!". A "]" outside an expression is
// plain text, so "[[x]" reads as "[x]".
TextTemplate TextTemplate::parse(std::string_view text) {
    TextTemplate parsed;
    std::string literal;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '[') {
            literal += text[at];
            continue;
        }
        if (at + 1 < text.size() && text[at + 1] == '[') {
            literal += '[';
            ++at;
            continue;
        }
        const auto close = closingBracket(text, at + 1);
        if (close == std::string_view::npos)
            throw Exception{fmt::format("Rapor metninde ']' eksik ({}. karakter): {}", at + 1, text)};
        // The literal goes in before the expression to keep the order of the text, even when it is
        // empty, as it is for a text that starts with "[". The exchange leaves it empty for the
        // next piece.
        parsed.parts.push_back({.literal = std::exchange(literal, {})});
        parsed.parts.push_back({.expression = Expression::parse(text.substr(at + 1, close - at - 1))});
        at = close;
    }
    if (!literal.empty()) parsed.parts.push_back({.literal = std::move(literal)});
    return parsed;
}

} // namespace talvoren::bands
