/*
 * Checks a component line against its item, operation, configuration and unit, and may change its
 * quantity on the way. The order in checkComponent matters: the item check sets
 * componentConfigurable_ for the configuration check, and may replace Miktar before the unit
 * conversion works on it.
 */
#include "core/sql/dialect.hpp"
#include "production/bom/bom_object.hpp"

namespace talvoren {

void TIReceteAna::checkComponent(TInternalRecete& line) {
    // A fictitious product passes its components through, so none of them may be fictitious itself. An item whose
    // switch is unset is not fictitious.
    const auto itemCondition =
        FiktifMam ? sql(" {}(FIKTIF_MAM,'H') = 'H' AND ", SqlNullFuncName()) : sql(" STOK_KODU <> {} AND ", "URETIM");
    checkComponentItem(line, itemCondition);
    checkComponentOperation(line);
    checkConfiguration(line.HamYapKod, componentConfigurable_,
                       {.notFlexible = "Esnek yapilandirma parametrelerini kontrol ediniz",
                        .unknown = "Geçersiz hammadde yapılandırma kodu",
                        .empty = "Hammadde yapılandırma kodu boş geçilemez"});
    if (!line.H_Olcu_Br1.empty()) convertToFirstUnit(line);
    if (!line.SarfMamul_Kodu.empty()) checkConsumedProduct(line, itemCondition);
}

void TIReceteAna::checkComponentItem(TInternalRecete& line, const SqlText& itemCondition) {
    const auto quantityColumn = MiktarTanimAlani.empty() ? SqlText{} : trustedSql(MiktarTanimAlani + ",");
    TXQuery item;
    if (!item.OpenSQL(sql("SELECT {}YAPILANDIR FROM STSABIT WHERE {} STOK_KODU = {}", quantityColumn, itemCondition,
                          line.Ham_Kodu)))
        missing("Stok Kodu Bulunamadı");
    // An item value of 1 leaves the client's quantity alone: a Miktar of 4 stays 4 with 1, and
    // becomes 2.5 with 2.5.
    if (!MiktarTanimAlani.empty())
        if (const auto given = item[MiktarTanimAlani].AsFloat(); given != 1) line.Miktar = given;
    componentConfigurable_ = item["YAPILANDIR"].AsChar() == 'E';
}

void TIReceteAna::checkComponentOperation(const TInternalRecete& line) {
    // A code that is given must exist even where planning is not in use; only an empty one is let
    // through then.
    if (!line.OpKodu.empty()) {
        if (!TXQuery{}.OpenSQL(sql("SELECT * FROM OPERATIONS_KATALOG WHERE OPKODU = {}", line.OpKodu)))
            missing("Geçersiz operasyon kodu");
    } else if (!MrpYazilimYok) {
        refuse("Bileşenler için operasyon kodu boş geçilemez");
    }
}

// The quantity is kept in the component's first unit.
void TIReceteAna::convertToFirstUnit(TInternalRecete& line) {
    TXQuery units;
    if (!units.OpenSQL(
            sql("SELECT OLCU_BR1,OLCU_BR2,OLCU_BR3,PAY_1,PAYDA_1,PAY2,PAYDA2 FROM STSABIT WHERE STOK_KODU = {}",
                line.Ham_Kodu)))
        return;
    const auto card = itemCard(units);
    const auto convert = [&](double pay, double payda) {
        // With pay 12 and payda 1, a Miktar of 24 becomes 24 * 1 / 12 = 2. A pay of 0 would divide
        // by zero, so the quantity then stays as it is.
        if (pay != 0) line.Miktar = line.Miktar * payda / pay;
    };
    if (line.H_Olcu_Br1 == card.units[1])
        convert(card.Pay1, card.Payda1);
    else if (line.H_Olcu_Br1 == card.units[2])
        convert(card.Pay2, card.Payda2);
    else if (line.H_Olcu_Br1 != card.units[0])
        refuse("Hammadde için geçersiz ölçü birimi");
}

void TIReceteAna::checkConsumedProduct(const TInternalRecete& line, const SqlText& itemCondition) {
    // itemCondition ends in AND, so another condition has to follow it.
    if (!TXQuery{}.OpenSQL(sql("SELECT STOK_KODU FROM STSABIT WHERE {} {}(FIKTIF_MAM,'H')='H'  AND STOK_KODU={}",
                               itemCondition, SqlNullFuncName(), line.SarfMamul_Kodu)))
        missing("Geçersiz sarf mamul kodu");
}

} // namespace talvoren
