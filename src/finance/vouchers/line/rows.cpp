/*
 * Reads and writes the rows of DEKOTRA and hands out voucher and line numbers. A new line needs
 * both numbers before insert, because insert builds the key from them. Insert and update stamp
 * user and time, renew the key and only then form their SQL from the field table, so the stored
 * key fits the stored values. Statements given a failure text are reported through the owner; the
 * others let the error pass to the caller.
 */
#include "finance/vouchers/line/rows.hpp"

#include "core/data/record_table.hpp"
#include "core/session/environment.hpp"
#include "finance/vouchers/numbering.hpp"
#include "integration/services/voucher_key_upgrade.hpp"
#include "platform/base/clock.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

constexpr auto noNumberText = "Dekont numarası atanamadı. Seri kodunu kontrol edin.";

std::string automationUser() {
    return session().KullaniciAdi + "_QV";
}

std::string lineCaption(const VoucherNumber& voucher, std::int32_t lineNumber) {
    return fmt::format("Dekont No : {} - Sıra No : {} - Seri No : {}", voucher.number, lineNumber, voucher.series);
}

VoucherLine lineIn(const TXKavSet& row) {
    VoucherLine line;
    voucherLineFields().load(row, line);
    return line;
}

// The database gives this number, so it is neither inserted nor updated. In memory it may also
// hold the number of an account movement.
bool isIdentity(const RecordField<VoucherLine>& field) {
    return field.column == "IncKeyNo";
}

} // namespace

// The result tells whether there is a row, which SatiriOku relies on. Only database errors are
// reported here; other exceptions pass through.
bool VoucherRows::open(TXQuery& query, SqlText statement, std::string_view failure) const {
    try {
        return query.OpenSQL(std::move(statement));
    } catch (const EDatabaseError&) {
        owner_.SorguHatasiVer(ErrorCode::statementFailed, failure, query);
    }
}

void VoucherRows::execute(SqlText statement) const {
    TXQuery query;
    query.SetLog(owner_.sirket().Log());
    query.ExecSQL(std::move(statement));
}

void VoucherRows::execute(SqlText statement, std::string_view failure, ErrorCode code) const {
    owner_.reportingAs(code, failure, [&] { execute(std::move(statement)); });
}

void VoucherRows::openVoucherParameters(TXQuery& query) const {
    open(query, "SELECT * FROM DEKOPRM ", "Dekont parametreleri okunurken hata oluştu");
}

void VoucherRows::openLedgerParameters(TXQuery& query) const {
    open(query, "SELECT * FROM MUHAPRM ", "Muhasebe parametreleri okunurken hata oluştu");
}

void VoucherRows::upgradeKeys() const {
    owner_.reportingAs(ErrorCode::ruleBroken, "Yeni entegrefkey yapısına geçiş sırasında hata oluştu.",
                       [] { DekontEntRefKeyGuncelle(false); });
}

// A key gives the series two places and goes on with the number: AB0/12 would begin with the key of AB/1.
void VoucherRows::checkSeries(std::string_view series) const {
    // Digits are refused from the third place on: A1 and ABC pass, AB0 does not. Blanks at either
    // end are refused too, since padding makes " A" and "A" the same in a key.
    const bool runsIntoNumber = textFrom(series, 3).find_first_of("0123456789") != std::string::npos;
    if (series.empty() || series != trim(series) || runsIntoNumber)
        owner_.HataVer(ErrorCode::valueNotAllowed, noNumberText, noNumberText);
}

std::int32_t VoucherRows::takeNumber(const std::string& series) const {
    checkSeries(series);
    // Draws until a number has no lines in the session's branch: if 6 and 7 are taken by clients,
    // 8 is returned. An error in drawing or in the check is reported with the same text as a bad
    // series.
    const auto number = owner_.reportingAs(ErrorCode::valueNotAllowed, noNumberText, [&] {
        // Clients may number vouchers themselves, ahead of the counter.
        auto drawn = DekontNoAl(series);
        while (hasLines({series, drawn})) drawn = DekontNoAl(series);
        return drawn;
    });
    // A counter that yields zero or less has given no number; 0 on a line would mean that it still
    // asks for one.
    if (number < 1) owner_.HataVer(ErrorCode::valueNotAllowed, noNumberText, noNumberText);
    return number;
}

std::int32_t VoucherRows::nextLineNumber(const VoucherNumber& voucher) const {
    TXQuery query;
    open(query, sql("SELECT MAX(SIRA_NO) FROM DEKOTRA WHERE {}", voucher.condition()),
         "Dekont sıra numarası bulunurken hata oluştu");
    return query.Fields(0).AsInteger() + 1;
}

bool VoucherRows::hasLines(const VoucherNumber& voucher) const {
    TXQuery query;
    query.OpenSQL(sql("SELECT COUNT(*) FROM DEKOTRA WHERE {}", voucher.condition()));
    return query.Fields(0).AsInteger() > 0;
}

std::vector<VoucherLine> VoucherRows::linesOf(const VoucherNumber& voucher) const {
    std::vector<VoucherLine> lines;
    TXQuery query;
    for (const auto& row : query.rows(sql("SELECT * FROM DEKOTRA WHERE {} ORDER BY SIRA_NO", voucher.condition())))
        lines.push_back(lineIn(row));
    return lines;
}

VoucherLine VoucherRows::SatiriOku(const VoucherNumber& voucher, std::int32_t lineNumber) const {
    TXQuery query;
    // Without a row there is nothing to load, so this is checked before lineIn reads the query.
    if (!open(query, sql("SELECT * FROM DEKOTRA WHERE {} AND SIRA_NO = {}", voucher.condition(), lineNumber),
              "Dekont sistemde bulunmaya çalışılırken hata oluştu." + lineCaption(voucher, lineNumber)))
        lineNotFound(voucher, lineNumber);
    return lineIn(query);
}

void VoucherRows::lineNotFound(const VoucherNumber& voucher, std::int32_t lineNumber) const {
    owner_.HataVer(ErrorCode::notDefined, "Dekont sistemde bulunamadı" + lineCaption(voucher, lineNumber));
}

// Changes the caller's line as well: branch, user, time and key are set in it. The IncKeyNo of the
// new row is not read back.
void VoucherRows::insert(VoucherLine& line, DateTime time) const {
    line.Sube_Kodu = session().GetSubeKodu();
    line.KayitYapanKul = automationUser();
    line.KayitTarihi = time;
    line.EntRefKeyYenile();

    SqlText columns;
    SqlText values;
    // Columns and values grow in the same pass, so each value stays in step with its column.
    for (const auto& field : voucherLineFields()) {
        if (isIdentity(field)) continue;
        columns.add(",", sqlName(field.column));
        values.add(",", field.literal(line));
    }
    execute(sql("INSERT INTO DEKOTRA ({}) VALUES ({})", columns, values));
}

void VoucherRows::SatiriGuncelle(VoucherLine& line, const VoucherLine& stored) const {
    // Branch and creation data are taken from the stored line, so an update cannot alter them,
    // whatever the caller filled in.
    line.Sube_Kodu = stored.Sube_Kodu;
    line.KayitYapanKul = stored.KayitYapanKul;
    line.KayitTarihi = stored.KayitTarihi;
    line.DuzeltmeYapanKul = automationUser();
    line.DuzeltmeTarihi = now();
    line.EntRefKeyYenile();

    SqlText changes;
    // Compares the SQL literals and writes only what differs: if Tutar goes from 100 to 120, it is
    // updated along with the change stamp, while an unchanged Kod is left out.
    for (const auto& field : voucherLineFields())
        if (const auto value = field.literal(line); !isIdentity(field) && value != field.literal(stored))
            changes.add(",", sql("{}={}", sqlName(field.column), value));
    // An UPDATE with an empty SET would not be valid SQL. The row is found by the stored IncKeyNo,
    // as the line's own may be a movement's number.
    if (!changes.empty()) execute(sql("UPDATE DEKOTRA SET {} WHERE INCKEYNO={}", changes, stored.IncKeyNo));
}

// Deletes the row alone; its postings are withdrawn separately by unpostLine.
void VoucherRows::remove(const VoucherLine& stored) const {
    execute(sql("DELETE FROM DEKOTRA WHERE INCKEYNO={}", stored.IncKeyNo));
}

} // namespace talvoren
