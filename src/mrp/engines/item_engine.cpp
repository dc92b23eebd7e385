/*
 * Loads an item's planning rows from the database, turns them into one record with its source
 * lines and keeps that in a tree for later questions. StokBul tries the last answer, then the
 * tree, and only then runs the statement. Sorgu is shared between the steps: StokYukle reads the
 * rows that the last PlanSatirlariVarMi left open, so nothing may run on it in between. An item
 * without rows is not remembered and is asked for again each time.
 */
#include "mrp/engines/item_engine.hpp"

#include "core/data/query.hpp"
#include "core/sql/dialect.hpp"
#include "mrp/engines/planning_rows.hpp"
#include "mrp/records/options.hpp"
#include "mrp/rules/keys.hpp"

namespace talvoren {
namespace {

/// Rows hold on every day before this one.
const auto planningRowsDay = DateTime::of(2079, 1, 1);

/// What fills OUTPLANTABLE on Oracle is read back in the order that a run's selection wants.
SqlText oracleRowsStatement(const std::string& yontem) {
    SqlText columns;
    for (const auto* name : std::span{planningColumnNames}.first(OTOREC)) {
        const std::string column{name};
        // Oracle sorts nulls last in ascending order; as 0 an empty priority comes before 1.
        columns.add(",", column.starts_with("ONCELIK") ? trustedSql("NVL( " + column + ", 0) " + column)
                                                       : trustedSql(column));
    }
    auto statement = SqlText{"SELECT "} + columns;
    statement.addLine(",OTOREC ");
    statement.addLine(" FROM OUTPLANTABLE ");
    statement.addLine(yontem == "K" ? SqlText{"ORDER BY ONCELIKA ASC, ONCELIKB ASC, ONCELIKC ASC"}
                                    : SqlText{"ORDER BY ONCELIKA ASC, ONCELIKB ASC, ONCELIKC ASC, BASTARA DESC, "
                                              "BASTARB DESC, BASTARC DESC"});
    return statement;
}

} // namespace

TStokCariEngine::TStokCariEngine(std::string yontem) : Yontem{std::move(yontem)}, Sorgu{std::make_unique<TXQuery>()} {}

TStokCariEngine::~TStokCariEngine() = default;

bool TStokCariEngine::StokBul(const std::string& stokKodu, const std::string& yapKod) {
    if (last_.record && last_.stokKodu == stokKodu && last_.yapKod == yapKod) {
        Guncel = last_.record;
        return Guncel->Planlanacak == 'E';
    }
    Guncel = nullptr;
    // The key holds the configuration asked for, even when the rows come from a fallback, so the
    // next question finds the record without trying the fallbacks again.
    auto anahtar = StokKaydiAnahtari(stokKodu, yapKod);
    if (auto* known = kayitlar_.find(anahtar)) {
        Guncel = known;
    } else if (PlanSatirlariVarMi(stokKodu, yapKod) ||
               (MusSipDetayTakip() ? PlanSatirlariVarMi(stokKodu, "")
                                   : !GenelKodYok && PlanSatirlariVarMi(stokKodu, "999999999999999"))) {
        StokYukle(std::move(anahtar));
    }
    if (Guncel) {
        last_.stokKodu = stokKodu;
        last_.yapKod = yapKod;
        last_.record = Guncel;
    }
    return Guncel && Guncel->Planlanacak == 'E';
}

void TStokCariEngine::Clear() {
    // The pointers in last_, found_ and Guncel lead into the tree and must go along with its
    // records.
    last_.record = nullptr;
    found_.clear();
    Guncel = nullptr;
    kayitlar_.Clear();
}

void TStokCariEngine::AciklamalariTemizle() {
    kayitlar_.Walk([](const std::string&, TStokMas& item) { item.AciklamaYazildi = false; });
}

void TStokCariEngine::prepareStatement(const std::string& stokKodu, const std::string& yapKod) {
    const auto day = SqlQuote(DateToDbStr(planningRowsDay));
    if (onSqlServer()) {
        Sorgu->SetSQL(sql("--Select \r\nEXEC KVP_PLANKAYITLARI {},{},{},{}", stokKodu, yapKod, day, Yontem));
    } else if (onOracle()) {
        // The procedure only fills OUTPLANTABLE, so it has to run before the select that reads the
        // table.
        Sorgu->ExecSQL(sql("BEGIN KVP_PLANKAYITLARI ({},{},{},{}); END;", stokKodu,
                           SqlValueText(yapKod, TFieldType::ftString, true), day, Yontem));
        Sorgu->SetSQL(oracleRowsStatement(Yontem));
    }
}

bool TStokCariEngine::PlanSatirlariVarMi(const std::string& stokKodu, const std::string& yapKod) {
    prepareStatement(stokKodu, yapKod);
    Sorgu->CloseIfActive();
    Sorgu->Execute();
    // When customer orders are followed, rows whose shares are all 0 count as no rows, and StokBul
    // goes on to the fallback.
    return MusSipDetayTakip() ? hasDistributedRow() : Sorgu->Found();
}

/// Whether a row gives a share; the rows are then read from the first again.
bool TStokCariEngine::hasDistributedRow() {
    bool found = false;
    for (auto& row : *Sorgu) {
        found = row.Fields(int{ADAGITIM_ORANI}).AsFloat() > 0;
        if (found) break;
    }
    Sorgu->MoveFirst();
    return found;
}

void TStokCariEngine::StokYukle(std::string anahtar) {
    // Under "K" the item's own values come from the last row, otherwise from the first. The source
    // lines come from all rows either way, hence the move back afterwards.
    if (Yontem == "K") Sorgu->MoveLast();
    auto item = StokKaydiOku(*Sorgu);
    Sorgu->MoveFirst();
    if (item.Planlanacak == 'E')
        for (auto& row : *Sorgu) item.TedarikSatirlari.push_back(TedarikciSatiriOku(row));
    Guncel = &kayitlar_.AddRecord(std::move(anahtar), std::move(item));
}

} // namespace talvoren
