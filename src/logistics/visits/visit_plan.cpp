#include "logistics/visits/visit_plan.hpp"

#include "core/data/query.hpp"
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/errors.hpp"

#include <fmt/core.h>

#include <cmath>
#include <optional>

namespace talvoren {
namespace {

constexpr std::string_view failedText = "Ziyaret bilgileri oluşturma işleminde hata oluştu.\r\n";

/// The frequency table, and the column that the code range applies to.
struct Schedule {
    SqlText table;
    SqlText codeColumn;
};

Schedule scheduleOf(bool routes) {
    if (routes) return {"DAGROTAZIYARETFREKANS", "ROTAKODU"};
    return {"DAGZIYARETFREKANS", "PLASIYERKOD"};
}

/// The columns of a day: its week of the month and its weekday, 1 Monday to 7 Sunday.
struct PlanDay {
    explicit PlanDay(DateTime date)
        : day{date},
          weekday{date.dayOfWeek() == 1 ? 7 : date.dayOfWeek() - 1},
          weekColumn{fmt::format("HAFTA{}", AyinHaftasi(date))},
          dayColumn{fmt::format("GUN{}", weekday)},
          visitOrderColumn{fmt::format("ZIYARETSIRA{}", weekday)},
          deliveryOrderColumn{fmt::format("DAGITIMSIRA{}", weekday)} {}

    DateTime day;
    int weekday;
    std::string weekColumn;
    std::string dayColumn;
    std::string visitOrderColumn;
    std::string deliveryOrderColumn;
};

/// One row of the plan.
struct Visit {
    DateTime day;
    std::string representative;
    std::string customer;
    std::string_view kind;
    int visitOrder = 0;
    int deliveryOrder = 0;
    std::optional<std::string> route;
};

constexpr std::string_view scheduledVisit = "I";
constexpr std::string_view unscheduledVisit = "D";

/// The first value of a column in the rows whose key has the value; empty when there is none.
std::string firstValue(const SqlText& table, const SqlText& key, const std::string& value, const SqlText& column) {
    TXQuery query;
    if (!query.OpenSQL(
            sql("SELECT DISTINCT {} FROM {} WHERE {} = {} and {} IS NOT NULL", column, table, key, value, column)))
        return {};
    return query.Fields(0).AsString();
}

bool hasRow(SqlText statement) {
    TXQuery query;
    return query.OpenSQL(std::move(statement));
}

/// Customers outside the schedule are planned for this representative too.
bool plansUnscheduled(const std::string& representative) {
    return firstValue("CARIPLASIYER", "PLASIYER_KODU", representative, "ROUTEDISICARIYUKLESINMI") == "1";
}

/// Kept old rows: a day's representative and customer are planned once.
bool isPlanned(const Visit& visit) {
    return hasRow(
        sql("SELECT PLASIYERKOD FROM DAGPLASZIYARET {} WHERE ZAMAN = {} AND PLASIYERKOD = {} AND CARIKOD = {}",
            NoLockHint(), sqlDate(visit.day), visit.representative, visit.customer));
}

void write(const Visit& visit) {
    const auto vehicle = firstValue("DAGVASITABILGI", "PLASIYERKOD", visit.representative, "PLAKANO");
    auto statement = sql(
        "INSERT INTO DAGPLASZIYARET (ISLETME_KODU,ZAMAN,PLASIYERKOD,CARIKOD,BARKODOKUTTUMU,NEDENKOD,MNOT,"
        "ZIYARETEDILDIMI,C_YEDEK1,ZIYARETSIRA,DAGITIMSIRA,VASITANO{}) VALUES ({},{},{},{},'0',-1,'','0',{},{},{},{}",
        visit.route ? SqlText{",ROTAKODU"} : SqlText{}, company().IsletmeKodu, sqlDate(visit.day), visit.representative,
        visit.customer, visit.kind, std::to_string(visit.visitOrder), std::to_string(visit.deliveryOrder), vehicle);
    if (visit.route) statement += sql(",{}", *visit.route);
    statement += ")";
    TXQuery{}.ExecSQL(std::move(statement));
}

} // namespace

int YilinHaftasi(DateTime date) {
    const auto firstOfYear = DateTime::of(date.year(), 1, 1);
    const int lastOfYearBefore = (firstOfYear - 1.0).dayOfWeek() - 1;
    const int daysIn = static_cast<int>(date.dateOnly() - firstOfYear);
    const int week = (daysIn + lastOfYearBefore) / 7 + (lastOfYearBefore < 4 ? 1 : 0);
    return week == 0 ? 52 : week;
}

int AyinHaftasi(DateTime day) {
    const int sinceFirst = YilinHaftasi(day) - YilinHaftasi(DateTime::of(day.year(), day.month(), 1)) + 1;
    const int week = ((sinceFirst % 4) + 4) % 4;
    return week == 0 ? 4 : week;
}

TZiyaretBilgi::TZiyaretBilgi() : BaslangicTarihi{today()}, BitisTarihi{today()} {}

void TZiyaretBilgi::Olustur(bool ownTransaction) {
    try {
        Transaction transaction{sessionConnection(), ownTransaction};
        if (!EskiKayitlarKalsin) EskiKayitlariSil();
        PlaniOlustur();
        transaction.commit();
    } catch (const Exception& failure) {
        throw Exception{fmt::format("{}{}", failedText, failure.what())};
    }
}

/// Without codes, every code is taken; an empty bound is the empty text.
SqlText TZiyaretBilgi::codeRange(const SqlText& join) const {
    if (BaslangicKodu.empty() && BitisKodu.empty()) return {};
    const auto column = scheduleOf(RotaUygulamasi).codeColumn;
    return sql("{}{} >= {} AND {} <= {}", join, column, BaslangicKodu, column, BitisKodu);
}

void TZiyaretBilgi::EskiKayitlariSil() const {
    TXQuery{}.ExecSQL(sql("DELETE FROM DAGPLASZIYARET WHERE ZAMAN >= {} AND ZAMAN <= {}{}", sqlDate(BaslangicTarihi),
                          sqlDate(BitisTarihi), codeRange(" AND ")));
}

/// The days from the first on, one day apart; dates of different times of day are no range of days.
void TZiyaretBilgi::PlaniOlustur() const {
    const double difference = BitisTarihi - BaslangicTarihi;
    if (difference != std::floor(difference))
        throw EConvertError{fmt::format("'{}' is not a valid integer value", difference)};
    for (int n = 0; n <= static_cast<int>(difference); ++n) GunuPlanla(BaslangicTarihi + n);
}

/// The frequency rows are read again for each day, in the order of their code.
void TZiyaretBilgi::GunuPlanla(DateTime date) const {
    const PlanDay day{date};
    const auto schedule = scheduleOf(RotaUygulamasi);
    TXQuery frequencies;
    for (const auto& row : frequencies.rows(sql("SELECT * FROM {} {}{} ORDER BY {}", schedule.table, NoLockHint(),
                                                codeRange(" WHERE "), schedule.codeColumn))) {
        const bool scheduled = row[day.weekColumn].AsString() == "1" && row[day.dayColumn].AsString() == "1";
        const auto route = RotaUygulamasi ? std::optional{row["ROTAKODU"].AsString()} : std::nullopt;
        const auto representative =
            route ? firstValue("DAGROTASABIT", "ROTAKODU", *route, "PLASIYERKODU") : row["PLASIYERKOD"].AsString();
        if (!scheduled && !plansUnscheduled(representative)) continue;
        const Visit visit{day.day,
                          representative,
                          row["CARIKOD"].AsString(),
                          scheduled ? scheduledVisit : unscheduledVisit,
                          row[day.visitOrderColumn].AsInteger(),
                          row[day.deliveryOrderColumn].AsInteger(),
                          route};
        if (EskiKayitlarKalsin && isPlanned(visit)) continue;
        write(visit);
    }
}

} // namespace talvoren
