/*
 * Empties the staging table after the stock passes: the rows are read into memory in a fixed
 * order, and those that count become ledger records, current-account movements, cash rows or
 * Z-report totals before their delete. Ledger records gather in the engine's provider, while
 * rounding_ adds up what they leave unbalanced; close() then posts the difference and has the
 * provider process the batch. So close() must follow the last post(), inside the same transaction.
 * A normal run finds accounts in the engine's trees, a recovery asks the database.
 */
#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "integration/postings/current_account.hpp"
#include "integration/providers/provider.hpp"
#include "integration/records/staging_record.hpp"
#include "logistics/pos/posting/posting.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <cmath>
#include <set>

namespace talvoren::pos {
namespace {

/// A row of the staging as the phase reads it.
struct StagedRow {
    char kind = '0';
    std::string code;
    DateTime date;
    char type = '0'; ///< 'C' where the column is empty
    std::string tip; ///< as stored, which the row's delete names
    // Zero marks a receipt's row; another value marks an invoice, which changes the ledger text
    // and goes into the Z-report description.
    std::int32_t localDepo = 0;
    double quantity = 0;
    double gross = 0;
    // On Z-report totals (kind 9, type X or F) this column holds the VAT amount: post() passes it
    // as the vat argument of SatisMuhKayitlari.
    double discount = 0;
    int vat = 0;

    /// Characters 1-33 of a payment row's code: the cash box or the customer.
    std::string party() const { return trim(midText(code, 1, 33)); }
    /// Characters 34-35: the register's payment type.
    std::string paymentType() const { return midText(code, 34, 2); }
};

const RecordTable<StagedRow>& stagedColumns() {
    using R = StagedRow;
    static const RecordTable<R> table{
        {"KAYIT_TIPI", &R::kind},
        {"KOD", &R::code},
        {"TARIH", &R::date},
        {"TIP", &R::tip},
        {"LOCAL_DEPO", &R::localDepo},
        {"MIKTAR", &R::quantity},
        {"BRUT_TUTAR", &R::gross},
        {"ISKONTO", &R::discount},
        {"KDV", &R::vat},
    };
    return table;
}

/// What a look-up gives loses every prefix up to a '_'.
std::string accountOf(std::string value) {
    // The last '_' decides, so "A_B_120" gives "120", and a value without one comes back whole.
    if (const auto at = value.rfind('_'); at != std::string::npos) value.erase(0, at + 1);
    return value;
}

std::string firstColumn(TXQuery& query, const SqlText& statement) {
    return query.OpenSQL(statement) ? query.Fields(0).AsString() : std::string{};
}

class IntegrationPhase {
public:
    explicit IntegrationPhase(PostingRun& run) : run_{run}, engine_{run.engine} {}

    void post(const StagedRow& row);
    void close(DateTime roundingDate);

private:
    void MuhKayitEkle(const std::string& account, const std::string& description, const std::string& cashCode,
                      DateTime date, double amount, bool rounded);
    void PosCariHareketYaz(const StagedRow& row, bool salesSide, std::string description);
    void cashRow(const StagedRow& row, const std::string& box, char io, char type);

    std::string treeAccount(const TBinaryTree& tree, const std::string& key, std::string_view what) const;
    std::string cashAccount(const StagedRow& row);
    std::string customerAccount(const StagedRow& row);
    std::string creditAccount(const StagedRow& row);

    void payment(const StagedRow& row, bool refund);
    void creditSale(const StagedRow& row);
    void collection(const StagedRow& row);
    void points(const StagedRow& row);

    PostingRun& run_;
    TPosObj& engine_;
    TXQuery lookup_;
    // Sum of the ledger amounts that count towards the rounding. Sales of 100, VAT of 18 and a
    // cash payment of 118 add -100, -18 and 118, which leaves 0.
    double rounding_ = 0;
    /// The discounts of invoice totals that went into their store customer line and were deleted with that.
    std::set<std::pair<std::string, std::int32_t>> takenDiscounts_;
};

void IntegrationPhase::MuhKayitEkle(const std::string& account, const std::string& description,
                                    const std::string& cashCode, DateTime date, double amount, bool rounded) {
    try {
        TMuhKayit entry;
        MuhKayitHazirla(entry);
        entry.Code = account;
        entry.Amount = amount;
        entry.Description = description;
        entry.OperationCode = "DD";
        entry.CashCode = cashCode;
        entry.UserId = static_cast<std::int16_t>(session().KullaniciNo);
        entry.Quantity = 0;
        entry.RecordType = RecordKind::added;
        MuhKayitModulSec(entry);
        entry.IntegrationReferenceKey = run_.referenceKey;
        entry.Date = date;
        entry.DocumentDate = date;
        entry.Method = 'T';
        entry.ReferenceCode = "PT";
        engine_.MuhSaglayici->AddRecord(entry);
    } catch (const std::exception& failure) {
        throw Exception{std::string{"Entegrasyon Islemi yapilamadi\r\n"} + failure.what()};
    }
    // Reached only once the provider took the record. Each amount is rounded before it is added:
    // with two decimals, three records of 33.333 add 99.99, while their plain sum is 99.999.
    if (rounded) rounding_ += RoundDecimal(run_.amountDecimals, amount);
}

std::string IntegrationPhase::treeAccount(const TBinaryTree& tree, const std::string& key,
                                          std::string_view what) const {
    const auto* value = tree.find(key);
    // A missing key stops the posting instead of writing a record without an account; the message
    // is the key followed by the text in what.
    if (!value) throw Exception{key + std::string{what}};
    return accountOf(*value);
}

// A normal run takes the account of the payment type, a recovery that of the cash box named in the
// row's code.
std::string IntegrationPhase::cashAccount(const StagedRow& row) {
    if (run_.normal) return treeAccount(engine_.OdemeAgaci, trim(row.paymentType()), " Ödeme Tipi Bulunamadı");
    return accountOf(firstColumn(lookup_, sql("select muh_kod from kasamas\r\nwhere ksmas_kod={}", row.party())));
}

// Without MuhMustd all customers share one account, CariHesabi. With it, the account comes from
// the payment type or, in a recovery, from the customer's own card.
std::string IntegrationPhase::customerAccount(const StagedRow& row) {
    if (!engine_.EntegrasyonBilgisi.MuhMustd) return engine_.EntegrasyonBilgisi.CariHesabi.str();
    if (run_.normal) return treeAccount(engine_.OdemeAgaci, trim(row.paymentType()), " Ödeme Tipi Bulunamadı");
    return accountOf(firstColumn(lookup_, sql("select m_kod from CaSabit\r\nwhere cari_kod={}", row.party())));
}

// Kinds 4 and 5 hold the customer alone in the code, so the whole code is the key here, not a
// payment type.
std::string IntegrationPhase::creditAccount(const StagedRow& row) {
    if (!engine_.EntegrasyonBilgisi.MuhMustd) return engine_.EntegrasyonBilgisi.CariHesabi.str();
    if (run_.normal) return treeAccount(engine_.CariHesapAgaci, row.code, " Cari Kodu Bulunamadı");
    return accountOf(firstColumn(lookup_, sql("select m_kod from CaSabit\r\nwhere cari_kod={}", row.code)));
}

/// One current-account movement of the row. A negative total goes on the other side, as its ledger record does.
void IntegrationPhase::PosCariHareketYaz(const StagedRow& row, bool salesSide, std::string description) {
    TCariHareketKaydi entry;
    // Points rows are judged by their quantity and write their own texts, so points() may pass an
    // empty description. A quantity of -5 on the sales side gives "POS SATIS IADE(PUAN)", points
    // of -5 and an amount in ALACAK.
    const bool pointsRow = row.kind == '9';
    if (pointsRow) {
        if (row.quantity == 0) return;
        const bool returned = row.quantity < 0;
        if (salesSide) {
            description = returned ? "POS SATIS IADE(PUAN)" : "POS SATIS (PUAN)";
            entry.points = row.quantity;
        } else {
            description = returned ? "POS ODEME IADE(PUAN)" : "POS ODEME (PUAN)";
            if (!returned && engine_.PuanOdemesiVar) {
                engine_.PuanBakiyesi = -engine_.PuanOdemesi;
                entry.points = row.quantity;
            }
        }
        if (returned) salesSide = !salesSide;
    } else if (row.gross < 0) {
        salesSide = !salesSide;
    }
    const bool payments = row.kind == '3' || row.kind == '8';
    entry.CARI_KOD = payments ? row.party() : row.code;
    entry.TARIH = row.date;
    entry.VADE_TARIHI = row.date;
    if (row.kind == '4') {
        // Credit sales fall due on the fifth of the next month: 17 March gives 5 April, and a
        // December sale takes its year from the shifted date too.
        const auto next = row.date.plusMonths(1);
        entry.VADE_TARIHI = DateTime::of(next.year(), next.month(), 5);
    }
    entry.BELGE_NO = "POS";
    entry.ACIKLAMA = description;
    entry.HKA = 'A';
    (salesSide ? entry.BORC : entry.ALACAK) = std::abs(row.gross);
    entry.F9SC = '0';
    entry.HAREKET_TURU = 'D';
    entry.SUBE_KODU = IsSwitchOn("POS", "CAHARSUBE") ? engine_.SubeKodu : 0;
    entry.ENT_REF_KEY = run_.referenceKey;
    entry.operation = MovementOperation::insert;
    entry.ONAYTIPI = 'A';
    MovementResult written;
    try {
        // A failure arrives in two ways, as an exception or as a false result naming a locked
        // account. Both are raised, so that no row is deleted without its movement.
        written = CariHareketYaz(entry);
    } catch (const std::exception& failure) {
        throw Exception{std::string{"Cari Hareket islenemedi !.\r\n"} + failure.what() + " Cari Kodu=" + row.code};
    }
    if (!written)
        throw Exception{"Cari Hareket islenemedi !.\r\n" + written.lockedAccount + " kilitli. Cari Kodu=" + row.code};
}

void IntegrationPhase::cashRow(const StagedRow& row, const std::string& box, char io, char type) {
    TXQuery cash;
    cash.TableName = "KASA";
    cash.MasterFields = {"SIRA"};
    cash.RightChecking = false; // the transfer's own right covers its cash rows
    cash.SetDefaultValue("Sube_Kodu", std::to_string(engine_.SubeKodu));
    cash.OpenSQL("Select * From Kasa Where 1 = 2");
    cash.InsertRecord();
    cash["ksmas_kod"] = box;
    cash["tarih"] = row.date;
    cash["IO"] = std::string(1, io);
    cash["tip"] = std::string(1, type);
    cash["cari_muh"] = std::string(1, type);
    cash["ACIKLAMA"] = leftText(run_.referenceKey, 50);
    cash["fisno"] = std::string{"POS"};
    cash["tutar"] = row.gross;
    cash["kull_id"] = session().KullaniciNo;
    cash["sube_kodu"] = static_cast<int>(engine_.SubeKodu);
    cash.Post();
}

void IntegrationPhase::payment(const StagedRow& row, bool refund) {
    const auto what = std::string{refund ? "POS ÖDEME İADE KAYIDI -" : "POS ÖDEME KAYIDI -"} + row.paymentType();
    const double amount = refund ? -row.gross : row.gross;
    // Type 'K' goes to a cash box, type 'C' to the customer's account. The cash row and the
    // movement are written even when ledger integration is off.
    if (row.type == 'K') {
        if (engine_.Entegrasyon) MuhKayitEkle(cashAccount(row), what, row.party(), row.date, amount, true);
        cashRow(row, row.party(), refund ? 'C' : 'G', 'M');
        return;
    }
    if (row.type != 'C') return;
    PosCariHareketYaz(row, !refund, refund ? "POS Aktarım İade" : "POS Aktarım");
    if (engine_.Entegrasyon) MuhKayitEkle(customerAccount(row), what, "00", row.date, amount, true);
}

void IntegrationPhase::creditSale(const StagedRow& row) {
    // What goes on the customer's account goes on its ledger account, whatever the register: else the day's rounding
    // record would take it. A cash-credit sale is paid at the register, and its payments post it.
    const bool records = engine_.Entegrasyon && row.type != 'K';
    if (row.type == 'Y') {
        PosCariHareketYaz(row, false, "POS KREDİLİ SATIŞ İADE");
        if (records) MuhKayitEkle(creditAccount(row), "Pos Taksit Kayıdı İade", "00", row.date, -row.gross, true);
        return;
    }
    // Debited and credited at once: the customer's account shows the sale, but its balance does
    // not change.
    if (row.type == 'K') {
        PosCariHareketYaz(row, true, "POS NAKİT SATIŞ");
        PosCariHareketYaz(row, false, "POS NAKİT SATIŞ");
    } else {
        PosCariHareketYaz(row, true, "POS KREDİLİ SATIŞ");
    }
    if (records) MuhKayitEkle(creditAccount(row), "Pos Taksit Kayıdı", "00", row.date, row.gross, true);
}

void IntegrationPhase::collection(const StagedRow& row) {
    PosCariHareketYaz(row, false, "KREDİ TAHSİLATI");
    const auto box = engine_.Parametre("Kasa_Kod");
    // Both count towards the rounding: at the register the installment's cash is a payment of the receipt, which
    // counts, and only rounding may be left for the rounding record.
    if (engine_.Entegrasyon) {
        // A collection of 200 adds -200 for the customer and 200 for the cash box, so the two
        // cancel in rounding_ when the box's record is written too.
        MuhKayitEkle(creditAccount(row), "POS KREDİLİ SATIŞ", "00", row.date, -row.gross, true);
        if (engine_.CariDosyasiMi && lookup_.OpenSQL(sql("Select Muh_Kod From KasaMas Where KsMas_Kod = {}", box)))
            MuhKayitEkle(accountOf(lookup_.Fields(0).AsString()), "POS TAKSIT KAYIDI", box, row.date, row.gross, true);
    }
    if (engine_.CariDosyasiMi) cashRow(row, box, 'G', 'C');
}

void IntegrationPhase::points(const StagedRow& row) {
    // The second movement needs a paid amount. A row of 12 points and an amount of 0 writes one
    // movement, for the points alone.
    PosCariHareketYaz(row, true, {});
    if (row.gross > 0) PosCariHareketYaz(row, false, {});
}

void IntegrationPhase::post(const StagedRow& row) {
    const bool integrated = engine_.Entegrasyon;
    const bool invoice = row.localDepo != 0;
    switch (row.kind) {
    case '1':
        if (integrated)
            MuhKayitEkle(row.code, invoice ? "POS FATURA KAYIDI" : "POS SATIŞ KAYIDI", "00", row.date, -row.gross,
                         true);
        break;
    case '2':
        if (integrated)
            MuhKayitEkle(row.code,
                         "%" + std::to_string(row.vat) + (invoice ? " POS FATURA KDV KAYIDI" : " POS KDV KAYIDI"), "00",
                         row.date, -row.gross, true);
        break;
    case '3':
    case '8': payment(row, row.kind == '8'); break;
    case '4': creditSale(row); break;
    case '5': collection(row); break;
    case '6': MuhKayitEkle(row.code, "POS ISKONTO KAYIDI", "00", row.date, row.gross, true); break;
    case '7':
        // A matched pair: the return shows on the account and leaves its balance as it was. The
        // two ledger records below cancel in the same way, so they stay out of the rounding.
        PosCariHareketYaz(row, true, "POS SATIŞ İADE");
        PosCariHareketYaz(row, false, "POS SATIŞ İADE");
        if (integrated) {
            MuhKayitEkle(engine_.SubeCariMuhKodu, "Pos İade Kayıdı", "00", row.date, row.gross, false);
            MuhKayitEkle(engine_.SubeCariMuhKodu, "Pos İade Kayıdı", "00", row.date, -row.gross, false);
        }
        break;
    case '9':
        if (row.type == 'X' || row.type == 'F' || (row.type == 'I' && IsSwitchOn("POS", "PICK&MIX"))) {
            // The invoice total's call of SatisMuhKayitlari deleted these rows from the staging,
            // but they were read into memory before that. The sort by TIP brings 'F' before 'I'
            // within a code and date, so the set is filled in time.
            if (row.type == 'I' && takenDiscounts_.contains({row.code, row.localDepo})) break;
            SatisMuhKayitlari(run_, row.code, row.type, row.localDepo, row.gross, row.discount, row.date);
            if (row.type == 'F' && IsSwitchOn("POS", "PICK&MIX")) takenDiscounts_.emplace(row.code, row.localDepo);
        } else
            points(row);
        break;
    default: // sale lines that no stock pass took carry no amount
        break;
    }
}

// Posts the opposite of what is left: a remainder of 0.02 gives a record of -0.02, itself outside
// the sum. It must be added before ProcessNewRecord, which handles the gathered records.
void IntegrationPhase::close(DateTime roundingDate) {
    if (rounding_ != 0 && engine_.Entegrasyon)
        MuhKayitEkle(company().FaturaEntegrasyon.YuvarlamaKodu, "Yuvarlama Farkı", "00", roundingDate, -rounding_,
                     false);
    auto& provider = *engine_.MuhSaglayici;
    provider.ProcessNewRecord(std::to_string(engine_.SubeKodu));
    if (!provider.GetLastError().empty())
        throw Exception{"Entegrasyon Islemi yapilamadi\r\n" + provider.GetLastError()};
}

std::vector<StagedRow> stagedRows(TXQuery& query) {
    std::vector<StagedRow> rows;
    // The order is relied on: the first row's date becomes the rounding date, and 'F' totals come
    // before the 'I' rows they absorb.
    query.OpenSQL("Select * From PosTemp\r\nOrder by KAYIT_TIPI, KOD, TARIH, TIP, LOCAL_DEPO,BRUT_TUTAR,KDV,ISKONTO");
    for (const auto& row : query) {
        auto& read = rows.emplace_back();
        stagedColumns().load(row, read);
        read.type = read.tip.empty() ? 'C' : read.tip.front();
    }
    query.CloseIfActive();
    return rows;
}

// Other rows without an amount are deleted unposted, but 12 points with an amount of 0 still
// count.
bool counts(const StagedRow& row) {
    return row.gross != 0 || (row.kind == '9' && row.type == 'C' && row.quantity != 0);
}

} // namespace

void postIntegration(PostingRun& run) {
    auto& engine = run.engine;
    try {
        // One transaction for the phase: its movements, cash rows and ledger records stand or fall with the deletes
        // of their rows, so that a failure leaves all of them for the recovery and none posted twice.
        Transaction transaction;
        // With all rows in memory before the first delete, a delete whose key several rows share
        // may take them all from the table, and each is still posted.
        const auto rows = stagedRows(*engine.IsSorgu);
        const auto roundingDate = rows.empty() ? now() : rows.front().date;
        IntegrationPhase phase{run};
        for (const auto& row : rows) {
            if (counts(row)) phase.post(row);
            engine.IsSorgu->ExecSQL(
                sql("Delete From PosTemp Where KAYIT_TIPI = {} AND KOD = {} AND TARIH = {} and TIP = {} AND "
                    "LOCAL_DEPO = {}",
                    row.kind, row.code, sqlDate(row.date), row.tip, row.localDepo));
        }
        // Inside the transaction: if the ledger batch fails, the movements and the deletes are
        // rolled back too.
        phase.close(roundingDate);
        transaction.commit();
    } catch (const std::exception& failure) {
        // The rollback does not reach the records gathered in the provider; left there, they could
        // go out with a later posting.
        engine.MuhSaglayici->ClearRecords();
        throw Exception{std::string{"Entegre İşlenemedi\r\n"} + failure.what()};
    }
}

} // namespace talvoren::pos
