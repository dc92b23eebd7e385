/*
 * Holds what the cost computations share: the SQL conditions that pick an item's movements, the
 * reading of a movement's prices, the choice between cost price and net price, and the key dates
 * of a costing month. The two condition functions are meant to be joined, movementsOf first, as
 * the other begins with AND.
 */
#include "stock/costs/cost.hpp"

#include "core/data/record_table.hpp"
#include "core/localisation/localization_convert.hpp"
#include "core/parameters/company.hpp"

#include <utility>

namespace talvoren {
namespace {

// Kept per thread, so a costing run does not widen the date range of work on other threads.
thread_local bool cumulativeRange = false;

} // namespace

// Remembers the setting it finds and the destructor puts that back, so ranges can be nested as
// long as they end in reverse order, on the thread that began them.
CumulativeCostRange::CumulativeCostRange(bool on) : outer_{std::exchange(cumulativeRange, on)} {}

CumulativeCostRange::~CumulativeCostRange() {
    cumulativeRange = outer_;
}

bool CumulativeCostRange::on() {
    return cumulativeRange;
}

SqlText movementsOf(const CostScope& scope) {
    return sql("(STOK_KODU={}) AND (STHAR_TARIH BETWEEN {} AND {})", scope.StokKodu, sqlDate(scope.start),
               sqlDate(scope.end));
}

SqlText ofBranchOrWarehouse(const CostScope& scope) {
    const auto branch = " AND " + session().KapsamKosulu();
    // For a single warehouse a transfer does change the stock, so type 'B' stays in here.
    if (scope.Depo != 0) return branch + sql(" AND (DEPO_KODU={})", scope.Depo);
    return company().LocalDepo ? branch + " AND (STHAR_HTUR<>'B')" : branch;
}

PricedMovement readPricedMovement(const TXKavSet& row) {
    using M = PricedMovement;
    static const RecordTable<M> table{
        {"STHAR_GCKOD", &M::direction}, {"STHAR_HTUR", &M::type},     {"STHAR_GCMIK", &M::quantity},
        {"STHAR_NF", &M::netPrice},     {"STHAR_BF", &M::grossPrice}, {"STHAR_IAF", &M::costPrice},
    };
    PricedMovement movement;
    // The callers select different columns. A price that a statement leaves out stays 0, so it
    // must not be relied on there.
    table.load(row, movement, MissingColumns::skip);
    return movement;
}

double StokHareketFiyatlari(EntryPrice kind, const CostScope& scope) {
    TXQuery latest;
    // The first row is the latest entry; INCKEYNO decides between entries of the same date.
    if (!latest.OpenSQL(sql("SELECT STHAR_GCKOD, STHAR_HTUR, STHAR_NF, STHAR_BF, STHAR_IAF FROM {} WHERE {}{}"
                            " AND STHAR_GCKOD = 'G' AND STHAR_HTUR <> 'E' ORDER BY STHAR_TARIH DESC, INCKEYNO DESC",
                            movementTable(scope.source), movementsOf(scope), ofBranchOrWarehouse(scope))))
        return 0;
    const auto entry = readPricedMovement(latest);
    if (kind == EntryPrice::gross) return entry.grossPrice;
    return HareketTutariSec(entry.direction, entry.type, entry.costPrice, entry.netPrice);
}

// With OzelMaliyet on, a cost price of 8 and a net price of 12, an exit of type 'J' gives 8 and an
// entry of type 'J' gives 12. With it off, both give 12.
double HareketTutariSec(char direction, char movementType, double costPrice, double netPrice) {
    const bool sold = direction == 'C' && movementType >= 'G' && movementType <= 'M';
    const bool returned = direction == 'G' && isReturnMovement(movementType);
    return session().OzelMaliyet && (sold || returned) ? costPrice : netPrice;
}

double SonAlisFiyati(std::string_view stockCode) {
    TXQuery card;
    if (!card.OpenSQL(sql("SELECT SON_SATAL_FIAT FROM STSABITEK WHERE STOK_KODU = {}", stockCode))) return 0;
    return card["SON_SATAL_FIAT"].AsFloat();
}

DateTime AyBasiTarihi(DateTime date) {
    return LocalizationConvert::StartOfMonth(date);
}

// The cost tables are matched on exactly this date, so it is not the month's real end: January and
// April give the 30th, February the 28th even in a leap year, and the last Persian month its 29th.
DateTime costPeriodKeyDate(DateTime date) {
    const auto first = AyBasiTarihi(date);
    // In the Persian calendar the short month is the year's last.
    const bool persian = first.day() != 1;
    const bool shortMonth =
        persian ? LocalizationConvert::EndOfMonth(date) == LocalizationConvert::EndOfYear(date) : date.month() == 2;
    const int day = !shortMonth ? 30 : persian ? 29 : 28;
    return first + (day - 1);
}

} // namespace talvoren
