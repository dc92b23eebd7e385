#pragma once

#include "core/sql/sql_text.hpp"

#include <string>
#include <string_view>
#include <vector>

// A relational report: the database view it reads, its fields, its filters and sort, and its print set-up; its
// content is the XML text of a ".qlr" file. Running it reads the view through a statement whose every name is a
// column of the view and whose every value is a literal of its column's type.

namespace talvoren {

struct IliskiselRaporTanimi {
    std::string Baslik;
    std::string Gorunum;
    /// Column names of the view, in the report's order.
    std::vector<std::string> Alanlar;
    /// The filter and sort rows as the restriction frame stores them (its METADATA document); empty for none.
    std::string Kisitlar;
    bool Yatay = false;
    bool SirketAdiBas = true;

    bool operator==(const IliskiselRaporTanimi&) const = default;
};

inline constexpr std::size_t qlrMostFields = 180;
inline constexpr std::size_t qlrTitleLength = 255;

/// The filter rows of the restriction frame as a report keeps them: the METADATA element alone. A text that is no
/// restriction document raises.
std::string storedRestrictions(std::string_view metadata);

/// The report's content: the XML text of its file.
std::string relationalContent(const IliskiselRaporTanimi& tanim);
/// Reads a report's content. A text that is no such report, or holds anything it cannot, raises an Exception that
/// names `where` (the file, or "the report content") and says why.
IliskiselRaporTanimi readRelationalContent(std::string_view xml, std::string_view where);
IliskiselRaporTanimi readRelationalFile(const std::string& DosyaAdi);
/// Replaces the file in one step.
void writeRelationalFile(const std::string& DosyaAdi, const IliskiselRaporTanimi& tanim);

/// The statement of the report. A view the company lacks, a field that is no column of it, and a filter whose field,
/// operator or value the view's columns cannot take fail.
SqlText relationalStatement(const IliskiselRaporTanimi& tanim);

struct RelationalRows {
    /// The fields' names, in order.
    std::vector<std::string> Kolonlar;
    /// Whether each column holds numbers.
    std::vector<bool> Sayisal;
    std::vector<std::vector<std::string>> Satirlar;
};

/// Runs the report on the session's company.
RelationalRows runRelationalReport(const IliskiselRaporTanimi& tanim);

} // namespace talvoren
