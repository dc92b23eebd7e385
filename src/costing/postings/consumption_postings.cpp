/*
 * Turns the consumption rows of one main group into accounting entries that credit the account of
 * the consumed item and debit an account of the consuming group. The detailed variant posts the
 * consumption as it was; the standard variant splits it into the standard cost of the production
 * and the difference from it. Both first add their rows up in WorkingRows, keyed by main group,
 * account, reference and side, and write entries from those sums once all rows are read. An
 * account that cannot be found for the credit or the debit is replaced by a placeholder, so its
 * amount is still posted.
 */
#include "costing/postings/consumption_postings.hpp"

#include "core/data/record_table.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "costing/postings/posting_sources.hpp"
#include "costing/run/progress.hpp"
#include "stock/costs/cost_source.hpp"

#include <cmath>

namespace talvoren {
namespace {

// The order of the two matters, as productAccounts fills them by position. An empty account means
// that none was found; consumptionAccounts then puts in a placeholder.
struct Accounts {
    std::string credit;
    std::string debit;
};

/// The columns of a detailed consumption row that every consumption reads. The accounts are trimmed.
struct ConsumptionFigures {
    std::string group;     ///< The consuming group.
    std::string itemGroup; ///< The consumed item's own group.
    std::string type;
    // Leads to the item's detail accounts in materialAccounts; products do not use it.
    std::int32_t detailCode = 0;
    // Never 0, as the query leaves such rows out, but it may be negative, which changes the
    // accounts of an item of kind 'A'.
    double quantity = 0;
    double amount = 0;
    double currencyAmount = 0;
    std::string materialAccount;     ///< The consuming group's raw material consumption account.
    std::string packagingAccount;    ///< Its packaging consumption account.
    std::string semiFinishedAccount; ///< Its semi-finished account.
    std::string itemProductAccount;  ///< The item's group's product account.
    std::string itemSemiFinishedAccount;
    std::string itemSemiFinishedStandIn; ///< The item's group's Yedek4, which stands in for its semi-finished account.
};

ConsumptionFigures consumptionFigures(const TXKavSet& row) {
    using F = ConsumptionFigures;
    // The names have to match the columns and aliases of detailedConsumptionQuery. Those beginning
    // with AA come from an outer join and have no value when the item has no cost group.
    static const RecordTable<F> table{
        {"grupkod", &F::group},
        {"AAGRUPKOD", &F::itemGroup},
        {"TUR", &F::type},
        {"MUH_DETAYKODU", &F::detailCode},
        {"SARFMIK", &F::quantity},
        {"SARFTUT", &F::amount},
        {"CURSARFTUT", &F::currencyAmount},
        {"hammadsarfhes", &F::materialAccount},
        {"ambalajhes", &F::packagingAccount},
        {"yarimamulheskod", &F::semiFinishedAccount},
        {"AAmamulheskod", &F::itemProductAccount},
        {"AAyarimamulheskod", &F::itemSemiFinishedAccount},
        {"AAyedek4", &F::itemSemiFinishedStandIn},
    };
    ConsumptionFigures figures;
    table.load(row, figures);
    // The accounts become keys of the working rows and are tested for being empty, so padding
    // blanks would split one account's sum or hide a missing account.
    for (auto* account :
         {&figures.materialAccount, &figures.packagingAccount, &figures.semiFinishedAccount,
          &figures.itemProductAccount, &figures.itemSemiFinishedAccount, &figures.itemSemiFinishedStandIn})
        *account = trim(*account);
    return figures;
}

/// A detailed consumption row: its amounts, the consuming group and the consumed item with its own group.
struct ConsumptionRow {
    // Held by reference, so this object must not outlive the row of the open query. It also has to
    // stay declared before the figures, which are initialized from it.
    const TXKavSet& row;
    ConsumptionFigures figures = consumptionFigures(row);
    std::string group() const { return trim(figures.group); }
    std::string itemGroup() const { return trim(figures.itemGroup); }
    char kind() const { return firstLetter(upperAscii(figures.type)); }
};

// The inner join on GRUP limits the rows to consumers of the main group. The item's own group
// comes from STMGRUP when costs are kept per branch, otherwise from STSABITEK; it is joined with
// an outer join, so an item without a group stays in the result and is posted to placeholders.
SqlText detailedConsumptionQuery(const CostRun& run, std::string_view mainGroup) {
    const bool perBranch = SubeBazindaMaliyetMi();
    return sql("select SARF.SARFMIK, SARF.SARFTUT, SARF.CURSARFTUT,\r\n"
               "GRUP.grupkod,GRUP.anakod,GRUP.hammadsarfhes,GRUP.ambalajhes,GRUP.yarimamulheskod,\r\n{}\r\n"
               " STOK.TUR,\r\nAA.GRUPKOD AAGRUPKOD, AA.MAMULTRANSHESAP AAMAMULTRANSHESAP, AA.mamulheskod "
               "AAmamulheskod, AA.yarimamulheskod AAyarimamulheskod, AA.yedek4 AAyedek4,\r\nSTMAS.MUH_DETAYKODU\r\n"
               "FROM malisarf SARF\r\nINNER JOIN MALIGRUP GRUP ON (GRUP.GRUPKOD = SARF.MAMKOD AND GRUP.ANAKOD = {})\r\n"
               "INNER JOIN STSABITEK STOK ON (STOK.STOK_KODU = SARF.HAMKOD)\r\n"
               "INNER JOIN STSABIT STMAS ON (STMAS.STOK_KODU = SARF.HAMKOD)\r\n{}\r\n"
               "where (SARF.cikis='G') and \r\n(SARF.sarfmik<>0) and (SARF.sarftut<>0) and\r\n(SARF.tarih ={})",
               perBranch ? SqlText{"STMAS.STOK_KODU, STMGRUP.MGRUP,"} : SqlText{"STOK.STOK_KODU, STOK.MGRUP,"},
               mainGroup,
               perBranch ? SqlText{"LEFT OUTER JOIN STMGRUP ON (STMGRUP.STOKKODU = SARF.HAMKOD)\r\n"
                                   "LEFT OUTER JOIN MALIGRUP AA ON (AA.GRUPKOD = STMGRUP.MGRUP)"}
                         : SqlText{"LEFT OUTER JOIN MALIGRUP AA ON (AA.GRUPKOD = STOK.MGRUP)"},
               periodKey(run));
}

/// A product of a cost group is credited to that group's stock account and debited to the consumer's.
Accounts productAccounts(CostRun& run, const ConsumptionRow& consumption) {
    const bool slots = run.switches().semiFinishedSlots;
    const auto& figures = consumption.figures;
    // Yedek4 goes first when it is filled; the semi-finished account is the fallback.
    const auto semiFinishedOfItem = [&] {
        const auto& standIn = figures.itemSemiFinishedStandIn;
        return standIn.empty() ? figures.itemSemiFinishedAccount : standIn;
    };
    // With a negative amount collectDetailed swaps the sides afterwards. A row of kind 'A' with
    // quantity -5 and amount -100 therefore debits the item's product account with 100 and credits
    // the other account with 100.
    if (figures.quantity < 0 && consumption.kind() == 'A')
        return {figures.itemProductAccount, slots ? semiFinishedOfItem() : figures.materialAccount};
    // MamulHesabi receives the whole row with the prefix "AA", which marks the columns of the
    // item's group rather than the consumer's.
    return {consumption.kind() == 'Y' ? semiFinishedOfItem() : MamulHesabi(consumption.row, "AA"),
            slots ? figures.materialAccount : figures.semiFinishedAccount};
}

/// The debit account of a raw material where it is chosen from the item's detail accounts.
std::string detailedDebitAccount(const DetailAccounts& detail) {
    const auto choice = session().CustomPrm.ReadString("MALIYET", "HAMMADDE_SARF_DETAYLI_BORCLANDIRILSIN");
    // The values '1' to '5' select other[3] to other[7]: '3' gives digit 2 and so other[5]. Any
    // other character falls back to other[3], which keeps the index in range.
    const int digit = firstLetter(choice, '1') - '1';
    return detail.other[3 + static_cast<std::size_t>(digit >= 0 && digit <= 4 ? digit : 0)];
}

/// Any other item is credited to an account of its detail code and debited to the consumer's consumption account.
Accounts materialAccounts(CostEntryWriter& entries, const ConsumptionRow& consumption) {
    const auto detail = MuhDetayBul(entries, consumption.figures.detailCode);
    // Without detail accounts both sides stay empty, and the caller fills in both placeholders.
    if (!detail) return {};
    Accounts accounts;
    // A setting outside '1' to '4' leaves the credit account empty, which leads to the
    // placeholder.
    switch (entries.run().switches().consumptionCredit) {
    case '1': accounts.credit = detail->purchase; break;
    case '2': accounts.credit = detail->other[0]; break;
    case '3': accounts.credit = detail->other[1]; break;
    case '4': accounts.credit = detail->other[2]; break;
    default: break;
    }
    accounts.debit =
        consumption.kind() == 'B' ? consumption.figures.packagingAccount : consumption.figures.materialAccount;
    // Comes after the choice between packaging and material because it overrides both. The same
    // parameter acts as the switch here and as the selector in detailedDebitAccount.
    if (IsSwitchOn("MALIYET", "HAMMADDE_SARF_DETAYLI_BORCLANDIRILSIN")) accounts.debit = detailedDebitAccount(*detail);
    return accounts;
}

Accounts consumptionAccounts(CostEntryWriter& entries, const ConsumptionRow& consumption) {
    const bool product = ItemCostKind{.kind = consumption.kind()}.isProduct();
    Accounts accounts;
    // A product without a cost group of its own gets no accounts from either branch and ends up
    // with both placeholders, which are built from the consuming group's code.
    if (!product)
        accounts = materialAccounts(entries, consumption);
    else if (!consumption.itemGroup().empty())
        accounts = productAccounts(entries.run(), consumption);
    if (accounts.credit.empty()) accounts.credit = creditPlaceholder(consumption.group());
    if (accounts.debit.empty()) accounts.debit = debitPlaceholder(consumption.group());
    return accounts;
}

void collectDetailed(CostEntryWriter& entries, WorkingRows& working, std::string_view mainGroup,
                     const std::string& reference, const ConsumptionRow& consumption) {
    const auto accounts = consumptionAccounts(entries, consumption);
    const double amount = consumption.figures.amount;
    // A negative amount changes sides instead of being stored with its sign: -250 puts 250 on the
    // debit side of the credit account and 250 on the credit side of the debit account. The two
    // sides of one account are thus summed apart and do not cancel each other out.
    const char creditRowSide = amount >= 0 ? creditSide : debitSide;
    const char debitRowSide = creditRowSide == creditSide ? debitSide : creditSide;
    for (const auto& [account, side] : {std::pair{accounts.credit, creditRowSide}, {accounts.debit, debitRowSide}}) {
        working[{std::string{mainGroup}, account, reference, side}].add(std::abs(amount), consumption.figures.quantity,
                                                                        std::abs(consumption.figures.currencyAmount));
    }
}

std::string consumptionDescription(std::string_view mainGroup) {
    return std::string{mainGroup} + ": A.GR.SARF";
}

void postDetailed(CostEntryWriter& entries, const WorkingRows& working, std::string_view mainGroup, int sequence) {
    for (const auto& [key, sums] : working.rows()) {
        // Turns the side back into a sign: 250 on the debit side is written as 250, on the credit
        // side as -250. The currency amount stays unsigned. Debit lines are written with quantity
        // 0, so the quantity, which was added to both accounts, appears on the credit line.
        const double amount = key.side == debitSide ? sums.amount : -sums.amount;
        entries.write({.code = key.account,
                       .description = consumptionDescription(mainGroup),
                       .amount = amount,
                       .fxAmount = sums.fxAmount,
                       .quantity = amount > 0 ? 0 : sums.quantity,
                       .failureText = failureText(CostMessage::entryLineFailed, key.account)},
                      sequence);
    }
}

// The standard-comparison variant.

struct StandardAccounts {
    std::string credit;
    std::string debit;
    // Takes the gap between actual and standard cost. For a product it is the same account as the
    // credit.
    std::string difference;
};

/// The accounts of the consuming group.
struct Consumer {
    std::string consumption;
    std::string packaging;
    std::string semiFinished;
};

/// The consuming group, when it belongs to the main group.
std::optional<Consumer> consumerOf(std::string_view group, std::string_view mainGroup) {
    // The standard variant reads consumption rows of all main groups, and this lookup sorts out
    // the foreign ones: a group of another main group gives no consumer, and its row is passed
    // over.
    TXQuery query;
    if (!query.OpenSQL(sql("select grupkod,anakod,hammadsarfhes,ambalajhes,yarimamulheskod from maligrup\r\n"
                           "where (grupkod={}) and \r\n(anakod={})",
                           group, mainGroup)))
        return std::nullopt;
    static const RecordTable<Consumer> columns{{"hammadsarfhes", &Consumer::consumption},
                                               {"ambalajhes", &Consumer::packaging},
                                               {"yarimamulheskod", &Consumer::semiFinished}};
    Consumer consumer;
    columns.load(query, consumer);
    for (auto* account : {&consumer.consumption, &consumer.packaging, &consumer.semiFinished})
        *account = trim(*account);
    return consumer;
}

StandardAccounts standardAccounts(CostEntryWriter& entries, std::string_view group, std::string_view item,
                                  const ItemCostKind& kind, const Consumer& consumer) {
    // Unlike productAccounts, this choice does not depend on the sign of the quantity, on the
    // semiFinishedSlots switch or on Yedek4.
    StandardAccounts accounts;
    if (kind.isProduct()) {
        TXQuery itemGroup;
        if (itemGroup.OpenSQL(sql(
                "select MAMULTRANSHESAP, mamulheskod,yarimamulheskod from maligrup\r\nwhere grupkod={}", kind.group))) {
            accounts.credit =
                kind.kind == 'Y' ? trim(itemGroup["yarimamulheskod"].AsString()) : MamulHesabiAl(itemGroup);
            // Product standard and difference share one account but are collected under the
            // references "STAN" and "FARK", so they remain separate entries.
            accounts.difference = accounts.credit;
            accounts.debit = consumer.semiFinished;
        }
    } else if (const auto detail = itemDetailAccounts(entries, item)) {
        // Filled by position: credit, debit, difference.
        accounts = {detail->purchase, kind.kind == 'B' ? consumer.packaging : consumer.consumption, detail->other[0]};
    }
    if (accounts.credit.empty()) accounts.credit = creditPlaceholder(group);
    if (accounts.debit.empty()) accounts.debit = debitPlaceholder(group);
    return accounts;
}

double productionOf(const CostRun& run, std::string_view group) {
    TXQuery query;
    // A group without a cost row in the period counts as having produced nothing. Its standard is
    // then 0, and the whole consumption becomes difference.
    if (!query.OpenSQL(sql("select URETMIK from MALIYET\r\nwhere MALIYET.KOD ={} AND\r\nMALIYET.tarih ={}", group,
                           periodKey(run))))
        return 0;
    return query["URETMIK"].AsFloat();
}

// Called with the standard's key as the date, this gives the standard consumption for one unit
// produced. An item without a standard yields empty amounts, so its actual consumption is all
// difference.
ConsumedAmounts consumptionOn(std::string_view group, std::string_view item, const SqlText& date) {
    TXQuery query;
    if (!query.OpenSQL(sql("select SARFMIK,SARFTUT,CURSARFTUT from MALISARF\r\nwhere MALISARF.MAMKOD ={} AND\r\n"
                           "MALISARF.HAMKOD ={} AND\r\nMALISARF.tarih ={}",
                           group, item, date)))
        return {};
    return consumedOf(query);
}

/// One consumption of the period, or one standard without it, of a group of the main group.
struct StandardCase {
    std::string group;
    std::string item;
    StandardAccounts accounts;
    // The group's output of the period, by which the standard per unit is multiplied.
    double production = 0;
};

/// Calls the work for each cost group of the consumed item, when the consuming group is of the main group.
template <typename Work>
void forEachCase(CostEntryWriter& entries, std::string_view mainGroup, const TXKavSet& row, const Work& work) {
    struct Pair {
        std::string group;
        std::string item;
    };
    static const RecordTable<Pair> columns{{"MAMKOD", &Pair::group}, {"HAMKOD", &Pair::item}};
    Pair read;
    columns.load(row, read);
    const auto group = trim(read.group);
    const auto item = trim(read.item);
    const auto consumer = consumerOf(group, mainGroup);
    if (!consumer) return;
    // An item can have several cost kinds; the work is called once for each, with accounts chosen
    // for that kind.
    for (const auto& kind : itemCostKinds(entries, item)) {
        work(StandardCase{group, item, standardAccounts(entries, group, item, kind, *consumer),
                          productionOf(entries.run(), group)});
    }
}

// MALISARF holds the standards beside the consumption of the periods, told apart by the date: the
// period's key reads what was consumed, standardCostKey() the standards.
SqlText standardConsumptionRows(const SqlText& date) {
    return sql("select * from malisarf\r\nwhere (cikis={}) and \r\n(sarfmik<>0) and (sarftut<>0) and\r\n(tarih ={})",
               'G', date);
}

void collectActual(CostEntryWriter& entries, WorkingRows& working, std::string_view mainGroup,
                   const std::string& reference) {
    TXQuery rows;
    for (const auto& row : rows.rows(standardConsumptionRows(periodKey(entries.run())))) {
        const auto actual = consumedOf(row);
        forEachCase(entries, mainGroup, row, [&](const StandardCase& found) {
            // With 100 produced, a standard amount of 10 per unit and 1100 consumed, the standard
            // is 1000 and the difference 100. The lines are -100 for the difference, -1000 for the
            // standard and 1100 for the debit, which add up to 0. The sign is already in the
            // amount here, whereas collectDetailed keeps it in the side.
            const auto standard = consumptionOn(found.group, found.item, standardCostKey()) * found.production;
            const auto difference = actual - standard;
            const std::string main{mainGroup};
            working[{main, found.accounts.difference, "FARK", creditSide}].add(-difference.amount, difference.quantity,
                                                                               difference.fxAmount);
            working[{main, found.accounts.credit, "STAN", creditSide}].add(-standard.amount, standard.quantity,
                                                                           -standard.fxAmount);
            working[{main, found.accounts.debit, reference, debitSide}].add(actual.amount, actual.quantity,
                                                                            actual.fxAmount);
        });
    }
}

// Covers standards whose item was not consumed in the period. With 100 produced and a standard of
// 3 per unit, the difference account gets 300 and the credit account -300, so the pair balances.
// Both use the debit side in their key, which keeps them apart from the sums that collectActual
// makes under the same references.
void collectStandardOnly(CostEntryWriter& entries, WorkingRows& working, std::string_view mainGroup) {
    TXQuery rows;
    for (const auto& row : rows.rows(standardConsumptionRows(standardCostKey()))) {
        const auto perUnit = consumedOf(row);
        forEachCase(entries, mainGroup, row, [&](const StandardCase& found) {
            TXQuery actual;
            // A consumption row in the period ends the case here, because collectActual already
            // sets such a row against its standard; going on would count the standard twice.
            if (actual.OpenSQL(sql("select * from malisarf where mamkod={} and hamkod={} and tarih={}", found.group,
                                   found.item, periodKey(entries.run()))))
                return;
            const auto standard = perUnit * found.production;
            const std::string main{mainGroup};
            working[{main, found.accounts.difference, "FARK", debitSide}].add(standard.amount, standard.quantity,
                                                                              standard.fxAmount);
            working[{main, found.accounts.credit, "STAN", debitSide}].add(-standard.amount, standard.quantity,
                                                                          -standard.fxAmount);
        });
    }
}

// Writes the sums as they stand, since the collectors have already signed them. The reference ends
// the description, which tells standard, difference and consumption lines apart.
void postStandard(CostEntryWriter& entries, const WorkingRows& working, std::string_view mainGroup, int sequence) {
    for (const auto& [key, sums] : working.rows())
        entries.write({.code = key.account,
                       .description = consumptionDescription(mainGroup) + " " + key.reference,
                       .amount = sums.amount,
                       .fxAmount = sums.fxAmount,
                       .quantity = sums.quantity,
                       .failureText = failureText(CostMessage::entryLineFailed, key.account)},
                      sequence);
}

} // namespace

void SarfDetayliMuhasebelestir(CostEntryWriter& entries, std::string_view mainGroup, int sequence) {
    auto& run = entries.run();
    const auto progress = MaliyetMesaji(CostMessage::consumptionPosting) + std::string{mainGroup};
    IlerlemeBildir(run, ProgressKind::text, progress);
    // A main group without a result here is left before any row is read, so nothing is posted for
    // it. Otherwise the result becomes the reference in the keys of the working rows.
    const auto reference = knownMainGroup(mainGroup, CostMessage::mainGroupNotPosted, ":");
    if (!reference) return;
    WorkingRows working;
    TXQuery rows;
    int number = 0;
    for (auto& row : rows.rows(detailedConsumptionQuery(run, mainGroup))) {
        IlerlemeBildirSeyrek(run, ProgressKind::text, progress + " - " + std::to_string(++number));
        collectDetailed(entries, working, mainGroup, *reference, ConsumptionRow{row});
    }
    // Posting waits until all rows are collected; writing inside the loop would give a line per
    // consumption instead of one per account and side.
    postDetailed(entries, working, mainGroup, sequence);
}

void SarfStandartMuhasebelestir(CostEntryWriter& entries, std::string_view mainGroup, int sequence) {
    IlerlemeBildir(entries.run(), ProgressKind::text,
                   MaliyetMesaji(CostMessage::consumptionPosting) + std::string{mainGroup});
    const auto reference = knownMainGroup(mainGroup, CostMessage::mainGroupNotPosted, ":");
    if (!reference) return;
    WorkingRows working;
    // Both collectors add to the same working rows and have to finish before postStandard reads
    // them. They divide the cases between them: what was consumed in the period, and standards
    // without consumption.
    collectActual(entries, working, mainGroup, *reference);
    collectStandardOnly(entries, working, mainGroup);
    postStandard(entries, working, mainGroup, sequence);
}

} // namespace talvoren
