/*
 * Works out the amounts, currencies and key with which a collected cheque or note is posted. The
 * constructor copies the voucher and derives the totals once; the other methods answer from these,
 * from the company's settings and from the session. Currency amounts come either from the paper
 * itself or from local money divided by the voucher's rate.
 */
#include "finance/vouchers/payments/collection.hpp"

#include "core/data/dataset.hpp"
#include "core/parameters/company.hpp"
#include "platform/base/numbers.hpp"

#include <cmath>

namespace talvoren {
namespace {

// Number and paper number are filled with zeros, so voucher 123 is written as 00000123 and the
// parts of the key keep their places.
std::string keyOf(const TDekTahsil& voucher) {
    return ModulNoMetni() + "$" + branchDigits(session().GetSubeKodu()) + PadLeft(voucher.SERI_NO, 2) +
           PadLeft(std::to_string(voucher.DEKONT_NO), 8, '0') + PadLeft(voucher.SC_NO, 15, '0');
}

// An account marked H gets no currency amount. One tied to a currency refuses any other by
// exception, while type 0 accepts whatever comes.
ForeignAmount fittedTo(const std::string& account, ForeignAmount amount) {
    const auto kept = CariDovizBilgisiAl(account).value_or(AccountCurrency{});
    if (kept.DovizliMi == 'H') return {};
    if (kept.DovizTipi != 0 && kept.DovizTipi != amount.type)
        throw EPostingRefused{postingMessage(PostingMessage::otherCurrency) + crlf +
                              postingMessage(PostingMessage::accountCaption) + account + crlf +
                              postingMessage(PostingMessage::currencyCaption) + std::to_string(kept.DovizTipi)};
    return amount;
}

} // namespace

// With 1000, a difference of 50 and expenses of 30, the total is 1050 and the bank receives 1020.
// Members are initialised in the order of their declaration, so the difference, the total and the
// expenses must be declared before the amounts built on them.
Collection::Collection(const TDekTahsil& source)
    : voucher{source},
      note{source.DEKONT_PRGNO == notePaymentProgram},
      paper{source.EvrakVerisi["DOVTIP"].AsInteger(), source.EvrakVerisi["DOVTUT"].AsFloat()},
      KurFarkiTutari{source.DEKKURFARKI},
      ToplamTutar{source.DEKTUTAR + KurFarkiTutari},
      MasrafTutari{source.TAHSILMASRAFTUT},
      BankaTutari{ToplamTutar - MasrafTutari},
      decimals_{voucherDecimals()[TNDSTip::ndsDovtutar]},
      key_{keyOf(source)} {}

std::string Collection::project() const {
    return session().Proje ? voucher.DEKPROJEKODU : "";
}

std::string Collection::described(DescriptionKind kind, const std::string& text) const {
    return describe(kind, voucher.EvrakVerisi, text);
}

bool Collection::atBank() const {
    return voucher.EvrakVerisi["SC_VERYCM"].AsChar() == 'E';
}

bool Collection::postsExchangeDifference() const {
    return KurFarkiTutari != 0 && session().bankExchangeDifferences;
}

bool Collection::postsParties() const {
    return (voucher.giverCurrency > 0 && paper.type == 0) ||
           (!isBlank(voucher.BORCCARI_KODU) && !isBlank(voucher.ALACAKCARI_KODU));
}

const std::string& Collection::account(Party party) const {
    return party == Party::debtor ? voucher.BORCCARI_KODU : voucher.ALACAKCARI_KODU;
}

// The debtor's amount goes in positive and the creditor's negative. The switch leaves the exchange
// difference out of both, so the two sides stay equal.
double Collection::amount(Party party) const {
    const auto moved = IsSwitchOn("DEKONT", "CEKTAHBAKURFARKSIZ") ? voucher.DEKTUTAR : ToplamTutar;
    return directed(party == Party::debtor ? moved : -moved);
}

ForeignAmount Collection::totalCurrency() const {
    return paperIsLocal() && company().DovizTakibi && convertsAtRate() ? converted(ToplamTutar) : paper;
}

// The paper's own currency amount holds only while no expenses reduce the transfer; otherwise the
// transferred part is converted at the rate.
ForeignAmount Collection::transferCurrency(double transferred) const {
    if (paperIsForeign() && MasrafTutari == 0) return paper;
    return convertsAtRate() ? converted(transferred) : ForeignAmount{};
}

ForeignAmount Collection::expenseCurrency() const {
    return convertsAtRate() ? converted(MasrafTutari) : ForeignAmount{};
}

// Foreign paper is settled first and needs no rate. The rate is tested before any conversion,
// since converted divides by it. Without a giver's currency both parties are converted and fitted
// to their accounts.
ForeignAmount Collection::currency(Party party) const {
    if (paperIsForeign()) return fittedTo(account(party), paper);
    if (voucher.DEKDOVKUR <= 0 || !company().DovizTakibi) return {};
    if (voucher.giverCurrency == 0) return fittedTo(account(party), converted(amount(party)));

    // The giver's credit in local money becomes one in its own currency, and a reversal takes just that back.
    const bool exchanged = party == Party::creditor && paperIsLocal() && voucher.giverCurrency > 0;
    return exchanged ? converted(amount(party)) : ForeignAmount{};
}

// The sign is dropped: -1050 at a rate of 35 gives 30. Callers must make sure that the rate is not
// zero.
ForeignAmount Collection::converted(double local) const {
    return {voucher.DEKDOVTIPI, RoundDecimal(decimals_, std::abs(local) / voucher.DEKDOVKUR)};
}

} // namespace talvoren
