/*
 * Keeps an item's further units of measure in StBirim and translates its special consumption tax
 * between the stored and the shown value. Writes first look the unit up by stock code and unit
 * name, then update the row found or insert a new one, so a unit keeps a single row and its
 * IncKeyNo. Selection units travel as that key, which is why copying a card has to translate them
 * into keys of the target's own rows. The tax conversion touches no table: reading and storing
 * share one classification, so a value that would change its meaning on the way back is refused.
 */
#include "reports/stockcard/units.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <cmath>

namespace talvoren {
namespace {

constexpr int stockModule = 4;
constexpr const char* itemUnit = "S"; // StBirim keeps the units of other records too
// At multiplier 10000 a rate of 18 is stored as 0.0018; a rate of 100 would be 0.01, which already
// reads as an amount.
constexpr double rateLimit = 0.01;    // the stored rates stay below it, the amounts above

std::string message(int number) {
    return ModuleMessageText(number, stockModule);
}

StockUnitRow rowOf(const TXQuery& row) {
    using U = StockUnitRow;
    static const RecordTable<U> table{
        {"OLCUBIRIMI", &U::OlcuBirimi}, {"ACIKLAMA", &U::Aciklama},       {"PAY", &U::Pay}, {"PAYDA", &U::Payda},
        {"ZODAGIRLIK", &U::ZodAgirlik}, {"BRUTAGIRLIK", &U::BrutAgirlik}, {"EN", &U::En},   {"BOY", &U::Boy},
        {"YUKSEKLIK", &U::Yukseklik},   {"INCKEYNO", &U::IncKeyNo},
    };
    StockUnitRow unit;
    table.load(row, unit);
    return unit;
}

/// Each of the two look-ups of a selection unit reads two of its columns and knows the third.
SelectionUnit selectionUnitOf(const TXQuery& row) {
    using S = SelectionUnit;
    static const RecordTable<S> table{
        {"OLCUBIRIMI", &S::unit}, {"ACIKLAMA", &S::description}, {"INCKEYNO", &S::number}};
    SelectionUnit unit;
    // Each look-up selects two of the three columns, so the absent one has to be skipped; the
    // caller fills that field in afterwards.
    table.load(row, unit, MissingColumns::skip);
    return unit;
}

// Gives the IncKeyNo of the item's row for this unit, or 0 when there is none. The writers use 0
// to choose between insert and update, and the copy stores it as "no selection unit".
std::int32_t unitNumber(const std::string& code, const std::string& unit) {
    TXQuery row;
    if (!row.OpenSQL(
            sql("Select IncKeyNo From StBirim Where Tip={} And Kod={} And OlcuBirimi = {}", itemUnit, code, unit)))
        return 0;
    return row["INCKEYNO"].AsInteger();
}

/// Adds the unit, or changes the fraction of the one that stands.
void writeFraction(const std::string& code, const std::string& unit, double numerator, double denominator) {
    const auto& user = session().KullaniciAdi;
    TXQuery statement;
    // The update leaves description, weights and dimensions alone, so refreshing a fraction does
    // not wipe what was entered through storeRow.
    if (unitNumber(code, unit) != 0)
        statement.ExecSQL(sql("Update StBirim Set Pay = {}, Payda={}, DUZELTMEYAPANKUL={}, DUZELTMETARIHI={} Where "
                              "Tip={} And Kod = {} And OlcuBirimi={}",
                              numerator, denominator, user, today(), itemUnit, code, unit));
    else
        statement.ExecSQL(
            sql("Insert Into StBirim (Isletme_Kodu,Tip,Kod,OlcuBirimi,Pay,Payda,KayitYapanKul,KayitTarihi) "
                "Values ({},{},{},{},{},{},{},{})",
                company().IsletmeKodu, itemUnit, code, unit, numerator, denominator, user, today()));
}

/// The selection unit of the source's row, as the target's row of the same unit.
std::int32_t sameUnitOf(std::int32_t sourceNumber, const std::string& target, StockUnits& units) {
    // A key belongs to one item's row, so it is translated through the unit's name: if key 41 is
    // the source's "KOLI" and the target's "KOLI" has key 97, the result is 97.
    if (sourceNumber <= 0) return 0;
    const auto source = units.selectionUnitByNumber(sourceNumber);
    return source.unit.empty() ? 0 : unitNumber(target, source.unit);
}

} // namespace

std::vector<StockUnitRow> StockUnits::rows(const std::string& code) {
    std::vector<StockUnitRow> found;
    TXQuery rows;
    rows.OpenSQL(sql("Select * From StBirim Where Tip={} And Kod={} Order By OlcuBirimi", itemUnit, code));
    for (; !rows.Eof(); rows.MoveNext()) found.push_back(rowOf(rows));
    return found;
}

// Nothing returned means the row was written. Otherwise the text names the first field that
// failed, or is empty when the stock code itself is blank, and no statement has run.
std::optional<std::string> StockUnits::storeRow(const std::string& code, StockUnitRow& row) {
    if (isBlank(code)) return std::string{};
    if (isBlank(row.OlcuBirimi)) return "OlcuBirimi";
    // Pay and Payda form a fraction, so neither part may be zero.
    if (row.Pay == 0) return "Pay";
    if (row.Payda == 0) return "Payda";
    const auto& user = session().KullaniciAdi;
    TXQuery statement;
    if (unitNumber(code, row.OlcuBirimi) != 0)
        statement.ExecSQL(sql("Update StBirim Set Aciklama={}, Pay={}, Payda={}, ZodAgirlik={}, BrutAgirlik={}, "
                              "En={}, Boy={}, Yukseklik={}, DUZELTMEYAPANKUL={}, DUZELTMETARIHI={} "
                              "Where Tip={} And Kod={} And OlcuBirimi={}",
                              row.Aciklama, row.Pay, row.Payda, row.ZodAgirlik, row.BrutAgirlik, row.En, row.Boy,
                              row.Yukseklik, user, today(), itemUnit, code, row.OlcuBirimi));
    else
        statement.ExecSQL(sql("Insert Into StBirim (Isletme_Kodu,Tip,Kod,OlcuBirimi,Aciklama,Pay,Payda,ZodAgirlik,"
                              "BrutAgirlik,En,Boy,Yukseklik,KayitYapanKul,KayitTarihi) "
                              "Values ({},{},{},{},{},{},{},{},{},{},{},{},{},{})",
                              company().IsletmeKodu, itemUnit, code, row.OlcuBirimi, row.Aciklama, row.Pay, row.Payda,
                              row.ZodAgirlik, row.BrutAgirlik, row.En, row.Boy, row.Yukseklik, user, today()));
    // Looked up again because an inserted row gets its key from the database; the caller's row
    // then carries the key that selection units refer to.
    row.IncKeyNo = unitNumber(code, row.OlcuBirimi);
    return std::nullopt;
}

void StockUnits::removeRow(const std::string& code, const std::string& unit) {
    TXQuery{}.ExecSQL(sql("Delete From StBirim Where Tip={} And Kod={} And OlcuBirimi={}", itemUnit, code, unit));
}

// Copies the card's three fixed units into StBirim, in one transaction so that they are written
// together. The result counts writes, not new rows: an existing unit that is updated counts too.
int StockUnits::updateFromFixedUnits(const std::string& code, const StockUnitFields& fields) {
    if (isBlank(code)) return 0;
    // The first unit is the base and is always 1/1; the other two bring their own fractions, in
    // the same order as fields.units.
    const std::array<std::array<double, 2>, 3> fractions{
        {{1, 1}, {fields.PAY_1, fields.PAYDA_1}, {fields.PAY2, fields.PAYDA2}}};
    int written = 0;
    auto transaction = Transaction::unlessOpen();
    for (std::size_t unit = 0; unit < fields.units.size(); ++unit) {
        const auto& [numerator, denominator] = fractions[unit];
        // An unfinished unit is passed over rather than reported. With "AD", "KOLI" at 1/12 and a
        // blank third unit, two rows are written and 2 is returned.
        if (isBlank(fields.units[unit]) || numerator == 0 || denominator == 0) continue;
        writeFraction(code, fields.units[unit], numerator, denominator);
        ++written;
    }
    transaction.commit();
    return written;
}

SelectionUnit StockUnits::selectionUnit(const std::string& code, const std::string& unit) {
    if (isBlank(unit)) return {};
    TXQuery row;
    try {
        if (!row.OpenSQL(sql("Select Aciklama,IncKeyNo From StBirim Where Tip={} And Kod={} And OlcuBirimi = {}",
                             itemUnit, code, unit)))
            return {};
    } catch (const std::exception&) {
        // A failed query gives the same empty result as a unit that does not exist, so callers
        // cannot tell the two apart.
        return {};
    }
    auto found = selectionUnitOf(row);
    // The query does not read the unit back; the result carries the caller's own spelling of it.
    found.unit = unit;
    return found;
}

// The key alone picks the row, without Tip or Kod. An empty unit in the result means nothing was
// found, which sameUnitOf relies on.
SelectionUnit StockUnits::selectionUnitByNumber(std::int32_t number) {
    if (number <= 0) return {};
    TXQuery row;
    try {
        if (!row.OpenSQL(sql("Select OlcuBirimi,Aciklama From StBirim Where IncKeyNo={}", number))) return {};
    } catch (const std::exception&) {
        return {};
    }
    auto found = selectionUnitOf(row);
    found.number = number;
    return found;
}

std::vector<std::string> StockUnits::knownUnits(int unit) {
    constexpr const char* columns[] = {"OLCU_BR1", "OLCU_BR2", "OLCU_BR3"};
    std::vector<std::string> known;
    if (unit < 1 || unit > 3) return known;
    // The column is an identifier, not a value, so it goes through sqlName and comes from the
    // fixed list above: unit 2 reads OLCU_BR2. The range check has to precede the indexing.
    const auto column = sqlName(columns[unit - 1]);
    TXQuery rows;
    rows.OpenSQL(AddNoLockHint(
        sql("SELECT DISTINCT {0} FROM STSABIT WHERE {0} IS NOT NULL AND {0} <> '' ORDER BY {0}", column)));
    for (; !rows.Eof(); rows.MoveNext()) known.push_back(rows.Fields(0).AsString());
    return known;
}

int copyStockUnits(const std::string& source, const std::string& target, StockUnitFields& fields) {
    auto transaction = Transaction::unlessOpen();
    TXQuery count;
    count.OpenSQL(sql("Select Count(*) From StBirim Where Tip={} And Kod={}", itemUnit, target));
    // Taken before the insert, so that the difference at the end is the number of rows added: 1
    // before and 3 after gives 2.
    const auto before = count.Fields(0).AsInteger();
    // Not Exists passes over units the target already has, so repeating the copy adds nothing. The
    // select list must keep the order of the insert's columns, with the user and date between
    // PAYDA and ACIKLAMA.
    TXQuery{}.ExecSQL(sql(
        "Insert Into StBirim (Isletme_Kodu,Tip,Kod,OlcuBirimi,Pay,Payda,KayitYapanKul,KayitTarihi, Aciklama, "
        "ZodAgirlik, BrutAgirlik, En, Boy, Yukseklik) Select {},{},{},OLCUBIRIMI,PAY,PAYDA,{},{},"
        "ACIKLAMA,ZODAGIRLIK,BRUTAGIRLIK,En,Boy,Yukseklik FROM STBIRIM A Where Tip={} And Kod={} And Not Exists "
        "(Select Tip,Kod,OlcuBirimi From StBirim B  Where B.Tip = {} And B.Kod = {} And A.OlcuBirimi = "
        "B.OlcuBirimi) ",
        company().IsletmeKodu, itemUnit, target, session().KullaniciAdi, today(), itemUnit, source, itemUnit, target));
    StockUnits units;
    // Must follow the insert, since the look-up has to find the target's newly added rows.
    fields.unit4Key = sameUnitOf(fields.unit4Key, target, units);
    fields.unit5Key = sameUnitOf(fields.unit5Key, target, units);
    count.OpenSQL(sql("Select Count(*) From StBirim Where Tip={} And Kod={}", itemUnit, target));
    transaction.commit();
    return count.Fields(0).AsInteger() - before;
}

void removeStockUnits(const std::string& code) {
    TXQuery{}.ExecSQL(sql("Delete From StBirim Where Tip={} And Kod={}", itemUnit, code));
}

SpecialTaxEncoding SpecialTaxEncoding::ofSession() {
    // "OTV" is asked first and wins when both switches are on. The -1 marks the encoding in which
    // the sign tells a rate from an amount.
    const double multiplier = IsSwitchOn("STOK", "OTV") ? -1 : IsSwitchOn("STOK", "OTVORANONDALIK") ? 10000 : 100000;
    return {session().YTLSirket(), multiplier};
}

// Tells from the stored number alone whether it is a rate or an amount. Both show and store depend
// on it, so a changed boundary affects what is displayed and what is accepted.
SpecialTaxEncoding::Input SpecialTaxEncoding::inputOf(double stored) const {
    if (!later_) return stored >= 100 ? Input::amount : Input::rate;
    // With the sign encoding -18 is a rate of 18 and 18 is an amount; zero falls on the amount
    // side.
    if (multiplier_ < 0) return stored >= 0 ? Input::amount : Input::rate;
    return stored < rateLimit ? Input::rate : Input::amount;
}

SpecialTaxEncoding::Shown SpecialTaxEncoding::show(int kind, double stored) const {
    // Without a tax the column's content is ignored and a zero amount is shown.
    if (kind == 0) return {Input::amount, 0};
    const auto input = inputOf(stored);
    if (!later_ || input == Input::amount) return {input, stored};
    // Dividing and multiplying again leaves a trace in the last bits: 18 / 100000 * 100000 is 18.000000000000004.
    return {input, RoundDecimal(8, stored * multiplier_)};
}

std::optional<double> SpecialTaxEncoding::store(int kind, Input input, double typed) const {
    // Zero leaves before the check below, because it reads back as an amount under the sign
    // encoding and as a rate under the others, so one input kind would be refused.
    if (kind == 0 || typed == 0) return 0.0;
    // Undoes the multiplication in show: 18 becomes 0.00018 at 100000, and -18 at -1.
    const double stored = later_ && input == Input::rate ? typed / multiplier_ : typed;
    // Reads the value back as show would. A rate of 1000 at 100000 gives 0.01, which reads as an
    // amount, so nothing is returned.
    if (later_ && inputOf(stored) != input) return std::nullopt;
    return stored;
}

StockUnitsSheet stockUnitsSheet() {
    StockUnitsSheet sheet;
    sheet.caption = "Ölçü Birimleri";
    // These nine titles use the same message numbers, in the same order, as the last nine labels
    // below; a change to one list belongs in the other.
    sheet.gridTitles = {message(2072), message(592),  message(1779), message(1780), message(2070),
                        message(2071), message(1368), message(1369), message(-52)};
    // Each entry is a control or field name, an equals sign and its caption. Selection units are
    // captioned 4 and 5 because they follow the three fixed ones.
    sheet.labels = {"OLCU_BR1=Ölçü Birimi 1",
                    "OLCU_BR2=Ölçü Birimi 2",
                    "OLCU_BR3=Ölçü Birimi 3",
                    "PAY_1=Pay",
                    "PAYDA_1=Payda",
                    "PAY_2=Pay",
                    "PAYDA_2=Payda",
                    "FIAT_BIRIMI=Fiyat Birimi",
                    "gbCokluOlculer=Diğer Ölçü Birimleri",
                    "PnlBirimSec=Seçim Birimleri",
                    "neOlcuBr1=Ölçü Birimi 4",
                    "neOlcuBr2=Ölçü Birimi 5",
                    "btnOlcuGuncelle=Güncelle",
                    "OlcuBirimi=" + message(2072),
                    "Aciklama=" + message(592),
                    "Pay=" + message(1779),
                    "Payda=" + message(1780),
                    "ZodAgirlik=" + message(2070),
                    "BrutAgirlik=" + message(2071),
                    "En=" + message(1368),
                    "Boy=" + message(1369),
                    "Yukseklik=" + message(-52)};
    sheet.quantityDecimals = 2;
    return sheet;
}

} // namespace talvoren
