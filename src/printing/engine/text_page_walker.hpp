#pragma once

#include "printing/engine/design_engine.hpp"

#include <functional>

namespace talvoren {

/// Where a page may end among the rows of a text layout's lines.
enum class PageBreak : std::uint8_t {
    afterLine, ///< Only after a whole line, so that a line's rows stay together.
    afterRow,  ///< After any row, so that a line of many rows may run on over the page.
};

/// Prints the copies of a multi-line document with its text layout: the header on every page, the lines with their
/// page totals, a carried total ("- Nakli Yekun -") at the foot of a full page and again at the head of the next,
/// the totals after the last line and the footer moved down to follow the lines. The printer is the engine, owns
/// the channel and says how to reach each of its lines; the walker keeps the engine's current line.
class TextPageWalker {
public:
    /// `goToLine` puts the printer on its line of that index (from 0) with whatever that line reads; the walker asks
    /// for the lines in order, from 0 at the start of each copy.
    TextPageWalker(TBasim& engine, TKavPrinter& channel, PageBreak pageBreak, std::function<void(int)> goToLine);

    /// Every copy of the layout. False when the document has no line or the layout no copy, when the channel would
    /// not start (which ends every copy) or when any write failed (the next copy is still tried).
    bool printCopies();

private:
    enum class TotalsMode : std::uint8_t { carry, lastPage };

    bool printCopy();
    bool header();
    bool lines();
    bool lineRow(int row);
    /// After a row or a line: on a full page with lines still to come, carries the totals over to a new page.
    bool breakWhenFull(int& onPage, bool linesFollow);
    bool carryAndBreak();
    bool carriedTotals();
    bool lastTotals();
    bool totalsRows(TotalsMode mode);
    bool footer();
    void placeFooter(std::vector<int>& chosen);
    /// The field as one item of its row, moving down to the row first.
    bool printField(int index);
    /// The header of a new page, and down to where its lines begin.
    bool pageHead();
    bool feed(int rows);
    bool moveTo(int row);
    int row() const { return engine_.line; }
    /// A row that the engine's 0..255 cannot hold is a range error.
    void setRow(int row);

    TBasim& engine_;
    TKavPrinter& channel_;
    PageBreak pageBreak_;
    std::function<void(int)> goToLine_;
    int column_ = 1; ///< Of the row being written.
};

/// Sends the page length when the printer takes it.
bool sendPageLength(TKavPrinter& channel, const TGenel& general);

/// What the channel made of a finished print: the text of a stream, or the pages that a graphic print drew.
void keepPrinted(const TKavPrinter* channel, std::string& output, page::Document& pages);

/// Prints on a page that the channel has started and ends the page, also when printing raises, so that the next
/// print finds the channel between pages.
bool printStartedPage(TKavPrinter& channel, const TGenel& general, const std::function<bool()>& print);

} // namespace talvoren
