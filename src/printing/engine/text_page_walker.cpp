/*
 * Sends a document of many lines to a text printer row by row, once per copy. A copy runs header,
 * lines and footer in that order on a page the channel has started. These steps share the engine's
 * current row, so feeding paper and recording the row must stay in step or later rows land in the
 * wrong place. The lines add to the engine's totals as they print; a full page carries those sums
 * to the next one, and the last sums follow the last line. A failed write comes back as false,
 * while a move to a row above the current one throws.
 */
#include "printing/engine/text_page_walker.hpp"

#include "core/session/shown_formats.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/scope.hpp"
#include "platform/base/text.hpp"

#include <algorithm>
#include <optional>
#include <span>

namespace talvoren {
namespace {

// Inclusive: the loops run while row <= 50, so a line can have 51 rows.
constexpr int mostRows = 50; ///< Of one line, from 0.
constexpr std::string_view carriedCaption = "- Nakli Yekun -";
constexpr int carriedCaptionWidth = 30;

} // namespace

TextPageWalker::TextPageWalker(TBasim& engine, TKavPrinter& channel, PageBreak pageBreak,
                               std::function<void(int)> goToLine)
    : engine_{engine}, channel_{channel}, pageBreak_{pageBreak}, goToLine_{std::move(goToLine)} {}

bool TextPageWalker::printCopies() {
    engine_.copy = 0;
    const int copies = engine_.genel().BASIMADEDI;
    if (engine_.SatirSayisi() < 1 || copies == 0) return false;
    // A failed copy does not stop the next, but the print has failed.
    bool printed = true;
    for (int each = 1; each <= copies; ++each) {
        goToLine_(0);
        engine_.pageNumber = 1;
        if (!channel_.SayfaBasla(engine_.layoutNumber())) return false;
        engine_.copy = static_cast<std::uint16_t>(each);
        const bool copyPrinted = sendPageLength(channel_, engine_.genel()) && printCopy();
        // SayfaBitir stands first so that short-circuiting cannot skip it: the page is ended also
        // when the copy failed.
        printed = channel_.SayfaBitir() && copyPrinted && printed;
    }
    if (printed) channel_.BelgeBitir();
    return printed;
}

bool TextPageWalker::printCopy() {
    return header() && lines() && footer();
}

void TextPageWalker::setRow(int row) {
    engine_.line = narrow<std::uint8_t>(row);
}

bool TextPageWalker::feed(int rows) {
    if (rows < 0) throw ERangeError{};
    return rows == 0 || channel_.SatirAtla(rows);
}

// Feeds the difference and records the target row. From row 12 to row 15 feeds 3 rows; from 15 to
// 12 throws, so fields have to arrive in row order.
bool TextPageWalker::moveTo(int row) {
    if (row < this->row()) throw ERangeError{};
    const bool fed = feed(row - this->row());
    setRow(row);
    return fed;
}

bool TextPageWalker::printField(int index) {
    const auto& field = *engine_.Saha(index);
    // A field on the current row continues it from column_; one on another row moves down first
    // and starts again at column 1.
    if (field.SATIR != row()) {
        column_ = 1;
        if (!moveTo(field.SATIR)) return false;
    }
    const auto item = TKavPrinter::KolonDoldur(field.SUTUN, field.UZUNLUK, false, engine_.BasimModuStili(index),
                                               engine_.SahaDegeri(field, true));
    return channel_.SatirYaz(engine_.ResimSahasiAyarla(index), column_, std::span{&item, 1});
}

bool TextPageWalker::header() {
    const auto* first = engine_.Saha(0);
    // Field 0 decides whether there is a header, and the loop below ends at the first field of
    // another area, so the header fields have to open the engine's list.
    if (!first || first->area() != SahaYeri::header) {
        setRow(0);
        return true;
    }
    if (first->SATIR == 0) throw ERangeError{};
    // Header rows count from 1: a first field on row 3 needs 2 feeds from the top of the page.
    if (!feed(first->SATIR - 1)) return false;
    setRow(first->SATIR);
    column_ = 1;
    for (int index = 0; index < engine_.SahaSayisi() && engine_.Saha(index)->area() == SahaYeri::header; ++index)
        if (engine_.KosulSaglaniyor(*engine_.Saha(index)) && !printField(index)) return false;
    return true;
}

bool TextPageWalker::pageHead() {
    return header() && moveTo(engine_.genel().KALBASSAT);
}

// ---- The lines

bool TextPageWalker::lines() {
    const auto& general = engine_.genel();
    if (row() < general.KALBASSAT && !feed(general.KALBASSAT - row())) return false;
    if (general.KALBASSAT != 0) setRow(general.KALBASSAT);
    // Each copy adds up afresh; otherwise the second would start from the sums of the first.
    engine_.totals = {};
    const int count = engine_.SatirSayisi();
    int onPage = 0;
    for (int index = 0; index < count; ++index) {
        goToLine_(index);
        const bool linesFollow = index + 1 < count;
        // A line's rows are numbered from 0 without a gap: the first row that has no field ends
        // the line.
        for (int row = 0; row <= mostRows && engine_.SahaBul(SahaYeri::lines, row) >= 0; ++row) {
            if (!lineRow(row)) return false;
            if (pageBreak_ == PageBreak::afterRow && !breakWhenFull(onPage, linesFollow)) return false;
        }
        if (pageBreak_ == PageBreak::afterLine && !breakWhenFull(onPage, linesFollow)) return false;
    }
    return lastTotals();
}

bool TextPageWalker::lineRow(int row) {
    column_ = 1;
    bool written = false;
    // Fields of one area and row have to stand together in the list, as the walk stops at the
    // first one that differs.
    for (int index = engine_.SahaBul(SahaYeri::lines, row); index < engine_.SahaSayisi(); ++index) {
        auto& field = *engine_.Saha(index);
        if (field.area() != SahaYeri::lines || field.SATIR != row) break;
        if (!engine_.KosulSaglaniyor(field)) continue;
        // totalIndex counts from 1; 0 means that the field has no total.
        if (field.totalIndex != 0 && field.TOPLAMAL == 'E') {
            // The number alone, whatever title the field prints in front of it.
            const char title = field.BASLIKYAZ;
            field.BASLIKYAZ = 'H';
            // Runs at the end of this block, also when reading the number throws, so the item
            // built below still prints its title.
            const ScopeExit restore{[&] { field.BASLIKYAZ = title; }};
            engine_.ToplamaEkle(field, readShownNumber(trim(engine_.SahaDegeri(field, false))));
        }
        const auto item = TKavPrinter::KolonDoldur(field.SUTUN, field.UZUNLUK, false, engine_.BasimModuStili(index),
                                                   engine_.SahaDegeri(field, true));
        if (!channel_.SatirYaz(engine_.ResimSahasiAyarla(index), column_, std::span{&item, 1})) return false;
        written = true;
    }
    // A row whose fields all failed their conditions feeds nothing, yet counts as used.
    if (written && !feed(1)) return false;
    setRow(this->row() + 1);
    return true;
}

bool TextPageWalker::breakWhenFull(int& onPage, bool linesFollow) {
    ++onPage;
    // The last line does not open a new page, as no line would follow on it. Otherwise the count
    // starts over with the page.
    if (!linesFollow || !engine_.SayfaDolu(row(), onPage)) return true;
    onPage = 0;
    return carryAndBreak();
}

bool TextPageWalker::carryAndBreak() {
    const auto& general = engine_.genel();
    // The break does not clear the totals, so the same running sums stand at the foot of the old
    // page and the head of the new. The first total alone decides whether they are printed.
    const bool carries = engine_.totals[0] > 0;
    // Lines that have passed the carried total's row leave it on the row under them.
    if (carries && !((general.NAKLIYEKSAT <= row() || moveTo(general.NAKLIYEKSAT)) && carriedTotals())) return false;
    // Raised before pageHead, so that the new page's header runs with its own number.
    engine_.pageNumber = narrow<std::uint8_t>(engine_.pageNumber + 1);
    if (!channel_.SayfaAt() || !pageHead()) return false;
    return !carries || carriedTotals();
}

bool TextPageWalker::carriedTotals() {
    const int first = engine_.SahaBul(SahaYeri::lines);
    // From column 0, so the caption stands one place right of a field of the same column.
    int column = 0;
    const auto item = TKavPrinter::KolonDoldur(first < 0 ? 0 : engine_.Saha(first)->SUTUN, carriedCaptionWidth, false,
                                               BasimStili::normal, std::string{carriedCaption});
    const bool written = channel_.SatirYaz({}, column, std::span{&item, 1}) && feed(1);
    setRow(row() + 1);
    return written && totalsRows(TotalsMode::carry);
}

bool TextPageWalker::lastTotals() {
    if (engine_.totals[0] <= 0) return true;
    const auto& general = engine_.genel();
    const int firstFooter = engine_.SahaBul(SahaYeri::footer);
    const int last = (firstFooter < 0 ? engine_.SahaSayisi() : firstFooter) - 1;
    // The row within a line of the field just before the footer, which is the line's last row: the
    // totals need that much room.
    const int lastRowUsed = last >= 0 ? engine_.Saha(last)->SATIR : 0;
    // With TOPKALSONUNDA other than 'E', a last row of 1 and TOPBASSAT 41, totals starting on row
    // 39 give 41 and stay on the page; starting on row 40 they give 42 and go to a new one.
    const bool newPage = general.TOPKALSONUNDA == 'E' ? lastRowUsed + row() > general.MAXKALADEDI + general.KALBASSAT
                                                      : lastRowUsed + row() + 1 > general.TOPBASSAT;
    if (newPage) {
        if (!channel_.SayfaAt()) return false;
        engine_.pageNumber = narrow<std::uint8_t>(engine_.pageNumber + 1);
        if (!pageHead()) return false;
    }
    return totalsRows(TotalsMode::lastPage);
}

// Walks the same rows as lineRow with the sums in place of the line's values. It feeds once for
// each row, even one without a total, so the sums keep the spacing of a line.
bool TextPageWalker::totalsRows(TotalsMode mode) {
    // The rows go on after a failed write, as the page's shape asks, but the print has failed.
    bool written = true;
    for (int row = 0; row <= mostRows; ++row) {
        const int first = engine_.SahaBul(SahaYeri::lines, row);
        if (first < 0) break;
        column_ = 1;
        for (int index = first; index < engine_.SahaSayisi(); ++index) {
            const auto& field = *engine_.Saha(index);
            if (field.area() != SahaYeri::lines || field.SATIR != row) break;
            // On the last page a field also needs SONSAYFATOP 'E'; carrying ignores that flag.
            if (field.TOPLAMAL != 'E' || field.totalIndex == 0 ||
                (mode == TotalsMode::lastPage && field.SONSAYFATOP != 'E') || !engine_.KosulSaglaniyor(field))
                continue;
            const auto item =
                TKavPrinter::KolonDoldur(field.SUTUN, field.UZUNLUK, false, engine_.BasimModuStili(index),
                                         engine_.SayiSahaMetni(field, false, engine_.totals[field.totalIndex - 1]));
            // The write stands before && so that it still runs after an earlier failure.
            written = channel_.SatirYaz({}, column_, std::span{&item, 1}) && written;
        }
        written = feed(1) && written;
        setRow(this->row() + 1);
    }
    return written;
}

// ---- The footer

bool TextPageWalker::footer() {
    const int first = engine_.SahaBul(SahaYeri::footer);
    if (first < 0) return true;
    // Placing moves the fields' rows; the next copy starts from the stored ones.
    engine_.SahaListesiSakla();
    const ScopeExit restore{[this] { engine_.SahaListesiGeriYukle(); }};
    std::vector<int> chosen;
    // Takes the rest of the list without looking at the area, so the footer fields have to come
    // last.
    for (int index = first; index < engine_.SahaSayisi(); ++index)
        if (engine_.KosulSaglaniyor(*engine_.Saha(index))) chosen.push_back(index);
    if (chosen.empty()) return true;
    placeFooter(chosen);
    // placeFooter leaves chosen in row order, so the front is the topmost field and the rest lie
    // on its row or below.
    if (!moveTo(engine_.Saha(chosen.front())->SATIR)) return false;
    column_ = 1;
    for (const int index : chosen)
        if (!printField(index)) return false;
    return true;
}

/// Each field in turn goes under the last placed one of its column, or down by the lines that were printed, unless
/// its row is fixed.
void TextPageWalker::placeFooter(std::vector<int>& chosen) {
    const auto order = [&] {
        std::ranges::stable_sort(chosen, [&](int left, int right) {
            const auto& a = *engine_.Saha(left);
            const auto& b = *engine_.Saha(right);
            return std::pair{a.SATIR, a.SUTUN} < std::pair{b.SATIR, b.SUTUN};
        });
    };
    order();
    for (const int index : chosen) engine_.Saha(index)->workMark = ' ';
    while (true) {
        const auto next = std::ranges::find_if(chosen, [&](int index) { return engine_.Saha(index)->workMark != 'X'; });
        if (next == chosen.end()) return;
        auto& field = *engine_.Saha(*next);
        std::optional<int> above;
        // chosen is in row order, so the last match is the lowest placed field of the column.
        for (const int index : chosen)
            if (engine_.Saha(index)->workMark == 'X' && engine_.Saha(index)->SUTUN == field.SUTUN)
                above = engine_.Saha(index)->SATIR;
        // With the current row at 30, unfixed fields of one column stored on rows 1 and 2 go to 1
        // + 30 - 1 = 30 and, under it, 31. KOORKORU 'E' switches off the column rule alone;
        // GERCEKSATIR switches off the shift.
        int placed = field.SATIR;
        if (field.KOORKORU != 'E' && above)
            placed = *above + 1;
        else if (!field.GERCEKSATIR)
            placed = field.SATIR + row() - 1;
        field.SATIR = narrow<std::uint8_t>(placed);
        field.workMark = 'X';
        // The new row can move the field past others, and both searches above depend on the order.
        // Each round marks one field, so the loop ends.
        order();
    }
}

// ---- Pages of one document

bool sendPageLength(TKavPrinter& channel, const TGenel& general) {
    if (!channel.controls().pageLength) return true;
    // SATSAY goes out as one byte, not as digits: 66 is sent as the character 'B'.
    return channel.Yaz(channel.controls().pageLengthPrefix + static_cast<char>(general.SATSAY));
}

void keepPrinted(const TKavPrinter* channel, std::string& output, page::Document& pages) {
    // Without a channel both results keep what they held.
    if (!channel) return;
    if (channel->AkisMi()) output = channel->stream();
    if (channel->WindowsBasimMi()) pages = channel->pages();
}

bool printStartedPage(TKavPrinter& channel, const TGenel& general, const std::function<bool()>& print) {
    bool written = false;
    try {
        written = sendPageLength(channel, general) && print();
    } catch (...) {
        channel.SayfaBitir();
        throw;
    }
    // Ending the page comes first in the chain, so a failed print cannot skip it.
    return channel.SayfaBitir() && written;
}

} // namespace talvoren
