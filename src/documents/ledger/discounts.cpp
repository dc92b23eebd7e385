/*
 * Posts the discounts of a document as negative amounts, against goods that are posted gross. They
 * go either to the accounts of the items, with what is left going to those of the document, or to
 * accounts chosen by discount type and kind. Both ways work the discounts out from the lines,
 * gather them by key and settle them on the header's totals before posting. The sums are complete
 * before the first record is written, because settling may change them.
 */
#include "documents/ledger/sections.hpp"
#include "platform/base/checked.hpp"

#include <algorithm>

namespace talvoren {
namespace {

using LineDiscounts = Numbered<double, 6>;
using DiscountAmounts = Numbered<double, discountKindCount>;

/// HANGI_ISKONTO: which discounts go to the accounts of the items. Any other letter stands for those of the lines.
constexpr char firstGeneralByItem = 'F';
constexpr char allByItem = 'G';

// How a rate is read. On 120 at 20 %, ofGross takes 24; ofNet takes 120 - 120 / 1.2 = 20, which is
// 20 % of the 100 that remain.
enum class RateStyle : bool { ofGross, ofNet };

// Throws for a number outside the enumeration instead of making a kind that has no name.
constexpr DiscountKind kindNumbered(int number) {
    if (number < static_cast<int>(DiscountKind::lines) || number > discountKindCount) throw ERangeError{};
    return static_cast<DiscountKind>(number);
}

// The order is that of the numbers in DiscountKind, since the amounts are indexed by kind: lines,
// free goods, then the three general discounts.
DiscountAmounts discountsOf(const TGnlUst& header) {
    DiscountAmounts amounts;
    std::ranges::copy(std::array{header.SAT_ISKT, header.MFAZ_ISKT, header.GenIskTutar[1], header.GenIskTutar[2],
                                 header.GenIskTutar[3]},
                      amounts.begin());
    return amounts;
}

double sumOf(const auto& amounts) {
    double sum = 0;
    for (const double amount : amounts) sum += amount;
    return sum;
}

// Quantity times gross price, from which the VAT is first taken if the price holds it and the
// parameter asks for that: 3 units at 120 with 20 % VAT give 300 instead of 360.
double discountedBase(const TransferRun& run, const TGnlKalem& line) {
    const bool vatComesOffFirst = run.header.KDV_DAHILMI && run.Prm.KDVDAHILONCEKDVDUSUL.on();
    return line.rest->StHar_GCMik *
           (vatComesOffFirst ? divide(line.StHar_BF, 1 + line.StHar_KDV / 100) : line.StHar_BF);
}

/// Each of what the ones before it have left. A pharmacist's first is taken off the goods instead.
LineDiscounts cascade(const TransferRun& run, const TGnlKalem& line, RateStyle style) {
    // On 200 with rates of 10 and 5, ofGross gives 20 and then 5 % of the remaining 180, which is
    // 9.
    LineDiscounts discounts;
    double rest = discountedBase(run, line);
    for (int number = 1; number <= discounts.size(); ++number) {
        const double rate = line.SatIsk[number] / 100;
        // With the flag set, the first value is an amount per unit and not a rate: 3 units with a
        // value of 4 give 12.
        if (number == 1 && line.rest->Isk_Flag)
            discounts[number] = line.rest->StHar_GCMik * line.SatIsk[number];
        else
            discounts[number] = style == RateStyle::ofGross ? rest * rate : rest - divide(rest, 1 + rate);
        rest -= discounts[number];
    }
    // Cleared only after the loop, so that the later discounts still start from the reduced rest:
    // 20 and 9 become 0 and 9, not 0 and 10.
    if (ModulSecenegiAcikMi(run.header)) discounts[1] = 0;
    return discounts;
}

// A line on which nothing counts gets 1, so that its price can still be rounded as one unit.
double KalemCarpani(const TGnlKalem& line) {
    const bool counts = line.rest->StHar_GCMik != 0 || line.rest->EXPORTMIK != 0 || line.rest->StHar_MalFisk > 0 ||
                        (KarmaKoliKullanilirMi() && line.rest->KoliStok);
    return counts ? KalemToplamMiktar(line) : 1;
}

/// The gross price that the line's rounded amount gives.
double KalemBirimBrutFiyat(const TGnlFat& document, const TGnlKalem& line) {
    const double units = KalemCarpani(line);
    // At two decimals, 3 units at 1.234 make 3.702, rounded to 3.70, and so a price of 1.2333.
    // Zero units would divide by 0, so the price itself is rounded.
    return units != 0 ? document.Yuvarla(units * line.StHar_BF) / units : document.Yuvarla(line.StHar_BF);
}

double discountByItem(const TransferRun& run, const TGnlKalem& line) {
    switch (run.invoicing.HangiIskonto) {
    case firstGeneralByItem: return discountedBase(run, line) * run.header.GenIskOran[1] / 100;
    case allByItem: {
        // The net price is without VAT and has to be raised to compare with a gross price that
        // includes it. For a gross price of 120, a net price of 90 and 20 % VAT, the discount is
        // 120 - 108 = 12 per unit.
        const double netPrice = line.StHar_NF * (run.header.KDV_DAHILMI ? 1 + line.StHar_KDV / 100 : 1);
        return (KalemBirimBrutFiyat(run.document, line) - netPrice) * KalemToplamMiktar(line);
    }
    default: return sumOf(cascade(run, line, RateStyle::ofGross));
    }
}

/// The header's discounts that do not go to the accounts of the items.
DiscountAmounts discountsOfDocument(const TransferRun& run) {
    // The items take the whole discount, so nothing is left for the document.
    if (run.invoicing.HangiIskonto == allByItem) return {};
    auto amounts = discountsOf(run.header);
    const auto byItem = run.invoicing.HangiIskonto == firstGeneralByItem ? DiscountKind::general1 : DiscountKind::lines;
    // This part is posted by item; left here it would be posted twice.
    amounts[static_cast<int>(byItem)] = 0;
    return amounts;
}

/// The header has the last word on what the discounts come to, unless a part of them stays out of the books.
template <typename Key>
void settle(const TransferRun& run, KeyedSums<Key>& discounts, double total) {
    if (!ModulSecenegiAcikMi(run.header)) discounts.settleOn(total, run.rounding());
}

void postDiscountsOfItems(TransferRun& run, double total) {
    KeyedSums<std::pair<int, std::string>> discounts;
    for (const auto& line : run.lines) {
        discounts.add({run.accounts.DetayAnahtari(line), line.rest->referenceCode}, discountByItem(run, line));
        run.batch.record.ProjectCode = line.rest->Proje_Kodu;
    }
    settle(run, discounts, total);
    for (const auto& discount : discounts) {
        // Skipped before the account is looked up, so an item without a discount needs no discount
        // account.
        if (discount.amount == 0) continue;
        const auto& [detailCode, reference] = discount.key;
        run.batch.postWithReference(run.accounts.discountAccountOfItems(detailCode), -discount.amount,
                                    LedgerStep::lineDiscounts, reference);
    }
}

// An empty account, or the same one as for the line discounts, does not count as a kind's own. If
// no kind has one, the document's discounts go out as one sum.
bool kindsHaveOwnAccounts(LedgerAccounts& accounts) {
    const auto ofLines = accounts.IskontoHesapKoduSec(DiscountKind::lines);
    for (int number = 2; number <= discountKindCount; ++number) {
        const auto account = accounts.IskontoHesapKoduSec(kindNumbered(number));
        if (!account.empty() && account != ofLines) return true;
    }
    return false;
}

void postDiscountsOfDocument(TransferRun& run, const DiscountAmounts& amounts) {
    constexpr auto step = LedgerStep::documentDiscounts;
    if (kindsHaveOwnAccounts(run.accounts)) {
        for (int number = 1; number <= amounts.size(); ++number)
            run.batch.postWithReference(run.accounts.IskontoHesapKoduSec(kindNumbered(number)), -amounts[number], step);
        return;
    }
    const auto& pair = run.accounts.discountPair(DiscountKind::lines);
    // A return swaps the accounts of the pair: on the purchase side it takes the sales account, on
    // the other side the purchase account.
    const bool ofPurchase = run.purchaseSide() != run.isReturn();
    run.batch.postWithReference(ofPurchase ? pair.purchase : pair.sales, -sumOf(amounts), step);
}

void postByItem(TransferRun& run) {
    const auto ofDocument = discountsOfDocument(run);
    // The items get the header's total less what stays with the document. With 30 of line
    // discounts and 10 of a general one, the letter F leaves 30 to the document and 10 to the
    // items.
    postDiscountsOfItems(run, sumOf(discountsOf(run.header)) - sumOf(ofDocument));
    postDiscountsOfDocument(run, ofDocument);
}

KeyedSums<LineDetail> discountsByAccount(TransferRun& run) {
    KeyedSums<LineDetail> discounts;
    const auto add = [&](int type, DiscountKind kind, const TGnlKalem& line, const std::string& project,
                         double amount) {
        // A discount type, if there is one, decides the account; the kind matters only for type 0.
        auto account = type != 0 ? run.accounts.IskontoTipiHesapKodu(type) : run.accounts.IskontoHesapKoduSec(kind);
        discounts.add({std::move(account), trim(line.rest->referenceCode), trim(project)}, amount);
    };
    const auto& header = run.header;
    const auto style = run.Prm.ISKFARKLIHESAP.on() ? RateStyle::ofNet : RateStyle::ofGross;
    for (const auto& line : run.lines) {
        const auto amounts = cascade(run, line, style);
        for (int number = 1; number <= amounts.size(); ++number)
            if (amounts[number] != 0)
                add(line.rest->SatIskTipi[number], DiscountKind::lines, line, header.Proje_Kodu, amounts[number]);
    }

    // Discounts of the header belong to no line, so they borrow the reference code and, but for
    // the line discounts, the project of the first one.
    const auto& first = run.firstLine();
    // Lines without a quantity have discounts too.
    if (discounts.empty() && header.SAT_ISKT != 0 && !ModulSecenegiAcikMi(header))
        add(first.rest->SatIskTipi[1], DiscountKind::lines, first, header.Proje_Kodu, header.SAT_ISKT);
    if (header.MFAZ_ISKT > 0) add(0, DiscountKind::freeGoods, first, first.rest->Proje_Kodu, header.MFAZ_ISKT);
    for (int number = 1; number <= header.GenIskTutar.size(); ++number)
        if (header.GenIskTutar[number] != 0)
            add(header.GenIskTip[number], kindNumbered(static_cast<int>(DiscountKind::freeGoods) + number), first,
                first.rest->Proje_Kodu, header.GenIskTutar[number]);
    return discounts;
}

void postByAccount(TransferRun& run) {
    auto discounts = discountsByAccount(run);
    settle(run, discounts, sumOf(discountsOf(run.header)));
    for (const auto& discount : discounts) {
        run.batch.record.ProjectCode = discount.key.project;
        run.batch.postWithReference(discount.key.account, -discount.amount, LedgerStep::lineDiscounts,
                                    discount.key.reference);
    }
}

} // namespace

// If discounts are not posted, goodsOfHeader already takes the goods net of them, and a record
// here would deduct them again.
void postDiscounts(TransferRun& run) {
    if (!run.postsDiscounts()) return;
    run.batch.begin(LineKind::discount);
    run.MalBazindaIskontoMu() ? postByItem(run) : postByAccount(run);
}

} // namespace talvoren
