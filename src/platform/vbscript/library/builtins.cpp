/*
 * Merges the function tables of the library's areas and the three constant tables below into one
 * lookup, built on first use and shared by every caller afterwards. Constants are split by type,
 * so that a script sees text, a 16-bit or a 32-bit number as the table declares it.
 */
#include "platform/vbscript/library/builtins.hpp"

namespace talvoren::vbscript {
namespace {

// vbNullChar gives its length explicitly: a view made from the literal alone would stop at the
// zero character and be empty.
constexpr std::pair<std::string_view, std::string_view> textConstants[] = {
    {"vbCr", "\r"},       {"vbLf", "\n"},          {"vbCrLf", "\r\n"},        {"vbNewLine", "\r\n"}, {"vbTab", "\t"},
    {"vbFormFeed", "\f"}, {"vbVerticalTab", "\v"}, {"vbNullChar", {"\0", 1}}, {"vbNullString", ""},
};

// clang-format off
constexpr std::pair<std::string_view, std::int16_t> integerConstants[] = {
    {"vbTrue", -1}, {"vbFalse", 0}, {"vbUseDefault", -2}, {"vbBinaryCompare", 0}, {"vbTextCompare", 1},
    {"vbDatabaseCompare", 2},

    {"vbEmpty", 0}, {"vbNull", 1}, {"vbInteger", 2}, {"vbLong", 3}, {"vbSingle", 4}, {"vbDouble", 5},
    {"vbCurrency", 6}, {"vbDate", 7}, {"vbString", 8}, {"vbObject", 9}, {"vbError", 10}, {"vbBoolean", 11},
    {"vbVariant", 12}, {"vbDataObject", 13}, {"vbDecimal", 14}, {"vbByte", 17}, {"vbArray", 8192},

    {"vbSunday", 1}, {"vbMonday", 2}, {"vbTuesday", 3}, {"vbWednesday", 4}, {"vbThursday", 5}, {"vbFriday", 6},
    {"vbSaturday", 7}, {"vbUseSystem", 0}, {"vbUseSystemDayOfWeek", 0},
    {"vbFirstJan1", 1}, {"vbFirstFourDays", 2}, {"vbFirstFullWeek", 3},
    {"vbGeneralDate", 0}, {"vbLongDate", 1}, {"vbShortDate", 2}, {"vbLongTime", 3}, {"vbShortTime", 4},

    {"vbOKOnly", 0}, {"vbOKCancel", 1}, {"vbAbortRetryIgnore", 2}, {"vbYesNoCancel", 3}, {"vbYesNo", 4},
    {"vbRetryCancel", 5}, {"vbCritical", 16}, {"vbQuestion", 32}, {"vbExclamation", 48}, {"vbInformation", 64},
    {"vbDefaultButton1", 0}, {"vbDefaultButton2", 256}, {"vbDefaultButton3", 512}, {"vbDefaultButton4", 768},
    {"vbApplicationModal", 0}, {"vbSystemModal", 4096}, {"vbMsgBoxHelpButton", 16384},
    {"vbOK", 1}, {"vbCancel", 2}, {"vbAbort", 3}, {"vbRetry", 4}, {"vbIgnore", 5}, {"vbYes", 6}, {"vbNo", 7},
};

// Values stay 32 bits wide here even where fewer would do, as for vbRed. Colours hold red in the
// lowest byte, then green, then blue: vbYellow is 0xFF + 0xFF00 = 0xFFFF.
constexpr std::pair<std::string_view, std::int32_t> longConstants[] = {
    {"vbObjectError", -2'147'221'504},
    {"vbMsgBoxSetForeground", 0x1'0000}, {"vbMsgBoxRight", 0x8'0000}, {"vbMsgBoxRtlReading", 0x10'0000},
    {"vbBlack", 0}, {"vbRed", 0xFF}, {"vbGreen", 0xFF00}, {"vbYellow", 0xFFFF},
    {"vbBlue", 0xFF0000}, {"vbMagenta", 0xFF00FF}, {"vbCyan", 0xFFFF00}, {"vbWhite", 0xFFFFFF},
};
// clang-format on

Builtins gather() {
    Builtins builtins;
    // The map stores pointers to the table entries, so the tables need static storage, and the
    // inner loop must bind by reference: the address of a copy would dangle.
    for (const auto table : {arrayFunctions(), conversionFunctions(), dateFunctions(), engineFunctions(),
                             numberFunctions(), searchFunctions(), textFunctions()})
        for (const auto& function : table) builtins.functions.emplace(function.name, &function);
    builtins.constants.insert(std::begin(textConstants), std::end(textConstants));
    builtins.constants.insert(std::begin(integerConstants), std::end(integerConstants));
    builtins.constants.insert(std::begin(longConstants), std::end(longConstants));
    return builtins;
}

} // namespace

const Builtins& standardBuiltins() {
    // Initialization of a local static runs once, even when several threads arrive together, and
    // the reference stays valid until the program ends.
    static const auto builtins = gather();
    return builtins;
}

} // namespace talvoren::vbscript
