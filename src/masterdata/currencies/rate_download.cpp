/*
 * Downloads a day's exchange rates as XML and inserts them into DOVIZ. DovizKurlariniYukle fetches
 * the reply, then takes its DOVIZ elements one by one, finds the currency by the service's number
 * and stores the row. A reply that could not be had becomes an empty text, so it ends in the same
 * exception as a reply without rates.
 */
#include "masterdata/currencies/rate_download.hpp"

#include "core/data/query.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/session/installation.hpp"
#include "core/session/shown_formats.hpp"
#include "masterdata/currencies/http_get.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/numbers.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

namespace talvoren {
namespace {

constexpr int currencyModule = 18;
constexpr int serviceUnreachable = 1054;
constexpr int defaultTimeoutSeconds = 30;
constexpr std::size_t mostReplyBytes = 1 << 20;

// One slash at the end of the setting is dropped, since the path brings its own. 5 March 2004
// becomes Gun=5&Ay=3&Yil=2004, without leading zeros. The exception for a missing address is
// caught in fetchReply, so the user sees it as a message.
std::string addressFor(DateTime day) {
    auto service = session().settings().text(suiteKey, "KurServisi");
    if (service.empty()) throw Exception{"Ayarlarda kur servisinin adresi (KurServisi) yok."};
    if (service.ends_with('/')) service.pop_back();
    return fmt::format("{}/kavrinhata/DovEnfKur.Asp?Gun={}&Ay={}&Yil={}", service, day.day(), day.month(), day.year());
}

/// Empty for an error page, and when the service cannot be reached, which the user is told.
std::string fetchReply(DateTime day) {
    try {
        const auto timeout = session().settings().integer(suiteKey, "KurServisiZamanAsimi", defaultTimeoutSeconds);
        // An error page gives an empty text without a message; a timeout or a reply over the size
        // limit throws and is shown below.
        return httpGet(addressFor(day), std::chrono::seconds{timeout}, mostReplyBytes).value_or("");
    } catch (const Exception& failure) {
        ShowMessageBox(ModuleMessageText(serviceUnreachable, currencyModule) + crlf + failure.what());
        return {};
    }
}

std::optional<int> currencyOf(const pugi::xml_node& rates) {
    constexpr int numberWidth = 5;
    // At most five characters count, so 1234567 is looked up as 12345. Without a number no query
    // is run, and the caller skips the element.
    const auto serviceNumber = tryParseInteger(leftText(rates.child_value("TIP"), numberWidth));
    TXQuery currency;
    if (!serviceNumber ||
        !currency.OpenSQL(AddNoLockHint(sql("SELECT SIRA FROM {} WHERE KAVRINSIRA = {}",
                                            QualifiedTableName(systemDatabase, "KUR"), *serviceNumber))))
        return std::nullopt;
    return currency.Fields(0).AsInteger();
}

/// A rate has no thousand separators, so a comma can only be its decimal one.
double rateIn(const pugi::xml_node& rates, const char* element) {
    return parseFloat(replaceFirst(trim(rates.child_value(element)), ",", "."));
}

void store(int currency, DateTime day, const pugi::xml_node& rates) {
    try {
        TXQuery{}.ExecSQL(sql(
            "INSERT INTO {} (SIRA, TARIH, DOV_ALIS, DOV_SATIS, EFF_ALIS, EFF_SATIS) VALUES ({}, {}, {}, {}, {}, {})",
            QualifiedTableName(systemDatabase, "DOVIZ"), currency, day, rateIn(rates, "ALIS"), rateIn(rates, "SATIS"),
            rateIn(rates, "EFALIS"), rateIn(rates, "EFSATIS")));
    } catch (const EDatabaseError& failure) {
        // The insert is tried without looking first. A duplicate key means that the day's rate is
        // there already, so a download can be repeated; another database error goes on to the
        // caller and ends the loop over the currencies.
        if (!IsDBErrorKind(failure, DBErrorKind::duplicateKey)) throw;
    }
}

} // namespace

void DovizKurlariniYukle(DateTime Tarih) {
    // The rows must carry no time, because TKur and an exact findRate look for the day with an
    // equals sign.
    const auto day = Tarih.dateOnly();
    const auto reply = fetchReply(day);

    pugi::xml_document document;
    // What was parsed of a reply that breaks off may end in half a number.
    if (!document.load_buffer(reply.data(), reply.size())) document.reset();
    const auto found = document.select_nodes("//DOVIZ");
    if (found.empty())
        throw Exception{dateTimeToText(Tarih, shownFormats()) + " tarihine ait döviz bilgisi bulunamadi"};

    // Elements of currencies that KUR does not know are passed over. A reply made up of such
    // elements stores nothing and still counts as a success.
    for (const auto& rates : found)
        if (const auto currency = currencyOf(rates.node())) store(*currency, day, rates.node());
}

} // namespace talvoren
