#include "finance/vouchers/posting/posted_line.hpp"

#include "core/data/dataset.hpp"
#include "core/parameters/company.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {
namespace {

PostedLine::Kind kindOf(char side) {
    using enum PostedLine::Kind;
    if (side == 'M') return ledger;
    if (side == 'S') return stock;
    return side == 'B' && company().banksIntegrated ? bank : account;
}

} // namespace

PostedLine::PostedLine(const TGenelDekont& poster)
    : engine{poster},
      row{*poster.SatirVerisi},
      kind{kindOf(row["C_M"].AsChar())},
      debit{row["B_A"].AsChar() == 'B'},
      code{row["KOD"].AsString()},
      series{row["SERI_NO"].AsString()},
      number{row["DEKONT_NO"].AsString()},
      project{session().Proje ? row["PROJE_KODU"].AsString() : ""},
      representative{company().PlasiyerVar ? row["PLASIYER"].AsString() : ""},
      date{row["TARIH"].AsDateTime()},
      quantity{row["MIKTAR"].AsFloat()},
      amount{row["TUTAR"].AsFloat()},
      vat{row["YEDEK3"].AsFloat()},
      currency{row["DOVTIP"].AsSmallInt()},
      currencyAmount{row["DOVTUT"].AsFloat()},
      currencyVat{row["KDVDOVIZ"].AsFloat()},
      valueDays{row["VALORGUN"].AsSmallInt()},
      numbersInDescription{parameterIsOn("YEDEK5")} {}

std::string PostedLine::numberedDescription(int width, std::string_view tag) const {
    const auto text = row["ACIKLAMA1"].AsString();
    if (!numbersInDescription) return leftText(text, width);
    const auto shown = parameterIsOn("YEDEK2") ? "FN:" + row["FISNO"].AsString() : "DN:" + number;
    const auto suffix = " SN:" + series + " " + shown + std::string{tag};
    return leftText(text, width - textLength(suffix)) + suffix;
}

bool PostedLine::parameterIsOn(std::string_view column) const {
    return (*engine.DekontParametreleri)[column].AsChar() == 'E';
}

bool PostedLine::valueOnly() const {
    return quantity == 0 && parameterIsOn("MIKTAR");
}

std::optional<double> PostedLine::converted(double value) const {
    if (engine.DovizTipi < 1 || engine.Kur <= 0) return std::nullopt;
    return RoundDecimal(engine.NdsDegerleri[TNDSTip::ndsDovtutar], value / engine.Kur);
}

} // namespace talvoren
