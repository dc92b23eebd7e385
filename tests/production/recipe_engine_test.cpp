/*
 * Checks how a product's recipe is read and exploded, both through the engine and by calling the
 * procedure RECETEGETIR directly. ReceteGetir returns the lines of one product, or null where it
 * has no recipe, and a full explosion also keeps the lower levels for later calls. A work order
 * may carry its own copy of the recipe, in which a line is tied to its parent line by number and
 * not by product alone. A recipe that leads back into itself is refused, in the company's recipes
 * as in such a copy.
 */
#include "core/data/query.hpp"
#include "production/recipes/recipe_engine.hpp"
#include "production_fixture.hpp"

namespace talvoren::test {
namespace {

using testing::ElementsAre;
using RecipeEngine = ProductionTest;

// Turns null into an empty list, so a missing recipe fails a comparison instead of crashing the
// test.
std::vector<std::string> components(const RecipeItems* lines) {
    std::vector<std::string> codes;
    if (lines)
        for (const auto& line : *lines) codes.push_back(line->HamKodu);
    return codes;
}

TEST_F(RecipeEngine, OneCallExplodesEveryLevelOfAProduct) {
    // Values that differ from those of their neighbours, so that a line whose columns are read crosswise shows.
    demo.execute("UPDATE TBLSTOKURM SET MIKTARSABITLE = 'E', C_YEDEK1 = 'E', PLANLAMA_ORANI = 0.25, ONCELIK = 7,"
                 " GEC_SON_SETNO = 'r2' WHERE HAM_KODU = 'H1'\n"
                 "UPDATE TBLSTSABIT SET KILIT = 'E' WHERE STOK_KODU = 'H1'\n"
                 "UPDATE TBLESNSTMAS SET GIRIS_SERI = 'E' WHERE STOKKODU = 'H1'");
    TUretimReceteEngine engine{1, "", 'B', 'E', ""};
    // The product is asked for in lower case and found as P. The true asks for all the levels at
    // once.
    const auto* top = engine.ReceteGetir("p", "", 0, true);
    // The lines come by component code and not by operation: F belongs to operation 20 and still
    // stands first. The operation line KAYNAK is left out.
    ASSERT_THAT(components(top), ElementsAre("F", "H1", "Y"));
    const auto& steel = *(*top)[1];
    EXPECT_EQ(steel.MamulKodu, "P");
    EXPECT_EQ(steel.Miktar, 4);
    EXPECT_EQ(steel.FireMik, 0.1);
    EXPECT_EQ(steel.SabitFireMik, 1);
    EXPECT_EQ(steel.FormulToplami, 2);
    EXPECT_EQ(steel.AlisFiyat1, 2);
    EXPECT_EQ(steel.HamStokAdi, "Steel");
    EXPECT_EQ(steel.HamOlcuBr1, "KG");
    EXPECT_EQ(steel.MamulStokAdi, "Product");
    EXPECT_EQ(steel.DepoKodu, 3);
    EXPECT_EQ(steel.StokMaliyet, 'S');
    EXPECT_EQ(steel.AltPolitikaUsk, 'H');
    EXPECT_EQ(steel.OprBil, "B");
    EXPECT_FALSE(steel.Fiktif);
    EXPECT_EQ(steel.MamulOlcuBr1, "AD");
    // Written as 'r2' above: the set number is read in upper case.
    EXPECT_EQ(steel.GecSonSetNo, "R2");
    EXPECT_EQ(steel.PlanlamaOrani, 0.25);
    EXPECT_EQ(steel.Oncelik, 7);
    // The number is given out by the database, so it is looked up and not written down here.
    EXPECT_EQ(std::to_string(steel.IncKeyNo), demo.row("SELECT INCKEYNO FROM TBLSTOKURM WHERE HAM_KODU = 'H1'"));
    EXPECT_EQ(steel.ReceteId, 0);
    // Gathers the flags in one list so that the true ones have to sit in exactly these places; a
    // flag read from its neighbour's column would move one.
    const bool flags[]{steel.MiktarSabit, steel.priorityMayChange, steel.HamKilitli, steel.GirisSeri,
                       steel.CikisSeri,   steel.SeriGirOtomatik,   steel.HamMamulMu, steel.OtomatikUretim,
                       steel.IsEmriRec,   steel.CYedek2Hayir};
    EXPECT_THAT(flags, ElementsAre(true, true, true, true, false, false, false, false, false, true));
    // Compares the class of the object itself and not that of the pointer: the engine picks a
    // class for each line, here raw material for H1 and semi-finished for Y.
    EXPECT_EQ(typeid(steel), typeid(THammaddeRecete));
    EXPECT_EQ(typeid(*(*top)[2]), typeid(TYariMamulRecete));

    // The lower levels come from the same explosion: dropping the database shows that none is read again.
    demo.execute("DROP PROCEDURE RECETEGETIR");
    EXPECT_THAT(components(engine.ReceteGetir("Y", "", 0, true)), ElementsAre("H2", "Z"));
    const auto* part = engine.ReceteGetir("Z", "", 0, true);
    ASSERT_THAT(components(part), ElementsAre("H4"));
    EXPECT_EQ((*part)[0]->AltPolitikaUsk, 'C');
    EXPECT_EQ((*part)[0]->Oncelik, 2);
    // Lines of a fictitious product have classes of their own, and the one that stands for its
    // production names F as the product consumed.
    const auto* kit = engine.ReceteGetir("F", "", 0, false);
    ASSERT_THAT(components(kit), ElementsAre("H3", "URETIM"));
    EXPECT_EQ(typeid(*(*kit)[0]), typeid(TFiktifHammadde));
    EXPECT_EQ(typeid(*(*kit)[1]), typeid(TFiktifUretim));
    EXPECT_EQ((*kit)[1]->SarfedilenMamul, "F");
    // H1 is answered with null although the procedure is gone, so this too is known without going
    // back to the database.
    EXPECT_EQ(engine.ReceteGetir("H1", "", 0, false), nullptr);
    EXPECT_FALSE(engine.IsEmriRecetesi());
}

TEST_F(RecipeEngine, ItsSelectorsChooseTheKindOfLineAndTheDepth) {
    TXQuery query;
    // Appends the remaining arguments to a call for P and writes each row as product, component,
    // level and name.
    const auto read = [&](std::string_view arguments) {
        std::vector<std::string> lines;
        for (const auto& row : query.rows(trustedSql("--Select\r\nExec RECETEGETIR 'P',''," + std::string{arguments})))
            lines.push_back(row["MAMUL_KODU"].AsString() + ">" + row["HAM_KODU"].AsString() + ":" +
                            row["SEVIYE"].AsString() + ":" + row["H_STOK_ADI"].AsString());
        return lines;
    };
    // 'O' selects operations, whose name comes from the operation catalogue and not from an item
    // card.
    EXPECT_THAT(read("1,0,'','O','E','H',1,0,0"), ElementsAre("P>KAYNAK:1:Welding"));
    EXPECT_THAT(read("1,0,'','B','X','E',1,0,0"), ElementsAre("P>F:1:Kit", "P>H1:1:Steel", "P>Y:1:Semi"));
    // The first number is the level given to the top lines and the second how many levels to go
    // down: from 5, two levels give 5 and 6, so the H4 of Z at level 7 is missing. URETIM has no
    // card and therefore no name.
    EXPECT_THAT(read("5,2,'','B','E','H',1,0,0,0"),
                ElementsAre("F>H3:6:Screw", "F>URETIM:6:", "P>F:5:Kit", "P>H1:5:Steel", "P>Y:5:Semi", "Y>H2:6:Paint",
                            "Y>Z:6:Part"));
    // 'H' takes both kinds over all levels: four lines of P with its operation, two each of Y and
    // F, and one of Z.
    EXPECT_EQ(read("1,0,'','H','E','H',1,0,0").size(), 9U);
}

// A level's lines are found by their numbers, whatever lies between them: other products' lines, and a work order's
// copy whose numbers are the same.
TEST_F(RecipeEngine, AnExplosionTakesItsOwnLinesWhereverTheyLie) {
    // Gives Y a third line, H3, placed between two lines of Q and far from the first two of Y.
    demo.execute("INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, OPNO) VALUES ('Q', 'H2', 1, '10'),"
                 " ('Y', 'H3', 2, '10'), ('Q', 'H4', 1, '10')"
                 " INSERT INTO TBLISEMRIREC (ISEMRINO, MAMUL_KODU, HAM_KODU, MIKTAR, OPR_BIL) VALUES"
                 " ('W1', 'Y', 'A4', 1, 'B'), ('W1', 'Y', 'H1', 1, 'B'), ('W1', 'Y', 'H4', 1, 'B')");
    TXQuery query;
    std::vector<std::string> lines;
    for (const auto& row : query.rows(trustedSql("--Select\r\nExec RECETEGETIR 'Y','',1,0,'','B','X','E',1,0,0")))
        lines.push_back(row["HAM_KODU"].AsString() + ":" + row["MIKTAR"].AsString());
    // The quantities tell the lines apart: H2 with 3 belongs to Y, while Q has it with 1. A4, H1
    // and H4 would have come from the work order.
    EXPECT_THAT(lines, ElementsAre("H2:3", "H3:2", "Z:1"));
}

TEST_F(RecipeEngine, AProductWithoutARecipeHasNoLines) {
    TUretimReceteEngine engine{1, "", 'B', 'E', ""};
    // An item without a recipe and a code that does not exist are answered alike, with null and no
    // error.
    EXPECT_EQ(engine.ReceteGetir("H1", "", 0, true), nullptr);
    EXPECT_EQ(engine.ReceteGetir("NONE", "", 0, true), nullptr);
}

TEST_F(RecipeEngine, ARecipeThatContainsItselfIsRefusedWithTheWayRound) {
    // Closes a ring below P: P uses Y, Y uses Z and now Z uses Y.
    demo.execute("INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, OPNO) VALUES ('Z', 'Y', 1, '10')");
    TUretimReceteEngine engine{1, "", 'B', 'E', ""};
    try {
        engine.ReceteGetir("P", "", 0, true);
        ADD_FAILURE() << "no cycle found";
    } catch (const std::exception& failure) {
        // The message names the ring alone, from Y back to Y, without the P from which it was
        // reached.
        EXPECT_THAT(failure.what(), testing::HasSubstr("Reçete kendini içeriyor: Y > Z > Y"));
    }
}

TEST_F(RecipeEngine, AWorkOrdersCopyIsReadInPlaceOfTheRecipe) {
    // The second statement copies the number of the single row there is so far into the line of
    // H2, so it has to run before W2 is added. The row of W2 shows that another order's copy of P
    // is not mixed in.
    demo.execute(R"(
        INSERT INTO TBLISEMRIREC (ISEMRINO, UST_RECETE_ID, MAMUL_KODU, HAM_KODU, MIKTAR, OPNO, ALTERNATIF_POLITIKASI_USK,
                                  ONCELIK) VALUES ('W1', 0, 'P', 'Y', 2, '10', 'C', 3)
        INSERT INTO TBLISEMRIREC (ISEMRINO, UST_RECETE_ID, MAMUL_KODU, HAM_KODU, MIKTAR, OPNO)
            SELECT 'W1', INCKEYNO, 'Y', 'H2', 6, '10' FROM TBLISEMRIREC
        INSERT INTO TBLISEMRIREC (ISEMRINO, UST_RECETE_ID, MAMUL_KODU, HAM_KODU, MIKTAR, OPNO)
            VALUES ('W2', 0, 'P', 'H1', 1, '10'))");
    TUretimReceteEngine engine{1, "", 'B', 'E', "W1"};
    const auto* top = engine.ReceteGetir("P", "", 0, true);
    ASSERT_THAT(components(top), ElementsAre("Y"));
    const auto& semi = *(*top)[0];
    EXPECT_TRUE(engine.IsEmriRecetesi());
    EXPECT_TRUE(semi.IsEmriRecetesi);
    EXPECT_TRUE(semi.IsEmriRec);
    // The copy holds policy 'C' and priority 3, but neither is taken over: lines of a work order
    // come without a choice of alternatives. Y is not made automatically either, though its card
    // says so.
    EXPECT_EQ(semi.AltPolitikaUsk, 0);
    EXPECT_EQ(semi.Oncelik, 0);
    EXPECT_FALSE(semi.OtomatikUretilir());
    // In a copy the lines of Y are reached through the number of the line that uses it. Asked for
    // with 0, as a top product, Y has none.
    EXPECT_THAT(components(engine.ReceteGetir("Y", "", semi.ReceteId, false)), ElementsAre("H2"));
    EXPECT_EQ(engine.ReceteGetir("Y", "", 0, false), nullptr);

    // A work order number of blanks counts as none, so the company's own recipe is read.
    TUretimReceteEngine blanks{1, "", 'B', 'E', "   "};
    EXPECT_THAT(components(blanks.ReceteGetir("P", "", 0, true)), ElementsAre("F", "H1", "Y"));
    EXPECT_FALSE(blanks.IsEmriRecetesi());
}

TEST_F(RecipeEngine, AWorkOrdersCopyThatLeadsBackIntoItselfIsRefused) {
    // The updates tie the lines of Y and Z to each other. With rows numbered 1 to 3, the line of Y
    // (2) gets 3 as its parent and the line of Z (3) gets 2, while that of P keeps 0.
    demo.execute(R"(
        INSERT INTO TBLISEMRIREC (ISEMRINO, UST_RECETE_ID, MAMUL_KODU, HAM_KODU, MIKTAR, OPNO)
            VALUES ('W1', 0, 'P', 'Y', 2, '10'), ('W1', 0, 'Y', 'Z', 1, '10'), ('W1', 0, 'Z', 'Y', 1, '10')
        UPDATE TBLISEMRIREC SET UST_RECETE_ID = INCKEYNO - 1 WHERE MAMUL_KODU <> 'P'
        UPDATE TBLISEMRIREC SET UST_RECETE_ID = INCKEYNO + 1 WHERE MAMUL_KODU = 'Y')");
    TUretimReceteEngine engine{1, "", 'B', 'E', "W1"};
    // EXPECT_THROW checks just the type, so the text is compared inside and the exception thrown
    // on; without the rethrow it would see none.
    EXPECT_THROW(
        try { engine.ReceteGetir("P", "", 0, true); } catch (const EKavrinWarning& refusal) {
            EXPECT_STREQ(refusal.what(), "Reçete kendini içeriyor: Y > Z > Y");
            throw;
        },
        EKavrinWarning);
}

} // namespace
} // namespace talvoren::test
