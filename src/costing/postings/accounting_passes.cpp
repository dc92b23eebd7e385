#include "costing/postings/accounting_passes.hpp"

#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "costing/postings/consumption_postings.hpp"
#include "costing/postings/cost_of_sales_postings.hpp"
#include "costing/postings/group_cost_postings.hpp"
#include "costing/postings/posting_sources.hpp"
#include "costing/run/cost_period.hpp"
#include "integration/records/reference_key.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/scope.hpp"
#include "platform/base/text.hpp"

#include <cmath>

namespace talvoren {
namespace {

/// The sequence number of the production line's entries; each main group of each pass takes the next one.
constexpr int productionLineSequence = 50;

/// A row of the cost sequence, with its main group's reference code and by-product switch.
struct SequenceRow {
    std::string mainGroup;
    std::string reference;
    std::string byProducts;
    std::int16_t branch = 0;
};

const RecordTable<SequenceRow>& sequenceColumns() {
    using S = SequenceRow;
    static const RecordTable<S> table{
        {"Anakod", &S::mainGroup}, {"RefKod", &S::reference}, {"YANURUN", &S::byProducts}, {"SubeNo", &S::branch}};
    return table;
}

std::vector<SequenceRow> costSequence() {
    std::vector<SequenceRow> sequence;
    TXQuery query;
    for (const auto& row : query.rows("select MALISIRA.*, MALIANAG.REFKOD REFKOD,MALIANAG.YEDEK8 YANURUN from "
                                      "malisira, MALIANAG WHERE MALISIRA.ANAKOD = MALIANAG.ANAKOD ORDER BY "
                                      "MALISIRA.SIRANO")) {
        auto& group = sequence.emplace_back();
        sequenceColumns().load(row, group);
        group.mainGroup = trim(group.mainGroup);
        group.byProducts = trim(group.byProducts);
    }
    return sequence;
}

/// Where the row's lines go: the head office's own branch, or the costed branch, else the row's.
void setRow(CostEntryWriter& entries, const SequenceRow& row) {
    const auto fixed = entries.run().settings().fixedBranch;
    entries.row.reference = row.reference;
    entries.row.headOffice = row.branch == company().MerkezSubeKodu && !fixed;
    if (!entries.row.headOffice) entries.row.branch = fixed.value_or(row.branch);
}

bool detailedVariant(CostRun& run) {
    return run.switches().postsConsumptionInDetail();
}

void consumptionPass(CostEntryWriter& entries, const SequenceRow& row, int sequence) {
    if (entries.run().switches().postsProductionLine)
        SarfUretimHattiMuhasebelestir(entries, row.mainGroup, sequence);
    else if (detailedVariant(entries.run()))
        SarfDetayliMuhasebelestir(entries, row.mainGroup, sequence);
    else
        SarfStandartMuhasebelestir(entries, row.mainGroup, sequence);
}

void groupCostPass(CostEntryWriter& entries, const SequenceRow& row, int sequence) {
    if (detailedVariant(entries.run()))
        GrupMaliyetDetayliMuhasebelestir(entries, row.mainGroup, sequence, row.byProducts);
    else
        GrupMaliyetStandartMuhasebelestir(entries, row.mainGroup, sequence);
}

/// A yearly run posts the cost of sales of each of its months.
void costOfSalesPass(CostEntryWriter& entries, const SequenceRow& row, int sequence) {
    auto& run = entries.run();
    if (!detailedVariant(run)) return SatisMaliyetiStandartMuhasebelestir(entries, row.mainGroup, sequence);
    if (!run.parameters.YillikIslemYapilacak) return SatisMaliyetiMuhasebelestir(entries, row.mainGroup, sequence);
    const PeriodRestorer restorer{run};
    for (int month = 1; month <= 12; ++month) {
        DonemAyarla(run, false, month);
        SatisMaliyetiMuhasebelestir(entries, row.mainGroup, sequence);
    }
}

using Pass = void (*)(CostEntryWriter&, const SequenceRow&, int);

/// What the ledger holds of the account for the year, in both currencies: on the entry's side for stock accounts,
/// else the absolute balance. The run's own earlier postings are left out, since the run replaces them: a run made
/// again finds what the first one found.
std::pair<double, double> ledgerOfYear(const TMuhKayit& record, std::int16_t branch, const EntegRefKey& head) {
    const auto account = record.Code.str();
    const auto conditions =
        sql(" FROM MUHFIS WHERE HES_KOD = {} AND ENTEGREFKEY LIKE {} AND ENTEGREFKEY NOT LIKE {} AND SUBE_KODU = {} "
            "AND {}={} ",
            account, ModulNoMetni() + "%", likePrefix(head.str()), branch, SqlIsNull("Ref_Kod", TFieldType::ftString),
            SqlValueText(record.AccountReferenceCode.str(), TFieldType::ftString, false));
    TXQuery query;
    if (keptBySide(account))
        query.OpenSQL(" SELECT SUM(TUTAR), SUM(DOVIZTUT)" + conditions +
                      sql(" AND BA = {}", record.Amount >= 0 ? '1' : '2'));
    else
        query.OpenSQL(" SELECT ABS(SUM(CASE WHEN BA='1' THEN TUTAR ELSE (-1) * TUTAR END)), ABS(SUM(CASE WHEN BA='1' "
                      "THEN DOVIZTUT ELSE (-1) * DOVIZTUT END))" +
                      conditions);
    return {query.Fields(0).AsFloat(), query.Fields(1).AsFloat()};
}

/// The branch that an entry was collected for: a number, or empty for a session without one.
std::int16_t branchNumber(const std::string& text) {
    const auto trimmed = trim(text);
    return trimmed.empty() ? std::int16_t{0} : narrow<std::int16_t>(std::stoi(trimmed));
}

} // namespace

void MaliyetMahsuplari(CostEntryWriter& entries) {
    auto& run = entries.run();
    const bool yearEndDifferences = run.parameters.YillikIslemYapilacak && entries.FarkModu();
    if (yearEndDifferences) entries.startCollecting();
    const ScopeExit done{[&] {
        entries.dropSums();
        entries.row.headOffice = true;
    }};
    if (run.switches().postsProductionLine)
        UretimHattiMuhasebelestir(entries, run.settings().productionLine, productionLineSequence);
    const auto rows = costSequence();
    int sequence = productionLineSequence;
    for (const Pass pass : {&consumptionPass, &groupCostPass, &costOfSalesPass}) {
        for (const auto& row : rows) {
            setRow(entries, row);
            pass(entries, row, ++sequence);
        }
    }
    if (!yearEndDifferences) return;
    entries.stopCollecting();
    YilSonuFarklari(entries);
}

void YilSonuFarklari(CostEntryWriter& entries) {
    for (const auto& [key, collected] : entries.collected()) {
        const auto branch = branchNumber(collected.branch);
        entries.row.headOffice = false;
        entries.row.branch = branch;
        auto& record = entries.record;
        record = collected.record;
        const auto [amount, fxAmount] = ledgerOfYear(record, branch, entries.head());
        const double sign = record.Amount >= 0 ? 1 : -1;
        record.Amount -= amount * sign;
        record.FXAmount -= fxAmount * sign;
        if (record.Amount == 0 && record.FXAmount != 0 && currencyAccounting()) record.Amount = 0.0000001;
        record.Description = "YILLIK STANDART MALIYET FARKI";
        record.ErrorText = failureText(CostMessage::entryLineFailed, record.Code.str());
        entries.MuhKaydiYaz(yearEndSequence, true);
    }
}

} // namespace talvoren
