// The book's own file: UTF-8 lines of tab-separated fields, the first field naming the record. docs/reports.md
// describes it. The reader trusts nothing: every number is checked against the sheet's bounds.

#include "platform/base/errors.hpp"
#include "platform/base/text.hpp"
#include "platform/base/utf8.hpp"
#include "platform/sheets/sheet_files.hpp"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace talvoren::sheets::files {
namespace {

// Every book starts with this word, a tab and the version. The reader looks for the word and its
// tab before it splits any line, so other content is refused at once.
constexpr std::string_view magic = "TALVOREN-SHEETS";
constexpr int version = 1;
// The limit holds for the text after its escapes are undone. The field in the file may be longer,
// since a tab or a backslash takes two characters there.
constexpr int maxTextLength = 32767;
// Counted for each sheet on its own: the counter goes back to zero at every "sheet" record.
constexpr std::size_t maxFormats = 1'000'000;

// A raw tab would start a new field and a raw line feed a new record, so neither may reach the
// file from a text. The backslash is doubled so that Reader::text can tell them apart: a real tab
// becomes \t, while a text that already holds a backslash and a t becomes \\t. Bytes of multi-byte
// UTF-8 characters never equal these ASCII ones and pass unchanged.
std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

// Without a precision, to_chars writes the shortest digits that read back as the same double,
// whatever the locale. No such text needs more than the 32 characters of the buffer.
std::string number(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return {buffer, end};
}

std::string flag(bool on) {
    return on ? "1" : "0";
}

// Gathers the whole book in one string. Fields go in as they are, so a caller must escape any text
// itself; a field may also carry tabs on purpose and then counts as several when read.
class Writer {
public:
    void line(std::initializer_list<std::string> fields) {
        bool first = true;
        for (const auto& field : fields) {
            if (!first) out_ += '\t';
            out_ += field;
            first = false;
        }
        out_ += '\n';
    }
    // Moves the text out, so this is the last call on a writer.
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// Only the members that are set get a field, so a missing key means "leave this alone" and not
// "default". Size 11 with bold on gives fs=11, a tab and b=1; an empty patch gives an empty
// string.
std::string patchText(const FormatPatch& patch) {
    std::string text;
    const auto add = [&](std::string_view key, const std::string& value) {
        if (!text.empty()) text += '\t';
        text += key;
        text += '=';
        text += escaped(value);
    };
    if (patch.numberFormat) add("nf", *patch.numberFormat);
    if (patch.fontName) add("fn", *patch.fontName);
    if (patch.fontSize) add("fs", number(*patch.fontSize));
    if (patch.bold) add("b", flag(*patch.bold));
    if (patch.italic) add("i", flag(*patch.italic));
    if (patch.underline) add("u", flag(*patch.underline));
    if (patch.charSet) add("cs", std::to_string(*patch.charSet));
    if (patch.fontColor) add("fc", std::to_string(*patch.fontColor));
    // The enum values themselves go into the file. Renumbering HAlign or VAlign would change what
    // existing files mean, and readPatch's bounds must follow any value added.
    if (patch.hAlign) add("ha", std::to_string(static_cast<int>(*patch.hAlign)));
    if (patch.vAlign) add("va", std::to_string(static_cast<int>(*patch.vAlign)));
    if (patch.wrapText) add("wr", flag(*patch.wrapText));
    // An optional inside an optional: the outer one says whether the patch touches the fill at
    // all, the inner one holds the colour. A patch that takes the fill away is written as "-",
    // which readPatch turns back into a set outer and an empty inner optional.
    if (patch.fill) add("fill", *patch.fill ? std::to_string(**patch.fill) : "-");
    return text;
}

// The "sheet" record has to come first, because the reader adds every later record to the sheet
// opened last.
void writeSheet(Writer& out, const Sheet& sheet) {
    out.line({"sheet", escaped(sheet.name)});
    const auto& p = sheet.print;
    // The switches after the footer margin came later; a reader of 17 fields still reads older files.
    const auto switches = flag(p.vCenter) + '\t' + flag(p.noColor) + '\t' + flag(p.rowHeadings) + '\t' +
                          flag(p.colHeadings) + '\t' + flag(p.leftToRight);
    out.line({"print", escaped(p.header), escaped(p.footer), escaped(p.titles), flag(p.gridLines), flag(p.landscape),
              flag(p.hCenter), flag(p.fitToPage), std::to_string(p.fitHPages), std::to_string(p.fitVPages),
              std::to_string(p.scale), number(p.leftMargin), number(p.rightMargin), number(p.topMargin),
              number(p.bottomMargin), number(p.headerMargin), number(p.footerMargin), switches});
    out.line({"view", std::to_string(sheet.frozenRows), std::to_string(sheet.frozenCols), std::to_string(sheet.topRow),
              std::to_string(sheet.leftCol), std::to_string(sheet.viewScale)});
    for (const auto& [col, width] : sheet.colWidths) out.line({"width", std::to_string(col), std::to_string(width)});
    for (const auto& [row, height] : sheet.rowHeights)
        out.line({"height", std::to_string(row), std::to_string(height)});
    for (const int row : sheet.hiddenRows) out.line({"hiddenrow", std::to_string(row)});
    for (const int col : sheet.hiddenCols) out.line({"hiddencol", std::to_string(col)});
    for (const int row : sheet.rowBreaks) out.line({"rowbreak", std::to_string(row)});
    for (const int col : sheet.colBreaks) out.line({"colbreak", std::to_string(col)});
    // The order of these records matters: where ranges overlap, a later format lies over an
    // earlier one.
    for (const auto& entry : sheet.formats()) {
        const auto& r = entry.range;
        // A range that only puts the defaults back sets nothing, and has no field for it.
        const auto patch = patchText(entry.patch);
        // Bold on rows 2 to 5 of columns 1 to 3 gives the fields format, 2, 1, 5, 3, 0, b=1: the
        // top left corner, the bottom right corner, the reset flag and then the patch.
        const std::string head = "format\t" + std::to_string(r.row1) + '\t' + std::to_string(r.col1) + '\t' +
                                 std::to_string(r.row2) + '\t' + std::to_string(r.col2) + '\t' + flag(entry.reset);
        // The tab goes in only together with a patch. A tab at the end would make an empty seventh
        // field, and readPatch fails on a field without "=".
        out.line({patch.empty() ? head : head + '\t' + patch});
    }
    sheet.forEachCell([&](int row, int col, const CellValue& value) {
        if (const auto* text = std::get_if<std::string>(&value))
            out.line({"t", std::to_string(row), std::to_string(col), escaped(*text)});
        else if (const auto* n = std::get_if<double>(&value))
            out.line({"n", std::to_string(row), std::to_string(col), number(*n)});
    });
}

/// Reads one line after another, and names the file and the line in every complaint.
class Reader {
public:
    // Neither the content nor the file name is copied. Both must outlive the reader, and the
    // fields are views into the content as well.
    Reader(std::string_view content, const std::string& file) : content_{content}, file_{file} {}

    // False means the content ended cleanly after a line feed; a last line without one is an
    // error, which catches a file cut short. Empty fields count, so two tabs in a row enclose one,
    // and even an empty line has a single empty field. That is why kind() can rely on a front
    // element after a true answer.
    bool next() {
        if (at_ >= content_.size()) return false;
        auto end = content_.find('\n', at_);
        if (end == std::string_view::npos) fail("dosya bir satırın ortasında bitiyor");
        const auto line = content_.substr(at_, end - at_);
        at_ = end + 1;
        ++number_;
        fields_.clear();
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
            fields_.push_back(line.substr(start, tab - start));
        fields_.push_back(line.substr(start));
        return true;
    }

    std::string_view kind() const { return fields_.front(); }
    std::size_t count() const { return fields_.size(); }
    // The count includes the record name, so expect(4) means the name and three values. Call this
    // before reading fields: field() on a missing index throws the standard library's
    // out_of_range, without the file and the line.
    void expect(std::size_t fields) const {
        if (fields_.size() != fields) fail("\"" + std::string{kind()} + "\" kaydının alan sayısı yanlış");
    }
    std::string_view field(std::size_t index) const { return fields_.at(index); }

    // The number must fill the whole field. "12x" stops early and fails on the end pointer; an
    // empty field, a leading plus or a value too large for long long fails as well. Both bounds
    // are allowed values.
    long long integer(std::size_t index, long long low, long long high) const {
        const auto text = field(index);
        long long value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
            fail("\"" + std::string{text} + "\" " + std::to_string(low) + " ile " + std::to_string(high) +
                 " arasında bir tam sayı değil");
        return value;
    }
    int row(std::size_t index) const { return static_cast<int>(integer(index, 1, MaxSheetRows)); }
    int col(std::size_t index) const { return static_cast<int>(integer(index, 1, MaxSheetCols)); }
    bool flag(std::size_t index) const { return integer(index, 0, 1) == 1; }

    // from_chars also accepts words such as "nan", and a NaN is neither below low nor above high.
    // The isfinite test is what keeps it out.
    double real(std::string_view text, double low, double high) const {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) || value < low ||
            value > high)
            fail("\"" + std::string{text} + "\" " + number(low) + " ile " + number(high) + " arasında bir sayı değil");
        return value;
    }
    double real(std::size_t index, double low, double high) const { return real(field(index), low, high); }

    // Undoes escaped(). The character after a backslash is used up together with it, so \\t gives
    // a backslash and a plain t, not a tab. UTF-8 and length are checked on the result, since that
    // is what the sheet will hold.
    std::string text(std::string_view raw) const {
        std::string out;
        out.reserve(raw.size());
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '\\') {
                out += raw[i];
                continue;
            }
            if (++i == raw.size()) fail("bir metin tek bir ters eğik çizgiyle bitiyor");
            switch (raw[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: fail("bir metinde bilinmeyen bir kaçış var");
            }
        }
        if (!utf8::isValid(out)) fail("bir metin UTF-8 değil");
        if (textLength(out) > maxTextLength) fail("bir metin 32767 harften uzun");
        return out;
    }
    std::string text(std::size_t index) const { return text(field(index)); }

    // Never returns, so code after a failed check may rely on what was checked. Before the first
    // next() there is no line to name, and only the file is given.
    [[noreturn]] void fail(const std::string& why) const {
        throw Exception{file_ + (number_ > 0 ? ": satır " + std::to_string(number_) : std::string{}) + ": " + why +
                        "."};
    }

private:
    std::string_view content_;
    const std::string& file_;
    std::size_t at_ = 0;
    int number_ = 0;
    std::vector<std::string_view> fields_;
};

// Takes every field from the given index to the end of the record, in any order; a key given twice
// keeps its last value. No fields at all give an empty patch, as a record that only resets has. An
// unknown key fails rather than being dropped silently.
FormatPatch readPatch(const Reader& in, std::size_t from) {
    FormatPatch patch;
    for (std::size_t index = from; index < in.count(); ++index) {
        const auto field = in.field(index);
        // Only the first "=" divides key from value, so a number format may contain more of them:
        // nf=a=b gives a=b.
        const auto equals = field.find('=');
        if (equals == std::string_view::npos) in.fail("bir biçim alanında \"=\" yok");
        const auto key = field.substr(0, equals);
        const auto value = field.substr(equals + 1);
        // Like Reader::integer, but for the part after the "=", and the complaint quotes the whole
        // field with its key.
        const auto whole = [&](long long low, long long high) {
            long long n = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (error != std::errc{} || end != value.data() + value.size() || n < low || n > high)
                in.fail("\"" + std::string{field} + "\" biçim değeri sınırların dışında");
            return n;
        };
        // Each number is held to its bounds before the cast, so no enum or colour gets a value
        // from outside them.
        if (key == "nf")
            patch.numberFormat = in.text(value);
        else if (key == "fn")
            patch.fontName = in.text(value);
        else if (key == "fs")
            patch.fontSize = in.real(value, 1, 409);
        else if (key == "b")
            patch.bold = whole(0, 1) == 1;
        else if (key == "i")
            patch.italic = whole(0, 1) == 1;
        else if (key == "u")
            patch.underline = whole(0, 1) == 1;
        else if (key == "cs")
            patch.charSet = static_cast<int>(whole(0, 255));
        else if (key == "fc")
            patch.fontColor = static_cast<std::uint32_t>(whole(0, 0xFFFFFF));
        else if (key == "ha")
            patch.hAlign = static_cast<HAlign>(whole(1, 4));
        else if (key == "va")
            patch.vAlign = static_cast<VAlign>(whole(1, 3));
        else if (key == "wr")
            patch.wrapText = whole(0, 1) == 1;
        else if (key == "fill")
            patch.fill = value == "-" ? std::optional<std::uint32_t>{}
                                      : std::optional{static_cast<std::uint32_t>(whole(0, 0xFFFFFF))};
        else
            in.fail("bilinmeyen biçim alanı \"" + std::string{key} + "\"");
    }
    return patch;
}

// Handles the records that may follow a "sheet" record. Each branch settles the field count before
// it reads a field. A repeated "print", "view", "width", "height" or cell record replaces the
// earlier one, while a repeated "format" adds another layer.
void readSheetRecord(const Reader& in, Sheet& sheet, std::size_t& formats) {
    const auto kind = in.kind();
    if (kind == "print") {
        // Files written before the last five switches end after the footer margin; those switches are then off.
        if (in.count() != 17) in.expect(22);
        auto& p = sheet.print;
        // Replaces the whole print setup, so nothing of an earlier record stays behind in the
        // switches when this one has only 17 fields.
        p = {.header = in.text(1),
             .footer = in.text(2),
             .titles = in.text(3),
             .gridLines = in.flag(4),
             .landscape = in.flag(5),
             .hCenter = in.flag(6),
             .fitToPage = in.flag(7),
             .fitHPages = static_cast<int>(in.integer(8, 1, 32767)),
             .fitVPages = static_cast<int>(in.integer(9, 1, 32767)),
             .scale = static_cast<int>(in.integer(10, 10, 400)),
             .leftMargin = in.real(11, 0, 10),
             .rightMargin = in.real(12, 0, 10),
             .topMargin = in.real(13, 0, 10),
             .bottomMargin = in.real(14, 0, 10),
             .headerMargin = in.real(15, 0, 10),
             .footerMargin = in.real(16, 0, 10)};
        if (in.count() == 22) {
            p.vCenter = in.flag(17);
            p.noColor = in.flag(18);
            p.rowHeadings = in.flag(19);
            p.colHeadings = in.flag(20);
            p.leftToRight = in.flag(21);
        }
        // A first row of 0 is taken as titleRows' sign that the text names no rows. Empty titles
        // are allowed and skip the check.
        if (!p.titles.empty() && Workbook::titleRows(p.titles).first == 0)
            in.fail("baskı başlıkları bir satır aralığı değil");
    } else if (kind == "view") {
        in.expect(6);
        // At most all rows but one can be frozen, so one is left to scroll; 0 freezes none. The
        // columns follow the same rule.
        sheet.frozenRows = static_cast<int>(in.integer(1, 0, MaxSheetRows - 1));
        sheet.frozenCols = static_cast<int>(in.integer(2, 0, MaxSheetCols - 1));
        sheet.topRow = in.row(3);
        sheet.leftCol = in.col(4);
        sheet.viewScale = static_cast<int>(in.integer(5, 10, 400));
    } else if (kind == "width") {
        in.expect(3);
        sheet.colWidths[in.col(1)] = static_cast<int>(in.integer(2, 0, MaxColWidth));
    } else if (kind == "height") {
        in.expect(3);
        sheet.rowHeights[in.row(1)] = static_cast<int>(in.integer(2, 0, 8192));
    } else if (kind == "hiddenrow" || kind == "rowbreak") {
        in.expect(2);
        (kind == "hiddenrow" ? sheet.hiddenRows : sheet.rowBreaks).insert(in.row(1));
    } else if (kind == "hiddencol" || kind == "colbreak") {
        in.expect(2);
        (kind == "hiddencol" ? sheet.hiddenCols : sheet.colBreaks).insert(in.col(1));
    } else if (kind == "format") {
        // A minimum instead of expect(), because the patch adds as many fields as it has members
        // set.
        if (in.count() < 6) in.fail("\"format\" kaydının alanları eksik");
        if (++formats > maxFormats) in.fail("sayfada çok fazla biçim var");
        const CellRange range{in.row(1), in.col(2), in.row(3), in.col(4)};
        if (range.row1 > range.row2 || range.col1 > range.col2) in.fail("bir biçim aralığı ters");
        // applyFormat would not do here: it has no reset flag and returns at once on an empty
        // patch, so a range that only resets would be lost.
        sheet.restoreFormat({.range = range, .patch = readPatch(in, 6), .reset = in.flag(5)});
    } else if (kind == "t") {
        in.expect(4);
        auto text = in.text(3);
        // setValue removes a cell only for the monostate; an empty string would be stored as a
        // text cell.
        if (text.empty()) in.fail("bir metin hücresi boş");
        sheet.setValue(in.row(1), in.col(2), std::move(text));
    } else if (kind == "n") {
        in.expect(4);
        // These bounds are the largest finite double in either direction, so every finite number
        // passes.
        sheet.setValue(in.row(1), in.col(2), in.real(3, -1.7976931348623157e308, 1.7976931348623157e308));
    } else {
        in.fail("bilinmeyen kayıt \"" + std::string{kind} + "\"");
    }
}

} // namespace

// Writes the records in the order the reader insists on: magic and version, the book, the sheets
// and "end". Sheets are numbered from 1.
std::string ownFormat(const Workbook& book) {
    Writer out;
    out.line({std::string{magic}, std::to_string(version)});
    const auto& font = book.DefaultFont();
    std::string devMode;
    // Two lowercase hex digits for each byte, the high half first: 63 becomes 3f. Without any
    // bytes the field is empty but still there, so the record keeps its six fields.
    for (const auto byte : book.PrintDevMode) {
        constexpr char digits[] = "0123456789abcdef";
        devMode += digits[byte >> 4];
        devMode += digits[byte & 15];
    }
    out.line({"book", escaped(font.name), number(font.size), std::to_string(font.charSet), flag(book.ShowZeroValues()),
              devMode});
    for (int sheet = 1; sheet <= book.NumSheets(); ++sheet) writeSheet(out, book.sheetAt(sheet));
    out.line({"end"});
    return out.take();
}

// Everything is read into local values, and the book changes only after the last check. A file
// that fails anywhere throws and leaves the book as it was.
void readOwnFormat(Workbook& book, std::string_view content, const std::string& file) {
    Reader in{content, file};
    if (!content.starts_with(std::string{magic} + "\t")) in.fail("bir çalışma kitabı dosyası değil");
    in.next();
    in.expect(2);
    // The wide upper bound lets a higher version number reach this comparison and get its own
    // message instead of the one about a number out of range.
    if (in.integer(1, 1, 1'000'000) != version) in.fail("dosya daha yeni bir sürümün");
    if (!in.next() || in.kind() != "book") in.fail("kitabın kaydı yok");
    in.expect(6);
    CellFont font{.name = in.text(1), .size = in.real(2, 1, 409), .charSet = static_cast<int>(in.integer(3, 0, 255))};
    if (isBlank(font.name)) in.fail("varsayılan yazı tipinin adı yok");
    const bool showZeros = in.flag(4);
    const auto devModeText = in.field(5);
    // The limit is 65536 bytes at two digits each. The length must be even because the loop below
    // reads two characters at a time.
    if (devModeText.size() % 2 != 0 || devModeText.size() > std::size_t{2} * 65536) in.fail("yazıcı kaydı bozuk");
    std::vector<std::uint8_t> devMode;
    for (std::size_t i = 0; i < devModeText.size(); i += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(devModeText.data() + i, devModeText.data() + i + 2, value, 16);
        // from_chars stops at the first character that is no hex digit and reports success for
        // what came before: "3g" gives 3. Only the end pointer shows that the second digit was
        // bad.
        if (error != std::errc{} || end != devModeText.data() + i + 2) in.fail("yazıcı kaydı bozuk");
        devMode.push_back(static_cast<std::uint8_t>(value));
    }
    std::vector<Sheet> sheets;
    std::size_t formats = 0;
    bool ended = false;
    // The flag is tested first, so nothing is read past "end" here and whatever follows it is left
    // for the check after the loop.
    while (!ended && in.next()) {
        if (in.kind() == "end") {
            in.expect(1);
            ended = true;
        } else if (in.kind() == "sheet") {
            in.expect(2);
            if (sheets.size() == 256) in.fail("kitapta 256'dan çok sayfa var");
            // Growing the vector may move the sheets, so this reference is used only within this
            // branch; later records ask for sheets.back() again.
            auto& sheet = sheets.emplace_back();
            sheet.name = in.text(1);
            if (isBlank(sheet.name) || textLength(sheet.name) > 31) in.fail("bir sayfanın adı boş ya da çok uzun");
            formats = 0;
        } else if (sheets.empty()) {
            in.fail("ilk sayfadan önce bir kayıt var");
        } else {
            readSheetRecord(in, sheets.back(), formats);
        }
    }
    // Without an "end" record a file cut off exactly between two lines would look complete.
    if (!ended) in.fail("dosya son kaydından önce bitiyor");
    if (in.next()) in.fail("son kayıttan sonra bir şey var");
    if (sheets.empty()) in.fail("kitapta sayfa yok");
    book.assign(std::move(sheets), std::move(font), showZeros);
    book.PrintDevMode = std::move(devMode);
}

} // namespace talvoren::sheets::files
