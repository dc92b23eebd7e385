/*
 * Numbers, writes, reads, cancels and deletes producer receipts. A saved receipt is one row in
 * MUSTAHSI and, for each line, a stock entry in STHAR, a row in MUSTAHSITRA that holds the entry's
 * key in STHAR_INC, and serial numbers filed under the same key. Writing therefore goes from stock
 * entry to line to serial numbers, and deleting starts with the stock entries while the lines
 * still name them. MUSTAHSIPRM keeps the last number given, from which drawReceiptNumber goes on.
 */
#include "production/receipts/receipt_storage.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "documents/model/keys.hpp"
#include "platform/base/clock.hpp"
#include "stock/serials/serial_movements.hpp"

namespace talvoren {
namespace {

constexpr int numberWidth = 15;
constexpr char receiptKind = 'M';      ///< STHAR_FTIRSIP of its stock entries.
constexpr char producerMovement = 'G'; ///< STHAR_HTUR

// Returns the key of the new STHAR row. The four groups of values must keep the order of the
// column list below; STHAR_ACIKLAMA takes the producer's account, not the line's STra_ACIK.
std::int32_t insertStockEntry(const MustahsilUstBilgi& header, const MustahsilKalemBilgi& line) {
    const SqlText values[]{
        sql("{},{},{},{},{},{}", line.Stra_Kod, receiptKind, header.FATIRS_NO, header.Cari_Kodu, producerMovement,
            line.STra_GC),
        sql("{},{},{},{},{},{},{}", sqlDate(line.STra_TAR), line.SIRA, line.DEPO_KODU, line.STra_GCMIK,
            line.STra_GCMIK2, line.CEVRIM, line.STra_MALFISK),
        sql("{},{},{},{},{}", line.STra_BF, line.STra_NF, line.STra_IAF, line.STra_KDV,
            SQLDegerVeyaNull(line.ProjeKodu)),
        sql("{},{},{},{},{}", header.Cari_Kodu, line.Ekalanneden, line.Ekalan, line.Ekalan1, sqlDate(today())),
    };
    TXQuery entry;
    entry.GetIdentity = true;
    entry.SequenceName = "STHAR_SEQ";
    entry.ExecSQL(sql("INSERT INTO STHAR (STOK_KODU,STHAR_FTIRSIP,FISNO,STHAR_ACIKLAMA,STHAR_HTUR,STHAR_GCKOD,"
                      "STHAR_TARIH,SIRA,DEPO_KODU,STHAR_GCMIK,STHAR_GCMIK2,CEVRIM,STHAR_MALFISK,"
                      "STHAR_BF,STHAR_NF,STHAR_IAF,STHAR_KDV,PROJE_KODU,"
                      "STHAR_CARIKOD,EKALAN_NEDEN,EKALAN,EKALAN1,DUZELTMETARIHI) VALUES({})",
                      joinSql(values, ",")));
    return entry.IdentityValue;
}

void writeSerials(const MustahsilKalemi& line) {
    std::vector<SerialItem> serials;
    // The names shift by one: Seri2 becomes Acik1, Aciklama1 becomes Acik2 and Aciklama2 becomes
    // Acik3. serialColumns reverses this on reading, so the two must change together.
    for (const auto& entry : line.seriler)
        serials.push_back({.SeriNo = entry.Seri1,
                           .Acik1 = entry.Seri2,
                           .Miktar = entry.Miktar,
                           .Acik2 = entry.Aciklama1,
                           .Acik3 = entry.Aciklama2});
    if (!serials.empty()) SeriHareketleriniEsle(serials, line.bilgi.STHAR_INC, {.AlwaysInsert = true});
}

/// A serial number of a line as SERITRA keeps it: the pair of the entry is the number and its first note.
const RecordTable<TSeriObj>& serialColumns() {
    static const RecordTable<TSeriObj> table{
        {"SERI_NO", &TSeriObj::Seri1},   {"ACIK1", &TSeriObj::Seri2},   {"ACIK2", &TSeriObj::Aciklama1},
        {"ACIK3", &TSeriObj::Aciklama2}, {"MIKTAR", &TSeriObj::Miktar},
    };
    return table;
}

void readSerials(MustahsilKalemi& line) {
    // A line without a stock entry, as after a cancellation, has no serial numbers to look for.
    if (line.bilgi.STHAR_INC == 0) return;
    TXQuery rows;
    for (const auto& row : rows.rows(sql("SELECT SERI_NO, ACIK1, ACIK2, ACIK3, MIKTAR FROM SERITRA WHERE STRA_INC = {}"
                                         " AND KAYIT_TIPI = 'A' ORDER BY SIRA_NO",
                                         line.bilgi.STHAR_INC))) {
        TSeriObj serial;
        serialColumns().load(row, serial);
        line.seriler.put(std::move(serial));
    }
}

/// A receipt's own stock entries; their serial numbers go with them.
void deleteStockEntries(const std::string& number) {
    // The subselect reads the lines' STHAR_INC, so the rows of MUSTAHSITRA must still be there
    // with their keys when this runs.
    TXQuery{}.ExecSQL(sql("DELETE FROM STHAR WHERE STHAR_FTIRSIP = {} AND FISNO = {} AND INCKEYNO IN"
                          " (SELECT STHAR_INC FROM MUSTAHSITRA WHERE FATIRS_NO = {})",
                          receiptKind, number, number));
}

} // namespace

std::string lastReceiptNumber() {
    TXQuery row;
    // A missing row and a blank number both count as none given.
    if (row.OpenSQL("SELECT SON_NUMARA FROM MUSTAHSIPRM") && !isBlank(row.Fields(0).AsString()))
        return row.Fields(0).AsString();
    return std::string(numberWidth, '0');
}

void setLastReceiptNumber(const std::string& number) {
    TXQuery row;
    if (row.OpenSQL("SELECT SUBE_KODU FROM MUSTAHSIPRM"))
        row.ExecSQL(sql("UPDATE MUSTAHSIPRM SET SON_NUMARA = {}", number));
    else
        row.ExecSQL(
            sql("INSERT INTO MUSTAHSIPRM (SUBE_KODU, SON_NUMARA) VALUES ({},{})", session().GetSubeKodu(), number));
}

std::string drawReceiptNumber() {
    // Taking the row first makes the others wait, so no two sessions draw the same number.
    TXQuery{}.ExecSQL("UPDATE MUSTAHSIPRM SET SON_NUMARA = SON_NUMARA");
    // Padding comes first, so that a last number of 42 counts as 000000000000042 and the next one
    // tried is 000000000000043. Numbers that receipts already have are passed over.
    auto number = BelgeNoArttir(PadLeft(lastReceiptNumber(), numberWidth, '0'));
    while (receiptExists(number)) number = BelgeNoArttir(number);
    setLastReceiptNumber(number);
    return number;
}

bool receiptExists(const std::string& number) {
    return TXQuery{}.OpenSQL(sql("SELECT FATIRS_NO FROM MUSTAHSI WHERE FATIRS_NO = {}", number));
}

void writeReceipt(const MustahsilUstBilgi& header, std::vector<MustahsilKalemi>& lines) {
    const auto& headerColumns = receiptHeaderColumns();
    TXQuery rows;
    rows.ExecSQL(
        sql("INSERT INTO MUSTAHSI ({}) VALUES ({})", headerColumns.columnList(), headerColumns.valueList(header)));
    const auto& lineColumns = receiptLineColumns();
    for (auto& line : lines) {
        // The key must be in the record before its row is inserted, since valueList writes it to
        // MUSTAHSITRA and writeSerials files the serial numbers under it. It also stays in the
        // caller's lines.
        line.bilgi.STHAR_INC = insertStockEntry(header, line.bilgi);
        rows.ExecSQL(sql("INSERT INTO MUSTAHSITRA ({}) VALUES ({})", lineColumns.columnList(),
                         lineColumns.valueList(line.bilgi)));
        writeSerials(line);
    }
}

bool readReceipt(const std::string& number, MustahsilUstBilgi& header, std::vector<MustahsilKalemi>& lines) {
    TXQuery rows;
    // On false the caller's header and lines are left as they were.
    if (!rows.OpenSQL(sql("SELECT * FROM MUSTAHSI WHERE FATIRS_NO = {}", number))) return false;
    receiptHeaderColumns().load(rows, header);
    lines.clear();
    for (const auto& row : rows.rows(sql("SELECT * FROM MUSTAHSITRA WHERE FATIRS_NO = {} ORDER BY SIRA", number))) {
        auto& line = lines.emplace_back();
        receiptLineColumns().load(row, line.bilgi);
        // Equal prices are read as a net price taken from the unit price: 12.5 and 12.5 set
        // netFromUnit to 12.5, while 12.5 and 11 leave it empty.
        if (line.bilgi.STra_NF == line.bilgi.STra_BF) line.netFromUnit = line.bilgi.STra_NF;
    }
    for (auto& line : lines) readSerials(line);
    return true;
}

void deleteReceipt(const std::string& number) {
    // Must come before the lines go, as their rows tell which stock entries belong to the receipt.
    deleteStockEntries(number);
    TXQuery rows;
    rows.ExecSQL(sql("DELETE FROM MUSTAHSITRA WHERE FATIRS_NO = {}", number));
    rows.ExecSQL(sql("DELETE FROM MUSTAHSI WHERE FATIRS_NO = {}", number));
}

void markReceiptCancelled(const std::string& number) {
    deleteStockEntries(number);
    TXQuery rows;
    // Only after the stock entries are gone, which are found by these keys. With 0 a later
    // readReceipt looks for no serial numbers.
    rows.ExecSQL(sql("UPDATE MUSTAHSITRA SET STHAR_INC = 0 WHERE FATIRS_NO = {}", number));
    rows.ExecSQL(
        sql("UPDATE MUSTAHSI SET IPTAL = 'E', SON_ISLEM_TARIHI = {} WHERE FATIRS_NO = {}", sqlDate(today()), number));
}

} // namespace talvoren
