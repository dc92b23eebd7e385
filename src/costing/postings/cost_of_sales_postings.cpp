/*
 * Credits a stock account with the cost of a group's sales and debits cost of sales, then books
 * the returns the other way. Both posting functions take a main group, prepare the writer's shared
 * record, and walk that group's rows of maliyet for the run's period. For each row they read the
 * group's accounts, get the sales cost from salesCostOf, and pass signed lines through GroupLines
 * to the CostEntryWriter. A positive amount is a debit and a negative one a credit, so the lines
 * of one group have to add up to zero. The writer drops zero amounts, which is why lines are
 * posted here without checking them first.
 */
#include "costing/postings/cost_of_sales_postings.hpp"

#include "core/data/record_table.hpp"
#include "core/sql/dialect.hpp"
#include "costing/postings/posting_sources.hpp"
#include "costing/run/cost_columns.hpp"
#include "costing/run/filters.hpp"
#include "costing/run/progress.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <cmath>

namespace talvoren {
namespace {

// Gives the local currency sum first and the company currency sum second, both as unit cost times
// moved quantity over the period's range. The exportOnly text is spliced into the WHERE clause as
// it stands, so it must be empty or begin with its own AND.
std::pair<double, double> movementCost(CostRun& run, std::string_view group, const SqlText& exportOnly) {
    TXQuery query;
    query.OpenSQL(sql("SELECT Sum(STHAR_IAF * STHAR_GCMIK),   SUM(FIRMA_DOVMAL * STHAR_GCMIK) FROM STHAR {} Where "
                      "sthar_gckod='C'{} And Sthar_HTur In ('I', {}, 'K') And Stok_Kodu In (Select STOKKODU From "
                      "STMGRUP Where MGrup = {}) And Sthar_Tarih Between {} And {}{}",
                      NoLockHint(), exportOnly, run.settings().purchaseKinds, group,
                      SqlQuote(DateToDbStr(run.period().rangeStart)), SqlQuote(DateToDbStr(run.period().rangeEnd)),
                      SubeFiltresi(run)));
    return {query.Fields(0).AsFloat(), query.Fields(1).AsFloat()};
}

/// A cost group's accounts, trimmed.
struct GroupAccounts {
    std::string code;
    std::string type;
    std::string semiFinishedStandIn; ///< Yedek4: the semi-finished account that stands in for yarimamulheskod.
    std::string semiFinished;
    std::string costOfSales;
    std::string exportCostOfSales;
};

/// The columns of MALIGRUP, or of the same columns prefixed GRP in a row of MALIYET that joins them.
GroupAccounts groupAccounts(const TXKavSet& row, bool prefixed) {
    using G = GroupAccounts;
    // The tables are static, so the column mapping is built on the first call and reused for later
    // rows.
    static const RecordTable<G> joined{
        {"GRPgrupkod", &G::code},
        {"GRPtur", &G::type},
        {"GRPYedek4", &G::semiFinishedStandIn},
        {"GRPyarimamulheskod", &G::semiFinished},
        {"GRPsatmalmaliyet", &G::costOfSales},
        {"GRPEXPSATMALMALIYET", &G::exportCostOfSales},
    };
    static const RecordTable<G> own{{"grupkod", &G::code},
                                    {"tur", &G::type},
                                    {"yarimamulheskod", &G::semiFinished},
                                    {"satmalmaliyet", &G::costOfSales}};
    GroupAccounts accounts;
    (prefixed ? joined : own).load(row, accounts);
    // Codes are trimmed because they are compared with empty, put into queries and posted as
    // accounts. The type is left as read, since its first letter is what gets used.
    for (auto* text : {&accounts.code, &accounts.semiFinishedStandIn, &accounts.semiFinished, &accounts.costOfSales,
                       &accounts.exportCostOfSales})
        *text = trim(*text);
    return accounts;
}

bool exportApart(CostRun& run) {
    return run.switches().exportsApart;
}

/// By the movements where the stock is costed by FIFO or LIFO, else at the group's average cost.
SalesCost salesCostOf(CostRun& run, const TXKavSet& costs, std::string_view group) {
    // The average branch fills the export fields whether or not exports are posted apart, while
    // the movement branch fills them just when they are. With an average of 12.5, 40 sold and 10
    // of them exported, cost is 500 and exportCost 125. The export cost is thus a part of cost and
    // not an addition to it.
    if (run.settings().method != StockCostMethod::average) return SatisMaliyetiHareketten(run, group);
    const double average = amountIn(costs, "Ortmal");
    const double fxAverage = amountIn(costs, "CurOrtmal");
    const double sold = amountIn(costs, "Satis_Mik");
    const double exported = amountIn(costs, "EXPSATISMIK");
    return {average * sold, fxAverage * sold, average * exported, fxAverage * exported};
}

/// The lines of one group, which share its code in their texts.
struct GroupLines {
    CostEntryWriter& entries;
    std::string group;
    int sequence;

    // The group code is put before the description, so the texts passed in begin with a colon. The
    // amount's sign chooses the side.
    void post(const std::string& code, std::string_view description, double amount, double fxAmount,
              double quantity) const {
        entries.write({.code = code,
                       .description = group + std::string{description},
                       .amount = amount,
                       .fxAmount = fxAmount,
                       .quantity = quantity,
                       .failureText = failureText(CostMessage::costLineFailed, group)},
                      sequence);
    }

    /// The cost of the returns, from the cost of sales back to the stock account.
    void postReturns(const TXKavSet& costs, const std::string& costOfSales, const std::string& stock,
                     std::string_view description) const {
        // Without a returns cost nothing is posted, even if the row has a returned quantity.
        // Otherwise a returns cost of 80 credits 80 to cost of sales and debits 80 to stock, both
        // lines with the same quantity.
        const double amount = amountIn(costs, returnsCostColumn);
        if (amount == 0) return;
        const double fxAmount = amountIn(costs, returnsCurrencyCostColumn);
        const double quantity = amountIn(costs, returnsQuantityColumn);
        post(costOfSales, description, -amount, -fxAmount, quantity);
        post(stock, description, amount, fxAmount, quantity);
    }
};

// The type is raised to capitals first, so a lower-case y counts as semi-finished too.
bool semiFinished(std::string_view kind) {
    return firstLetter(upperAscii(kind)) == 'Y';
}

void startGroup(CostEntryWriter& entries, std::string_view mainGroup) {
    IlerlemeBildir(entries.run(), ProgressKind::text,
                   MaliyetMesaji(CostMessage::costOfSalesPosting) + std::string{mainGroup});
    // The record belongs to the writer and is shared by the passes, so it is prepared anew before
    // the lines of a main group.
    MuhKayitHazirla(entries.record);
}

} // namespace

SalesCost SatisMaliyetiHareketten(CostRun& run, std::string_view group) {
    SalesCost sales;
    // The first query takes exports along with the other sales. The second repeats it with the
    // export condition, so the domestic share has to be found by subtraction.
    std::tie(sales.cost, sales.fxCost) = movementCost(run, group, {});
    if (exportApart(run))
        std::tie(sales.exportCost, sales.fxExportCost) =
            movementCost(run, group, sql(" AND {}='I' ", SqlIsNull("c_yedek6", TFieldType::ftString)));
    // When exports are not posted apart, the two export fields keep their zero defaults.
    return sales;
}

void SatisMaliyetiMuhasebelestir(CostEntryWriter& entries, std::string_view mainGroup, int sequence) {
    auto& run = entries.run();
    startGroup(entries, mainGroup);
    TXQuery rows;
    // The inner join leaves out cost rows whose code has no group in maligrup. The GRP aliases are
    // the names groupAccounts looks up, so a new account needs its alias here as well as its entry
    // in the joined table.
    for (auto& row : rows.rows(sql(
             "select MAL.*,GRP.grupkod GRPgrupkod, GRP.tur GRPtur, GRP.yarimamulheskod GRPyarimamulheskod, "
             "GRP.mamultranshesap GRPmamultranshesap, GRP.mamulheskod GRPmamulheskod, GRP.satmalmaliyet "
             "GRPsatmalmaliyet, GRP.Yedek4 GRPYedek4, GRP.EXPSATMALMALIYET GRPEXPSATMALMALIYET\r\nfrom maliyet MAL\r\n"
             "INNER JOIN maligrup GRP ON ( GRP.GRUPKOD = MAL.KOD)\r\nwhere (MAL.tarih={}) and (MAL.anakod={})",
             periodKey(run), mainGroup))) {
        const auto accounts = groupAccounts(row, true);
        const GroupLines lines{entries, accounts.code, sequence};
        const auto sales = salesCostOf(run, row, lines.group);
        const bool semi = semiFinished(accounts.type);
        const auto& alternative = accounts.semiFinishedStandIn;
        const auto& semiAccount = accounts.semiFinished;
        const auto stock = semi ? (alternative.empty() ? semiAccount : alternative) : MamulHesabi(row, "GRP");
        const auto& costOfSales = accounts.costOfSales;
        const double sold = amountIn(row, "Satis_Mik");
        constexpr std::string_view description = ": GRUBU SAT.MAM.MAL.";
        // The whole sales cost leaves stock in one credit. The debits below have to share out
        // exactly this amount, whether or not exports are apart.
        lines.post(stock, description, -sales.cost, -sales.fxCost, sold);
        if (exportApart(run)) {
            const double exported = amountIn(row, "EXPSATISMIK");
            // Exports are taken out of the domestic line because they are included in the sales
            // cost. With a cost of 500 and 125 exported, 375 is debited here and 125 on the next
            // line, against the credit of 500 above.
            lines.post(costOfSales, description, sales.cost - sales.exportCost,
                       std::abs(sales.fxCost) - sales.fxExportCost, sold - exported);
            lines.post(accounts.exportCostOfSales, description, sales.exportCost, sales.fxExportCost, exported);
        } else {
            lines.post(costOfSales, description, sales.cost, sales.fxCost, sold);
        }
        lines.postReturns(row, costOfSales, semi ? semiAccount : MamulHesabi(row, "GRP"), ": GRUBU SAT.İADE.");
    }
}

void SatisMaliyetiStandartMuhasebelestir(CostEntryWriter& entries, std::string_view mainGroup, int sequence) {
    auto& run = entries.run();
    startGroup(entries, mainGroup);
    TXQuery rows;
    for (auto& row :
         rows.rows(sql("select * from maliyet\r\nwhere (tarih={}) and (anakod={})", periodKey(run), mainGroup))) {
        TXQuery group;
        // A cost row without a group in maligrup is passed over, since there would be no accounts
        // to post it to.
        if (!group.OpenSQL(sql("select grupkod,tur,yarimamulheskod,MAMULTRANSHESAP, mamulheskod,satmalmaliyet from "
                               "maligrup\r\nwhere grupkod={}",
                               trim(row["Kod"].AsString()))))
            continue;
        const auto accounts = groupAccounts(group, false);
        const GroupLines lines{entries, accounts.code, sequence};
        const double sold = amountIn(row, "satis_mik");
        TXQuery standard;
        const bool hasStandard = standard.OpenSQL(
            sql("select * from maliyet\r\nwhere (tarih={}) and (kod={})", standardCostKey(), lines.group));
        // The standard is a unit cost, so it is multiplied by the quantity sold. Without a
        // standard row it is 0, the standard line then writes nothing, and the whole actual cost
        // lands in the difference line.
        const double standardCost = hasStandard ? amountIn(standard, "MALFIAT") * sold : 0;
        const double fxStandardCost = hasStandard ? amountIn(standard, "CURMALFIAT") * sold : 0;
        const auto sales = salesCostOf(run, row, lines.group);
        const auto stock = semiFinished(accounts.type) ? accounts.semiFinished : MamulHesabiAl(group);
        const auto& costOfSales = accounts.costOfSales;
        // The currency amount needs no minus sign here, because the writer stores its absolute
        // value and lets the amount decide the side.
        lines.post(stock, ": SMM ", -sales.cost, sales.fxCost, sold);
        // The standard and the difference together make up the actual cost. At a standard of 10,
        // 40 sold and an actual cost of 430, stock is credited 430 while cost of sales is debited
        // 400 here and 30 below. The quantity is 0 on both, so it is counted just once, on the
        // stock line. The writer cuts the text from " R:" on before the entry is stored.
        lines.post(costOfSales, ": SMM STAN R:STAN", standardCost, fxStandardCost, 0);
        lines.post(costOfSales, ": SMM FARK R:FARK", sales.cost - standardCost, sales.fxCost - fxStandardCost, 0);
        lines.postReturns(row, costOfSales, stock, ": SMM SAT.İADE.");
    }
}

} // namespace talvoren
