/*
 * Checks how TIsEmriRecEngine copies a product's recipe into TBLISEMRIREC for a work order. The
 * tests build the copy for W1 from the fixture's recipes and compare its rows, as a tree or
 * flattened to a single level. They also cover where the single-level choice comes from, an item
 * without a recipe and a recipe that runs in a circle.
 */
#include "platform/base/errors.hpp"
#include "production/work_orders/recipe_tree.hpp"
#include "production_fixture.hpp"

namespace talvoren::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WorkOrderRecipe : public ProductionTest {
protected:
    void build(const std::string& product, const std::string& singleLevel) {
        const TIsemriRecParams params{
            .IsEmriNo = "W1", .StokKodu = product, .RevNo = "", .TekSeviyeSaklaMetni = singleLevel};
        // The engine takes a pointer to the parameters, so they are declared first and outlive it.
        TIsEmriRecEngine engine{&params};
        engine.ReceteAgaciOlustur();
    }

    // The second column refers to the first: in 7|6|Z|H4 the parent is row 6, the one that brought
    // Z in.
    std::vector<std::string> copy() {
        return demo.rows("SELECT INCKEYNO, UST_RECETE_ID, MAMUL_KODU, HAM_KODU, MIKTAR, OPNO FROM TBLISEMRIREC"
                         " WHERE ISEMRINO = 'W1' ORDER BY INCKEYNO");
    }
};

TEST_F(WorkOrderRecipe, EveryLevelMadeOnTheWayIsCopiedUnderTheRowOfItsComponent) {
    build("P", "H");
    // Y and Z are produced on their own when consumed; F is a product, but not one made on the way.
    EXPECT_THAT(copy(), ElementsAre("1|0|P|F|1|20", "2|0|P|H1|4|10", "3|0|P|KAYNAK|1|30", "4|0|P|Y|2|10",
                                    "5|4|Y|H2|3|10", "6|4|Y|Z|1|10", "7|6|Z|H4|5|10"));
}

TEST_F(WorkOrderRecipe, ASingleLevelCopyFlattensWhatIsMadeOnTheWayIntoTheProductAndNumbersIt) {
    build("P", "e");
    // Y and Z have no rows here. Their materials H2 and H4 hang directly under P, and a running
    // number replaces the operation numbers.
    EXPECT_THAT(copy(), ElementsAre("1|0|P|F|1|0001", "2|0|P|H1|4|0002", "3|0|P|KAYNAK|1|0003", "4|0|P|H2|3|0004",
                                    "5|0|P|H4|5|0005"));
}

TEST_F(WorkOrderRecipe, TheProductionParametersDecideWhenTheCallerDoesNot) {
    const auto singleLevel = [](const std::string& given) {
        const TIsemriRecParams params{.TekSeviyeSaklaMetni = given};
        return TIsEmriRecEngine{&params}.TekSeviyeSakla();
    };
    EXPECT_FALSE(singleLevel(""));
    demo.execute("UPDATE TBLURMPAR SET REC_TEKSEVIYE_SAKLA = 'E'");
    EXPECT_TRUE(singleLevel(""));
    EXPECT_FALSE(singleLevel("h"));
    EXPECT_TRUE(singleLevel("E"));
}

TEST_F(WorkOrderRecipe, AnItemWithoutARecipeGetsNoCopy) {
    build("H1", "H");
    EXPECT_THAT(copy(), testing::IsEmpty());
}

TEST_F(WorkOrderRecipe, ARecipeThatContainsItselfIsRefusedWithTheWayRound) {
    // Y already consumes Z, so this row closes the circle two levels below P.
    demo.execute("INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, OPNO) VALUES ('Z', 'Y', 1, '10')");
    try {
        build("P", "H");
        ADD_FAILURE() << "a cycle was copied";
    } catch (const Exception& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr("Y > Z > Y"));
    }
}

} // namespace
} // namespace talvoren::test
