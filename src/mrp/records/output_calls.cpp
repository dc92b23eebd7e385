#include "mrp/records/output_calls.hpp"

#include "core/data/query.hpp"
#include "core/session/environment.hpp"
#include "core/session/session_values.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/errors.hpp"

namespace talvoren {
namespace {

template <typename... Values>
SqlText arguments(const Values&... values) {
    SqlText list;
    (list.add(",", toSql(values)), ...);
    return list;
}

SqlText day(DateTime date) {
    return DateTimeToSqlStr(false, date);
}

SqlText stamp() {
    return DateTimeToSqlStr(true, now());
}

/// SQL Server opens the call; elsewhere it runs as a block, and the row's number is read from its sequence, where it
/// has one.
std::int32_t callForNumber(TXQuery& query, const SqlText& procedure, const SqlText& values, const SqlText& sequence) {
    if (onSqlServer()) {
        if (!query.OpenSQL("--Select\r\nExec " + procedure + " " + values))
            throw Exception(procedure.str() + " gave no row number.");
        return query.Fields(0).AsInteger();
    }
    query.ExecSQL("BEGIN " + procedure + "(" + values + ");END;");
    if (sequence.empty() || !query.OpenSQL("SELECT " + sequence + ".CURRVAL FROM DUAL")) return 0;
    return query.Fields(0).AsInteger();
}

void call(TXQuery& query, const SqlText& procedure, const SqlText& values) {
    if (onSqlServer())
        query.OpenSQL("--Select\r\nExec " + procedure + " " + values);
    else
        query.ExecSQL("BEGIN " + procedure + "(" + values + ");END;");
}

SqlText mrpValues(std::int16_t plant, const TMRPRec& row) {
    return arguments(plant, day(row.Tarih), row.STOK_KODU, row.YAPKOD, row.URET_MIK, row.BRUT_GEREK, row.BUGUN_GIRIS,
                     row.DEVSTOK, row.DEVSIP, row.DEVTALEP, row.DEVISEM, row.DEVIR_BAKIYE, row.ZOD_GEREK,
                     row.BUGUN_BAKIYE, row.ACIKLAMA, row.BUGUNSIPGIRIS, row.BUGUNISEMGIRIS);
}

SqlText detailValues(std::int16_t plant, const TMRPDetayRec& row) {
    return arguments(plant, row.HAMKOD, row.HAMYAPKOD, row.MAMKOD, row.MAMYAPKOD, day(row.HAMTAR), day(row.MAMTAR),
                     row.HAMMIK, row.MAMMIK, row.TEPEMAM, row.TEPEMAMYAPKOD, day(row.TEPETAR), row.ISEMMIK,
                     day(row.HATA), row.TEPESIPNO, row.TEPESIPKONT);
}

} // namespace

CallBlock::CallBlock(TXQuery& query, SqlText procedure) : query_{query}, procedure_{std::move(procedure)} {}

void CallBlock::add(const SqlText& values) {
    if (onSqlServer())
        text_.addLine("Exec " + procedure_ + " " + values);
    else
        text_ += procedure_ + "(" + values + ");";
    if (++calls_ == callsInBlock) send();
}

void CallBlock::send() {
    if (calls_ == 0) return;
    query_.ExecSQL(onSqlServer() ? text_ : "BEGIN " + text_ + "END;");
    text_ = {};
    calls_ = 0;
}

void MrpRows::add(std::int16_t plant, const TMRPRec& row) {
    calls_.add(mrpValues(plant, row));
}

void DetailRows::add(std::int16_t plant, const TMRPDetayRec& row) {
    calls_.add(detailValues(plant, row));
}

std::int32_t insertMrpRow(TXQuery& query, std::int16_t plant, const TMRPRec& row) {
    return callForNumber(query, "KVP_INSERTMRP", mrpValues(plant, row), {});
}

std::int32_t insertDetailRow(TXQuery& query, std::int16_t plant, const TMRPDetayRec& row) {
    return callForNumber(query, "KVP_INSERTMRPDETAIL", detailValues(plant, row), {});
}

std::int32_t insertPlannedOrder(TXQuery& query, const TMRPSipRec& row) {
    return callForNumber(query, "KVP_INSERTMRPSIP",
                         arguments(row.ISLETME_KODU, day(row.TARIH), row.STOK_KODU, row.SIPMIK, row.SATICI_KODU,
                                   row.SIP_ISEMRI, day(row.SIPTAR), day(row.TESTAR), day(row.HABERTAR),
                                   switchLetter(row.YUKLEGEC), switchLetter(row.HABERGEC), row.TEPEMAM,
                                   day(row.TEPETAR), row.TEPESIPNO, row.TEPESIPKONT, row.YAPKOD, row.TEPEMAMYAPKOD),
                         "TBLMRPSIP_SEQ");
}

void addToPlannedOrder(TXQuery& query, std::int32_t plannedOrder, double quantity) {
    call(query, "KVP_UPDATEMRPSIP", arguments(plannedOrder, quantity));
}

std::int32_t insertScreenRow(TXQuery& query, std::int32_t header, std::int32_t plannedOrder) {
    return callForNumber(query, "KVP_INSERTMRPSIPEKRTRA",
                         arguments(header, plannedOrder, session().KullaniciAdi, stamp()), "TBLMRPSIPEKRTRA_SEQ");
}

std::int32_t insertLink(TXQuery& query, const TMRPSipBaglantiRec& link) {
    return callForNumber(query, "KVP_INSERTBAGDATA",
                         arguments(link.EKRTRAINC, link.SIP_ISEMRI, link.MIKTAR, day(link.TARIH), link.YENIBELGENO,
                                   session().KullaniciAdi, stamp(), link.ISEMRINO, link.SIPKONT, link.YENIBELGEMIKTARI,
                                   switchLetter(link.KAYNAK)),
                         "TBLMRPSIPBAGLANTI_SEQ");
}

void addToLink(TXQuery& query, std::int32_t row, const TMRPSipBaglantiRec& link) {
    call(query, "KVP_UPDATEBAGDATA",
         arguments(row, link.MIKTAR, link.YENIBELGENO, link.SIP_ISEMRI, link.YENIBELGEMIKTARI));
}

} // namespace talvoren
