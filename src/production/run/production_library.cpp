/*
 * Writes the slips of a range anew, one after the other in the order of their numbers. Each slip
 * is checked just before it is written, so a fault in a later slip shows when earlier ones are
 * already done; the transaction that TUretim holds around the call undoes those.
 */
#include "production/run/production_library.hpp"

#include "core/data/query.hpp"
#include "core/session/environment.hpp"
#include "platform/base/settings.hpp"
#include "platform/base/text.hpp"
#include "production/recipes/recipe_items.hpp"
#include "production/recipes/recipe_routines.hpp"
#include "production/run/production_record.hpp"
#include "production/run/production_slips.hpp"

namespace talvoren {
namespace {

SqlText rangeCondition(const EndOfProductionRange& range) {
    // A condition that is true for each row lets the parts below begin with AND, whichever of them
    // are present.
    SqlText condition{"1 = 1"};
    if (!isBlank(range.BasMamKod)) condition += sql(" AND URETSON_MAMUL >= {}", range.BasMamKod);
    if (!isBlank(range.BitMamKod)) condition += sql(" AND URETSON_MAMUL <= {}", range.BitMamKod);
    if (!isBlank(range.BasFisNo))
        condition += sql(" AND URETSON_FISNO >= {}", PadLeft(trim(range.BasFisNo), slipNumberWidth, '0'));
    if (!isBlank(range.BitFisNo))
        condition += sql(" AND URETSON_FISNO <= {}", PadLeft(trim(range.BitFisNo), slipNumberWidth, '0'));
    if (range.BASTAR.isSet()) condition += sql(" AND URETSON_TARIH >= {}", sqlDate(range.BASTAR));
    // The end day counts in full, times of day included: an end on the 5th asks for dates before
    // the 6th.
    if (range.BITTAR.isSet()) condition += sql(" AND URETSON_TARIH < {}", sqlDate(range.BITTAR + 1));
    return condition;
}

/// What a save would refuse of the slip's records.
void checkSlip(const std::string& slip) {
    TXQuery records, parametreler;
    parametreler.OpenSQL(SqlText{"SELECT * FROM URMPAR"});
    for (const auto& record : records.rows(sql("SELECT * FROM STOKURS WHERE URETSON_FISNO = {}", slip))) {
        const auto taken = UretimSonuKaydi(record);
        if (const auto unknown = TanimsizDepo(taken.GirisDepo, taken.Depo))
            throw Exception{slip + ": Tanımsız " + *unknown + " depo kodu"};
        // These records are already stored, so the slip's number goes along; IsEmriMiktarKontrolu
        // asks before the save and has none to give.
        if (!isBlank(taken.IsEmriNo) && !IsEmriMiktariYeterli(taken.IsEmriNo, taken.Miktar, parametreler, slip))
            throw Exception{slip + ": İşemri miktarından fazla üretim yapamazsınız!"};
    }
}

} // namespace

bool ProductionLibrary::Yukle() {
    // On unless the settings say otherwise. False makes UretimSonuEntegre report the library as
    // not loaded.
    return session().settings().flag(key, "Entegrasyon", true);
}

void ProductionLibrary::UretimSonuEntegrasyon(const EndOfProductionRange& range) {
    const auto scope = range.session.enter();
    TXQuery slips;
    std::vector<std::string> numbers;
    // The numbers are read to the end before the first slip is written, so the writing cannot
    // disturb the list it works from.
    for (const auto& slip : slips.rows(
             sql("SELECT DISTINCT URETSON_FISNO FROM STOKURS WHERE {} ORDER BY URETSON_FISNO", rangeCondition(range))))
        numbers.push_back(slip.Fields(0).AsString());
    for (const auto& slip : numbers) {
        checkSlip(slip);
        UretimSonuFisiYaz(sql("URETSON_FISNO = {}", slip), {.UretSonDepo = TUretSonDepo::usdAktif});
    }
}

} // namespace talvoren
