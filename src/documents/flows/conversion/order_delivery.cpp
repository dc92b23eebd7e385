/*
 * Writes what is left of an order as a new document and leaves the order's own rows as the source.
 * The account must be usable and keepDeliverableLines must leave at least one line. OrderDelivery
 * then rewrites a copy of the header, and after it the lines, which read the header's type, dates
 * and terms and may add freight to it. BelgeTasiKopyala writes the result, and until it succeeds
 * order.Ust stays the order's header, which supplies the original dates and number.
 */
#include "documents/flows/conversion/order_delivery.hpp"

#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "documents/flows/conversion/deliverable.hpp"
#include "documents/flows/conversion/terms.hpp"
#include "documents/flows/moving/relocation.hpp"
#include "documents/flows/stored_rows.hpp"
#include "documents/storage/accounts.hpp"
#include "documents/storage/stock_card.hpp"
#include "documents/totals/totals.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/numbers.hpp"
#include "stock/prices/price_list.hpp"
#include "stock/prices/rates.hpp"

#include <algorithm>

namespace talvoren {
namespace {

constexpr int commonModule = 255;
constexpr int accountUnusableMessage = 1369;
constexpr int nothingToDeliverMessage = 1479;
constexpr int noDocumentWrittenMessage = 1480;

constexpr int cardPriceCount = 4;

// Serves for one prepare() only. The lines are changed in place, so a second run would take the
// new document's number and date for the order's.
class OrderDelivery {
public:
    OrderDelivery(TGnlFat& order, const DeliveryRequest& request)
        : order_{order},
          prm_{order.Prm},
          request_{request},
          date_{request.date},
          header_{order.Ust},
          ofSeveralOrders_{std::ranges::any_of(
              lines(),
              [&](const TGnlKalem& line) { return line.rest->FisNo != order.Kalemler.IlkKalem().rest->FisNo; })},
          sharesFreight_{order.kind() == DocumentKind::salesOrder && faturaSwitch("NAKLIYEDESTEGI")},
          keepsDueDays_{faturaSwitch("NOTVADEGUNCELLE")} {}

    /// The new header, for the lines as it leaves them.
    TGnlUst prepare() {
        fillHeader();
        // Comes before the conditions, so that a later due date among the general terms can
        // replace the days counted here.
        keepDueDate();
        conditions_ = conditionsOf(order_);
        if (conditions_) applyHeaderTerms();
        std::int32_t position = 0;
        for (auto& line : lines()) {
            // Numbers the lines afresh from 1, since dropped lines may have left gaps.
            line.Sira = ++position;
            deliver(line);
        }
        return header_;
    }

private:
    LineSequence& lines() { return order_.Kalemler.Liste; }
    bool isExportTarget() const { return header_.TIPI == ft_Ihracat; }

    void fillHeader() {
        // The order's number moves to SIPARIS_NUMARASI in the same step that puts the new one in
        // its place.
        header_.SIPARIS_NUMARASI = std::exchange(header_.FATIRS_NO, request_.number);
        header_.Tip = request_.kind;
        header_.TARIH = header_.ENTEGRE_TRH = header_.SIPARIS_TEST = header_.shipmentDate = date_;
        header_.TIPI = header_.TIPI == ft_YurtDisi ? ft_Ihracat : ft_Acik;
        header_.Update_Kodu = pendingUpdateCode;
        if (prm_.AMBNO_TAKIBI.on() && isDispatchNote(request_.kind)) header_.AMBAR_KBLNO = request_.warehouseReceipt;
        if (prm_.ISKONTO5_HESAPLANSI.on()) header_.GenIskOran[3] = header_.BOLGE_FARKI_ISK;
        // Starts the freight from zero, because addFreightShare adds to FAT_ALTM1 line by line.
        if (sharesFreight_) header_.FAT_ALTM1 = header_.FAT_ALTM2 = 0;
        if (!isOrderOfAllBranches(order_.Ust)) return;

        // A delivery is always one branch's.
        header_.Sube_Kodu = narrow<std::int16_t>(order_.Sube);
        header_.Isletme_Kodu = narrow<std::int16_t>(company().IsletmeKodu);
        header_.Kapatilmis = '\0';
    }

    /// The days that have passed since the order count towards its term.
    void keepDueDate() {
        if (!prm_.paymentDaysFromAccount.off()) return;
        // Stays 0 when the function returns above, and shortenDueDays then takes nothing off for a
        // delivery of a single order.
        daysPassed_ = daysBetween(order_.Ust.TARIH, date_);
        header_.ODEMETARIHI = order_.Ust.TARIH + daysPassed_;
        // An order with 30 days that is delivered 10 days later keeps 20. Delivery after the term
        // gives a negative count.
        header_.ODEMEGUNU = narrow<std::int16_t>(header_.ODEMEGUNU - daysPassed_);
    }

    void applyHeaderTerms() {
        const auto general = conditions_->generalTerms();
        // A condition's date on or before the delivery date is ignored, and the days counted so
        // far stand.
        if (general.dueDate > date_) header_.ODEMEGUNU = daysBetween(date_, general.dueDate);
        // Dropping the conditions makes deliver() skip the line terms and opens the way to the
        // price list.
        if (!general.hasMaster) return conditions_.reset();
        if (!faturaSwitch("SIPKOSULTARIHTASI")) header_.FIYATTARIHI = date_;
        if (!faturaSwitch("ISKONTOGUNCELLE")) takeGeneralDiscounts(header_, *conditions_, prm_);
    }

    void deliver(TGnlKalem& line) {
        // Kept aside because takeIdentity overwrites StHar_Tarih, while shortenDueDays needs the
        // order's own date.
        const auto orderDate = line.rest->StHar_Tarih;
        refreshVatRate(line);
        // Has to run before takeIdentity, which replaces the FisNo that the freight query searches
        // by, and before an export line's StHar_GCMik is emptied.
        if (sharesFreight_) addFreightShare(line);
        takeIdentity(line);
        if (isExportTarget() && prm_.Ihrexportmik.off() && !line.rest->KoliStok) {
            // The goods leave the stock when the export is closed.
            line.rest.edit().EXPORTMIK = std::exchange(line.rest.edit().StHar_GCMik, 0);
            line.rest.edit().documentLetter = exportLetter;
        }
        // A price at the new rate overwrites the one from the conditions. The price list is
        // consulted only when there are no conditions, and then has the last word.
        if (conditions_) applyLineTerms(line);
        if (prm_.SipKurGuncelle.on() && line.rest->StHar_DovTip != 0) priceAtNewRate(line);
        if (!conditions_ && faturaSwitch("SIP2IRSFATFIYAT")) priceFromList(line);
        shortenDueDays(line, orderDate);
    }

    void refreshVatRate(TGnlKalem& line) {
        // A line with a zero rate keeps it. In the remaining cases only the rate is taken from the
        // card, and a card that cannot be read leaves the line as it is.
        if (line.StHar_KDV == 0 || isExportTarget() || prm_.GECICI_KDV_SIFIRLAMA.on() || prm_.KDVDEGIS.on()) return;
        if (TGnlKalem card; StokKartiniKaleme(order_, line.rest->Stok_Kodu, card, {.newLine = false}))
            line.StHar_KDV = card.StHar_KDV;
    }

    /// By the weight that is carried now.
    void addFreightShare(const TGnlKalem& line) {
        constexpr double givenAway = 100;
        // A line given away through a discount of 100 carries no freight unless Isk_Flag is set,
        // and neither does an item whose NAKLIYET_TUT is 0.
        if ((line.SatIsk[1] == givenAway && !line.rest->Isk_Flag) || line.card->NAKLIYET_TUT == 0) return;
        // Reads the order that the line itself names, since one delivery may draw on several.
        if (!anyRow(order_,
                    sql("Select Fat_AltM1,Fat_AltM2,Toplam_Mik From Sipamas Where Ftirsip = {} And Cari_Kodu = {} "
                        "And Fatirs_No = {} And sube_kodu = {}",
                        codeOf(order_.kind()), header_.CARI_KODU, line.rest->FisNo, order_.Ust.Sube_Kodu)))
            return;
        // The test also guards the division. With a freight of 200 and a Toplam_Mik of 1000, 50
        // units at 2 each add 200 * 2 * 50 / 1000 = 20.
        if (const double weight = order_.Query["Toplam_Mik"].AsFloat(); weight > 0)
            header_.FAT_ALTM1 +=
                order_.Query["Fat_AltM1"].AsFloat() * line.BIRIM_AGIRLIK * line.rest->StHar_GCMik / weight;
    }

    void takeIdentity(TGnlKalem& line) const {
        const auto& kind = propertiesOf(request_.kind);
        auto& rest = line.rest.edit();
        // The order's number is kept in StHar_SipNum as the new one takes its place.
        rest.StHar_SipNum = std::exchange(rest.FisNo, request_.number);
        rest.StHar_Tarih = rest.actualDate = date_;
        rest.StHar_FtIrSip = kind.code;
        rest.StHar_BgTip = kind.lineClass;
        rest.StHar_HTur = kind.movementType;
        rest.FIRMA_DOVTUT = rest.FIRMA_DOVMAL = 0;
    }

    bool keepsAgreedDueDate() const { return prm_.SIP_IRS_MUDAHALE_ETM.on() || keepsDueDays_; }

    void applyLineTerms(TGnlKalem& line) {
        const auto terms = termsOfLine(*conditions_, header_, line);
        // The price is asked for with the order's date, although discounts and due dates go by the
        // new header.
        takePrice(line, terms, order_.Ust.TARIH);
        takeLineDiscounts(line, terms, prm_);
        if (isRealDate(terms.dueDate)) {
            // A date that has already passed is taken only where agreed dates are kept. Otherwise
            // the line's due date is left alone.
            if (terms.dueDate >= date_ || keepsAgreedDueDate()) setDueDate(line, date_, terms.dueDate);
        } else if (prm_.SIP_IRS_MUDAHALE_ETM.off()) {
            // Without a date in the terms the term starts at the delivery, with the line's own
            // days under keepsDueDays_ and those of the terms otherwise.
            setDueDate(line, date_, date_ + (keepsDueDays_ ? line.StHar_OdeGun : dueDaysOf(terms, header_)));
        }
    }

    /// Without a rate the line keeps its price.
    void priceAtNewRate(TGnlKalem& line) {
        const double rate = DovizKuruGetir(order_.Query2, prm_.DOVIZ_TAKIP_HANGISI, line.rest->StHar_DovTip, date_);
        const double price = rate * line.StHar_DovFiat;
        if (rate > 0)
            setPrice(line,
                     prm_.roundsOrderPricesAtNewRate.on() ? RoundDecimal(order_.Nds[TNDSTip::ndsFiyat], price) : price);
    }

    ListPrice listPriceOf(const TGnlKalem& line) const {
        // The card is read for lists up to cardPriceCount, and a higher number falls back to the
        // first: list 5 reads price 1.
        const int list = priceListOf(header_) <= cardPriceCount ? priceListOf(header_) : 1;
        // The card's price comes without a currency, so priceFromList takes the card's DOVTIP for
        // it.
        if (!company().FiatSistemi) return {.price = line.card->Fiyatlar[list], .CurrencyType = {}};
        // A return swaps the sides: outgoing goods of a return order are priced as a purchase,
        // incoming ones as a sale.
        const bool sells = (directionOf(request_.kind) == outgoing) != (order_.Ust.TIPI == ft_Iade);
        return StokFiyatGetir(
            {sells ? PriceSide::sale : PriceSide::purchase, line.rest->Stok_Kodu, header_.CARI_KODU, date_, list});
    }

    /// An item that the list lacks keeps the order's price.
    void priceFromList(TGnlKalem& line) const {
        const auto listed = listPriceOf(line);
        if (listed.price <= 0) return;
        // A currency of 0 given by the list stays 0 and leads to setPrice. The card's currency
        // stands in only when the list gives none.
        if (const auto currency = listed.CurrencyType.value_or(line.card->DOVTIP); currency != 0)
            setCurrencyPrice(line, currency, listed.price, date_);
        else
            setPrice(line, listed.price);
    }

    void shortenDueDays(TGnlKalem& line, DateTime orderDate) const {
        // Lines of several orders count from their own order's date: delivered on 11 March, a line
        // ordered on 1 March loses 10 days and one ordered on 5 March loses 6. This happens only
        // where agreed due dates are kept.
        if (ofSeveralOrders_) {
            if (keepsAgreedDueDate())
                line.StHar_OdeGun = narrow<std::int16_t>(line.StHar_OdeGun - daysBetween(orderDate, date_));
        } else if (line.StHar_OdeGun >= 1) {
            line.StHar_OdeGun = narrow<std::int16_t>(line.StHar_OdeGun - daysPassed_);
            line.rest.edit().VADE_TARIHI = line.rest->VADE_TARIHI + daysPassed_;
        }
    }

    TGnlFat& order_;
    const TFatuPrm& prm_;
    const DeliveryRequest& request_;
    const DateTime date_;
    TGnlUst header_;
    // Worked out in the constructor, while FisNo still names each line's order. It reads the lines
    // through order_, which must therefore stay declared before it.
    const bool ofSeveralOrders_;
    const bool sharesFreight_;
    const bool keepsDueDays_;
    std::int16_t daysPassed_ = 0;
    /// Null when the order has no condition with a master row.
    std::unique_ptr<DocumentConditions> conditions_;
};

} // namespace

bool SiparisIrsaliyeFaturaya(TGnlFat& order, const DeliveryRequest& request, TFaturaDocNumber* controller) {
    // Runs on the lines as ordered, before keepDeliverableLines cuts them.
    ToplamlariHesapla(order);
    if (!CariKullanilabilirMi(order.Query2, order.Ust.CARI_KODU)) {
        order.HataForm.addError(order.Ust.CARI_KODU.str() + " " +
                                ModuleMessageText(accountUnusableMessage, commonModule));
        return false;
    }
    keepDeliverableLines(order, request.kind);
    // An order with nothing to deliver is reported as information and not as an error, yet the
    // result is false because no document was written.
    if (order.Kalemler.Liste.empty()) {
        order.HataForm.inform(documentMessage(nothingToDeliverMessage) + crlf +
                              documentMessage(noDocumentWrittenMessage));
        return false;
    }

    auto header = OrderDelivery{order, request}.prepare();
    // When the copy fails, order.Ust is still the order's header, but the lines in memory have
    // already been cut and rewritten.
    if (!BelgeTasiKopyala(
            order, header,
            {.mode = Relocation::Mode::copy, .controller = controller, .transaction = request.transaction}))
        return false;
    order.Ust = header;
    return true;
}

} // namespace talvoren
