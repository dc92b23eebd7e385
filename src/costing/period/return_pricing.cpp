/*
 * Prices the period's returns and item transfers at the average cost of an earlier month. Both
 * kinds take the same way through price(): list the items concerned, check that each has a cost
 * row to take its price from, then update the movements. If a single one is missing, the user gets
 * the whole list and the run stops before any price is written. The sums of
 * UretimMiktarlariniOlustur read the columns set here, so new prices count there only if they are
 * written first.
 */
#include "costing/period/return_pricing.hpp"

#include "core/data/record_table.hpp"
#include "core/localisation/localization_convert.hpp"
#include "core/services/message_box.hpp"
#include "core/sql/dialect.hpp"
#include "costing/run/cost_messages.hpp"
#include "costing/run/cost_period.hpp"
#include "costing/run/filters.hpp"
#include "costing/run/progress.hpp"
#include "costing/run/unit_coefficients.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

#include <charconv>

namespace talvoren {
namespace {

enum class Movements { returns, transfers };

// The same text ends both the item list and the update, so that what was checked is what gets
// priced. It may name no outer table but STHAR, the only one that the update has.
SqlText movementCondition(const CostRun& run, Movements kind) {
    const auto period = DonemSql(run);
    auto condition = sql(" AND STHAR_TARIH BETWEEN {} And {}", period.start, period.end);
    if (kind == Movements::returns)
        condition += " AND STHAR_GCKOD = 'G' AND (STHAR_HTUR IN ('L', 'M') OR STHAR.FISNO IN (SELECT FATIRS_NO FROM "
                     "FATUIRS WHERE FTIRSIP IN ('4', '5') AND CARI_KODU = STHAR.STHAR_ACIKLAMA AND FTIRSIP = "
                     "STHAR.STHAR_FTIRSIP))";
    else
        condition +=
            sql(" AND STHAR_HTUR = 'A' AND {} = 'X' AND {} = 'S' AND STHAR_FTIRSIP IN ('8', '9')",
                SqlIsNull("C_YEDEK6", TFieldType::ftString), SqlIsNull("StHar_Sip_Turu", TFieldType::ftString));
    return condition + SubeFiltresi(run);
}

SqlText itemList(const CostRun& run, Movements kind, const SqlText& condition) {
    const auto hint = NoLockHint();
    // For a transfer the cost group is that of the item going out. If A is turned into B, the line
    // out has A as its item and the line in has A in its description, so both find A's group,
    // while STOK_KODU remains A and B.
    auto list = SqlText{"SELECT DISTINCT STHAR.STOK_KODU, MALIGRUP.GRUPKOD, "} +
                (kind == Movements::returns ? SqlText{"MALIANAG.YEDEK7, "} : SqlText{}) + "MALIGRUP.HangiOlcuBirimi";
    // When the period is costed as a whole its movements have different source months, so an item
    // is listed once for each of them and every month is checked.
    if (run.parameters.YillikIslemYapilacak) list += "," + AyOncesiTarihSql("STHAR_TARIH", 1) + "MALTARIH";
    list += sql(" FROM STHAR{0},STSABITEK{0},STMGRUP{0},MALIGRUP{0},MALISIRA{0},MALIANAG{0} Where ", hint);
    list += kind == Movements::returns
                ? SqlText{"STHAR.STOK_KODU = STSABITEK.STOK_KODU AND STHAR.STOK_KODU = STMGRUP.STOKKODU"}
                : SqlText{"(CASE WHEN STHAR_GCKOD = 'C' THEN STHAR.STOK_KODU ELSE STHAR_ACIKLAMA END) = "
                          "STSABITEK.STOK_KODU AND STMGRUP.STOKKODU = STSABITEK.STOK_KODU"};
    return list +
           " AND (MALISIRA.SUBENO = 0 OR MALISIRA.SUBENO = STHAR.SUBE_KODU) AND (MALISIRA.ANAKOD = "
           "MALIGRUP.ANAKOD) AND STSABITEK.TUR IN ('Y', 'M', 'A') AND STMGRUP.MGRUP = MALIGRUP.GRUPKOD AND "
           "MALIGRUP.ANAKOD = MALIANAG.ANAKOD" +
           condition;
}

/// How many months back a main group's returns take their cost from: MALIANAG.YEDEK7 in hexadecimal, 1 when empty.
int monthsBackOf(const std::string& text) {
    // "A" is 10 months and "10" is 16. Comparing stop with end rejects text that only begins as a
    // number, such as "1G", which would otherwise pass as 1.
    const auto digits = trim(text);
    if (digits.empty()) return 1;
    int months = 0;
    const auto* end = digits.data() + digits.size();
    if (const auto [stop, fault] = std::from_chars(digits.data(), end, months, 16); fault != std::errc{} || stop != end)
        throw EConvertError{fmt::format("MALIANAG.YEDEK7: '{}' bir ay sayısı değil", digits)};
    return months;
}

/// An item of the list that is priced, with its cost group.
struct PricedItem {
    std::string item;
    std::string group;
    std::string monthsBack; ///< The main group's YEDEK7, read for returns only.
    int unit = 0;
};

PricedItem pricedItemOf(const TXKavSet& row) {
    static const RecordTable<PricedItem> table{
        {"STOK_KODU", &PricedItem::item},
        {"GRUPKOD", &PricedItem::group},
        {"YEDEK7", &PricedItem::monthsBack},
        {"HangiOlcuBirimi", &PricedItem::unit},
    };
    PricedItem item;
    // The list for transfers has no YEDEK7 column; skipping it leaves monthsBack empty.
    table.load(row, item, MissingColumns::skip);
    return item;
}

// The same date twice: as a literal for the query, and as the user reads it in the message.
struct SourceDate {
    SqlText sql;
    std::string shown;
};

SourceDate monthlySource(const CostRun& run, const PricedItem& item, Movements kind) {
    const auto date = AyOncesiDonemTarihi(run, kind == Movements::returns ? monthsBackOf(item.monthsBack) : 1);
    return {SqlQuote(DateToDbStr(date)), LocalizationConvert::DateToStr(date)};
}

SourceDate checkedSource(const CostRun& run, const TXKavSet& row, const PricedItem& item, Movements kind) {
    if (!run.parameters.YillikIslemYapilacak) return monthlySource(run, item, kind);
    return {SqlQuote(DateToDbStr(row["MALTARIH"].AsDateTime())), row["MALTARIH"].AsString()};
}

SqlText updatedSource(const CostRun& run, const PricedItem& item, Movements kind) {
    // An expression on the movement's own date, worked out by the database for each line, so one
    // update serves movements of several months. The check needs a definite date and takes
    // MALTARIH from the list instead.
    if (run.parameters.YillikIslemYapilacak) return AyOncesiTarihSql("STHAR_TARIH", 1);
    return monthlySource(run, item, kind).sql;
}

std::vector<std::string> withoutAverage(const CostRun& run, TXQuery& items, Movements kind) {
    std::vector<std::string> missing;
    TXQuery average;
    for (const auto& row : items) {
        const auto item = pricedItemOf(row);
        const auto source = checkedSource(run, row, item, kind);
        // The coefficient 1 is of no account, as only the presence of a row is tested. A row whose
        // average is empty passes and gives the price 0.
        if (!average.OpenSQL(OrtalamaMaliyetSql(false, 1, item.group, source.sql)))
            missing.push_back(fmt::format("{} / {} / {}", item.item, item.group, source.shown));
    }
    return missing;
}

[[noreturn]] void stopFor(const std::vector<std::string>& missing, Movements kind) {
    const auto heading =
        kind == Movements::returns ? CostMessage::returnsWithoutCost : CostMessage::transfersWithoutCost;
    ShowMessageBox(fmt::format("{}\n{}\n{}", MaliyetMesaji(heading), MaliyetMesaji(CostMessage::runThatPeriodFirst),
                               join(missing, "\n")),
                   MessageKind::error);
    // Nothing may return from here, or price() would go on to the updates in spite of the gaps.
    abortAfterPrompt();
}

SqlText priceAssignments(Movements kind, double coefficient, std::string_view group, const SqlText& date) {
    const auto local = OrtalamaMaliyetSql(false, coefficient, group, date);
    const auto currency = OrtalamaMaliyetSql(true, coefficient, group, date);
    auto assignments = sql(" STHAR_IAF = ({}),FIRMA_DOVMAL = ({})", local, currency);
    // A return gets only its cost prices, and its sales price in STHAR_NF stays; a transfer has no
    // price of its own, so both pairs are set alike.
    if (kind == Movements::transfers) assignments += sql(",STHAR_NF = ({}),FIRMA_DOVTUT = ({})", local, currency);
    return assignments;
}

void price(CostRun& run, TKatSayiEngine& cards, Movements kind) {
    const auto condition = movementCondition(run, kind);
    auto& items = run.work();
    items.OpenSQL(itemList(run, kind, condition));
    if (const auto missing = withoutAverage(run, items, kind); !missing.empty()) stopFor(missing, kind);
    // A query of its own, because run.work() is still walking through the list while the updates
    // are sent.
    TXQuery update;
    for (const auto& row : items.rows(itemList(run, kind, condition))) {
        const auto item = pricedItemOf(row);
        const double coefficient = BirimKatsayisi(cards, item.item, item.unit);
        update.ExecSQL(sql(" UPDATE STHAR SET {} WHERE STOK_KODU = {}",
                           priceAssignments(kind, coefficient, item.group, updatedSource(run, item, kind)), item.item) +
                       condition);
    }
}

} // namespace

// An ORTMAL of 12.5 with the coefficient 2 gives 25. As a subquery in an update it is NULL where
// no row matches, since the replacement by 0 works only on a row that exists; this is why
// withoutAverage() goes first.
SqlText OrtalamaMaliyetSql(bool currency, double coefficient, std::string_view group, const SqlText& date) {
    return sql("SELECT {}({}, 0)*{} FROM MALIYET {} WHERE KOD = {} AND TARIH = {}", SqlNullFuncName(),
               currency ? SqlText{"CURORTMAL"} : SqlText{"ORTMAL"}, coefficient, NoLockHint(), group, date);
}

void IadeleriFiyatla(CostRun& run, TKatSayiEngine& cards) {
    IlerlemeBildir(run, ProgressKind::text, "İadeler hesaplanıyor...");
    price(run, cards, Movements::returns);
}

// In monthly costing a transfer takes the average of one month back, whatever YEDEK7 its main
// group has; that number is for returns.
void VirmanlariFiyatla(CostRun& run, TKatSayiEngine& cards) {
    IlerlemeBildir(run, ProgressKind::text, "Virman kayıtları fiyatlanıyor...");
    price(run, cards, Movements::transfers);
}

} // namespace talvoren
