#include "platform/automation/failure.hpp"
#include "platform/base/errors.hpp"
#include "production/recipes/recipe_reader.hpp"
#include "production_fixture.hpp"

namespace talvoren::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A line of the output: its component, its parent, its need, what is produced of it, its group and its parent's.
struct Posted {
    std::string component, parent;
    double need, produced;
    std::int32_t group, parentGroup;
    bool operator==(const Posted&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Posted& line) {
        return out << line.component << " of " << line.parent << ": " << line.need << " produced " << line.produced
                   << " group " << line.group << " in " << line.parentGroup;
    }
};

class RecipeReader : public ProductionTest {
protected:
    RecipeReader() {
        demo.execute(R"(
            INSERT INTO TBLSTOKDP (DEPO_KODU, SUBE_KODU) VALUES (1, 0)
            INSERT INTO TBLSTSABITEK (STOK_KODU) VALUES ('P'), ('Y'), ('Z'), ('F'), ('H1'), ('H2'), ('H3'), ('H4'), ('A4')
            INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,
                                  STHAR_NF) VALUES ('Y', 0, 1, '2026-01-10', 'G', 'L', 4, 6))");
        run.MamulKodu = "P";
        run.Miktar = 10;
        run.Depo = 1;
        run.GirisDepo = 1;
        run.OtoYmamStokKullan = true;
        run.Tarih = DateTime::of(2026, 3, 1);
    }

    static std::vector<Posted> posted(const RecipeItems& items) {
        std::vector<Posted> lines;
        for (const auto& item : items)
            lines.push_back({item->HamKodu, item->MamulKodu, item->GerekenMiktar, item->UretilecekMiktar,
                             item->UretimSiraNo, item->UstSeviye});
        return lines;
    }

    TProductionParam run;
};

TEST_F(RecipeReader, ARunOfTenOfTheFourLevelProductPostsEachLineScaledReplacedAndProducedFirst) {
    demo.execute("UPDATE TBLSTSABIT SET GIRIS_SERI = 'E' WHERE STOK_KODU = 'P'");
    TUretimReceteGetir reader{run};
    const auto items = reader.Getir();
    // P makes 2: 20 H1, 10 Y (4 in stock, so 6 produced), 5 F. Y's run of 6 needs 18 H2 and 6 Z, all produced; Z's
    // run of 6 needs 30 H4, for which A4 comes first by priority, 10 for each 5.
    EXPECT_THAT(posted(items), ElementsAre(Posted{"F", "P", 5, 0, 0, 1}, Posted{"H1", "P", 20, 0, 0, 1},
                                           Posted{"H2", "Y", 18, 0, 0, 2}, Posted{"A4", "Z", 60, 0, 0, 3},
                                           Posted{"Z", "Y", 6, 6, 3, 2}, Posted{"Y", "P", 10, 6, 2, 1}));
    const auto& steel = *items[1];
    EXPECT_DOUBLE_EQ(steel.ToplamTuketim(), 21); // and 1 of fixed scrap
    EXPECT_EQ(typeid(*items[3]), typeid(TAlternativeHammadde));
    EXPECT_EQ(items[3]->Seviye, 3);

    // At purchase prices: A4 60 x 1.5 for 6 Z is 15 a Z; H2 3 x 3 = 9 and a Z make a Y 24; 4 Y from stock at 6 and 6
    // made at 24 average 16.8. A P takes 4 / 2 of H1 and 1 / 10 of the run's fixed scrap, at 2: 4.2, and 2 / 2
    // Y at 16.8: 21, which is what the run consumes for each P.
    EXPECT_DOUBLE_EQ(items[3]->MamulBirimMaliyet, 15);
    EXPECT_DOUBLE_EQ(items[4]->BirimMaliyet, 15);
    EXPECT_DOUBLE_EQ(items[5]->BirimMaliyet, 16.8);
    EXPECT_DOUBLE_EQ(steel.MamulBirimMaliyet, 4.2);
    const auto& product = reader.Mamul();
    EXPECT_EQ(product.MamulKodu, "P");
    EXPECT_DOUBLE_EQ(product.BirimMaliyet, 21);
    EXPECT_DOUBLE_EQ(product.Miktar, 10);
    EXPECT_DOUBLE_EQ(product.Bakiye, 10);
    EXPECT_EQ(product.OlcuBr1, "AD");
    EXPECT_TRUE(product.GirisSeri);
    EXPECT_FALSE(product.SeriGirOtomatik);

    // The balances follow the lines: Y's stock is used, and the run's quantity is as it was.
    EXPECT_DOUBLE_EQ(items[5]->Bakiye, 0);
    EXPECT_DOUBLE_EQ(run.Miktar, 10);
}

TEST_F(RecipeReader, ALineAfterANestedSemiFinishedOneIsScaledByItsOwnParentsRun) {
    demo.execute("INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, OPNO) VALUES ('P', 'ZH', 1, '10'), "
                 "('Y', 'ZH', 1, '10')\nINSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI) VALUES ('ZH', 'Glue')");
    TUretimReceteGetir reader{run};
    const auto lines = posted(reader.Getir());
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[5], (Posted{"ZH", "Y", 6, 0, 0, 2}));
    EXPECT_EQ(lines[7], (Posted{"ZH", "P", 5, 0, 0, 1}));
}

TEST_F(RecipeReader, ASemiFinishedComponentThatItsStockCoversIsNotProduced) {
    demo.execute("INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR,"
                 " STHAR_GCMIK, STHAR_NF) VALUES ('Y', 0, 1, '2026-01-11', 'G', 'L', 6, 6)");
    TUretimReceteGetir reader{run};
    EXPECT_THAT(posted(reader.Getir()), ElementsAre(Posted{"F", "P", 5, 0, 0, 1}, Posted{"H1", "P", 20, 0, 0, 1},
                                                    Posted{"Y", "P", 10, 0, 0, 1}));
    EXPECT_DOUBLE_EQ(reader.Mamul().BirimMaliyet, 4.2 + 6);
}

TEST_F(RecipeReader, AProductWithoutARecipeIsRefusedAndLeavesNoProductOfAnEarlierRow) {
    TUretimReceteGetir reader{run};
    reader.Getir();
    run.MamulKodu = "H1";
    try {
        reader.Getir();
        FAIL() << "produced without a recipe";
    } catch (const ReportedError& error) {
        EXPECT_EQ(error.report().code, 700);
        EXPECT_EQ(error.report().detail, "H1");
    }
}

TEST_F(RecipeReader, AnAlternativeThatLeadsBackIntoTheRecipeIsRefusedWithTheWayRound) {
    demo.execute("UPDATE TBLSTOKURMALT SET ALTKODU = 'Y'");
    TUretimReceteGetir reader{run};
    try {
        reader.Getir();
        FAIL() << "exploded a recipe that contains itself";
    } catch (const EKavrinWarning& warning) {
        EXPECT_THAT(warning.what(), HasSubstr("Y > Z > Y"));
    }
}

TEST_F(RecipeReader, ALineThatKeepsAWarehouseThatDoesNotExistIsToldWhereTheCompanyKeepsWarehouses) {
    // H1 keeps warehouse 3; the others keep none, and so take the run's 1.
    std::vector<std::string> told;
    const auto explode = [&] {
        TUretimReceteGetir reader{run};
        reader.DepoOlayi = [&](const TUretimRecete& K) {
            told.push_back(K.HamKodu + " in " + std::to_string(K.DepoKodu));
        };
        reader.Getir();
    };
    run.KalemDeposu = true;
    explode();
    EXPECT_THAT(told, testing::IsEmpty());
    current->LocalDepo = true;
    explode();
    EXPECT_THAT(told, ElementsAre("H1 in 3"));
    demo.execute("INSERT INTO TBLSTOKDP (DEPO_KODU, SUBE_KODU) VALUES (3, 0)");
    explode();
    EXPECT_THAT(told, ElementsAre("H1 in 3"));
}

TEST_F(RecipeReader, ALockedComponentStopsTheRunWhereLocksAreChecked) {
    demo.execute("UPDATE TBLSTSABIT SET KILIT = 'E' WHERE STOK_KODU = 'H1'");
    TUretimReceteGetir unchecked{run};
    EXPECT_EQ(unchecked.Getir().size(), 6u);
    current->CustomPrm.Add("URETIM", "KILITLISTOKURETME", "");
    TUretimReceteGetir reader{run};
    EXPECT_THROW(reader.Getir(), EKavrinWarning);
    std::string locked;
    reader.KilitliStokOlayi = [&](const TUretimRecete& K) { locked = K.HamKodu; };
    EXPECT_THROW(reader.Getir(), EAbort);
    EXPECT_EQ(locked, "H1");
}

} // namespace
} // namespace talvoren::test
