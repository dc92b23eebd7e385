/*
 * Works out the period's average unit cost for each cost code and hands the prices on to the stock
 * movements. OrtalamaMaliyetHesapla handles one main group, joining each code to its previous
 * period to get the opening stock; BilgiAmacliSahalariDuzelt goes over the main groups without
 * computing averages. Both read a row's prices through MaliyetSatiriFiyatlari and finish in
 * MaliyetleriHareketlereYaz. The annual flag must be the same for the query and for the price
 * reader, since it decides whether the yearly columns are there.
 */
#include "costing/loop/average_costs.hpp"

#include "core/data/record_table.hpp"
#include "core/localisation/localization_convert.hpp"
#include "core/parameters/company.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "costing/loop/cost_caches.hpp"
#include "costing/loop/cost_write_back.hpp"
#include "costing/run/column_letter.hpp"
#include "costing/run/filters.hpp"
#include "costing/run/progress.hpp"
#include "masterdata/currencies/rates.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

namespace talvoren {
namespace {

/// In inflation accounting the previous average in the second currency is carried to this month's index.
double inflationFactor(const CostRun& run) {
    // A factor of 1 leaves the previous average unchanged in every other accounting mode.
    if (session().DovizliMuhasebe != 'I') return 1;
    const auto month = [](DateTime date) { return std::stoi(LocalizationConvert::MonthStr(date)); };
    const auto year = [](DateTime date) { return std::stoi(LocalizationConvert::YearStr(date)); };
    const auto& period = run.period();
    return EnflasyonKatsayisi(company().FirmaDovizTipi, month(period.previousKey), year(period.previousKey),
                              month(period.key), year(period.key));
}

SqlText annualRow(const CostRun& run, AnnualPass annual, std::string_view table) {
    if (annual == AnnualPass::no) return {};
    // A left join, so a code without a row for the year still comes through, with null annual
    // prices. annualColumns refers to the alias YS and is valid only together with this join.
    return sql(" LEFT OUTER JOIN {} YS ON (YS.TARIH = {} AND YS.KOD = MALIYET.KOD) ", sqlName(table),
               SqlQuote(DateToDbStr(run.period().yearKey)));
}

SqlText annualColumns(AnnualPass annual) {
    return annual == AnnualPass::yes ? SqlText{" ,YS.MALFIAT YSMALFIAT, YS.CURMALFIAT YSCURMALFIAT "} : SqlText{};
}

SqlText groupRows(const CostRun& run, std::string_view mainGroup, AnnualPass annual) {
    // A code that the previous period does not have counts as opening with quantity 0 and average
    // 0. The inflation factor is applied to the second-currency average alone; the local one is
    // carried over as stored.
    return sql(" SELECT  MALIYET.*,  {0}(O.STOK_MIK, 0) OSTOK_MIK,  {0}(O.ORTMAL, 0) OORTMAL,  {0}(O.CURORTMAL, 0) * "
               "{1} OCURORTMAL {2} FROM MALIYET  LEFT OUTER JOIN TBLMALIYET O ON (O.TARIH = {3} AND O.KOD = "
               "MALIYET.KOD) {4} WHERE  (MALIYET.TARIH = {5} AND MALIYET.ANAKOD={6})",
               SqlNullFuncName(), inflationFactor(run), annualColumns(annual),
               SqlQuote(DateToDbStr(run.period().previousKey)), annualRow(run, annual, "TBLMALIYET"), DonemSql(run).key,
               mainGroup);
}

/// What a row of groupRows adds to a code's average, in both currencies.
struct AverageInputs {
    double returnedQuantity = 0;
    double returned = 0;
    double curReturned = 0;
    double openingQuantity = 0;
    double openingAverage = 0;
    double curOpeningAverage = 0;
    double warehouseCost = 0;
    double curWarehouseCost = 0;
};

const RecordTable<AverageInputs>& averageInputColumns() {
    using A = AverageInputs;
    // The names starting with O are aliases given in groupRows, so renaming one there means
    // changing it here.
    static const RecordTable<A> table{
        {"IADEMIK", &A::returnedQuantity}, {"IADETUT", &A::returned},
        {"CURIADETUT", &A::curReturned},   {"OSTOK_MIK", &A::openingQuantity},
        {"OORTMAL", &A::openingAverage},   {"OCURORTMAL", &A::curOpeningAverage},
        {"MALGIDER5", &A::warehouseCost},  {"CURMALGIDER5", &A::curWarehouseCost},
    };
    return table;
}

/// (returns + production at unit cost + opening stock at its average + the warehouse cost) / their quantity; false
/// when there is no quantity.
bool averageOf(CostRun& run, const TXKavSet& row, CostCodePrices& prices) {
    AverageInputs in;
    averageInputColumns().load(row, in);
    // Decimal quantities that come to nothing must not leave a trace to divide by.
    const double quantity = RoundDecimal(10, in.returnedQuantity + prices.UretMik + in.openingQuantity);
    // The prices are left untouched in this case, and the caller passes over the code without
    // writing anything. As an example, 0.1 + 0.2 - 0.3 leaves about 5.6e-17 in binary, which the
    // rounding turns into 0.
    if (quantity == 0) return false;
    // The warehouse cost raises the value but adds no quantity, so it makes each unit dearer.
    const bool warehouseCost = run.switches().keepsStorageCost;
    // Returns of 10 units worth 100, production of 20 at 12, an opening stock of 10 at 8 and a
    // warehouse cost of 20 make 440 over 40 units, an average of 11.
    prices.OrtMal = (in.returned + prices.MalFiat * prices.UretMik + in.openingQuantity * in.openingAverage +
                     (warehouseCost ? in.warehouseCost : 0)) /
                    quantity;
    // The second currency is divided by the same quantity; only the values differ.
    prices.CurOrtMal = (in.curReturned + prices.CurMalFiat * prices.UretMik +
                        in.openingQuantity * in.curOpeningAverage + (warehouseCost ? in.curWarehouseCost : 0)) /
                       quantity;
    return true;
}

void keepAverage(CostRun& run, const CostCodePrices& prices) {
    TXQuery update;
    // Stored under the period's key, where the next period's groupRows finds it as its opening
    // average.
    update.ExecSQL(sql("UPDATE TBLMALIYET SET  ORTMAL = {}, CURORTMAL = {} WHERE TARIH = {} AND KOD = {}",
                       prices.OrtMal, prices.CurOrtMal, DonemSql(run).key, prices.code));
}

SqlText informationalRows(const CostRun& run, AnnualPass annual) {
    // The tables are joined on ANAKOD by inner conditions, so a cost row whose main group is
    // missing from MALISIRA or MALIANAG is left out.
    return sql(" select  MALIYET.*,  SUBENO,  MALIANAG.YEDEK8 YANURUN {} From  MALIYET {} ,MALISIRA ,MALIANAG WHERE "
               "MALIYET.ANAKOD = MALISIRA.ANAKOD  AND MALISIRA.ANAKOD = MALIANAG.ANAKOD  AND MALIYET.TARIH = {}",
               annualColumns(annual), annualRow(run, annual, "TBLMALIYET"), DonemSql(run).key);
}

} // namespace

// Run once for each main group and pass; the branch and the by-product letter come from the caller
// and apply to all codes of the group.
void OrtalamaMaliyetHesapla(CostRun& run, CostCaches& caches, std::string_view mainGroup, bool lastPhase,
                            char byProducts, std::int16_t branch, AnnualPass annual) {
    if (annual == AnnualPass::yes)
        IlerlemeBildir(run, ProgressKind::text,
                       "Yıllık ortalama maliyetler oluşturuluyor... " + std::string{mainGroup});
    IlerlemeBildir(run, ProgressKind::text, "Ortalama maliyetler oluşturuluyor... " + std::string{mainGroup});
    TXQuery rows;
    for (const auto& row : rows.rows(groupRows(run, mainGroup, annual))) {
        auto prices = MaliyetSatiriFiyatlari(row, annual == AnnualPass::yes);
        // Under FIFO or LIFO no average is formed, and the row's prices go to the movements as
        // they were read.
        if (!FifoLifoMu(run)) {
            if (!averageOf(run, row, prices)) continue;
            // Earlier phases pass their average on to the movements without storing it; only the
            // last one updates TBLMALIYET.
            if (lastPhase) keepAverage(run, prices);
        }
        MaliyetleriHareketlereYaz(run, caches, prices, WriteBackMode::issues, byProducts == 'E', branch);
    }
}

void BilgiAmacliSahalariDuzelt(CostRun& run, CostCaches& caches, AnnualPass annual) {
    if (annual == AnnualPass::yes)
        IlerlemeBildir(run, ProgressKind::text,
                       "Yıllık bilgi amaçlı sahalar düzeltiliyor... " +
                           LocalizationConvert::DateToStr(run.period().key));
    IlerlemeBildir(run, ProgressKind::text, "Bilgi amaçlı sahalar düzeltiliyor... ");
    TXQuery rows;
    rows.ReportQuery = true;
    for (const auto& row : rows.rows(informationalRows(run, annual))) {
        auto prices = MaliyetSatiriFiyatlari(row, annual == AnnualPass::yes);
        // Branch and by-product letter are taken from each row here, because one query covers many
        // main groups that may differ in both.
        MaliyetleriHareketlereYaz(run, caches, prices, WriteBackMode::informational,
                                  columnLetter(row, "YANURUN") == 'E',
                                  static_cast<std::int16_t>(row["SUBENO"].AsInteger()));
    }
}

} // namespace talvoren
