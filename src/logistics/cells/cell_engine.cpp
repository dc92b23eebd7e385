/*
 * Loads a document's lines as movement items and writes the cell movements attached to them.
 * KalemleriHazirla calls the derived class's BelgeyiOku and then HareketleriOku, which passes the
 * accepted lines to add. Once movements are attached, HareketleriIsle checks the unwritten ones
 * and writes each through writeRow. Refusals gather in one THataForm and are raised after the
 * loop, whereas an event only notifies and does not stop a write by itself. The helpers share
 * query(), so a result left open there does not survive a call to another helper.
 */
#include "logistics/cells/cell_engine.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "core/services/message_box.hpp"
#include "core/services/numeric_display.hpp"
#include "core/session/environment.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "root/objects/error_collector.hpp"

#include <cmath>

namespace talvoren {
namespace {

bool switchOn(const TXQuery& parameters, std::string_view column) {
    return trim(parameters[column].AsString()).starts_with('E');
}

bool nearlyEqual(double a, double b) {
    // The tolerance follows the smaller magnitude but never drops below 1e-12: around 1000 it is
    // 1e-9, so a sum that is off by 5e-10 still matches.
    return std::abs(a - b) <= std::max(std::min(std::abs(a), std::abs(b)) * 1e-12, 1e-12);
}

double serialTotal(const TDepHarItem& movement) {
    double total = 0;
    for (const auto& serial : movement.Seriler) total += serial.Miktar;
    return total;
}

std::string_view tagOf(Severity severity) {
    switch (severity) {
    case Severity::information: return "(Info)";
    case Severity::warning: return "(Acik)";
    case Severity::error: return "(Ikaz)";
    }
    return {};
}

[[noreturn]] void raiseUnwritten(const THataForm& collector) {
    std::string text = "Kayıt yapılamayan hücre hareket listesi: \r\n";
    for (const auto& entry : collector.entries()) text += std::string{tagOf(entry.Tip)} + entry.Mesaj.str() + "\r\n";
    throw Exception(text);
}

} // namespace

TDWMainEngine::TDWMainEngine(CellDirection direction)
    : direction_{direction}, query_{std::make_unique<TXQuery>()}, parameters_{std::make_unique<TXQuery>()} {
    // This result stays open for the engine's lifetime because SERIFATURADAMI is read from it at
    // each check, while the CellSwitches are taken from it once. Running another statement on
    // parameters_ would break the later reads.
    parameters_->OpenSQL("SELECT * FROM DEPPARAM");
    switches_ = CellSwitches::read(*parameters_);
}

TDWMainEngine::~TDWMainEngine() = default;

// The base class refuses; an engine whose documents accept an account code has to override this.
void TDWMainEngine::CariKoduAta(const std::string&) {
    throw Exception("ilgili belge için cari kodu ataması yapılamaz.");
}

void TDWMainEngine::FaturaTipiAta(std::uint8_t) {
    throw Exception("ilgili belge için fatura tipi ataması yapılamaz.");
}

std::shared_ptr<THareketItem> TDWMainEngine::Hareket(int index) const {
    if (index < 0 || index >= HareketAdedi()) throw EListError("Indeks hareket sayısından büyük.");
    return items_[static_cast<std::size_t>(index)];
}

void TDWMainEngine::KalemleriHazirla() {
    // Cleared first, so an unknown document leaves no items of the previous one behind. Items that
    // a client still holds live on through their shared_ptr.
    items_.clear();
    if (!BelgeyiOku()) throw EAbort();
    HareketleriOku();
}

bool TDWMainEngine::HucreliDepoMu(int warehouse) {
    // Without LocalDepo only warehouse 0 counts as having cells, and neither the cache nor the
    // database is asked.
    if (!company().LocalDepo) return warehouse == 0;
    if (const auto known = warehouseFlags_.find(warehouse); known != warehouseFlags_.end()) return known->second;
    const auto flag = query().OpenSQL(sql("Select C_Yedek1 From StokDp Where Depo_Kodu = {}", warehouse))
                          ? trim(query().Fields(0).AsString())
                          : std::string{};
    // A warehouse without a flag is asked again next time.
    if (!flag.empty()) warehouseFlags_[warehouse] = flag == "E";
    return flag == "E";
}

void TDWMainEngine::add(std::shared_ptr<THareketItem> item) {
    item->Hazirla(query());
    items_.push_back(std::move(item));
}

void TDWMainEngine::HareketleriIsle() {
    THataForm collector;
    for (const auto& item : items_)
        for (int index = 0; index < item->HucreHareketAdedi(); ++index) {
            const auto movement = item->HucreHareketi(index);
            // A repeated run takes up just the movements that are still unwritten.
            if (movement->Yazildi) continue;
            // A serial number mismatch throws straight out of the loop, so later movements are not
            // tried, while those already written stay committed.
            SeriKontrol(*item, *movement);
            HucreKontrol(*item, *movement);
            HucreHareketiYaz(*item, *movement, collector);
        }
    if (!collector.entries().empty()) raiseUnwritten(collector);
}

bool TDWMainEngine::SeriYazilsinMi() const {
    return company().tracksSerials && switchOn(*parameters_, "SERIFATURADAMI");
}

void TDWMainEngine::SeriKontrol(const THareketItem& item, const TDepHarItem& movement) const {
    if (!item.SeriTakibi || !switchOn(*parameters_, "SERIFATURADAMI")) {
        if (!movement.Seriler.empty()) throw Exception("Seri takibi olmayan stoklarda seri bilgisi girilmemelidir.");
        return;
    }
    if (movement.Seriler.empty()) throw Exception("Seri takibi yapılan stoklarda seri bilgisi girilmelidir.");
    // For a quantity of 5, serial numbers carrying 3 and 2 pass, while 3 and 1 throw.
    if (!nearlyEqual(serialTotal(movement), movement.ZodMiktar)) throw Exception("Seri - hareket miktarı uyumsuz.");
}

void TDWMainEngine::HucreKontrol(const THareketItem& item, const TDepHarItem& movement) {
    // An empty cell code is left to the writing functions, which refuse it with a notice of their
    // own.
    if (item.direction() != CellDirection::placing || trim(movement.HucreKodu).empty()) return;
    const auto cell = sql("Select * from DepMas Where HucreKodu = {}\r\nAnd Depo_kodu = {}\r\n And {}",
                          movement.HucreKodu, item.GirisDepoKodu, session().KapsamKosulu());
    if (!query().OpenSQL(AddNoLockHint(cell))) fire(events.OnTanimsizHucre);
}

void TDWMainEngine::MiktarKontrol(const THareketItem& item, const TDepHarItem& movement) const {
    if (movement.ZodMiktar == 0) return fire(events.OnMiktarHatali);
    if (movement.HareketTipi == CellMovementKind::correction) return;
    const int decimals = currentNdsValues()[TNDSTip::ndsMiktar];
    // Each side is rounded to the quantity decimals before the comparison. With 2 decimals, a line
    // of 10 with 7 placed leaves 3: a movement of 3.004 passes and one of 3.01 fires the event.
    if (RoundDecimal(decimals, item.Miktar - item.Yerlestirilen) - RoundDecimal(decimals, movement.ZodMiktar) < 0)
        fire(events.OnMiktarHatali);
}

void TDWMainEngine::HucreHareketiYaz(THareketItem& item, TDepHarItem& movement, THataForm& collector) {
    MiktarKontrol(item, movement);
    const auto entries = collector.entries().size();
    // Whatever stopped the movement is told under its cell, so that a run's list says which cell each reason is about.
    try {
        // A refusal shown as a message box adds no entry, so its text is fetched from the last
        // prompt. If the writer did add an entry, a second one would only repeat the reason.
        if (!writeRow(item, movement, collector) && collector.entries().size() == entries)
            collector.addError(cellNotice(movement.HucreKodu, takeLastPrompt()));
    } catch (const std::exception& failure) {
        collector.addError(cellNotice(movement.HucreKodu, failure.what()));
    }
    // writeRow may have read the placed quantity with its own row included before the commit
    // failed. Reading again, once its transaction is gone, bases the next movement's quantity
    // check on the stored amount.
    if (!movement.Yazildi) item.YerlestirilenOku(query());
}

/// Whether the serial numbers and the row were written and committed.
bool TDWMainEngine::writeRow(THareketItem& item, TDepHarItem& movement, THataForm& collector) {
    // The serial numbers and the cell row share this transaction, so an exit before commit()
    // commits neither.
    Transaction transaction;
    if (SeriYazilsinMi() && item.SeriTakibi) {
        if (movement.Seriler.empty()) {
            fire(events.OnSeriGerekli);
        } else {
            // Each movement is written once, so the serial numbers of an earlier one in the same cell are no reason
            // to leave out its own.
            SeriHareketleriniEsle(
                movement.Seriler, item.StharInc,
                {.cell = trim(movement.HucreKodu), .GcKod = static_cast<char>(item.direction()), .AlwaysInsert = true});
        }
    }
    const CellMovement row{.kind = movement.HareketTipi,
                           .StokKodu = item.StokKodu,
                           .HucreKodu = movement.HucreKodu,
                           .ZodMiktar = movement.ZodMiktar,
                           .BrutMiktar = movement.BrutMiktar,
                           .StharInc = item.StharInc,
                           .Tarih = movement.Tarih,
                           .DepoHarFisNo = movement.DepoFisNumarasi,
                           .KalemMiktari = item.Miktar,
                           .YapKod = item.YapKod};
    // The item's own direction decides, because SetHareketTipi may have changed the engine's since
    // the item was built.
    const bool written = item.direction() == CellDirection::placing
                             ? YerlestirmeHareketiYaz(switches_, query(), row, &collector)
                             : ToplamaHareketiYaz(switches_, query(), row, &collector);
    if (!written) return false;
    // Read before the commit, so that a movement that is written is never reported as failed.
    item.YerlestirilenOku(query());
    transaction.commit();
    movement.Yazildi = true;
    return true;
}

bool TProductionDWEngine::BelgeyiOku() {
    // A blank number counts as not found without a query.
    const bool found = !trim(BelgeNumarasi).empty() &&
                       query().OpenSQL(sql("Select * from StokUrs Where UretSon_Fisno = {}", BelgeNumarasi));
    if (!found) fire(events.OnGecersizBelge);
    return found;
}

void TProductionDWEngine::HareketleriOku() {
    const auto lines = AddNoLockHint(sql("SELECT * FROM tblsthar WHERE sube_kodu = {} AND\r\nFISNO = {} AND \r\n"
                                         "sthar_gckod = {}\r\nand STHAR_HTUR = 'C' AND \r\n"
                                         "((STHAR_BGTIP = 'V') OR (STHAR_BGTIP = 'U'))\r\nOrder By Inckeyno",
                                         session().GetSubeKodu(), BelgeNumarasi, static_cast<char>(HareketTipi())));
    using H = THareketItem;
    static const RecordTable<H> fields{
        {"DEPO_KODU", &H::CikisDepoKodu}, {"INCKEYNO", &H::IncKeyNo},  {"STOK_KODU", &H::StokKodu},
        {"YAPKOD", &H::YapKod},           {"STHAR_GCMIK", &H::Miktar},
    };
    // The loop needs a query of its own: HucreliDepoMu and add both use query(), which would
    // replace the rows being walked.
    TXQuery rows;
    for (const auto& row : rows.rows(lines)) {
        if (!HucreliDepoMu(row["DEPO_KODU"].AsInteger())) continue;
        auto item = newItem();
        fields.load(row, *item);
        // A production line moves within one warehouse.
        item->GirisDepoKodu = item->CikisDepoKodu;
        // The line's key goes into each of its cell rows as STHARINC, by which the quantity
        // already moved for the line is summed.
        item->StharInc = item->IncKeyNo;
        item->StokKodu = trim(item->StokKodu);
        // add calls Hazirla at once, so the item's fields have to be complete by now.
        add(std::move(item));
    }
}

} // namespace talvoren
