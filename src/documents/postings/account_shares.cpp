/*
 * Works out how an amount is divided before it is posted. shareOut tries the header's plan, then
 * the due dates, then the projects of the lines. Each source yields parts whose amounts serve as
 * weights, and CariFarkDagit scales them to the amount. A source without usable weights is passed
 * over, and an empty result means one undivided movement.
 */
#include "documents/postings/account_shares.hpp"

#include "core/session/environment.hpp"
#include "documents/save/instalments.hpp"
#include "documents/save/support.hpp"

#include <cmath>

namespace talvoren {
namespace {

using Parts = std::vector<Instalment>;

double sumOf(const Parts& parts) {
    double sum = 0;
    for (const auto& part : parts) sum += part.amount;
    return sum;
}

Parts planSlots(const TGnlUst& header) {
    Parts parts;
    for (const auto& slot : header.Vadeler) {
        // The first slot with amount 0 ends the plan; later slots are not read.
        if (slot.amount == 0) break;
        parts.push_back(slot);
    }
    return parts;
}

Parts dueDates(const TGnlFat& document) {
    const auto kind = document.kind();
    const bool hasDueDates =
        document.Prm.vade_gun.on() || document.Prm.vade_tar.on() || OrtalamaVadeGunu(document) != 0;
    Parts parts;
    if (!hasDueDates || !(isInvoice(kind) || isDispatchNote(kind))) return parts;
    for (int index = 0; index < document.VadeAgaci.Count(); ++index)
        if (const auto& entry = document.VadeAgaci.Records(index); entry.amount > 0) parts.push_back(entry);
    return parts;
}

/// What the line adds to the amount that is being posted.
double KalemZodTutari(const TGnlKalem& line, const AccountPosting& posting, bool vatApart) {
    const double price = line.isPriceOnly() ? std::abs(line.StHar_NF) : line.StHar_NF;
    // With a price of 100, REDMIK 10, a factor of 5 and 20 percent VAT, the base is 550 and the
    // line counts 660, or 550 when VAT is apart. A VAT share without taxBase leaves REDMIK out:
    // base 500, share 100.
    const double base = (price + (posting.taxBase || !posting.vatShare ? line.REDMIK : 0)) * BirimCevrimKatsayisi(line);
    const double vat = base * line.StHar_KDV / 100;
    return posting.vatShare ? vat : vatApart ? base : base + vat;
}

Parts projects(const TGnlFat& document, const TGnlUst& header, const AccountPosting& posting) {
    const bool vatApart = !CariHesapKoduGetir(document, header).empty();
    TRecordTree<Instalment> groups;
    for (const auto& line : document.Kalemler.EskiListe)
        if (!line.rest->KoliStok && !line.flags.has(LineFlag::deleted))
            groups.Add(line.rest->Proje_Kodu, {.projectCode = line.rest->Proje_Kodu}).amount +=
                KalemZodTutari(line, posting, vatApart);

    Parts parts;
    for (int index = 0; index < groups.Count(); ++index)
        if (const auto& group = groups.Records(index); group.amount != 0) parts.push_back(group);
    return parts;
}

/// Brings the parts to the amount in proportion, which also spreads what no line carries, such as freight. The first
/// takes what rounding leaves. False when they have no proportions.
bool CariFarkDagit(const TGnlFat& document, Parts& parts, double amount) {
    constexpr double tolerance = 0.0001;
    const double sum = sumOf(parts);
    // Also catches an empty list, so front() below has an element, and keeps the division away
    // from 0.
    if (std::abs(sum) < tolerance) return false;
    for (auto& part : parts) part.amount = document.Yuvarla(amount * part.amount / sum);
    // Three equal parts of 100, rounded to two decimals, make 99.99, so the first becomes 33.34.
    parts.front().amount = document.Yuvarla(parts.front().amount + amount - sumOf(parts));
    return true;
}

} // namespace

AccountShares shareOut(const TGnlFat& document, const TGnlUst& header, const AccountPosting& posting, double amount,
                       bool keepsItsDueDate) {
    if (amount == 0) return {};
    const bool inMoney = !document.work.paidInPoints;

    if (document.BolunmusCari && !keepsItsDueDate) {
        // The header's plan is in money, so a document paid in points goes straight to the due
        // dates.
        auto parts = inMoney ? planSlots(header) : Parts{};
        if (parts.empty()) parts = dueDates(document);
        if (CariFarkDagit(document, parts, amount)) return {AccountShares::Split::byDueDate, std::move(parts)};
    }
    if (session().Proje && header.Cari.movementsByProject && inMoney) {
        auto parts = projects(document, header, posting);
        if (CariFarkDagit(document, parts, amount)) return {AccountShares::Split::byProject, std::move(parts)};
    }
    return {};
}

} // namespace talvoren
