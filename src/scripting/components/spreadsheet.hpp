#pragma once

#include "scripting/script_object.hpp"

#include <functional>

namespace talvoren {

namespace sheets {
class Workbook;
}

/// The spreadsheet control's own automation interface, as report forms and their scripts call it: cells by row and
/// column, the selection and its formats, fonts, sizes, page breaks, frozen panes, the print set-up, the switches and
/// the files. Members keep the workbook's names. It does not own the book: it reaches it afresh for every member, so
/// that one over a control that has gone fails rather than reaching into nothing. Rows, columns and sheets outside
/// the book are a script error, never a crash.
class TF1Book final : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    /// Over the book that `reach` gives, or raises for, at each member.
    explicit TF1Book(std::function<sheets::Workbook&()> reach) : reach_{std::move(reach)} {}

    sheets::Workbook& book() const { return reach_(); }

private:
    std::function<sheets::Workbook&()> reach_;
};

} // namespace talvoren
