/*
 * Sets up a run from the database: the constructor reads the cost parameters, the accounting
 * parameter and the stock parameters into settings_, then sets the year and months to today's.
 * Letters pass through firstLetter, so blanks and letter case do not matter and an empty column
 * gets its default. The cost parameter query is a member and is opened first, because most of the
 * later steps and costSwitch read from its row.
 */
#include "costing/run/cost_run.hpp"

#include "core/data/record_table.hpp"
#include "core/localisation/localization_convert.hpp"
#include "core/parameters/company.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"
#include "stock/costs/cost_source.hpp"

#include <fmt/core.h>

#include <charconv>

namespace talvoren {
namespace {

char firstLetter(const std::string& text, char otherwise) {
    const auto trimmed = trim(text);
    return trimmed.empty() ? otherwise : upperAscii(trimmed.substr(0, 1))[0];
}

/// A branch or warehouse number kept as text goes into SQL as a number, never as it stands.
std::optional<std::int16_t> numberIn(const std::string& text, std::string_view column) {
    // " 12 " gives 12 and blanks give no number, but "12a" stops before the end and 40000 does not
    // fit 16 bits, so both raise.
    const auto trimmed = trim(text);
    if (trimmed.empty()) return std::nullopt;
    std::int16_t number = 0;
    const auto* end = trimmed.data() + trimmed.size();
    if (const auto [stop, fault] = std::from_chars(trimmed.data(), end, number); fault != std::errc{} || stop != end)
        throw EConvertError{fmt::format("MALIPRM.{}: '{}' bir şube numarası değil", column, trimmed)};
    return number;
}

// The result is a list for use inside SQL: 'J' alone, or 'J','H' when kind H counts as a purchase.
SqlText purchaseKindsOf(bool ofKindH) {
    return ofKindH ? sql("{},{}", 'J', 'H') : toSql('J');
}

/// The number of the cost element of that name, and the last one when several are.
int elementNamed(TXQuery& parameters, std::string_view name) {
    // 0 stands for no such element. The column's text is trimmed and upper-cased before the
    // comparison, so `name` must be given in capitals.
    int found = 0;
    for (int element = 1; element <= 5; ++element)
        if (upperAscii(trim(parameters[fmt::format("MALGIDER_{}", element)].AsString())) == name) found = element;
    return found;
}

bool readsToplu() {
    TXQuery query;
    if (!query.OpenSQL("SELECT YEDEK8 TOPLU FROM MUHAPRM")) return false;
    const auto toplu = trim(query["TOPLU"].AsString());
    const char mode = session().DovizliMuhasebe;
    // The letter counts only together with the session's own mode: "H" under 'E' or "I" under 'B'.
    // Other pairs, and a table without a row, give false.
    return (mode == 'E' && toplu == "H") || (mode == 'B' && toplu == "I");
}

// Letters other than 'F' and 'L' mean average, so an unknown one does not stop the run.
StockCostMethod methodOf(char letter) {
    switch (letter) {
    case 'F': return StockCostMethod::fifo;
    case 'L': return StockCostMethod::lifo;
    default: return StockCostMethod::average;
    }
}

/// MALIPRM's numbered columns: a yes/no switch is on at 'E' (or at `on`); a letter is kept as read, upper-cased.
struct SwitchColumn {
    // A row sets either yesNo or letter and leaves the other null, which the constructor tests
    // before it writes.
    std::string_view column;
    bool CostSwitches::* yesNo = nullptr;
    char CostSwitches::* letter = nullptr;
    char otherwise = 'H';
    char on = 'E';
};

// An empty YEDEK4 reads as '0' and is off, since that switch is on at '1'; the other yes/no
// columns read as 'H' when empty and are off too.
constexpr SwitchColumn switchColumns[]{
    {"YEDEK4", &CostSwitches::secondQuantityIsWaste, nullptr, '0', '1'},
    {"YEDEK8", nullptr, &CostSwitches::variant},
    {"YEDEK9", &CostSwitches::distributesConsumption},
    {"yedek10", nullptr, &CostSwitches::consumptionCredit, '1'},
    {"YEDEK11", &CostSwitches::semiFinishedSlots},
    {"YEDEK12", &CostSwitches::exportsApart},
    {"YEDEK13", &CostSwitches::pricesReturns},
    {"YEDEK14", &CostSwitches::pricesTransfers},
    {"YEDEK15", &CostSwitches::purchasesOfKindH},
    {"X151Yaz", &CostSwitches::postsProductionLine},
    {"Sadece710", &CostSwitches::productionLineOnly710},
    {"X711Benzer", &CostSwitches::account711Like710},
    {"StokMaliyet", &CostSwitches::keepsStorageCost},
    {"Brim_Oran", &CostSwitches::sharesAtUnitStandard},
};

/// STOKPARAM's letters that the run takes, each its first letter; 'E' and 'A' when empty.
struct StockParameters {
    std::string acrossBranches; ///< C_YEDEK2: 'E' when the stock of each branch counts towards the others.
    std::string method;         ///< C_YEDEK3: 'A' average, 'F' FIFO, 'L' LIFO.
};

const RecordTable<StockParameters>& stockParameterColumns() {
    static const RecordTable<StockParameters> table{
        {"C_YEDEK2", &StockParameters::acrossBranches},
        {"C_YEDEK3", &StockParameters::method},
    };
    return table;
}

} // namespace

CostRun::CostRun(CallerMode mode) : mode_{mode} {
    costParameters_.OpenSQL("select * from maliprm");
    // An empty column leaves the branch unset, whereas an empty warehouse below becomes 0.
    settings_.fixedBranch = numberIn(costParameters_[fixedCostBranchColumn].AsString(), fixedCostBranchColumn);
    settings_.costWarehouse = numberIn(costParameters_["sdepokodu"].AsString(), "sdepokodu").value_or(0);
    settings_.toplu = readsToplu();
    for (const auto& read : switchColumns) {
        const char letter = costSwitch(read.column, read.otherwise);
        if (read.yesNo) settings_.switches.*read.yesNo = letter == read.on;
        if (read.letter) settings_.switches.*read.letter = letter;
    }
    // Has to follow the loop, which sets purchasesOfKindH.
    settings_.purchaseKinds = purchaseKindsOf(settings_.switches.purchasesOfKindH);
    const int central = costParameters_["SNo"].AsInteger();
    settings_.productionLine = fmt::format("SUBE{}", central);
    // With SNo 3 the line is "SUBE3", and the warehouse is 3 if LocalDepo is on; otherwise 0 means
    // that there is none.
    settings_.centralWarehouse = central >= 1 && company().LocalDepo ? narrow<std::uint8_t>(central) : 0;
    settings_.detailedSubcontractingElement = elementNamed(costParameters_, "DETAYLI FASON");
    // Element 2 becomes the character '2', the form that TMaliyetEngine takes; without such an
    // element the setting keeps its initial value.
    if (const int element = elementNamed(costParameters_, "YAN URUN")) settings_.byProductElement = char('0' + element);

    TXQuery stock;
    StockParameters read;
    // Without a row both texts stay empty, and the defaults below apply: stock across branches, at
    // average cost.
    if (stock.OpenSQL("SELECT C_YEDEK2, C_YEDEK3 FROM STOKPARAM")) stockParameterColumns().load(stock, read);
    settings_.stockIncludesBranches = firstLetter(read.acrossBranches, 'E') == 'E';
    settings_.method = methodOf(firstLetter(read.method, 'A'));

    const auto now = today();
    // Only starting values, in the session's calendar; the owner may change them before the run
    // begins.
    parameters.YilKodu = std::stoi(LocalizationConvert::YearStr(now));
    parameters.AyKodu = std::stoi(LocalizationConvert::MonthStr(now));
    parameters.FarkMahsupAyKodu = parameters.AyKodu;
}

char CostRun::costSwitch(std::string_view column, char otherwise) {
    return firstLetter(costParameters_[column].AsString(), otherwise);
}

} // namespace talvoren
