/*
 * Keeps the serial number rows of a stock movement in step with it. SeriHareketleriniEsle builds a
 * SerialWriter, which loads the movement first and then either refreshes the rows that exist or
 * checks and inserts the given serials one by one. A process-wide flag decides how strict this is:
 * while it is on, failed inserts are shown and passed over and repeated entries are refused; once
 * it is off, a failed insert is thrown to the caller. FifoSeriKaydet leaves the work to a stored
 * procedure instead.
 */
#include "stock/serials/serial_movements.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/services/numeric_display.hpp"
#include "core/session/environment.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/numbers.hpp"

#include <atomic>

namespace talvoren {
namespace {

constexpr int stockModule = 4;
constexpr int enteredBeforeMessage = 1006;
constexpr int notInStockMessage = 1008;

// Shared by all threads of the process, hence atomic. It goes from true to false and nothing here
// sets it back.
constinit std::atomic<bool> showsErrors = true;

/// What serial rows repeat of their row of STHAR.
struct Movement {
    // Empty when no movement was found; insert passes it on as STRA_INC.
    std::optional<std::int32_t> key;
    std::string stockCode;
    DateTime date;
    char direction = 0;
    char type = 0;
    std::string number;
    std::string description;
    std::string orderNo;
    int warehouse = 0;
    int branch = 0;
    char kind = 0;       ///< STHAR_FTIRSIP: '8' and '9' are the exit and the entry of a warehouse slip.
    char slipLetter = 0; ///< C_YEDEK6: 'X' on a slip that moves stock between items rather than warehouses.

    /// A transfer between warehouses enters serial numbers that are in stock already.
    bool ofTransfer() const { return (kind == '8' || kind == '9') && slipLetter != 'X'; }
};

const RecordTable<Movement>& movementColumns() {
    using M = Movement;
    // Ties columns to members for readMovement. The key is not among them and is set there by
    // hand.
    static const RecordTable<M> table{
        {"STOK_KODU", &M::stockCode},  {"STHAR_TARIH", &M::date},    {"STHAR_GCKOD", &M::direction},
        {"STHAR_HTUR", &M::type},      {"FISNO", &M::number},        {"STHAR_ACIKLAMA", &M::description},
        {"STHAR_SIPNUM", &M::orderNo}, {"DEPO_KODU", &M::warehouse}, {"SUBE_KODU", &M::branch},
        {"STHAR_FTIRSIP", &M::kind},   {"C_YEDEK6", &M::slipLetter},
    };
    return table;
}

// Without a row the movement still gets a date and a branch, so serials can be written for it.
// Item and warehouse then come from the options, and the direction from GcKod.
Movement readMovement(TXQuery& row, std::int32_t key, const SerialOptions& options) {
    Movement movement;
    if (!row.OpenSQL(AddNoLockHint(sql("SELECT * FROM TBLSTHAR WHERE INCKEYNO={}", key)))) {
        movement.date = today();
        movement.branch = options.Branch.value_or(session().GetSubeKodu());
        return movement;
    }
    movement.key = key;
    movementColumns().load(row, movement);
    return movement;
}

class SerialWriter {
public:
    SerialWriter(std::int32_t key, const SerialOptions& options)
        : key_{key},
          options_{options},
          movement_{readMovement(query_, key, options)},
          stockCode_{isBlank(movement_.stockCode) ? options.StockCode : movement_.stockCode},
          warehouse_{options.Warehouse.value_or(movement_.warehouse)} {}

    bool hasRows() {
        // The branch in the options replaces the session's scope rather than adding to it. A given
        // cell narrows the search further, so rows in another cell do not count as existing.
        auto text = sql("SELECT SERI_NO FROM TBLSERITRA WHERE STRA_INC = {} AND KAYIT_TIPI = 'A' AND {}", key_,
                        options_.Branch ? sql("SUBE_KODU = {}", *options_.Branch) : session().KapsamKosulu());
        if (!isBlank(options_.cell)) text += sql(" AND YEDEK1 = {}", options_.cell);
        return query_.OpenSQL(AddNoLockHint(text));
    }

    void refresh() {
        // Quantities and serial numbers stay as they are; only what the rows repeat from the
        // movement is copied again.
        query_.ExecSQL(sql("UPDATE TBLSERITRA SET TARIH = {},GCKOD = {},BELGENO = {},BELGETIP = {},HARACIK = {},"
                           "DEPOKOD = {},SIPNO = {},STOK_KODU = {} WHERE STRA_INC = {} AND KAYIT_TIPI = 'A' AND {}",
                           sqlDate(movement_.date), movement_.direction, movement_.number, movement_.type,
                           movement_.description, movement_.warehouse, movement_.orderNo, movement_.stockCode, key_,
                           session().KapsamKosulu()));
    }

    void write(std::span<const SerialItem> serials) {
        // Asked once before the loop, because the answer is the same for every serial and may cost
        // a query.
        const bool once = entersEachOnce();
        for (const auto& serial : serials) {
            // Both checks stand outside the try block, so a refusal ends the whole write even
            // while errors are shown. Rows inserted before it remain for the caller's transaction
            // to undo. As each check follows the earlier inserts, a number repeated in the list
            // can be caught too.
            if (once) requireNew(serial);
            if (movement_.direction == 'C' && serial.checkStock) requireInStock(serial);
            try {
                insert(serial);
            } catch (const Exception& failure) {
                // Once errors are no longer shown, the first failure leaves the loop and the
                // remaining serials are not written.
                if (!SeriHatalariGosterilsin()) throw;
                ShowMessageBox(failure.what(), MessageKind::error);
            }
        }
    }

private:
    bool entersEachOnce() {
        const bool enters = options_.GcKod == 'G' || movement_.direction == 'G';
        // An insert that names both a cell and an item is taken as a change of cell, where the
        // number is expected to have been entered before.
        const bool changesCell = !options_.cell.empty() && !options_.StockCode.empty() && options_.AlwaysInsert;
        // The order matters for cost: SERIPARAM is queried only when all the cheaper conditions
        // hold.
        return SeriHatalariGosterilsin() && enters && !movement_.ofTransfer() && !changesCell &&
               !IsSwitchOn("FATURA", "SILASERIOZEL") && !IsSwitchOn("STOK", "URUN_BAZINDA_SERI_DEGISKEN") &&
               query_.OpenSQL(AddNoLockHint("SELECT URUN_BAZINDA FROM SERIPARAM ")) &&
               query_["URUN_BAZINDA"].AsChar('H') == 'E';
    }

    double quantityOf(const SerialItem& serial, int warehouse, const SqlText& condition) {
        // A SUM without GROUP BY returns one row even if nothing matches, so the result of OpenSQL
        // need not be tested.
        query_.OpenSQL(AddNoLockHint(
            sql("SELECT SUM(MIKTAR) FROM SERITRA WHERE SERI_NO = {} AND STOK_KODU = {} AND DEPOKOD = {} AND {} AND {}",
                serial.SeriNo, stockCode_, warehouse, condition, session().KapsamKosulu())));
        return query_.Fields(0).AsFloat();
    }

    void requireNew(const SerialItem& serial) {
        // Entries with document type 'B' do not count as earlier ones.
        if (quantityOf(serial, warehouse_, "GCKOD = 'G' AND BELGETIP<>'B'") > 0)
            RaiseWarning(serial.SeriNo + ModuleMessageText(enteredBeforeMessage, stockModule));
    }

    void requireInStock(const SerialItem& serial) {
        const double entered = quantityOf(serial, movement_.warehouse, "GCKOD = 'G'");
        // With 5 entered and 3 issued, an exit of 2 leaves 0 and passes, while an exit of 3 leaves
        // -1 and is refused.
        const double left = entered - quantityOf(serial, movement_.warehouse, "GCKOD = 'C'") - serial.Miktar;
        // Rounded to the decimals in use for quantities, so that a tiny floating-point remainder
        // below zero is no shortage.
        if (RoundDecimal(currentNdsValues()[TNDSTip::ndsMiktar], left) < 0)
            RaiseWarning(ModuleMessageText(notInStockMessage, stockModule));
    }

    void insert(const SerialItem& serial) {
        // Any other value of GcKod, such as the default 0, leaves the movement's direction in
        // force.
        const bool forced = options_.GcKod == 'C' || options_.GcKod == 'G';
        // The values must follow the order of the column list. KAYIT_TIPI is always 'A', the value
        // that hasRows and refresh look for.
        query_.ExecSQL(
            sql("INSERT INTO SERITRA (KAYIT_TIPI,SERI_NO,ACIK1,STOK_KODU,STRA_INC,TARIH,GCKOD,MIKTAR,BELGENO,"
                "BELGETIP,HARACIK,DEPOKOD,SIPNO,SUBE_KODU,KARSISERI,YEDEK1,ACIK2,ACIK3,YEDEK4)"
                " VALUES ('A',{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{})",
                serial.SeriNo, serial.Acik1, stockCode_, movement_.key, sqlDate(movement_.date),
                forced ? options_.GcKod : movement_.direction, serial.Miktar, movement_.number, movement_.type,
                movement_.description, warehouse_, movement_.orderNo, movement_.branch, options_.Counterpart,
                options_.cell, serial.Acik2, serial.Acik3, serial.formerKey));
    }

    // Must stay the first member: members are initialised in declaration order, and movement_ is
    // read through this query. stockCode_ and warehouse_ in turn need movement_.
    TXQuery query_;
    std::int32_t key_;
    const SerialOptions& options_;
    Movement movement_;
    std::string stockCode_;
    int warehouse_;
};

} // namespace

void SeriHareketleriniEsle(std::span<const SerialItem> serials, std::int32_t key, const SerialOptions& options) {
    SerialWriter writer{key, options};
    // With AlwaysInsert the search for rows is skipped altogether. On a refresh the given serials
    // are ignored.
    if (!options.AlwaysInsert && writer.hasRows())
        writer.refresh();
    else
        writer.write(serials);
}

void FifoSeriKaydet(std::int32_t key, const std::string& counterpart) {
    // The same arguments serve both dialects: SQL Server takes them after Exec, Oracle in
    // parentheses inside a PL/SQL block.
    const auto arguments = sql("{},{},{}", key, counterpart, switchLetter(IsSwitchOn("GENEL", "FIFOSERIPROJE")));
    if (onSqlServer()) TXQuery{}.ExecSQL("Exec FIFOSERIKAYIT " + arguments);
    if (onOracle()) TXQuery{}.ExecSQL(sql("BEGIN FIFOSERIKAYIT ({}); END;", arguments));
}

bool SeriHatalariGosterilsin() {
    return showsErrors;
}

void stopShowingSerialErrors() {
    showsErrors = false;
}

} // namespace talvoren
