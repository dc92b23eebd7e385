#include "platform/tsql/functions/registry.hpp"

#include "platform/base/collation.hpp"
#include "platform/base/numbers.hpp"
#include "platform/tsql/functions/builtin.hpp"
#include "platform/tsql/functions/parse.hpp"
#include "platform/tsql/functions/total.hpp"
#include "platform/tsql/values/arithmetic.hpp"
#include "platform/tsql/values/collations.hpp"
#include "platform/tsql/values/convert.hpp"
#include "platform/tsql/values/decimal.hpp"
#include "platform/tsql/values/like.hpp"
#include "platform/tsql/values/numbers.hpp"
#include "platform/tsql/values/server_error.hpp"
#include "platform/tsql/values/zoned.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

namespace talvoren::tsql {
namespace {

using db::Value;
using Args = const Arguments&;

constexpr ErrorCode severalRows{"21000", 512};

/// (value, from, to, how, style)
Value convertValue(Args args) {
    const auto from = args.type(1);
    return convert(args.value(0, from.family()), from, args.type(2), static_cast<Conversion>(args.count(3)),
                   args.count(4));
}

/// (value, from, to, table, column)
Value intoColumn(Args args) {
    const auto from = args.type(1);
    return assign(args.value(0, from.family()), from, args.type(2),
                  {std::string{args.text(3)}, std::string{args.text(4)}});
}

Value tryConvertValue(Args args) {
    try {
        return convertValue(args);
    } catch (const db::Error&) {
        return {};
    }
}

/// (first, then operand and CalculationStep for each step, count of steps). From one step of decimals to the next,
/// the value keeps all its digits.
Value calculateValue(Args args) {
    auto value = args.value(0, CalculationStep::fromCode(args.integer(2)).result.family());
    std::optional<Decimal> exact;
    for (std::size_t index = 1; index + 1 < args.size(); index += 2) {
        const auto step = CalculationStep::fromCode(args.integer(index + 1));
        const auto operand = args.value(index, step.result.family());
        if (step.result.family() == Family::decimal && !db::isNull(operand) && (exact || !db::isNull(value))) {
            const auto left = exact ? *exact : decimalOf(value, step.leftScale);
            exact = calculate(step, left, decimalOf(operand, step.rightScale));
            continue;
        }
        if (exact) value = storedValue(*std::exchange(exact, std::nullopt));
        value = calculate(step, value, operand);
    }
    return exact ? storedValue(*exact) : value;
}

/// (text, culture, type, whether a text that does not parse gives NULL)
Value parseValue(Args args) {
    constexpr ErrorCode notParsed{"22018", 9819};
    if (args.isNull(0)) return {};
    const auto type = args.type(2);
    const auto& culture = findCulture(args.isNull(1) ? std::nullopt : std::optional{args.text(1)});
    if (auto value = parseByCulture(args.text(0), culture, type)) return std::move(*value);
    if (args.integer(3) != 0) return {};
    throw serverError(notParsed, fmt::format("Error converting string value '{}' into data type {} using culture '{}'.",
                                             args.text(0), type.name(), culture.name));
}

/// (value of DATETIMEOFFSET): its instant, in ticks as a DATETIME2 has them.
Value zonedUtc(Args args) {
    return args.isNull(0) ? Value{} : Value{zonedOf(args.text(0)).utcTicks()};
}

/// (value of DATETIMEOFFSET, whether DATENAME asks)
Value zonedOffsetPart(Args args) {
    return args.isNull(0) ? Value{} : zonedOffset(args.text(0), args.integer(1) != 0);
}

/// (value of DATETIMEOFFSET)
Value zonedSortKey(Args args) {
    return args.isNull(0) ? Value{} : Value{zonedKey(args.text(0))};
}

/// (date and time that DATEADD gave, the DATETIMEOFFSET that it came from, type of the result)
Value zonedAgain(Args args) {
    if (args.anyNull()) return {};
    const auto original = zonedOf(args.text(1));
    return zonedText({args.integer(0), original.offsetMinutes}, args.type(2));
}

/// (decimal, scale): its text, which the decimal collation orders.
Value decimalKey(Args args) {
    if (args.isNull(0)) return {};
    return decimalText(decimalOf(args.value(0, Family::decimal), static_cast<int>(args.integer(1))));
}

/// (units, scale): what a column of units holds, as its decimal.
Value ofUnits(Args args) {
    if (args.isNull(0)) return {};
    return storedValue({decimalOfUnits(args.value(0, Family::null)).units, static_cast<int>(args.integer(1))});
}

/// (decimal, scale): a decimal of that scale as the units that its column holds.
Value toUnits(Args args) {
    if (args.isNull(0)) return {};
    const int scale = static_cast<int>(args.integer(1));
    const auto units = unitsOf(decimalOf(args.value(0, Family::decimal), scale), scale);
    if (!units) throw overflowError(decimalType(SqlType::maxPrecision, scale));
    return *units;
}

/// (decimal, type, scale, bound): the decimal as a bound of a column of units of that scale (see unitsSqls()). Units
/// beyond an integer's are their double, which lies beyond every integer that SQLite compares it with.
Value unitsBound(Args args) {
    if (args.isNull(0)) return {};
    const auto number = decimalOf(args.value(0, Family::decimal), args.type(1).scale);
    const int scale = static_cast<int>(args.integer(2));
    Decimal::Units whole = 0;
    if (number.scale <= scale) {
        const auto units = rescaled(number, scale);
        if (!units) return number.units < 0 ? -1e300 : 1e300;
        whole = units->units;
    } else {
        const auto divisor = unitsPowerOfTen(number.scale - scale);
        whole = number.units / divisor;
        if (number.units % divisor != 0) {
            constexpr double betweenUnits = 0.5;
            switch (static_cast<int>(args.integer(3))) {
            case 1: whole += number.units > 0 ? 1 : 0; break;
            case 2: whole -= number.units < 0 ? 1 : 0; break;
            default: return betweenUnits;
            }
        }
    }
    if (whole > std::numeric_limits<std::int64_t>::max() || whole < std::numeric_limits<std::int64_t>::min())
        return static_cast<double>(whole);
    return static_cast<std::int64_t>(whole);
}

/// (text, pattern, escape)
/// (text, pattern, escape[, collation])
Value like(Args args) {
    if (args.anyNull()) return {};
    const auto how = args.size() > 3 ? collationOf(static_cast<std::uint8_t>(args.integer(3))).how : Collation{};
    return std::int64_t{matchesLike(args.text(0), args.text(1), args.text(2), how)};
}

/// (escape): what ESCAPE gave, which must be one character.
Value likeEscape(Args args) {
    if (args.isNull(0)) return {};
    requireEscapeCharacter(args.text(0));
    return std::string{args.text(0)};
}

/// (pattern, escape)
Value likeLow(Args args) {
    return likeRange(args.text(0), args.text(1)).value_or(LikeRange{}).low;
}

/// (pattern, escape). Any blob is above every text.
Value likeHigh(Args args) {
    const auto range = likeRange(args.text(0), args.text(1));
    return range ? Value{range->high} : Bytes{};
}

/// (value, count of rows)
Value onlyRow(Args args) {
    if (args.integer(1) > 1)
        throw serverError(
            severalRows,
            "Subquery returned more than 1 value. This is not permitted when the subquery follows =, !=, <, <= , >, >= or when the subquery is used as an expression.");
    return args.value(0, Family::null);
}

constexpr std::pair<const char*, Value (*)(Args)> operators[] = {
    {"tsql_convert", convertValue},
    {"tsql_try_convert", tryConvertValue},
    {"tsql_into", intoColumn},
    {"tsql_parse", parseValue},
    {"tsql_utc", zonedUtc},
    {"tsql_zoned_key", zonedSortKey},
    {"tsql_zoned_offset", zonedOffsetPart},
    {"tsql_zoned_again", zonedAgain},
    {"tsql_calculate", calculateValue},
    {"tsql_like", like},
    {"tsql_like_escape", likeEscape},
    {"tsql_like_low", likeLow},
    {"tsql_like_high", likeHigh},
    {"tsql_only_row", onlyRow},
    {"tsql_float", [](Args args) -> Value { return parseFloat(args.text(0)); }},
    {"tsql_decimal_key", decimalKey},
    {"tsql_of_units", ofUnits},
    {"tsql_units", toUnits},
    {"tsql_units_bound", unitsBound},
};

int compareTexts(void*, int sizeA, const void* a, int sizeB, const void* b) {
    return collate({static_cast<const char*>(a), static_cast<std::size_t>(sizeA)},
                   {static_cast<const char*>(b), static_cast<std::size_t>(sizeB)});
}

/// "-1234.5": a decimal of at most 18 digits, written plainly, read faster than parseDecimal() reads any.
std::optional<Decimal> shortDecimalOf(std::string_view text) {
    constexpr std::size_t mostDigits = 18;
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty() || text.size() > mostDigits + 1) return std::nullopt;
    std::int64_t units = 0;
    int scale = -1;
    for (const char c : text) {
        if (c == '.' && scale < 0)
            scale = 0;
        else if (c < '0' || c > '9')
            return std::nullopt;
        else {
            units = units * 10 + (c - '0');
            if (scale >= 0) ++scale;
        }
    }
    return Decimal{negative ? -units : units, std::max(scale, 0)};
}

int compareDecimals(void*, int sizeA, const void* a, int sizeB, const void* b) {
    return compareDecimalTexts({static_cast<const char*>(a), static_cast<std::size_t>(sizeA)},
                               {static_cast<const char*>(b), static_cast<std::size_t>(sizeB)});
}

/// Of another collation than the default, which `how` points to.
int compareTextsBy(void* how, int sizeA, const void* a, int sizeB, const void* b) {
    return collate({static_cast<const char*>(a), static_cast<std::size_t>(sizeA)},
                   {static_cast<const char*>(b), static_cast<std::size_t>(sizeB)}, *static_cast<const Collation*>(how));
}

void require(int status) {
    if (status != SQLITE_OK) throw Exception{fmt::format("Cannot define an SQL function: {}", sqlite3_errstr(status))};
}

} // namespace

struct FunctionRegistry::Callbacks {
    static void guarded(sqlite3_context* context, const auto& action) noexcept {
        try {
            action(*static_cast<Entry*>(sqlite3_user_data(context)));
        } catch (...) {
            fail(context);
        }
    }

    static void call(sqlite3_context* context, int count, sqlite3_value** values) {
        const Arguments args{{values, static_cast<std::size_t>(count)}};
        guarded(context, [&](Entry& entry) { setResult(context, entry.function(args)); });
    }

    /// For the catch block of a callback.
    static void fail(sqlite3_context* context) noexcept {
        auto& entry = *static_cast<Entry*>(sqlite3_user_data(context));
        if (!*entry.failure) *entry.failure = std::current_exception();
        sqlite3_result_error(context, "function failed", -1);
    }

    /// (value, type of the total), or (value) of a function for one type: adds a row (`sign` 1), or takes it back as
    /// it leaves a window's frame (-1). It is called for every row, and so asks SQLite no more than it must: the type
    /// once, and the value as it lies.
    template <int sign>
    static void step(sqlite3_context* context, int count, sqlite3_value** values) {
        auto* total = static_cast<Total*>(sqlite3_aggregate_context(context, sizeof(Total)));
        if (!total) return sqlite3_result_error_nomem(context);
        auto type = total->type();
        if (type.kind == TypeKind::null)
            type = count > 1 ? SqlType::fromCode(sqlite3_value_int64(values[1]))
                             : static_cast<const Entry*>(sqlite3_user_data(context))->total;
        if (type.family() == Family::decimal) return stepDecimal(context, *total, values[0], type, sign);
        const int storage = sqlite3_value_type(values[0]);
        if (storage == SQLITE_NULL) return;
        if (type.family() == Family::floating) return total->countFloat(sqlite3_value_double(values[0]), type, sign);
        total->countInteger(sqlite3_value_int64(values[0]), type, sign);
    }

    /// (units) of a column of units, whose scale the function has.
    template <int sign>
    static void stepUnits(sqlite3_context* context, int, sqlite3_value** values) {
        auto* total = static_cast<Total*>(sqlite3_aggregate_context(context, sizeof(Total)));
        if (!total) return sqlite3_result_error_nomem(context);
        if (sqlite3_value_type(values[0]) == SQLITE_NULL) return;
        const auto& entry = *static_cast<const Entry*>(sqlite3_user_data(context));
        try {
            total->countDecimal({sqlite3_value_int64(values[0]), entry.unitsScale}, entry.total, sign);
        } catch (...) {
            fail(context);
        }
    }

    /// A decimal lies as a double, as an integer where a double would lose a digit of a whole number, or as the text
    /// of one of more digits than a double holds, whose units are never clear as a double's. A column of long decimals
    /// holds texts alone, which are read as they lie, without SQLite's conversion to a double.
    static void stepDecimal(sqlite3_context* context, Total& total, sqlite3_value* value, SqlType type, int sign) {
        const int storage = sqlite3_value_type(value);
        if (storage == SQLITE_NULL) return;
        std::optional<Decimal> exact;
        if (storage == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            const std::string_view digits{text, static_cast<std::size_t>(sqlite3_value_bytes(value))};
            exact = shortDecimalOf(digits);
            if (!exact) exact = parseDecimal(digits);
        } else if (const double number = sqlite3_value_double(value); number != 0) {
            exact = clearDecimalOf(number, type.scale);
            if (!exact)
                exact =
                    storage == SQLITE_INTEGER ? Decimal{sqlite3_value_int64(value), 0} : decimalOf(number, type.scale);
        } else {
            exact = Decimal{0, type.scale};
        }
        if (!exact) exact = decimalOf(fromSqlite(value, Family::decimal), type.scale);
        try {
            total.countDecimal(*exact, type, sign);
        } catch (...) {
            fail(context);
        }
    }

    /// JoinedText::add's arguments. The memory of the group tells whether it has begun.
    static void join(sqlite3_context* context, int count, sqlite3_value** values) {
        const Arguments args{{values, static_cast<std::size_t>(count)}};
        guarded(context, [&](Entry& entry) {
            auto* begun = static_cast<bool*>(sqlite3_aggregate_context(context, sizeof(bool)));
            if (!begun) throw std::bad_alloc{};
            auto& joined = entry.registry->joined_[begun];
            if (!std::exchange(*begun, true)) joined = {};
            joined.add(args);
        });
    }

    static void finishJoin(sqlite3_context* context) {
        const auto* begun = sqlite3_aggregate_context(context, 0);
        guarded(context, [&](Entry& entry) {
            auto joined = entry.registry->joined_.extract(begun);
            setResult(context, joined ? joined.mapped().finish() : Value{});
        });
    }

    template <Value (Total::*outcome)() const>
    static void finish(sqlite3_context* context) {
        if (const auto* total = static_cast<const Total*>(sqlite3_aggregate_context(context, 0)))
            guarded(context, [&](Entry&) { setResult(context, (total->*outcome)()); });
    }
};

FunctionRegistry::FunctionRegistry(sqlite3* handle) : handle_{handle} {
    require(sqlite3_create_collation(handle_, collationName, SQLITE_UTF8, nullptr, compareTexts));
    require(sqlite3_create_collation(handle_, decimalCollationName, SQLITE_UTF8, nullptr, compareDecimals));
    const auto collations = knownCollations();
    for (std::size_t number = 1; number < collations.size(); ++number) {
        // SQLite keeps the pointer; the list lasts as long as the program.
        auto* how = const_cast<Collation*>(&collations[number].how);
        const auto name = sqliteCollation(static_cast<std::uint8_t>(number));
        require(sqlite3_create_collation(handle_, name.c_str(), SQLITE_UTF8, how, compareTextsBy));
    }
    for (const auto& [name, function] : operators) define(name, function, false);
    for (const auto builtins : {textFunctions(), numberFunctions(), dateFunctions()})
        for (const auto& builtin : builtins)
            define(
                fmt::format("tsql_{}", builtin.name),
                [&builtin](Args args) { return givesNull(builtin, args) ? Value{} : builtin.run(args); },
                builtin.varies);
    defineAggregates();
}

void FunctionRegistry::define(const std::string& name, Function function, bool varies) {
    auto& entry = entries_.emplace_back(Entry{std::move(function), &failure_});
    const int flags = SQLITE_UTF8 | (varies ? 0 : SQLITE_DETERMINISTIC);
    require(sqlite3_create_function(handle_, name.c_str(), -1, flags, &entry, Callbacks::call, nullptr, nullptr));
}

void FunctionRegistry::defineAggregates() {
    auto& entry = entries_.emplace_back(Entry{nullptr, &failure_});
    const auto defineTotals = [&](const std::string& suffix, int arguments, Entry& entry) {
        // The same step serves the value of a window's frame, which SQLite asks for as the frame moves on.
        constexpr auto add = Callbacks::step<1>;
        constexpr auto remove = Callbacks::step<-1>;
        require(sqlite3_create_window_function(handle_, ("tsql_sum" + suffix).c_str(), arguments, SQLITE_UTF8, &entry,
                                               add, Callbacks::finish<&Total::sum>, Callbacks::finish<&Total::sum>,
                                               remove, nullptr));
        require(sqlite3_create_window_function(handle_, ("tsql_avg" + suffix).c_str(), arguments, SQLITE_UTF8, &entry,
                                               add, Callbacks::finish<&Total::average>,
                                               Callbacks::finish<&Total::average>, remove, nullptr));
    };
    defineTotals("", 2, entry);
    // The totals of decimals: money, and the greatest precision with every scale.
    for (int scale = -1; scale <= SqlType::maxPrecision; ++scale) {
        const auto type = scale < 0 ? moneyType : decimalType(SqlType::maxPrecision, scale);
        defineTotals(fmt::format("_{}", type.code()), 1,
                     entries_.emplace_back(Entry{nullptr, &failure_, nullptr, type}));
    }
    // The totals of columns of units, for each scale that they have.
    for (int scale = 1; scale <= SqlType::maxPrecision; ++scale)
        for (const auto* name : {"sum", "avg"}) {
            const bool average = name[0] == 'a';
            constexpr int leastScaleOfAverage = 6;
            const auto total =
                decimalType(SqlType::maxPrecision, average ? std::max(scale, leastScaleOfAverage) : scale);
            auto& units = entries_.emplace_back(Entry{nullptr, &failure_, nullptr, total, scale});
            const auto finish = average ? Callbacks::finish<&Total::average> : Callbacks::finish<&Total::sum>;
            require(sqlite3_create_window_function(handle_, fmt::format("tsql_{}_units_{}", name, scale).c_str(), 1,
                                                   SQLITE_UTF8, &units, Callbacks::stepUnits<1>, finish, finish,
                                                   Callbacks::stepUnits<-1>, nullptr));
        }
    auto& joining = entries_.emplace_back(Entry{nullptr, &failure_, this});
    require(sqlite3_create_function(handle_, "tsql_string_agg", -1, SQLITE_UTF8, &joining, nullptr, Callbacks::join,
                                    Callbacks::finishJoin));
}

} // namespace talvoren::tsql
