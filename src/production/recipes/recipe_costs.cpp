/*
 * Prices the lines of a production run and adds the amounts up by produced item. BirimMaliyet
 * tries a primary cost kind, then a secondary one, then the purchase price if allowed, and takes
 * the first that is not 0, so 0 means "no cost" throughout. The ItemCosts made for a call opens
 * the card on first need, while results fit to keep stay in Onbellek between calls. The groups
 * hold amounts that the caller has worked out, so a product's lines must be added before its total
 * is asked for.
 */
#include "production/recipes/recipe_costs.hpp"

#include "core/data/query.hpp"
#include "core/localisation/dates.hpp"
#include "core/parameters/company.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/clock.hpp"
#include "stock/costs/averages.hpp"
#include "stock/costs/layers.hpp"
#include "stock/prices/rates.hpp"

#include <fmt/format.h>

namespace talvoren {
namespace {

/// The kinds of cost that a production line can be priced by.
enum class CostKind : std::uint8_t {
    // The numbers follow the letters that MalCinsiKodu turns into kinds, so inserting a name in
    // the middle would shift the meaning of stored letters. The gaps are real kinds too: 9 and 10
    // are sales prices 2 and 3, reached through the ranges in ItemCosts::of.
    periodAverage = 1,
    runningAverage,
    fifo,
    lifo,
    lastEntryNet,
    lastEntryGross,
    purchasePrice,
    salesPrice1,
    salesPrice4 = 11,
    salesPrice1WithVat,
    salesPrice4WithVat = 15,
    currencyPurchasePrice,
    currencySalesPrice,
    weightedAverage,
    lastSaleOrPurchase,
    purchasePrice2,
    purchasePrice4 = 22,
    currencyCostPrice,
};

/// These depend on the movements up to the moment, or on the quantity, and are worked out at every call.
bool cached(std::uint8_t kind) {
    // Leaves out 2, 3 and 4: the running average, FIFO and LIFO.
    return kind < 2 || kind > 4;
}

bool between(std::uint8_t kind, CostKind first, CostKind last) {
    return kind >= static_cast<std::uint8_t>(first) && kind <= static_cast<std::uint8_t>(last);
}

int numberFrom(CostKind first, std::uint8_t kind) {
    return kind - static_cast<int>(first) + 1;
}

// The branch and depot conditions belong to the outer join: moved into WHERE, they would drop a
// card that has no totals row, and found() would then report no item.
SqlText cardStatement(const std::string& stockCode) {
    return sql("SELECT STSABIT.ALIS_FIAT1, STSABIT.SATIS_FIAT1, STSABIT.SATIS_FIAT2, STSABIT.SATIS_FIAT3,"
               " STSABIT.SATIS_FIAT4, STSABIT.FIAT_BIRIMI, STSABIT.PAY_1, STSABIT.PAYDA_1, PAY2, STSABIT.PAYDA2,"
               " STSABIT.KDV_ORANI, STSABIT.DOV_ALIS_FIAT, STSABIT.DOV_SATIS_FIAT, STSABITEK.SON_SATAL_FIAT,"
               " STSABIT.ALIS_DOV_TIP, STSABIT.SAT_DOV_TIP, STSABIT.ALIS_FIAT2, STSABIT.ALIS_FIAT3,"
               " STSABIT.ALIS_FIAT4, STSABIT.DOV_MAL_FIAT, STOKPH.TOP_GIRIS_TUT, STOKPH.TOP_GIRIS_MIK,"
               " STOKPH.TOP_CIKIS_MIK, STOKPH.SON_GIR_ZOD_FIAT, STOKPH.SON_GIR_BR_FIAT FROM STSABIT{0}"
               " LEFT OUTER JOIN TBLSTOKPH STOKPH ON (STOKPH.STOK_KODU = STSABIT.STOK_KODU AND STOKPH.DEPO_KODU = 0"
               " AND STOKPH.SUBE_KODU = {1}), TBLSTSABITEK STSABITEK{0}"
               " WHERE STSABITEK.STOK_KODU = STSABIT.STOK_KODU AND STSABIT.STOK_KODU = {2}",
               NoLockHint(), session().GetSubeKodu(), stockCode);
}

/// The costs of one item by kind, from its card and kept totals, read when first needed.
class ItemCosts {
public:
    ItemCosts(const std::string& stockCode, DateTime date, double quantity)
        : stockCode_{stockCode}, date_{date}, quantity_{quantity} {}

    /// Without a card and its extension row, nothing.
    bool found() {
        // opened_ is set after a failed lookup as well, so a missing card is queried once per
        // object.
        if (!opened_) known_ = card_.OpenSQL(cardStatement(stockCode_));
        opened_ = true;
        return known_;
    }

    double of(std::uint8_t kind) {
        using enum CostKind;
        // column() reads the current row of card_, so the card has to be open before a kind is
        // worked out.
        if (!found()) return 0;
        switch (static_cast<CostKind>(kind)) {
        case periodAverage: return entered() ? StokDonemOrtalamaMaliyet(scope()).unitCost : 0;
        case runningAverage: return entered() ? StokHareketMaliyetListesi(scope()).unitCost : 0;
        // Items with no stock left by the kept totals give 0 without working out the layers, which
        // lets the next kind have its turn.
        case fifo: return inStock() ? StokMaliyetiGirisBazli(layers(), quantity_) : 0;
        case lifo: return inStock() ? StokMaliyetiCikisBazli(layers(), quantity_) : 0;
        case lastEntryNet: return lastEntryNetPrice();
        case lastEntryGross: return column("SON_GIR_BR_FIAT");
        case purchasePrice: return purchase(1);
        case currencyPurchasePrice: return column("DOV_ALIS_FIAT") * rate("ALIS_DOV_TIP");
        case currencySalesPrice: return column("DOV_SATIS_FIAT") * rate("SAT_DOV_TIP");
        case weightedAverage: return entered() ? StokAgirlikliOrtalamaMaliyet(scope()).unitCost : 0;
        case lastSaleOrPurchase: return column("SON_SATAL_FIAT");
        case currencyCostPrice: return column("DOV_MAL_FIAT") * rate("ALIS_DOV_TIP");
        default: break;
        }
        // Kind 9 gives 9 - 8 + 1 = 2 and so reads SATIS_FIAT2; kind 13 is also number 2, counted
        // from 12, with VAT added.
        if (between(kind, salesPrice1, salesPrice4)) return sales(numberFrom(salesPrice1, kind));
        // The rate is in percent: a rate of 0 leaves the price as it is.
        if (between(kind, salesPrice1WithVat, salesPrice4WithVat))
            return sales(numberFrom(salesPrice1WithVat, kind)) * (column("KDV_ORANI") / 100 + 1);
        // This range starts at the second price, hence the extra 1: kind 21 gives 21 - 20 + 1 + 1
        // = 3, so ALIS_FIAT3.
        if (between(kind, purchasePrice2, purchasePrice4)) return purchase(numberFrom(purchasePrice2, kind) + 1);
        return 0;
    }

    // BirimMaliyet also calls this directly, when the kinds may have come from the cache and the
    // card is still unopened, so it checks for itself. An unknown price unit leaves the stored
    // price as it is, whereas sales() turns it into 0.
    double purchase(int number) {
        if (!found()) return 0;
        const double stored = column(fmt::format("ALIS_FIAT{}", number));
        return stored * unitFactor().value_or(1);
    }

private:
    double column(const std::string& name) const { return card_[name].AsFloat(); }

    double sales(int number) const { return column(fmt::format("SATIS_FIAT{}", number)) * unitFactor().value_or(0); }

    /// What a price kept per unit of the price's own unit is in the main unit; none for an unknown unit.
    std::optional<double> unitFactor() const {
        // With unit '2', PAY_1 = 1 and PAYDA_1 = 12, the factor is 1/12, so a stored price of 24
        // becomes 2 per main unit.
        switch (card_["FIAT_BIRIMI"].AsChar('1')) {
        case '1': return 1;
        case '2': return divide(column("PAY_1"), column("PAYDA_1"));
        case '3': return divide(column("PAY2"), column("PAYDA2"));
        default: return std::nullopt;
        }
    }

    bool entered() const { return column("TOP_GIRIS_TUT") > 0; }
    bool inStock() const { return column("TOP_GIRIS_MIK") - column("TOP_CIKIS_MIK") > 0; }

    CostScope scope() const { return {stockCode_, FiscalYearStart(BasAyGetir()), date_}; }
    LayerRequest layers() const {
        return {.scope = scope(), .totalIn = column("TOP_GIRIS_MIK"), .totalOut = column("TOP_CIKIS_MIK")};
    }

    double lastEntryNetPrice() const {
        if (MaliyetKaynagiBelirle(CostSource::undecided) == CostSource::withExtraCosts)
            return StokHareketFiyatlari(EntryPrice::net, scope());
        return column("SON_GIR_ZOD_FIAT");
    }

    /// The latest rate on or before the cost date: a later one would price the same run differently once it is
    /// entered.
    double rate(const std::string& currencyColumn) const {
        // A setting outside 1 to 4 falls back to rate 1.
        const int chosen = company().DovizCevrim;
        TXQuery rates;
        return DovizKuruGetir(rates, chosen >= 1 && chosen <= 4 ? chosen : 1, card_[currencyColumn].AsSmallInt(),
                              date_);
    }

    // A reference, not a copy: the caller's string must outlive this object, so do not pass a
    // temporary.
    const std::string& stockCode_;
    DateTime date_;
    double quantity_;
    TXQuery card_;
    bool opened_ = false, known_ = false;
};

std::string groupKey(const std::string& product, const std::string& variant, std::int32_t sequence) {
    return fmt::format("{}&{}&{}", product, variant, sequence);
}

// The key leaves out the quantity because the two kinds that use it, FIFO and LIFO, are not
// cached. The separator keeps code "A1" with kind 2 apart from code "A" with kind 12.
std::string cacheKey(const std::string& stockCode, std::uint8_t kind) {
    return fmt::format("{}\x1b{}", stockCode, kind);
}

} // namespace

// 'W' is 87 - 64 = 23, the currency cost price. '@' passes the test and gives 0, which matches no
// kind and therefore costs 0.
std::uint8_t MalCinsiKodu(std::string_view Harf) {
    const char letter = Harf.empty() || Harf.front() < '@' ? 'G' : Harf.front();
    return static_cast<std::uint8_t>(letter - 64);
}

TMaliyetEngine::TMaliyetEngine(std::uint8_t AnaTur, std::string_view AlisFiyatiKullan, std::uint8_t YedekTur,
                               DateTime Tarih)
    : Tarih{Tarih}, AnaTur{AnaTur}, YedekTur{YedekTur}, AlisFiyatiKullan{AlisFiyatiKullan == "E"} {}

void TMaliyetEngine::GrupKaydet(const std::string& Urun, const std::string& YapKod, std::int32_t SiraNo) {
    Gruplar.try_emplace(groupKey(Urun, YapKod, SiraNo), 0);
}

void TMaliyetEngine::GrubaEkle(const std::string& Urun, const std::string& YapKod, double Tutar, std::int32_t SiraNo) {
    // A group that GrupKaydet has not opened is created here, starting from 0.
    if (SiraNo != -1) Gruplar[groupKey(Urun, YapKod, SiraNo)] += Tutar;
}

double TMaliyetEngine::GrupMaliyeti(const std::string& Urun, const std::string& YapKod, std::int32_t SiraNo) const {
    // Looks up with find, so asking for an unknown group gives 0 without creating it.
    const auto found = Gruplar.find(groupKey(Urun, YapKod, SiraNo));
    return found == Gruplar.end() ? 0 : found->second;
}

double TMaliyetEngine::BirimMaliyet(const std::string& StokKodu, double Miktar) {
    // A date of zero days stands for today.
    const DateTime date = Tarih.days() == 0 ? today() : Tarih;
    ItemCosts item{StokKodu, date, Miktar};
    const auto byKind = [&](std::uint8_t kind) {
        if (const auto known = Onbellek.find(cacheKey(StokKodu, kind)); known != Onbellek.end()) return known->second;
        const double value = item.of(kind);
        // A zero from an existing card is remembered like any other result; a missing card is not,
        // so a later call looks for it again.
        if (cached(kind) && item.found()) Onbellek[cacheKey(StokKodu, kind)] = value;
        return value;
    };
    if (const double primary = byKind(AnaTur); primary != 0) return primary;
    if (const double secondary = byKind(YedekTur); secondary != 0) return secondary;
    return AlisFiyatiKullan ? item.purchase(1) : 0;
}

} // namespace talvoren
