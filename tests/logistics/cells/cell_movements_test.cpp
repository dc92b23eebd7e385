/*
 * Exercises the functions that write one placing or picking row to TBLDEPHAR, sum the balance of
 * cells, and check volume group and capacity. A test turns on the checks it needs in switches,
 * seeds earlier rows with existing, calls place or pick, and compares rows and notices. A refusal
 * is a false result, with its reason in the message box, or in the collector when one is given and
 * the session runs unattended. Seeded rows carry no user, so written lists just what the functions
 * under test wrote.
 */
#include "core/data/query.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "logistics/cells/cell_movements.hpp"
#include "platform/base/clock.hpp"
#include "root/objects/error_collector.hpp"
#include "support/company/test_session.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string message(int number) {
    return ModuleMessageText(number, 33);
}

/// Cell R1 of group G1 takes goods of volume group V1, ten at most; R2 has a group without a volume row. K1 and K2 are
/// of V1, K3 of V2.
class CellMovements : public testing::Test {
protected:
    CellMovements() {
        demo.execute("INSERT INTO TBLSTSABIT (STOK_KODU, SUBE_KODU, ISLETME_KODU, S_YEDEK2) VALUES "
                     "('K1', 0, 1, 'V1'), ('K2', 0, 1, 'V1'), ('K3', 0, 1, 'V2')");
        demo.execute("INSERT INTO TBLDEPMAS (HUCREKODU, SUBE_KODU, DEPO_KODU, HUCREGRKOD) VALUES "
                     "('R1', 0, 1, 'G1'), ('R2', 0, 1, 'G2'), ('R3', 0, 1, 'G1')");
        demo.execute("INSERT INTO TBLDEPHACIMGRP (HUCREGRKOD, HACIMGRKOD, KAPASITE) VALUES ('G1', 'V1', 10)");
    }

    // Leaves KAYITYAPANKUL out, which keeps the row out of written(). An empty cell is stored as
    // NULL, and a key of 0 as 0.
    void existing(std::string_view stock, std::string_view cell, char direction, double quantity, int key = 0) {
        demo.execute(fmt::format("INSERT INTO TBLDEPHAR (STOKKODU, HUCREKODU, GC, NETMIKTAR, STHARINC) "
                                 "VALUES ('{}', {}, '{}', {}, {})",
                                 stock, cell.empty() ? "NULL" : fmt::format("'{}'", cell), direction, quantity, key));
    }

    bool place(CellMovement movement, THataForm* into = nullptr) {
        return YerlestirmeHareketiYaz(switches, query, movement, into);
    }
    bool pick(CellMovement movement, THataForm* into = nullptr) {
        return ToplamaHareketiYaz(switches, query, movement, into);
    }
    double balance(const CellBalanceFilter& filter, CellDirection direction = CellDirection::placing) {
        return HucreBakiyesi(query, filter, direction);
    }
    std::vector<std::string> written() {
        return demo.rows("SELECT STOKKODU, HUCREKODU, GC, NETMIKTAR FROM TBLDEPHAR WHERE KAYITYAPANKUL IS NOT NULL "
                         "ORDER BY INCKEYNO");
    }
    /// The collector's texts, and what the message box was last told.
    static std::vector<std::string> notices(const THataForm& collector) {
        std::vector<std::string> texts;
        for (const auto& entry : collector.entries()) texts.emplace_back(entry.Mesaj.str());
        return texts;
    }

    TestCompany demo;
    TestSession current{demo};
    TXQuery query;
    CellSwitches switches;
};

TEST_F(CellMovements, RowsAreWrittenAsGiven) {
    // Holds the time of recording still, so KAYITTARIHI can be compared to the second; TARIH comes
    // from the movement and is a day earlier in the first row.
    const FixedClock clock{DateTime::of(2026, 3, 6, {.hour = 9, .minute = 30})};
    EXPECT_TRUE(place({.StokKodu = "K1",
                       .HucreKodu = "R1",
                       .ZodMiktar = 2,
                       .BrutMiktar = 2.5,
                       .Tarih = DateTime::of(2026, 3, 5),
                       .DepoHarFisNo = "F1",
                       .KalemMiktari = 10}));
    // The kind decides HTUR, D here against B for the default. StharInc and YapKod that are not
    // given, as in the first row, are stored as NULL.
    EXPECT_TRUE(pick({.kind = CellMovementKind::correction,
                      .StokKodu = "K1",
                      .HucreKodu = "R1",
                      .ZodMiktar = 1.5,
                      .BrutMiktar = 1.5,
                      .StharInc = 7,
                      .Tarih = DateTime::of(2026, 3, 6),
                      .YapKod = "Y1"}));
    EXPECT_THAT(demo.rows("SELECT STOKKODU, YAPKOD, HUCREKODU, GC, TARIH, HTUR, NETMIKTAR, BRUTMIKTAR, DEPOHARFISNO, "
                          "STHARINC, KAYITYAPANKUL, KAYITTARIHI FROM TBLDEPHAR ORDER BY INCKEYNO"),
                ElementsAre("K1|NULL|R1|G|2026-03-05|B|2|2.5|F1|NULL|ADMIN|2026-03-06 09:30:00",
                            "K1|Y1|R1|C|2026-03-06|D|1.5|1.5||7|ADMIN|2026-03-06 09:30:00"));
}

TEST_F(CellMovements, BalancesSumInMinusOutOverTheGivenFilters) {
    existing("K1", "R1", 'G', 8, 5);
    existing("K1", "R1", 'C', 3, 6);
    existing("K2", "R1", 'G', 4, 5);
    existing("K1", "R2", 'G', 1);
    // These 100 enter none of the sums below, not even the one without filters.
    existing("K1", "", 'G', 100);
    demo.execute("UPDATE TBLDEPHAR SET YAPKOD = 'Y1' WHERE STOKKODU = 'K2'");

    EXPECT_EQ(balance({}), 8 - 3 + 4 + 1);
    EXPECT_EQ(balance({}, CellDirection::picking), -(8 - 3 + 4 + 1));
    EXPECT_EQ(balance({.HucreKodu = "R1"}), 9);
    EXPECT_EQ(balance({.StokKodu = "K1", .HucreKodu = "R1"}), 5);
    EXPECT_EQ(balance({.StharInc = 5}), 12);
    EXPECT_EQ(balance({.YapKod = "Y1"}), 4);
    EXPECT_EQ(balance({.StokKodu = "K3"}), 0);
}

TEST_F(CellMovements, PlacingKeepsWithinTheLineQuantity) {
    switches.IrsKayit_Tutsun = true;
    existing("K1", "R2", 'G', 8, 5);
    THataForm collector;
    current->KavrinAppEnv = 1;
    const auto movement = [](double zod) {
        return CellMovement{.StokKodu = "K1", .HucreKodu = "R2", .ZodMiktar = zod, .StharInc = 5, .KalemMiktari = 10};
    };
    // Eight of the line's ten are placed already. 2.5 more would make 10.5 and is refused;
    // 2.000001 makes 10.000001 and passes, so a tiny excess is tolerated; after that 0.1 is too
    // much.
    EXPECT_FALSE(place(movement(2.5), &collector));
    EXPECT_TRUE(place(movement(2.000001), &collector));
    EXPECT_FALSE(place(movement(0.1), &collector));
    EXPECT_THAT(notices(collector), ElementsAre(message(2) + " : R2\r\n" + message(171), HasSubstr(message(171))));
    EXPECT_THAT(written(), ElementsAre("K1|R2|G|2.000001"));
}

TEST_F(CellMovements, PlacingChecksTheVolumeGroupAndTheCapacity) {
    switches.UrunHacimKontrolu = true;
    switches.KapasiteKontrolu = true;
    existing("K1", "R1", 'G', 8);
    // UrunHacimKontrol checks without writing, so R1 holds 8 of K1 in all the rounds: 8 + 2 just
    // fits the capacity of 10, 8 + 3 does not, and the reason names both figures.
    const struct {
        std::string stock;
        std::string cell;
        double zod;
        std::string refusal;
    } cases[] = {
        {"K1", "R1", 2, ""},
        {"K1", "R1", 3, message(172) + "\r\n" + message(173) + ":8\r\n" + message(174) + ":10\r\n"},
        {"K2", "R1", 10, ""}, // the balance is the stock's own
        {"K3", "R1", 1, message(170)},
        {"K3", "R2", 50, ""}, // its group has no volume row
    };
    for (const auto& [stock, cell, zod, refusal] : cases) {
        SCOPED_TRACE(stock + " " + cell + " " + std::to_string(zod));
        std::string reason;
        EXPECT_EQ(UrunHacimKontrol(switches, query, stock, cell, zod, reason), refusal.empty());
        EXPECT_EQ(reason, refusal);
    }
    EXPECT_TRUE(place({.StokKodu = "K1", .HucreKodu = "R1", .ZodMiktar = 2}));
    EXPECT_FALSE(place({.StokKodu = "K1", .HucreKodu = "R1", .ZodMiktar = 0.5}));
    EXPECT_EQ(takeLastPrompt(), message(172) + "\r\n" + message(173) + ":10\r\n" + message(174) + ":10\r\n");
    EXPECT_THAT(written(), ElementsAre("K1|R1|G|2"));
}

TEST_F(CellMovements, PlacingChecksTheGroupOfTheGoodsInTheCell) {
    switches.HucreMalGrubuKont = true;
    std::string reason;
    // No goods have been in R3 yet, so it takes K3, though the volume row of its group is for V1.
    EXPECT_TRUE(HucreMalGrubuKontrol(switches, query, "K3", "R3", 1, reason));
    existing("K3", "R3", 'G', 2);
    existing("K3", "R3", 'C', 2);
    // The 2 in and 2 out leave nothing in R3, yet K1 is refused: the movements on record, not the
    // balance, fix the cell's goods group. K3 may still come back.
    EXPECT_FALSE(HucreMalGrubuKontrol(switches, query, "K1", "R3", 1, reason));
    EXPECT_EQ(reason, message(170));
    EXPECT_TRUE(HucreMalGrubuKontrol(switches, query, "K3", "R3", 1, reason));

    switches.KapasiteKontrolu = true;
    existing("K1", "R1", 'G', 8);
    EXPECT_TRUE(HucreMalGrubuKontrol(switches, query, "K1", "R1", 2, reason));
    EXPECT_FALSE(HucreMalGrubuKontrol(switches, query, "K1", "R1", 3, reason));
    EXPECT_THAT(reason, HasSubstr(message(172)));
    // R2 has no capacity row, so nothing fits.
    existing("K1", "R2", 'G', 1);
    // K2 is of the same volume group as the K1 in R2, so it is the missing row that refuses it.
    // UrunHacimKontrol, by contrast, lets goods into a cell whose group has no row.
    EXPECT_FALSE(HucreMalGrubuKontrol(switches, query, "K2", "R2", 0.5, reason));
}

TEST_F(CellMovements, PickingWithTheBalanceEnforced) {
    switches.BakiyeZorlansin = true;
    existing("K1", "R1", 'G', 7);
    existing("K1", "R1", 'C', 2);
    // The balance is 7 - 2 = 5. Six are refused and the message ends in the 5 at hand, while
    // 5.000001 falls within the tolerance.
    EXPECT_FALSE(pick({.StokKodu = "K1", .HucreKodu = "R1", .ZodMiktar = 6}));
    EXPECT_EQ(takeLastPrompt(), message(221) + "\r\n" + message(222) + "5");
    EXPECT_TRUE(pick({.StokKodu = "K1", .HucreKodu = "R1", .ZodMiktar = 5.000001}));
    EXPECT_THAT(written(), ElementsAre("K1|R1|C|5.000001"));
}

TEST_F(CellMovements, PickingWithoutTheBalanceEnforcedWarnsOfTheShortfall) {
    existing("K1", "R1", 'G', 5);
    // Six out of 5 are written all the same; the figure in the warning is the shortfall, 1, and
    // not the balance.
    EXPECT_TRUE(pick({.StokKodu = "K1", .HucreKodu = "R1", .ZodMiktar = 6}));
    EXPECT_EQ(takeLastPrompt(), message(223) + "\r\n" + message(222) + "1");

    THataForm collector;
    current->KavrinAppEnv = 1;
    // The balance is -1 by now and the pick still goes through. With a collector and an unattended
    // session, the shortfall is not put among the notices.
    EXPECT_TRUE(pick({.StokKodu = "K1", .HucreKodu = "R1", .ZodMiktar = 6}, &collector));
    EXPECT_EQ(takeLastPrompt(), "");
    EXPECT_THAT(notices(collector), IsEmpty());
    EXPECT_THAT(written(), ElementsAre("K1|R1|C|6", "K1|R1|C|6"));
}

TEST_F(CellMovements, PickingKeepsWithinTheLineQuantity) {
    switches.IrsKayit_Tutsun = true;
    existing("K1", "R1", 'G', 9);
    existing("K1", "R1", 'C', 6, 5);
    const auto movement = [](double zod) {
        return CellMovement{.StokKodu = "K1", .HucreKodu = "R1", .ZodMiktar = zod, .StharInc = 5, .KalemMiktari = 8};
    };
    // R1 still holds 3, enough for the 2.5, so the refusal comes from the line: 6 + 2.5 exceeds 8,
    // while 6 + 2 meets it.
    EXPECT_FALSE(pick(movement(2.5)));
    EXPECT_EQ(takeLastPrompt(), message(171));
    EXPECT_TRUE(pick(movement(2)));
    EXPECT_THAT(written(), ElementsAre("K1|R1|C|2"));
}

// Nothing is refused without a word, and a database error reaches the collector or the caller.
TEST_F(CellMovements, EveryRefusalIsReported) {
    THataForm collector;
    current->KavrinAppEnv = 1;
    // A cell or stock code of blanks counts as missing, and the two have reasons of their own, 175
    // and 176.
    EXPECT_FALSE(place({.StokKodu = "K1", .HucreKodu = "  "}, &collector));
    EXPECT_FALSE(pick({.StokKodu = "K1", .HucreKodu = ""}, &collector));
    EXPECT_FALSE(pick({.StokKodu = " ", .HucreKodu = "R1"}, &collector));
    EXPECT_THAT(notices(collector),
                ElementsAre(HasSubstr(message(175)), HasSubstr(message(175)), message(2) + " : R1\r\n" + message(176)));

    collector.clear();
    switches.BakiyeZorlansin = true;
    // Without the view the balance cannot be read, and BakiyeZorlansin makes pick read it. With a
    // collector the error becomes a notice and a false result; without one, EDatabaseError goes on
    // to the caller.
    demo.execute("DROP VIEW DEPHAR");
    EXPECT_FALSE(pick({.StokKodu = "K1", .HucreKodu = "R1", .ZodMiktar = 1}, &collector));
    EXPECT_THAT(notices(collector), ElementsAre(testing::StartsWith(message(2) + " : R1\r\n")));
    EXPECT_THROW(place({.StokKodu = "K1", .HucreKodu = "R1", .ZodMiktar = 1}), EDatabaseError);
}

} // namespace
} // namespace talvoren::test
