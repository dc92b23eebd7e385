#pragma once

#include "scripting/script_object.hpp"

#include <functional>

namespace talvoren {

class ReportWindowDesk;

namespace sheets {
class Workbook;
}

/// The spreadsheet control's own automation interface, as report forms and their scripts call it: cells by row and
/// column, the selection and its formats, fonts, sizes, page breaks, frozen panes, the print set-up, the switches and
/// the files. Members keep the workbook's names. It does not own the book: it reaches it afresh for every member, so
/// that one over a control that has gone fails rather than reaching into nothing. Rows, columns and sheets outside
/// the book are a script error, never a crash. Printing, the preview and the dialogs are the commands of the report
/// form that owns the book, reached the same way.
class TF1Book final : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    /// Over the book that `reach` gives, and the form that `form` gives, or raises for, at each member.
    TF1Book(std::function<sheets::Workbook&()> reach, std::function<ReportWindowDesk&()> form)
        : reach_{std::move(reach)}, form_{std::move(form)} {}

    sheets::Workbook& book() const { return reach_(); }
    ReportWindowDesk& form() const { return form_(); }

private:
    std::function<sheets::Workbook&()> reach_;
    std::function<ReportWindowDesk&()> form_;
};

} // namespace talvoren
