/*
 * Adds up one cash box in a single statement and hands the result to automation clients as an
 * object. `of` runs the statement, and the column table carries its three sums into the members
 * that the class description publishes.
 */
#include "finance/cash/balance.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "platform/automation/binding.hpp"

namespace talvoren {

const Class& TKasaBakiye::staticClass() {
    static const Class table = Class::of<TKasaBakiye>("IKasaBakiye", "{E09C7453-E4A1-4C99-9460-A4958BBC27A3}")
                                   .field("KsMas_Kod", &TKasaBakiye::KsMas_Kod, "Cash box")
                                   .field("Giris", &TKasaBakiye::Giris, "All that came in")
                                   .field("Cikis", &TKasaBakiye::Cikis, "All that went out")
                                   .field("Devir", &TKasaBakiye::Devir, "What was carried over")
                                   .build();
    return table;
}

namespace {

/// The sums of the statement below, under its names.
const RecordTable<TKasaBakiye>& sumColumns() {
    using R = TKasaBakiye;
    static const RecordTable<R> table{{"GIR", &R::Giris}, {"CIK", &R::Cikis}, {"DEV", &R::Devir}};
    return table;
}

} // namespace

Ref<TKasaBakiye> TKasaBakiye::of(const std::string& cashBox) {
    // The WHERE text takes the place of {0} four times, which is why the subqueries can go on with
    // AND. The outer select groups the box's own movements: one or more of them give a single row,
    // none give no row and so the null reference.
    TXQuery sums;
    if (!sums.OpenSQL(sql("SELECT(SELECT SUM(TUTAR) FROM KASA{0} AND IO = 'G') GIR, "
                          "(SELECT SUM(TUTAR) FROM KASA{0} AND IO = 'C') CIK, "
                          "(SELECT KSSONDEV_T FROM KASAMAS{0}) DEV FROM KASA{0} GROUP BY KSMAS_KOD",
                          sql(" WHERE KSMAS_KOD = {}", cashBox))))
        return {};

    auto balance = makeObject<TKasaBakiye>();
    balance->KsMas_Kod = cashBox;
    sumColumns().load(sums, *balance);
    return balance;
}

} // namespace talvoren
