/*
 * Opens the exchange-rate window for a caller and passes back the chosen currency and rate. The
 * window gets a desk object through which it reads currency names and daily rates from the
 * database. The caller's two variables are written only after the window returns, so an exception
 * on the way leaves both as they were.
 */
#include "finance/collections/currency_dialog.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/services/window_host.hpp"
#include "core/session/context.hpp"
#include "core/session/shown_formats.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"

namespace talvoren {
namespace {

constexpr std::int16_t companysConversion = -99;

const RecordTable<CurrencyUnit>& unitColumns() {
    static const RecordTable<CurrencyUnit> table{{"ISIM", &CurrencyUnit::name}, {"BIRIM", &CurrencyUnit::unit}};
    return table;
}

class RateDesk final : public CurrencyRateDesk {
public:
    std::optional<CurrencyUnit> currency(std::int32_t number) override {
        TXQuery query;
        if (!query.OpenSQL(AddNoLockHint(sql("SELECT ISIM, BIRIM FROM KUR WHERE SIRA = {}", number))))
            return std::nullopt;
        CurrencyUnit unit;
        unitColumns().load(query, unit);
        return unit;
    }

    double rate(std::int32_t currency, int conversion, const std::string& dateText) override {
        // The text is read with the formats that wrote it for the window below, so the date
        // survives the round trip. Text that is no date gives 0 without a query.
        const auto day = tryParseDate(dateText, shownFormats());
        if (!day) return 0;
        static const SqlText columns[] = {"DOV_ALIS", "DOV_SATIS", "EFF_ALIS", "EFF_SATIS"};
        TXQuery query;
        // The clamp keeps the index inside the four columns: -1 reads DOV_ALIS and 7 reads
        // EFF_SATIS.
        const bool found = query.OpenSQL(sql("SELECT {} FROM DOVIZ WHERE SIRA = {} AND TARIH = {}",
                                             columns[std::clamp(conversion, 0, 3)], currency, sqlDate(*day)));
        return found ? query.Fields(0).AsFloat() : 0;
    }
};

// Presets count from 1 and the desk's columns from 0, so preset 2 becomes 1, DOV_SATIS. The
// company's mode also counts from 1, and its 0 is taken like 1.
int conversionOf(std::int16_t preset) {
    if (preset != companysConversion) return preset - 1;
    const int mode = company().DovizCevrim;
    return mode != 0 ? mode - 1 : 0;
}

} // namespace

void DovizKurDiyaloguAc(std::int16_t& currency, double& rate, bool currencyEditable, std::int16_t preset, int module,
                        DateTime date) {
    std::string whyNot;
    auto* windows = sessionWindows(&whyNot);
    if (windows == nullptr) RaiseWarning("Döviz kuru penceresi açılamıyor: " + whyNot);
    if (module == -1) module = session().GetModulNo();
    // A named local lives until the function returns; a temporary would already be gone when the
    // window opens.
    const NPSScope codes{module, session().GetProgramNo()};
    RateDesk desk;
    const auto chosen = windows->chooseRate(sessionWindowHost(),
                                            {.currency = currency,
                                             .rate = rate,
                                             .currencyEditable = currencyEditable,
                                             .conversion = conversionOf(preset),
                                             .dateText = dateToText(date, shownFormats())},
                                            desk);
    currency = static_cast<std::int16_t>(chosen.currency);
    rate = chosen.rate;
}

} // namespace talvoren
