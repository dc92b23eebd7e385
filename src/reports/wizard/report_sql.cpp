/*
 * Builds the SELECT of a wizard report from its definition and lists the columns that a source
 * offers. The definition names columns by caption, so each caption is looked up in the catalogue
 * for its column, and for its type where a value is compared. ReportStatement gathers the
 * statement line by line: fields, restrictions, branch and warehouse conditions, then sorting. The
 * restrictions must come before those conditions because they decide which of them are still
 * added. Source names go through sourceName(), which asks the database whether the table or view
 * exists.
 */
#include "reports/wizard/report_sql.hpp"

#include "core/data/query.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>

namespace talvoren {
namespace {

using enum KisitTuru;

/// Captions typed without these letters still find their column.
std::string plainLetters(std::string_view caption) {
    // Letters are held as strings because each takes more than one byte in UTF-8. Ü and Ç are not
    // in the table, so captions must spell them as they are.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> letters{
        {{"İ", "I"}, {"ı", "i"}, {"Ş", "S"}, {"ş", "s"}, {"Ğ", "G"}, {"ğ", "g"}, {"Ö", "O"}, {"ö", "o"}}};
    std::string plain{caption};
    for (const auto& [letter, replacement] : letters) plain = replaceAll(plain, letter, replacement);
    return plain;
}

std::optional<int> columnOf(ReportData& catalogue, std::string_view caption) {
    for (int index = 0; index < reportColumns; ++index) {
        const auto own = catalogue.read<ReportCode::fieldCaption>(index);
        // Only the catalogue's caption is made plain, so the text must match it exactly or be
        // plain throughout: "Şube Adı" is found by "Sube Adi" but not by "Sube Adı". The lowest
        // index wins when several match.
        if (own == caption || plainLetters(own) == caption) return index;
    }
    return std::nullopt;
}

/// A caption that no column has gives no column, and the database then refuses the statement.
SqlText columnSql(ReportData& catalogue, std::string_view caption) {
    const auto column = KolonAdiBul(catalogue, caption);
    return column.empty() ? SqlText{} : sqlName(column);
}

bool listed(const std::vector<std::string>& list, std::string_view caption) {
    return std::ranges::find(list, caption) != list.end();
}

SqlText operatorText(KisitTuru kind) {
    // Indexed by the value of KisitTuru, so the order must follow the enumeration. The blank text
    // belongs to "is empty", whose " = " comes from values().
    static constexpr std::array<const char*, kisitTurleri> texts{
        " = ", " < ", " <= ", " > ", " >= ", " BETWEEN ", " LIKE ", "", " <> "};
    return trustedSql(texts.at(static_cast<std::size_t>(kind)));
}

SqlText literal(std::string_view value, TFieldType type, std::string_view caption) {
    try {
        return SqlValueText(value, type, false);
    } catch (const EConvertError&) {
        // The converter sees only value and type; the caption is added here so that the user can
        // tell which restriction failed.
        throw EConvertError{fmt::format("The restriction on {} needs a number, not '{}'", caption, value)};
    }
}

/// Operators that need no value or have theirs.
bool isTaken(KisitTuru kind, std::string_view first, std::string_view second) {
    if (kind == arasinda) return !first.empty() && !second.empty();
    return kind == bos || !first.empty();
}

// Serves a single build(): the lines and flags pile up in the members and are never reset.
class ReportStatement {
public:
    ReportStatement(RaporTanimi& tanim, ReportData& catalogue) : tanim_{tanim}, catalogue_{catalogue} {}

    SqlText build(bool SubeKisiti) {
        lines_.push_back(selectLine());
        // Sets the two flags that the next steps test, so it has to run before them.
        restrictions();
        if (SubeKisiti && !branchRestricted_) branchCondition();
        if (!warehouseRestricted_) warehouseCondition();
        order();
        return joinSql(lines_, "\r\n");
    }

private:
    SqlText column(std::string_view caption) { return columnSql(catalogue_, caption); }

    SqlText selectLine() {
        SqlText columns;
        for (const auto& caption : tanim_.Sahalar) columns.add(", ", column(caption));
        // Sort and heading columns follow the report's fields, which therefore keep their
        // positions. Fields A, B sorted by B, C with heading D select A, B, C, D.
        for (const auto& caption : tanim_.Siralama)
            if (!listed(tanim_.Sahalar, caption)) columns += ", " + column(caption);
        const auto& heading = tanim_.BaslikSahasi;
        if (!heading.empty() && !listed(tanim_.Sahalar, heading) && !listed(tanim_.Siralama, heading))
            columns += ", " + column(heading);
        return "Select " + columns + " From " + KaynakTabloAdi(tanim_.KaynakTablo);
    }

    void restrictions() {
        const auto count = tanim_.Kisitlar.size();
        bool endsInJoin = false;
        for (std::size_t entry = 0; entry < count; ++entry) {
            if (!KisitAlinir(tanim_, entry)) continue;
            if (!restrictionsFrom_) {
                lines_.push_back("WHERE");
                // Index of the first line after WHERE, which is 2 here: the SELECT line is 0 and
                // WHERE is 1. andCondition() puts its opening bracket at this index.
                restrictionsFrom_ = lines_.size();
            }
            lines_.push_back(restriction(entry));
            // The join comes from the entry directly after this one, even if that entry is
            // skipped. With three entries of which only the last lacks its value, the second still
            // leaves a join behind, and the check after the loop removes it.
            endsInJoin = entry + 1 < count;
            if (endsInJoin) lines_.push_back(tanim_.KisitVe.at(entry + 1) ? SqlText{" And "} : " OR ");
        }
        if (endsInJoin) lines_.pop_back();
    }

    SqlText restriction(std::size_t entry) {
        const auto& caption = tanim_.Kisitlar[entry];
        const auto name = KolonAdiBul(catalogue_, caption);
        const auto type = AlanTipiBul(catalogue_, caption);
        markScope(name);

        // A reference into the definition: the change below stays there, and values() reads the
        // operator again from the same place.
        auto& kind = tanim_.KisitOperator.at(entry);
        const bool negated = tanim_.KisitDegil.at(entry);
        // Saved as "not equal", so that every later build and save says the same.
        if (negated && kind == esit) kind = esitDegil;
        // The NULL condition goes inside the Not as well. A negated "less than 5" reads Not (COL <
        // 5 OR COL IS NULL), so rows with NULL are left out.
        const bool wrapped = negated && kind != esitDegil;

        const auto& first = tanim_.KisitDeger1.at(entry);
        const auto& second = tanim_.KisitDeger2.at(entry);
        const auto columnText = name.empty() ? SqlText{} : sqlName(name);
        SqlText text = "(";
        if (wrapped) text += " Not (";
        // values() runs before NullKosuluEkle(), so a value that does not convert fails here with
        // its caption in the message. The call after it takes the second value ahead of the first.
        text += columnText + " " + operatorText(kind) + values(entry, type);
        text += NullKosuluEkle(columnText, type, kind, second, first);
        if (wrapped) text += ")";
        return text + ")";
    }

    /// A restriction on the branch or the warehouse takes the place of the conditions that would be added for them.
    void markScope(std::string_view column) {
        // Column names arrive in capitals from KolonAdiBul(), so the session's name is raised to
        // match. A column that merely contains the name counts too.
        const auto branchColumn = upperAscii(session().GetKapsamAlani());
        if (!branchColumn.empty() && contains(column, branchColumn)) branchRestricted_ = true;
        if (contains(column, "DEPO_KODU")) warehouseRestricted_ = true;
    }

    SqlText values(std::size_t entry, TFieldType type) const {
        const auto& caption = tanim_.Kisitlar[entry];
        const auto& first = tanim_.KisitDeger1.at(entry);
        switch (tanim_.KisitOperator.at(entry)) {
        case bos: return " = " + SqlEmptyValue(type, false);
        case arasinda:
            return literal(first, type, caption) + " AND " + literal(tanim_.KisitDeger2.at(entry), type, caption);
        default: return literal(first, type, caption);
        }
    }

    /// ANDs a condition to the restrictions, which go in brackets first, lest their ORs reach past it.
    void andCondition(SqlText condition) {
        // The brackets are added once, for the first condition only. Restrictions R1 OR R2 with
        // both conditions give WHERE ( R1 OR R2 ) AND branch AND warehouse.
        if (restrictionsFrom_ && !bracketed_) {
            lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*restrictionsFrom_), "(");
            lines_.push_back(")");
            bracketed_ = true;
        }
        // Without restrictions the first condition opens the WHERE itself and the second joins it
        // with AND.
        lines_.push_back(hasWhere() ? SqlText{"AND"} : "WHERE");
        lines_.push_back(std::move(condition));
        conditions_ = true;
    }

    bool hasWhere() const { return restrictionsFrom_ || conditions_; }

    void branchCondition() {
        // Rows without a branch stay in the report through the IS NULL part.
        const auto branchColumn = sqlName(session().GetKapsamAlani());
        andCondition(sql("({} OR ({} IS NULL))", session().KapsamKosulu(), branchColumn));
    }

    void warehouseCondition() {
        static constexpr std::array<std::string_view, 4> centralWarehouse{"STOKBAKIYEOTR", "STOKFIYLISTOTR",
                                                                          "SIPMALMUSOTR", "SIPMAS"};
        const auto& source = tanim_.KaynakTablo;
        // selectLine() has already run this name through sourceName(), so a source that the
        // database lacks has thrown before this point.
        const auto table = trustedSql(source, SqlAuthor::user);
        // The listed sources keep rows of warehouse 0 or of none. STOKMARKETOTR keeps the others,
        // and since NULL <> 0 is not true in SQL, its rows without a warehouse drop out too. Other
        // sources get no condition.
        if (std::ranges::find(centralWarehouse, source) != centralWarehouse.end())
            andCondition(sql("(({}.DEPO_KODU = 0) OR ({}.DEPO_KODU IS NULL))", table, table));
        else if (source == "STOKMARKETOTR")
            andCondition(sql("({}.DEPO_KODU <> 0)", table));
    }

    void order() {
        if (tanim_.Siralama.empty()) return;
        lines_.push_back("ORDER BY");
        // Siralama and Artan run in parallel; a level without its direction makes at() throw.
        for (std::size_t level = 0; level < tanim_.Siralama.size(); ++level) {
            if (level > 0) lines_.push_back(",");
            lines_.push_back(column(tanim_.Siralama[level]));
            lines_.push_back(tanim_.Artan.at(level) ? SqlText{"ASC"} : "DESC");
        }
    }

    RaporTanimi& tanim_;
    ReportData& catalogue_;
    std::vector<SqlText> lines_;
    std::optional<std::size_t> restrictionsFrom_;
    bool bracketed_ = false;
    bool conditions_ = false;
    bool branchRestricted_ = false;
    bool warehouseRestricted_ = false;
};

/// The name of a table or view of the company's database; refused otherwise.
std::string sourceName(std::string_view name) {
    const auto refused = [&] {
        return Exception{fmt::format("'{}' is no table or view of the company's database", name)};
    };
    // The form of the name is checked first, so that text which is no name never reaches the
    // database.
    if (name.empty() || !KaynakAdiMi(name)) throw refused();
    TXQuery query;
    // A name is found as the statement will find it, whose i is I whatever the database's collation.
    if (onSqlServer() && !query.OpenSQL(sql("SELECT NAME FROM SYSOBJECTS WHERE NAME = {} COLLATE Latin1_General_CI_AS "
                                            "AND XTYPE IN ('U', 'V')",
                                            name)))
        throw refused();
    // Oracle keeps unquoted names in capitals, hence the raised name in the comparison. The caller
    // still gets the name as it was written.
    if (onOracle() && !query.OpenSQL(sql("SELECT OBJECT_NAME FROM USER_OBJECTS WHERE OBJECT_NAME = {} AND "
                                         "OBJECT_TYPE IN ('TABLE', 'VIEW')",
                                         upperAscii(name))))
        throw refused();
    return std::string{name};
}

} // namespace

std::string KolonAdiBul(ReportData& catalogue, std::string_view Baslik) {
    const auto index = columnOf(catalogue, Baslik);
    return index ? upperAscii(catalogue.read<ReportCode::fieldColumn>(*index)) : std::string{};
}

TFieldType AlanTipiBul(ReportData& catalogue, std::string_view Baslik) {
    const auto index = columnOf(catalogue, Baslik);
    return index ? static_cast<TFieldType>(catalogue.read<ReportCode::fieldType>(*index)) : TFieldType::ftUnknown;
}

bool BosDegerMi(std::string_view Deger, TFieldType Tip) {
    // Compares the SQL literals rather than the typed text, so any spelling that converts to the
    // type's empty literal counts as empty. A value that does not convert throws.
    return trim(SqlValueText(Deger, Tip, false).str()) == trim(SqlEmptyValue(Tip, false).str());
}

SqlText NullKosuluEkle(const SqlText& Kolon, TFieldType Tip, KisitTuru Operator, std::string_view Deger2,
                       std::string_view Deger1) {
    // "Greater" and "greater or equal" fall to the default and never admit NULL. For "between",
    // one empty bound is enough.
    const bool admitsNull = [&] {
        switch (Operator) {
        case kucuk:
        case kucukEsit:
        case bos:
        case esitDegil: return true;
        case arasinda: return BosDegerMi(Deger1, Tip) || BosDegerMi(Deger2, Tip);
        case esit:
        case benzer: return BosDegerMi(Deger1, Tip);
        default: return false;
        }
    }();
    return admitsNull ? sql(" OR {} IS NULL ", Kolon) : SqlText{};
}

// Shared by the statement and the sheet's printed list of restrictions; a change here alters both
// together. The at() calls throw when the parallel lists are shorter than the entry.
bool KisitAlinir(const RaporTanimi& tanim, std::size_t entry) {
    return isTaken(tanim.KisitOperator.at(entry), tanim.KisitDeger1.at(entry), tanim.KisitDeger2.at(entry));
}

SqlText SQLOlustur(RaporTanimi& tanim, ReportData& catalogue, bool SubeKisiti) {
    if (tanim.Sahalar.empty()) return {};
    return ReportStatement{tanim, catalogue}.build(SubeKisiti);
}

SqlText KaynakTabloAdi(std::string_view name) {
    // Whoever wrote the definition chose the source: what the report reads, it reads with the user's rights.
    return trustedSql(sourceName(name), SqlAuthor::user);
}

std::vector<SourceColumn> KaynakKolonlari(std::string_view KaynakTablo) {
    // The names and types of the columns are no secret, and a report may leave out those that the user may not read.
    TXQuery query;
    // The condition is never true, so the query brings the column names and types without any
    // rows.
    query.OpenSQL(sql("SELECT * FROM {} WHERE 1 = 2", trustedSql(sourceName(KaynakTablo))));
    // The catalogue has reportColumns places, and a wider source is refused rather than cut short.
    if (query.FieldCount() > reportColumns) throw ERangeError{};
    std::vector<SourceColumn> columns;
    columns.reserve(static_cast<std::size_t>(query.FieldCount()));
    for (int index = 0; index < query.FieldCount(); ++index)
        columns.push_back({query.Fields(index).FieldName(), query.Fields(index).DataType()});
    return columns;
}

} // namespace talvoren
