/*
 * Translates cash movements and cash boxes between rows and records, writes new rows, and builds
 * the key that ties a movement to its postings. That key contains the time of entry, so a movement
 * needs a time that gives it a key of its own; the search for one compares keys built from the
 * user's stored rows of the day. The same column table serves reading, writing and the fields an
 * automation client sees.
 */
#include "finance/cash/movement.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {
namespace {

constexpr std::int64_t secondsPerDay = 86'400;

// Starts at FROM, so callers put their own SELECT in front and may add conditions with AND. The
// half-open range takes in rows whose date has a time of day: for day 10 it runs from 10 up to,
// but without, 11.
SqlText usersRowsOfDay(const TKasaRec& movement) {
    return sql("FROM TBLKASA WHERE KULL_ID = {} AND TARIH >= {} AND TARIH < {}", movement.Kull_ID,
               sqlDate(movement.Tarih), sqlDate(movement.Tarih + 1));
}

// Hours, minutes and seconds are read at positions 1, 4 and 7: 09:05:30 gives (9 * 60 + 5) * 60 +
// 30 = 32730. A part that is not a number counts as 0.
std::int64_t secondOfDay(const std::string& time) {
    const auto part = [&](int position) { return tryParseInteger(midText(time, position, 2)).value_or(0); };
    return (part(1) * 60 + part(4)) * 60 + part(7);
}

// The remainder wraps past midnight, so second 86401 becomes one second after it.
std::string timeText(std::int64_t second) {
    return TimeToText(DateTime::fromMilliseconds(second % secondsPerDay * 1000));
}

} // namespace

const RecordTable<TKasaRec>& cashColumns() {
    using R = TKasaRec;
    constexpr auto spare = "Kept for the client";
    // An entry changes the stored row and the client's view together. Where a member has a name of
    // its own, as transferBox for Yedek1, the client still uses the column's name; REFKOD is the
    // exception and is offered as ReferansKodu.
    static const RecordTable<R> table{
        {"KsMas_Kod", &R::KsMas_Kod, "Cash box"},
        {"Tarih", &R::Tarih},
        {"Fisno", &R::Fisno, "Slip number; of a cheque or note that is paid, its SC_NO"},
        {"IO", &R::IO, "G money in, C money out"},
        {"Tip", &R::Tip, "C account, F invoice, M miscellaneous, T transfer, B bank, E cheque, S note"},
        {"Aciklama", &R::Aciklama, "Description"},
        {"Tutar", &R::Tutar, "Amount in local currency"},
        {"Cari_Muh", &R::Cari_Muh, "Kod is a current account (C), a ledger account (M) or a bank account (B)"},
        {"Kod", &R::Kod, "The other party"},
        {"DovizTipi", &R::DovizTipi, "Currency; a box that is kept in one sets it"},
        {"DovizTut", &R::DovizTut, "Amount in that currency"},
        {"Kur", &R::Kur, "Exchange rate"},
        {"Plasiyer_Kodu", &R::Plasiyer_Kodu, "Sales representative"},
        {"OdemeTuru", &R::OdemeTuru, "Kind of payment"},
        {"Update_Kodu", &R::Update_Kodu, "X after any transaction but a bank movement"},
        {"Zaman", &R::Zaman, "Time of entry, a part of the postings' key; leave it empty to get an unused one"},
        {"Kull_ID", &R::Kull_ID, "The user who entered it"},
        {"Sube_Kodu", &R::Sube_Kodu, "Branch"},
        {"Kredi_Kart_No", &R::Kredi_Kart_No, "Card number"},
        {"Kdv_Oran", &R::Kdv_Oran, "VAT rate of an invoice, in percent"},
        {"Kdv_Dahil", &R::Kdv_Dahil, "H when Tutar is without VAT"},
        {"Yedek1", &R::transferBox, "Of a transfer, the other cash box"},
        {"Yedek2", &R::Yedek2, spare},
        {"Yedek3", &R::Yedek3, spare},
        {"Yedek4", &R::Yedek4, spare},
        {"Yedek5", &R::Yedek5, spare},
        {"Yedek6", &R::reportLetter, "Its first letter is the report code of the account's movement"},
        {"Yedek7", &R::Yedek7, spare},
        {"Yedek8", &R::Yedek8, spare},
        {"Yedek9", &R::outgoingRow, "On the incoming row of a transfer, the Sira of the outgoing one"},
        {"Yedek10", &R::Yedek10, spare},
        {"Proje_Kodu", &R::Proje_Kodu, "Project"},
        {"KayitYapanKul", &R::KayitYapanKul, "Entered by"},
        {"KayitTarihi", &R::KayitTarihi, "Entered on"},
        {"DuzeltmeYapanKul", &R::DuzeltmeYapanKul, "Changed by"},
        {"DuzeltmeTarihi", &R::DuzeltmeTarihi, "Changed on"},
        {"OnayTipi", &R::OnayTipi, "Approval type; A unless one is given"},
        {"OnayNum", &R::OnayNum, "Approval number"},
        {"Sira", &R::Sira, "The row's number, by which it is cancelled"},
        {"Kaynak", &R::Kaynak, "What wrote the row; 2 a collection"},
        {"Entegrefkey", &R::Entegrefkey, "The key of the invoice that wrote the row"},
        {"KrtSozMasInckeyNo", &R::KrtSozMasInckeyNo, "Card contract"},
        {"Taksit", &R::Taksit, "Number of instalments"},
        {"Gecerli", &R::Gecerli, "H on a row that was taken back, and on the one that took it back"},
        {"BFormCariKodu", &R::BFormCariKodu, "The account for the tax office's forms"},
        {"Rapor_Kodu2", &R::Rapor_Kodu2, "Second report code of the account's movement"},
        RecordField<R>{"REFKOD", &R::ReferansKodu, "Reference code of the ledger lines"}.named("ReferansKodu"),
    };
    return table;
}

TKasaRec readCashRow(const TXKavSet& row) {
    TKasaRec record;
    cashColumns().load(row, record);
    return record;
}

// Posted as parameters, so that no log and no error text quotes the card number.
std::int32_t insertCashRow(TKasaRec record, bool log) {
    // The record is the function's own copy, so the caller's unset dates stay unset while the row
    // gets NullDateValue.
    for (auto* date : {&record.Tarih, &record.Yedek10, &record.KayitTarihi, &record.DuzeltmeTarihi})
        if (!date->isSet()) *date = NullDateValue;

    TXQuery row;
    row.SetLog(log);
    row.RightChecking = false;
    row.TableName = "KASA";
    row.MasterFields = {"SIRA"};
    row.AfterInsertOpr = aiNone;
    // The new row's number is read back on SQL Server only; elsewhere the function answers 0.
    row.GetIdentity = onSqlServer();
    row.SequenceName = "X";
    // After the session has put in its own branch and stamps.
    row.BeforePost = [&] { cashColumns().store(record, row); };

    // The condition matches no row: the set is opened for its columns, and the new row is put into
    // it.
    row.OpenSQL("SELECT * FROM KASA WHERE 1=2");
    row.InsertRecord();
    row["KSMAS_KOD"] = record.KsMas_Kod;
    row.Post();
    return row.GetIdentity ? row.IdentityValue : 0;
}

namespace {

const RecordTable<CashBox>& cashBoxColumns() {
    using R = CashBox;
    static const RecordTable<R> table{{"SUBE_KODU", &R::branch},
                                      {"MUH_KOD", &R::ledgerAccount},
                                      {"DOVIZLI", &R::inCurrency},
                                      {"DOVIZTIPI", &R::currency}};
    return table;
}

} // namespace

CashBox cashBoxOf(const TXKavSet& row) {
    CashBox box;
    // A row from another statement may lack some of the columns; their members then keep the
    // defaults of CashBox.
    cashBoxColumns().load(row, box, MissingColumns::skip);
    return box;
}

std::optional<CashBox> findCashBox(std::string_view code) {
    TXQuery box;
    if (!box.OpenSQL(sql("SELECT SUBE_KODU, MUH_KOD, DOVIZLI, DOVIZTIPI FROM TBLKASAMAS WHERE KSMAS_KOD = {}", code)))
        return std::nullopt;
    return cashBoxOf(box);
}

// An unknown code is no error here: it gives the ledgerAccount of a default CashBox. Callers that
// must tell the cases apart need findCashBox.
std::string KasaMuhKoduAl(std::string_view code) {
    return findCashBox(trim(code)).value_or(CashBox{}).ledgerAccount;
}

// For a current account the key holds letter, direction, date, time and Kod, so two accounts can
// share a second. A ledger or bank party leaves Kod out, so two such movements of one user,
// direction and second collide. A transfer counts as money out on both rows, which lets them share
// one key. The user is added after the trim, so the blank in front of a one-digit number, as in "
// 7", survives.
EntegRefKey EntegrasyonAnahtariOlustur(const TKasaRec& movement) {
    const bool transfer = movement.Tip == cashType::transfer;
    const auto moment = (transfer ? std::string{moneyOut} : movement.IO) + TarihKodu(movement.Tarih) + movement.Zaman;
    const auto body = movement.Cari_Muh == cashParty::account ? movement.Cari_Muh + moment + movement.Kod
                                                              : (transfer ? movement.Tip : movement.Cari_Muh) + moment;
    return trim(ModulNoMetni() + body) + PadLeft(std::to_string(movement.Kull_ID), 2, ' ');
}

// The statement narrows the rows by user, day and time; the key itself is then built and compared
// here. A Sira of 0 leaves out no stored row, while a real one keeps the movement from finding
// itself.
std::vector<TKasaRec> movementsSharingKey(const TKasaRec& movement) {
    const auto key = EntegrasyonAnahtariOlustur(movement);
    std::vector<TKasaRec> others;
    TXQuery query;
    for (const auto& row : query.rows(
             sql("SELECT * {} AND ZAMAN = {} AND SIRA <> {}", usersRowsOfDay(movement), movement.Zaman, movement.Sira)))
        if (auto other = readCashRow(row); EntegrasyonAnahtariOlustur(other) == key) others.push_back(std::move(other));
    return others;
}

std::string unusedTime(TKasaRec movement) {
    TXQuery latest;
    const auto user = sql("KULLANICI_NO = {}", movement.Kull_ID);
    // The user's row is locked before the search, so that two entries of the same user do not
    // settle on the same time at once.
    latest.OpenSQL(sql("SELECT KULLANICI_NO FROM TBLKULLANP WHERE {}", user), "TBLKULLANP", user);
    // The movement is to be entered as new, so a row it was read from counts as taken too.
    movement.Sira = 0;
    if (movementsSharingKey(movement).empty()) return movement.Zaman;

    // A long import would otherwise step over all that it has entered.
    latest.OpenSQL(sql("SELECT MAX(ZAMAN) {}", usersRowsOfDay(movement)));
    const auto start = secondOfDay(latest.Fields(0).AsString());
    // The search starts one second after the latest entry and goes once round the clock. If that
    // entry is at 23:59:59, second 86399, the first try is 86400, which wraps to midnight; after
    // 86400 tries each second has been tested.
    for (auto second = start + 1; second <= start + secondsPerDay; ++second) {
        movement.Zaman = timeText(second);
        if (movementsSharingKey(movement).empty()) return movement.Zaman;
    }
    RaiseWarning("Bu tarih için kullanılmamış bir kayıt saati kalmadı.");
}

} // namespace talvoren
