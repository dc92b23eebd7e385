#pragma once

#include "platform/automation/variant.hpp"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The expressions of a report template: numbers, 'texts' ('' for a quote), fields as DATASET.COLUMN, the variables
// Page, Pages and Line, the report's functions, and + - * / with brackets. "+" joins texts when either side is one.
// Names are compared without regard to letter case.

namespace talvoren::bands {

/// A function of the layout that expressions may call, as the designer lists it.
struct TemplateFunction {
    std::string_view name; ///< In capitals, as expressions name it in any case.
    std::size_t arguments;
    std::string_view declaration;
    std::string_view description;
};

/// Where the designer lists them.
inline constexpr std::string_view templateFunctionCategory = "KAVRIN Functions";
/// Rakam2Yazi, SonucDeger and ResimBas.
std::span<const TemplateFunction> templateFunctions();

/// What an expression reads when it runs.
class ExpressionScope {
public:
    virtual ~ExpressionScope() = default;
    virtual Variant field(std::string_view dataset, std::string_view column) = 0;
    /// PAGE, PAGES or LINE.
    virtual Variant variable(std::string_view name) = 0;
    /// RAKAM2YAZI, SONUCDEGER or RESIMBAS, with as many arguments as each takes.
    virtual Variant call(std::string_view function, std::vector<Variant> arguments) = 0;
};

/// An expression, parsed once and run for every row. Copies share the parsed tree.
class Expression {
public:
    static constexpr std::size_t longest = 4096;
    static constexpr int deepest = 32;

    Expression() = default;
    /// Raises Exception, saying where and why, for what is no expression of this language.
    static Expression parse(std::string_view text);

    /// Null for an empty expression.
    Variant evaluate(ExpressionScope& scope) const;
    bool empty() const { return root_ == nullptr; }

    struct Node;

private:
    explicit Expression(std::shared_ptr<const Node> root) : root_{std::move(root)} {}

    std::shared_ptr<const Node> root_;
};

/// A text of literal parts and [expression] parts; "[[" is a literal "[".
struct TextTemplate {
    struct Part {
        std::string literal;
        Expression expression; ///< Empty for a literal part.
    };
    std::vector<Part> parts;

    static TextTemplate parse(std::string_view text);
};

} // namespace talvoren::bands
