/*
 * Reads an account's risk figures by calling the database function CARISKBUL, either one at a time
 * or all in one row. The table `figures` ties everything together: its order follows
 * TCariRiskTipi, its codes select the figure in SQL, and its names become the properties of
 * TCariRiskBilgi. Both readers build their calls with RiskIfadesi, so they put the same question.
 */
#include "masterdata/accounts/risk.hpp"

#include "core/data/query.hpp"
#include "core/session/session_values.hpp"
#include "platform/automation/binding.hpp"

namespace talvoren {
namespace {

struct Figure {
    // Serves twice: as the argument that tells CARISKBUL which figure to compute, and as the
    // column name when all are read together.
    std::string_view code;
    MemberId id;
    std::string_view property;
    std::string_view help;
};

/// In the order of TCariRiskTipi.
constexpr std::array<Figure, TCariRiskBilgi::figureCount> figures{{
    {"CHB", 201, "BorcToplami", "Debit total"},
    {"CHA", 202, "AlacakToplami", "Credit total"},
    {"CHK", 203, "BorcBakiye", "Debit balance"},
    {"TEM", 204, "Teminat", "Collateral"},
    {"SAR", 205, "SenetAsilRisk", "The account's own notes"},
    {"SCR", 206, "SenetCiroRisk", "Notes that it endorsed"},
    {"CAR", 207, "CekAsilRisk", "Its own cheques"},
    {"CCR", 208, "CekCiroRisk", "Cheques that it endorsed"},
    {"SIP", 209, "Siparis", "Open orders"},
    {"SVK", 210, "Sevk", "The part of them that is planned for shipment"},
    {"YUK", 211, "Yukleme", "The part of them that is being loaded"},
    {"IRS", 212, "Irsaliye", "Dispatch notes not yet billed"},
}};

SqlText RiskIfadesi(const RiskQuestion& question, const Figure& figure) {
    return sql("{}CARISKBUL({},{},{},{}, {}, {})", SqlDboPrefix(), switchLetter(question.withCommonGroup), figure.code,
               question.account, sqlDate(question.date), question.documentType, question.documentNumber);
}

// Oracle's SELECT traditionally needs a FROM clause, and its one-row table DUAL fills that place;
// elsewhere the columns stand alone.
SqlText selectOneRow(const SqlText& columns) {
    return sql("SELECT {}{}", columns, onOracle() ? SqlText{" FROM DUAL"} : SqlText{});
}

} // namespace

double readRisk(const RiskQuestion& question, TCariRiskTipi kind) {
    const auto index = static_cast<std::size_t>(kind);
    // Kinds may arrive from clients as plain numbers, so the range is tested before the table is
    // used. The cast is unsigned: -1 becomes a huge index and fails here just as 12 does. Kind 8,
    // crtSiparis, selects "SIP".
    if (index >= figures.size()) throw ERangeError{};

    TXQuery row;
    row.OpenSQL(selectOneRow(RiskIfadesi(question, figures[index])));
    return row.Fields(0).AsFloat();
}

const Class& TCariRiskBilgi::staticClass() {
    static const Class table = [] {
        auto builder = Class::of<TCariRiskBilgi>("ICariRiskBilgi", "{962BF0C5-E295-4FC9-B163-C78CE53B70AA}");
        for (std::size_t index = 0; index < figures.size(); ++index) {
            // Captures the index by value, because the accessor runs long after the loop variable
            // is gone.
            const auto value = [index](TCariRiskBilgi& self) -> double& { return self.figures_[index]; };
            builder.field(figures[index].id, figures[index].property, value, figures[index].help);
        }
        return builder.build();
    }();
    return table;
}

TCariRiskBilgi::TCariRiskBilgi(const RiskQuestion& question) {
    SqlText columns;
    for (const auto& figure : figures)
        columns.add(", ", sql("{} {}", RiskIfadesi(question, figure), sqlName(figure.code)));

    TXQuery row;
    row.OpenSQL(selectOneRow(columns));
    // Read by column name, so the result does not hang on the order of the columns.
    for (std::size_t index = 0; index < figures.size(); ++index) figures_[index] = row[figures[index].code].AsFloat();
}

} // namespace talvoren
