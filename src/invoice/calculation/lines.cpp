/*
 * Completes the invoice's lines one after the other, each with a LineCompletion of its own that
 * writes straight into the line. The quantity is converted first, then the gaps are filled from
 * the header, and the price comes near the end because filling the gaps resets the gross price.
 * The header must be complete by then, as lines take its days, discount, salesperson and
 * warehouses.
 */
#include "invoice/calculation/lines.hpp"

#include "core/localisation/dates.hpp"
#include "core/parameters/company.hpp"
#include "documents/pricing/line_prices.hpp"
#include "documents/save/instalments.hpp"
#include "documents/totals/special_taxes.hpp"
#include "invoice/calculation/quantities.hpp"
#include "invoice/object/invoice.hpp"
#include "invoice/pricing/price_lists.hpp"
#include "masterdata/currencies/rates.hpp"

#include <tuple>

namespace talvoren {
namespace {

class LineCompletion {
public:
    LineCompletion(TFatura& invoice, int index)
        : invoice_{invoice},
          document_{invoice.document()},
          header_{document_.Ust},
          prm_{document_.Prm},
          line_{invoice.lines()[index]},
          index_{index} {}

    void run() {
        BirimCevrimUygula(invoice_, line_);
        takePaymentDays();
        if (hasRegionalDiscount(document_)) takeRegionalDiscount();
        if (line_.rest->Plasiyer_Kodu.empty()) line_.rest.set(&LineRest::Plasiyer_Kodu, header_.Pla_kodu);
        fillDates();
        if (document_.YeniBelgeMi() || line_.flags.has(LineFlag::added)) giveKeys();
        takeWarehouses();
        takeHeaderFields();
        price();
        takeRetailPrice();
        // Has to follow takeHeaderFields, which puts the entered VAT rate back.
        if (vatIsSuspended(document_)) line_.StHar_KDV = 0;
    }

private:
    // A line without days is marked as following the header, and the mark outlasts the first run.
    // With 30 days in the header the line gets 30, and if the header later changes to 45, so does
    // the line. A line entered with 60 days is never marked and keeps them.
    void takePaymentDays() {
        if (!prm_.vade_gun.off()) return;
        if (line_.StHar_OdeGun == 0 && !line_.rest->takesHeadersDays) line_.rest.edit().takesHeadersDays = true;
        if (line_.rest->takesHeadersDays) line_.StHar_OdeGun = header_.ODEMEGUNU;
    }

    // With the parameter off every line gets the header's rate, even 0. With it on, only a line
    // without a rate takes it, and only if it is above 0. A setting that is neither leaves the
    // line alone.
    void takeRegionalDiscount() {
        const bool takesHeaders = line_.rest->BolgeFark == 0 && header_.BOLGE_FARKI_ISK > 0;
        if (prm_.BOLGF_HERSATIR.off() || (prm_.BOLGF_HERSATIR.on() && takesHeaders))
            line_.rest.set(&LineRest::BolgeFark, header_.BOLGE_FARKI_ISK);
    }

    void fillDates() {
        if (!line_.rest->IRSALIYE_TARIH.isSet()) line_.rest.set(&LineRest::IRSALIYE_TARIH, NullDateValue);
        if (!line_.rest->STHAR_TESTAR.isSet()) line_.rest.set(&LineRest::STHAR_TESTAR, NullDateValue);
        if (!line_.rest->actualDate.isSet()) line_.rest.set(&LineRest::actualDate, header_.shipmentDate);
    }

    /// A stored line keeps its keys, since other documents refer to them.
    void giveKeys() {
        // Counts from 1, so the line at index 2 gets 3.
        if (isOrderOrOffer(header_.Tip)) line_.Stra_SipKont = index_ + 1;
        // An earlier attempt to save may have given a parcel head a key that its components don't know.
        if (line_.parcelLink == parcelHeadLink && isFollowedByUnsavedComponent()) line_.INCKEYNO = unsavedParcelLink;
    }

    bool isFollowedByUnsavedComponent() const {
        const auto* next = document_.Kalemler.Kalem(index_ + 1);
        return next && next->parcelLink == unsavedParcelLink;
    }

    // A warehouse of 0 means none was entered. The receiving warehouse is filled for transfers
    // alone.
    void takeWarehouses() {
        if (!prm_.satis_depo_kodu.on() || !company().LocalDepo) return;
        const bool transfers = isTransfer(header_.Tip);
        if (line_.rest->Depo_Kodu == 0 && (transfers || needsAccountCard(header_.Tip)))
            line_.rest.set(&LineRest::Depo_Kodu, header_.TOPDEPO);
        if (line_.rest->receivingWarehouse == 0 && transfers)
            line_.rest.set(&LineRest::receivingWarehouse, header_.TopGirDepo);
    }

    /// The engine also recasts amounts into the form that they are stored in. That must wait for the save, which does
    /// it to a copy, after the totals.
    void takeHeaderFields() {
        // The tie holds references into the line, and the tuple below holds plain copies because
        // its type is spelled out. With auto it would be a second set of references, and assigning
        // it back would restore nothing.
        auto amounts = std::tie(line_.Yed_Bf, line_.StHar_NF, line_.StHar_DovFiat, line_.StHar_KDV);
        const std::tuple<double, double, double, double> entered = amounts;
        const double secondQuantity = line_.rest->StHar_GCMik2;
        const auto days = line_.StHar_OdeGun;
        KalemUstBilgileriniDoldur(document_, line_);
        amounts = entered;
        line_.rest.set(&LineRest::StHar_GCMik2, secondQuantity);
        // Only after the entered Yed_Bf is back, since the gross price is to start from that.
        line_.StHar_BF = line_.Yed_Bf;
        // Days that the call filled in stand, except where due days are averaged and no payment
        // plan exists.
        if (averagesDueDays(document_) && !hasPaymentPlan(document_)) line_.StHar_OdeGun = days;
    }

    void price() {
        // A price in foreign currency is converted only if it was found here: 10 at a rate of 32.5
        // gives a gross price of 325. The client's own price is left as entered.
        if (takePrice() && line_.rest->StHar_DovTip > 0)
            setGrossPrice(line_, line_.StHar_DovFiat * KurDegeriAl(line_.rest->StHar_DovTip, header_.TARIH));
        // Comes second on purpose, as the cost replaces any price found above on warehouse
        // documents.
        if (invoice_.switches.MaliyetTipineGoreHesapla && DepoBelgesiMi(header_.Tip))
            setGrossPrice(line_, KalemMaliyetFiyati(document_, invoice_.query(), line_, header_.TARIH));
    }

    /// False when the client's own price stands.
    bool takePrice() {
        // The first source that applies wins, in the order conditions, price system, stock card; a
        // later one isn't asked when an earlier one finds nothing.
        const auto& switches = invoice_.switches;
        if (pricesByConditions(invoice_))
            KosulKalemHesapla(invoice_, index_);
        else if (switches.FiyatSistemineGoreHesapla && FiyatSistemiKullanilirMi(header_.Tip))
            FiyatKalemHesapla(invoice_, index_);
        else if (switches.StokKartinaGoreHesapla)
            StokKartiFiyati(invoice_, line_);
        else
            return false;
        return true;
    }

    // Must run after BirimCevrimUygula, which reads StHar_GCMik2 as a second quantity. For the
    // lines that SigaraKdvKalemiMi picks, that field holds a price from here on.
    void takeRetailPrice() {
        constexpr int retailPrice = 4;
        line_.loadedGCMik2 = line_.card->Fiyatlar[retailPrice];
        if (SigaraKdvKalemiMi(document_, line_)) line_.rest.set(&LineRest::StHar_GCMik2, line_.loadedGCMik2);
    }

    TFatura& invoice_;
    TGnlFat& document_;
    const TGnlUst& header_;
    const TFatuPrm& prm_;
    TGnlKalem& line_;
    const int index_;
};

} // namespace

void KalemBilgileriTamamla(TFatura& invoice) {
    // A new LineCompletion each time, because it is bound to one line and its index.
    for (int index = 0; index < invoice.KalemAdedi(); ++index) LineCompletion{invoice, index}.run();
}

bool hasRegionalDiscount(const TGnlFat& document) {
    return document.Prm.ISKONTO5_HESAPLANSI.on() && needsAccountCard(document.kind());
}

// Compares the document's KOD2 with the one code that the parameters name; both conditions are
// needed.
bool vatIsSuspended(const TGnlFat& document) {
    return document.Prm.GECICI_KDV_SIFIRLAMA.on() && document.Ust.KOD2 == document.Prm.KOD2_SKOD;
}

} // namespace talvoren
