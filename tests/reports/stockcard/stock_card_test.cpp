/*
 * Takes item cards through their life against a sample company: a typed code is looked up, the
 * resulting record is changed, saved, copied or deleted, and the tables are read back with SQL.
 * checkCode supplies the record that most other calls start from. A refusal is returned as a value
 * with the control to go to and a message, and an empty optional means success. Some switches are
 * kept by a StockCard once read, so several tests build a second card after changing the company's
 * parameters.
 */
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "reports/stockcard/stock_card.hpp"
#include "suite/libraries/workflow_paths.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::ElementsAre;
using Outcome = StockCodeAnswer::Outcome;

/// The sample company's items K001 to K005 at head office 0 of plant 1.
class StockCardTest : public testing::Test {
protected:
    StockCardTest() { demo.addSample(); }

    // Joins the item's main row to its extension row, so a result also proves that both were
    // written. The columns come back as one string separated by bars.
    std::string item(const std::string& code) {
        return demo.row("SELECT S.STOK_ADI, S.KDV_ORANI, S.UPDATE_KODU, S.KILIT, S.ISLETME_KODU, S.SUBE_KODU, "
                        "E.TUR, E.KAYITYAPANKUL FROM TBLSTSABIT S JOIN TBLSTSABITEK E ON E.STOK_KODU = S.STOK_KODU "
                        "WHERE S.STOK_KODU = '" +
                        code + "'");
    }
    // The column can be chosen because not every table keeps the code in STOK_KODU: the units use
    // KOD and the groups GRUP_KOD.
    std::string count(const std::string& table, const std::string& code, const char* column = "STOK_KODU") {
        return demo.row("SELECT COUNT(*) FROM " + table + " WHERE " + column + " = '" + code + "'");
    }

    test::TestCompany demo;
    test::TestSession session{demo};
};

TEST_F(StockCardTest, FindAnItemByItsCodeManufacturerCodeOrBarcodeAndStartANewOneOtherwise) {
    demo.execute("UPDATE TBLSTSABIT SET URETICI_KODU = 'MK-3' WHERE STOK_KODU = 'K003'");
    StockCard card{nullptr};
    // One pair for each way to reach an item: its code, its code between blanks, a barcode and a
    // manufacturer code. The answer carries the item's own code, whatever was typed.
    const std::pair<const char*, const char*> found[] = {
        {"K001", "K001"}, {" K004 ", "K004"}, {"8690000000029", "K002"}, {"MK-3", "K003"}};
    for (const auto& [typed, code] : found) {
        const auto answer = card.checkCode(typed);
        EXPECT_EQ(answer.outcome, Outcome::existing) << typed;
        EXPECT_EQ(answer.record.text("STOK_KODU"), code) << typed;
    }
    EXPECT_EQ(card.checkCode("K002").record.text("STOK_ADI"), "Su bardağı");
    EXPECT_EQ(card.checkCode("K002").record.number("PAYDA_1"), 12);
    // A name that starts with STSABITEK. addresses the extension row; a plain name addresses the
    // main row.
    EXPECT_EQ(card.checkCode("K002").record.text("STSABITEK.TUR"), "T");

    const auto fresh = card.checkCode("K010");
    // ASSERT rather than EXPECT, since the checks below mean nothing for a record that was found
    // instead of started.
    ASSERT_EQ(fresh.outcome, Outcome::fresh);
    const auto& record = fresh.record;
    EXPECT_EQ(record.text("STOK_KODU"), "K010");
    // The fractions start at 1, not 0: a new card would otherwise be refused at its save, where a
    // divisor of 0 is not accepted.
    for (const auto* fraction : {"PAY_1", "PAYDA_1", "PAY2", "PAYDA2", "FORMUL_TOPLAMI"})
        EXPECT_EQ(record.number(fraction), 1) << fraction;
    EXPECT_EQ(record.text("FIAT_BIRIMI"), "1");
    EXPECT_EQ(record.text("KILIT"), "H");
    EXPECT_EQ(record.text("SIP_POLITIKASI"), "S");
    EXPECT_EQ(record.text("STSABITEK.TUR"), "D");
    EXPECT_EQ(record.text("MAMULMU") + record.text("BILESENMI") + record.text("ESKI_RECETE"), "HHH");
    EXPECT_EQ(record.integer("ISLETME_KODU"), 1) << "the session's plant and branch";
    EXPECT_EQ(record.integer("SUBE_KODU"), 0);

    // The card from above is used again and still notices the change, so serial tracking is looked
    // up for each new record and not kept from construction.
    company().tracksSerials = true;
    demo.execute("UPDATE SERIPARAM SET GIRIS_OTOMATIK = 'E', CIKIS_OTOMATIK = 'H'");
    const auto serial = card.checkCode("K011").record;
    EXPECT_EQ(serial.text("SERI_GIR_OT") + serial.text("SERI_CIK_OT"), "EH") << "the company's automatic serials";
}

TEST_F(StockCardTest, ListEveryItemWithItsUnitsFractionsAndFirstPrices) {
    // The second fraction, 2/3, shares no number with the first, 1/12, so swapped columns would
    // show.
    demo.execute("UPDATE TBLSTSABIT SET OLCU_BR3 = 'KO', PAY2 = 2, PAYDA2 = 3 WHERE STOK_KODU = 'K002'");
    const auto lines = StockCard{nullptr}.items();
    ASSERT_EQ(lines.size(), 5U);
    // The first and last line together with the size show that the list is complete and in the
    // order of the codes.
    EXPECT_EQ(lines[0].code, "K001");
    EXPECT_EQ(lines[4].code, "K005");
    const auto& glass = lines[1];
    EXPECT_EQ(glass.code, "K002");
    EXPECT_EQ(glass.name, "Su bardağı");
    EXPECT_THAT(glass.units, ElementsAre("AD", "KL", "KO"));
    EXPECT_EQ(std::vector({glass.PAY_1, glass.PAYDA_1, glass.PAY2, glass.PAYDA2}), std::vector<double>({1, 12, 2, 3}));
    EXPECT_EQ(glass.SATIS_FIAT1, 25);
    EXPECT_EQ(glass.ALIS_FIAT1, 12);
}

TEST_F(StockCardTest, SaveANewItemThroughTheItemObjectChangeItAndDeleteBothRows) {
    StockCard card{nullptr};
    auto record = card.checkCode("K010").record;
    record.set("STOK_ADI", std::string{"Çelik\r\ndemlik"});
    record.set("KDV_ORANI", 20.0);
    record.set("OLCU_BR1", std::string{"AD"});
    record.set("SATIS_FIAT1", 150.0);
    record.set("STSABITEK.TUR", std::string{"T"});
    record.freeText = "Paslanmaz çelik";
    record.freeTextChanged = true;
    // The second argument says whether the card is new. It decides between adding and changing,
    // and a wrong value is refused further down.
    ASSERT_EQ(card.save(record, true, {}), std::nullopt);
    // The connection belongs to the session and is shared, so a transaction left open here would
    // take in the statements that follow.
    EXPECT_FALSE(sessionConnection()->inTransaction());
    // In order: name, VAT rate, update code, lock, plant, branch, type and the user who created
    // the card. Plant 1 and branch 0 were never set here; they come from the new record's
    // defaults.
    EXPECT_EQ(item("K010"), "Çelik demlik|20|X|H|1|0|T|ADMIN") << "a line break of the name becomes a blank";
    EXPECT_EQ(demo.row("SELECT SATIS_FIAT1, OLCU_BR1, FIAT_BIRIMI FROM TBLSTSABIT WHERE STOK_KODU = 'K010'"),
              "150|AD|1");
    EXPECT_EQ(demo.row("SELECT BILGI FROM TBLSTOKBIL WHERE STOK_KODU = 'K010'"), "Paslanmaz çelik");

    // Loaded again on purpose, so that the change starts from what the database holds and not from
    // the record in memory.
    auto stored = card.checkCode("K010");
    ASSERT_EQ(stored.outcome, Outcome::existing);
    EXPECT_EQ(stored.record.freeText, "Paslanmaz çelik");
    stored.record.set("STOK_ADI", std::string{"Çelik demlik 2 lt"});
    stored.record.set("ONCEKI_KOD", std::string{"K001"});
    ASSERT_EQ(card.save(stored.record, false, {}), std::nullopt);
    // A change stamps its user in DUZELTMEYAPANKUL, apart from the creator in KAYITYAPANKUL.
    EXPECT_EQ(demo.row("SELECT S.STOK_ADI, S.ONCEKI_KOD, E.DUZELTMEYAPANKUL FROM TBLSTSABIT S JOIN TBLSTSABITEK E "
                       "ON E.STOK_KODU = S.STOK_KODU WHERE S.STOK_KODU = 'K010'"),
              "Çelik demlik 2 lt|K001|ADMIN");
    // The code now exists, so the same record passed as new is refused at the code's control
    // instead of overwriting the item.
    EXPECT_EQ(card.save(stored.record, true, {})->control, "STOK_KODUDB") << "a code that stands is no new card";

    ASSERT_EQ(card.remove("K010"), std::nullopt);
    // Counted table by table: the join in item() would come back empty even if only one of the two
    // rows were gone.
    EXPECT_EQ(count("TBLSTSABIT", "K010"), "0");
    EXPECT_EQ(count("TBLSTSABITEK", "K010"), "0");
}

TEST_F(StockCardTest, RefuseWhatMustNotBeSavedAndLeaveNothingBehind) {
    demo.execute("INSERT INTO MALIGRUP (GRUPKOD, ISIM) VALUES ('MG1', 'Mamuller')");
    StockCard card{nullptr};
    // column is what gets the bad value and control is where the user is sent; the two can differ.
    // An item type without its cost group, for example, points to the group.
    struct Case {
        const char* column;
        StockRecord::Value value;
        const char* control;
        const char* said;
    };
    // Each row spoils one thing on a card that is otherwise acceptable. An empty text in the last
    // column means that the refusal carries no message of its own.
    const Case cases[] = {
        {"KDV_ORANI", 100.0, "KDV_ORANI", ""},
        {"ALIS_KDV_KODU", 100.0, "ALIS_KDV_KODU", ""},
        {"PAYDA_1", 0.0, "PAYDA_1", ""},
        {"PAYDA2", 0.0, "PAYDA_2", ""},
        {"FIAT_BIRIMI", std::string{}, "FIAT_BIRIMI", ""},
        {"MUH_DETAYKODU", std::int32_t{7}, "MUH_DETAYKODU", ""},
        {"STSABITEK.TUR", std::string{"M"}, "MGRUP", "Mamul ve yarı mamullerin maliyet grubu girilmelidir."},
        {"BARKOD1", std::string{"8690000000012"}, "BARKOD1",
         "Bu kod bu kartın başka bir kodunda ya da başka bir stokta kullanılıyor."},
        {"BARKOD2", std::string{"K001"}, "BARKOD2",
         "Bu kod bu kartın başka bir kodunda ya da başka bir stokta kullanılıyor."},
        {"STSABITEK.AMBARMASRAF", std::string{"X1"}, "dbedtMsrfMrk", ""},
    };
    for (const auto& [column, value, control, said] : cases) {
        // A fresh record for each case, as a bad value left over from the case before would cause
        // the refusal instead.
        auto record = card.checkCode("K011").record;
        *record.find(column) = value;
        // All three barcodes are flagged as edited, as if they had been typed, which matters for
        // the two barcode cases.
        const auto refusal = card.save(record, true, {.barcodeModified = {true, true, true}});
        ASSERT_TRUE(refusal.has_value()) << column;
        EXPECT_EQ(refusal->control, control);
        EXPECT_EQ(refusal->message, said) << column;
        // A refusal has to leave neither an open transaction nor a half-written card, or the next
        // case would not start clean.
        EXPECT_FALSE(sessionConnection()->inTransaction());
        EXPECT_EQ(count("TBLSTSABIT", "K011"), "0");
    }

    // At the edge, and with a cost group that stands, the card is saved.
    auto record = card.checkCode("K011").record;
    // 100 was refused above and 99.99 passes, so the limit itself is excluded.
    record.set("KDV_ORANI", 99.99);
    record.set("STSABITEK.TUR", std::string{"M"});
    record.set("STSABITEK.MGRUP", std::string{"MG1"});
    // The same X1 was refused without an issue place. Place F accepts it, as it takes any code.
    record.set("STSABITEK.AMBARCIKISYERI", std::string{"F"});
    record.set("STSABITEK.AMBARMASRAF", std::string{"X1"});
    EXPECT_EQ(card.save(record, true, {}), std::nullopt);
    EXPECT_EQ(count("TBLSTSABIT", "K011"), "1");
}

TEST_F(StockCardTest, TakeTheCardsOwnBarcodeAndManufacturerCodeAgainButNoOtherItems) {
    StockCard card{nullptr};
    auto record = card.checkCode("K001").record;
    record.set("URETICI_KODU", std::string{"MK-1"});
    // The second argument counts the barcodes from 1, so 1 stands for BARKOD1.
    EXPECT_TRUE(card.barcodeAccepted(record, 1)) << "K001's own barcode, typed again";
    // MK-1 is saved as K001's manufacturer code first, so the next check meets it both in the
    // record and in the stored row.
    ASSERT_EQ(card.save(record, false, {.barcodeModified = {true, false, false}}), std::nullopt);
    record.set("BARKOD2", std::string{"MK-1"});
    EXPECT_FALSE(card.barcodeAccepted(record, 2)) << "the card's own manufacturer code";
    record.set("BARKOD2", std::string{"8690000000029"});
    EXPECT_FALSE(card.barcodeAccepted(record, 2)) << "K002's barcode";
    demo.execute("UPDATE TBLSFATUPRM SET BARKODDOSYADANMI = 'E'");
    demo.execute("INSERT INTO TBLSTOKBAR (BARKOD, STOK_KODU) VALUES ('2000000000015', 'K003')");
    // card has already read the barcode file switch as off and stays with that, which the last
    // check shows. Only a card built after the UPDATE takes the file into account.
    StockCard withFile{nullptr};
    record.set("BARKOD2", std::string{"2000000000015"});
    EXPECT_FALSE(withFile.barcodeAccepted(record, 2)) << "the barcode file counts";
    EXPECT_TRUE(card.barcodeAccepted(record, 2)) << "unless the company keeps none";
}

TEST_F(StockCardTest, AskTheApprovalLastSoThatARefusalLeavesNoTransaction) {
    // An approval needs both the setting that ties module 4, program 16 to path P1 and a step of
    // that path that names a user.
    demo.setSetting(WorkflowPaths::key, "4-16", "P1");
    demo.execute("INSERT INTO TBLWORKPATHTRA (SUBE_KODU, PATHKODU, SIRA, KULLANICINO) VALUES (0, 'P1', 1, 1)");
    // Hides nothing of the fixture's session but takes its place for this test; it is opened once
    // the path is stored, and its workflow flag is set before the card is built.
    const test::TestSession approving{demo};
    approving->WorkPlaceVarmi = true;
    const auto approvals = [this] { return demo.row("SELECT COUNT(*) FROM TBLWORKFLOWTRA WHERE MODULNO = 4"); };
    StockCard card{nullptr};
    auto record = card.checkCode("K012").record;
    // A divisor of 0 makes the save fail its own checks. That no approval row exists afterwards
    // shows that the approval is requested only once those have passed.
    record.set("PAYDA2", 0.0);
    EXPECT_EQ(card.save(record, true, {})->control, "PAYDA_2");
    EXPECT_FALSE(sessionConnection()->inTransaction());
    EXPECT_EQ(approvals(), "0");

    record.set("PAYDA2", 1.0);
    ASSERT_EQ(card.save(record, true, {}), std::nullopt);
    EXPECT_EQ(demo.row("SELECT ONAYTIPI, ONAYNUM FROM TBLSTSABIT WHERE STOK_KODU = 'K012'"),
              "I|" + demo.row("SELECT MIN(INCKEYNO) FROM TBLWORKFLOWTRA WHERE MODULNO = 4"));
    EXPECT_EQ(approvals(), "1");
    // A card whose approval is pending asks none again.
    auto stored = card.checkCode("K012").record;
    stored.set("STOK_ADI", std::string{"Onayda"});
    // The count must stay at 1: a second request would leave the card pointing at one approval and
    // the other without a card.
    ASSERT_EQ(card.save(stored, false, {}), std::nullopt);
    EXPECT_EQ(approvals(), "1");
}

TEST_F(StockCardTest, CopyACardWithItsUnitsOnlyWhenTheCopyIsSaved) {
    demo.execute("INSERT INTO TBLSTBIRIM (TIP, KOD, OLCUBIRIMI, ACIKLAMA, PAY, PAYDA, ZODAGIRLIK) VALUES "
                 "('S', 'K002', 'KL', 'Koli', 1, 12, 3.5), ('S', 'K002', 'PK', 'Paket', 1, 6, 1.8)");
    // The database assigns this key, so it has to be read back before the card can refer to it.
    const auto box = demo.row("SELECT INCKEYNO FROM TBLSTBIRIM WHERE KOD = 'K002' AND OLCUBIRIMI = 'KL'");
    // K002 now refers to its box by that key. A plain copy of the column would leave the new card
    // tied to K002's unit, which is checked after the save.
    demo.execute("UPDATE TBLSTSABITEK SET I_YEDEK1 = " + box + ", INGISIM = 'Glass' WHERE STOK_KODU = 'K002'");
    // These are values a copy must not take over: an approval, a second barcode and a manufacturer
    // code.
    demo.execute("UPDATE TBLSTSABIT SET ONAYNUM = 7, ONAYTIPI = 'I', BARKOD2 = 'B2', URETICI_KODU = 'MK2' "
                 "WHERE STOK_KODU = 'K002'");
    demo.execute("INSERT INTO TBLCARISTOK (STOK_KODU, CARI_KOD, CARISTOK_KODU, CARISTOKISMI) VALUES "
                 "('K002', 'M001', 'BRD', 'Bardak')");
    demo.execute("INSERT INTO EVRAK (TABLOTIPI, KOD, EVRAKTIPI, ACIKLAMA, DOSYAADI) VALUES "
                 "(1, 'K002', 0, 'Fotoğraf', 'bardak.png')");
    StockCard card{nullptr};
    const auto fresh = card.checkCode("K020").record;
    // An unknown source gives no copy, so the result has to be tested before it is dereferenced.
    EXPECT_EQ(card.copyOf("K099", fresh), std::nullopt);
    // The fresh record supplies the new code, while the rest comes from K002 apart from what
    // belongs to that item alone.
    auto copy = *card.copyOf("K002", fresh);
    EXPECT_EQ(copy.text("STOK_KODU"), "K020");
    EXPECT_EQ(copy.text("STOK_ADI"), "Su bardağı");
    EXPECT_EQ(copy.text("STSABITEK.INGISIM"), "Glass");
    EXPECT_EQ(copy.text("BARKOD1") + copy.text("BARKOD2"), "") << "barcodes are never copied";
    EXPECT_EQ(copy.integer("ONAYNUM"), 0) << "the source's approval stays the source's";
    EXPECT_EQ(copy.text("ONAYTIPI"), "A");
    // Given up, the copy leaves nothing.
    EXPECT_EQ(count("TBLSTBIRIM", "K020", "KOD"), "0");

    // The copy existed only in memory until now. Its save writes the card and then what hangs on
    // the source: units, customer codes and documents.
    ASSERT_EQ(card.save(copy, true, {}), std::nullopt);
    EXPECT_THAT(demo.rows("SELECT OLCUBIRIMI, ACIKLAMA, PAY, PAYDA, ZODAGIRLIK FROM TBLSTBIRIM WHERE KOD = 'K020' "
                          "ORDER BY OLCUBIRIMI"),
                ElementsAre("KL|Koli|1|12|3.5", "PK|Paket|1|6|1.8"));
    // The copied box gets a key of its own, and I_YEDEK1 has to be moved to that key.
    EXPECT_EQ(demo.row("SELECT I_YEDEK1 FROM TBLSTSABITEK WHERE STOK_KODU = 'K020'"),
              demo.row("SELECT INCKEYNO FROM TBLSTBIRIM WHERE KOD = 'K020' AND OLCUBIRIMI = 'KL'"))
        << "the copy's own box";
    EXPECT_EQ(demo.row("SELECT ONAYNUM, ONAYTIPI FROM TBLSTSABIT WHERE STOK_KODU = 'K020'"), "0|A");
    // The customer's item code BRD is replaced by the new stock code K020, while the customer and
    // the item's name for that customer are kept.
    EXPECT_EQ(demo.row("SELECT CARI_KOD, CARISTOK_KODU, CARISTOKISMI FROM TBLCARISTOK WHERE STOK_KODU = 'K020'"),
              "M001|K020|Bardak");
    EXPECT_EQ(demo.row("SELECT DOSYAADI, KULID FROM EVRAK WHERE KOD = 'K020'"), "bardak.png|1");
    // save empties copiedFrom in the caller's record, so saving the same record again can't add
    // the units and documents a second time.
    EXPECT_EQ(copy.copiedFrom, "") << "the follow-ups ran once";

    // A copy refused at its save writes no units either.
    auto refused = *card.copyOf("K002", card.checkCode("K021").record);
    // A rate of 120 is over the limit, so the save stops before it reaches the units.
    refused.set("KDV_ORANI", 120.0);
    EXPECT_TRUE(card.save(refused, true, {}).has_value());
    EXPECT_EQ(count("TBLSTBIRIM", "K021", "KOD"), "0");
}

TEST_F(StockCardTest, RefuseToDeleteAnItemThatABillOfMaterialsUses) {
    // Sets up three kinds of use: K001 is marked as a component, K003 is a component of K005, and
    // K002 is the alternative in the same recipe line.
    demo.execute("INSERT INTO TBLESNSTMAS (STOKKODU, BILESENMI) VALUES ('K001', 'E')");
    demo.execute("INSERT INTO TBLSTOKURMALT (MAMULKODU, BILESENKODU, ALTKODU) VALUES ('K005', 'K003', 'K002')");
    StockCard card{nullptr};
    // Only the direct component K003 gets the message that names the item; the other two get the
    // general one.
    const std::pair<const char*, const char*> refused[] = {
        {"K001", "Bu kayıt başka kayıtlarda kullanıldığı için silinemez."},
        {"K002", "Bu kayıt başka kayıtlarda kullanıldığı için silinemez."},
        {"K003", "K003 stoğu bir reçetede bileşen olarak kullanıldığı için silinemez."}};
    for (const auto& [code, said] : refused) {
        const auto refusal = card.remove(code);
        ASSERT_TRUE(refusal.has_value()) << code;
        EXPECT_EQ(refusal->message, said);
        EXPECT_EQ(count("TBLSTSABIT", code), "1");
    }
}

TEST_F(StockCardTest, CheckTheFieldsAsTheyAreLeftAndAddMissingReportCodes) {
    demo.execute("INSERT INTO TBLSTOKKOD3 (GRUP_KOD, GRUP_ISIM) VALUES ('MUT', 'Mutfak')");
    demo.execute("INSERT INTO MASRAF (MKOD, ACIKLAMA) VALUES ('M10', 'Depo')");
    StockCard card{nullptr};
    auto record = card.checkCode("K001").record;
    EXPECT_EQ(card.leave("KOD_3", "MUT", record).name, "Mutfak");
    // An unknown report code is accepted and added to its table under the session's plant and
    // branch, so leaving the field can write to the database.
    const auto added = card.leave("KOD_3", "YENI", record);
    EXPECT_TRUE(added.accepted);
    EXPECT_EQ(demo.row("SELECT ISLETME_KODU, SUBE_KODU FROM TBLSTOKKOD3 WHERE GRUP_KOD = 'YENI'"), "1|0");
    EXPECT_FALSE(card.leave("GRUP_KODU", "HAM", record).openGroupEntry);
    EXPECT_EQ(count("TBLSTGRUP", "HAM", "GRUP_KOD"), "1") << "added silently without ING_ISIM";

    struct Case {
        const char* control;
        const char* typed;
        bool accepted;
    };
    // The account detail must be a number, and 7 is refused where 0 and 1 pass. The seller YOK is
    // accepted although it doesn't exist, because the company's SATICI switch is still off; the
    // same entry is refused once it is on.
    const Case cases[] = {{"MUH_DETAYKODU", "abc", false}, {"MUH_DETAYKODU", "0", true}, {"MUH_DETAYKODU", "1", true},
                          {"MUH_DETAYKODU", "7", false},   {"ALIS_DOV_TIP", "0", true},  {"ALIS_DOV_TIP", "99", false},
                          {"SATICI_KODU", "YOK", true},    {"dbedtMsrfMrk", "", true}};
    for (const auto& [control, typed, accepted] : cases)
        EXPECT_EQ(card.leave(control, typed, record).accepted, accepted) << control << " " << typed;

    // The place decides where the code is looked up: M in the cost centres, S among the stock
    // items, and F nowhere. An empty code is valid even for the unknown place X, but a code
    // without a place is not.
    const std::tuple<const char*, const char*, bool> places[] = {
        {"F", "ANY", true},  {"X", "ANY", false}, {"", "M10", false}, {"M", "M10", true},
        {"M", "M11", false}, {"S", "K004", true}, {"X", "", true}};
    for (const auto& [place, code, valid] : places)
        EXPECT_EQ(card.issuePlaceValid(place, code), valid) << place << " " << code;

    demo.execute("UPDATE TBLSFATUPRM SET LOKAL_MUH = 'E'");
    demo.execute("UPDATE TBLSTOKPARAM SET SATICI = 'E', ING_ISIM = 'E'");
    // A new card is built after both updates so that it works with the changed switches.
    StockCard local{nullptr};
    EXPECT_TRUE(local.leave("MUH_DETAYKODU", "7", record).accepted) << "kept locally, any detail passes";
    EXPECT_FALSE(local.leave("SATICI_KODU", "YOK", record).accepted);
    // With ING_ISIM on, the group needs more than its code, so the caller is told to open the
    // entry form and no row is added here.
    EXPECT_TRUE(local.leave("GRUP_KODU", "YAR", record).openGroupEntry);
    EXPECT_EQ(count("TBLSTGRUP", "YAR", "GRUP_KOD"), "0");
}

TEST_F(StockCardTest, GiveEachLookupItsTableRestrictionAndTarget) {
    StockCard card{nullptr};
    auto record = card.checkCode("K001").record;
    const auto warehouse = card.lookupOf("DepoRehberBtn", record);
    ASSERT_TRUE(warehouse.has_value());
    // A lookup describes the table to show, the filter on it and the record column that receives
    // the choice. The filter for warehouses is the session's own scope condition.
    EXPECT_EQ(warehouse->sheet.table, "STOKDP");
    EXPECT_EQ(warehouse->sheet.restriction, session->KapsamKosulu().str());
    EXPECT_EQ(warehouse->sheet.columns.size(), 2U);
    EXPECT_EQ(warehouse->column, "DEPO_KODU");
    // The units are limited to those of K001. The column is empty because the choice goes to a
    // control and not straight into a field of the record.
    const auto units = card.lookupOf("NROlcuBr1", record);
    EXPECT_EQ(units->sheet.restriction, "Tip='S' And Kod ='K001'");
    EXPECT_EQ(units->control, "neOlcuBr1");
    EXPECT_EQ(units->column, "");

    EXPECT_EQ(card.lookupOf("rhbrMsrfMrk", record), std::nullopt) << "no issue place, no lookup";
    // The table follows the issue place, as in the validity check: G leads to the cost groups, and
    // without a place there is no table to offer.
    record.set("STSABITEK.AMBARCIKISYERI", std::string{"G"});
    const auto centre = card.lookupOf("rhbrMsrfMrk", record);
    EXPECT_EQ(centre->sheet.table, "MALIGRUP");
    EXPECT_EQ(centre->column, "STSABITEK.AMBARMASRAF");
}

TEST_F(StockCardTest, EncodeTheSpecialTaxAndRefuseARateThatWouldReadAsAnAmount) {
    StockCard card{nullptr};
    EXPECT_EQ(card.storedTax(0, true, 18), 0.0);
    // One column holds both rates and amounts, told apart by size. A rate of 18 is divided by
    // 100000 and becomes 0.00018, while an amount such as 5 is stored as it is.
    EXPECT_DOUBLE_EQ(*card.storedTax(1, true, 18), 0.00018);
    EXPECT_EQ(card.storedTax(1, false, 5), 5.0);
    EXPECT_EQ(card.shownTax(1, 0.00018), std::pair(true, 18.0));
    EXPECT_EQ(card.shownTax(1, 5), std::pair(false, 5.0));
    // This parameter changes the divisor to 10000, so 18 becomes 0.0018 and 100 would become 0.01,
    // the point where a value is read as an amount. The card already in use follows the change at
    // once.
    session->CustomPrm.Add("STOK", "OTVORANONDALIK", "");
    EXPECT_DOUBLE_EQ(*card.storedTax(1, true, 18), 0.0018);
    EXPECT_EQ(card.storedTax(1, true, 100), std::nullopt) << "0.01 would read back as an amount";
    session->CustomPrm.Add("STOK", "OTV", "");
    // In this mode the sign tells them apart: a rate is stored as a negative number and shown as a
    // positive one again.
    EXPECT_EQ(card.storedTax(2, true, 18), -18.0);
    EXPECT_EQ(card.storedTax(2, false, 0), 0.0);
    EXPECT_EQ(card.shownTax(2, -18), std::pair(true, 18.0));
}

TEST_F(StockCardTest, NumberTheAutomaticBarcodeAfterThePrefixOnDigitsAlone) {
    // Only K003 counts towards the prefix used below. K004 has letters behind it, and K005 has a
    // higher number under a different prefix.
    demo.execute("UPDATE TBLSTSABIT SET BARKOD1 = '869000010041' WHERE STOK_KODU = 'K003'");
    demo.execute("UPDATE TBLSTSABIT SET BARKOD1 = '86900001ABCD' WHERE STOK_KODU = 'K004'");
    demo.execute("UPDATE TBLSTSABIT SET BARKOD1 = '123456789999' WHERE STOK_KODU = 'K005'");
    StockCard card{nullptr};
    EXPECT_EQ(card.automaticBarcode(false), "") << "without the switch";
    session->CustomPrm.Add("STOK", "AUTOBARKOD", "86900001=4");
    EXPECT_EQ(card.automaticBarcode(false), "869000010042");
    // 8-6-9-0-0-0-0-1-0-0-4-2 weighted 1 and 3 from the left: 8+18+9+0+0+0+0+3+0+0+4+6 = 48, so 2.
    EXPECT_EQ(card.automaticBarcode(true), "8690000100422");

    auto record = card.checkCode("K013").record;
    // BARKOD1 was left empty, so the save fills it. The number is still 42 although it was asked
    // for twice above: asking reserves nothing, and only a saved card uses a number up.
    ASSERT_EQ(card.save(record, true, {.checkDigit = true}), std::nullopt);
    EXPECT_EQ(demo.row("SELECT BARKOD1 FROM TBLSTSABIT WHERE STOK_KODU = 'K013'"), "8690000100422");
}

TEST_F(StockCardTest, ShowThePagesThatTheCompanyAndTheUsersRightsAllow) {
    // Returns false for a name that isn't among the pages as well, so a mistyped name would pass
    // as a hidden page.
    const auto shown = [](const StockCardSheet& sheet, const std::string& name) {
        for (const auto& page : sheet.pages)
            if (page.name == name) return page.visible;
        return false;
    };
    StockCard card{nullptr};
    auto sheet = card.sheet("");
    // The list holds hidden pages too, so its size doesn't depend on rights or titles.
    EXPECT_EQ(sheet.pages.size(), 14U);
    EXPECT_EQ(sheet.pages[1].caption, "Ölçü Birimleri");
    EXPECT_FALSE(shown(sheet, "UserDefFields")) << "no titles";
    EXPECT_FALSE(shown(sheet, "StokEczaTabSheet"));
    EXPECT_TRUE(shown(sheet, "DepoSheet"));

    // One title is enough to show the page of user-defined fields. BASLIK9 counts from 1 and
    // userCaptions from 0, hence index 8 below.
    demo.execute("UPDATE TBLSTOKPARAM SET BASLIK9 = 'Raf'");
    // An administrator saw the warehouse page without any entry in rights. The flag has to go for
    // the rights to matter, and full rights to program 16 alone don't open that page.
    session->AdminMi = false;
    session->rights[{4, 16}] = {ProgramRights::all()};
    sheet = StockCard{nullptr}.sheet("");
    EXPECT_TRUE(shown(sheet, "UserDefFields"));
    EXPECT_EQ(sheet.userCaptions[8], "Raf");
    EXPECT_FALSE(shown(sheet, "DepoSheet")) << "without the right to module 4, program 70";
    // The right to query is enough to show the page; the other rights stay unset.
    session->rights[{4, 70}] = {ProgramRights{.query = true}};
    EXPECT_TRUE(shown(StockCard{nullptr}.sheet(""), "DepoSheet"));
}

} // namespace
} // namespace talvoren
