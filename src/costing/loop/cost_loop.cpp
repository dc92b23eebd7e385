/*
 * Runs the cost calculation over the main groups listed in malisira: passes on the outside, groups
 * in sequence order inside them, and each group's own phases innermost. A phase collects
 * consumption, takes off by-products where the group asks for it, distributes or applies standard
 * costs, and then computes averages. The caches and the distribution totals are created once per
 * run and passed by reference through every step, so a step depends on what the earlier ones left
 * there. Yearly runs move the run's period while they work and rely on PeriodRestorer to put it
 * back.
 */
#include "costing/loop/cost_loop.hpp"

#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "costing/loop/average_costs.hpp"
#include "costing/loop/by_products.hpp"
#include "costing/loop/consumption_collection.hpp"
#include "costing/loop/cost_caches.hpp"
#include "costing/loop/cost_distribution.hpp"
#include "costing/loop/movement_cost_procedure.hpp"
#include "costing/loop/standard_costs.hpp"
#include "costing/period/period_quantities.hpp"
#include "costing/period/return_pricing.hpp"
#include "costing/run/column_letter.hpp"
#include "costing/run/cost_columns.hpp"
#include "costing/run/cost_messages.hpp"
#include "costing/run/cost_period.hpp"
#include "costing/run/filters.hpp"
#include "costing/run/phase_reset.hpp"
#include "costing/run/progress.hpp"
#include "costing/run/work_tables.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

// One main group's entry in the sequence. The two flags come from letter columns, so sequenceRows
// fills them itself and the column table leaves them out.
struct SequenceRow {
    std::string mainGroup;
    std::int16_t branch = 0;
    int phases = 1;
    std::int16_t warehouse = 0;
    bool mainGroupLevel = false;
    char byProducts = 'H';
};

const RecordTable<SequenceRow>& sequenceColumns() {
    using S = SequenceRow;
    static const RecordTable<S> table{
        {"anakod", &S::mainGroup},
        {"subeno", &S::branch},
        {"safhaadedi", &S::phases},
        {"depo", &S::warehouse},
    };
    return table;
}

std::vector<SequenceRow> sequenceRows(CostRun& run) {
    std::vector<SequenceRow> rows;
    // The join with MALIANAG drops sequence entries whose main group has no row there. Sirano
    // fixes the order of costing, which matters because later groups consume what earlier ones
    // produced.
    for (const auto& row : run.work().rows(sql("select sirano, malisira.anakod, subeno, safhaadedi,depo, "
                                               "hammad_sarf_anagr, MALIANAG.YEDEK8 FROM malisira{0},MALIANAG{0} WHERE "
                                               "malisira.anakod = malianag.anakod Order By Sirano",
                                               NoLockHint()))) {
        auto& group = rows.emplace_back();
        sequenceColumns().load(row, group);
        group.mainGroup = trim(group.mainGroup);
        // A group gets at least one phase: a stored 0 becomes 1, while 3 stays 3. Without this the
        // phase loop would skip the group entirely.
        group.phases = std::max(1, group.phases);
        group.mainGroupLevel = columnLetter(row, "hammad_sarf_anagr") == 'E';
        group.byProducts = columnLetter(row, hasByProductsColumn);
    }
    return rows;
}

/// What one phase of one main group works with.
struct Phase {
    // The members are references to objects owned by the callers, so a Phase must not outlive the
    // loop step that builds it.
    CostRun& run;
    CostCaches& caches;
    DistributionTotals& totals;
    const SequenceRow& group;
    int pass = 1;
    int phase = 1;

    // The last phase is the one whose rows are kept; collection, by-products and averages are told
    // about it as well.
    bool last() const { return phase == group.phases; }
};

/// Each branch keeps its own stock: the group's incoming totals are those of its branch.
bool refreshesIncoming(const Phase& at) {
    const auto& settings = at.run.settings();
    return !settings.stockIncludesBranches && !settings.fixedBranch && company().SubeSayisi() > 0 &&
           at.group.branch > 0;
}

void reportPhase(const Phase& at) {
    // The two numbers are the pass and the phase within it, not a phase and its total: the first
    // phase of the second pass shows "Safha 2/1".
    IlerlemeBildir(at.run, ProgressKind::phaseCounter, fmt::format("Safha {}/{}", at.pass, at.phase));
}

/// Collection, by-products and the distribution, or the standard costs.
void distribute(const Phase& at, bool standard) {
    const auto& group = at.group;
    // Collection comes first because the later steps work on the consumption that it gathers.
    HammaddeSarflariniTopla(at.run, at.caches,
                            {.mainGroup = group.mainGroup,
                             .branch = group.branch,
                             .mainGroupLevel = group.mainGroupLevel,
                             .lastPhase = at.last(),
                             .warehouse = group.warehouse});
    if (group.byProducts == 'E') YanUrunDus(at.run, at.caches, group.mainGroup, group.branch, at.last());
    reportPhase(at);
    // Only this choice differs between the two kinds of run. The distribution is told whether this
    // is the group's first phase, since it then reads amounts that later phases take from the
    // totals.
    if (standard)
        TahminiMaliyetUygula(at.run, group.mainGroup);
    else
        AnaGrupMaliyetDagit(at.run, at.caches, at.totals, group.mainGroup, at.phase == 1, group.branch);
    reportPhase(at);
}

void monthlyPhase(const Phase& at) {
    // The incoming quantities are rebuilt before the costs are distributed, and the averages come
    // last because they build on the distributed costs.
    if (refreshesIncoming(at)) UretimMiktarlariniOlustur(at.run, at.group.mainGroup, at.group.branch);
    distribute(at, at.run.switches().costsAtStandard());
    OrtalamaMaliyetHesapla(at.run, at.caches, at.group.mainGroup, at.last(), at.group.byProducts, at.group.branch,
                           AnnualPass::no);
}

void priceReturnsAndTransfers(CostRun& run, TKatSayiEngine& cards) {
    if (run.switches().pricesReturns) IadeleriFiyatla(run, cards);
    if (run.switches().pricesTransfers) VirmanlariFiyatla(run, cards);
}

/// The costs are spread once over the whole year, the averages month by month.
void yearlyPhase(const Phase& at) {
    // The loop below changes the run's period month by month; this object restores it when the
    // function ends.
    const PeriodRestorer wholeYear{at.run};
    // Taken before the first DonemAyarla call, while the run still has the whole year as its
    // period.
    const auto year = at.run.period();
    for (int month = 1; month <= 12; ++month) {
        DonemAyarla(at.run, false, month);
        priceReturnsAndTransfers(at.run, at.caches.cards);
        UretimMiktarlariniOlustur(at.run, at.group.mainGroup, at.group.branch);
        // The distribution runs once, in January's turn, after that month's returns, transfers and
        // incoming quantities are ready. It needs the whole year as its period, so the year is set
        // just for this call and January is set again before its averages are computed.
        if (month == 1) {
            at.run.setPeriod(year);
            distribute(at, false);
            DonemAyarla(at.run, false, month);
        }
        OrtalamaMaliyetHesapla(at.run, at.caches, at.group.mainGroup, at.last(), at.group.byProducts, at.group.branch,
                               AnnualPass::yes);
    }
}

void costMainGroup(CostRun& run, CostCaches& caches, DistributionTotals& totals, const SequenceRow& group, int pass) {
    IlerlemeBildir(run, ProgressKind::text, MaliyetMesaji(CostMessage::costingMainGroup) + group.mainGroup);
    // Clears the group's consumption totals and sets firstCode again, but leaves the ledger
    // expenses, which the first phase reads.
    totals.startGroup();
    // From the second pass on, the group still has the rows of the pass before. They are removed
    // together with the distributed ones, and the costs are reset, so that the new pass does not
    // add to old figures.
    if (pass > 1) {
        SarfKayitlariniSil(run, group.mainGroup, 1, DistributedRows::remove);
        GrupMaliyetleriniSifirla(run, group.mainGroup, 1);
    }
    for (int phase = 1; phase <= group.phases; ++phase) {
        const Phase at{run, caches, totals, group, pass, phase};
        if (run.parameters.YillikIslemYapilacak)
            yearlyPhase(at);
        else
            monthlyPhase(at);
        // Between phases the rows are cleared but the distributed ones are kept. With three phases
        // this happens after phases 1 and 2; the results of phase 3 stay for the groups that
        // follow.
        if (at.last()) continue;
        SarfKayitlariniSil(run, group.mainGroup, phase, DistributedRows::keep);
        GrupMaliyetleriniSifirla(run, group.mainGroup, phase);
    }
    // The phases of one group share this cache; it is emptied before the next group starts.
    caches.groups.Temizle();
}

void informationalPass(CostRun& run, CostCaches& caches) {
    // Restores the period after the twelve monthly steps; in a run that is not yearly the pass
    // runs once on the period as it stands.
    const PeriodRestorer restorer{run};
    if (!run.parameters.YillikIslemYapilacak) return BilgiAmacliSahalariDuzelt(run, caches, AnnualPass::no);
    for (int month = 1; month <= 12; ++month) {
        DonemAyarla(run, false, month);
        BilgiAmacliSahalariDuzelt(run, caches, AnnualPass::yes);
    }
}

} // namespace

void SiraliMaliyetDongusu(CostRun& run, TKatSayiEngine& cards) {
    CostCaches caches{.cards = cards};
    // Created before any group is costed, because the write-back executes a stored procedure on
    // SQL Server and uses plain statements elsewhere.
    if (onSqlServer()) HareketeTasiProsedurOlustur(run.work());
    const auto sequence = sequenceRows(run);
    DistributionTotals totals;
    // With two passes and groups A and B the order is A, B, A, B, so the second round of A sees
    // the costs of B. An empty sequence skips the loop, yet the steps below still run.
    for (int pass = 1; pass <= run.parameters.GenelSafhaSayisi && !sequence.empty(); ++pass)
        for (const auto& group : sequence) costMainGroup(run, caches, totals, group, pass);
    // The production line has no entry in the sequence, so its consumption is collected once here,
    // as a last phase under the head office's branch code.
    if (run.switches().postsProductionLine)
        HammaddeSarflariniTopla(
            run, caches,
            {.mainGroup = std::string{productionLineGroup}, .branch = company().MerkezSubeKodu, .lastPhase = true});
    informationalPass(run, caches);
}

void HammaddeSarfMiktarlari(CostRun& run) {
    struct RawUse {
        std::string costCode;
        double quantity = 0;
    };
    static const RecordTable<RawUse> columns{{"mamkod", &RawUse::costCode}, {"sarfmik", &RawUse::quantity}};
    IlerlemeBildir(run, ProgressKind::text, MaliyetMesaji(CostMessage::rawMaterialQuantities));
    const auto key = DonemSql(run).key;
    TXQuery update;
    // One record is reused for all rows, and the update has its own query object because the outer
    // one is still being read.
    RawUse use;
    for (const auto& row : run.work().rows(sql("select hamkod,mamkod,sarfmik From {} MLSRF, STSABITEK where tarih={} "
                                               "AND MLSRF.HAMKOD = STSABITEK.STOK_KODU AND STSABITEK.TUR ='I'",
                                               SarfCalismaTablosuAdi(), key))) {
        columns.load(row, use);
        // The quantity is added, not set, so several materials of one code sum up: rows of 10 and
        // 5 raise HAMMIK by 15. A second run without a reset of HAMMIK would add them again.
        update.ExecSQL(sql("UPDATE TBLMALIYET SET HAMMIK = HAMMIK + {} WHERE TARIH = {} And kod = {}", use.quantity,
                           key, use.costCode));
    }
}

} // namespace talvoren
