/*
 * Checks, writes and deletes a stock card, and answers the card's questions about special tax and
 * barcodes. save runs check, then write in one transaction and, for a copy, copyFollowUps after
 * the commit. check also cleans and completes the record, so write depends on its having run
 * first. A refusal names the control concerned and comes before the card's rows are touched;
 * database errors travel as exceptions. Writing and deleting share the lazily built objects_, from
 * which they take a fresh item each time.
 */
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "core/session/modules.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/numbers.hpp"
#include "reports/stockcard/information.hpp"
#include "reports/stockcard/stock_card_objects.hpp"
#include "reports/stockcard/units.hpp"
#include "root/workflow/approval.hpp"
#include "root/workflow/paths.hpp"
#include "stock/costs/cost_source.hpp"

#include <algorithm>

namespace talvoren {
namespace {

constexpr int stockModule = 4;
// requestApproval finds the workflow path by this pair and files the request under it.
constexpr ModuleProgram cardProgram{stockModule, 16};
constexpr std::int32_t allBranches = -1;

std::string message(int number) {
    return ModuleMessageText(number, stockModule);
}

bool rowFound(const SqlText& statement) {
    return TXQuery{}.OpenSQL(AddNoLockHint(statement));
}

CardRefusal refuseOn(const char* control) {
    return CardRefusal{control, {}};
}

/// The letter of a switch column, an empty one counting as the fallback.
char firstLetter(const std::string& text, char fallback) {
    const auto letter = letterAt(trim(text), 1);
    return letter == '\0' ? fallback : letter;
}

/// Copies the record into the item object's two field objects, by the names that both share.
void fill(FieldObject& values, const FieldInterface& fields, const StockRecord& record, std::string_view prefix) {
    // Position ties the two lists together: values[index] belongs to fields.fields[index]. A field
    // that the record lacks is skipped and keeps what the object holds. With the prefix STSABITEK.
    // a field named TUR would take the record's STSABITEK.TUR.
    for (std::size_t index = 0; index < fields.fields.size(); ++index)
        if (const auto* value = record.find(std::string{prefix} + std::string{fields.fields[index].name}))
            values[index] = std::visit(
                [](const auto& held) -> FieldObject::Value {
                    if constexpr (std::is_same_v<std::decay_t<decltype(held)>, StockDate>)
                        return DateTime{held.days};
                    else
                        return held;
                },
                *value);
}

} // namespace

// Returns nothing when the card is saved. After a refusal write has not run, yet check may already
// have changed the record. If copyFollowUps throws, the card is committed and copiedFrom is
// already empty, so a further save no longer treats the record as a copy.
std::optional<CardRefusal> StockCard::save(StockRecord& record, bool inserting, const StockSaveMarks& marks) {
    if (auto refusal = check(record, inserting, marks)) return refusal;
    // Still needs copiedFrom for the units, so the statement that empties it must come after.
    write(record, inserting);
    // Documents and customer rows of a copy follow the saved card, outside its transaction.
    if (const auto source = std::exchange(record.copiedFrom, {}); !source.empty()) copyFollowUps(record, source);
    return std::nullopt;
}

// The first failing check ends the run, so the order decides which control is named. Steps that
// change the record stand between the tests, and later ones build on them, as with the trimmed
// code.
std::optional<CardRefusal> StockCard::check(StockRecord& record, bool inserting, const StockSaveMarks& marks) {
    if (auto refusal = checkPriceCode(record)) return refusal;
    const auto code = trim(record.text("STOK_KODU"));
    // A new card needs a code without a row, an edited one a code with a row. Equal values
    // therefore refuse: stored while inserting, or missing while editing.
    if (code.empty() || stored(code).has_value() == inserting) return refuseOn("STOK_KODUDB");
    record.set("STOK_KODU", code);
    if (trim(record.text("FIAT_BIRIMI")).empty()) return refuseOn("FIAT_BIRIMI");
    if (record.number("KDV_ORANI") >= 100) return refuseOn("KDV_ORANI");
    if (record.number("ALIS_KDV_KODU") >= 100) return refuseOn("ALIS_KDV_KODU");
    record.set("STOK_ADI", replaceAll(record.text("STOK_ADI"), "\r\n", " "));
    if (auto refusal = checkCostGroup(record, marks)) return refusal;
    // Without a tax kind, a value left from an earlier kind must not stay on the card.
    if (record.integer(stock_columns::specialTaxKind) == 0) record.set(stock_columns::specialTaxValue, 0.0);
    fillBeforeWrite(record, inserting);
    if (auto refusal = checkConfiguration(record)) return refusal;
    if (const auto detail = record.integer("MUH_DETAYKODU"); detail != 0 && !detailCodeValid(detail))
        return refuseOn("MUH_DETAYKODU");
    if (auto refusal = checkScope(record)) return refusal;
    for (int barcode = 1; barcode <= 3; ++barcode) {
        const auto column = "BARKOD" + std::to_string(barcode);
        // A barcode is tested only when it is marked as modified and not empty, so an untouched
        // one does not block the save. Barcodes count from 1 and the marks from 0: BARKOD2 goes
        // with barcodeModified[1].
        if (marks.barcodeModified[static_cast<std::size_t>(barcode - 1)] && !record.text(column).empty() &&
            !barcodeAccepted(record, barcode))
            return CardRefusal{column, message(1354)};
    }
    if (record.number("PAYDA_1") == 0) return refuseOn("PAYDA_1");
    if (record.number("PAYDA2") == 0) return refuseOn("PAYDA_2");
    if (!issuePlaceValid(record.text("STSABITEK.AMBARCIKISYERI"), record.text("STSABITEK.AMBARMASRAF")))
        return refuseOn("dbedtMsrfMrk");
    // Comes after the last refusal, so a barcode is made just for a card that goes on to be
    // written, and it replaces what BARKOD1 held. The switch is tested here too because
    // automaticBarcode returns an empty text when it is off, which would wipe a typed barcode.
    if (inserting && IsSwitchOn("STOK", "AUTOBARKOD")) record.set("BARKOD1", automaticBarcode(marks.checkDigit));
    return std::nullopt;
}

// Passes when FiatSistemi is off or no code is given. Otherwise the code must exist and, if it
// names a SORUMLUGRUP, the session's user needs a row for that group. A missing code and a missing
// right give the same refusal.
std::optional<CardRefusal> StockCard::checkPriceCode(const StockRecord& record) {
    const auto code = record.text("FIYATKODU");
    if (!company().FiatSistemi || code.empty()) return std::nullopt;
    TXQuery row;
    auto refusal = CardRefusal{"fiyatkodu", ModuleMessageText(-304, stockModule)};
    if (!row.OpenSQL(sql("SELECT SORUMLUGRUP FROM STOKFIATKOD\r\nWHERE (STOKFIATKOD.FIYATKODU={})", code)))
        return refusal;
    const auto group = trim(row["SORUMLUGRUP"].AsString());
    if (!group.empty() && !rowFound(sql("SELECT KULLID FROM STOKSORUMGRUP\r\nWHERE (KULLID={})\r\nAND (SORUMLUGRUP={})",
                                        session().KullaniciNo, group)))
        return refusal;
    return std::nullopt;
}

std::optional<CardRefusal> StockCard::checkCostGroup(const StockRecord& record, const StockSaveMarks& marks) {
    const auto kind = letterAt(record.text("STSABITEK.TUR"), 1);
    if (kind != 'Y' && kind != 'M') return std::nullopt;
    const auto group = record.text("STSABITEK.MGRUP");
    // Either condition settles the matter here: with the control enabled the save is refused, with
    // it disabled it passes. MALIGRUP is searched only for a filled group while
    // SubeBazindaMaliyetMi is false.
    if (group.empty() || SubeBazindaMaliyetMi()) {
        if (marks.costGroupEnabled) return CardRefusal{"MGRUP", message(1477)};
        return std::nullopt;
    }
    if (!rowFound(sql("SELECT GRUPKOD FROM MALIGRUP WHERE (GRUPKOD = {})", group))) return refuseOn("MGRUP");
    return std::nullopt;
}

// Runs once the code is trimmed, so the extension row gets the same code as the card. A new card
// sets the two KAYIT columns and an edit the two DUZELTME columns; the other pair stays as the
// record has it.
void StockCard::fillBeforeWrite(StockRecord& record, bool inserting) {
    record.set("STSABITEK.STOK_KODU", record.text("STOK_KODU"));
    record.set(inserting ? "STSABITEK.KAYITYAPANKUL" : "STSABITEK.DUZELTMEYAPANKUL", session().KullaniciAdi);
    record.set(inserting ? "STSABITEK.KAYITTARIHI" : "STSABITEK.DUZELTMETARIHI", StockDate{now().days()});
    record.set("UPDATE_KODU", std::string{"X"});
    if (trim(record.text("KILIT")).empty()) record.set("KILIT", std::string{"H"});
}

// Changes the record before testing it. With YAPILANDIR at E both link columns are emptied and the
// two searches are skipped; otherwise SBOMVARMI becomes H and links that are filled must exist.
// With EsnekYapi off the record is left alone.
std::optional<CardRefusal> StockCard::checkConfiguration(StockRecord& record) {
    if (!company().EsnekYapi) return std::nullopt;
    if (record.text("YAPILANDIR") != "E") {
        record.set("SBOMVARMI", std::string{"H"});
    } else {
        record.set("BAGLISTOKKOD", std::string{});
        record.set("YAPKOD", std::string{});
    }
    const auto linked = record.text("BAGLISTOKKOD");
    if (!linked.empty() &&
        !rowFound(sql("SELECT STOK_KODU FROM ESNYAPSTSABIT WHERE STOK_KODU={}", linked) + SqlWorkplaceMarker()))
        return refuseOn("dbBagliStokKod");
    const auto configuration = record.text("YAPKOD");
    if (!configuration.empty() &&
        !rowFound(
            sql("SELECT YAPKOD FROM ESNYAPMASEKR WHERE YAPKOD={}\r\nAND YPLNDRSTOKKOD={}", configuration, linked)))
        return refuseOn("dbYapKod");
    return std::nullopt;
}

// The card's scope panel checks the same before it saves; a record that other code gives is checked here.
std::optional<CardRefusal> StockCard::checkScope(const StockRecord& record) {
    auto& scope = scopeDesk();
    const auto plant = record.integer("ISLETME_KODU");
    // The range test precedes the cast: as a 16-bit number 65537 would become 1 and pass as plant
    // 1. write casts plant and branch without a test and relies on this method.
    if (!std::in_range<std::int16_t>(plant) || !scope.plantExists(static_cast<std::int16_t>(plant)))
        return refuseOn("ISLETME_KODU");
    const auto branch = record.integer("SUBE_KODU");
    if (branch != allBranches &&
        (!std::in_range<std::int16_t>(branch) ||
         !scope.branchExists(static_cast<std::int16_t>(branch), static_cast<std::int16_t>(plant))))
        return refuseOn("SUBE_KODU");
    return std::nullopt;
}

// Expects a record that check has passed. The commit is the last step, so an exception anywhere
// before it leaves the transaction uncommitted.
void StockCard::write(StockRecord& record, bool inserting) {
    if (!objects_) objects_ = std::make_unique<Objects>();
    const auto code = record.text("STOK_KODU");
    Transaction transaction;
    // Puts the unit keys into the record, so it must run before fill reads the record.
    if (!record.copiedFrom.empty()) copyUnits(record.copiedFrom, record);
    // Every check has passed: an approval is asked last, so that no refusal can leave its transaction open.
    requestApproval(record, inserting);

    // The item is filled this late because requestApproval may just have set ONAYNUM and ONAYTIPI;
    // an earlier fill would work from the old values.
    const auto item = objects_->item();
    fill(*item->TemelBilgi(), IStokTemelBilgi, record, "");
    fill(*item->EkBilgi(), IStokEkBilgi, record, "STSABITEK.");
    if (inserting)
        item->kayitYeni();
    else
        item->kayitDuzelt();
    // What the object keeps from a client's hands is the card's to give: the scope that its panel chose, the price
    // unit of a selection unit, the previous and next codes, and who made the card.
    TXQuery{}.ExecSQL(sql("UPDATE TBLSTSABIT SET ISLETME_KODU={}, SUBE_KODU={}, FIAT_BIRIMI={}, ONCEKI_KOD={}, "
                          "SONRAKI_KOD={} WHERE STOK_KODU={}",
                          static_cast<std::int16_t>(record.integer("ISLETME_KODU")),
                          static_cast<std::int16_t>(record.integer("SUBE_KODU")), record.text("FIAT_BIRIMI"),
                          record.text("ONCEKI_KOD"), record.text("SONRAKI_KOD"), code));
    if (inserting)
        TXQuery{}.ExecSQL(
            sql("UPDATE TBLSTSABITEK SET KAYITYAPANKUL={} WHERE STOK_KODU={}", session().KullaniciAdi, code));
    writeFreeText(record);
    transaction.commit();
}

void StockCard::requestApproval(StockRecord& record, bool inserting) {
    if (!session().WorkPlaceVarmi) return;
    if (!inserting && firstLetter(record.text("ONAYTIPI"), 'A') != 'A') return;
    const TXQuery row;
    const auto path = WorkflowPathGoster(
        {session().KullaniciNo, cardProgram, inserting ? RecordState::insert : RecordState::edit, row, "STSABIT"});
    if (path.empty()) return;
    const auto number = record.integer("ONAYNUM");
    // An edit keeps its number: ONAYNUM 57 is handed on as 57. A new card sends 0 even if the
    // record holds a number, and takes its own from IncKeyNo once Isle has run.
    const bool numbered = !inserting && number > 0;
    TWorkFlowTra approval;
    approval.ONAYNUMARASI = numbered ? number : 0;
    approval.PATHKODU = path;
    approval.MODULNO = cardProgram.ModulNo;
    approval.PROGRAMNO = cardProgram.ProgramNo;
    approval.DURUMU = TIsAkisDurum::wfdBeklemede;
    approval.DBOPTYPE = inserting ? TIsAkisDBOpType::wfopInsert : TIsAkisDBOpType::wfopUpdate;
    approval.ACIKLAMA =
        approval.GetUpdInsValue() + "[" + message(17) + "] " + message(506) + ":" + record.text("STOK_KODU");
    approval.WFONTABLES = "TblStSabit";
    approval.WFPROCESSTYPE = TIsAkisIslemType::wfproInsert;
    approval.Isle();
    if (!numbered) record.set("ONAYNUM", approval.IncKeyNo);
    record.set("ONAYTIPI", std::string{inserting ? "I" : "U"});
}

void StockCard::writeFreeText(const StockRecord& record) {
    if (record.freeTextChanged) saveFreeText(record.text("STOK_KODU"), record.freeText);
}

// Runs after the commit, so a failure here does not undo the card. An error in the document rows
// is raised with a message in front and ends the call before the customer rows; their own errors
// pass on as they are.
void StockCard::copyFollowUps(const StockRecord& record, const std::string& source) {
    const auto code = record.text("STOK_KODU");
    try {
        TXQuery{}.ExecSQL(
            sql("INSERT INTO EVRAK (TABLOTIPI,KOD,EVRAKTIPI,ACIKLAMA,KAYITTAR,KULID,DOSYAADI,BILGIBOYUT,BILGI) "
                "SELECT TABLOTIPI,{},0,ACIKLAMA, {},{},DOSYAADI,BILGIBOYUT,BILGI "
                "FROM EVRAK WHERE TABLOTIPI = 1 AND KOD = {} AND EVRAKTIPI = 0",
                code, today(), session().KullaniciNo, source));
    } catch (const EDatabaseError& error) {
        throw Exception{message(2585) + "\r\n" + error.what()};
    }
    if (company().EsnekYapi || IsSwitchOn("STOK", "STOKPLANKOPYALAMA")) return;
    // Rows already stored under the new code go first, so that the copied ones replace them.
    TXQuery{}.ExecSQL(sql("DELETE FROM TBLCARISTOK WHERE STOK_KODU ={}", code));
    // The two column lists match by position, so a new column must stand at the same place in
    // both. The first two values are both the new code, for STOK_KODU and CARISTOK_KODU; then come
    // plant and branch from the record, and last the source's code.
    TXQuery{}.ExecSQL(sql(
        "INSERT INTO TBLCARISTOK(STOK_KODU, CARI_KOD, CARISTOK_KODU, CARISTOKISMI, OLCU_BR, LOT_SIZE, TEDARIK_SURESI, "
        "MINSIPARISMIKTARI,  KILIT, YUKLEME_PERIYOD_TIPI, YUKLEME_GUNU, NAKLIYE_SURESI, KESINLESME_PERIYOD_TIPI, "
        "KESINLESME_SURESI, HABER_PERIYOD_TIPI, PLAN_HAFTA_SAYISI, PLAN_AY_SAYISI, DAGITIM_ORANI, SIPARIS_POLITIKA, "
        "YEDEK1, YEDEK2, FAZTESORAN, SATISKDVORANI, ALISKDVORANI, FAZLAURORAN, YAPKOD, ABCKODU, PERFORMANSKODU, "
        "AZAMI_STOK, ASGARI_STOK, KUL_MIK, ISLETME_KODU, SUBE_KODU, KULL1N, KULL2N, KULL3N, KULL4N, KULL5N, KULL6N, "
        "KULL7N, KULL8N, KULL1S, KULL2S, KULL3S, KULL4S, KULL5S, KULL6S, KULL7S, KULL8S, EXTRAINFO, BASTAR, ONCELIK, "
        "SIPARISKARSILAMA, SIPARISTAKIP, PLANLAMATIPI, MAXSIPARISMIKTARI, ZAMANSKALASI, TEDARIKCITERCIH, AUPSIPARISBAK, "
        "MALIYET, KAPASITEPERYOTTIPI, KAPASITE) SELECT {}, CARI_KOD, {}, CARISTOKISMI, OLCU_BR, LOT_SIZE, "
        "TEDARIK_SURESI, MINSIPARISMIKTARI, KILIT, YUKLEME_PERIYOD_TIPI, YUKLEME_GUNU, NAKLIYE_SURESI, "
        "KESINLESME_PERIYOD_TIPI, KESINLESME_SURESI, HABER_PERIYOD_TIPI, PLAN_HAFTA_SAYISI, PLAN_AY_SAYISI, "
        "DAGITIM_ORANI, SIPARIS_POLITIKA, YEDEK1, YEDEK2, FAZTESORAN, SATISKDVORANI, ALISKDVORANI, FAZLAURORAN, YAPKOD, "
        "ABCKODU, PERFORMANSKODU, AZAMI_STOK, ASGARI_STOK, KUL_MIK,{},{},KULL1N, KULL2N, KULL3N, KULL4N, KULL5N, "
        "KULL6N, KULL7N, KULL8N, KULL1S, KULL2S, KULL3S, KULL4S, KULL5S, KULL6S, KULL7S, KULL8S, EXTRAINFO, BASTAR, "
        "ONCELIK, SIPARISKARSILAMA, SIPARISTAKIP, PLANLAMATIPI, MAXSIPARISMIKTARI, ZAMANSKALASI, TEDARIKCITERCIH, "
        "AUPSIPARISBAK, MALIYET, KAPASITEPERYOTTIPI, KAPASITE FROM CARISTOK WHERE STOK_KODU = {} AND CARI_KOD IS NOT "
        "NULL",
        code, code, static_cast<std::int16_t>(record.integer("ISLETME_KODU")),
        static_cast<std::int16_t>(record.integer("SUBE_KODU")), source));
}

// Refuses a code without a card, one that esnstmas marks with E, and one that StokUrmAlt names in
// AltKodu or BILESENKODU. These tests come before the transaction, so a refusal leaves nothing to
// undo.
std::optional<CardRefusal> StockCard::remove(const std::string& code) {
    // Read before the delete, because ONAYNUM is still needed once the row is gone.
    const auto item = stored(code);
    if (!item) return refuseOn("STOK_KODUDB");
    TXQuery row;
    if (row.OpenSQL(sql("select bilesenmi from esnstmas where stokkodu={}", code)) &&
        trim(row["BILESENMI"].AsString()) == "E")
        return CardRefusal{"STOK_KODUDB", ModuleMessageText(-101, stockModule)};
    if (rowFound(sql("Select AltKodu from StokUrmAlt Where AltKodu={}", code)))
        return CardRefusal{"STOK_KODUDB", ModuleMessageText(-101, stockModule)};
    if (rowFound(sql("Select BILESENKODU from StokUrmAlt Where BILESENKODU={}", code)))
        return CardRefusal{"STOK_KODUDB", replaceFirst(ModuleMessageText(4974, generalModule), "%s", code)};

    if (!objects_) objects_ = std::make_unique<Objects>();
    Transaction transaction;
    const auto object = objects_->item();
    object->TemelBilgi()->text("Stok_Kodu") = code;
    object->kayitSil();
    // The object leaves the extension row and the further units; the card takes them all, so that a later item of the
    // same code does not inherit them.
    TXQuery{}.ExecSQL(sql("DELETE FROM TBLSTSABITEK WHERE STOK_KODU={}", code));
    removeStockUnits(code);
    if (const auto approval = item->integer("ONAYNUM"); session().WorkPlaceVarmi && approval > 0)
        OnayKayitlariniSilindiYap({approval});
    transaction.commit();
    return std::nullopt;
}

// Turns a typed rate or amount into the one number kept for the tax kind; shownTax goes the other
// way and tells by its first member whether the number is a rate. The result is empty when the
// encoding gives none.
std::optional<double> StockCard::storedTax(std::int32_t kind, bool rate, double typed) {
    using Input = SpecialTaxEncoding::Input;
    return SpecialTaxEncoding::ofSession().store(kind, rate ? Input::rate : Input::amount, typed);
}

std::pair<bool, double> StockCard::shownTax(std::int32_t kind, double stored) {
    const auto shown = SpecialTaxEncoding::ofSession().show(kind, stored);
    return {shown.input == SpecialTaxEncoding::Input::rate, shown.value};
}

namespace {

// The record's own code is the stored card's: a new card's code has no row, so leaving it out changes nothing.
ItemCodes codesOf(const StockRecord& record) {
    return {.stockCode = record.text("STOK_KODU"),
            .manufacturer = record.text("URETICI_KODU"),
            .barcode1 = record.text("BARKOD1"),
            .barcode2 = record.text("BARKOD2"),
            .barcode3 = record.text("BARKOD3"),
            .storedCode = record.text("STOK_KODU")};
}

// A column outside these five gives nothing: barcodeAccepted then refuses, while withCheckDigit
// hands the text back unchanged.
std::optional<ItemCodeField> fieldOf(const std::string& column) {
    for (const auto& [name, field] : {std::pair{"STOK_KODU", ItemCodeField::stockCode},
                                      {"URETICI_KODU", ItemCodeField::manufacturer},
                                      {"BARKOD1", ItemCodeField::barcode1},
                                      {"BARKOD2", ItemCodeField::barcode2},
                                      {"BARKOD3", ItemCodeField::barcode3}})
        if (column == name) return field;
    return std::nullopt;
}

} // namespace

bool StockCard::barcodeAccepted(const StockRecord& record, int barcode) {
    const auto field = fieldOf("BARKOD" + std::to_string(barcode));
    return field && barcodes_.barcodeAllowed(codesOf(record), *field);
}

StockFieldCheck StockCard::manufacturerAccepted(const StockRecord& record) {
    if (barcodes_.manufacturerAllowed(codesOf(record))) return {};
    return {.accepted = false, .message = message(1354)};
}

// Returns the code to put in the column, or a refusal with a message when barcodes_ gives none.
// The record itself is not changed.
StockCodeCheck StockCard::withCheckDigit(const StockRecord& record, const std::string& column) {
    const auto field = fieldOf(column);
    if (!field) return {.code = record.text(column)};
    if (auto code = barcodes_.withCheckDigit(codesOf(record), *field)) return {.code = std::move(*code)};
    return {.accepted = false, .message = message(1185)};
}

std::string StockCard::automaticBarcode(bool checkDigit) {
    if (!IsSwitchOn("STOK", "AUTOBARKOD")) return {};
    return barcodes_.automaticBarcode(checkDigit);
}

// The two keys go in through fields, and what fields holds after the copy goes back into the
// record. The new card's code must already be in the record. write calls this within its
// transaction.
void StockCard::copyUnits(const std::string& source, StockRecord& record) {
    StockUnitFields fields;
    fields.unit4Key = record.integer(stock_columns::unit4Key);
    fields.unit5Key = record.integer(stock_columns::unit5Key);
    copyStockUnits(source, record.text("STOK_KODU"), fields);
    record.set(stock_columns::unit4Key, fields.unit4Key);
    record.set(stock_columns::unit5Key, fields.unit5Key);
}

} // namespace talvoren
