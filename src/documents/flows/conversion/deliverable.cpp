/*
 * Cuts an order's lines in memory to what can be delivered now. The first pass subtracts what was
 * delivered before and, where stock is checked, lets StockCap cut each line to what the lines
 * before it have left. It also notes the parcels that had a line cut. Removal waits for a second
 * pass, because a line of a parcel may stand before the one that breaks it.
 */
#include "documents/flows/conversion/deliverable.hpp"

#include "core/parameters/company.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/value_text.hpp"
#include "documents/checks/stock_checks.hpp"
#include "documents/storage/lookups.hpp"
#include "platform/base/numbers.hpp"

#include <map>
#include <set>

namespace talvoren {
namespace {

constexpr int itemLabel = 1728;
/// StHar_Sip_Turu of a line for which stock is set aside.
constexpr char reserving = 'S';

// Never negative: 10 ordered with 12 delivered leaves 0. The rounding keeps floating-point residue
// from passing for a quantity.
double leftOf(double ordered, double delivered) {
    return std::max(RoundDecimal(quantityDecimals, ordered - delivered), 0.0);
}

/// Shares the stock on hand among the lines, first come first served.
class StockCap {
public:
    explicit StockCap(TGnlFat& order) : order_{order} {}

    /// False when the line had to be cut.
    bool apply(TGnlKalem& line) {
        if (line.rest->KoliStok || !DepoEksiBakiyeAyari(order_.Query2, line.rest->Depo_Kodu, line.Sube_Kodu))
            return true;
        // Stock is shared per item and warehouse, and per YAPKOD only where EsnekYapi is on. A key
        // seen for the first time starts at 0.
        double& used =
            used_[{line.rest->Stok_Kodu, line.rest->Depo_Kodu, company().EsnekYapi ? line.rest->YAPKOD.str() : ""}];
        const double available = leftOf(balanceOf(line), used);
        const double shortage = leftOf(line.rest->StHar_GCMik + line.rest->StHar_MalFisk, available);
        if (shortage > 0) {
            warnOf(line, shortage);
            // StHar_GCMik is served before the free goods. With 10 on hand and 4 used, a line of 5
            // plus 3 free has 6 available and is 2 short, so it keeps 5 plus 1 free.
            line.rest.edit().StHar_GCMik = std::min(line.rest->StHar_GCMik, available);
            line.rest.edit().StHar_MalFisk = leftOf(available, line.rest->StHar_GCMik);
        }
        used = line.rest->StHar_Sip_Turu == reserving ? 0 : used + line.rest->StHar_GCMik + line.rest->StHar_MalFisk;
        return shortage == 0;
    }

private:
    double balanceOf(const TGnlKalem& line) {
        return StokBakiyesiGetir(
            order_, order_.Query2, {line.rest->Stok_Kodu, line.rest->YAPKOD, line.rest->Depo_Kodu, line.Sube_Kodu},
            {.withoutDistribution = line.rest->StHar_Sip_Turu == reserving && order_.Prm.STOK_AYIR.on()});
    }

    void warnOf(const TGnlKalem& line, double shortage) {
        if (order_.Prm.EKSI_BAKIYE_GOSTERIM.on())
            order_.HataForm.warn(documentMessage(itemLabel) + line.rest->Stok_Kodu.str() + crlf +
                                 shownAmount(order_.Nds[TNDSTip::ndsMiktar], true, true, shortage) + " Eksi bakiye");
    }

    TGnlFat& order_;
    std::map<std::tuple<std::string, int, std::string>, double> used_;
};

} // namespace

void keepDeliverableLines(TGnlFat& order, DocumentKind targetKind) {
    const bool checksStock = order.Prm.SIPTE_STOK_KONT.on() && directionOf(targetKind) == outgoing;
    StockCap cap{order};
    std::set<std::int32_t> brokenParcels;
    for (auto& line : order.Kalemler.Liste) {
        auto& rest = line.rest.edit();
        // The exchange clears the delivered quantity, so that it is not subtracted a second time
        // from what is left.
        rest.quantity() = leftOf(rest.quantity(), std::exchange(rest.TesMik, 0));
        rest.freeGoods() = leftOf(rest.freeGoods(), std::exchange(rest.TesMFMik, 0));
        // cap.apply must stay ahead of the parcel tests: it cuts the line and counts its use of
        // the stock, whether or not the line belongs to a parcel.
        if (checksStock && line.card->Kilit != 'E' && !cap.apply(line) && KarmaKoliKullanilirMi() &&
            line.parcelLink > 0)
            brokenParcels.insert(line.parcelLink);
    }
    for (auto& line : order.Kalemler.Liste) {
        const bool nothingLeft = line.quantity() == 0 && line.freeGoods() == 0;
        // The parcel's own line is known by its INCKEYNO, the lines inside it by their parcelLink.
        const bool ofBrokenParcel = brokenParcels.contains(line.rest->KoliStok ? line.INCKEYNO : line.parcelLink);
        line.flags.set(LineFlag::deleted, nothingLeft || ofBrokenParcel || line.card->Kilit == 'E');
    }
    order.Kalemler.BayrakliKalemleriSil(LineFlag::deleted);
}

} // namespace talvoren
