/*
 * Sets up the sparse arrays that hold a report's settings, one for each code with its default, and
 * moves values in and out of them. A factory decides which codes exist: the report form's set
 * extends the viewer's, while the pre-query set is built separately. Codes have to be added before
 * they are read or written. At the start of a report, settings pass from one set to the other as
 * saved blocks.
 */
#include "reports/viewer/report_data.hpp"

#include "platform/base/checked.hpp"

namespace talvoren {
namespace {

using enum ReportCode;

constexpr std::uint8_t none = noReportValue;
constexpr std::uint8_t conditionRow = 249;
constexpr int shortText = 50;
constexpr int longText = 255;
// Smaller than the 255 of the report form's conditionValue, into which these texts are copied.
constexpr int preQueryValueText = 200;

} // namespace

void ReportData::add(ReportCode code, Variant defaultValue, int textSize) {
    array_.AddArray(id(code), std::move(defaultValue), textSize);
}

// The orders are those in which the forms have always added them.

void ReportData::addViewerCodes() {
    add(sortAscending, false);
    add(fieldCaption, "", shortText);
    add(conditionKind, none);
    add(conditionAnd, false);
    add(conditionAsWritten, false);
    add(fieldColumn, "", shortText);
    add(fieldType, std::uint8_t{0});
    add(draftWidth, 0);
    add(fitToCommonLength, false);
    add(rowCode, conditionRow);
    // Made with a byte, it holds numbers of any kind.
    add(scaleDivisor, std::uint8_t{1});
    array_.SetStrictType(id(scaleDivisor), false);
    add(columnNdsKind, std::uint8_t{0});
}

void ReportData::addReportFormCodes() {
    add(sortField, none);
    add(totalAtChange, false);
    add(formByte, std::uint8_t{0});
    add(conditionField, none);
    add(conditionValue, "", longText);
    add(formText, "", longText);
    add(formRunningValue, 0.0);
    add(formNumber, 0.0);
    add(levelRecordCount, 0);
}

ReportData ReportData::forViewer() {
    ReportData data;
    data.addViewerCodes();
    return data;
}

ReportData ReportData::forReportForm() {
    auto data = forViewer();
    data.addReportFormCodes();
    return data;
}

ReportData ReportData::forPreQuery() {
    ReportData data;
    data.add(sortField, none);
    data.add(fieldListText, "", shortText);
    data.add(sortAscending, false);
    data.add(totalAtChange, false);
    data.add(conditionField, none);
    data.add(conditionKind, none);
    data.add(conditionValue, "", preQueryValueText);
    data.add(conditionAnd, false);
    data.add(conditionAsWritten, false);
    data.add(fieldColumn, "", shortText);
    data.add(fieldType, std::uint8_t{0});
    data.add(rowCode, conditionRow);
    return data;
}

Variant ReportData::get(ReportCode code, int index) {
    return array_.Get1(id(code), index);
}

void ReportData::put(ReportCode code, int index, const Variant& value) {
    array_.Put1(id(code), index, value);
}

// The two integer codes keep the full int, so a count of 300 is possible. The other int-valued
// codes were added with a byte default and are narrowed to match it, so their values have to lie
// between 0 and 255.
Variant ReportData::variantOf(ReportCode code, int value) {
    if (kindOf(code) == ReportValueKind::integer) return value;
    return narrow<std::uint8_t>(value);
}

double ReportData::runningValue(int first, int second) {
    return array_.Get2(id(formRunningValue), first, second).toDouble();
}

void ReportData::setRunningValue(int first, int second, double value) {
    array_.Put2(id(formRunningValue), first, second, value);
}

// Needs a report made by forReportForm, since the viewer's set lacks sortField, totalAtChange,
// conditionField and conditionValue. The pre-query's fieldListText is left out because the report
// has no such array.
void copyPreQuerySettings(ReportData& preQuery, ReportData& report) {
    for (const auto code : {sortField, sortAscending, totalAtChange, conditionField, conditionKind, conditionValue,
                            conditionAnd, conditionAsWritten, fieldColumn, fieldType, rowCode})
        report.load(code, preQuery.save(code));
}

} // namespace talvoren
