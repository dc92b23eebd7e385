/*
 * Checks, loads and stores the serial numbers of invoice lines. For each line it is first decided
 * which of its warehouses keep serials: its own, the receiving one of a transfer, both or none.
 * The entries themselves wait in the invoice's serials map under the line's id. The check compares
 * them with the line's quantity, and storing writes them once for each warehouse concerned, under
 * that side's key.
 */
#include "invoice/serials/line_serials.hpp"

#include "core/data/record_table.hpp"
#include "documents/storage/lookups.hpp"
#include "invoice/calculation/quantities.hpp"
#include "invoice/object/invoice.hpp"
#include "platform/base/numbers.hpp"
#include "stock/serials/serial_movements.hpp"

namespace talvoren {
namespace {

// A missing row counts as 'H', so the callers need no case of their own for it.
char switchOf(TXQuery& query, const SqlText& statement) {
    return query.OpenSQL(statement) ? query.Fields(0).AsChar('H') : 'H';
}

/// Whether a warehouse of another branch keeps serial numbers.
bool SubeSeriKontrol(TXQuery& query, int warehouse, int branch) {
    // Three questions in order: the branch must have 'E' in YEDEK12; an 'H' in SERIFATURADAMI, or
    // no row, then settles it as yes; otherwise the item-warehouse setting decides, where 'E'
    // means exempt.
    if (switchOf(query, sql("SELECT YEDEK12 FROM TBLPARAM WHERE SUBE_KODU ={}", branch)) != 'E') return false;
    if (switchOf(query, sql("SELECT SERIFATURADAMI FROM TBLDEPPARAM WHERE SUBE_KODU = {}", branch)) == 'H') return true;
    const auto exemption =
        sql("Select C_Yedek1 From TBLSTOKDP\r\nWhere Depo_Kodu = {} And SUBE_KODU = {}", warehouse, branch);
    return switchOf(query, AddNoLockHint(exemption)) != 'E';
}

bool keepsSerials(TFatura& invoice, int warehouse) {
    return DepoYedekKoduGetir(invoice.query(), warehouse, invoice.parameters().SERIFATURADAMI.off());
}

bool receiverKeepsSerials(TFatura& invoice, const TGnlKalem& line) {
    // A local transfer stays within the branch, so the invoice's own parameters apply. A transfer
    // to another branch is judged by that branch's.
    if (invoice.kind() == DocumentKind::localTransfer) return keepsSerials(invoice, line.rest->receivingWarehouse);
    return invoice.kind() == DocumentKind::transfer &&
           SubeSeriKontrol(invoice.query(), line.rest->receivingWarehouse, invoice.header().GelSube_Kodu);
}

void writeSerials(TFatura& invoice, std::span<const SerialItem> serials, std::int32_t key, char direction) {
    // The rows below are inserted without looking for earlier ones, so those of a stored document
    // must go first or a second save would double them.
    if (!invoice.document().YeniBelgeMi())
        invoice.query().ExecSQL(sql("DELETE FROM TBLSERITRA WHERE STRA_INC = {} AND KAYIT_TIPI = 'A'", key));
    SeriHareketleriniEsle(serials, key, {.GcKod = direction, .AlwaysInsert = true});
}

void writeSerials(TFatura& invoice, const TGnlKalem& line, const TSeriObjList& entries) {
    std::vector<SerialItem> serials;
    for (const auto& entry : entries)
        serials.push_back({entry.Seri1, entry.Seri2, entry.Miktar, entry.Aciklama1, entry.Aciklama2});

    // The line's warehouses may have changed since the entries were made.
    const auto sides = SeriDepoDurumu(invoice, line);
    if (sides == SerialSides::own || sides == SerialSides::both)
        writeSerials(invoice, serials, line.INCKEYNO, line.rest->StHar_GCKod);
    // The receiving side has its own key and the opposite direction: what leaves the line's
    // warehouse enters the other.
    if (sides == SerialSides::receiving || sides == SerialSides::both)
        writeSerials(invoice, serials, line.IncKeyNo2, line.rest->StHar_GCKod == incoming ? outgoing : incoming);
}

/// The second number of a pair is kept in ACIK1, so its descriptions follow in ACIK2 and ACIK3.
TSeriObj storedSerial(const TXKavSet& row, SerialSides sides) {
    using S = TSeriObj;
    static const RecordTable<S> table{{"SERI_NO", &S::Seri1},
                                      {"ACIK1", &S::Seri2},
                                      {"ACIK2", &S::Aciklama1},
                                      {"ACIK3", &S::Aciklama2},
                                      {"MIKTAR", &S::Miktar}};
    // The sides come from the present settings rather than from the row, which has no column for
    // them in the table above.
    TSeriObj serial{.HareketTip = sides};
    table.load(row, serial);
    return serial;
}

} // namespace

bool KalemSeriTakipliMi(const TFatura& invoice, const TGnlKalem& line) {
    // A line whose KoliStok is set is not tracked, even if its card asks for serials.
    return line.card->SeriTakibi == 'E' && !line.rest->KoliStok && invoice.SeriYazilirMi();
}

SerialSides SeriDepoDurumu(TFatura& invoice, const TGnlKalem& line) {
    using enum SerialSides;
    if (!KalemSeriTakipliMi(invoice, line)) return none;
    const bool here = keepsSerials(invoice, line.rest->Depo_Kodu);
    // The receiver's answer picks the pair of results: if it keeps serials, they are both or
    // receiving, otherwise own or none.
    if (receiverKeepsSerials(invoice, line)) return here ? both : receiving;
    return here ? own : none;
}

void SeriKontrol(TFatura& invoice) {
    const auto& document = invoice.document();
    // Both totals are rounded to the quantity decimals before they are compared, because sums of
    // fractions are inexact: 0.1 + 0.2 is not equal to 0.3 as a double.
    const auto rounded = [&](double quantity) { return RoundDecimal(document.Nds[TNDSTip::ndsMiktar], quantity); };
    for (const auto& line : invoice.lines()) {
        if (SeriDepoDurumu(invoice, line) == SerialSides::none) continue;
        const auto entries = invoice.serials.find(line.id());
        // This catches a line without a list. A list that was emptied still has an entry in the
        // map and fails below with its total of 0, unless the quantity rounds to 0 too.
        if (entries == invoice.serials.end())
            invoice.HataVer(ErrorCode::valueNotAllowed, "Seri bilgisi bulunamadı.",
                            "Seri takibi yapılan stoklarda seri bilgisi girilmesi zorunludur.");
        // The serials must cover what the document counts, which is EXPORTMIK for some documents
        // and the line's total quantity for the others.
        const double quantity = countsExportQuantity(document) ? line.rest->EXPORTMIK : KalemToplamMiktar(line);
        if (rounded(entries->second.ToplamMiktar()) != rounded(quantity))
            invoice.refuse(ErrorCode::valueNotAllowed, "Kalem miktarı ile seri miktarı uyumsuz.");
    }
}

void SeriBilgileriniOku(TFatura& invoice) {
    for (const auto& line : invoice.lines()) {
        const auto sides = SeriDepoDurumu(invoice, line);
        if (sides == SerialSides::none) continue;
        for (const auto& row : invoice.query().rows(
                 sql("SELECT SERI_NO, MIKTAR, ACIK1, ACIK2, ACIK3  FROM SERITRA WHERE STRA_INC={}", line.INCKEYNO)))
            invoice.serials[line.id()].put(storedSerial(row, sides));
    }
}

void SeriBilgileriniKaydet(TFatura& invoice) {
    const std::string failure = "Seri bilgileri kaydedilemedi";
    try {
        for (const auto& line : invoice.lines())
            if (const auto entries = invoice.serials.find(line.id()); entries != invoice.serials.end())
                writeSerials(invoice, line, entries->second);
    } catch (const Exception& error) {
        invoice.HataVer(ErrorCode::insertFailed, failure, failure + crlf + error.what());
    }
}

} // namespace talvoren
