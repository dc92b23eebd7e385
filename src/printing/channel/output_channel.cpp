/*
 * Takes the rows of a design and sends them where the channel number says: a device or file, a
 * print queue, a string, or the pages of a graphic print. The constructor opens the target; then
 * pages are begun, rows written and pages ended, and BelgeBitir closes the document. Text channels
 * get the printer's control strings around each item, while the graphic channel ignores them and
 * records drawing operations at a position that moves down the page. Write failures come back as
 * false, whereas opening and ending raise.
 */
#include "printing/channel/output_channel.hpp"

#include "core/services/window_host.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "platform/base/code_page.hpp"
#include "platform/base/files.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/settings.hpp"
#include "platform/base/text.hpp"
#include "printing/channel/draft_print.hpp"
#include "printing/exports/preview_exports.hpp"
#include "printing/page/painter.hpp"
#include "printing/preview/print_session_windows.hpp"

#include <fmt/core.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace talvoren {
namespace {

// Indexed by channel number, so the order is fixed: 0 is PRN and 8 is GraphWin. The names also
// serve as settings keys and, for the file channel, as the file's name.
constexpr std::array<std::string_view, lastChannel + 1> portNames{
    "PRN", "LPT1", "LPT2", "COM1", "COM2", "KAVPRN.DAT", "NUL", "WIN", "GraphWin", "EKavrin", "WORD",
};

struct PortDevice {
    std::string_view port;
    std::string_view device;
};

constexpr std::array<PortDevice, 6> defaultDevices{{
    {"PRN", "/dev/lp0"},
    {"LPT1", "/dev/lp0"},
    {"LPT2", "/dev/lp1"},
    {"COM1", "/dev/ttyS0"},
    {"COM2", "/dev/ttyS1"},
    {"NUL", "/dev/null"},
}};

/// A condensed character is 1.7 times narrower.
int condensedAdvance(int width) {
    constexpr double narrowing = 1.7;
    // Rounded to whole columns: a width of 10 gives 5.88 and so 6, a width of 17 gives 10.
    return static_cast<int>(std::lround(width / narrowing));
}

PrintChannel checkedChannel(int channel) {
    // Checked before the cast, since the number later indexes portNames.
    if (channel < 0 || channel > lastChannel) throw Exception{fmt::format("Tanımsız çıktı kanalı: {}", channel)};
    return static_cast<PrintChannel>(channel);
}

std::string programFile(std::string_view name) {
    auto folder = session().ProgramDizini;
    // An empty program folder gets no slash, so the bare name is used instead of a path at the
    // root.
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder + std::string{name};
}

/// Where a graphic print goes when nobody previews it: the file of its port, by default beside the text channel's.
std::string GrafikDosyasi() {
    return session().settings().text(portsKey, portNames[channelNumber(PrintChannel::graphic)],
                                     programFile("KAVPRN.PDF"));
}

/// The font of layouts: from FONTNAME, "FONT" or "FONT/10;12" for those layouts alone.
std::string fontFor(std::int32_t layoutNumber) {
    constexpr std::string_view standard = "Courier New";
    // Language 4 has its own font and wins over the FONTNAME setting.
    if (session().DilNumarasi == 4) return "Kavrin Courier New";
    if (!IsSwitchOn("DIZAYN", "FONTNAME")) return std::string{standard};
    auto value = session().CustomPrm.ReadString("DIZAYN", "FONTNAME");
    const auto slash = value.find('/');
    if (slash == std::string::npos) return value;
    // With "Arial/10;12", layouts 10 and 12 get Arial and layout 11 falls through to the standard
    // font. Without a slash the font holds for every layout.
    for (const auto& number : split(value.substr(slash + 1), ";"))
        if (trim(number) == std::to_string(layoutNumber)) return value.substr(0, slash);
    return std::string{standard};
}

} // namespace

std::string PortYolu(std::string_view port) {
    for (const auto& [name, device] : defaultDevices)
        if (sameText(name, port)) return session().settings().text(portsKey, name, device);
    throw Exception{fmt::format("Tanımsız yazıcı kapısı: {}", port)};
}

TKavPrinter::TKavPrinter(std::string_view printerCode, bool preview, std::uint16_t copies, const std::string& title,
                         int printerIndex, int channel, const TBasimAyarlari& settings)
    : channel_{checkedChannel(channel)}, copies_{copies}, settings_{settings} {
    // The channel was already checked in the initialiser list, so a bad number raises before a
    // definition file is read or a target opened.
    controls_ = printerCode.empty()
                    ? PrinterControls::defaults()
                    : YaziciTanimiOku(session().OrtakDizini() + std::string{definitionFileName}, printerCode);
    open(printerCode, preview, title, printerIndex);
}

TKavPrinter::~TKavPrinter() {
    // A print that never reached BelgeBitir failed or raised: half a document is no document, so neither the print
    // queue nor a remote client gets what it had written.
    if (!draft_) return;
    // Does nothing after BelgeBitir, since the draft then counts as ended; a draft that is still
    // printing is cancelled here, before its own destructor could finish it.
    try {
        draft_->Abort();
    } catch (...) { // NOLINT(bugprone-empty-catch): a destructor has nobody to tell.
    }
}

void TKavPrinter::open(std::string_view, bool preview, const std::string& title, int printerIndex) {
    using enum PrintChannel;
    // The stream and word channels match no branch, as they have nothing to open. The file channel
    // skips PortYolu, which knows only the six ports of its table and would raise for it.
    if (DosyaKanaliMi()) {
        const auto name = portNames[channelNumber(channel_)];
        const auto path = channel_ == file ? programFile(name) : PortYolu(name);
        // A port is a device; the file channel's file is the library's own, and never a link's target.
        if (channel_ == file) createPrivateFile(path);
        file_.reset(std::fopen(path.c_str(), "wb"));
        if (!file_) throw Exception{fmt::format("{}\r\n{}", name, std::strerror(errno))};
    } else if (channel_ == spooler) {
        draft_ = DraftPrintFactory(printerIndex, copies_);
        draft_->StartDocument(title);
    } else if (channel_ == graphic) {
        preview_ = preview;
        pages_.title = title;
    }
}

bool TKavPrinter::Yaz(std::string_view text) {
    using enum PrintChannel;
    // The graphic channel accepts text and drops it, because its output comes from drawItem and
    // ResimBas; the word channel refuses it.
    switch (channel_) {
    case graphic: return true;
    case stream: stream_ += text; return true;
    case spooler: return draft_->Write(text);
    case word: return false;
    default:
        // Flushed on every write, so that a device failure shows up in this result; closing the
        // file later reports nothing.
        return std::fwrite(text.data(), 1, text.size(), file_.get()) == text.size() && std::fflush(file_.get()) == 0;
    }
}

bool TKavPrinter::SatirAtla(int count) {
    for (int line = 0; line < count; ++line) {
        // On the graphic channel a line is only a move down by the line spacing. A count of 0 or
        // less does nothing and succeeds.
        if (WindowsBasimMi())
            position_ += settings_.SatirAralik;
        else if (!Yaz(controls_.lineEnd))
            return false;
    }
    return true;
}

bool TKavPrinter::SayfaBasla(std::int32_t layoutNumber) {
    if (!WindowsBasimMi()) return Yaz(controls_.initialisation);
    position_ = 0;
    pages_.newPage();
    // Chosen per page, and before any row is drawn, because both the text and the column positions
    // are worked out from this family.
    fontFamily_ = fontFor(layoutNumber);
    return true;
}

bool TKavPrinter::SayfaAt() {
    if (WindowsBasimMi()) {
        position_ = 0;
        pages_.newPage();
        return true;
    }
    // Sent through Yaz so that the form feed becomes part of the page that EndPage replays for
    // further copies; EndPage therefore gets false, or it would add a second one.
    const bool written = Yaz(controls_.formFeed);
    // EndPage stands first so that it runs even when the form feed failed.
    if (draft_) return draft_->EndPage(false) && written;
    return written;
}

bool TKavPrinter::SayfaBitir() {
    if (WindowsBasimMi()) return true;
    const bool ejected = SayfaAt();
    // The initialisation goes out even after a failed eject, and either failure makes the result
    // false.
    return Yaz(controls_.initialisation) && ejected;
}

void TKavPrinter::BelgeBitir() {
    // Ending the draft here lets a failure raise to the caller. File and stream channels have
    // nothing to end, and a graphic print without pages leaves no file.
    if (draft_) return draft_->EndDocument();
    if (!WindowsBasimMi() || pages_.pages.empty()) return;
    if (auto* windows = preview_ ? printWindows() : nullptr) {
        PreviewExports exports{pages_, pages_.title};
        windows->previewPages(sessionWindowHost(), {.pages = pages_, .desk = &exports});
    } else
        writeInPlaceOf(GrafikDosyasi(), [&](const std::filesystem::path& draft) { WritePdf(pages_, draft); });
}

std::string TKavPrinter::MetniSigdir(std::string_view text, int width, bool rightAligned) {
    // Long text is handed to leftText whatever the alignment; alignment only decides on which side
    // short text is padded, so "7" at width 3 becomes "  7" when right-aligned.
    if (textLength(text) >= width) return leftText(text, width);
    return rightAligned ? PadLeft(text, width) : PadRight(text, width);
}

TColsPrint TKavPrinter::KolonDoldur(int column, int width, bool rightAligned, BasimStili style, std::string text) {
    // Column and width are kept in one byte each, so both have to lie between 0 and 255.
    return {.column = static_cast<std::uint8_t>(column),
            .width = static_cast<std::uint8_t>(width),
            .text = std::move(text),
            .style = style,
            .rightAligned = rightAligned};
}

bool TKavPrinter::writeItem(const TColsPrint& item) {
    // Fitted first and converted after; the control strings are added last, so the code page
    // conversion never touches their bytes.
    const auto text = toCodePage(MetniSigdir(item.text, item.width, item.rightAligned), CodePage::dos857);
    return Yaz(controls_.onOf(item.style) + text + controls_.offOf(item.style));
}

void TKavPrinter::appendItem(const TColsPrint& item) {
    using enum BasimStili;
    const auto& normalOn = controls_.onOf(normal);
    const auto& normalOff = controls_.offOf(normal);
    auto text = normalOn + MetniSigdir(item.text, item.width, item.rightAligned) + normalOff;
    const auto style = styleIndex(item.style);
    // The text already carries the normal style's strings, so normal itself is not wrapped again;
    // the styles from condensed to doubleStrike go around it. Unlike writeItem, nothing is
    // converted to DOS 857 here.
    if (style >= styleIndex(condensed) && style <= styleIndex(doubleStrike))
        text = controls_.on[style] + text + controls_.off[style];
    if (!isBlank(text)) stream_ += text;
}

page::Font TKavPrinter::fontOf(BasimStili style) const {
    using enum BasimStili;
    page::Font font{.family = fontFamily_, .points = static_cast<double>(settings_.NormalFontBuyukluk)};
    // Double width and double strike set nothing below, so they are drawn like normal text.
    const bool condensedSize = style == condensed || style == condensedBold;
    if (condensedSize) font.points = settings_.CondenseFontBuyukluk;
    font.bold = style == bold || style == condensedBold || style == boldItalic;
    font.italic = style == italic || style == boldItalic;
    font.underline = style == underline;
    return font;
}

double TKavPrinter::pixelColumn(int column) const {
    // Measured in the normal font for every style, so that condensed and normal items of one
    // column line up. With characters 2 wide and a left margin of 5, column 10 lies at 25.
    return (column * page::characterWidth(fontOf(BasimStili::normal))) + pages_.metrics.left;
}

void TKavPrinter::drawItem(const TColsPrint& item, int column) {
    pages_.current().operations.emplace_back(page::Text{
        .x = pixelColumn(column),
        .y = position_ + pages_.metrics.top,
        .text = MetniSigdir(item.text, item.width, item.rightAligned),
        .font = fontOf(item.style),
    });
}

bool TKavPrinter::ResimBas(const PictureField& picture) {
    // Tells the caller that no picture was placed. Otherwise only the file's path is recorded, not
    // its contents.
    if (!picture.field || picture.file.empty()) return false;
    pages_.current().operations.emplace_back(page::Picture{
        .x = pixelColumn(picture.field->SUTUN),
        .y = position_ + pages_.metrics.top,
        .width = static_cast<double>(picture.field->pictureWidth),
        .height = static_cast<double>(picture.field->pictureHeight),
        .file = picture.file,
    });
    return true;
}

bool TKavPrinter::SatirYaz(const PictureField& picture, int& column, std::span<const TColsPrint> items) {
    using enum BasimStili;
    for (const auto& item : items) {
        if (WindowsBasimMi()) {
            // A picture row is the picture alone: the first item places it and the row's other
            // items are not drawn. On this channel the caller's column stays as it was.
            if (picture.field && picture.field->SAHATIPI == 'R') return ResimBas(picture);
            drawItem(item, item.column);
            continue;
        }
        if (column < item.column) {
            // From column 3 to an item at 8 this makes 5 blanks; an item 10 wide then leaves the
            // row at 18.
            const std::string gap(item.column - column, ' ');
            if (AkisMi()) {
                const auto text = controls_.onOf(normal) + gap + controls_.offOf(normal);
                if (!isBlank(text)) stream_ += text;
            } else if (!Yaz(controls_.onOf(normal) + gap)) {
                return false;
            }
        }
        column = item.column;
        if (AkisMi())
            appendItem(item);
        else if (!writeItem(item))
            return false;
        // A condensed item 17 wide takes up only 10 normal columns, so from column 0 a following
        // item at 17 gets 7 blanks before it.
        column += item.style == condensed ? condensedAdvance(item.width) : item.width;
    }
    return true;
}

} // namespace talvoren
