/*
 * Fills one line with what the prepared conditions grant it: discounts, free goods, due days and a
 * price. A short-lived object looks up the terms once and then runs one step for each part, most
 * of them switched by parameters. The order matters, because later steps may write to a discount
 * slot that an earlier one has filled. The line passed in is changed in place, so a caller that
 * wants to leave the document alone passes a copy.
 */
#include "invoice/pricing/line_terms.hpp"

#include "documents/storage/accounts.hpp"
#include "documents/storage/stock_card.hpp"
#include "invoice/object/invoice.hpp"
#include "invoice/pricing/price_lists.hpp"
#include "platform/base/collation.hpp"
#include "platform/base/numbers.hpp"

#include <algorithm>
#include <cmath>

namespace talvoren {
namespace {

constexpr int pastDueDateMessage = 2134;

bool MalFazlasiUygulanirMi(const TGnlFat& document) {
    const auto kind = document.kind();
    // Transfers need DEPODA_ISKONTO as well, and warehouse slips get no free goods whatever the
    // parameters say.
    return document.Prm.MAL_FAZLASI_ISKONTO.on() && !isWarehouseSlip(kind) &&
           (!isTransfer(kind) || document.Prm.DEPODA_ISKONTO.on());
}

// With 1 free from 10 and 8 free from 50, a quantity of 35 gives trunc(3.5) * 1 = 3, and 120 gives
// trunc(2.4) * 8 = 16, with nothing added from the first step. A second threshold of 0 leaves the
// first without an upper end.
double freeGoodsFor(double quantity, const FreeGoodsTerms& terms) {
    const auto granted = [&](int step) {
        return std::trunc(quantity / terms.thresholds[step]) * terms.quantities[step];
    };
    const double first = terms.thresholds[1];
    const double second = terms.thresholds[2];
    if (first != 0 && quantity >= first && (quantity < second || second == 0)) return granted(1);
    return second > 0 && quantity >= second ? granted(2) : 0;
}

class LineTermsApplication {
public:
    LineTermsApplication(TFatura& invoice, TGnlKalem& line)
        : invoice_{invoice}, document_{invoice.document()}, header_{document_.Ust}, prm_{document_.Prm}, line_{line} {}

    void run() {
        findTerms();
        if (prm_.MAL_BAZI_ISKONTOSU.on()) takeDiscounts();
        // The waste and due day discounts come after the general ones and win if they name the
        // same slot.
        if (isDiscountSlot(terms_.wasteDiscountSlot)) takeWasteDiscount();
        if (MalFazlasiUygulanirMi(document_)) takeFreeGoods();
        takeDueDays();
        if (header_.KosVadeGunu != 0 && isDiscountSlot(terms_.dueDiscountSlot)) takeDueDayDiscount();
        takePrice();
    }

private:
    // Slots count from 1, so terms that name slot 0 grant no such discount.
    static bool isDiscountSlot(int slot) { return slot >= 1 && slot <= decltype(TGnlKalem::SatIsk)::size(); }

    void findTerms() {
        // A line keeps a condition code of its own only if SATIRBAZIKOSUL is on. Code and date
        // must be set before the line is handed to the engine below.
        if (prm_.SATIRBAZIKOSUL.off() || line_.rest->KOSULKODU.empty()) line_.rest.edit().KOSULKODU = header_.KOSULKODU;
        line_.rest.edit().KOSULTARIHI = header_.KOSULTARIHI;

        auto& conditions = invoice_.conditions();
        // The account's agreed price number goes before the list of the general terms, and
        // anything below 1 is raised to 1 in the call.
        const int priceNumber = accountsPriceNumber(header_).value_or(conditions->generalTerms().LISTEFIATI);
        terms_ = conditions->KalemKosullariniBul(line_, header_.ODEMEGUNU, conditionDate(header_), priceDate(header_),
                                                 std::max(priceNumber, 1));
        rangeRates_ = conditions->KalemRangeIskontolari(line_);
    }

    void takeDiscounts() {
        constexpr int rangeSlots = 3;
        // A KADEMELI of 0 still takes the first discount, and a value above the number of slots
        // takes them all.
        const int steps = std::clamp<int>(prm_.KADEMELI, 1, line_.SatIsk.size());
        for (int slot = 1; slot <= steps; ++slot) {
            line_.SatIsk[slot] = terms_.discounts[slot];
            line_.rest.edit().SatIskTipi[slot] = terms_.discountTypes[slot];
        }
        // Range rates replace the first three slots even beyond the steps taken: with KADEMELI at
        // 1 and a range rate of 5 in slot 3, slots 1 and 3 are written.
        for (int slot = 1; slot <= rangeSlots; ++slot)
            if (rangeRates_[slot] != 0) line_.SatIsk[slot] = rangeRates_[slot];
        // A range rate in slot 1 has replaced the amount, so the slot may no longer be read as
        // one.
        line_.rest.edit().Isk_Flag = terms_.firstDiscountIsAmount && rangeRates_[1] == 0;
    }

    void takeWasteDiscount() {
        auto& query = invoice_.query();
        const double ofItem = FireStokSahasi(query, line_.rest->Stok_Kodu);
        line_.SatIsk[terms_.wasteDiscountSlot] = ofItem * FireCariSahasi(query, header_.CARI_KODU);
        line_.rest.edit().SatIskTipi[terms_.wasteDiscountSlot] = terms_.wasteDiscountType;
    }

    void takeFreeGoods() {
        const auto& free = terms_.freeGoods;
        // A free item with another stock code is not put on this line; its free quantity is then
        // 0.
        const bool ofOwnItem = free.stockCode.empty() || collate(free.stockCode, line_.rest->Stok_Kodu) == 0;
        line_.rest.edit().StHar_MalFisk =
            ofOwnItem ? RoundDecimal(document_.Nds[TNDSTip::ndsMiktar], freeGoodsFor(line_.rest->StHar_GCMik, free))
                      : 0;
    }

    void takeDueDays() {
        if (isRealDate(terms_.dueDate)) {
            if (terms_.dueDate < header_.TARIH) document_.HataForm.warn(documentMessage(pastDueDateMessage));
            line_.StHar_OdeGun = wholeDays(terms_.dueDate - header_.TARIH);
            line_.rest.edit().VADE_TARIHI = terms_.dueDate;
        } else {
            // Terms with 0 days fall back on the account's days. With 45 days the due date becomes
            // TARIH + 45, so days and date agree in both branches.
            line_.StHar_OdeGun = narrow<std::int16_t>(terms_.dueDays != 0 ? terms_.dueDays : header_.Cari.VADE_GUNU);
            line_.rest.edit().VADE_TARIHI = header_.TARIH + line_.StHar_OdeGun;
        }
    }

    void takeDueDayDiscount() {
        auto& row = invoice_.query();
        // If no row is found, the slot keeps what the earlier steps put there.
        if (row.OpenSQL(sql("select * from KOSVADEGUN where vadekodu = {}\r\nAnd VadeGunu = {}", terms_.dueCode,
                            header_.KosVadeGunu)))
            line_.SatIsk[terms_.dueDiscountSlot] = row["Iskonto"].AsFloat();
    }

    void takePrice() {
        if (!fallsBackOnCard(prm_, terms_.price)) {
            setPrice(line_, terms_.price, terms_.currency);
            return;
        }
        // The gross price is cleared and the card's price goes into the currency field, as
        // setPrice does for a price in a currency.
        setGrossPrice(line_, 0);
        if (line_.card->DOVTIP != 0) line_.StHar_DovFiat = cardsCurrencyPrice(line_, header_.Tip);
    }

    TFatura& invoice_;
    TGnlFat& document_;
    const TGnlUst& header_;
    const TFatuPrm& prm_;
    TGnlKalem& line_;
    LineTerms terms_;
    Numbered<double, 6> rangeRates_;
};

} // namespace

void applyLineTerms(TFatura& invoice, TGnlKalem& line) {
    LineTermsApplication{invoice, line}.run();
}

} // namespace talvoren
