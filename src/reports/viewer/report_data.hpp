#pragma once

#include "core/containers/value_arrays.hpp"

#include <concepts>
#include <cstdint>
#include <string>

// The report settings that pre-query forms, report forms, the wizard and the report workers hand one another, as
// attributes of a TKavArray: each code is one sparse array, addressed by one index.

namespace talvoren {

enum class ReportCode : std::uint8_t {
    sortField = 1,          ///< By break level: the field number, or none.
    fieldListText = 2,      ///< Pre-query only, by field number: the text of the field list.
    sortAscending = 3,      ///< By break level.
    totalAtChange = 4,      ///< By break level.
    conditionField = 5,     ///< By restriction row: the field number, or none.
    conditionKind = 6,      ///< By restriction row: FilterOperator, or none.
    conditionValue = 7,     ///< By restriction row: SQL literals; "a And b" for between.
    conditionAnd = 8,       ///< By restriction row: joined by AND, else OR.
    conditionAsWritten = 9, ///< By restriction row: false negates it. The wizard's sheets read it the other way.
    fieldColumn = 10,       ///< By field number: TABLE.COLUMN, or the column alone.
    fieldType = 11,         ///< By field number: TFieldType.
    fieldCaption = 12,      ///< By field number; the wizard's.
    draftWidth = 13,        ///< By draft column (sheet column - 1): characters.
    fitToCommonLength = 14, ///< By sheet column.
    formByte = 15,          ///< Codes 15 and 18 to 21 are the report form's own.
    formText = 18,
    formRunningValue = 19, ///< By two indexes.
    formNumber = 20,
    levelRecordCount = 21, ///< By break level 1..3: the records counted, a whole number (more than 255 of them).
    rowCode = 22,          ///< By restriction row: FilterRow.
    scaleDivisor = 23,     ///< By NDS kind 1..8: values are shown divided by it.
    columnNdsKind = 24     ///< By sheet column: 0 for none.
};

/// An 8-bit field number or kind that is not set.
inline constexpr int noReportValue = 255;

enum class ReportValueKind { byte, integer, boolean, text, number };

constexpr ReportValueKind kindOf(ReportCode code) {
    using enum ReportCode;
    switch (code) {
    case sortAscending:
    case totalAtChange:
    case conditionAnd:
    case conditionAsWritten:
    case fitToCommonLength: return ReportValueKind::boolean;
    case fieldListText:
    case conditionValue:
    case fieldColumn:
    case fieldCaption:
    case formText: return ReportValueKind::text;
    case formRunningValue:
    case formNumber:
    case scaleDivisor: return ReportValueKind::number;
    case draftWidth:
    case levelRecordCount: return ReportValueKind::integer;
    default: return ReportValueKind::byte;
    }
}

namespace detail {
template <ReportValueKind>
struct ReportValueType {
    using type = int;
};
template <>
struct ReportValueType<ReportValueKind::boolean> {
    using type = bool;
};
template <>
struct ReportValueType<ReportValueKind::text> {
    using type = std::string;
};
template <>
struct ReportValueType<ReportValueKind::number> {
    using type = double;
};
} // namespace detail

/// What a code's reads give and its writes take: 8-bit codes an int, code 23 a double.
template <ReportCode code>
using ReportValue = typename detail::ReportValueType<kindOf(code)>::type;

/// One report's settings. An element never written reads as its code's default; a code that the array was not made
/// with raises "No array found".
///
///     auto data = ReportData::forPreQuery();
///     data.write<ReportCode::sortField>(0, 4);
///     int field = data.read<ReportCode::sortField>(0);
class ReportData {
public:
    /// The viewer's (TBasisRaporForm) codes.
    static ReportData forViewer();
    /// A report form's (TRaporForm): the viewer's and its own.
    static ReportData forReportForm();
    /// The pre-query form's (TOnSorguForm).
    static ReportData forPreQuery();

    template <ReportCode code>
    ReportValue<code> read(int index) {
        return typed<code>(get(code, index));
    }
    template <ReportCode code>
    void write(int index, const ReportValue<code>& value) {
        put(code, index, variantOf(code, value));
    }
    double runningValue(int first, int second);
    void setRunningValue(int first, int second, double value);

    /// Back to the default, every element.
    void reset(ReportCode code) { array_.ClearArray(id(code)); }
    /// The elements that differ from the default, as a pre-query draft keeps them.
    Bytes save(ReportCode code) { return array_.SaveToBuffer(id(code)); }
    /// Replaces the elements by those of a saved block.
    void load(ReportCode code, std::span<const std::uint8_t> block) { array_.LoadFromBuffer(id(code), block); }

    /// For the filter and sort builders.
    TKavArray& array() { return array_; }

private:
    static Variant id(ReportCode code) { return static_cast<std::uint8_t>(code); }
    void add(ReportCode code, Variant defaultValue, int textSize = TKavVarArray::noStringSize);
    void addViewerCodes();
    void addReportFormCodes();

    Variant get(ReportCode code, int index);
    void put(ReportCode code, int index, const Variant& value);
    static Variant variantOf(ReportCode code, int value);
    static Variant variantOf(ReportCode, bool value) { return value; }
    static Variant variantOf(ReportCode, const std::string& value) { return value; }
    static Variant variantOf(ReportCode, double value) { return value; }

    template <ReportCode code>
    static ReportValue<code> typed(const Variant& value) {
        if constexpr (std::same_as<ReportValue<code>, bool>)
            return value.toBool();
        else if constexpr (std::same_as<ReportValue<code>, std::string>)
            return value.toText();
        else if constexpr (std::same_as<ReportValue<code>, double>)
            return value.toDouble();
        else
            return value.toInt32();
    }

    TKavArray array_;
};

/// When a report starts, the pre-query form's settings replace the report's, code by code.
void copyPreQuerySettings(ReportData& preQuery, ReportData& report);

} // namespace talvoren
