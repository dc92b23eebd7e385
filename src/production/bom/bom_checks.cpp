/*
 * Checks a bill of materials against the database before it is written, and completes what the
 * client left out. MamulKontrol settles the product's unit, total and switches, which the line
 * checks rely on, so it has to run before SatirKontrol. SatirKontrol sends components and
 * operations their own ways, then tests planning ratio, cycles and last operation. A failed check
 * leaves by exception through refuse or missing, so no step after it runs.
 */
#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "production/bom/bom_object.hpp"
#include "production/bom/item_card.hpp"
#include "production/bom/recipe_cycle.hpp"
#include "production/recipes/recipe_routines.hpp"

#include <array>

namespace talvoren {
namespace {

/// The item columns that MIKDEFALAN '1' to '8' name.
constexpr std::array<std::string_view, 8> quantityColumns{"EN",    "BOY",     "GENISLIK", "BIRIM_AGIRLIK",
                                                          "PAY_1", "PAYDA_1", "PAY2",     "PAYDA2"};
constexpr std::string_view lastOperationText = "Bu mamul için sadece bir adet son operasyon tanımlayabilirsiniz!";

// What the client left empty or 0 comes from the catalogue.
void fillIfEmpty(std::string& value, const TXKavSet& row, std::string_view column) {
    if (value.empty()) value = row[column].AsString();
}

// A 0 cannot be told from a value not given: a line with UretimSuresi 0 takes a PRODSURE of 5,
// while one with 3 keeps its 3.
void fillIfZero(double& value, const TXKavSet& row, std::string_view column) {
    if (value == 0) value = row[column].AsFloat();
}

} // namespace

// In SQL a comparison with NULL is not true, so rows without a configuration need this test of
// their own, which finds NULL and '' alike.
SqlText variantCondition(const SqlText& column, const std::string& code) {
    if (code.empty()) return sql("{}({},'') = ''", SqlNullFuncName(), column);
    return sql("{} = {}", column, code);
}

void TIReceteAna::refuse(std::string_view text) {
    HataVer(ErrorCode::ruleBroken, text);
}

void TIReceteAna::missing(std::string_view text) {
    HataVer(ErrorCode::notDefined, text);
}

void TIReceteAna::UretimParametreleriOku() {
    TXQuery parameters;
    if (!parameters.OpenSQL("SELECT * FROM URMPAR")) missing("Uretim parametreleri tablosunda kayıt bulunamadı");
    const auto column = parameters.FindField("MIKDEFALAN");
    const char letter = column ? column->AsChar('H') : 'H';
    // '1' to '8' pick a column by position: '3' less '1' is index 2, GENISLIK. The range test
    // guards the index, and a letter outside it leaves the name as it was.
    if (letter == 'H')
        MiktarTanimAlani.clear();
    else if (letter >= '1' && letter <= '8')
        MiktarTanimAlani = quantityColumns[static_cast<std::size_t>(letter - '1')];
}

void TIReceteAna::MamulKontrol() {
    TXQuery item;
    if (!item.OpenSQL(sql("SELECT OLCU_BR1,OLCU_BR2,OLCU_BR3,FIKTIF_MAM,YAPILANDIR FROM STSABIT "
                          "WHERE STOK_KODU<>'URETIM' AND STOK_KODU={}",
                          PrmMamulKodu)))
        missing("Mamul kodu TBLSTSABIT tablosunda tanımsız");
    const auto card = itemCard(item);
    FiktifMam = card.fictitious;
    Yapilandir = card.configurable;
    const auto unit = productionUnit(card);
    checkConfiguration(MamulYapKod, Yapilandir,
                       {.notFlexible = "Esnek yapılandırma parametrelerini kontrol ediniz",
                        .unknown = "Yapılandırma kodu TBLESNYAPMAS tablosunda tanımsız",
                        .empty = "Mamul için yapılandırma kodu alanı boş geçilemez"});
    // A total of 0 or below becomes 1 in the object itself, so the client reads 1 afterwards, even
    // if the save fails later.
    ReceteToplami = std::max(ReceteToplami, 1);
    // Empty is allowed and leaves OTOREC alone; X, which has a meaning for reading, is refused
    // here.
    if (const auto otoUret = trim(PrmOtoUret_); !otoUret.empty() && otoUret != "E" && otoUret != "H")
        refuse("OtoUret özelliği E ya da H değerini alabilir");
    updateProductRecord(unit);
}

// Answers the unit's number, counted from 1. With no unit given, the first is taken and its name
// stored in OlcuBirimi.
std::uint8_t TIReceteAna::productionUnit(const ItemCard& card) {
    if (OlcuBirimi.empty()) {
        OlcuBirimi = card.units[0];
        return 1;
    }
    if (const auto unit = card.unitNumber(OlcuBirimi)) return unit;
    missing("Ölcü birimi TBLSTSABIT tablosunda tanımsız");
}

// A code needs the company's switch, the item's switch and a row in ESNYAPMAS. An empty code is
// refused only when both switches are on.
void TIReceteAna::checkConfiguration(const std::string& code, bool configurable, const ConfigurationTexts& texts) {
    const bool flexible = company().EsnekYapi;
    if (!trim(code).empty()) {
        if (!flexible || !configurable) refuse(texts.notFlexible);
        if (!TXQuery{}.OpenSQL(sql("SELECT YAPKOD FROM ESNYAPMAS WHERE YAPKOD={}", code))) missing(texts.unknown);
    } else if (flexible && configurable) {
        refuse(texts.empty);
    }
}

void TIReceteAna::updateProductRecord(std::uint8_t unit) {
    const auto otoUret = trim(PrmOtoUret_);
    // With unit 2, total 10, no configuration and no switch given, this sets XURET_OLCU_BR = 2,
    // YAPKOD = NULL and XFORMUL_TOPLAMI = 10.
    TXQuery{}.ExecSQL(sql("UPDATE ESNSTMAS SET XURET_OLCU_BR = {}{}, XFORMUL_TOPLAMI = {}{} WHERE STOKKODU = {} AND {}",
                          unit, MamulYapKod.empty() ? SqlText{", YAPKOD = NULL"} : SqlText{}, ReceteToplami,
                          otoUret.empty() ? SqlText{} : sql(", OTOREC = {}", otoUret), PrmMamulKodu,
                          variantCondition("YAPKOD", MamulYapKod)));
}

void TIReceteAna::SatirKontrol(TInternalRecete& line) {
    if (sameText(line.Ham_Kodu, PrmMamulKodu)) refuse("Mamul kodu ile hammadde kodu aynı olamaz");
    if (line.OpNo.empty()) refuse("Operasyon no bilgisi boş geçilemez");
    if (!tryParseInteger(line.OpNo)) refuse("Operasyon no sayısal bir değer olmalıdır");
    // The trimmed letter is stored back, because isComponent compares it with exactly B and the
    // saved row takes it from the line.
    line.Opr_Bil = trim(line.Opr_Bil);
    if (line.Opr_Bil != "O" && line.Opr_Bil != "B")
        refuse("Operasyon bilgisi alanı O ya da B değerlerinden birini almalıdır");

    if (line.isComponent())
        checkComponent(line);
    else
        checkOperation(line);
    if (line.Planlama_Orani > 100) refuse("Planlama oranı 100' den büyük olamaz");
    if (line.isComponent()) refuseCycle(line);
    if (line.SonOperasyon) checkLastOperation(line);
}

void TIReceteAna::checkOperation(TInternalRecete& line) {
    if (line.Ham_Kodu.empty()) refuse("Hammadde kodu alanı boş geçilemez");
    TXQuery operation;
    if (!operation.OpenSQL(sql("SELECT * FROM OPERATIONS_KATALOG WHERE OPKODU={}", line.Ham_Kodu)))
        missing("Geçersiz hammadde kodu");
    // The station may come from the catalogue, so this has to precede the station query below.
    fillIfEmpty(line.IstasyonKodu, operation, "ISTKODU");
    fillIfEmpty(line.Aciklama, operation, "ACIKLAMA");
    fillIfZero(line.HazirlikSuresi, operation, "SETUPSURE");
    fillIfZero(line.UretimSuresi, operation, "PRODSURE");
    fillIfZero(line.TransferSuresi, operation, "GECISSURE");
    fillIfZero(line.GecisMiktari, operation, "OVERLAPMIK");
    // Unlike the fields above, this one takes the catalogue's value whatever the client gave.
    line.SimTezMiktari = operation["OPMIK"].AsFloat();

    TXQuery station;
    if (line.IstasyonKodu.empty() ||
        !station.OpenSQL(sql("SELECT * FROM ISTASYON WHERE ISTKODU={}", line.IstasyonKodu)))
        refuse("Geçersiz istasyon kodu");
    fillIfZero(line.IscilikMaliyeti, station, "ISCILIK_MAL");
    fillIfZero(line.DigerMaliyetler, station, "GENELURETIM_MAL");
}

// The product must not be found in what the component is made of, at any depth: the line would close a cycle.
void TIReceteAna::refuseCycle(const TInternalRecete& line) {
    // The roles are turned round: the product is looked for in the recipe of the line's component.
    // If B takes C and C takes A, a line of product A with component B is refused.
    if (ReceteDonguKontrolu({.BilesenKodu = PrmMamulKodu,
                             .BilesenYapKod = MamulYapKod,
                             .MamulKodu = line.Ham_Kodu,
                             .MamulYapKod = line.HamYapKod}))
        return;
    const auto text = line.Ham_Kodu + " bileşeni " + PrmMamulKodu + " mamulu reçetesinde kullanılamaz.";
    HataVer(ErrorCode::ruleBroken, text,
            text + " " + recipeCycleWay(PrmMamulKodu, MamulYapKod, line.Ham_Kodu, line.HamYapKod));
}

void TIReceteAna::checkLastOperation(const TInternalRecete& line) {
    TXQuery count;
    // Rows with the line's own operation number are left out, so lines sharing that number do not
    // refuse one another. COUNT gives a row even when nothing matches, so its result can be read
    // at once.
    count.OpenSQL(
        AddNoLockHint(sql("SELECT COUNT(*) FROM STOKURM WHERE  MAMUL_KODU = {} And  {} AND SON_OPERASYON = 'E'"
                          " AND OPNO <> {}",
                          PrmMamulKodu, variantCondition("MAMYAPKOD", MamulYapKod), line.OpNo)));
    if (count.Fields(0).AsInteger() > 0)
        HataVer(ErrorCode::ruleBroken, lastOperationText, std::string{lastOperationText} + " ");
}

} // namespace talvoren
