/*
 * Turns the condition rows and sort rows into SQL, readable wording and storable XML. GetWhereSQL
 * and GetWhereText walk the rows that are used and filled and join what piece returns for the
 * active cells. For values, piece goes through XMLStrToSQLStr or InListSql, which pick the literal
 * by the field's type and raise EConvertError when the text does not fit it. Wording catches that
 * error and shows its message, while GetWhereSQL and GetMetadata let it through. The XML keeps the
 * cells as typed and has to match what LoadMetadataXML reads.
 */
#include "core/services/messages.hpp"
#include "core/session/context.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "reports/filters/restriction_frame.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <sstream>

// What the frame's rows say: the condition and the sort list as SQL and as words, and the XML that keeps them.

namespace talvoren {
namespace {

constexpr int generalModule = 255;

// Runs parallel to frameTextNumbers, both indexed by FrameText; a new text needs its entry at the
// same position in each.
constexpr std::array<const char*, 11> frameTextDefaults{
    "Artan", "Azalan", "Ve / Veya", "   / Değil", "Saha Adı", "Operatör", "Değer 1", "Değer 2", "ve", "veya", "değil"};

struct OperatorText {
    int message;
    const char* sql;
    const char* fallback;
};

// Indexed by the KisitOperatoru code, with the extra first entry for none. The blanks belong to
// the SQL texts, since the pieces of a condition are joined without a separator. Message 0 marks
// an operator without a caption.
constexpr std::array<OperatorText, kisitOperatorleri + 1> operatorTexts{{{0, "", ""},
                                                                         {2396, " = ", "Eşit"},
                                                                         {2397, " < ", "Küçük"},
                                                                         {2398, " <= ", "Küçük Eşit"},
                                                                         {2399, " > ", "Büyük"},
                                                                         {2400, " >= ", "Büyük Eşit"},
                                                                         {2401, " like ", "Benzer"},
                                                                         {2402, " between ", "Arasında"},
                                                                         {2403, " in ", "İçinde"},
                                                                         {2404, " <> ", "Eşit Değil"},
                                                                         {0, "", ""},
                                                                         {2624, " is null", "Boş"},
                                                                         {3723, " is not null", "Boş Değil"}}};

/// A message of the general module while a session is current, else the text built in.
std::string generalText(int number, const char* fallback) {
    return sessionOrNull() ? ModuleMessageText(number, generalModule) : fallback;
}

// An unknown type counts as text, so its value is quoted instead of being read as a number or a
// switch.
bool isTextType(TFieldType type) {
    using enum TFieldType;
    return type == ftString || type == ftBlob || type == ftMemo || type == ftBytes || type == ftVarBytes ||
           type == ftUnknown;
}

bool isIntegerType(TFieldType type) {
    using enum TFieldType;
    return type == ftSmallint || type == ftInteger || type == ftWord || type == ftLargeint || type == ftAutoInc;
}

bool isDecimalType(TFieldType type) {
    using enum TFieldType;
    return type == ftFloat || type == ftCurrency || type == ftBCD;
}

// Being noreturn, it can end a function that returns a value, as in switchLiteral and dateLiteral,
// without a return after it.
[[noreturn]] void notA(std::string_view what, std::string_view value) {
    throw EConvertError{fmt::format("'{}' is not a valid {}", value, what)};
}

// Takes the types that are not text, date, integer or decimal. "Evet" gives 1 and "H" gives 0,
// while a text in neither list, such as "2", raises EConvertError.
SqlText switchLiteral(std::string_view value) {
    const auto text = trim(value);
    for (const auto* on : {"1", "E", "True", "Evet"})
        if (sameText(text, on)) return "1";
    for (const auto* off : {"0", "H", "False", "Hayır", "HAYIR"})
        if (sameText(text, off)) return "0";
    notA("Boolean value", value);
}

SqlText dateLiteral(std::string_view value) {
    // A blank date becomes an empty quoted literal, unlike a blank number, for which
    // XMLStrToSQLStr gives nothing.
    if (isBlank(value)) return "''";
    const auto text = trim(value);
    // A person types the day as the home's locale writes it; a stored restriction or a script's text may still hold
    // the session's own formats.
    for (const auto* formats : {&shownFormats(), &currentFormats()}) {
        // The order decides texts that read in more than one way: the shown formats win over the
        // session's, and a plain date wins over a date with a time.
        if (const auto date = tryParseDate(text, *formats)) return sqlDate(*date);
        if (const auto moment = tryParseDateTime(text, *formats)) return DateTimeToSqlStr(true, *moment);
    }
    notA("date", value);
}

/// The items of a list, each trimmed; one in single quotes loses them and its doubled quotes.
std::vector<std::string> listItems(std::string_view value) {
    std::vector<std::string> items;
    std::string item;
    // quoted is true only between the quotes; wasQuoted stays true until the item is finished, so
    // the closing quote does not make it a plain item again.
    bool quoted = false;
    bool wasQuoted = false;
    const auto finish = [&] {
        const auto text = trim(item);
        // "1,,2" and "1," raise here because an item is empty, but '' passes as an empty text. A
        // quoted item is stored untrimmed, which keeps the blanks inside its quotes.
        if (text.empty() && !wasQuoted) notA("list of values", value);
        items.push_back(wasQuoted ? item : text);
        item.clear();
        wasQuoted = false;
    };
    // The text A, 'O''Neil, B' gives two items, A and O'Neil, B: the comma inside the quotes does
    // not part items, and the doubled quote adds one quote and skips the second.
    for (std::size_t at = 0; at < value.size(); ++at) {
        const char c = value[at];
        if (quoted) {
            if (c != '\'')
                item += c;
            else if (at + 1 < value.size() && value[at + 1] == '\'')
                item += value[++at];
            else
                quoted = false;
        } else if (c == '\'') {
            // A quote may only open an item that has not begun, so ab'c' and 'a' 'b' both raise.
            if (!isBlank(item) || wasQuoted) notA("list of values", value);
            item.clear();
            quoted = wasQuoted = true;
        } else if (c == ',') {
            finish();
        } else if (wasQuoted) {
            // Between a closing quote and the next comma only blanks and tabs may stand, and they
            // are dropped.
            if (c != ' ' && c != '\t') notA("list of values", value);
        } else {
            item += c;
        }
    }
    if (quoted) notA("list of values", value);
    // No comma follows the last item, so it is finished here, once an unclosed quote has been
    // ruled out.
    finish();
    return items;
}

} // namespace

std::string frameText(FrameText text) {
    const auto index = static_cast<std::size_t>(text);
    return generalText(frameTextNumbers.at(index), frameTextDefaults.at(index));
}

std::string_view operatorSql(KisitOperatoru op) {
    return operatorTexts.at(static_cast<std::size_t>(op)).sql;
}

std::string operatorCaption(KisitOperatoru op) {
    const auto& entry = operatorTexts.at(static_cast<std::size_t>(op));
    return entry.message == 0 ? std::string{} : " " + generalText(entry.message, entry.fallback) + " ";
}

SqlText XMLStrToSQLStr(TFieldType type, std::string_view value) {
    // Text and dates are handled before the test for blanks, because a blank text is a value of
    // its own and must still be quoted. With the tests reversed it would give no literal at all.
    if (isTextType(type)) return SqlQuote(value);
    if (IsDateFieldType(type)) return dateLiteral(value);
    if (isBlank(value)) return {};
    if (isIntegerType(type)) {
        if (const auto number = tryParseInteger(value)) return toSql(*number);
        notA("integer value", value);
    }
    if (isDecimalType(type)) return FloatToSqlStr(parseFloat(trim(value), currentFormats()));
    return switchLiteral(value);
}

SqlText InListSql(TFieldType type, std::string_view value) {
    if (isBlank(value)) notA("list of values", value);
    SqlText list;
    for (const auto& item : listItems(value)) {
        // A quoted blank such as '' gets through listItems, but for a number it would give an
        // empty literal and leave a gap between the commas. For an integer field, 1, '2' gives
        // 1,2.
        if (!isTextType(type) && isBlank(item)) notA("list of values", value);
        list.add(",", XMLStrToSQLStr(type, item));
    }
    return list;
}

SqlText TViewKisit::XMLStrToSQLStr(int fieldNo, std::string_view value) const {
    if (fieldNo < 1 || fieldNo > static_cast<int>(fields_.size())) return {};
    // The namespace is named because the member function of the same name hides the free one.
    return talvoren::XMLStrToSQLStr(fields_[static_cast<std::size_t>(fieldNo - 1)].type, value);
}

FrameEditKind TViewKisit::DataTypeToKavEdtType(int fieldNo) const {
    using enum TFieldType;
    // taByte is also the answer for types without an edit kind of their own here, such as dates
    // and ftUnknown, not only for a field number out of range.
    if (fieldNo < 1 || fieldNo > static_cast<int>(fields_.size())) return FrameEditKind::taByte;
    const auto type = fields_[static_cast<std::size_t>(fieldNo - 1)].type;
    if (type == ftString || type == ftBlob || type == ftMemo) return FrameEditKind::taString;
    if (isIntegerType(type)) return FrameEditKind::taInteger;
    if (isDecimalType(type)) return FrameEditKind::taDouble;
    return FrameEditKind::taByte;
}

std::string TViewKisit::ColumnTitle(int column) const {
    if (column == 0) return " # ";
    if (column < connectorColumn || column > value2Column) throw EListError{column};
    // Relies on the heading texts standing in FrameText in column order. Column 4 gives 2 + 4 - 1
    // = 5, which is operatorBaslik.
    return frameText(static_cast<FrameText>(static_cast<int>(FrameText::baglacBaslik) + column - 1));
}

std::string TViewKisit::SortColumnTitle(int column) const {
    switch (column) {
    case 0: return " # ";
    case 1: return generalText(1934, "Onay");
    case 2: return generalText(1935, "Saha");
    case 3: return generalText(1225, "Sıralama");
    default: throw EListError{column};
    }
}

// Gives one cell with the blanks it needs around it. The value columns dereference fieldOf
// unchecked, so they may be asked for only in a row that has a field; the callers pass active
// cells only.
SqlText TViewKisit::piece(int column, int number, TextMode mode) const {
    const bool words = mode == TextMode::readable;
    const auto& cell = row(number)[static_cast<std::size_t>(column)];
    // Readable words travel as SqlText only to share the return type with the SQL; GetWhereText
    // takes the bare string out again.
    const auto word = [](FrameText text) { return trustedSql(" " + frameText(text) + " ", SqlAuthor::user); };
    switch (column) {
    case connectorColumn:
        if (cell.code == 1) return words ? word(FrameText::ve) : SqlText{" and "};
        if (cell.code == 2) return words ? word(FrameText::veya) : SqlText{" or "};
        return {};
    case negationColumn:
        if (cell.code != 2) return {};
        return words ? word(FrameText::degil) : SqlText{" not "};
    case fieldColumn:
        if (words) return trustedSql(cell.text, SqlAuthor::user);
        if (const auto field = fieldOf(number)) {
            const auto name = sqlName(fields_[*field].name);
            return alias_.empty() ? name : sqlName(alias_) + "." + name;
        }
        // A row without a field is a bracket: the text "(" opens, and any other text closes.
        return cell.text == "(" ? SqlText{"("} : SqlText{")"};
    case operatorColumn:
        return words ? trustedSql(operatorCaption(operatorOf(number)), SqlAuthor::user)
                     : trustedSql(std::string{operatorSql(operatorOf(number))});
    case value1Column:
        if (operatorOf(number) == KisitOperatoru::icinde)
            return "(" + InListSql(fields_[*fieldOf(number)].type, cell.text) + ")";
        // fieldOf counts from 0 and XMLStrToSQLStr from 1, hence the 1 added. The literal is the
        // same in both modes, so the readable wording can raise EConvertError too.
        return XMLStrToSQLStr(static_cast<int>(*fieldOf(number)) + 1, cell.text);
    default:
        // The second value brings its own "and": for an integer field, operator arasinda with 1
        // and 5 ends as " between 1 and 5".
        return (words ? word(FrameText::ve) : SqlText{" and "}) +
               XMLStrToSQLStr(static_cast<int>(*fieldOf(number)) + 1, cell.text);
    }
}

/// A row that says nothing is left out with its connector, and so is a connector with nothing before it to join.
SqlText TViewKisit::GetWhereSQL() const {
    SqlText text;
    // True while there is nothing to join to, at the start and right after an opening bracket. A
    // row "(" followed by "and A = 1" therefore drops its "and", and a following "or B = 2" keeps
    // its connector.
    bool opened = true;
    for (int number = 1; number <= RowCount(); ++number) {
        if (!IsUsedRow(number) || !isFilled(number)) continue;
        for (int column = connectorColumn; column <= value2Column; ++column) {
            if (!IsCellActive(column, number) || (column == connectorColumn && opened)) continue;
            text += piece(column, number, TextMode::sql);
        }
        // Reached only for rows that were written, so a skipped row does not change whether the
        // next connector is dropped. A field labelled "(" does not count as a bracket.
        opened = row(number)[fieldColumn].text == "(" && !fieldOf(number);
    }
    // replaceAll works on the bare string, so the author recorded in the text has to be handed
    // over again.
    return trustedSql(replaceAll(text.str(), "\r\n", ""), text.author());
}

std::string TViewKisit::GetWhereText(TextMode mode) const {
    if (mode == TextMode::sql) return GetWhereSQL().str();
    // Follows the same row and connector rules as GetWhereSQL; a change to one belongs in the
    // other, or the wording describes a different condition.
    std::string text;
    bool opened = true;
    for (int number = 1; number <= RowCount(); ++number) {
        if (!IsUsedRow(number) || !isFilled(number)) continue;
        for (int column = connectorColumn; column <= value2Column; ++column) {
            if (!IsCellActive(column, number) || (column == connectorColumn && opened)) continue;
            text += piece(column, number, mode).str();
        }
        opened = row(number)[fieldColumn].text == "(" && !fieldOf(number);
    }
    return replaceAll(text, "\r\n", "");
}

std::string TViewKisit::GetOrderText(TextMode mode) const {
    std::string text;
    for (const auto& entry : sort_) {
        if (!entry.checked) continue;
        const auto field = fieldOfText(entry.caption);
        if (!field) continue;
        // The text so far is tested, not the position, so skipped entries leave no stray comma.
        // Two checked entries with the second descending give "A , B DESC" when there is no alias.
        if (!isBlank(text)) text += " , ";
        if (mode == TextMode::readable) {
            text += entry.caption;
            if (entry.direction == 2) text += " (" + frameText(FrameText::azalan) + ")";
        } else {
            const auto name = sqlName(fields_[*field].name).str();
            text += alias_.empty() ? name : alias_ + "." + name;
            if (entry.direction == 2) text += " DESC";
        }
    }
    return text;
}

std::string TViewKisit::Wording() const {
    // A value that does not convert, for instance one still half typed, shows its error in place
    // of the wording instead of raising it to the caller.
    try {
        return orderPage_ ? GetOrderText(TextMode::readable) : GetWhereText(TextMode::readable);
    } catch (const Exception& failure) {
        return failure.what();
    }
}

std::string TViewKisit::GetMetadataXML() const {
    pugi::xml_document document;
    // SetMetadata finds the XML by this declaration. The format_no_declaration flag used on saving
    // only stops pugixml from adding one by itself; a declaration node in the document is still
    // written.
    document.append_child(pugi::node_declaration).append_attribute("version") = "1.0";
    auto root = document.append_child("METADATA");
    auto where = root.append_child("WHERE");
    // Rows that GetWhereSQL leaves out are stored as well, so unfinished rows come back on
    // loading.
    for (int number = 1; number <= RowCount(); ++number) {
        const auto& cells = row(number);
        auto element = where.append_child("ROW");
        if (cells[connectorColumn].code != 0) element.append_attribute("AO") = cells[connectorColumn].code;
        if (cells[negationColumn].code != 0) element.append_attribute("INV") = cells[negationColumn].code;
        element.append_attribute("FLD") = cells[fieldColumn].text.c_str();
        const auto field = fieldOf(number);
        // With captions in use, FLD holds the caption and SLFD the field's name, so the row can
        // still be matched if the caption changes.
        element.append_attribute("SLFD") =
            field && UsesCaptions() ? fields_[*field].name.c_str() : cells[fieldColumn].text.c_str();
        if (cells[operatorColumn].code != 0) element.append_attribute("OP") = cells[operatorColumn].code - 1;
        element.append_attribute("VAL1") = cells[value1Column].text.c_str();
        element.append_attribute("VAL2") = cells[value2Column].text.c_str();
    }
    auto order = root.append_child("ORDER");
    for (std::size_t index = 0; index < sort_.size(); ++index) {
        if (!sort_[index].checked) continue;
        auto element = order.append_child("ROW");
        element.append_attribute("ALLOW") = 1;
        element.append_attribute("FLD") = sort_[index].caption.c_str();
        element.append_attribute("ORD") = sort_[index].direction;
        // The position counts unchecked entries too, so the entry at index 2 gets RID 3. It has to
        // stay the last attribute, because LoadMetadataXML reads the position from there.
        element.append_attribute("RID") = static_cast<int>(index + 1);
    }
    std::ostringstream text;
    // Raw format adds no indentation or line breaks, which keeps the XML on the one line that the
    // "--" in GetMetadata turns into an SQL comment.
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return replaceAll(text.str(), "\r\n", "");
}

std::string TViewKisit::GetMetadata() const {
    // The closing line break ends the SQL comment, so text appended behind it is read as SQL
    // again.
    return GetWhereSQL().str() + "--" + GetMetadataXML() + "\r\n";
}

} // namespace talvoren
