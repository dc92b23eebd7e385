/*
 * Splits what is owed into groups by payment days and project, and settles the payment days of the
 * header. The groups are built from the net prices in the snapshot, so the totals must have run
 * before; scaling them to the grand total comes after that. The header's days do not depend on the
 * groups: they come from the average of the lines or from the account.
 */
#include "documents/totals/payment_days.hpp"

#include "documents/model/keys.hpp"
#include "documents/totals/pass.hpp"

namespace talvoren {
namespace {

double dueQuantity(const TGnlFat& document, const TGnlKalem& line) {
    if (line.isPriceOnly()) return 1;
    // Looks for the group before the line is added to it, so the answer depends on the order of
    // the lines: the first line of a group counts with its total quantity, later ones with the sum
    // of the two quantity fields.
    const bool opensGroup = !document.VadeAgaci.find(VadeGrubuAnahtari(line.StHar_OdeGun, line.rest->Proje_Kodu));
    return opensGroup || line.rest->KoliStok ? KalemToplamMiktar(line)
                                             : line.rest->StHar_GCMik + line.rest->StHar_MalFisk;
}

std::int16_t averageDays(const TGnlFat& document) {
    return narrow<std::int16_t>(truncated(document.Kalemler.OrtalamaOdemeGunu()));
}

bool mayAverageDays(const TGnlFat& document) {
    const bool keepsDays =
        document.has(DocumentOption::keepsDueDays) || document.has(DocumentOption::keepsSourceDueDays);
    return document.Prm.vade_gun.on() && !document.work.fixedPaymentDays &&
           (!keepsDays || faturaSwitch("ORTALAMAVADEHESAPLA"));
}

bool takesAccountsDays(const TGnlFat& document) {
    if (document.has(DocumentOption::madeFromOrder)) return false;
    if (document.YeniBelgeMi()) return true;
    // A saved document takes the account's days only if it has none yet, and never as an invoice
    // or dispatch note.
    const DocumentKind kind = document.kind();
    return document.Ust.ODEMEGUNU == 0 && document.Prm.paymentDaysFromAccount.on() && !isInvoice(kind) &&
           !isDispatchNote(kind);
}

} // namespace

void addToDueGroup(TGnlFat& document, std::int32_t days, std::string_view project, double amount) {
    Instalment& group = document.VadeAgaci.Add(VadeGrubuAnahtari(days, project));
    group.days = days;
    group.projectCode = project;
    group.amount += amount;
}

void groupByPaymentDays(TGnlFat& document) {
    // Leaves before the Clear, so groups that are already there stay.
    if (!document.Ust.OdeKod.empty() || !document.Prm.vade_gun.on()) return;
    document.VadeAgaci.Clear();
    const bool withoutTaxes = taxesAreDeferred(document);
    for (const TGnlKalem& line : document.Kalemler.EskiListe) {
        // A net price of 100 with a REDMIK of 10 and 20 percent VAT counts as 132, or as 100 where
        // the taxes are deferred.
        const double price = withoutTaxes ? line.StHar_NF : (line.StHar_NF + line.REDMIK) * grossFactor(line.StHar_KDV);
        addToDueGroup(document, line.StHar_OdeGun, line.rest->Proje_Kodu, price * dueQuantity(document, line));
    }
}

void GenelIskontoDagit(TGnlFat& document) {
    auto& groups = document.VadeAgaci;
    double sum = 0;
    groups.Walk([&](const std::string&, const Instalment& group) { sum += group.amount; });
    if (sum <= 0) return;

    const TGnlUst& header = document.Ust;
    const double total =
        header.GENELTOPLAM - (taxesAreDeferred(document) ? header.specialConsumptionTax + header.KDV : 0);
    // Collects what rounding leaves over, for the first group above 0 to take. Three groups of 100
    // scaled to a total of 100 become 33.33 each, and the first ends at 33.34. Groups of 0 or less
    // are not scaled, but their amounts still count here, so that the sum of all groups meets the
    // total.
    double remainder = total;
    Instalment* first = nullptr;
    for (int index = 0; index < groups.Count(); ++index) {
        Instalment& group = groups.Records(index);
        if (group.amount > 0) {
            group.amount = document.Yuvarla(total / sum * group.amount);
            if (!first) first = &group;
        }
        remainder -= group.amount;
    }
    // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): the sum is above 0, so some group is.
    first->amount = document.Yuvarla(first->amount + remainder);
}

void settlePaymentDays(TGnlFat& document, bool VadeOrtalamadan) {
    TGnlUst& header = document.Ust;
    if (VadeOrtalamadan) {
        if (mayAverageDays(document)) header.ODEMEGUNU = averageDays(document);
    } else if (const auto average = averageDays(document); average > 0 || document.Prm.vade_gun.on()) {
        // Where vade_gun is on, even an average of 0 is taken, and the account is not asked.
        header.ODEMEGUNU = average;
    } else if (takesAccountsDays(document)) {
        header.ODEMEGUNU = narrow<std::int16_t>(header.Cari.VADE_GUNU);
    }
}

} // namespace talvoren
