/*
 * Collects the material consumption of one main group for a period. Each movement read is given a
 * target code and a kind; the amounts go to the target's cost columns and to a detail record by
 * item and target. Movements booked to the main group itself wait in the detail as kind 'A' until
 * all rows are in, and are then spread over the direct consumers if the switches ask for it. Both
 * accumulators are written at the end, so the spread amounts are saved together with the direct
 * ones.
 */
#include "costing/loop/consumption_collection.hpp"

#include "core/data/record_table.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "costing/loop/cost_caches.hpp"
#include "costing/run/column_letter.hpp"
#include "costing/run/consumption_accumulator.hpp"
#include "costing/run/cost_code_accumulator.hpp"
#include "costing/run/filters.hpp"
#include "costing/run/progress.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

// The working state of one collection: collect fills costs and detail row by row, the spread then
// changes both, and HammaddeSarflariniTopla writes them. The references must outlive it.
struct Collection {
    CostRun& run;
    CostCaches& caches;
    const ConsumptionScope& scope;
    TMaliyetEngine costs;
    TMaliSarfEngine detail;
};

std::string productionLineMark(CostRun& run) {
    return run.settings().productionLine;
}

SqlText consumptionOfGroup(const ConsumptionScope& scope) {
    auto condition = scope.branch > 0 ? sql("(sthar.sube_kodu={}) and ", scope.branch) : SqlText{};
    // In SQL a comparison of NULL with 'M' is not true, so movements without an order type need
    // the explicit null test or they would drop out.
    condition += sql("(sthar.sthar_gckod={}) and (sthar.sthar_htur={}) and ((sthar.sthar_sip_turu<>'M') or "
                     "(sthar.sthar_sip_turu is null)) and (sthar.sthar_carikod={})",
                     'C', 'C', scope.mainGroup);
    if (scope.warehouse > 0) condition += sql(" and (sthar.depo_kodu={})", scope.warehouse);
    return condition;
}

SqlText productionLineTransfers(CostRun& run, const ConsumptionScope& scope) {
    const int central = run.settings().centralWarehouse;
    // The two comparisons of constants work as switches inside the query: unless the letter is 'E'
    // and the main group is productionLineGroup, the whole condition is false and adds no rows.
    // The test for a central warehouse above 0 keeps an unset one from matching movements of
    // warehouse 0.
    return sql("(sthar.sthar_htur={}) and ( 'E' = {}) and ((sthar.sthar_aciklama={}) or (({}>0) and "
               "(sthar.depo_kodu={}))) and ({}={})",
               'B', std::string(1, switchLetter(run.switches().postsProductionLine)), productionLineMark(run), central,
               central, scope.mainGroup, productionLineGroup);
}

SqlText movements(CostRun& run, const ConsumptionScope& scope) {
    const auto period = DonemSql(run);
    // Both kinds of movement are read in one select joined by OR, so a movement that meets both
    // conditions comes once and is not booked twice.
    return sql("select sthar.stok_kodu as stok_kodu,sthar_gckod,sthar_htur,sthar_aciklama,sthar.depo_kodu as "
               "depo_kodu,sthar_sip_turu,sthar_nf,sthar_gcmik,firma_dovmal,stsabit.stok_adi as "
               "stok_adi,stsabitek.mgrup as mgrup,stsabitek.tur as tur from sthar{0},stsabit{0},stsabitek{0} where "
               "(sthar.stok_kodu=stsabit.stok_kodu) and (sthar.stok_kodu=stsabitek.stok_kodu){1} and "
               "(sthar.sthar_tarih between {2} and {3}) AND (({4}) or ({5}))",
               NoLockHint(), SubeFiltresi(run), period.start, period.end, consumptionOfGroup(scope),
               productionLineTransfers(run, scope));
}

/// A row of movements.
struct Movement {
    std::string item;
    std::string itemName;
    std::string description; ///< The product's line, or the cost code a movement is booked to.
    std::string direction;
    std::string costGroup;
    std::int32_t warehouse = 0;
    double quantity = 0;
    double price = 0;
    double currencyPrice = 0;
};

const RecordTable<Movement>& movementColumns() {
    using M = Movement;
    static const RecordTable<M> table{
        {"stok_kodu", &M::item},        {"stok_adi", &M::itemName}, {"sthar_aciklama", &M::description},
        {"sthar_gckod", &M::direction}, {"mgrup", &M::costGroup},   {"depo_kodu", &M::warehouse},
        {"sthar_gcmik", &M::quantity},  {"sthar_nf", &M::price},    {"firma_dovmal", &M::currencyPrice},
    };
    return table;
}

// Where a movement is booked. Kind 'S' is the cost code of the product line in the description,
// 'G' a cost code named there directly, 'A' the main group as a whole, and 'U' a production-line
// transfer kept under its description.
struct Target {
    std::string code;
    char kind = 'S';
    double quantity = 0;
};

/// Production-line transfers of the central branch or warehouse belong to the production-line group alone.
bool isProductionLineTransfer(Collection& work, const Movement& movement) {
    const int central = work.run.settings().centralWarehouse;
    return work.run.switches().postsProductionLine && (trim(movement.description) == productionLineMark(work.run) ||
                                                       (central > 0 && central == movement.warehouse));
}

// Items of type 'A', 'M' or 'Y' remain consumption of the product even in a production-line
// transfer. The exception is a cost group beginning with X at a company whose name has the tested
// prefix; both tests ignore letter case.
bool staysProductConsumption(const TXKavSet& row, const Movement& movement) {
    const char type = columnLetter(row, "tur", 'Z');
    if (type != 'A' && type != 'M' && type != 'Y') return false;
    return !(upperAscii(movement.costGroup).starts_with("X") && upperTurkish(session().FirmaAdi).starts_with("VARZ"));
}

Target targetOf(Collection& work, const TXKavSet& row, const Movement& movement) {
    Target target{.quantity = movement.quantity};
    const auto description = trim(movement.description);
    // Order types 'A' and 'G' name their target themselves and are settled before the item cache
    // is asked; for the others the description is taken as an item whose cost code is looked up.
    switch (columnLetter(row, "sthar_sip_turu", ' ')) {
    case 'A': return {work.scope.mainGroup, 'A', target.quantity};
    case 'G': return {description, 'G', target.quantity};
    default: break;
    }
    target.code = work.caches.items.KayitAl(description, work.scope.branch).group;
    if (!isProductionLineTransfer(work, movement) || staysProductConsumption(row, movement)) return target;
    if (work.scope.mainGroup != productionLineGroup) return target;
    target.kind = 'U';
    target.code = description;
    // Transfers are read in both directions, so receipts count against issues: 10 issued and 4
    // received leave a consumption of 6.
    if (trim(movement.direction) == "G") target.quantity = -target.quantity;
    return target;
}

void collect(Collection& work, const TXKavSet& row) {
    Movement movement;
    movementColumns().load(row, movement);
    const auto target = targetOf(work, row, movement);
    // A description that is blank or leads to no cost code leaves the target empty, and the
    // movement is then booked nowhere.
    if (target.code.empty()) return;
    const double price = movement.price;
    const double currencyPrice = movement.currencyPrice;
    // Consumption of the main group as a whole belongs to no single cost code yet; it reaches the
    // cost columns through AnaGrupSarfiniDagit.
    if (target.kind != 'A')
        KodMaliyetineEkle(work.costs, target.code, columnLetter(row, "tur", 'Z'), currencyPrice, price,
                          target.quantity);
    // Before the last phase the detail serves as the basis of the spread, so without a spread it
    // is left out. Records of kind 'A' are kept in every phase.
    if (!AnaGrupSarfiDagitilsinMi(work.run, work.scope.mainGroupLevel) && !work.scope.lastPhase && target.kind != 'A')
        return;
    auto& record = work.detail.KayitAl(movement.item, target.code);
    // What went out and came back in decimals must come to nothing, or the record is written.
    record.SARFMIK = RoundDecimal(10, record.SARFMIK + target.quantity);
    record.SARFTUT += price * target.quantity;
    record.CURSARFTUT += currencyPrice * target.quantity;
    record.HAMADI = leftText(movement.itemName, 30);
    // Kind 'S' is stored as 'G', so both forms of direct consumption count as the basis of the
    // spread, while 'A' and 'U' stay outside it.
    record.CIKIS = target.kind == 'S' ? 'G' : target.kind;
}

bool sameItem(const Consumption& one, const Consumption& other) {
    return upperTurkish(one.HAMKOD.str()) == upperTurkish(other.HAMKOD.str());
}

double KodSarfMiktari(const std::vector<Consumption>& records, const Consumption& of) {
    double quantity = 0;
    for (const auto& record : records)
        if (record.CIKIS == 'G' && sameItem(record, of)) quantity += record.SARFMIK;
    return quantity;
}

/// The consumption booked to the main group goes to the cost codes that consumed the same item, by their quantities.
void AnaGrupSarfiniDagit(Collection& work, Consumption& mainGroupRecord, double direct) {
    // Taken before the quantity is cleared; the caller has made sure that neither it nor direct is
    // 0. With 100 units worth 500 and direct consumers of 30 and 10, direct is 40 and the shares
    // are 75 and 25: the records rise to 105 and 35 units, and their amounts by 375 and 125.
    const double quantity = mainGroupRecord.SARFMIK;
    const double unitPrice = mainGroupRecord.SARFTUT / quantity;
    const double currencyUnitPrice = mainGroupRecord.CURSARFTUT / quantity;
    // The quantity moves to the consumers' records below; left here as well, it would count twice
    // in the detail.
    mainGroupRecord.SARFMIK = 0;
    const char type = work.caches.items.KayitAl(mainGroupRecord.HAMKOD.str(), work.scope.branch).kind;
    for (auto& record : work.detail.Kayitlar()) {
        if (record.CIKIS != 'G' || !sameItem(record, mainGroupRecord)) continue;
        // The divisor is the total from before the spread, so raising one record does not change
        // the share of the next.
        const double share = record.SARFMIK / direct * quantity;
        record.SARFMIK += share;
        record.SARFTUT += share * unitPrice;
        record.CURSARFTUT += share * currencyUnitPrice;
        // The cost columns get just the added share, because the direct part was booked when its
        // movement was read.
        KodMaliyetineEkle(work.costs, record.MAMKOD.str(), type, currencyUnitPrice, unitPrice, share);
    }
}

void AnaGrupSarflariniDagit(Collection& work) {
    auto& records = work.detail.Kayitlar();
    for (std::size_t at = 0; at < records.size(); ++at) {
        auto& record = records[at];
        if (record.CIKIS != 'A' || record.SARFMIK == 0) continue;
        // If no cost code consumed the item directly there is no basis for shares, and the record
        // keeps its quantity under the main group.
        if (const double direct = KodSarfMiktari(records, record); direct != 0)
            AnaGrupSarfiniDagit(work, record, direct);
    }
}

} // namespace

void KodMaliyetineEkle(TMaliyetEngine& costs, std::string_view code, char itemType, double currencyPrice, double price,
                       double quantity) {
    // The record is fetched before the type is looked at; a type outside the cases, such as the
    // fallback 'Z', adds no amount to it. A negative quantity lowers the column.
    auto& record = costs.KayitAl(code);
    switch (itemType) {
    case 'D':
    case 'I':
    case 'T':
        record.HAMSTUT += quantity * price;
        record.CURHAMSTUT += quantity * currencyPrice;
        break;
    case 'B':
        record.AMBALAJ += quantity * price;
        record.CURAMBALAJ += quantity * currencyPrice;
        break;
    case 'A':
    case 'M':
    case 'Y':
        record.YARIMSARF += quantity * price;
        record.CURYARIMSARF += quantity * currencyPrice;
        break;
    default: break;
    }
}

bool AnaGrupSarfiDagitilsinMi(CostRun& run, bool flag) {
    return flag && run.switches().distributesConsumption;
}

void HammaddeSarflariniTopla(CostRun& run, CostCaches& caches, const ConsumptionScope& scope) {
    IlerlemeBildir(run, ProgressKind::text, scope.mainGroup);
    Collection work{
        .run = run, .caches = caches, .scope = scope, .costs = TMaliyetEngine{run.settings().byProductElement}};
    TXQuery rows;
    for (const auto& row : rows.rows(movements(run, scope))) collect(work, row);
    // The spread has to wait for the last movement, since the shares rest on the complete direct
    // quantities, and has to precede both writes, since it changes both accumulators.
    if (AnaGrupSarfiDagitilsinMi(run, scope.mainGroupLevel)) AnaGrupSarflariniDagit(work);
    if (!work.detail.Kayitlar().empty()) work.detail.Yaz(run.period().key, scope.lastPhase);
    work.costs.Yaz(run.period().key);
}

} // namespace talvoren
