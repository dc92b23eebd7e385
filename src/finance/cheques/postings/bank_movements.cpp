/*
 * Writes the bank side of a slip, after deleting what was stored under the same key. Own papers
 * are credited one by one to the accounts they are drawn on. Other papers are debited to the
 * slip's receiver, by paper or summed by project. The amounts are converted to the currency of the
 * account unless a paper is entered on its own and brings its own currency.
 */
#include "finance/cheques/postings/bank_movements.hpp"

#include "core/parameters/company.hpp"
#include "finance/cheques/postings/exchange_differences.hpp"
#include "integration/postings/bank_account.hpp"
#include "integration/services/posting_rules.hpp"
#include "masterdata/currencies/rates.hpp"
#include "platform/base/checked.hpp"

#include <map>

namespace talvoren {
namespace {

// Reads the paper's stored row, which the description builder receives along with the slip's
// wording, so the row must be in the table before the movements are written.
std::string descriptionOf(const StoredSlip& slip, const Paper& paper, bool plural) {
    constexpr int descriptionKind = 38;
    TXQuery row;
    row.OpenSQL(sql("select * from {} where sc_no = {}", slip.kind.table, paper.SC_NO));
    return CariMuhAciklamaAl(descriptionKind, row, slip.wording(plural));
}

/// A debit of the slip's receiver.
TBankaHareketKaydi movementOf(const StoredSlip& slip, const Paper& paper, bool plural = false) {
    constexpr std::uint8_t ofChequesAndNotes = 4;
    TBankaHareketKaydi movement;
    movement.KAVHESKODU = slip.party();
    movement.ENTEGREFKEY = slipBankKey(slip.number(), slip.party());
    movement.HARTURU = ofChequesAndNotes;
    movement.TARIH = slip.date();
    movement.BA = "B";
    movement.TUTAR = paper.Tutar;
    movement.BELGENO = paper.SC_NO;
    movement.VADETARIH = paper.VADETRH;
    movement.PLASIYERKODU = paper.Plasiyer_Kodu;
    movement.PROJEKODU = projectOf(paper);
    movement.ACIKLAMA = descriptionOf(slip, paper, plural);
    return movement;
}

/// For an account in a currency; 0 is the local one. Where the slip has no rate for it, the day's stands in.
void convert(const StoredSlip& slip, TBankaHareketKaydi& movement, int currency) {
    // Returning here leaves the currency fields as they were, which for a fresh movement means
    // local currency.
    if (currency < 1) return;
    // The slip's rate counts only for the slip's own currency. With a slip in currency 1 at 30, an
    // amount of 3000 on an account in currency 1 becomes 100; an account in currency 2 takes the
    // rate of the slip's date.
    const double rate = currency == slip.currency && slip.rate != 0 ? slip.rate : rateToDivideBy(currency, slip.date());
    movement.DOVIZTIPI = narrow<std::int16_t>(currency);
    movement.DOVIZTUTAR = roundedCurrencyAmount(divide(movement.TUTAR, rate));
}

void setCurrency(const StoredSlip& slip, TBankaHareketKaydi& movement, const Paper& paper, int ofAccount) {
    // A paper's own currency and amount win over the account's, so nothing is recalculated for it.
    if (paper.DOVTIP < 1) return convert(slip, movement, ofAccount);
    movement.DOVIZTIPI = paper.DOVTIP;
    movement.DOVIZTUTAR = paper.DOVTUT;
}

void write(const StoredSlip& slip, const TBankaHareketKaydi& movement) {
    BankaHareketiYaz(movement, slip.slip.sirket().Log());
}

void debitByProject(const StoredSlip& slip) {
    std::map<std::string, PaperSum> sums;
    // try_emplace starts a sum at the slip's date only for a project not met before. Papers of 100
    // and 200 for one project and 50 for another end as two movements, of 300 and 50.
    for (const auto& paper : slip.papers) sums.try_emplace(projectOf(paper), slip.date()).first->second.add(paper);

    // One movement is reused for all projects, so every field that depends on the sum must be set
    // again in the loop. The amount has to be set before convert, which divides it.
    auto movement = movementOf(slip, slip.papers.front(), true);
    movement.BELGENO = slip.number();
    for (const auto& [project, sum] : sums) {
        movement.PROJEKODU = project;
        movement.TUTAR = sum.amount;
        movement.VADETARIH = sum.dueDate();
        movement.PLASIYERKODU = sum.salesperson;
        convert(slip, movement, slip.partyCurrency);
        write(slip, movement);
    }
}

// Answers 0 unless exchange differences are switched on and the paper has a currency amount. The
// slip's rate is preferred; otherwise the rate of the working date applies.
double differenceAtBank(const StoredSlip& slip, const Paper& paper) {
    if (!company().DovizTakibi || slip.parameters.localCurrencyOnly || !session().bankExchangeDifferences) return 0;
    if (paper.DOVTIP < 1 || paper.DOVTUT <= 0) return 0;
    return paper.DOVTIP == slip.currency && slip.rate > 0 ? exchangeDifference(paper, slip.rate)
                                                          : KurFarkiHesapla(paper);
}

void debitByPaper(const StoredSlip& slip) {
    for (const auto& paper : slip.papers) {
        auto movement = movementOf(slip, paper);
        setCurrency(slip, movement, paper, slip.partyCurrency);
        // Comes after setCurrency, so that a conversion works on the face amount. With 100 in
        // currency at a rate of 32, a Tutar of 3000 and a KURFARKI of 100, the difference is 100
        // and the movement ends at 3200, the paper's value at that rate.
        movement.TUTAR += paper.KURFARKI + differenceAtBank(slip, paper);
        write(slip, movement);
    }
}

void creditDrawees(const StoredSlip& slip) {
    for (const auto& paper : slip.papers) {
        auto movement = movementOf(slip, paper);
        // The account changes but the key still names the slip's party, so the deletion in
        // BankaHareketleriYaz finds these movements too.
        movement.KAVHESKODU = trim(paper.SC_VERENK);
        movement.BA = "A";
        setCurrency(slip, movement, paper, BankaDovizTipi(movement.KAVHESKODU));
        write(slip, movement);
    }
}

} // namespace

void BankaHareketleriYaz(const StoredSlip& slip) {
    TBankaHareketKaydi earlier;
    earlier.ENTEGREFKEY = slipBankKey(slip.number(), slip.party());
    BankaHareketiSil(earlier);

    if (slip.kind.own) return creditDrawees(slip);
    slip.parameters.movementsByPaper ? debitByPaper(slip) : debitByProject(slip);
}

} // namespace talvoren
