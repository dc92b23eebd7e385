/*
 * Decides whether a cell movement may be written and inserts it into DEPHAR.
 * YerlestirmeHareketiYaz and ToplamaHareketiYaz run the checks that CellSwitches turns on and then
 * insertRow, all inside collectingFailure, which turns database errors into notices if there is a
 * collector. Balances come from HucreBakiyesi, which nets the rows in DepHar, so an inserted row
 * counts in later checks. The helpers reuse the caller's TXQuery, so values must be taken out of
 * it before the next helper runs. No transaction is opened here; committing is left to the caller.
 */
#include "logistics/cells/cell_movements.hpp"

#include "core/data/errors.hpp"
#include "core/data/query.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "root/objects/error_collector.hpp"

#include <cmath>

namespace talvoren {
namespace {

constexpr int cellModule = 33;
// Absolute, in quantity units: an excess of 0.000005 passes as rounding, one of 0.00002 does not.
constexpr double tolerance = 0.00001;

// The values go unchanged to ModuleMessageText as message numbers within cellModule, so they
// cannot be renumbered here alone.
enum class Message {
    cellLabel = 2,
    volumeGroup = 170,
    lineQuantity = 171,
    capacity = 172,
    capacityBalance = 173,
    capacityLimit = 174,
    noCell = 175,
    noStock = 176,
    pickingBalance = 221,
    pickingAmount = 222,
    pickingShort = 223,
};

std::string text(Message message) {
    return ModuleMessageText(static_cast<int>(message), cellModule);
}

bool switchOf(const TXKavSet& parameters, std::string_view column) {
    const auto value = trim(parameters[column].AsString());
    // The empty test has to come first, because front() on an empty string is undefined.
    return !value.empty() && value.front() == 'E';
}

/// Beyond what is allowed, by more than rounding.
bool exceeds(double excess) {
    return excess > 0 && std::abs(excess) > tolerance;
}

/// Notices wait in the collector only while nobody watches the session.
bool collectsNotices(const THataForm* collector) {
    return collector && session().KavrinAppEnv == 1;
}

SqlText balanceSum(char direction, char other) {
    // Both dialects net alike: rows coded with direction add and rows coded with other subtract,
    // so 10 and 4 give 6. Over no rows the sum is NULL, which HucreBakiyesi turns into 0.
    if (onOracle()) return sql("Select Sum(Decode(Gc,{},NETMIKTAR,0)-Decode(Gc,{},NETMIKTAR,0))", direction, other);
    return sql("Select Sum((Case When Gc={} Then NETMIKTAR Else 0 End)-(Case When Gc={} Then NETMIKTAR Else 0 End))",
               direction, other);
}

std::string stockGroup(TXQuery& query, const std::string& stock) {
    return query.OpenSQL(sql("Select S_Yedek2 From StSabit Where Stok_Kodu = {}", stock)) ? query.Fields(0).AsString()
                                                                                          : std::string{};
}

SqlText cellGroupQuery(const SqlText& columns, const std::string& cell) {
    // Yields a row only if the cell is in the session's branch and its HucreGrKod exists in
    // DepHacimGrp. The callers treat a missing row differently: UrunHacimKontrol accepts the
    // movement, HucreMalGrubuKontrol takes the capacity as 0.
    return AddNoLockHint(sql("Select {} From Depmas,DepHacimGrp\r\nWhere DepMas.HucreGrKod = DepHacimGrp.HucreGrKod\r\n"
                             "And DepMas.HucreKodu = {}\r\nAnd Depmas.Sube_Kodu = {}",
                             columns, cell, session().GetSubeKodu()));
}

/// Whether the stock's balance in the cell plus the zod stays within the capacity; else the reason.
bool fitsCapacity(TXQuery& query, const std::string& stock, const std::string& cell, double zod, double capacity,
                  std::string& message) {
    // Only this stock's balance in the cell is counted, not that of other goods lying there. With
    // a capacity of 50 and 40 present, 10 more fits and 15 does not. No rounding tolerance
    // applies.
    const double balance = HucreBakiyesi(query, {.StokKodu = stock, .HucreKodu = cell}, CellDirection::placing);
    if (balance + zod <= capacity) return true;
    message = text(Message::capacity) + "\r\n" + text(Message::capacityBalance) + ":" +
              floatToText(balance, shownFormats()) + "\r\n" + text(Message::capacityLimit) + ":" +
              floatToText(capacity, shownFormats()) + "\r\n";
    return false;
}

bool sameGroup(TXQuery& query, const std::string& stock, const std::string& group, std::string& message) {
    if (stockGroup(query, stock) == group) return true;
    message = text(Message::volumeGroup);
    return false;
}

void insertRow(TXQuery& query, const CellMovement& movement, CellDirection direction) {
    static constexpr char kindLetters[] = "ABCDE";
    // The enum's value is the index, so the order of CellMovementKind fixes the stored letter: 0
    // gives A and 4 gives E. A new kind needs its letter added at the matching position.
    const char kind = kindLetters[static_cast<int>(movement.kind)];
    // A movement without a line key is stored with NULL, so it never counts towards a line's
    // quantity.
    const auto key = movement.StharInc > 0 ? toSql(movement.StharInc) : NullSqlLiteral();
    // Values are matched to columns by position, so both lists must change together.
    query.ExecSQL(sql("INSERT INTO DEPHAR \r\n(STOKKODU,YAPKOD,HUCREKODU,GC,TARIH,HTUR,NETMIKTAR,BRUTMIKTAR,"
                      "DEPOHARFISNO,STHARINC,\r\nKAYITYAPANKUL,KAYITTARIHI)\r\nVALUES ({},{},{},\r\n"
                      "{},\r\n{},\r\n{},\r\n{},\r\n{},\r\n{},\r\n{},\r\n{},\r\n{})",
                      movement.StokKodu, SQLDegerVeyaNull(movement.YapKod), movement.HucreKodu,
                      static_cast<char>(direction), DateTimeToSqlStr(true, movement.Tarih), kind, movement.ZodMiktar,
                      movement.BrutMiktar, movement.DepoHarFisNo, key, session().KullaniciAdi,
                      DateTimeToSqlStr(true, now())));
}

/// A refusal, with its notice.
bool refuse(THataForm* collector, const std::string& message, const std::string& cell) {
    HucreUyarisi(collector, message, cell);
    return false;
}

/// Runs a write. A database error refuses it into the collector, under the cell's name, or is raised when there is
/// none.
template <typename Write>
bool collectingFailure(TXQuery& query, THataForm* collector, const std::string& cell, Write&& write) {
    try {
        return write();
    } catch (const EDatabaseError&) {
        // Without a collector the caller gets the original exception.
        if (!collector) throw;
        THataForm failure;
        // The notices are built from the query that failed, so it must be the same object that the
        // write used. A temporary collector receives them first, so that each can be put under the
        // cell's name before it reaches the caller's.
        failure.SorguHatasiEkle(false, query);
        for (const auto& entry : failure.entries()) collector->addError(cellNotice(cell, entry.Mesaj.str()));
        return false;
    }
}

/// The movement's key may not carry more than its line's quantity: placed rows count in minus out, picked ones out
/// minus in.
bool withinLine(TXQuery& query, const CellMovement& movement, CellDirection direction) {
    // Only the line key filters here, so the line's movements in all cells count together. For a
    // line of 10 with 7 done, 3 more passes and 4 is refused. The key must be above zero, since
    // HucreBakiyesi ignores it otherwise.
    const double done = HucreBakiyesi(query, {.StharInc = movement.StharInc}, direction);
    return !exceeds(done + movement.ZodMiktar - movement.KalemMiktari);
}

bool placingAllowed(const CellSwitches& switches, TXQuery& query, const CellMovement& movement, THataForm* collector) {
    const auto& cell = movement.HucreKodu;
    // The checks stop at the first refusal, so a movement gets one notice. An empty cell is ruled
    // out first because HucreBakiyesi would drop an empty cell code from its filter and sum over
    // all cells.
    if (trim(cell).empty()) return refuse(collector, text(Message::noCell), cell);
    if (switches.IrsKayit_Tutsun && !withinLine(query, movement, CellDirection::placing))
        return refuse(collector, text(Message::lineQuantity), cell);
    std::string message;
    if (switches.UrunHacimKontrolu &&
        !UrunHacimKontrol(switches, query, movement.StokKodu, cell, movement.ZodMiktar, message))
        return refuse(collector, message, cell);
    if (switches.HucreMalGrubuKont &&
        !HucreMalGrubuKontrol(switches, query, movement.StokKodu, cell, movement.ZodMiktar, message))
        return refuse(collector, message, cell);
    return true;
}

bool pickingAllowed(const CellSwitches& switches, TXQuery& query, const CellMovement& movement, THataForm* collector) {
    const auto& cell = movement.HucreKodu;
    if (trim(cell).empty()) return refuse(collector, text(Message::noCell), cell);
    if (trim(movement.StokKodu).empty()) return refuse(collector, text(Message::noStock), cell);
    if (switches.IrsKayit_Tutsun && !withinLine(query, movement, CellDirection::picking))
        return refuse(collector, text(Message::lineQuantity), cell);
    // The direction is placing even for a pick, because what lies in the cell is what came in
    // minus what went out.
    const double balance =
        HucreBakiyesi(query, {.StokKodu = movement.StokKodu, .HucreKodu = cell}, CellDirection::placing);
    const double shortfall = movement.ZodMiktar - balance;
    // With 4 in the cell and 6 wanted the shortfall is 2. If BakiyeZorlansin is on, the pick is
    // refused and the notice names the 4 that are there.
    if (switches.BakiyeZorlansin && exceeds(shortfall))
        return refuse(collector,
                      text(Message::pickingBalance) + "\r\n" + text(Message::pickingAmount) +
                          floatToText(balance, shownFormats()),
                      cell);
    // With the switch off the same pick goes ahead, and the box names the missing 2. In a session
    // that collects notices nothing is recorded, since an entry in the collector would make
    // HareketleriIsle report a written movement as failed.
    if (!switches.BakiyeZorlansin && shortfall > 0 && !collectsNotices(collector))
        ShowMessageBox(text(Message::pickingShort) + "\r\n" + text(Message::pickingAmount) +
                       floatToText(shortfall, shownFormats()));
    return true;
}

} // namespace

CellSwitches CellSwitches::read(const TXKavSet& parameters) {
    return {.IrsKayit_Tutsun = switchOf(parameters, "IrsKayit_Tutsun"),
            .UrunHacimKontrolu = switchOf(parameters, "URUNHACIMKONTROLU"),
            .HucreMalGrubuKont = switchOf(parameters, "HUCREMALGRUBUKONT"),
            .KapasiteKontrolu = switchOf(parameters, "KapasiteKontrolu"),
            .BakiyeZorlansin = switchOf(parameters, "BakiyeZorlansin")};
}

double HucreBakiyesi(TXQuery& query, const CellBalanceFilter& filter, CellDirection direction) {
    const char code = static_cast<char>(direction);
    auto statement = balanceSum(code, code == 'C' ? 'G' : 'C');
    // This condition is present in every case, so each optional filter below can simply be
    // appended with And. Empty text and keys of zero or less mean no filter.
    statement.addLine("From DepHar Where HucreKodu Is Not Null");
    if (!filter.HucreKodu.empty()) statement.addLine(sql("And HucreKodu = {}", filter.HucreKodu));
    if (!filter.StokKodu.empty()) statement.addLine(sql("And StokKodu = {}", filter.StokKodu));
    if (!filter.YapKod.empty()) statement.addLine(sql("And YAPKOD = {}", filter.YapKod));
    if (filter.StharInc > 0) statement.addLine(sql("And StharInc = {}", filter.StharInc));
    // No row and a NULL sum both mean that nothing has moved, so the balance is 0.
    if (!query.OpenSQL(AddNoLockHint(statement)) || query.Fields(0).IsNull()) return 0;
    return query.Fields(0).AsFloat();
}

bool YerlestirmeHareketiYaz(const CellSwitches& switches, TXQuery& query, const CellMovement& movement,
                            THataForm* collector) {
    // The checks run inside the wrapper too, so a database error in one of them is handled like a
    // failed insert.
    return collectingFailure(query, collector, movement.HucreKodu, [&] {
        if (!placingAllowed(switches, query, movement, collector)) return false;
        insertRow(query, movement, CellDirection::placing);
        return true;
    });
}

bool ToplamaHareketiYaz(const CellSwitches& switches, TXQuery& query, const CellMovement& movement,
                        THataForm* collector) {
    return collectingFailure(query, collector, movement.HucreKodu, [&] {
        if (!pickingAllowed(switches, query, movement, collector)) return false;
        insertRow(query, movement, CellDirection::picking);
        return true;
    });
}

bool UrunHacimKontrol(const CellSwitches& switches, TXQuery& query, const std::string& stock, const std::string& cell,
                      double zod, std::string& message) {
    if (!query.OpenSQL(cellGroupQuery("HacimGrKod,Kapasite", cell))) return true;
    // Both fields are copied before sameGroup runs, because it opens another statement on the same
    // query.
    const auto group = query["HacimGrKod"].AsString();
    const double capacity = query["Kapasite"].AsFloat();
    if (!sameGroup(query, stock, group, message)) return false;
    return !switches.KapasiteKontrolu || fitsCapacity(query, stock, cell, zod, capacity, message);
}

bool HucreMalGrubuKontrol(const CellSwitches& switches, TXQuery& query, const std::string& stock,
                          const std::string& cell, double zod, std::string& message) {
    const auto goods = sql(" SELECT S_YEDEK2 FROM STSABIT\r\n WHERE STOK_KODU IN\r\n (SELECT STOKKODU FROM TBLDEPHAR "
                           "\r\n WHERE HUCREKODU={})",
                           cell);
    // Goods are looked up from the cell's movements without asking for a balance, so stock that
    // has since left still counts. A cell that never held anything accepts any group, and its
    // capacity is not checked here.
    if (!query.OpenSQL(AddNoLockHint(goods))) return true;
    // Only the first row's group is compared.
    if (!sameGroup(query, stock, query.Fields(0).AsString(), message)) return false;
    if (!switches.KapasiteKontrolu) return true;
    // A cell without a volume group gets capacity 0, so 5 pieces for an empty balance are refused.
    const double capacity = query.OpenSQL(cellGroupQuery("Kapasite", cell)) ? query.Fields(0).AsFloat() : 0;
    return fitsCapacity(query, stock, cell, zod, capacity, message);
}

std::string cellNotice(const std::string& cell, const std::string& message) {
    return text(Message::cellLabel) + " : " + cell + "\r\n" + message;
}

void HucreUyarisi(THataForm* collector, const std::string& message, const std::string& cell) {
    // The cell's name is added only to a collected notice; the box shows the bare message.
    // HucreHareketiYaz relies on this when it puts the name before the fetched prompt, which would
    // otherwise carry it twice.
    if (collectsNotices(collector))
        collector->HataEkle(Severity::error, cellNotice(cell, message));
    else
        ShowMessageBox(message);
}

} // namespace talvoren
