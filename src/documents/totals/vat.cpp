/*
 * Keeps the VAT in two sets of sums: by rate in the header's KdvDagilimi, and by exemption group
 * in KdvIstisnaAgaci. The lines add their bases during a pass, and totalVat then rounds the tax of
 * each rate. KdvIstisnaUygula compares the finished groups with their thresholds and changes the
 * rates of the lines, which leaves the totals out of date until the caller runs them again.
 */
#include "documents/totals/vat.hpp"

#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "documents/totals/pass.hpp"
#include "documents/totals/special_taxes.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <algorithm>

namespace talvoren {
namespace {

bool checksExemptions(const TGnlFat& document) {
    return document.KdvIstisnaAgaci && document.Ust.TIPI != ft_Ihracat;
}

std::optional<double> exemptionThreshold(const std::string& code) {
    const std::string key = "KDVISTISNA_" + code;
    // A blank setting means no threshold, and the group's lines keep their rates; a threshold of 0
    // is a real one.
    if (isBlank(faturaSetting(key))) return std::nullopt;
    return session().CustomPrm.ReadFloat("FATURA", key);
}

double cardVatRate(const TGnlFat& document, const TGnlKalem& line) {
    TXQuery query;
    query.RightChecking = false;
    if (!query.OpenSQL(sql("Select Kdv_Orani,ALIS_KDV_KODU From Stsabit where stok_kodu = {}", line.rest->Stok_Kodu)))
        return 0;
    return query[SatisBelgesiMi(document.kind()) ? "KDV_ORANI" : "ALIS_KDV_KODU"].AsFloat();
}

double rateUnderExemption(const TGnlFat& document, const TGnlKalem& line) {
    const VatExemptionGroup* group = document.KdvIstisnaAgaci->find(KdvIstisnaKodu(line));
    const auto threshold = group ? exemptionThreshold(group->code) : std::nullopt;
    if (!threshold) return line.StHar_KDV;
    // The sum's binary noise must not lift an amount that equals the threshold over it.
    const bool exempt = *threshold < document.Yuvarla(group->amount);
    // The group's VAT tells whether it is taxed at present. With a threshold of 1000, a taxed
    // group of 1200 goes to rate 0, and an untaxed one of 800 returns to the cards' rates. Exactly
    // 1000 is not exempt. A group that is already as it should be keeps its rates.
    if (exempt && group->vat > 0) return 0;
    if (!exempt && group->vat == 0) return cardVatRate(document, line);
    return line.StHar_KDV;
}

} // namespace

double retailVat(const TGnlKalem& line) {
    return line.loadedGCMik2 - divide(line.loadedGCMik2, grossFactor(line.StHar_KDV));
}

double KdvHaricFiyat(const TGnlFat& document, TGnlKalem& line, double price) {
    const double plain = divide(price, grossFactor(line.StHar_KDV));
    if (!SigaraKdvKalemiMi(document, line)) return plain;
    line.StHar_IAF = plain;
    // With a price of 90, a retail price of 120 and 20 percent VAT, StHar_IAF gets 75, but the
    // answer is 90 less 20, so 70.
    return price - retailVat(line);
}

double KdvDilimineEkle(TGnlUst& header, double base, double rate) {
    auto& entries = header.KdvDagilimi;
    auto entry = std::ranges::find(entries, rate, &VatEntry::rate);
    // A base of 0 marks an entry as free, so one whose bases have cancelled out can pass to
    // another rate.
    if (entry == entries.end()) entry = std::ranges::find(entries, 0.0, &VatEntry::base);
    if (entry == entries.end()) RaiseWarning("Bir belgede en çok yedi farklı KDV oranı bulunabilir.");
    entry->rate = rate;
    entry->base += base;
    return base * rate / 100;
}

void totalVat(TGnlFat& document) {
    double total = 0;
    for (VatEntry& entry : document.Ust.KdvDagilimi) {
        if (entry.base == 0) continue;
        // Rounded for each rate, so that the total matches the amounts of the entries: with two
        // decimals, 2.004 and 1.004 give 3.00, not the 3.01 of their unrounded sum.
        entry.amount = document.Yuvarla(entry.rate / 100 * entry.base);
        total += entry.amount;
    }
    document.Ust.KDV = document.Yuvarla(total);
}

std::string KdvIstisnaKodu(const TGnlKalem& line) {
    const std::string field = faturaSetting("KDVISTISNASAHA");
    for (int n = 1; n <= line.card->KOD.size(); ++n)
        if (sameText(field, "KOD" + std::to_string(n))) return line.card->KOD[n];
    return {};
}

void addToExemptionGroup(TGnlFat& document, const TGnlKalem& line, double amount, double freeGoodsVat) {
    if (!checksExemptions(document)) return;
    const std::string code = KdvIstisnaKodu(line);
    VatExemptionGroup& group = document.KdvIstisnaAgaci->Add(code, {.code = code, .rate = line.StHar_KDV});
    group.amount += amount;
    // The VAT of free goods counts only on a taxed line, so a group whose lines are all at rate 0
    // keeps a VAT of 0.
    if (line.StHar_KDV > 0) group.vat += amount * line.StHar_KDV / 100 + freeGoodsVat;
}

bool KdvIstisnaUygula(TGnlFat& document) {
    if (!checksExemptions(document)) return false;
    bool changed = false;
    for (TGnlKalem& copy : document.Kalemler.EskiListe) {
        const double rate = rateUnderExemption(document, copy);
        if (rate == copy.StHar_KDV) continue;
        copy.StHar_KDV = rate;
        // The next pass takes its snapshot from the current lines, so a rate changed in the copy
        // alone would be lost.
        if (TGnlKalem* line = document.Kalemler.lineOf(copy)) line->StHar_KDV = rate;
        changed = true;
    }
    return changed;
}

} // namespace talvoren
