/*
 * Works out the wording, currency, rate and sums that the postings of a stored slip need. The
 * constructor settles currency and rate once, from the first paper, and inCurrency later divides
 * by that rate. PaperSum gathers amount, average days and salesperson as papers are added one by
 * one.
 */
#include "finance/cheques/postings/stored_slip.hpp"

#include "core/parameters/company.hpp"
#include "integration/postings/bank_account.hpp"
#include "integration/postings/current_account.hpp"
#include "integration/services/posting_rules.hpp"
#include "platform/base/checked.hpp"

namespace talvoren {

StoredSlip::StoredSlip(const SlipSave& save, std::vector<Paper> rows) : SlipSave{save}, papers{std::move(rows)} {
    const auto& paper = papers.front();
    // On a giving slip whose SC_VERYCM is not E, partyCurrency stays 0 and the company's currency
    // is used.
    if (side.receiving() || paper.SC_VERYCM == "E")
        partyCurrency = BankaTahsilPozisyonuMu() ? BankaDovizTipi(party())
                                                 : CariTipDovizAl(party()).value_or(AccountKind{}).DovizTipi;
    currency = partyCurrency > 0 ? partyCurrency : company().FirmaDovizTipi;

    // DOVTUT stays that of the whole note, whose amount the first part has put aside.
    const double whole = partial() && paper.Firmadovtut > 0 ? paper.Firmadovtut : paper.Tutar;
    // A note of 1000 with DOVTUT 50 has the rate 20. When a part of 400 has left 600, the next
    // partial collection still divides 1000 by 50, where 600 would give 12.
    if (company().DovizTakibi && paper.DOVTUT > 0) rate = whole / paper.DOVTUT;
}

std::string StoredSlip::wording(bool plural) const {
    // A partial collection is a giving slip by its side, yet the note is the customer's, so it is
    // asked for separately.
    const bool theirs = side.receiving() || partial();
    if (kind.note && plural) return theirs ? "SENETLERİNİZ" : "SENETLERİMİZ";
    if (kind.note) return theirs ? "SENETİNİZ" : "SENETİMİZ";
    if (plural) return theirs ? "ÇEKLERİNİZ" : "ÇEKLERİMİZ";
    return theirs ? "ÇEKİNİZ" : "ÇEKİMİZ";
}

double StoredSlip::inCurrency(double amount) const {
    return roundedCurrencyAmount(divide(amount, rate));
}

std::string projectOf(const Paper& paper) {
    return session().Proje ? paper.Proje_Kodu : std::string{};
}

double roundedCurrencyAmount(double amount) {
    return IsaretliYuvarla(currentNdsValues()[TNDSTip::ndsDovtutar], amount);
}

void PaperSum::add(const Paper& paper) {
    // Papers of 100 due in 10 days and of 300 due in 30 average to (1000 + 9000) / 400 = 25 days.
    const auto days = narrow<std::int32_t>(truncated(paper.VADETRH - date_));
    averageDays = OrtalamaVadeEkle(amountDays_, amount, days, paper.Tutar);
    if (salesperson.empty()) salesperson = paper.Plasiyer_Kodu;
}

} // namespace talvoren
