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

SqlText plannedOrderValues(const TMRPSipRec& row) {
    return arguments(row.ISLETME_KODU, day(row.TARIH), row.STOK_KODU, row.SIPMIK, row.SATICI_KODU, row.SIP_ISEMRI,
                     day(row.SIPTAR), day(row.TESTAR), day(row.HABERTAR), switchLetter(row.YUKLEGEC),
                     switchLetter(row.HABERGEC), row.TEPEMAM, day(row.TEPETAR), row.TEPESIPNO, row.TEPESIPKONT,
                     row.YAPKOD, row.TEPEMAMYAPKOD);
}

SqlText orderAdditionValues(std::int32_t order, double quantity) {
    return arguments(order, quantity);
}

SqlText screenRowValues(std::int32_t header, std::int32_t order) {
    return arguments(header, order, session().KullaniciAdi, stamp());
}

SqlText linkValues(const TMRPSipBaglantiRec& link) {
    return arguments(link.EKRTRAINC, link.SIP_ISEMRI, link.MIKTAR, day(link.TARIH), link.YENIBELGENO,
                     session().KullaniciAdi, stamp(), link.ISEMRINO, link.SIPKONT, link.YENIBELGEMIKTARI,
                     switchLetter(link.KAYNAK));
}

SqlText linkAdditionValues(std::int32_t row, const TMRPSipBaglantiRec& link) {
    return arguments(row, link.MIKTAR, link.YENIBELGENO, link.SIP_ISEMRI, link.YENIBELGEMIKTARI);
}

} // namespace

CallBlock::CallBlock(TXQuery& query, SqlText procedure) : query_{query}, procedure_{std::move(procedure)} {}

void CallBlock::add(const SqlText& values) {
    queue(values);
    if (calls_ == callsInBlock) send();
}

void CallBlock::queue(const SqlText& values) {
    if (onSqlServer())
        text_.addLine("Exec " + procedure_ + " " + values);
    else
        text_ += procedure_ + "(" + values + ");";
    ++calls_;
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

NumberedCalls::NumberedCalls(TXQuery& query, SqlText procedure, SqlText sequence)
    : query_{query}, procedure_{procedure}, sequence_{std::move(sequence)}, calls_{query, std::move(procedure)} {}

std::int32_t NumberedCalls::add(const SqlText& values) {
    if (!onSqlServer() || !numbered_) {
        last_ = callForNumber(query_, procedure_, values, sequence_);
        numbered_ = onSqlServer();
        return last_;
    }
    calls_.queue(values);
    return ++last_;
}

void NumberedCalls::send() {
    if (calls_.empty()) return;
    calls_.send();
    if (!query_.OpenSQL("SELECT CAST(@@IDENTITY AS INT)") || query_.Fields(0).AsInteger() != last_)
        throw Exception(procedure_.str() + " did not number its rows in the order of its calls.");
}

PlannedOrderRows::PlannedOrderRows(TXQuery& query)
    : orders_{query, "KVP_INSERTMRPSIP", "TBLMRPSIP_SEQ"},
      orderAdditions_{query, "KVP_UPDATEMRPSIP"},
      screenRows_{query, "KVP_INSERTMRPSIPEKRTRA", "TBLMRPSIPEKRTRA_SEQ"},
      links_{query, "KVP_INSERTBAGDATA", "TBLMRPSIPBAGLANTI_SEQ"},
      linkAdditions_{query, "KVP_UPDATEBAGDATA"} {}

std::int32_t PlannedOrderRows::insertOrder(const TMRPSipRec& row) {
    const auto number = orders_.add(plannedOrderValues(row));
    sendWhenFull();
    return number;
}

void PlannedOrderRows::addToOrder(std::int32_t order, double quantity) {
    orderAdditions_.queue(orderAdditionValues(order, quantity));
    sendWhenFull();
}

// A call that goes alone to be numbered must find the rows it refers to written and their numbers confirmed.
std::int32_t PlannedOrderRows::insertScreenRow(std::int32_t header, std::int32_t order) {
    if (!screenRows_.numbered()) send();
    const auto number = screenRows_.add(screenRowValues(header, order));
    sendWhenFull();
    return number;
}

std::int32_t PlannedOrderRows::insertLink(const TMRPSipBaglantiRec& link) {
    if (!links_.numbered()) send();
    const auto number = links_.add(linkValues(link));
    sendWhenFull();
    return number;
}

void PlannedOrderRows::addToLink(std::int32_t row, const TMRPSipBaglantiRec& link) {
    linkAdditions_.queue(linkAdditionValues(row, link));
    sendWhenFull();
}

void PlannedOrderRows::sendWhenFull() {
    if (orders_.full() || orderAdditions_.full() || screenRows_.full() || links_.full() || linkAdditions_.full())
        send();
}

// Each table goes after the rows its calls refer to: orders, what is added to them, screen rows, links.
void PlannedOrderRows::send() {
    orders_.send();
    orderAdditions_.send();
    screenRows_.send();
    links_.send();
    linkAdditions_.send();
}

std::int32_t insertMrpRow(TXQuery& query, std::int16_t plant, const TMRPRec& row) {
    return callForNumber(query, "KVP_INSERTMRP", mrpValues(plant, row), {});
}

std::int32_t insertDetailRow(TXQuery& query, std::int16_t plant, const TMRPDetayRec& row) {
    return callForNumber(query, "KVP_INSERTMRPDETAIL", detailValues(plant, row), {});
}

std::int32_t insertPlannedOrder(TXQuery& query, const TMRPSipRec& row) {
    return callForNumber(query, "KVP_INSERTMRPSIP", plannedOrderValues(row), "TBLMRPSIP_SEQ");
}

void addToPlannedOrder(TXQuery& query, std::int32_t plannedOrder, double quantity) {
    call(query, "KVP_UPDATEMRPSIP", orderAdditionValues(plannedOrder, quantity));
}

std::int32_t insertScreenRow(TXQuery& query, std::int32_t header, std::int32_t plannedOrder) {
    return callForNumber(query, "KVP_INSERTMRPSIPEKRTRA", screenRowValues(header, plannedOrder), "TBLMRPSIPEKRTRA_SEQ");
}

std::int32_t insertLink(TXQuery& query, const TMRPSipBaglantiRec& link) {
    return callForNumber(query, "KVP_INSERTBAGDATA", linkValues(link), "TBLMRPSIPBAGLANTI_SEQ");
}

void addToLink(TXQuery& query, std::int32_t row, const TMRPSipBaglantiRec& link) {
    call(query, "KVP_UPDATEBAGDATA", linkAdditionValues(row, link));
}

} // namespace talvoren
