/*
 * Asks the balance engine for an item's stock and open orders on a day, and checks where the
 * figures come from. On an item's first day they come from the movements and documents in the
 * database, over the companies in the list; on a later day from the planning row before it plus
 * the documents due since. The engine works on the rows, orders and items that MotorlariAta hands
 * it, so rows added by a test take effect at the next call.
 */
#include "mrp/balance/balance_engine.hpp"
#include "mrp/engines/item_engine.hpp"
#include "mrp/rules/keys.hpp"
#include "planning_fixture.hpp"
#include "platform/base/errors.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

/// K has 30 in stock here, 5 in DEMO2 and 4 more in configuration B, which the empty configuration counts too; a
/// supplier order brings 3 on 5 March and 4 on 11 March.
class BalanceEngine : public testing::Test {
protected:
    BalanceEngine() {
        // The second company must exist before the statements below write to DEMO2 and before its
        // name is put into the engine's list.
        addSecondCompany(demo);
        demo.execute(R"(
            INSERT INTO TBLSTSABIT (STOK_KODU, MAMULMU, FORMUL_TOPLAMI) VALUES ('K', 'H', 1)
            INSERT INTO TBLCARISTOK (STOK_KODU, CARI_KOD, YAPKOD, DAGITIM_ORANI) VALUES ('K', 'S1', 'B', 100)
            INSERT INTO TBLSTHAR (STOK_KODU, YAPKOD, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR,
                                  STHAR_GCMIK, STHAR_NF) VALUES
                ('K', NULL, 0, 1, '2026-01-10', 'G', 'L', 30, 2), ('K', 'B', 0, 1, '2026-01-10', 'G', 'L', 4, 2)
            INSERT INTO DEMO2..TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR,
                                         STHAR_GCMIK, STHAR_NF) VALUES ('K', 0, 1, '2026-01-10', 'G', 'L', 5, 2)
            INSERT INTO TBLSIPAMAS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH) VALUES ('7', 'PO1', 'S1', '2026-03-01')
            INSERT INTO TBLSIPATRA (STHAR_FTIRSIP, FISNO, STHAR_GCKOD, STRA_SIPKONT, STOK_KODU, STHAR_GCMIK,
                                    STHAR_TESTAR) VALUES
                ('7', 'PO1', 'G', 1, 'K', 3, '2026-03-05'), ('7', 'PO1', 'G', 2, 'K', 4, '2026-03-11'))");
        engine.BasTar = DateTime::of(2026, 3, 1);
        engine.BakKont = true;
        engine.SetSirketListesi({"DEMO2"});
        engine.MotorlariAta(&rows, &orders, &items);
    }

    // The key is built from the same item, configuration and day that the row holds; the two must
    // agree, as the engine finds the previous row by its key.
    void addRow(const std::string& item, const std::string& variant, DateTime day, double balance) {
        TMRPRec row;
        row.STOK_KODU = item;
        row.YAPKOD = variant;
        row.Tarih = day;
        row.BUGUN_BAKIYE = balance;
        rows.AddRecord(MRPAnahtari(item, variant, day), std::move(row));
    }

    static inline const DateTime march10 = DateTime::of(2026, 3, 10);
    static inline const DateTime march12 = DateTime::of(2026, 3, 12);
    TestCompany demo;
    TestSession current{demo};
    TMRPSatirlari rows;
    TSipEngine orders{{}};
    TStokCariEngine items{"O"};
    TBakiyeEngine engine;
};

TEST_F(BalanceEngine, TheFirstDayTakesTheStockOfEveryCompanyOnceARun) {
    // 30 without a configuration, 4 of B and 5 of DEMO2 make 39.
    EXPECT_EQ(engine.BakiyeHesapla(false, "", "K", march12).DEVSTOK, 39);
    demo.execute("DELETE FROM TBLSTHAR");
    // The movements are gone, yet the stock read for the first call is used again. B was not asked
    // before the deletion, so it is read now and finds nothing.
    EXPECT_EQ(engine.BakiyeHesapla(false, "", "K", march12 + 1).DEVSTOK, 39);
    EXPECT_EQ(engine.BakiyeHesapla(false, "B", "K", march12).DEVSTOK, 0) << "each configuration is an item of its own";
}

TEST_F(BalanceEngine, StockCountsForComponentsOrPlannedProductsAsTheRunSays) {
    struct Case {
        bool UstSeviye, MamKont, BakKont, BakiyeKontrol;
        double stock;
    };
    // Below the top level BakKont decides. At the top level MamKont does, or BakKont when the call
    // itself asks for the balance check, as the last two cases show.
    for (const auto& c :
         {Case{false, false, true, false, 39}, Case{false, true, false, true, 0}, Case{true, true, false, false, 39},
          Case{true, false, true, true, 39}, Case{true, false, true, false, 0}}) {
        // A new item engine for each case, since one that has read K's stock would keep it for the
        // next.
        TStokCariEngine own{"O"};
        engine.MotorlariAta(&rows, &orders, &own);
        engine.UstSeviye = c.UstSeviye;
        engine.MamKont = c.MamKont;
        engine.BakKont = c.BakKont;
        EXPECT_EQ(engine.BakiyeHesapla(c.BakiyeKontrol, "", "K", march12).DEVSTOK, c.stock)
            << c.UstSeviye << c.MamKont << c.BakKont << c.BakiyeKontrol;
    }
}

TEST_F(BalanceEngine, ALaterDayCarriesThePreviousRowOfTheSameConfigurationAndTheDocumentsAfterIt) {
    engine.AcikBelgeler.SipKont = true;
    addRow("K", "A", march10, 7);
    const auto carried = engine.BakiyeHesapla(false, "A", "K", march12);
    EXPECT_EQ(std::tuple(carried.DEVSTOK, carried.DEVSIP), std::tuple(7.0, 0.0)) << "the order is of no configuration";
    // B has no earlier row, so this is its first day and it starts from its own stock of 4.
    const auto other = engine.BakiyeHesapla(false, "B", "K", march12);
    EXPECT_EQ(other.DEVSTOK, 4) << "A's row sorts before B's day, and carries nothing into B";

    addRow("K", "", march10, 9);
    const auto own = engine.BakiyeHesapla(false, "", "K", march12);
    // The 9 are carried from 10 March and the 4 arrive on the 11th. The 3 of 5 March lie before
    // the row and are not added again.
    EXPECT_EQ(std::tuple(own.DEVSTOK, own.DEVSIP), std::tuple(9.0, 4.0));
    // The row of 10 March itself does not count as a previous one, so stock is read and the 3 due
    // on the 5th are added.
    const auto first = engine.BakiyeHesapla(false, "", "K", march10);
    EXPECT_EQ(std::tuple(first.DEVSTOK, first.DEVSIP), std::tuple(39.0, 3.0)) << "the first day takes the stock";
}

TEST_F(BalanceEngine, WithTheGeneralConfigurationEveryConfigurationCountsAsOne) {
    engine.GnlYapKodDestek = true;
    // The order engine has a switch of its own, set alike so that stock and documents are counted
    // by the same rule.
    orders.GnlYapKodDestek = true;
    EXPECT_EQ(engine.BakiyeHesapla(false, "B", "K", march12).DEVSTOK, 39);
    addRow("K", "", march10, 9);
    // Configuration A now continues from the row stored without a configuration.
    EXPECT_EQ(engine.BakiyeHesapla(false, "A", "K", march12).DEVSTOK, 9);
}

TEST_F(BalanceEngine, OnlyCompaniesTheServerKnowsAreTaken) {
    // One name that is no database of the server makes the call throw, although DEMO2 beside it is
    // known.
    EXPECT_THROW(engine.SetSirketListesi({"DEMO2", "DEMO; DROP TABLE TBLSTHAR"}), EKavrinWarning);
}

} // namespace
} // namespace talvoren::test
