/*
 * Converts entered quantities to the main unit and checks the quantities and the stock of a whole
 * invoice. BirimCevrimUygula handles one line and keeps the value as it was entered, so it can run
 * again on the same line without converting twice. MiktarKontrol then walks the lines once with
 * two checkers that carry state from line to line: one remembers whether lines have quantities,
 * the other what is wanted in total from each place. The checks take the quantities as they stand,
 * so the conversion has to come first.
 */
#include "invoice/calculation/quantities.hpp"

#include "core/parameters/company.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/value_text.hpp"
#include "documents/checks/stock_checks.hpp"
#include "documents/storage/lookups.hpp"
#include "invoice/object/invoice.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"

#include <map>

namespace talvoren {
namespace {

constexpr int itemLabel = 1728;
/// OlcuBirimiTablodan where each line brings its own factor.
constexpr char variableFactor = 'D';

/// The second quantity is that in the main unit.
void deriveFactor(TGnlKalem& line, double& quantity) {
    // With a quantity of 24 and a second quantity of 2, the factor becomes 12 and the quantity 2.
    // Without a second quantity both stay as they are.
    if (line.rest->StHar_GCMik2 <= 0) return;
    line.setFactorOfUnit(line.rest->OLCUBR, quantity / line.rest->StHar_GCMik2);
    // Emptying the second quantity keeps a repeated run from deriving a factor of 1 out of the
    // converted value.
    quantity = std::exchange(line.rest.edit().StHar_GCMik2, 0);
}

class QuantityCheck {
public:
    explicit QuantityCheck(TFatura& invoice) : invoice_{invoice} {}

    void check(const TGnlKalem& line) {
        const bool hasQuantity = line.rest->StHar_GCMik2 + KalemToplamMiktar(line) != 0;
        // Stands before the exemptions below, so an export without a quantity is refused even for
        // a revised order or a parcel.
        if (!hasQuantity && invoice_.header().TIPI == ft_Ihracat) refuseZero();
        if (revisesOrder_ || (!hasQuantity && line.rest->KoliStok && KarmaKoliKullanilirMi())) return;
        if (!hasQuantity && !admitsPriceLines()) refuseZero();

        // The optional is empty at the first line and equals neither value, so that line only sets
        // the rule. After a line with a quantity, the first one without is refused, and the other
        // way round.
        if (withQuantities_ == !hasQuantity)
            invoice_.refuse(ErrorCode::ruleBroken, "Aynı faturada miktarlı ve miktarsız kalem giremezsiniz");
        withQuantities_ = hasQuantity;
    }

private:
    bool admitsPriceLines() const {
        return !invoice_.parameters().MIKKONT.on() && (isInvoice(invoice_.kind()) || isDispatchNote(invoice_.kind()));
    }

    [[noreturn]] void refuseZero() {
        invoice_.refuse(ErrorCode::ruleBroken, "Fatura kalemlerinde miktar bilgisi sıfırdan farklı olmalıdır");
    }

    TFatura& invoice_;
    // Asked once for all lines. It reads invoice_, which must therefore stay declared above it.
    const bool revisesOrder_ = BelgeNoKullanildiMi(invoice_.document());
    std::optional<bool> withQuantities_;
};

/// Looks at each item and warehouse once, however many lines draw on it.
class StockCheck {
public:
    // Adds up what all lines want from each place before the first one is checked. Where the check
    // doesn't apply, the map stays empty and EksiBakiyeKontrol returns at once. Two lines of 6
    // against a stock of 10 want 12 together and are reported, though each would fit by itself.
    explicit StockCheck(TFatura& invoice) : invoice_{invoice}, document_{invoice.document()} {
        const auto& prm = document_.Prm;
        const auto kind = document_.kind();
        if (!prm.EKSI_BAKIYE_GOSTERIM.on() || !prm.EKSIDE_CIKMA.on()) return;
        if (directionOf(kind) != outgoing || isOrderOrOffer(kind)) return;
        for (const auto& line : invoice.lines()) unchecked_[placeOf(line)] += KalemToplamMiktar(line);
    }

    void EksiBakiyeKontrol(const TGnlKalem& line) {
        if (unchecked_.empty()) return;
        // Taking the entry out is what limits the lookup to one per place: the next line of the
        // same place gets an empty node.
        const auto wanted = unchecked_.extract(placeOf(line));
        if (!wanted || !DepoEksiBakiyeAyari(invoice_.query(), line.rest->Depo_Kodu, document_.Sube)) return;

        // Rounded to the decimals of quantities, so that a binary remainder just below 0 doesn't
        // count as a shortage.
        const double left = RoundDecimal(document_.Nds[TNDSTip::ndsMiktar], onHand(line) - wanted.mapped());
        if (left >= 0) return;
        invoice_.HataVerOnizlemeDisi(ErrorCode::ruleBroken, "Eksi Bakiye",
                                     documentMessage(itemLabel) + line.rest->Stok_Kodu.str() + "\r\nKalacak bakiye: " +
                                         shownAmount(document_.Nds[TNDSTip::ndsTutar], true, true, left));
    }

private:
    using Place = std::tuple<std::int16_t, std::string, std::string>;

    // Codes are brought to upper case, so that spellings differing only in case add up as one
    // item.
    static Place placeOf(const TGnlKalem& line) {
        return {line.rest->Depo_Kodu, upperLetters(line.rest->Stok_Kodu), upperLetters(line.rest->YAPKOD)};
    }

    double onHand(const TGnlKalem& line) {
        constexpr char reservedMovement = 'S';
        const bool withReserved = line.rest->StHar_HTur == reservedMovement && document_.Prm.STOK_AYIR.on();
        return StokBakiyesiGetir(document_, invoice_.query(),
                                 {line.rest->Stok_Kodu, line.rest->YAPKOD, line.rest->Depo_Kodu, document_.Sube},
                                 {.withoutDistribution = withReserved});
    }

    TFatura& invoice_;
    TGnlFat& document_;
    std::map<Place, double> unchecked_;
};

} // namespace

bool countsExportQuantity(const TGnlFat& document) {
    return isExport(document.Ust.TIPI) && isDispatchNote(document.kind()) && !document.Prm.Ihrexportmik.on();
}

void BirimCevrimUygula(TFatura& invoice, TGnlKalem& line) {
    const auto& prm = invoice.parameters();
    const bool exports = countsExportQuantity(invoice.document());
    const auto quantityField = exports ? &LineRest::EXPORTMIK : &LineRest::StHar_GCMik;
    const auto enteredField = exports ? &EnteredValues::exportQuantity : &EnteredValues::quantity;
    // Conversion starts from this value where there is one. An entered 24 with a factor of 12 puts
    // 2 on the line while 24 stays here, so a second run divides 24 again and not 2.
    std::optional<double> entered = line.rest->entered.*enteredField;
    // Worked out aside, so that a line whose values stay keeps sharing them with its copy.
    double quantity = entered.value_or(line.rest.get().*quantityField);
    const int unit = line.rest->OLCUBR;
    if (prm.FARKLI_BIRIMDEN_GIRI.on() && TGnlKalem::isFurtherUnit(unit)) {
        const bool variable = prm.OlcuBirimiTablodan == variableFactor;
        if (!invoice.switches.OtomatikCevrimYapilsin) {
            // Without automatic conversion the quantity stays, and just the line's own factor is
            // recorded.
            if (variable) line.setFactorOfUnit(unit, line.rest->Cevrim);
        } else if (entered && !variable) {
            quantity = divide(quantity, line.factorOfUnit(unit));
        } else if (entered) {
            deriveFactor(line, quantity);
            // The derived quantity is already in the main unit, so it replaces the entered one;
            // the next run then finds no second quantity and leaves it.
            entered = quantity;
        }
    }
    line.rest.set(quantityField, quantity);
    // Compared first, because edit() would end the sharing even if nothing changed.
    if (line.rest->entered.*enteredField != entered) line.rest.edit().entered.*enteredField = entered;
}

void MiktarKontrol(TFatura& invoice) {
    QuantityCheck quantities{invoice};
    // Reads all lines when it is built, so quantities must not change during the loop.
    StockCheck stock{invoice};
    for (const auto& line : invoice.lines()) {
        quantities.check(line);
        stock.EksiBakiyeKontrol(line);
    }
}

void MiktarToplamlari(TGnlFat& document) {
    constexpr bool byWeight = true;
    document.Ust.TOPLAM_MIK = document.Kalemler.ToplamMiktarHesapla(company().FaturaEntegrasyon.HangiMiktar, byWeight);
}

} // namespace talvoren
