#include "mrp/records/output_calls.hpp"

#include "core/data/connection/statements.hpp"
#include "core/data/errors.hpp"
#include "core/data/query.hpp"
#include "core/session/environment.hpp"
#include "core/session/session_values.hpp"
#include "core/sql/batch.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/errors.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace talvoren {
namespace {

SqlText day(DateTime date) {
    return DateTimeToSqlStr(false, date);
}

// A bound value is the one that its literal gives the procedure, so that the rows hold what they held when the calls
// carried their values as literals.

/// A date is sent without its time; an unset one as the empty text, which the procedure reads as it reads ''.
struct Day {
    DateTime date;
};

/// When the row is written, to the minute as its literal has it.
struct Stamp {
    DateTime time = now();
};

SqlText toSql(const Day& value) {
    return day(value.date);
}

SqlText toSql(const Stamp& stamp) {
    return DateTimeToSqlStr(true, stamp.time);
}

template <typename... Values>
SqlText arguments(const Values&... values) {
    using talvoren::toSql; // Beside those of Day and Stamp, found with their types.
    SqlText list;
    (list.add(",", toSql(values)), ...);
    return list;
}

db::Value bound(std::integral auto number) {
    return std::int64_t{number};
}

db::Value bound(char letter) {
    return textOfLetter(letter);
}

/// What the literal wrote, which has at most 14 decimals; infinity and NaN raise as it does. A whole number below
/// 10^15 is written and read back as it is, and so is sent without its text; zero keeps the text's sign.
db::Value bound(double number) {
    constexpr double exactlyWritten = 1e15;
    if (number != 0 && std::abs(number) < exactlyWritten && std::trunc(number) == number) return number;
    auto text = FloatToSqlStr(number).str();
    std::ranges::replace(text, ',', '.');
    double written = 0;
    std::from_chars(text.data(), text.data() + text.size(), written);
    return written;
}

db::Value bound(std::string_view text) {
    // A literal's Turkish letters are converted with the statement; a bound value's are not, unless here.
    return onSqlServer() ? withLatin1Twins(std::string{text}) : std::string{text};
}

db::Value bound(const Day& day) {
    if (!day.date.isSet()) return std::string{};
    return day.date.dateOnly();
}

db::Value bound(const Stamp& stamp) {
    const auto date = stamp.time.civil();
    const auto time = stamp.time.timeOfDay();
    return DateTime::of(date.year, date.month, date.day, {time.hour, time.minute});
}

/// The values of one call, bound to :V1, :V2 and on. The list is kept, in each thread, for the next call of the same
/// kinds of values, so that a call makes neither the list nor its names again.
template <typename... Values>
    requires(sizeof...(Values) > 1)
std::span<const db::Parameter> bound(const Values&... values) {
    thread_local std::vector<db::Parameter> parameters;
    if (parameters.empty())
        for (std::size_t index = 1; index <= sizeof...(Values); ++index)
            parameters.push_back({"V" + std::to_string(index), {}});
    std::size_t index = 0;
    ((parameters[index++].value = bound(values)), ...);
    return parameters;
}

/// One text for each procedure, whatever its values.
SqlText callText(const SqlText& procedure, std::size_t count) {
    std::string list;
    for (std::size_t index = 1; index <= count; ++index) list += (index == 1 ? ":V" : ", :V") + std::to_string(index);
    return trustedSql("Exec " + procedure.str() + " " + list);
}

/// The call's text as the query's statements are prepared, made once for each procedure in each thread: the run's
/// procedures are called with the same text on every row.
const std::string& preparedCallText(const SqlText& procedure, std::size_t count) {
    thread_local std::map<std::string, std::string, std::less<>> texts;
    auto found = texts.find(procedure.str());
    if (found == texts.end()) {
        const auto text = callText(procedure, count);
        found =
            texts.emplace(procedure.str(), PrepareSqlText(false, dtMsSQL, UpperCaseOutsideQuotes(text.str()))).first;
    }
    return found->second;
}

/// Runs a call with its values bound, on the query's connection, as the query opens a call. The other dialect's calls
/// run as the query's own statements, which carry the change log's note, and so keep their values as literals.
db::Result runBound(TXQuery& query, const SqlText& procedure, std::span<const db::Parameter> parameters) {
    const auto connection = query.attachedConnection();
    try {
        return ExecCommandTimed(*connection, preparedCallText(procedure, parameters.size()), parameters);
    } catch (const EKavrinDataBaseException& error) {
        query.DatabaseError(error.what(), connection.get(), callText(procedure, parameters.size()));
    }
}

/// A block of calls as the query would send it, prepared as its statements are, without its reading of the text for
/// what kind of statement it is: a block is only ever calls.
void runPrepared(TXQuery& query, const SqlText& block) {
    const auto connection = query.attachedConnection();
    try {
        StatementTarget{*connection, dtMsSQL, query.WorkplaceSystem()}.ExecADOQuery(block);
    } catch (const EKavrinDataBaseException& error) {
        query.DatabaseError(error.what(), connection.get(), block);
    }
}

/// SQL Server answers the row's number from the call; elsewhere it runs as a block, and the number is read from its
/// sequence, where it has one.
template <typename... Values>
std::int32_t callForNumber(TXQuery& query, const SqlText& procedure, const SqlText& sequence, const Values&... values) {
    if (onSqlServer()) {
        const auto result = runBound(query, procedure, bound(values...));
        const auto* rows = result.sets.empty() ? nullptr : &result.sets.front();
        const auto* number = rows && rows->rowCount() > 0 ? std::get_if<std::int64_t>(&rows->row(0)[0]) : nullptr;
        if (!number) throw Exception(procedure.str() + " gave no row number.");
        return static_cast<std::int32_t>(*number);
    }
    query.ExecSQL("BEGIN " + procedure + "(" + arguments(values...) + ");END;");
    if (sequence.empty() || !query.OpenSQL("SELECT " + sequence + ".CURRVAL FROM DUAL")) return 0;
    return query.Fields(0).AsInteger();
}

template <typename... Values>
void call(TXQuery& query, const SqlText& procedure, const Values&... values) {
    if (onSqlServer())
        runBound(query, procedure, bound(values...));
    else
        query.ExecSQL("BEGIN " + procedure + "(" + arguments(values...) + ");END;");
}

} // namespace

CallBlock::CallBlock(TXQuery& query, SqlText procedure) : query_{query}, procedure_{std::move(procedure)} {}

/// The text that arguments() would make, and the call around it, put at the block's end without a text of its own.
template <typename... Values>
void CallBlock::add(const Values&... values) {
    using talvoren::toSql; // Beside those of Day and Stamp, found with their types.
    const bool server = onSqlServer();
    if (server) {
        if (!text_.empty()) text_ += "\r\n";
        text_ += "Exec " + procedure_ + " ";
    } else {
        text_ += procedure_ + "(";
    }
    const auto start = text_.str().size();
    ((text_.str().size() != start ? text_ += "," : text_, text_ += toSql(values)), ...);
    if (!server) text_ += ");";
    if (++calls_ == callsInBlock) send();
}

void CallBlock::send() {
    if (calls_ == 0) return;
    if (!onSqlServer())
        query_.ExecSQL("BEGIN " + text_ + "END;");
    else if (query_.sendsQueryInfo())
        query_.ExecSQL(text_);
    else
        runPrepared(query_, text_);
    text_ = {};
    calls_ = 0;
}

void MrpRows::add(std::int16_t plant, const TMRPRec& row) {
    calls_.add(plant, day(row.Tarih), row.STOK_KODU, row.YAPKOD, row.URET_MIK, row.BRUT_GEREK, row.BUGUN_GIRIS,
               row.DEVSTOK, row.DEVSIP, row.DEVTALEP, row.DEVISEM, row.DEVIR_BAKIYE, row.ZOD_GEREK, row.BUGUN_BAKIYE,
               row.ACIKLAMA, row.BUGUNSIPGIRIS, row.BUGUNISEMGIRIS);
}

void DetailRows::add(std::int16_t plant, const TMRPDetayRec& row) {
    calls_.add(plant, row.HAMKOD, row.HAMYAPKOD, row.MAMKOD, row.MAMYAPKOD, day(row.HAMTAR), day(row.MAMTAR),
               row.HAMMIK, row.MAMMIK, row.TEPEMAM, row.TEPEMAMYAPKOD, day(row.TEPETAR), row.ISEMMIK, day(row.HATA),
               row.TEPESIPNO, row.TEPESIPKONT);
}

std::int32_t insertMrpRow(TXQuery& query, std::int16_t plant, const TMRPRec& row) {
    return callForNumber(query, "KVP_INSERTMRP", {}, plant, Day{row.Tarih}, row.STOK_KODU, row.YAPKOD, row.URET_MIK,
                         row.BRUT_GEREK, row.BUGUN_GIRIS, row.DEVSTOK, row.DEVSIP, row.DEVTALEP, row.DEVISEM,
                         row.DEVIR_BAKIYE, row.ZOD_GEREK, row.BUGUN_BAKIYE, row.ACIKLAMA, row.BUGUNSIPGIRIS,
                         row.BUGUNISEMGIRIS);
}

std::int32_t insertDetailRow(TXQuery& query, std::int16_t plant, const TMRPDetayRec& row) {
    return callForNumber(query, "KVP_INSERTMRPDETAIL", {}, plant, row.HAMKOD, row.HAMYAPKOD, row.MAMKOD, row.MAMYAPKOD,
                         Day{row.HAMTAR}, Day{row.MAMTAR}, row.HAMMIK, row.MAMMIK, row.TEPEMAM, row.TEPEMAMYAPKOD,
                         Day{row.TEPETAR}, row.ISEMMIK, Day{row.HATA}, row.TEPESIPNO, row.TEPESIPKONT);
}

std::int32_t insertPlannedOrder(TXQuery& query, const TMRPSipRec& row) {
    return callForNumber(query, "KVP_INSERTMRPSIP", "TBLMRPSIP_SEQ", row.ISLETME_KODU, Day{row.TARIH}, row.STOK_KODU,
                         row.SIPMIK, row.SATICI_KODU, row.SIP_ISEMRI, Day{row.SIPTAR}, Day{row.TESTAR},
                         Day{row.HABERTAR}, switchLetter(row.YUKLEGEC), switchLetter(row.HABERGEC), row.TEPEMAM,
                         Day{row.TEPETAR}, row.TEPESIPNO, row.TEPESIPKONT, row.YAPKOD, row.TEPEMAMYAPKOD);
}

void addToPlannedOrder(TXQuery& query, std::int32_t plannedOrder, double quantity) {
    call(query, "KVP_UPDATEMRPSIP", plannedOrder, quantity);
}

std::int32_t insertScreenRow(TXQuery& query, std::int32_t header, std::int32_t plannedOrder) {
    return callForNumber(query, "KVP_INSERTMRPSIPEKRTRA", "TBLMRPSIPEKRTRA_SEQ", header, plannedOrder,
                         session().KullaniciAdi, Stamp{});
}

std::int32_t insertLink(TXQuery& query, const TMRPSipBaglantiRec& link) {
    return callForNumber(query, "KVP_INSERTBAGDATA", "TBLMRPSIPBAGLANTI_SEQ", link.EKRTRAINC, link.SIP_ISEMRI,
                         link.MIKTAR, Day{link.TARIH}, link.YENIBELGENO, session().KullaniciAdi, Stamp{}, link.ISEMRINO,
                         link.SIPKONT, link.YENIBELGEMIKTARI, switchLetter(link.KAYNAK));
}

void addToLink(TXQuery& query, std::int32_t row, const TMRPSipBaglantiRec& link) {
    call(query, "KVP_UPDATEBAGDATA", row, link.MIKTAR, link.YENIBELGENO, link.SIP_ISEMRI, link.YENIBELGEMIKTARI);
}

} // namespace talvoren
