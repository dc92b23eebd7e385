/*
 * Checks the arithmetic of recipe lines and of a run's product, and which class the factory gives
 * a copied line. A test sets fields directly, then calls a calculating method, which stores its
 * result in other fields of the same object. Quantities have to be settled before costs, because
 * the costs are weighted by them. Most tests start from line(), whose need is five times the
 * quantity given.
 */
#include "platform/base/errors.hpp"
#include "production/recipes/recipe_items.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

/// A line of a recipe whose formula total is 2, run for 10 of its product.
template <typename Item>
Item line(double quantity, double fixedScrap = 0) {
    Item item;
    item.Miktar = quantity;
    item.SabitFireMik = fixedScrap;
    item.FormulToplami = 2;
    item.UretimMiktari = 10;
    // The need is quantity x run / formula total, so 3 gives 3 x 10 / 2 = 15. It is stored, so a
    // test that changes a field later has to call this again.
    item.GerekenMiktarHesapla();
    return item;
}

TEST(RecipeItems, TheNeedGrowsWithTheRunUnlessItIsFixed) {
    auto scaled = line<THammaddeRecete>(3, 1);
    EXPECT_DOUBLE_EQ(scaled.GerekenMiktar, 15);
    // Fixed scrap is not part of the need but leaves the stock with it: -(15 + 1).
    EXPECT_DOUBLE_EQ(scaled.StokEtkisi(), -16);
    EXPECT_DOUBLE_EQ(scaled.BakiyeEtkisi(), -16);
    scaled.MiktarSabit = true;
    // With MiktarSabit set neither the run nor the formula total counts; scaling would give 3 x
    // 500 / 2 = 750.
    scaled.UretimMiktari = 500;
    scaled.GerekenMiktarHesapla();
    EXPECT_DOUBLE_EQ(scaled.GerekenMiktar, 3);

    auto withoutBase = line<THammaddeRecete>(3);
    withoutBase.FormulToplami = 0;
    EXPECT_THROW(withoutBase.GerekenMiktarHesapla(), EZeroDivide);
}

TEST(RecipeItems, ScrapOfOneOrMoreIsAQuantityPerLine) {
    struct Case {
        double scrap;
        bool control;
        double rate;
    };
    // A scrap below 1 is the rate itself unless control is set. Otherwise it is a quantity,
    // divided by the line's 4: 0.1 / 4 = 0.025 and 2 / 4 = 0.5.
    for (const auto [scrap, control, rate] : {Case{0.1, false, 0.1}, Case{0.1, true, 0.025}, Case{2, false, 0.5}}) {
        auto item = line<THammaddeRecete>(4, 1);
        item.FireMik = scrap;
        item.FireOraniHesapla(true, control);
        EXPECT_DOUBLE_EQ(item.FireOrani, rate) << scrap;
        EXPECT_DOUBLE_EQ(item.FireMiktari(), 20 * rate + 1) << scrap;
        EXPECT_DOUBLE_EQ(item.FiresizMiktar(), (1 - rate) * 20) << scrap;
    }
}

TEST(RecipeItems, ASemiFinishedProductIsMadeAsFarAsItsStockFallsShort) {
    auto item = line<TYariMamulRecete>(2, 1);
    item.OtomatikUretim = true;
    item.BakiyeAta(4);
    // The need of 10 and the fixed scrap of 1 come on top of the balance of 4.
    EXPECT_DOUBLE_EQ(item.ToplamIhtiyac, 15);
    // The first argument decides whether stock counts: true leaves 11 - 4 = 7 to make, false makes
    // the full 11.
    item.UretilecekMiktarHesapla(true, false, 4);
    EXPECT_DOUBLE_EQ(item.UretilecekMiktar, 7);
    EXPECT_DOUBLE_EQ(item.StokEtkisi(), -4);
    // Fixed scrap is left out here: 10 needed less 7 made, where the stock effect above is 7 - 11.
    EXPECT_DOUBLE_EQ(item.TuketimMiktari(), 3);
    item.UretilecekMiktarHesapla(false, false, 4);
    EXPECT_DOUBLE_EQ(item.UretilecekMiktar, 11);
    // Stock beyond the need gives 0, not 11 - 40 = -29.
    item.UretilecekMiktarHesapla(true, false, 40);
    EXPECT_DOUBLE_EQ(item.UretilecekMiktar, 0);
    // A stock of 0.7 less 0.4 covers a need of 0.3: nothing is left to make, not a binary trace.
    auto covered = line<TYariMamulRecete>(2);
    covered.OtomatikUretim = true;
    covered.GerekenMiktar = 0.3;
    covered.UretilecekMiktarHesapla(true, false, 0.7 - 0.4);
    EXPECT_EQ(covered.UretilecekMiktar, 0);
    EXPECT_TRUE(item.OtomatikUretilir());
    item.IsEmriRecetesi = true;
    EXPECT_FALSE(item.OtomatikUretilir());
    EXPECT_THROW((void)item.BakiyeEtkisi(), Exception);
}

TEST(RecipeItems, ASemiFinishedCostIsTheStockAndTheProductionEachByItsShareOfTheNeed) {
    // Need 10, of which 8 are produced at 8 and 2 come from stock at 5.
    auto item = line<TYariMamulRecete>(2);
    item.OtomatikUretim = true;
    item.UretilecekMiktar = 8;
    item.BirimMaliyet = 5;
    // BirimMaliyet is both input and result: the stock price of 5 before the call, the weighted
    // mean of 7.4 after it.
    item.MaliyetUygula(8);
    EXPECT_DOUBLE_EQ(item.BirimMaliyet, (2 * 5 + 8 * 8) / 10.0);
    EXPECT_DOUBLE_EQ(item.UretimBirimMaliyeti, 8);
    EXPECT_DOUBLE_EQ(item.MamulBirimMaliyet, 2 * 7.4 / 2);
    // Only the 8 produced at 8 are counted; with the 2 from stock it would be 74.
    EXPECT_DOUBLE_EQ(item.Tutar(), 64);

    auto bought = line<TYariMamulRecete>(2);
    bought.BirimMaliyet = 5;
    // Without OtomatikUretim and with nothing to produce there is no mean: the price passed in
    // replaces the 5.
    bought.MaliyetUygula(8);
    EXPECT_DOUBLE_EQ(bought.BirimMaliyet, 8);
}

TEST(RecipeItems, AComponentCostsItsShareOfOneUnitOfTheProduct) {
    auto raw = line<THammaddeRecete>(3, 1);
    raw.BirimMaliyet = 4;
    raw.MaliyetUygula(0);
    // 3 for each 2 products and the run's 1 of fixed scrap over its 10: what the run consumes for one.
    EXPECT_DOUBLE_EQ(raw.MamulBirimMaliyet, (3.0 / 2 + 1.0 / 10) * 4);
    EXPECT_DOUBLE_EQ(raw.Tutar(), 16 * 4);
    // A price of 0 has to clear the 6.4 that the first call stored.
    raw.BirimMaliyet = 0;
    raw.MaliyetUygula(0);
    EXPECT_DOUBLE_EQ(raw.MamulBirimMaliyet, 0);
}

TEST(RecipeItems, AnAlternativeCostsWhatItsRunQuantityAndFixedScrapCostPerProducedUnit) {
    // 15 for the run and 1 of fixed scrap at 4 each make 64 for 10 products.
    auto raw = line<TAlternativeHammadde>(3, 1);
    raw.BirimMaliyet = 4;
    raw.MaliyetUygula(0);
    EXPECT_DOUBLE_EQ(raw.MamulBirimMaliyet, 6.4);

    auto produced = line<TAlternativeYariMamul>(3, 1);
    produced.BirimMaliyet = 4;
    produced.MaliyetUygula(4);
    EXPECT_DOUBLE_EQ(produced.MamulBirimMaliyet, 6.4);

    auto fromStock = line<TAltBakiyeHammade>(3, 1);
    fromStock.BirimMaliyet = 4;
    fromStock.MaliyetUygula(0);
    // This class leaves fixed scrap out of the cost: 15 x 4 / 10 = 6.
    EXPECT_DOUBLE_EQ(fromStock.MamulBirimMaliyet, 6);
}

TEST(RecipeItems, AFictitiousProductionLineMakesItsProductAndGathersTheCostsOfItsComponents) {
    RecipeItems list;
    for (const auto* code : {"URETIM", "URETIM "}) {
        auto production = std::make_unique<TFiktifUretim>(line<TFiktifUretim>(2));
        production->HamKodu = code;
        production->SarfedilenMamul = "F";
        production->FireMik = 0.5;
        list.push_back(std::move(production));
    }
    list[1]->SarfedilenMamul = "G";
    auto& production = static_cast<TFiktifUretim&>(*list[0]);
    // The line makes 2 x 10 = 20, with no division by the formula total. A true second argument
    // takes off the scrap of 0.5 x 10 = 5.
    production.UretilecekMiktarHesapla(false, true, 0);
    EXPECT_DOUBLE_EQ(production.UretilecekMiktar, 15);
    production.UretilecekMiktarHesapla(false, false, 0);
    EXPECT_DOUBLE_EQ(production.UretilecekMiktar, 20);
    auto hundredths = line<TFiktifUretim>(0.28);
    hundredths.UretimMiktari = 25;
    hundredths.UretilecekMiktarHesapla(false, false, 0);
    // In doubles 0.28 x 25 comes out slightly above 7, so this exact comparison fails for a plain
    // multiplication.
    EXPECT_EQ(hundredths.UretilecekMiktar, 7) << "0.28 for each of 25, in decimals";
    EXPECT_DOUBLE_EQ(production.UretimZodMiktari(), 15);
    EXPECT_DOUBLE_EQ(production.UretimFireMiktari(), 5);
    EXPECT_DOUBLE_EQ(production.StokEtkisi(), 20);
    production.BakiyeAta(3);
    EXPECT_DOUBLE_EQ(production.ToplamIhtiyac, 3);

    auto component = line<TFiktifHammadde>(1);
    component.SarfedilenMamul = "F";
    component.BirimMaliyet = 2.5;
    // Each call adds 5 x 2.5 / 20 = 0.625 to the line with the same SarfedilenMamul. The 20 must
    // therefore be calculated first, and a repeated call counts the component again.
    component.FiktifMaliyetAktar(list);
    component.FiktifMaliyetAktar(list);
    // Twice 5 at 2.5 for the 20 that the line makes: what the components consume, not the sum of their prices.
    EXPECT_DOUBLE_EQ(production.FiktifBirimMaliyet, 1.25);
    EXPECT_DOUBLE_EQ(list[1]->FiktifBirimMaliyet, 0);
    EXPECT_DOUBLE_EQ(production.Tutar(), (5 + 20) * 1.25);
}

TEST(RecipeItems, TheProductOfARun) {
    TMamulRecete product{.BirimMaliyet = 100, .Miktar = 10, .Fire = 2};
    product.BakiyeGuncelle(5);
    // 5 + 10 - 2: the scrap comes off the balance even while FireDus is false, unlike in
    // GirisMiktari.
    EXPECT_DOUBLE_EQ(product.Bakiye, 13);
    EXPECT_DOUBLE_EQ(product.GirisMiktari(), 10);
    product.FireDus = true;
    EXPECT_DOUBLE_EQ(product.GirisMiktari(), 8);
    product.EkMaliyetUygula(false, 0, 0);
    EXPECT_DOUBLE_EQ(product.BirimMaliyet, 100);
    product.EkMaliyetUygula(false, 10, 5);
    EXPECT_DOUBLE_EQ(product.BirimMaliyet, 115);
    // The method changes the price in place, so it is put back first. The flag compounds the
    // rates, 100 x 1.10 x 1.05 = 115.5, instead of adding them to 15 percent.
    product.BirimMaliyet = 100;
    product.EkMaliyetUygula(true, 10, 5);
    EXPECT_DOUBLE_EQ(product.BirimMaliyet, 115.5);
    EXPECT_DOUBLE_EQ(product.Tutar(), 1155);
}

TEST(RecipeItems, ACopyIsOfTheClassOfItsLine) {
    struct Case {
        bool fictitious, product, automatic;
        const char* component;
        const std::type_info& copy;
        const std::type_info& alternative;
    };
    const Case cases[] = {
        {false, false, false, "H", typeid(THammaddeRecete), typeid(TAlternativeHammadde)},
        {false, true, false, "H", typeid(THammaddeRecete), typeid(TAlternativeHammadde)},
        {false, true, true, "H", typeid(TYariMamulRecete), typeid(TAlternativeYariMamul)},
        {true, true, true, "H", typeid(TFiktifYariMamul), typeid(TAlternativeYariMamul)},
        {true, false, false, "H", typeid(TFiktifHammadde), typeid(TAlternativeHammadde)},
        {true, false, false, "URETIM", typeid(TFiktifUretim), typeid(TAlternativeHammadde)},
    };
    for (const auto& item : cases) {
        THammaddeRecete original;
        original.Fiktif = item.fictitious;
        original.HamMamulMu = item.product;
        original.OtomatikUretim = item.automatic;
        original.HamKodu = item.component;
        // The original is a THammaddeRecete in each case, so the class follows from its flags and
        // code. HamMamulMu has an effect only together with OtomatikUretim.
        const auto copy = TReceteFactory::UretimKalemiKopyasi(original, false);
        EXPECT_EQ(typeid(*copy), item.copy) << item.fictitious << item.product << item.automatic << item.component;
        const auto alternative = TReceteFactory::AlternatifKalemi(original, false);
        EXPECT_EQ(typeid(*alternative), item.alternative) << item.product << item.automatic;
        original.AltPolitikaUsk = 'B';
        const auto fromStock = TReceteFactory::AlternatifKalemi(original, false);
        EXPECT_EQ(typeid(*fromStock),
                  item.automatic && item.product ? typeid(TAltBakiyeYariMamul) : typeid(TAltBakiyeHammade));
    }
}

} // namespace
} // namespace talvoren
