/*
 * Posts what each cost group's production cost in the period, and credits the same cost to the
 * reflection accounts of its elements. GroupElements reads the elements of a cost row, such as
 * material, labour and energy, with the account each is reflected to. The reflections are summed
 * in WorkingRows over the whole main group and written after its last group, while the debit to
 * semi-finished production is written group by group. Groups of finished goods then get a transfer
 * from the semi-finished to the finished account. The detailed variant works with actual amounts;
 * the standard variant splits each reflection into the standard and the difference.
 */
#include "costing/postings/group_cost_postings.hpp"

#include "core/data/record_table.hpp"
#include "core/sql/dialect.hpp"
#include "costing/postings/posting_sources.hpp"
#include "costing/run/cost_columns.hpp"
#include "costing/run/progress.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

#include <cmath>
#include <functional>

namespace talvoren {
namespace {

/// A cost element of a group's month: its amounts, the account that its cost is reflected to and its slot.
struct Element {
    std::string account;
    // Index into the four sums of GroupTotals, so it must stay between 0 and 3. It matters just in
    // the four-slot mode.
    int slot = 0;
    double amount = 0;
    double fxAmount = 0;
    double standard = 0; ///< Per produced unit.
    double fxStandard = 0;
};

// Holds column names, not values. The currency amount is read from the same amount name with Cur
// before it, so an element added to the table needs both columns in maliyet.
struct ElementColumns {
    std::string_view amount;
    std::string_view account;
    int slot;
};

/// The elements that both variants reflect, in their order. Labour 1 is the labour that labour 2 is not, at the
/// standard of all labour.
constexpr std::array<ElementColumns, 7> commonElements{{{"Ambalaj", "AmbalajYans", 0},
                                                        {"Iscilik", "IsciYans1", 1},
                                                        {"Iscilik2", "IsciYans2", 2},
                                                        {"Enerji", "EnerjiYans", 2},
                                                        {"Amortisman", "AmortYans", 3},
                                                        {"YardSer", "YardSerYans", 2},
                                                        {"Yedekp", "YedParcaYans", 2}}};

/// The cost elements of a group's row. Columns of the group are read with the prefix; the standard row, when
/// given, gives the standards.
class GroupElements {
public:
    // The rows and the prefix are kept by reference, so they must outlive this object and the rows
    // must not be moved on while it is in use.
    GroupElements(CostRun& run, const TXKavSet& costs, const TXKavSet& group, std::string_view prefix)
        : run_{run}, costs_{costs}, group_{group}, prefix_{prefix} {}

    // Where the production line is posted, the raw material counts as 0 here. The element still
    // stays first in the list, a place that detailedElements relies on.
    double raw() const { return run_.switches().postsProductionLine ? 0 : amountIn(costs_, "Hamstut"); }
    double fxRaw() const { return run_.switches().postsProductionLine ? 0 : amountIn(costs_, "CurHamstut"); }

    /// The elements from the raw material on, with the standards of the row when there is one.
    std::vector<Element> elements(const TXKavSet* standards) const {
        std::vector<Element> list;
        list.push_back(element("IlkMadMalzYans", 0, raw(), fxRaw(), standards, "Hamstut"));
        for (const auto& columns : commonElements) list.push_back(common(columns, standards));
        for (int other = 1; other <= 5; ++other) {
            // The company names its other expenses in the cost parameters. One without a name gets
            // no element, so it is neither reflected nor added to the group's amounts.
            if (trim(run_.costParameters()[fmt::format("MalGider_{}", other)].AsString()).empty()) continue;
            const auto column = fmt::format("MalGider{}", other);
            list.push_back(element(fmt::format("MalGider{}_Yans", other), 2, amountIn(costs_, column),
                                   amountIn(costs_, "Cur" + column), standards, column));
        }
        return list;
    }

    std::string account(std::string_view column) const {
        return trim(group_[std::string{prefix_} + std::string{column}].AsString());
    }

private:
    Element common(const ElementColumns& columns, const TXKavSet* standards) const {
        const std::string column{columns.amount};
        double amount = amountIn(costs_, column);
        double fxAmount = amountIn(costs_, "Cur" + column);
        // The Iscilik column holds all labour, so labour 2 is taken out to keep it from being
        // counted twice. With 1000 in all and 300 of labour 2, this element is 700 and the next
        // one 300.
        if (column == "Iscilik") {
            amount -= amountIn(costs_, "Iscilik2");
            fxAmount -= amountIn(costs_, "CurIscilik2");
        }
        return element(columns.account, columns.slot, amount, fxAmount, standards, column);
    }

    Element element(std::string_view account, int slot, double amount, double fxAmount, const TXKavSet* standards,
                    const std::string& column) const {
        Element element{.account = this->account(account), .slot = slot, .amount = amount, .fxAmount = fxAmount};
        // Without a standard row both standards stay 0, which the standard variant then treats as
        // a cost that is wholly difference.
        if (standards) {
            element.standard = amountIn(*standards, column);
            element.fxStandard = amountIn(*standards, "Cur" + column);
        }
        return element;
    }

    CostRun& run_;
    const TXKavSet& costs_;
    const TXKavSet& group_;
    std::string_view prefix_;
};

/// A group's costs as the detailed variant sums them: four slots, and the totals of the elements whose cost is
/// positive and of those whose cost is not.
struct GroupTotals {
    std::array<double, 4> slots{};
    std::array<double, 4> fxSlots{};
    double positive = 0;
    double nonPositive = 0;
    double fxPositive = 0;
    double fxNonPositive = 0;
};

void YansitmaTopla(WorkingRows& working, GroupTotals& totals, const std::string& mainGroup, const std::string& group,
                   const Element& element, bool slots) {
    // A cost is reflected with the opposite sign. An amount of 100 becomes -100, a credit to the
    // reflection account, and adds 100 to the positive total. An amount of -30 becomes a debit of
    // 30 and adds -30 to the other total.
    const double reflected = -element.amount;
    const double fx = element.fxAmount;
    if (slots) {
        totals.slots[static_cast<std::size_t>(element.slot)] += element.amount;
        totals.fxSlots[static_cast<std::size_t>(element.slot)] += fx;
    }
    if (reflected < 0)
        totals.positive += std::abs(reflected);
    else
        totals.nonPositive -= reflected;
    // The currency total is chosen by the currency amount's own sign, which need not agree with
    // that of the local amount.
    if (fx > 0)
        totals.fxPositive += fx;
    else
        totals.fxNonPositive += fx;
    // This check comes after the sums, so a currency amount without a local one still counts in
    // the group's totals, though nothing is reflected for it.
    if (reflected == 0) return;
    // An element without an account goes to a placeholder made from the group's code, so its
    // amount stays visible in the postings instead of being lost.
    const auto account = element.account.empty() ? reflectionPlaceholder(group) : element.account;
    // Groups of the main group that share an account add up in one row. The side is part of the
    // key, so debits and credits on one account stay apart.
    working[{mainGroup, account, "", reflected > 0 ? debitSide : creditSide}].add(reflected, 0, fx);
}

// Raises just the last character, with no carry into the one before it; an empty account stays
// empty.
std::string nextCharacter(std::string account) {
    if (!account.empty()) account.back() = static_cast<char>(account.back() + 1);
    return account;
}

// The lines of one cost group, which share its code, its produced quantity and the sequence
// number.
struct GroupEntry {
    CostEntryWriter& entries;
    std::string group;
    double production;
    int sequence;

    void post(const std::string& code, double amount, double fxAmount, CostMessage failure) const {
        entries.write({.code = code,
                       .description = group + ": GRUBU MALİYET",
                       .amount = amount,
                       .fxAmount = fxAmount,
                       .quantity = production,
                       .failureText = failureText(failure, group)},
                      sequence);
    }
};

// In the four-slot mode the slots hold every element, those whose cost is not positive too, so their total is not
// posted again.
void postDetailedGroup(const GroupEntry& entry, const GroupTotals& totals, const std::string& semiFinished,
                       bool slots) {
    // The slots go to four neighbouring accounts. A base account ending in 1 gives accounts ending
    // in 1, 2, 3 and 4. The account moves on even when a slot is 0 and writes nothing, so a slot's
    // account does not depend on the other amounts.
    if (slots) {
        auto code = semiFinished;
        for (std::size_t slot = 0; slot < totals.slots.size(); ++slot) {
            entry.post(code, totals.slots[slot], totals.fxSlots[slot], CostMessage::groupCostLineFailed);
            code = nextCharacter(code);
        }
        return;
    }
    // Costs above zero are debited in one line and the rest credited in a second, not netted.
    // Elements of 100, 50 and -30 give a debit of 150 and a credit of 30.
    entry.post(semiFinished, totals.positive, totals.fxPositive, CostMessage::groupCostLineFailed);
    entry.post(semiFinished, totals.nonPositive, std::abs(totals.fxNonPositive), CostMessage::groupCostLineFailed);
}

/// From semi-finished production to finished goods: a credit and a debit of the same amounts.
void postTransfer(const GroupEntry& entry, const std::string& from, const std::string& to, double amount,
                  double fxAmount, CostMessage toFailure) {
    // The two lines cancel each other, so a transfer moves cost between the accounts without
    // changing the sum of the entries.
    entry.post(from, -amount, -fxAmount, CostMessage::groupCostLineFailed);
    entry.post(to, amount, fxAmount, toFailure);
}

// Takes the totals by value, so the additions below change the transfer alone and not the caller's
// figures.
void transferFinished(CostRun& run, const GroupEntry& entry, const TXKavSet& costs, const GroupElements& group,
                      GroupTotals totals, bool slots) {
    // In the four-slot mode the semi-finished consumption is already among the elements, and
    // adding it again would move it twice. Otherwise it is added here, unless the production line
    // is posted. Totals of 150 and -30 with a consumption of 40 give a transfer of 160.
    if (!run.switches().postsProductionLine && !slots) {
        const double semi = amountIn(costs, "YarimSarf");
        const double fxSemi = amountIn(costs, "CURYarimSarf");
        (semi > 0 ? totals.positive : totals.nonPositive) += semi;
        (fxSemi > 0 ? totals.fxPositive : totals.fxNonPositive) += fxSemi;
    }
    // The raw material is read straight from the row, because raw() gives 0 while the production
    // line is posted and the totals then lack it.
    if (run.switches().productionLineOnly710) {
        totals.positive += amountIn(costs, "Hamstut");
        totals.fxPositive += amountIn(costs, "CurHamstut");
    }
    const auto standIn = group.account(semiFinishedStandInColumn);
    postTransfer(entry, standIn.empty() ? group.account("YariMamulHesKod") : standIn, group.account("MamulHesKod"),
                 totals.positive + totals.nonPositive, totals.fxPositive + totals.fxNonPositive,
                 CostMessage::groupCostLineFailed);
}

// Must run after the last group has been added, since the sums are complete only then. The
// description is made from the account, which lets the standard variant tell its two kinds of row
// apart. No quantity is given, so it is 0.
void postReflections(CostEntryWriter& entries, const WorkingRows& working, int sequence,
                     const std::function<std::string(const std::string&)>& description) {
    for (const auto& [key, sums] : working.rows())
        entries.write({.code = key.account,
                       .description = description(key.account),
                       .amount = sums.amount,
                       .fxAmount = sums.fxAmount,
                       .failureText = failureText(CostMessage::costLineFailed, key.account)},
                      sequence);
}

// The group's columns are renamed with GRP because GroupElements looks them up under that prefix.
// An account column for a new element has to be added here too. The inner join leaves out cost
// rows whose code has no group.
SqlText detailedCostQuery(const CostRun& run, std::string_view mainGroup) {
    return sql("select MAL.*,GRP.AmbalajYans GRPAmbalajYans, GRP.AmortYans GRPAmortYans, GRP.EnerjiYans GRPEnerjiYans, "
               "GRP.GrupKod GRPGrupKod, GRP.IlkMadMalzYans GRPIlkMadMalzYans,GRP.IsciYans1 GRPIsciYans1, GRP.IsciYans2 "
               "GRPIsciYans2, GRP.MalGider1_Yans GRPMalGider1_Yans,GRP.MalGider2_Yans GRPMalGider2_Yans, "
               "GRP.MalGider3_Yans GRPMalGider3_Yans, GRP.MalGider4_Yans GRPMalGider4_Yans, GRP.MalGider5_Yans "
               "GRPMalGider5_Yans, GRP.MamulHesKod GRPMamulHesKod, GRP.Tur GRPTur, GRP.YardSerYans "
               "GRPYardSerYans,GRP.YariMamulHesKod GRPYariMamulHesKod,GRP.Yedek4 GRPYedek4, GRP.YedParcaYans "
               "GRPYedParcaYans\r\nfrom maliyet MAL\r\nINNER JOIN MALIGRUP GRP ON (GRP.GRUPKOD = MAL.KOD)\r\n"
               "where (MAL.tarih={}) and (MAL.anakod={})",
               periodKey(run), mainGroup);
}

/// The detailed variant's elements: the semi-finished consumption first in the four-slot mode, the by-products
/// after the raw material where they are reflected.
std::vector<Element> detailedElements(const TXKavSet& row, const GroupElements& group, bool slots, bool byProducts) {
    auto elements = group.elements(nullptr);
    const auto materials = group.account("IlkMadMalzYans");
    // By-products go in at position 1, right behind the raw material. This has to come before the
    // insertion below, which shifts the list by one. Their amount is a unit price times the
    // production, so 2 for each of 300 units gives 600.
    if (byProducts) {
        const double production = amountIn(row, "Uretmik");
        elements.insert(elements.begin() + 1, Element{.account = materials,
                                                      .amount = amountIn(row, "ORTSFIAT") * production,
                                                      .fxAmount = amountIn(row, "CURORTSFIAT") * production});
    }
    // In the four-slot mode the consumed semi-finished goods become an element of their own,
    // reflected to the raw material's account. No slot is set, so they land in slot 0, as do the
    // by-products.
    if (slots)
        elements.insert(elements.begin(), Element{.account = materials,
                                                  .amount = amountIn(row, "YarimSarf"),
                                                  .fxAmount = amountIn(row, "CURYarimSarf")});
    return elements;
}

/// A cost group's code, trimmed, and the first letter of its type.
struct GroupKind {
    std::string code;
    std::string type;
    // The type is raised to capitals first, so its case in the table does not matter to the
    // comparisons with A, M and Y.
    char kind() const { return firstLetter(upperAscii(type)); }
};

/// Of MALIGRUP, or of its columns prefixed GRP in a row that joins them.
GroupKind groupKind(const TXKavSet& row, bool prefixed) {
    static const RecordTable<GroupKind> joined{{"GRPGrupKod", &GroupKind::code}, {"GRPTur", &GroupKind::type}};
    static const RecordTable<GroupKind> own{{"grupkod", &GroupKind::code}, {"tur", &GroupKind::type}};
    GroupKind group;
    (prefixed ? joined : own).load(row, group);
    group.code = trim(group.code);
    return group;
}

} // namespace

// The production debit is written inside the loop, ahead of the group's transfer, and the
// reflections once after it. The byProducts argument takes effect when it is exactly "E".
void GrupMaliyetDetayliMuhasebelestir(CostEntryWriter& entries, std::string_view mainGroup, int sequence,
                                      std::string_view byProducts) {
    auto& run = entries.run();
    IlerlemeBildir(run, ProgressKind::text, MaliyetMesaji(CostMessage::groupCostPosting) + std::string{mainGroup});
    const bool slots = run.switches().semiFinishedSlots;
    const std::string main{mainGroup};
    WorkingRows working;
    TXQuery rows;
    for (auto& row : rows.rows(detailedCostQuery(run, mainGroup))) {
        const auto read = groupKind(row, true);
        const auto& group = read.code;
        const char kind = read.kind();
        // The joined row serves as both the cost row and the group row, and the prefix tells the
        // two sets of columns apart.
        const GroupElements elements{run, row, row, "GRP"};
        // By-products are reflected just for groups of type A, and only in the four-slot mode.
        const bool reflectsByProducts = byProducts == "E" && kind == 'A' && slots;
        GroupTotals totals;
        for (const auto& element : detailedElements(row, elements, slots, reflectsByProducts))
            YansitmaTopla(working, totals, main, group, element, slots);
        const GroupEntry entry{entries, group, amountIn(row, "Uretmik"), sequence};
        postDetailedGroup(entry, totals, elements.account("YariMamulHesKod"), slots);
        // Groups of type M alone pass their cost on to the finished goods account. For the others
        // it stays where postDetailedGroup put it.
        if (kind == 'M') transferFinished(run, entry, row, elements, totals, slots);
    }
    postReflections(entries, working, sequence, [&](const std::string&) { return main + ": ANA GRUP MALİYET YANS."; });
}

namespace {

/// The standard and its difference, each on its side of the standard's sign.
void YansitmaStandart(WorkingRows& working, const std::string& mainGroup, const std::string& group,
                      const Element& element, double production) {
    const double reflected = -element.amount;
    // Skips an element that has neither an actual cost nor a standard, so no empty rows are made
    // for it.
    if (std::abs(reflected) + element.standard == 0) return;
    // The standard is per produced unit. At 5 a unit and 100 produced it is 500; with an actual
    // cost of 530, this account is credited 500 and the difference account 30.
    const double standard = element.standard * production;
    const double fxStandard = element.fxStandard * production;
    // A standard of 0 counts as the credit side. The actual cost then goes into the difference row
    // as a whole.
    const char side = -standard > 0 ? debitSide : creditSide;
    const auto account = element.account.empty() ? reflectionPlaceholder(group) : element.account;
    working[{mainGroup, account, "", side}].add(-standard, 0, fxStandard);
    auto differenceAccount = account;
    // The difference account is the reflection account with its third character set to 2, so
    // 731.01 gives 732.01. An account shorter than three characters stays as it is, and the
    // standard and the difference then meet in one row.
    if (differenceAccount.size() >= 3) differenceAccount[2] = '2';
    // The key keeps the standard's side even when the difference has the other sign. With a
    // standard of 500 and an actual cost of 480, the row gets +20 under the credit side, and the
    // writer makes a debit of it by its sign.
    working[{mainGroup, differenceAccount, "", side}].add(standard - std::abs(reflected), 0,
                                                          element.fxAmount - fxStandard);
}

// Opens the caller's query on the group's standard row. When this gives false there is none, and
// the query must not be used as a source of standards.
bool standardRowOf(TXQuery& standards, std::string_view group) {
    return standards.OpenSQL(sql("select * from maliyet\r\nwhere (tarih={}) and (kod={})", standardCostKey(), group));
}

/// The actual amounts of the group entry: the currency amount takes all five other expenses, named or not.
std::pair<double, double> actualCost(CostRun& run, const TXKavSet& row, const std::vector<Element>& elements) {
    double amount = 0;
    double fxAmount = 0;
    for (const auto& element : elements) {
        amount += element.amount;
        fxAmount += element.fxAmount;
    }
    for (int other = 1; other <= 5; ++other) {
        const bool named = !trim(run.costParameters()[fmt::format("MalGider_{}", other)].AsString()).empty();
        // Named expenses came in with the elements above, so just the unnamed ones are added here
        // and none is counted twice.
        if (!named) fxAmount += amountIn(row, fmt::format("CurMalGider{}", other));
    }
    return {amount, fxAmount};
}

} // namespace

// The group entry carries the actual cost, while its counterpart is split into standard and
// difference. For a cost of 530 with a standard of 500, the debit of 530 meets credits of 500 and
// 30.
void GrupMaliyetStandartMuhasebelestir(CostEntryWriter& entries, std::string_view mainGroup, int sequence) {
    auto& run = entries.run();
    IlerlemeBildir(run, ProgressKind::text, MaliyetMesaji(CostMessage::groupCostPosting) + std::string{mainGroup});
    const std::string main{mainGroup};
    WorkingRows working;
    TXQuery rows;
    for (auto& row :
         rows.rows(sql("select * from maliyet\r\nwhere (tarih={}) and (anakod={})", periodKey(run), mainGroup))) {
        TXQuery groupRow;
        // Without a group row there are no accounts to post to, so the cost row is passed over.
        if (!groupRow.OpenSQL(sql("select * from maligrup\r\nwhere grupkod={}", trim(row["Kod"].AsString())))) continue;
        const auto read = groupKind(groupRow, false);
        const auto& group = read.code;
        TXQuery standards;
        // The standard row has to be opened before the elements are read, because they copy their
        // standards from it.
        const bool hasStandard = standardRowOf(standards, group);
        const GroupElements groupElements{run, row, groupRow, ""};
        const auto elements = groupElements.elements(hasStandard ? &standards : nullptr);
        const double production = amountIn(row, "uretmik");
        for (const auto& element : elements) YansitmaStandart(working, main, group, element, production);
        const auto [amount, fxAmount] = actualCost(run, row, elements);
        const GroupEntry entry{entries, group, production, sequence};
        entry.post(groupElements.account("YariMamulHesKod"), amount, fxAmount, CostMessage::groupCostLineFailed);
        // Semi-finished groups end here and keep their cost on the semi-finished account. Groups
        // of other types go on to the transfer.
        if (read.kind() == 'Y') continue;
        double moved = amount;
        double fxMoved = fxAmount;
        // The semi-finished consumption is not among the elements, so it is added to what moves
        // on. A group cost of 530 with a consumption of 70 moves 600.
        if (!run.switches().postsProductionLine) {
            moved += amountIn(row, "YarimSarf");
            fxMoved += amountIn(row, "CurYarimSarf");
        }
        // As in the detailed variant, this brings in the raw material that raw() leaves out while
        // the production line is posted.
        if (run.switches().productionLineOnly710) {
            moved += amountIn(row, "Hamstut");
            fxMoved += amountIn(row, "CurHamstut");
        }
        postTransfer(entry, groupElements.account("YariMamulHesKod"), groupElements.account("MamulHesKod"), moved,
                     fxMoved, CostMessage::costLineFailed);
    }
    postReflections(entries, working, sequence, [&](const std::string& account) {
        // The third character tells the rows apart, as YansitmaStandart writes a 2 there for the
        // difference. This works for reflection accounts that have a 1 in that place; others are
        // labelled as difference. The writer cuts the " R:" ending from the stored text.
        const bool standard = account.size() >= 3 && account[2] == '1';
        return main + ": " + (standard ? "MALİYET YANS. STAN R:STAN" : "MALİYET YANS. FARK R:FARK");
    });
}

} // namespace talvoren
