#include "documents/pricing/payment_plan.hpp"

#include "core/data/record_table.hpp"
#include "core/services/due_dates.hpp"
#include "core/services/message_box.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/scope.hpp"

#include <algorithm>

namespace talvoren {
namespace {

/// CAODETRA.VADETIPI
enum class DueKind { sameDayEachMonth, daysAfterPrevious, dayOfMonth, endOfMonth, daysAfterEndOfMonth };

/// A row of a payment plan (CAODETRA).
struct PlanRow {
    int number = 0; ///< Its place in the plan, from 1.
    DueKind kind = DueKind::sameDayEachMonth;
    int days = 0;
    int months = 0;   ///< I_YEDEK1: how many months ahead an end-of-month term's month is.
    double share = 0; ///< In percent of the document's amount.
};

PlanRow planRowOf(const TXKavSet& row) {
    using P = PlanRow;
    static const RecordTable<P> table{{"SIRANO", &P::number},
                                      {"VADETIPI", &P::kind},
                                      {"GUN", &P::days},
                                      {"I_YEDEK1", &P::months},
                                      {"ORAN", &P::share}};
    PlanRow planned;
    table.load(row, planned);
    return planned;
}

DateTime onDay(DateTime month, int day) {
    return DateTime::of(month.year(), month.month(), std::min(day, daysInMonth(month.year(), month.month())));
}

DateTime endOfMonthAfter(DateTime date, int months) {
    constexpr int longestMonth = 31;
    return onDay(date.plusMonths(months), longestMonth);
}

/// Walks a plan's rows, a month further for each.
class DueDates {
public:
    explicit DueDates(const TGnlUst& header) : header_{header}, running_{header.TARIH} {}

    DateTime next(const PlanRow& row) {
        const auto date = dateOf(row);
        previous_ = date ? VadeBulSifirGun(header_.CARI_KODU, *date).dateOnly() : DateTime{};
        running_ = running_.plusMonths(1);
        return previous_;
    }

private:
    std::optional<DateTime> dateOf(const PlanRow& row) {
        switch (row.kind) {
        case DueKind::sameDayEachMonth: return row.number == 1 ? header_.TARIH : onDay(running_, header_.TARIH.day());
        case DueKind::daysAfterPrevious: return running_ = (previous_.isSet() ? previous_ : running_) + row.days;
        case DueKind::dayOfMonth: return running_ = onDay(running_, row.days);
        case DueKind::endOfMonth: return running_ = endOfMonthAfter(running_, row.months);
        case DueKind::daysAfterEndOfMonth:
            if (running_ == header_.TARIH) running_ = endOfMonthAfter(running_, row.months);
            return running_ = running_ + row.days;
        }
        return std::nullopt;
    }

    const TGnlUst& header_;
    DateTime running_;
    DateTime previous_;
};

/// Without the taxes that are posted to an account of their own.
double plannedAmount(const TGnlUst& header, const TFatuPrm& parameters) {
    double amount = header.GENELTOPLAM;
    if (parameters.KDV_OZEL_KODU != header.KOD1 && parameters.KDV_OZEL_KODU != header.KOD2) return amount;
    if (parameters.KDV_AYRILSIN.on()) amount -= header.KDV;
    if (parameters.Otv_Ayrilsin.on()) amount -= header.specialConsumptionTax;
    return amount;
}

std::vector<PlanEntry> instalments(TXQuery& query, const TGnlUst& header, double total, int decimals) {
    std::vector<PlanEntry> plan;
    DueDates dates{header};
    double rest = total;
    for (const auto& row :
         query.rows(AddNoLockHint(sql("SELECT * FROM CAODETRA WHERE ODEKOD = {} ORDER BY SIRANO", header.OdeKod)))) {
        const auto planned = planRowOf(row);
        plan.push_back(
            {dates.next(planned), planned.days, RoundDecimal(decimals, planned.share / 100 * total), planned.share});
        rest -= plan.back().amount;
    }
    constexpr int finestDecimals = 8;
    if (!plan.empty()) plan.back().amount = RoundDecimal(finestDecimals, plan.back().amount + rest);
    return plan;
}

} // namespace

std::optional<std::vector<PlanEntry>> OdemePlaniOlustur(TXQuery& query, const TGnlUst& header,
                                                        const TFatuPrm& parameters, const NdsValues& decimals) {
    VadePenceresiGoster(false);
    const ScopeExit windowOn{[] { VadePenceresiGoster(true); }};
    try {
        return instalments(query, header, plannedAmount(header, parameters), decimals[TNDSTip::ndsTutar]);
    } catch (const Exception& failure) {
        ShowMessageBox(failure.what(), MessageKind::error);
        return std::nullopt;
    }
}

DateTime VadeBulSifirGun(const std::string& account, DateTime date) {
    return VadeBul(account, 0, date);
}

} // namespace talvoren
