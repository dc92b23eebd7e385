/*
 * Checks the life of a work order in TIsEmriEngine: numbering, saving, refusal and deletion. The
 * tests fill the engine's Alanlar, call Kaydet or Sil, and compare the rows of TBLISEMRI and its
 * companion tables. Refusals arrive as EKavrinWarning and are compared by their message text. A
 * save resets the fields but keeps the number, which matters when one engine saves twice.
 */
#include "core/services/messages.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/errors.hpp"
#include "production/work_orders/work_order.hpp"
#include "production_fixture.hpp"

namespace talvoren::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Takes the expected text from the message table itself, so the tests name refusals by number and
// do not depend on the wording.
std::string warning(int number) {
    return ModuleMessageText(number, 17);
}

class WorkOrders : public ProductionTest {
protected:
    // Recipe copies are switched on for all tests here. L is a product but locked; B is neither
    // locked nor a product, and its barcode equals its code. P gets a second unit and the barcode
    // PB.
    WorkOrders() {
        demo.execute(R"(
            UPDATE TBLURMPAR SET REC_SAKLA = 'E'
            UPDATE TBLSTSABIT SET PAY_1 = 2, PAYDA_1 = 1 WHERE STOK_KODU = 'P'
            INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, KILIT, BARKOD1) VALUES ('L', 'Locked', 'E', NULL),
                                                                               ('B', 'Bare', 'H', 'B')
            INSERT INTO TBLESNSTMAS (STOKKODU, MAMULMU) VALUES ('L', 'E')
            UPDATE TBLSTSABIT SET BARKOD1 = 'PB' WHERE STOK_KODU = 'P')");
    }

    /// Saves a work order of the product with the engine's other fields as they stand; the number that it got.
    std::string save(TIsEmriEngine& engine, const std::string& product) {
        engine.Alanlar.StokKodu = product;
        engine.Kaydet();
        // Read after the save: the number outlives the reset of the other fields.
        return engine.Alanlar.IsEmriNo;
    }

    // Starts from an order of P that would be saved as it is, so the one thing that fill changes
    // is what gets refused. Another kind of exception passes through and fails the test.
    std::string refusal(const std::function<void(WorkOrderFields&)>& fill) {
        TIsEmriEngine engine;
        engine.Alanlar.StokKodu = "P";
        fill(engine.Alanlar);
        try {
            engine.Kaydet();
        } catch (const EKavrinWarning& refused) {
            return refused.what();
        }
        return "saved";
    }

    // Asks for a number without saving an order, so the same prefix gives the same answer until a
    // row is inserted.
    std::string nextNumber(const std::string& prefix) {
        TIsEmriEngine engine;
        return engine.YeniIsEmriNo(prefix);
    }
};

TEST_F(WorkOrders, ANumberFollowsTheHighestOfItsPrefixWellBeyondThirtyTwoBits) {
    EXPECT_EQ(nextNumber(""), "000000000000001");
    EXPECT_EQ(nextNumber("AB"), "AB0000000000001");
    // A prefix of digits alone is taken as the number itself and padded to 15; one that already
    // has 16 characters comes back unchanged.
    EXPECT_EQ(nextNumber("123"), "000000000000123");
    EXPECT_EQ(nextNumber("ABCDEFGHIJKLMNOP"), "ABCDEFGHIJKLMNOP");
    demo.execute(
        "INSERT INTO TBLISEMRI (ISEMRINO) VALUES ('AB0000000000041'), ('AB0000000000007'), ('AC0000000000077'),"
        " ('000000000000009')");
    // The highest of the prefix counts, not the latest or the highest of all: 41 gives 42,
    // whatever AC has.
    EXPECT_EQ(nextNumber("AB"), "AB0000000000042");
    EXPECT_EQ(nextNumber(""), "000000000000010");
    // 4294967295 is the largest unsigned 32-bit value, so its successor would wrap to 0 in 32
    // bits. The AB number, five thousand million, is beyond them already.
    demo.execute("INSERT INTO TBLISEMRI (ISEMRINO) VALUES ('AB0005000000000'), ('000004294967295')");
    EXPECT_EQ(nextNumber("AB"), "AB0005000000001");
    EXPECT_EQ(nextNumber(""), "000004294967296");
}

TEST_F(WorkOrders, ASavedOrderHasItsRowItsExtraDataAndItsRecipeCopyAndTheFieldsAreReset) {
    TIsEmriEngine engine;
    engine.Alanlar.Miktar = 10;
    engine.Alanlar.Olcubr = 2;
    engine.Alanlar.Aciklama = "  For stock ";
    engine.Alanlar.Yedek2 = "spare";
    engine.Alanlar.RevNo = "";
    // The space before P is dropped on saving, as are those around the description.
    EXPECT_EQ(save(engine, " P"), "000000000000001");
    // 10 in the second unit, of which 2 make 1 of the first.
    EXPECT_THAT(demo.rows("SELECT ISEMRINO, STOK_KODU, MIKTAR, ACIKLAMA, KAPALI, YEDEK1, YEDEK2, YEDEK5, ONAYTIPI,"
                          " TEPESIPKONT, KAYITYAPANKUL FROM TBLISEMRI"),
                ElementsAre("000000000000001|P|5|For stock|H|NULL|spare|0|A|0|ADMIN"));
    EXPECT_THAT(demo.rows("SELECT ISEMRI FROM TBLISEMRIEK"), ElementsAre("000000000000001"));
    // The parents 4 and 6 are the rows of Y and Z, so the whole tree was copied and not just P's
    // own level.
    EXPECT_THAT(demo.rows("SELECT UST_RECETE_ID, MAMUL_KODU, HAM_KODU FROM TBLISEMRIREC ORDER BY INCKEYNO"),
                ElementsAre("0|P|F", "0|P|H1", "0|P|KAYNAK", "0|P|Y", "4|Y|H2", "4|Y|Z", "6|Z|H4"));

    const auto& left = engine.Alanlar;
    EXPECT_EQ(left.StokKodu, "");
    EXPECT_EQ(left.Miktar, 0);
    EXPECT_EQ(left.Aciklama, "");
    EXPECT_EQ(left.Tarih, today());
    EXPECT_EQ(left.TeslimTarihi, today() + 1);
    EXPECT_EQ(left.OnayTipi, 0);
}

TEST_F(WorkOrders, EveryOrderThatAnObjectSavesGetsItsRecipeCopy) {
    TIsEmriEngine engine;
    const auto first = save(engine, "P");
    // The number of the first order is still in the fields. Left there, the second save would ask
    // for a number that exists, which is refused with 2721.
    engine.Alanlar.IsEmriNo.clear();
    const auto second = save(engine, "Y");
    EXPECT_EQ(second, "000000000000002");
    // P's tree has seven rows; Y's has three: H2, Z and H4 below Z.
    EXPECT_THAT(demo.rows("SELECT ISEMRINO, COUNT(*) FROM TBLISEMRIREC GROUP BY ISEMRINO ORDER BY ISEMRINO"),
                ElementsAre(first + "|7", second + "|3"));
    // Without the switch none gets one, and the quantity is the product's formula total.
    demo.execute("UPDATE TBLURMPAR SET REC_SAKLA = 'H'");
    TIsEmriEngine plain;
    const auto third = save(plain, "P");
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLISEMRIREC WHERE ISEMRINO = '" + third + "'"), "0");
    // No quantity was set on this engine, so the 2 does not come from the fields.
    EXPECT_EQ(demo.row("SELECT MIKTAR FROM TBLISEMRI WHERE ISEMRINO = '" + third + "'"), "2");
}

TEST_F(WorkOrders, WhatBreaksARuleIsRefusedBeforeAnythingIsWritten) {
    // Gives the duplicate-number case something to collide with, and is the first of the two
    // orders counted at the end.
    demo.execute("INSERT INTO TBLISEMRI (ISEMRINO, STOK_KODU) VALUES ('XX0000000000001', 'P')");
    // Each case spoils one rule of an order that is otherwise valid. The texts are one character
    // beyond a round limit, such as 16 for a number of 15. The sales order S1 is tried without a
    // line and with a line that does not exist, which give different messages.
    const std::pair<std::function<void(WorkOrderFields&)>, int> cases[] = {
        {[](auto& f) { f.IsEmriNo = "XX00000000000001"; }, 2720},
        {[](auto& f) { f.IsEmriNo = "XX0000000000001"; }, 2721},
        {[](auto& f) { f.StokKodu = " "; }, 2722},
        {[](auto& f) { f.StokKodu = std::string(36, 'Q'); }, 2730},
        {[](auto& f) { f.StokKodu = "L"; }, 818},
        {[](auto& f) { f.StokKodu = "H1"; }, 2726},
        {[](auto& f) { f.StokKodu = "NONE"; }, 2723},
        {[](auto& f) { f.RevNo = "123456789"; }, 2735},
        {[](auto& f) { f.RevNo = "7"; }, 2740},
        {[](auto& f) { f.SiparisNo = "S1"; }, 2739},
        {[](auto& f) { f.SiparisNo = "S1", f.SipKont = 1; }, 2728},
        {[](auto& f) { f.RefIsEmriNo = "99"; }, 2725},
        {[](auto& f) { f.Yedek3 = std::string(81, 'y'); }, 2731},
        {[](auto& f) { f.Aciklama = std::string(36, 'a'); }, 2732},
        {[](auto& f) { f.TepeMam = "NONE"; }, 2741},
    };
    for (const auto& [fill, number] : cases) EXPECT_EQ(refusal(fill), warning(number)) << number;
    // A sales order number of zeros alone counts as none, so no line is asked for.
    EXPECT_EQ(refusal([](auto& f) { f.SiparisNo = "000000000000000"; }), "saved");
    // The order inserted above and the one just saved: the refused ones left no row.
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLISEMRI"), "2");
}

TEST_F(WorkOrders, AnotherCodeOfTheProductIsResolvedOnceAndAnItemThatStaysNoProductIsRefused) {
    TIsEmriEngine engine;
    save(engine, "PB");
    EXPECT_THAT(demo.rows("SELECT STOK_KODU FROM TBLISEMRI"), ElementsAre("P"));
    // B's barcode is its own code, and B has no flexible record: it resolves to itself, and no further.
    EXPECT_EQ(refusal([](auto& f) { f.StokKodu = "B"; }), warning(2723));
}

TEST_F(WorkOrders, APartOfAnotherWorkOrderTakesItsSalesOrderLine) {
    demo.execute(R"(
        INSERT INTO TBLSIPATRA (FISNO, STOK_KODU, STRA_SIPKONT, STHAR_HTUR, STHAR_TESTAR, SIRA, SUBE_KODU, YAPKOD)
            VALUES ('S1', 'P', 3, 'A', '2026-07-01', 3, 0, 'V2')
        INSERT INTO TBLISEMRI (ISEMRINO, STOK_KODU, SIPARIS_NO, SIPKONT) VALUES ('000000000000077', 'P', 'S1', 3))");
    TIsEmriEngine engine;
    // The short number finds the order stored as 000000000000077, and the full form is what gets
    // written to REFISEMRINO.
    engine.Alanlar.RefIsEmriNo = "77";
    const auto number = save(engine, "Y");
    EXPECT_EQ(demo.row("SELECT REFISEMRINO, SIPARIS_NO, SIPKONT, TEPEMAM, TEPEYAPKOD, TEPETARIH, TEPESIPNO,"
                       " TEPESIPKONT FROM TBLISEMRI WHERE ISEMRINO = '" +
                       number + "'"),
              "000000000000077|S1|3|P|V2|2026-07-01|S1|3");
}

// Each test starts with one saved order of P. The base constructor has written its parameters
// before the engine member is made and the body saves, so the order has its recipe copy. In a
// fresh company its number is 000000000000001, which the SQL below relies on.
class WorkOrderDeletion : public WorkOrders {
protected:
    WorkOrderDeletion() { number = save(engine, "P"); }

    TIsEmriEngine engine;
    std::string number;
};

TEST_F(WorkOrderDeletion, DeletingTakesTheOrderWithItsRecipeCopy) {
    // An empty number is answered with false, while a number that no longer exists raises a
    // warning.
    EXPECT_FALSE(engine.Sil(""));
    EXPECT_TRUE(engine.Sil(number));
    EXPECT_THAT(demo.rows("SELECT ISEMRINO FROM TBLISEMRI"), IsEmpty());
    EXPECT_THAT(demo.rows("SELECT ISEMRINO FROM TBLISEMRIREC"), IsEmpty());
    try {
        engine.Sil(number);
        ADD_FAILURE() << "deleted twice";
    } catch (const EKavrinWarning& refused) {
        EXPECT_EQ(refused.what(), warning(2743));
    }
}

TEST_F(WorkOrderDeletion, AnOrderWhoseReservedStockMakesASetStays) {
    // Switches on the check for this company's database; it must be there before Sil runs.
    current->CustomPrm.Add("URETIM", "KONTROLSETMIKTAR", current->VeriTabaniAdi);
    // One of P takes 2 of H1 with 1 of fixed scrap, 1 of Y and 0.5 of F: 3, 1 and 0.5 make one.
    demo.execute(R"(
        INSERT INTO TBLSTOKDP (DEPO_KODU, SUBE_KODU) VALUES (1, 0)
        INSERT INTO TBLURMSUBEDEPO (SUBEDEPO, SDKOD) VALUES (0, 0)
        INSERT INTO ISEMRISTOKBAKIYE (ISEMRINO, STOK_KODU, DEPO_KODU, REZERVE_MIKTAR) VALUES
            ('000000000000001', 'H1', 1, 3), ('000000000000001', 'Y', 1, 1)
        INSERT INTO TBLISEMRISTOKBAKIYE (ISEMRINO, STOK_KODU, DEPO_KODU, REZERVE_MIKTAR) VALUES
            ('000000000000001', 'F', 1, 0.5))");
    EXPECT_THROW(engine.Sil(number), EKavrinWarning);
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLISEMRIREC"), "7");
    // 0.4 of F is less than the 0.5 that one P needs, so the reserved stock no longer makes a set.
    // F's row went in through TBLISEMRISTOKBAKIYE, so both names must lead to the same rows.
    demo.execute("UPDATE ISEMRISTOKBAKIYE SET REZERVE_MIKTAR = 0.4 WHERE STOK_KODU = 'F'");
    EXPECT_TRUE(engine.Sil(number));
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLISEMRI"), "0");
}

TEST_F(WorkOrderDeletion, AnOrderThatTheLatestRequirementsRunBalancedGoesOnlyWhenTheUserSaysSo) {
    // The log finds its run by an id made of the run's time and the three-digit ISLETME_KODU:
    // 2026-06-01 08:30:05 and 1 give 20260601083005001.
    demo.execute(R"(
        INSERT INTO MRP2PARAM (ISEMRI_DENGELE) VALUES ('E')
        INSERT INTO MGPMAS (ISLETME_KODU, CALISMAZAMANI) VALUES (1, '2026-06-01 08:30:05')
        INSERT INTO TBLMRPSIPBELGELOG (MGPMAS_ID, BELGENO, ONERI) VALUES ('20260601083005001', '000000000000001', 'U'))");
    // A new engine, made after the balancing parameter was written; the fixture's own is older
    // than it.
    TIsEmriEngine balanced;
    // Nobody answers here, which is no yes.
    EXPECT_FALSE(balanced.Sil(number));
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLISEMRI"), "1");
    // The order is still in the log, but with this ONERI it goes without a yes.
    demo.execute("UPDATE TBLMRPSIPBELGELOG SET ONERI = 'S'");
    EXPECT_TRUE(balanced.Sil(number));
}

} // namespace
} // namespace talvoren::test
