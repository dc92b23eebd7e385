/*
 * Values an item's stock in layers, first in first out or last in first out, with the database's
 * LIFOFIFO routine doing the matching. A request asks either for the open layers, which are summed
 * row by row and then averaged by LifoFifoSonuc, or for the cost of issuing a quantity, which
 * comes back as a price. The public functions at the end set the order and the kind of request,
 * and share one path that skips the database when the totals show nothing to cost.
 */
#include "stock/costs/layers.hpp"

#include "core/data/record_table.hpp"
#include "core/localisation/localization_convert.hpp"
#include "core/parameters/company.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/clock.hpp"

namespace talvoren {
namespace {

void callLifoFifo(TXQuery& query, const LayerRequest& request, int branch) {
    const auto& scope = request.scope;
    // The arguments go by position. The first is itself a condition, turned into a plain string so
    // that it is passed as a text value and not as part of the statement. 'P' goes with a quantity
    // to issue, 'X' with a request for layers.
    const auto arguments = sql("{},{},{},{},{},{},{},{},{},{},{},{},{}", sql("Stok_Kodu = {}", scope.StokKodu).str(),
                               sqlDate(databaseStart(scope)), sqlDate(scope.end), request.issued ? 'P' : 'X',
                               request.issued.value_or(0), request.order, request.secondBranch, branch,
                               switchLetter(request.allBranches), switchLetter(company().LocalDepo),
                               session().DovizliMuhasebe, company().FirmaDovizTipi, sourceLetter(scope.source));
    if (onSqlServer()) {
        // The line break ends the leading SQL comment; without it, Exec would be commented out
        // too.
        query.OpenSQL("--Select \r\nExec LIFOFIFO " + arguments);
    } else {
        // The block returns no rows itself, so the result is read from OUTTABLE by a second
        // statement.
        query.ExecSQL(sql("Begin LifoFifo ({}); End;", arguments));
        query.OpenSQL("SELECT * FROM OUTTABLE ORDER BY STOKKODU, TARIH");
    }
}

/// A row that the layer routine gives: an open layer ('G') or the closing price ('E').
struct LayerRow {
    char flag = 0;
    DateTime date;
    double quantity = 0;
    double price = 0;
    double currencyPrice = 0;
};

LayerRow readLayer(const TXKavSet& row) {
    static const RecordTable<LayerRow> table{
        {"FLAG", &LayerRow::flag},
        {"TARIH", &LayerRow::date},
        {"MIKTAR", &LayerRow::quantity},
        {"FIYAT", &LayerRow::price},
        {"CURFIYAT", &LayerRow::currencyPrice},
    };
    LayerRow layer;
    table.load(row, layer);
    return layer;
}

void addLayer(LayerValuation& valuation, const LayerRow& row, DateTime reference) {
    CostLayer layer{row.date, row.quantity, row.price};
    layer.value = layer.quantity * layer.price;
    // Whole days, with the fraction cut off: a layer 2.9 days old has an age of 2.
    layer.age = narrow<std::int32_t>(truncated(reference - layer.date));

    valuation.layers.push_back(layer);
    valuation.quantity += layer.quantity;
    valuation.value += layer.value;
    valuation.ageValue += layer.age * layer.value;
    // Only a sum at this stage; LifoFifoOku divides it by the quantity after the last row.
    valuation.currencyUnitCost += row.currencyPrice * layer.quantity;
}

bool hasNothingToCost(const LayerRequest& request) {
    const auto& scope = request.scope;
    const bool wholeYear = scope.start == LocalizationConvert::StartOfYear(scope.end).dateOnly() &&
                           scope.end == LocalizationConvert::EndOfYear(scope.end).dateOnly();
    // More going out than coming in settles the matter only when the scope is exactly one calendar
    // year. With 5 in and 8 out, a full year returns an empty valuation, while a single month is
    // still asked of the database.
    return (request.totalIn == 0 && request.totalOut == 0) || (wholeYear && request.totalIn < request.totalOut);
}

LayerValuation valued(LayerRequest request, LayerOrder order) {
    if (hasNothingToCost(request)) return {};
    request.order = order;
    auto valuation = LifoFifoOku(request, session().GetSubeKodu());
    // An issue request fills in the value alone, so there are no layers to average.
    if (!request.issued) LifoFifoSonuc(valuation);
    return valuation;
}

double issueCost(LayerRequest request, LayerOrder order, double quantity) {
    // Also keeps the division below from a zero quantity.
    if (quantity <= 0) return 0;
    request.issued = quantity;
    // LifoFifoOku has multiplied the price by the quantity, and this undoes it: a price of 4 for
    // 25 pieces gives a value of 100, then 4 again. A request with nothing to cost gives 0.
    return valued(std::move(request), order).value / quantity;
}

} // namespace

LayerValuation LifoFifoOku(const LayerRequest& request, int branch) {
    TXQuery query;
    callLifoFifo(query, request, branch);

    LayerValuation valuation;
    if (request.issued) {
        // With no row the value stays 0.
        if (query.Found()) valuation.value = query["FIYAT"].AsFloat() * *request.issued;
        return valuation;
    }

    // Taken once before the loop, so that the layers' ages are all measured from the same moment.
    const auto reference = request.referenceDate.isSet() ? request.referenceDate : now();
    for (const auto& row : query) {
        const auto layer = readLayer(row);
        if (layer.flag == 'G') addLayer(valuation, layer, reference);
        // Closing prices are added up apart from the layers and do not touch the quantity or the
        // value.
        if (layer.flag == 'E') {
            valuation.closingPrice += layer.price;
            valuation.closingCurrencyPrice += layer.currencyPrice;
        }
    }
    const bool inCurrency = keepsCurrencyCosts() && valuation.quantity != 0;
    // Turns the sum from addLayer into an average, or clears it when currency costs are not kept
    // or there is no quantity to divide by.
    valuation.currencyUnitCost = inCurrency ? valuation.currencyUnitCost / valuation.quantity : 0;
    return valuation;
}

void LifoFifoSonuc(LayerValuation& valuation) {
    valuation.unitCost = valuation.quantity == 0 ? 0 : valuation.value / valuation.quantity;
    // A layer worth 100 that is 10 days old and one worth 300 that is 30 days old give (1000 +
    // 9000) / 400 = 25 days.
    valuation.age = valuation.value == 0 ? 0 : narrow<std::int32_t>(truncated(valuation.ageValue / valuation.value));
}

LayerValuation FifoMaliyetHesapla(LayerRequest request) {
    return valued(std::move(request), LayerOrder::fifo);
}

LayerValuation LifoMaliyetHesapla(LayerRequest request) {
    return valued(std::move(request), LayerOrder::lifo);
}

double StokMaliyetiGirisBazli(LayerRequest request, double quantity) {
    return issueCost(std::move(request), LayerOrder::fifo, quantity);
}

double StokMaliyetiCikisBazli(LayerRequest request, double quantity) {
    return issueCost(std::move(request), LayerOrder::lifo, quantity);
}

} // namespace talvoren
