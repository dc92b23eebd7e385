/*
 * Builds the Turkish and English regional settings on first use and dresses dates, amounts and
 * percentages by their fields. named() looks a text up among the two, of() applies that to a
 * settings store, and home() keeps a copy of the result for the rest of the run. Once that is
 * loaded, home() costs one atomic read; until then threads meet at the mutex in HomeLocales. The
 * text members work from the fields alone and touch none of that shared state.
 */
#include "platform/base/locale.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/mutex.hpp"
#include "platform/base/settings.hpp"

#include <fmt/core.h>

#include <atomic>
#include <optional>

namespace talvoren {
namespace {

constexpr std::string_view suiteKey = R"(Software\Kavrin\5.0)";
constexpr std::string_view localeName = "BolgeselAyarlar";

/// Read once, by whichever thread asks first.
struct HomeLocales {
    Mutex guard;
    std::optional<Locale> kept GUARDED_BY(guard);
};

HomeLocales& homeLocales() {
    static HomeLocales home;
    return home;
}

// Null until home() has loaded, then the address of HomeLocales::kept for good. Its null is set
// before any constructor runs at start-up, so a pointer stored that early is not wiped out later.
constinit std::atomic<const Locale*> homeLocale = nullptr;

} // namespace

// Inside functions, so that what other files set up as the program starts may already ask for them.

const Locale& Locale::turkish() {
    static const Locale locale{
        .name = "tr-TR",
        .formats = FormatSettings::turkish(),
        .monthNames = {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran", "Temmuz", "Ağustos", "Eylül", "Ekim",
                       "Kasım", "Aralık"},
        .shortMonthNames = {"Oca", "Şub", "Mar", "Nis", "May", "Haz", "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"},
        .dayNames = {"Pazar", "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi"},
        .shortDayNames = {"Paz", "Pzt", "Sal", "Çar", "Per", "Cum", "Cmt"},
        .currencySymbol = "TL",
        .currencyAfterAmount = true,
        .percentBeforeNumber = true,
        .turkishCasing = true,
    };
    return locale;
}

const Locale& Locale::english() {
    // The fields left out count too: all three flags stay false, so the sign precedes the amount
    // and % follows the number.
    static const Locale locale{
        .name = "en-US",
        .formats = FormatSettings{.dateSeparator = '/', .shortDateFormat = "M/d/yyyy"},
        .monthNames = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
                       "November", "December"},
        .shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        .dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
        .shortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
        .currencySymbol = "$",
    };
    return locale;
}

const Locale* Locale::named(std::string_view name) {
    for (const auto* known : {&turkish(), &english()})
        if (sameText(known->name, name)) return known;
    return nullptr;
}

Locale Locale::of(const Settings& settings) {
    const auto name = settings.text(suiteKey, localeName, turkish().name);
    const auto* known = named(name);
    if (!known) throw EConvertError{fmt::format("{} does not know the regional settings \"{}\"", localeName, name)};
    return *known;
}

// Letters are cased through it one by one, so a reader takes no lock once it is known.
const Locale& Locale::home() {
    // Pairs with the release store below: whoever sees the pointer also sees the finished Locale
    // behind it.
    if (const auto* known = homeLocale.load(std::memory_order_acquire)) return *known;
    auto& home = homeLocales();
    const MutexLock lock{home.guard};
    // Another thread may have loaded it while this one waited. Without this second look, emplace
    // would destroy a Locale that others hold by reference.
    if (const auto* known = homeLocale.load(std::memory_order_relaxed)) return *known;
    // A throw here leaves the pointer null, so the next call tries again. The lock is held and not
    // recursive: nothing called from here may ask for home().
    const auto& loaded = home.kept.emplace(of(Settings::load()));
    homeLocale.store(&loaded, std::memory_order_release);
    return loaded;
}

std::string Locale::upper(std::string_view text) const {
    return turkishCasing ? upperTurkish(text) : upperLetters(text);
}

std::string Locale::lower(std::string_view text) const {
    return turkishCasing ? lowerTurkish(text) : lowerLetters(text);
}

char32_t Locale::lowerLetter(char32_t letter) const {
    // Qualified because the member's own name hides the free function.
    return turkishCasing ? lowerTurkishLetter(letter) : talvoren::lowerLetter(letter);
}

// Month 0 wraps to a huge index and month 13 gives 12; at() raises std::out_of_range for both.
std::string_view Locale::monthName(int month, bool shortened) const {
    const auto index = static_cast<std::size_t>(month - 1);
    return shortened ? shortMonthNames.at(index) : monthNames.at(index);
}

std::string_view Locale::dayName(int weekday, bool shortened) const {
    const auto index = static_cast<std::size_t>(weekday - 1);
    return shortened ? shortDayNames.at(index) : dayNames.at(index);
}

std::string Locale::longDate(DateTime date) const {
    const auto civil = date.civil();
    const auto day = dayName(date.dayOfWeek());
    if (turkishCasing) return fmt::format("{} {} {} {}", civil.day, monthName(civil.month), civil.year, day);
    return fmt::format("{}, {} {}, {}", day, monthName(civil.month), civil.day, civil.year);
}

std::string Locale::withCurrency(std::string_view number) const {
    // The minus comes off first so that it can lead the whole text: -5.00 becomes -$5.00, not
    // $-5.00.
    const bool negative = number.starts_with('-');
    if (negative) number.remove_prefix(1);
    const auto sign = negative ? "-" : "";
    if (currencyAfterAmount) return fmt::format("{}{} {}", sign, number, currencySymbol);
    return fmt::format("{}{}{}", sign, currencySymbol, number);
}

std::string Locale::withPercent(std::string_view number) const {
    const bool negative = number.starts_with('-');
    if (negative) number.remove_prefix(1);
    const auto sign = negative ? "-" : "";
    if (percentBeforeNumber) return fmt::format("{}%{}", sign, number);
    return fmt::format("{}{}%", sign, number);
}

} // namespace talvoren
