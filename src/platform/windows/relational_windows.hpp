#pragma once

#include "platform/windows/restriction_windows.hpp"

#include <cstdint>
#include <string>
#include <vector>

// The relational report controls in windows, as plain data: the server keeps the report being made or shown and
// answers every button; the windows show what it holds and close when it asks them to.

namespace talvoren {

/// The wizard's pages, in the order the person goes through them.
enum class RelationalPage : int { view, fields, filters, print };
inline constexpr int relationalPages = 4;

/// A column of the chosen view: its name and the caption it is shown with.
struct RelationalColumn {
    std::string name;
    std::string caption;
    bool operator==(const RelationalColumn&) const = default;
};

struct RelationalWizardState {
    std::string caption;
    RelationalPage page = RelationalPage::view;
    /// Standard-report mode: the report is reopened with its filters, and only run.
    bool standardReport = false;
    /// The database views that a report can read.
    std::vector<std::string> views;
    std::string view;
    /// The view's columns, and the report's fields among them in their order.
    std::vector<RelationalColumn> columns;
    std::vector<RelationalColumn> fields;
    std::string title;
    bool landscape = false;
    bool companyName = true;
    bool canBack = false;
    bool canNext = false;
    bool canFinish = false;
    /// The report has its view and fields, so "Çalıştır" runs it.
    bool canRun = false;
    /// The server asks the window to close; `cancelled` is its modal result.
    bool closing = false;
    bool cancelled = false;
};

/// The wizard behind its window. Every member runs on the window's thread; after each the window shows `state()`.
class RelationalWizardDesk {
public:
    virtual ~RelationalWizardDesk() = default;

    virtual RelationalWizardState state() = 0;
    /// The filter and sort frame of the view's columns.
    virtual RestrictionFrameDesk& frame() = 0;
    virtual void chooseView(const std::string& view) = 0;
    virtual void addField(const std::string& name) = 0;
    virtual void removeField(std::size_t index) = 0;
    /// Moves a field one place up (-1) or down (+1).
    virtual void moveField(std::size_t index, int step) = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual void setLandscape(bool landscape) = 0;
    virtual void setCompanyName(bool shown) = 0;
    /// "Geri", "İleri" and "İptal": `next` is the page asked for, `cancelled` true for "İptal".
    virtual void pageButton(int next, bool cancelled) = 0;
    /// "Bitir": saves the report to a file of the person's choice and runs it.
    virtual void finish() = 0;
    /// "Çalıştır": runs the report as it stands, without saving it.
    virtual void run() = 0;
    /// The window was closed by its frame.
    virtual void closed() = 0;
};

struct RelationalGridState {
    std::string caption;
    std::vector<std::string> headings;
    /// Whether each column holds numbers, which stand right.
    std::vector<bool> numbers;
    /// The rows as their cells' texts.
    std::vector<std::vector<std::string>> rows;
    bool wizardButton = true;
    /// A normal window of its own, a third of the screen wide and half as high, in the screen's centre.
    bool standAlone = false;
    bool closing = false;
};

/// The grid behind its window. Every member runs on the window's thread.
class RelationalGridDesk {
public:
    virtual ~RelationalGridDesk() = default;

    /// The first show: loads the report; false when there is none, and the window closes.
    virtual bool show() = 0;
    virtual const RelationalGridState& state() const = 0;
    virtual void preview() = 0;
    virtual void print() = 0;
    /// The grid's wizard button.
    virtual void wizard() = 0;
    /// Whether the window may close.
    virtual bool closeQuery() = 0;
    virtual void closed() = 0;
};

} // namespace talvoren
