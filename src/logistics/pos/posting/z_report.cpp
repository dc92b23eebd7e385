/*
 * Books Z-report totals in two stages. During the integration, SatisMuhKayitlari turns a staged
 * total into rows of TEMP_MUHAGEC, one for the store customer and, for receipt and invoice totals,
 * one each for sales and VAT, inside the caller's transaction. At the end of the day closeDay sums
 * the branch's rows into TBLMUHAGEC and, with PICK&MIX, credits the promotion discounts to the
 * store customers, each step in its own transaction. Accounts come from the engine's MagazaAgaci
 * in a normal run and from the database in a recovery.
 */
#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "integration/postings/current_account.hpp"
#include "integration/records/staging_record.hpp"
#include "logistics/pos/posting/posting.hpp"
#include "logistics/pos/store.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <cmath>

namespace talvoren::pos {
namespace {

bool pickAndMix() {
    return IsSwitchOn("POS", "PICK&MIX");
}

/// The year, month and day without padding: 3 January 2005 is 200513.
std::string TarihMetni(DateTime date) {
    return std::to_string(date.year()) + std::to_string(date.month()) + std::to_string(date.day());
}

/// The store customer of the branch: its account, its customer code and its name, parted by '/'.
struct StoreCustomer {
    std::string account;
    std::string customer;
    std::string name;
};

// Looks the branch up in the database and raises if its store row, customer code, customer card or
// ledger account is missing. The result has the form "account/customer/name", like the values of
// MagazaAgaci, so that storeCustomer can split either one.
std::string MagazaCarisiGetir(std::int16_t branch) {
    TXQuery query;
    const auto number = std::to_string(branch);
    if (!query.OpenSQL(sql("SELECT CARIKOD,CARIKOD2,ISIM,MUHKOD,MUHKOD2 FROM MAGAZALAR WHERE SUBEKODU ={}", branch)))
        throw Exception{number + " Şubesi Mağazalarda Tanımlı Değil "};
    // Read out in full here, because the same query is reopened for the two checks below.
    const auto store = readStoreRow(query);
    const auto customer = store.customer();
    const auto account = store.account();
    const auto& name = store.name;
    if (customer.empty()) throw Exception{number + " Şubesinde Cari Kod Bulunamadı "};
    if (!query.OpenSQL(sql("SELECT CARI_KOD,CARI_ISIM,RAPOR_KODU2 FROM CASABIT WHERE CARI_KOD={}", customer)))
        throw Exception{number + " Şubesinde Cari Kartı Bulunamadı "};
    if (!query.OpenSQL(sql("SELECT hesap_kodu FROM MUPLAN WHERE HESAP_KODU={}", account)))
        throw Exception{account + "Mağaza Carisi Muhasebe Kodu Bulunamadı"};
    return account + "/" + customer + "/" + name;
}

StoreCustomer storeCustomer(const PostingRun& run) {
    std::string text;
    if (run.normal) {
        // Branch 12 is looked up as "C_12". The tree serves a normal run only; a recovery goes
        // through MagazaCarisiGetir.
        const auto key = "C_" + std::to_string(run.engine.SubeKodu);
        const auto* value = run.engine.MagazaAgaci.find(key);
        if (!value) throw Exception{std::to_string(run.engine.SubeKodu) + " Şubesi Mağazalarda Tanımlı Değil "};
        text = *value;
    } else {
        text = MagazaCarisiGetir(run.engine.SubeKodu);
    }
    // The parts go by position, and a part that is absent becomes an empty string:
    // "120-01/M001/MERKEZ" gives account 120-01, customer M001 and name MERKEZ.
    const auto parts = split(text, "/");
    return {.account = parts.empty() ? std::string{} : parts[0],
            .customer = parts.size() > 1 ? parts[1] : std::string{},
            .name = parts.size() > 2 ? parts[2] : std::string{}};
}

std::string firstColumn(const SqlText& statement) {
    TXQuery query;
    return query.OpenSQL(AddNoLockHint(statement)) ? query.Fields(0).AsString() : std::string{};
}

// Each rate has two rows in the table: KDV 'E' gives the VAT account, 'H' the sales account. No
// row gives an empty string.
std::string KdvMuhKoduGetir(int rate, bool vat) {
    return firstColumn(sql("SELECT MUHKOD FROM MUHASEBEKODLAR WHERE ORAN={} AND KDV={}", rate, vat ? 'E' : 'H'));
}

std::string KdvIskontoKoduGetir(int rate) {
    return firstColumn(sql("SELECT Yedek2 FROM MUHASEBEKODLAR  WHERE ORAN={} AND KDV='H'", rate));
}

/// The account of the rate that the check registered; the table's where it has none, or in a recovery.
std::string rateAccount(const PostingRun& run, int rate, bool vat) {
    if (run.normal)
        if (const auto* value = run.engine.MagazaAgaci.find(std::to_string(rate) + (vat ? "_E" : "_H"))) return *value;
    // The tree's key is the rate with "_E" or "_H", so 18 percent VAT is looked up as "18_E"
    // before this query is tried.
    return KdvMuhKoduGetir(rate, vat);
}

SqlText textOrBlank(const std::string& text) {
    return toSql(text.empty() ? std::string{" "} : text);
}

/// One row of TEMP_MUHAGEC. A record without an amount writes nothing; a failed insert raises, for a lost row would
/// leave the day's ledger short.
void TempMuhagecYaz(TMuhKayit record, std::int16_t branch) {
    // Notices pass even without an amount. A total at rate 0, whose VAT is 0, therefore leaves no
    // VAT row.
    if (record.RecordType != RecordKind::notice && record.Amount == 0 && record.FXAmount == 0) return;
    Normalize(record);
    // A blank project code is written as NULL further down, not as an empty text.
    const auto project = trim(record.ProjectCode);
    TXQuery query;
    query.SetLog(true);
    try {
        query.ExecSQL(
            sql("INSERT INTO TEMP_MUHAGEC (sube_kodu, MGECDK, KS_KOD, TARIH, KOD, ACIKLAMA, MIKTAR, TUTAR, KULL_ID, "
                "EVRAKTARIHI, MUHREFKOD, REFKOD, ENTEGREFKEY, KAYITTIPI, DOVIZ_TIPI, DOVTUT, UPDATE_KODU, MODULCHOICE, "
                "YONTEM, YEDEK1, KAYITTARIHI,PROJE_KODU,YEDEK2, YEDEK8,KAYITYAPANKUL,ONAYTIPI,ONAYNUM,YEDEK5,YEDEK9) "
                "VALUES ({},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{})",
                branch, record.OperationCode.str(), record.CashCode.str(), sqlDate(record.Date), record.Code.str(),
                record.Description.str(), record.Quantity, record.Amount, record.UserId, sqlDate(record.DocumentDate),
                record.AccountReferenceCode.str(), record.ReferenceCode.str(), record.IntegrationReferenceKey.str(),
                static_cast<int>(record.RecordType), static_cast<int>(record.FXType), record.FXAmount,
                textOrBlank(record.UpdateCode ? std::string(1, record.UpdateCode) : std::string{}),
                record.ModulChoice.str(), textOrBlank(record.Method ? std::string(1, record.Method) : std::string{}),
                record.Reserved.str(), sqlDate(today()), project.empty() ? SqlText{" NULL "} : toSql(project),
                record.Reserved1.str(), static_cast<int>(record.DueDays), session().KullaniciAdi,
                std::string(1, record.ApprovalType ? record.ApprovalType : 'A'), record.ApprovalNumber,
                std::string(1, record.Reserved5 ? record.Reserved5 : 'H'), record.Reserved9));
    } catch (const std::exception& failure) {
        throw Exception{std::string{"Temp Entegre Yazılamadı\r\n"} + failure.what()};
    }
}

int rateOf(const std::string& code) {
    const auto at = code.find('_');
    // A receipt total is staged under its rate alone, an invoice's under its number, '_' and the rate.
    const auto text = trim(at == std::string::npos ? code : code.substr(at + 1));
    // "18" and "A000123_18" both give 18. A text that is no whole number, or one outside 0 to 255,
    // raises, and SatisMuhKayitlari calls this before it writes its first row.
    const auto rate = tryParseInteger(text);
    if (!rate || *rate < 0 || *rate > 255) throw Exception{code + " Kdv Oranı Geçersiz"};
    return static_cast<int>(*rate);
}

// With the switch on, only the rows of the last transfer's date are taken, otherwise all rows of
// the branch. The insert and the delete share this condition, so what is removed is what was
// summed.
SqlText dayCondition(const PostingRun& run) {
    if (!IsSwitchOn("POS", "DARVESKOMBUL")) return {};
    return sql("\r\n AND TARIH={}", sqlDate(run.engine.SonAktarimTarihi));
}

/// TEMP_MUHAGEC's rows of the branch, summed into TBLMUHAGEC under branch 0, then removed; both or neither.
void TempMuhagecAktar(PostingRun& run) {
    auto& query = *run.engine.IsSorgu;
    // Matches no row: only the column names are wanted. The three lists are built from them, so a
    // column of tblmuhagec is carried over by itself as long as TEMP_MUHAGEC has one of the same
    // name.
    query.OpenSQL("select * from tblmuhagec where 1=2");
    SqlText inserted;
    SqlText selected;
    SqlText grouped;
    for (int index = 0; index < query.FieldCount(); ++index) {
        const auto name = upperAscii(query.Fields(index).FieldName());
        // SIRA is left out of the insert, so the temporary rows' values never reach the ledger.
        if (name == "SIRA") continue;
        const auto column = sqlName(name);
        inserted.add(",", column);
        if (name == "SUBE_KODU")
            selected.add(",", "0");
        else if (name == "TUTAR")
            selected.add(",", "SUM(TUTAR)");
        else
            selected.add(",", column);
        // Rows fall together only if they agree in every column but TUTAR: two such rows of -100
        // and -50 become one of -150. A difference in the description or the date keeps them
        // apart.
        if (name != "TUTAR") grouped.add(",", column);
    }
    query.CloseIfActive();
    Transaction transaction;
    try {
        query.ExecSQL("Insert into tblmuhagec(" + inserted + ")" + "Select " + selected +
                      sql(" FROM TEMP_MUHAGEC WHERE SUBE_KODU={}", run.engine.SubeKodu) + dayCondition(run) +
                      "\r\n Group By " + grouped);
    } catch (const std::exception& failure) {
        throw Exception{std::string{"Temp Entegre Aktarılamadı\r\n"} + failure.what()};
    }
    try {
        query.ExecSQL(sql("DELETE FROM TEMP_MUHAGEC WHERE SUBE_KODU={}", run.engine.SubeKodu) + dayCondition(run));
    } catch (const std::exception& failure) {
        throw Exception{std::string{"Temp Entegre Silinemedi\r\n"} + failure.what()};
    }
    transaction.commit();
}

/// The day's promotion discounts credited to each store customer, and marked as credited; both or neither.
void PromosyonCariIsle(PostingRun& run) {
    const auto day = run.engine.SonAktarimTarihi;
    // Serves as a key as well: together with the customer and the date it finds the credit that an
    // earlier close of the same day wrote, so its form must not change between runs.
    const auto description = "PROMOSYON - " + DateToDbStr(day);
    Transaction transaction;
    struct Credit {
        std::string customer;
        double amount = 0;
    };
    std::vector<Credit> credits;
    auto& query = *run.engine.IsSorgu;
    // Takes the day's PROMOS movements of all stores, not just the run's branch, that have no mark
    // in L_YEDEK9. Stores with the same customer code are summed into one credit. With PICK&MIX
    // sthar_satisk holds an amount, which is what makes the sum meaningful.
    query.OpenSQL(sql("Select carikod,sum(sthar_satisk) isktut from tblsthar\r\n"
                      "inner join magazalar on (subekodu = sube_kodu)\r\n"
                      "where sthar_htur in ('J','K')\r\n"
                      "and sthar_aciklama like 'PROMOS%'\r\n"
                      " AND sthar_tarih = {}\r\n"
                      " and {}(L_YEDEK9,0)=0 group by carikod",
                      sqlDate(day), SqlNullFuncName()));
    static const RecordTable<Credit> columns{{"carikod", &Credit::customer}, {"isktut", &Credit::amount}};
    // Gathered first, so that the query is free again for the update that marks the movements.
    for (const auto& row : query) columns.load(row, credits.emplace_back());
    query.CloseIfActive();
    for (const auto& [customer, amount] : credits) {
        try {
            auto& second = *run.engine.IkinciSorgu;
            const auto movement =
                sql(" where CARI_KOD={} and TARIH={} and ACIKLAMA={}", customer, sqlDate(day), description);
            // A second close on the same day adds to the credit: 30 credited before and 12 found
            // now make 42.
            if (second.OpenSQL("select ALACAK from TBLCAHAR" + movement)) {
                second.CloseIfActive();
                second.ExecSQL(sql("update TBLCAHAR set ALACAK=ALACAK+{}", std::abs(amount)) + movement);
                continue;
            }
            TCariHareketKaydi entry;
            entry.CARI_KOD = customer;
            entry.TARIH = day;
            entry.VADE_TARIHI = day;
            entry.ACIKLAMA = description;
            entry.HKA = 'A';
            entry.ALACAK = std::abs(amount);
            entry.F9SC = '0';
            entry.HAREKET_TURU = 'D';
            entry.operation = MovementOperation::insert;
            entry.ONAYTIPI = 'A';
            if (const auto written = CariHareketYaz(entry); !written)
                throw Exception{written.lockedAccount + " kilitli."};
        } catch (const std::exception& failure) {
            throw Exception{std::string{"Cari Hareket islenemedi !.\r\n"} + failure.what() + " Cari Kodu=" + customer};
        }
    }
    // Marks what was just credited, under the same day, kinds and text as the select. Without it
    // the next close of the day would credit these discounts again.
    query.ExecSQL(sql("update tblsthar set L_YEDEK9=1 where sthar_htur in ('J','K') and sthar_aciklama like "
                      "'PROMOS%' and sthar_tarih = {} and sube_kodu in (select subekodu from magazalar)",
                      sqlDate(day)));
    transaction.commit();
}

} // namespace

// An invoice total of 118 with 18 VAT and no discounts writes 118 for the store customer, -100 for
// sales and -18 for VAT, which add up to 0. One record is reused for all of them, with only its
// account and amount changed.
void SatisMuhKayitlari(PostingRun& run, const std::string& code, char kind, std::int32_t localDepo, double gross,
                       double vat, DateTime date) {
    const auto store = storeCustomer(run);
    const bool promotions = pickAndMix();
    TMuhKayit record;
    MuhKayitHazirla(record);
    record.Code = store.account;
    // The account without its dashes, 120-01-001 as 12001001. The sales and VAT rows keep it, so
    // they still point to the store customer.
    record.AccountReferenceCode = replaceAll(store.account, "-", "");
    const int rate = rateOf(code);
    // A discount total is booked on the discount account of its rate instead of the store
    // customer's.
    if (promotions && kind == 'I') record.Code = KdvIskontoKoduGetir(rate);
    record.Reserved1 = store.name;
    // Date, store name and depot: 17 January 2005 in depot 3 gives "2005117/MERKEZ/3". An invoice
    // adds its number, the part of the code before '_'.
    std::string description = TarihMetni(date) + "/" + record.Reserved1.str() + "/" + std::to_string(localDepo);
    const char* const ownKind = kind == 'F' ? "FAT" : kind == 'X' ? "FIS" : "ISK";
    record.ReferenceCode = IsSwitchOn("POS", "DARVESKOMBUL") ? leftText(store.customer, 8) : std::string{ownKind};
    if (kind == 'F') description += "/" + code.substr(0, code.find('_'));
    record.Description = description;
    record.UserId = 80;
    record.OperationCode = "DD";
    record.CashCode = "00";
    record.Date = date;
    record.DocumentDate = date;
    record.Amount = gross;
    // Made of the customer and the sales date, without the file's name, so totals from several
    // files of one day share it and closeDay can sum them.
    record.IntegrationReferenceKey = store.customer + TarihMetni(date);
    record.RecordType = RecordKind::added;
    record.Method = 'E';

    TXQuery query;
    const auto discounts = sql(" and Local_Depo ={} and KOD={} and tip = 'I'", localDepo, code);
    const bool total = kind == 'F' || kind == 'X';
    if (promotions && total &&
        query.OpenSQL("Select sum(ISKONTO) SUM_ISK From Postemp Where Kayit_Tipi = '9'" + discounts))
        record.Amount -= query["SUM_ISK"].AsFloat();
    // The discounts were already taken off the amount by the sum above, so that sum must run
    // before this delete. IntegrationPhase still holds the deleted rows in memory and skips them
    // through takenDiscounts_.
    if (promotions && kind == 'F') {
        try {
            query.ExecSQL(sql("DELETE From Postemp Where Kayit_Tipi = '9' and tip = 'I' and Local_Depo ={} and KOD={}",
                              localDepo, code));
        } catch (const std::exception& failure) {
            throw Exception{std::string{"PosTemp Dosyası Silenemedi!\r\n"} + failure.what()};
        }
    }
    const auto branch = run.engine.SubeKodu;
    TempMuhagecYaz(record, branch);
    // A discount total is a single row; sales and VAT are written with the invoice or receipt
    // total.
    if (kind == 'I') return;

    record.Amount = -(gross - vat);
    if (promotions && total &&
        query.OpenSQL(sql("Select * From Postemp Where Kayit_Tipi = '9' and tip = 'I' and Kod = {} and Local_Depo = {} "
                          "and ISKONTO=0",
                          code, localDepo)))
        record.Amount = -(query["Brut_Tutar"].AsFloat() + gross - vat);
    record.Code = rateAccount(run, rate, false);
    TempMuhagecYaz(record, branch);
    record.Code = rateAccount(run, rate, true);
    record.Amount = -vat;
    TempMuhagecYaz(record, branch);
}

// Call it after the integration has committed. The two steps stand alone: if the promotion credits
// fail, the ledger transfer before them stays.
void closeDay(PostingRun& run) {
    TempMuhagecAktar(run);
    if (pickAndMix()) PromosyonCariIsle(run);
}

} // namespace talvoren::pos
