/*
 * Reads the poster's current row once into a PostedLine, from which the movement and ledger
 * writers then work. The helpers below keep descriptions, value-only lines and currency conversion
 * the same for both. The engine and row members are references, so a PostedLine must not outlive
 * its poster.
 */
#include "finance/vouchers/posting/posted_line.hpp"

#include "core/data/dataset.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {
namespace {

PostedLine::Kind kindOf(char side) {
    using enum PostedLine::Kind;
    if (side == 'M') return ledger;
    if (side == 'S') return stock;
    // Without bank integration a 'B' line is posted as an account line, as is one with an unknown
    // letter.
    return side == 'B' && company().banksIntegrated ? bank : account;
}

} // namespace

// Members are initialised in the order of their declaration, and most read stored, so row and
// stored must stay declared ahead of them.
PostedLine::PostedLine(const TGenelDekont& poster)
    : engine{poster},
      row{*poster.SatirVerisi},
      stored{voucherLineOf(row)},
      kind{kindOf(FirstCharOf(stored.C_M, '\0'))},
      debit{FirstCharOf(stored.B_A, '\0') == 'B'},
      code{stored.Kod},
      series{stored.Seri_No},
      number{std::to_string(stored.Dekont_No)},
      project{session().Proje ? stored.Proje_Kodu : ""},
      representative{company().PlasiyerVar ? stored.Plasiyer : ""},
      date{stored.Tarih},
      quantity{stored.Miktar},
      amount{stored.Tutar},
      vat{stored.vatAmount},
      currency{stored.DOVTIP},
      currencyAmount{stored.DOVTUT},
      currencyVat{stored.KDVDOVIZ},
      valueDays{stored.ValorGun},
      switches{voucherSwitchesOf(*poster.DekontParametreleri)} {}

std::string PostedLine::numberedDescription(int width, std::string_view tag) const {
    const auto& text = stored.Aciklama1;
    if (!switches.numbersInDescription) return leftText(text, width);
    const auto shown = switches.slipNumberShown ? "FN:" + stored.Fisno : "DN:" + number;
    const auto suffix = " SN:" + series + " " + shown + std::string{tag};
    // The numbers and tag are kept whole and the text gives way: " SN:A DN:12 KDV." takes 16
    // characters, which leaves 19 of a width of 35.
    return leftText(text, width - textLength(suffix)) + suffix;
}

bool PostedLine::valueOnly() const {
    return quantity == 0 && switches.quantityless;
}

std::optional<double> PostedLine::converted(double value) const {
    // Also keeps a Kur of zero out of the division below.
    if (engine.DovizTipi < 1 || engine.Kur <= 0) return std::nullopt;
    return RoundDecimal(engine.NdsDegerleri[TNDSTip::ndsDovtutar], value / engine.Kur);
}

} // namespace talvoren
