/*
 * Decides what the session's user may do with a program and on which dates.
 * KullaniciHaklariniYukle reads the rows of the user and the group into session().rights, and must
 * run before the cached checks can grant an ordinary user anything. Operation rights then come
 * from that cache, or from an external provider when the session has one, while the date check and
 * the posting letters query the table at each call. Administrators skip the operation and date
 * limits.
 */
#include "core/rights/rights.hpp"

#include "core/data/query.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "core/session/external_provider.hpp"
#include "core/sql/dialect.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/date_text.hpp"

#include <fmt/core.h>

#include <set>

namespace talvoren {
namespace {

// The program number of a cache entry that openUsedModules adds for a module as a whole.
constexpr int wholeModule = -1;
/// 1 January 1900: it and every day before it stand for "no date".
constexpr DateTime lastEmptyDate{2};

constexpr int noInsertRight = -18;
constexpr int noUpdateRight = -19;
constexpr int noDeleteRight = -20;
constexpr int noQueryRight = -22;
constexpr int dateOutsideRange = -303;

// The spare columns of TBLKULLANPROGP by what they hold.
constexpr std::string_view firstDateColumn = "YEDEK5";      ///< The first day the program may work on.
constexpr std::string_view lastDateColumn = "YEDEK6";       ///< The last.
constexpr std::string_view onlinePostingColumn = "YEDEK3";  ///< 'E', 'V' or 'H': may post to the ledger online.
constexpr std::string_view reversePostingColumn = "YEDEK4"; ///< 'E', 'V' or 'H': may post reverse records.

/// The group's rows come before the user's own, since groups have negative numbers.
SqlText rightsQuery(const SqlText& columns, int KullaniciNo, const SqlText& restriction = {}) {
    // The user number is used twice, for the user's own rows and to find the group; the scope
    // condition applies to both selects.
    return AddNoLockHint(sql(" SELECT {0} FROM TBLKULLANPROGP WHERE (KULLANICI_NO = {1} OR KULLANICI_NO = "
                             "(SELECT GRUPKODU FROM TBLKULLANP WHERE KULLANICI_NO={1} AND {2} )) AND {2}{3}"
                             " ORDER BY  {4},KULLANICI_NO, MODUL_NO, PROGRAM_NO",
                             columns, KullaniciNo, session().KapsamKosulu(), restriction,
                             sqlName(session().GetKapsamAlani())));
}

SqlText programQuery(const SqlText& columns, int ModulNo, int ProgramNo) {
    return rightsQuery(columns, session().KullaniciNo, sql(" AND MODUL_NO={} AND PROGRAM_NO={}", ModulNo, ProgramNo));
}

char letterOf(const TXKavSet& row, std::string_view column) {
    // 'H' is passed as the default letter, and it grants nothing in rightsOf or grants.
    return FirstCharOf(row[column].AsString(), 'H');
}

DateRange datesOf(const TXKavSet& row) {
    return {row[firstDateColumn].AsDateTime(), row[lastDateColumn].AsDateTime()};
}

CachedRights rightsOf(const TXKavSet& row) {
    const auto granted = [&](std::string_view column) { return letterOf(row, column) == 'E'; };
    return {{granted("SORGU"), granted("KAYIT"), granted("Duzeltme"), granted("SILME")}, datesOf(row)};
}

void openUsedModules(RightsCache& cache) {
    std::set<int> modules;
    // Modules are collected first, so the cache does not grow while it is being walked.
    for (const auto& [program, entry] : cache)
        if (entry.rights.bits() != 0) modules.insert(program.ModulNo);
    // A row stored under the same key is kept, since try_emplace does not overwrite.
    for (const int module : modules) cache.try_emplace({module, wholeModule}, CachedRights{ProgramRights::all()});
}

// The pointer leads into the session's cache and must not be kept across a reload, which replaces
// the cache.
const CachedRights* cached(int ModulNo, int ProgramNo) {
    const auto& cache = session().rights;
    const auto found = cache.find({ModulNo, ProgramNo});
    return found == cache.end() ? nullptr : &found->second;
}

int refusalOf(RightOperation operation) {
    switch (operation) {
    case RightOperation::insert: return noInsertRight;
    case RightOperation::update: return noUpdateRight;
    case RightOperation::remove: return noDeleteRight;
    default: return noQueryRight;
    }
}

bool isLimited(DateTime date) {
    // Day 2, 1 January 1900, is not greater than lastEmptyDate, so such a date passes unchecked.
    return date > lastEmptyDate && !session().AdminMi;
}

void showDateRefusal(DateTime date, DateRange range) {
    const auto text = [](DateTime day) { return dateToText(day, session().formats); };
    ShowMessageBox(
        fmt::format("{} ({})\r\n{}-{}", MessageText(dateOutsideRange), text(date), text(range.start), text(range.end)),
        MessageKind::refusal);
}

std::optional<DateRange> storedDatesOfWorkingProgram() {
    TXQuery query;
    // Without a result there is no range, and allowedDates falls back to the session's dates.
    if (!query.OpenSQL(programQuery("YEDEK5,YEDEK6", session().GetModulNo(), session().GetProgramNo())))
        return std::nullopt;
    return datesOf(query);
}

// The last row read decides, so the user's own letter replaces the group's. Null means that an
// ordinary user has no row at all.
std::optional<char> extraLetter(std::string_view column, bool companySwitch, int ModulNo, int ProgramNo) {
    std::optional<char> letter;
    if (session().AdminMi) {
        // With the company switch on an administrator needs no query; with it off, 'H' is only the
        // start and a stored row can still change it.
        if (companySwitch) return 'E';
        letter = 'H';
    }
    TXQuery query;
    for (const auto& row : query.rows(programQuery(sqlName(column), ModulNo, ProgramNo)))
        letter = letterOf(row, column);
    return letter;
}

// 'E' grants outright and 'V' follows the company switch; 'H' or no letter refuses.
bool grants(std::optional<char> letter, bool companySwitch) {
    return letter == 'E' || (letter == 'V' && companySwitch);
}

} // namespace

bool KullaniciHaklariniYukle(int KullaniciNo) {
    RightsCache cache;
    TXQuery query;
    // A later row replaces the whole entry of an earlier one with the same key. If group -3 and
    // user 7 both have a row for module 12, program 266 in one scope, the user's rights and dates
    // stand and nothing is merged.
    for (const auto& row : query.rows(rightsQuery("*", KullaniciNo)))
        cache[{row["MODUL_NO"].AsInteger(), row["PROGRAM_NO"].AsInteger()}] = rightsOf(row);
    openUsedModules(cache);
    // Swapped in only when complete, so an exception during loading leaves the old rights in
    // place.
    session().rights = std::move(cache);
    // False tells the caller that an ordinary user has no rights rows.
    return session().AdminMi || !session().rights.empty();
}

ProgramRights KullaniciHaklari(int ModulNo, int ProgramNo) {
    if (session().AdminMi || ModulNo == -1) return ProgramRights::all();
    // A provider decides alone: if it knows no rights for the program, none are granted and the
    // cache is not asked.
    if (const auto& host = session().externalProvider)
        return host->rights(ModulNo, ProgramNo).value_or(ProgramRights{});
    const auto* entry = cached(ModulNo, ProgramNo);
    return entry ? entry->rights : ProgramRights{};
}

std::optional<DateRange> KullaniciTarihAraligi(int ModulNo, int ProgramNo) {
    // The provider gives no dates, so a program it knows gets a default DateRange.
    if (const auto& host = session().externalProvider)
        return host->rights(ModulNo, ProgramNo) ? std::optional{DateRange{}} : std::nullopt;
    const auto* entry = cached(ModulNo, ProgramNo);
    return entry ? std::optional{entry->dates} : std::nullopt;
}

DateRange allowedDates(std::optional<DateRange> ofProgram) {
    // The program's own range counts only with a real start that lies before its end; a start of
    // day 2 means unset, and the session's dates apply.
    if (ofProgram && lastEmptyDate < ofProgram->start && ofProgram->start < ofProgram->end) return *ofProgram;
    return {session().TarihBaslangic, session().TarihBitis};
}

bool HakVeTarihKontrol(int ModulNo, int ProgramNo, RightOperation operation, DateTime date, DateRange range,
                       ShowMessage show) {
    // currentModule stands for the session's working module and program, and ProgramNo is then
    // ignored.
    const auto rights = ModulNo == currentModule ? KullaniciHaklari(session().GetModulNo(), session().GetProgramNo())
                                                 : KullaniciHaklari(ModulNo, ProgramNo);
    if (!rights.allows(operation)) {
        if (show == ShowMessage::yes) ShowMessageBox(MessageText(refusalOf(operation)), MessageKind::refusal);
        return false;
    }
    // Tested after the operation right, so a refusal shows one message.
    if (isLimited(date) && !range.contains(date)) {
        if (show == ShowMessage::yes) showDateRefusal(date, range);
        return false;
    }
    return true;
}

bool KullaniciTarihKontrol(int ModulNo, int ProgramNo, RightOperation operation, DateTime date, ShowMessage show) {
    // The range belongs to the session's working program, while the arguments choose the rights.
    // For an unlimited date the query is saved, and the default range is never looked at, because
    // HakVeTarihKontrol makes the same isLimited test.
    const auto range = isLimited(date) ? allowedDates(storedDatesOfWorkingProgram()) : DateRange{};
    return HakVeTarihKontrol(ModulNo, ProgramNo, operation, date, range, show);
}

bool PaketTarihKontrol(RightOperation operation, DateTime date, ShowMessage show) {
    struct Guard {
        TKavrinProgram package;
        int ModulNo;
        int ProgramNo;
    };
    constexpr Guard guards[]{{npVesk, 12, 266}, {npPersonel, 302, 9}, {npDemirbas, 202, 15}};
    for (const auto& guard : guards)
        if (guard.package == session().GetKavrinProgram())
            return KullaniciTarihKontrol(guard.ModulNo, guard.ProgramNo, operation, date, show);
    // A package without a guard is refused, and no message is shown whatever show says.
    return false;
}

std::optional<char> KullaniciEkHak3Oku(int ModulNo, int ProgramNo) {
    return extraLetter(onlinePostingColumn, session().MuhCevrimici, ModulNo, ProgramNo);
}

std::optional<char> KullaniciEkHak4Oku(int ModulNo, int ProgramNo) {
    return extraLetter(reversePostingColumn, session().MuhTersKayit, ModulNo, ProgramNo);
}

bool KullaniciEkHak3Var(int ModulNo, int ProgramNo) {
    return grants(KullaniciEkHak3Oku(ModulNo, ProgramNo), session().MuhCevrimici);
}

bool KullaniciEkHak4Var(int ModulNo, int ProgramNo) {
    return grants(KullaniciEkHak4Oku(ModulNo, ProgramNo), session().MuhTersKayit);
}

int CiftAltCizgiSay(std::string_view text) {
    constexpr std::string_view mark = "__";
    const auto first = text.find(mark);
    if (first == std::string_view::npos) return 0;
    // Counts no further than 2. The second search starts behind the first mark, so "___" gives 1
    // and "____" gives 2.
    return text.find(mark, first + mark.size()) == std::string_view::npos ? 1 : 2;
}

} // namespace talvoren
