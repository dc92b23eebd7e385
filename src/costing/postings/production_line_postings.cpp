#include "core/data/record_table.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "costing/postings/consumption_postings.hpp"
#include "costing/postings/posting_sources.hpp"
#include "costing/run/progress.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

namespace talvoren {
namespace {

bool onlyMaterial(CostRun& run) {
    return run.switches().productionLineOnly710;
}

/// Adds the amount to the row of the account and side, in both currencies; the quantity only where it is counted.
void addTo(WorkingRows& working, std::string_view mainGroup, const std::string& account, char side,
           const ConsumedAmounts& consumed, bool withQuantity) {
    const double sign = side == debitSide ? 1 : -1;
    working[{std::string{mainGroup}, account, "", side}].add(
        sign * consumed.amount, withQuantity ? consumed.quantity : 0, sign * consumed.fxAmount);
}

void postRows(CostEntryWriter& entries, const WorkingRows& working, const std::string& description, CostMessage failure,
              int sequence) {
    for (const auto& [key, sums] : working.rows())
        entries.write({.code = key.account,
                       .description = description,
                       .amount = sums.amount,
                       .fxAmount = sums.fxAmount,
                       .quantity = sums.quantity,
                       .failureText = failureText(failure, key.account)},
                      sequence);
}

SqlText groupConsumptionRows(CostRun& run) {
    return sql("select * from malisarf\r\nwhere (cikis='G') and \r\n(sarfmik<>0) and (sarftut<>0) and\r\n(tarih={})",
               periodKey(run));
}

/// The producing group of a consumption, when it belongs to the main group.
struct Producer {
    char kind = ' ';
    std::string finished;
    std::string semiFinished;
};

/// The columns of a producing group as MALIGRUP holds them.
struct ProducerColumns {
    std::string type;
    std::string finished;
    std::string semiFinished;
};

std::optional<Producer> producerOf(std::string_view group, std::string_view mainGroup) {
    TXQuery query;
    if (!query.OpenSQL(sql("select grupkod,tur,anakod,yarimamulheskod,MAMULTRANSHESAP,mamulheskod from maligrup\r\n"
                           "where (grupkod={}) and \r\n(anakod={})",
                           group, mainGroup)))
        return std::nullopt;
    using P = ProducerColumns;
    static const RecordTable<P> columns{
        {"tur", &P::type}, {"mamulheskod", &P::finished}, {"yarimamulheskod", &P::semiFinished}};
    ProducerColumns read;
    columns.load(query, read);
    return Producer{firstLetter(upperAscii(read.type)), trim(read.finished), trim(read.semiFinished)};
}

/// Some companies keep the products of their 'X' groups on the production line's accounts.
bool postedAsMaterial(const ItemCostKind& item) {
    return !item.isProduct() || (item.group.starts_with('X') && session().FirmaAdi.starts_with("VARZ"));
}

struct LineAccounts {
    std::string credit;
    std::string debit;
};

LineAccounts productAccounts(const ItemCostKind& item, const Producer& producer) {
    TXQuery group;
    if (!group.OpenSQL(sql("select tur, MAMULTRANSHESAP, mamulheskod,yarimamulheskod from maligrup\r\nwhere grupkod={}",
                           item.group)))
        return {};
    return {item.kind == 'Y' ? trim(group["yarimamulheskod"].AsString()) : MamulHesabiAl(group),
            producer.kind == 'Y' ? producer.semiFinished : producer.finished};
}

LineAccounts materialAccounts(CostEntryWriter& entries, std::string_view stockCode, const ItemCostKind& item,
                              const Producer& producer) {
    const auto detail = itemDetailAccounts(entries, stockCode);
    if (!detail) return {};
    const auto line = productionLineAccounts(entries.run(), *detail);
    if (onlyMaterial(entries.run())) return {line.reflection, producer.semiFinished};
    return {line.semiFinished, item.kind == 'Y' ? producer.semiFinished : producer.finished};
}

} // namespace

void UretimHattiMuhasebelestir(CostEntryWriter& entries, std::string_view lineCode, int sequence) {
    auto& run = entries.run();
    IlerlemeBildir(run, ProgressKind::text, MaliyetMesaji(CostMessage::productionLinePosting) + std::string{lineCode});
    const bool all = !onlyMaterial(run);
    WorkingRows working;
    TXQuery rows;
    for (const auto& row : rows.rows(sql("select * from malisarf\r\nwhere (cikis='U') and \r\n(sarfmik<>0) and "
                                         "(sarftut<>0) and\r\n(mamkod={}) and \r\n(tarih={})",
                                         lineCode, periodKey(run)))) {
        const auto item = trim(row["HAMKOD"].AsString());
        const auto consumed = consumedOf(row);
        for ([[maybe_unused]] const auto& kind : itemCostKinds(entries, item)) {
            const auto detail = itemDetailAccounts(entries, item);
            if (!detail) continue;
            const auto line = productionLineAccounts(run, *detail);
            addTo(working, lineCode, detail->purchase, creditSide, consumed, true);
            if (all) addTo(working, lineCode, line.semiFinished, debitSide, consumed, true);
            addTo(working, lineCode, line.material, debitSide, consumed, false);
            if (all) addTo(working, lineCode, line.reflection, creditSide, consumed, false);
        }
    }
    postRows(entries, working, "İMALAT HATTINA SARF", CostMessage::productionLineFailed, sequence);
}

void SarfUretimHattiMuhasebelestir(CostEntryWriter& entries, std::string_view mainGroup, int sequence) {
    auto& run = entries.run();
    IlerlemeBildir(run, ProgressKind::text,
                   MaliyetMesaji(CostMessage::productionLineConsumptionPosting) + std::string{mainGroup});
    if (!knownMainGroup(mainGroup, CostMessage::productionLineGroupMissing, ": ")) return;
    struct Consumption {
        std::string group;
        std::string item;
    };
    static const RecordTable<Consumption> columns{{"MamKod", &Consumption::group}, {"HamKod", &Consumption::item}};
    WorkingRows working;
    TXQuery rows;
    Consumption read;
    for (const auto& row : rows.rows(groupConsumptionRows(run))) {
        columns.load(row, read);
        const auto producer = producerOf(trim(read.group), mainGroup);
        if (!producer) continue;
        const auto stockCode = trim(read.item);
        const auto consumed = consumedOf(row);
        for (const auto& item : itemCostKinds(entries, stockCode)) {
            const auto accounts = postedAsMaterial(item) ? materialAccounts(entries, stockCode, item, *producer)
                                                         : productAccounts(item, *producer);
            addTo(working, mainGroup, accounts.credit, creditSide, consumed, true);
            addTo(working, mainGroup, accounts.debit, debitSide, consumed, true);
        }
    }
    postRows(entries, working, std::string{mainGroup} + ": A.GR.SARF", CostMessage::productionLineConsumptionFailed,
             sequence);
}

} // namespace talvoren
