/*
 * Turns a relational report into XML text and back, builds its SELECT statement and runs it.
 * Reading is strict: syntax, root, version, element names, title, view, fields and flags are
 * tested in turn, and the first failure raises with the name of the source. Whether the view has
 * the fields, and whether the filter fits them, is tested only in relationalStatement, which needs
 * the database. Running goes through that statement, so it repeats those tests each time.
 */
#include "reports/objects/relational_report.hpp"

#include "core/data/query.hpp"
#include "core/session/shown_formats.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"
#include "platform/base/utf8.hpp"
#include "reports/filters/restriction_frame.hpp"
#include "reports/wizard/report_sql.hpp"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace talvoren {
namespace {

// Written into the root's version attribute and demanded by the reader, so a new number here makes
// reports that carry the former one unreadable.
constexpr int formatVersion = 1;

// Local to this file, so callers can catch it only through its base, Exception.
class Refused : public Exception {
public:
    Refused(std::string_view where, std::string_view why)
        : Exception{fmt::format("{} is no relational report that can be read: {}", where, why)} {}
};

// A missing attribute gives `fallback`, and so does a missing element, since a null pugixml node
// has no attributes. A value that is present must be exactly 0 or 1; "true" or an empty text is
// refused.
bool flagOf(const pugi::xml_node& node, const char* name, bool fallback, std::string_view where) {
    const auto attribute = node.attribute(name);
    if (!attribute) return fallback;
    const std::string_view value = attribute.value();
    if (value != "0" && value != "1")
        throw Refused{where, fmt::format("{} of {} is '{}', not 0 or 1", name, node.name(), value)};
    return value == "1";
}

/// A view's or column's name as the report keeps it: letters, digits and underscores.
std::string plainName(const pugi::xml_node& node, std::string_view where) {
    // A missing attribute reads as an empty text and is refused with the empty names. The dot has
    // its own test, so that a name cannot bring a qualifier along, as in "owner.view".
    const std::string name = node.attribute("name").value();
    if (name.empty() || name.size() > 128 || !isSqlName(name) || name.find('.') != std::string::npos)
        throw Refused{where, fmt::format("'{}' names no {}", name, node.name())};
    return name;
}

// Looks one level down and at elements only; comments and text pass. A null node has no children
// and passes too, so the caller must test for a missing element itself.
void onlyChildren(const pugi::xml_node& node, std::initializer_list<std::string_view> names, std::string_view where) {
    for (const auto& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::ranges::find(names, std::string_view{child.name()}) == names.end())
            throw Refused{where,
                          fmt::format("{} holds an element {} that a report has not", node.name(), child.name())};
    }
}

// Raw format writes no indentation or line breaks. A filter read back from the indented file thus
// comes out in the same compact form, which matters where two definitions are compared with ==.
std::string serialized(const pugi::xml_node& node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

} // namespace

// Parsing and printing again drops whatever stands outside METADATA, such as an XML declaration,
// which could not be nested in the report.
std::string storedRestrictions(std::string_view metadata) {
    pugi::xml_document filter;
    if (!filter.load_buffer(metadata.data(), metadata.size()) || !filter.child("METADATA"))
        throw Exception{"The report's filter is not a restriction document"};
    return serialized(filter.child("METADATA"));
}

// Only the filter is tested here; the limits on title, names and number of fields are kept by
// readRelationalContent.
std::string relationalContent(const IliskiselRaporTanimi& tanim) {
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    // Must agree with the encoding passed to save() below, for this node is written as it stands.
    declaration.append_attribute("encoding") = "UTF-8";
    auto report = document.append_child("QLR");
    report.append_attribute("version") = formatVersion;
    report.append_child("Title").text() = tanim.Baslik.c_str();
    report.append_child("Source").append_attribute("name") = tanim.Gorunum.c_str();
    auto fields = report.append_child("Fields");
    for (const auto& name : tanim.Alanlar) fields.append_child("Field").append_attribute("name") = name.c_str();
    // The Filter element is left out altogether when there are no restrictions, because the reader
    // refuses one without METADATA.
    if (!tanim.Kisitlar.empty()) {
        pugi::xml_document filter;
        if (!filter.load_buffer(tanim.Kisitlar.data(), tanim.Kisitlar.size()) || !filter.child("METADATA"))
            throw Exception{"The report's filter is not a restriction document"};
        report.append_child("Filter").append_copy(filter.child("METADATA"));
    }
    auto print = report.append_child("Print");
    // Written as the integers 1 and 0: pugixml writes a bool as "true" or "false", which flagOf
    // refuses.
    print.append_attribute("landscape") = tanim.Yatay ? 1 : 0;
    print.append_attribute("companyName") = tanim.SirketAdiBas ? 1 : 0;
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

IliskiselRaporTanimi readRelationalContent(std::string_view xml, std::string_view where) {
    pugi::xml_document document;
    const auto parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        throw Refused{where, fmt::format("the XML is broken at byte {}: {}", parsed.offset, parsed.description())};
    const auto report = document.document_element();
    if (std::string_view{report.name()} != "QLR") throw Refused{where, "its root element is not QLR"};
    // A missing version reads as -1 and fails too. The test precedes that of the element names, so
    // a report of another version is refused for its version and not for an element unknown here.
    if (report.attribute("version").as_int(-1) != formatVersion)
        throw Refused{where,
                      fmt::format("its version is '{}', not {}", report.attribute("version").value(), formatVersion)};
    onlyChildren(report, {"Title", "Source", "Fields", "Filter", "Print"}, where);

    IliskiselRaporTanimi tanim;
    tanim.Baslik = report.child("Title").text().get();
    // Validity is tested before the characters are counted. A missing Title reads as empty and
    // passes.
    if (!utf8::isValid(tanim.Baslik) || static_cast<std::size_t>(textLength(tanim.Baslik)) > qlrTitleLength)
        throw Refused{where, fmt::format("its title is longer than {} characters", qlrTitleLength)};
    const auto source = report.child("Source");
    if (!source) throw Refused{where, "it names no view"};
    tanim.Gorunum = plainName(source, where);

    const auto fields = report.child("Fields");
    // A missing Fields element passes here and yields no names; the count below then refuses it,
    // as it does a 181st field.
    onlyChildren(fields, {"Field"}, where);
    for (const auto& field : fields.children("Field")) {
        auto name = plainName(field, where);
        // relationalStatement matches fields to columns with the same comparison, so two names
        // that would meet the same column count as one here.
        if (std::ranges::any_of(tanim.Alanlar, [&](const auto& held) { return sameText(held, name); }))
            throw Refused{where, fmt::format("the field {} comes twice", name)};
        tanim.Alanlar.push_back(std::move(name));
    }
    if (tanim.Alanlar.empty() || tanim.Alanlar.size() > qlrMostFields)
        throw Refused{where, fmt::format("it has {} fields, not 1 to {}", tanim.Alanlar.size(), qlrMostFields)};

    if (const auto filter = report.child("Filter")) {
        onlyChildren(filter, {"METADATA"}, where);
        if (!filter.child("METADATA")) throw Refused{where, "its filter holds no rows"};
        tanim.Kisitlar = serialized(filter.child("METADATA"));
    }
    // Without a Print element both flags take the defaults of IliskiselRaporTanimi: landscape off,
    // company name on.
    const auto print = report.child("Print");
    tanim.Yatay = flagOf(print, "landscape", false, where);
    tanim.SirketAdiBas = flagOf(print, "companyName", true, where);
    return tanim;
}

IliskiselRaporTanimi readRelationalFile(const std::string& DosyaAdi) {
    return readRelationalContent(readFile(DosyaAdi), DosyaAdi);
}

// The content is complete before the file is replaced, so a filter that raises leaves the old file
// as it was.
void writeRelationalFile(const std::string& DosyaAdi, const IliskiselRaporTanimi& tanim) {
    replacePrivateFile(DosyaAdi, relationalContent(tanim));
}

SqlText relationalStatement(const IliskiselRaporTanimi& tanim) {
    // Asked for on each call, so a stored report is held against the view's present columns.
    const auto columns = KaynakKolonlari(tanim.Gorunum);
    std::vector<FrameField> fields;
    fields.reserve(columns.size());
    for (const auto& column : columns) fields.push_back({column.name, column.type});

    std::vector<SqlText> names;
    for (const auto& name : tanim.Alanlar) {
        if (std::ranges::none_of(columns, [&](const auto& column) { return sameText(column.name, name); }))
            throw Exception{fmt::format("{} is no column of the view {}", name, tanim.Gorunum)};
        names.push_back(sqlName(name));
    }
    auto text = sql("SELECT {} FROM {}", joinSql(names, trustedSql(", ")), KaynakTabloAdi(tanim.Gorunum));

    // The frame makes the condition again from the stored rows alone, each value a literal of its column's type.
    TViewKisit frame;
    // The fields must be in place before the rows are loaded, since the rows name them.
    frame.InitFields(std::move(fields), {}, "");
    try {
        // No filter is loaded as an element without rows, so both cases take the same path and the
        // clauses below stay blank.
        frame.LoadMetadataXML(tanim.Kisitlar.empty() ? std::string{"<METADATA/>"} : tanim.Kisitlar);
    } catch (const EListError&) {
        throw Exception{fmt::format("The filter of the report names a field, operator or order that the view {} cannot "
                                    "take",
                                    tanim.Gorunum)};
    }
    const auto where = frame.GetWhereSQL();
    // A blank condition or order drops its keyword too, as a bare WHERE or ORDER BY is no valid
    // SQL.
    if (!trim(where.str()).empty()) text += sql(" WHERE {}", where);
    const auto order = frame.GetOrderText(TextMode::sql);
    if (!trim(order).empty()) text += trustedSql(" ORDER BY " + order);
    return text;
}

// The SELECT list keeps the order of Alanlar, so column i of every row belongs to Kolonlar[i] and
// Sayisal[i].
RelationalRows runRelationalReport(const IliskiselRaporTanimi& tanim) {
    RelationalRows result{.Kolonlar = tanim.Alanlar};
    TXQuery query;
    query.OpenSQL(relationalStatement(tanim));
    // Taken from the query's fields before the rows are walked, so a report without rows still has
    // its column kinds.
    for (int column = 0; column < query.FieldCount(); ++column)
        result.Sayisal.push_back(IsNumericFieldType(query.Fields(column).DataType()));
    // The cells are read by a person: decimals as the locale writes them, grouped; whole numbers such as days or codes
    // stay plain.
    const auto cellText = [](const TField& field) {
        if (field.DataType() != TFieldType::ftFloat || field.IsNull()) return field.AsString();
        return shownNumber(-1, true, field.AsFloat());
    };
    for (; !query.Eof(); query.MoveNext()) {
        const auto& row = query;
        auto& cells = result.Satirlar.emplace_back();
        for (int column = 0; column < row.FieldCount(); ++column) cells.push_back(cellText(row.Fields(column)));
    }
    return result;
}

} // namespace talvoren
