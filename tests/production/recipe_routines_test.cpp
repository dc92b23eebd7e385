/*
 * Checks the routines that read recipes from the database, copy them to work orders, search them
 * for a component, number production slips and mark items as products or components. Each database
 * test changes the fixture's tables through demo, calls a routine and compares the rows or text
 * that come back. Rows stay in the tables within a test, so later steps build on earlier ones and
 * their order matters. The two number helpers at the top work on text alone.
 */
#include "core/data/query.hpp"
#include "production/recipes/recipe_routines.hpp"
#include "production_fixture.hpp"

#include <set>
#include <tuple>

namespace talvoren::test {
namespace {

using testing::ElementsAre;

// Only digits at the very end count, so "7A" and "AB" come back unchanged. A carry past the width
// makes the text longer, as in "X9" to "X10".
TEST(NumberHelpers, SayiArtirCountsUpTheTrailingDigitsAtTheirWidth) {
    const std::pair<std::string, std::string> cases[] = {
        {"AB0000000000041", "AB0000000000042"},
        {"0009", "0010"},
        {"X9", "X10"},
        {"999", "1000"},
        {"AB", "AB"},
        {"", ""},
        {"7A", "7A"},
        // Far beyond 64 bits: the digits are counted as text.
        {"123456789012345678901234567899", "123456789012345678901234567900"}};
    for (const auto& [given, expected] : cases) EXPECT_EQ(SayiArtir(given), expected) << given;
}

// Shorter numbers are padded to four digits and wider ones keep their width. Blank or non-numeric
// text starts over at 0001.
TEST(NumberHelpers, SiraKoduArtirGivesTheNextCodeOfAtLeastFourDigits) {
    const std::pair<std::string, std::string> cases[] = {{"0009", "0010"},  {"000123", "000124"}, {"12", "0013"},
                                                         {"9999", "10000"}, {"", "0001"},         {"   ", "0001"},
                                                         {"AB", "0001"},    {"ABCD", "0001"}};
    for (const auto& [given, expected] : cases) EXPECT_EQ(SiraKoduArtir(given), expected) << given;
}

class RecipeRoutines : public ProductionTest {
protected:
    std::vector<std::string> lines(const RecipeLineSelection& selection) {
        TXQuery query;
        std::vector<std::string> found;
        // Rows are kept in the order the query returns them, so ElementsAre on the result also
        // checks the sorting.
        for (const auto& row : query.rows(ReceteSatirlariSorgusu(query, selection)))
            found.push_back(row["HAM_KODU"].AsString() + ":" + row["MIKTAR"].AsString() + ":" + row["OPNO"].AsString());
        return found;
    }

    std::string nextSlip(const std::string& prefix) {
        TXQuery query;
        // This only reads: until a slip is saved under the number, the next call gives the same
        // one.
        return SonrakiUretimFisNo(prefix, query).FisNo;
    }

    /// Draws a number and saves a slip under it, as production does.
    std::string drawSlip(const std::string& prefix) {
        auto number = nextSlip(prefix);
        demo.execute("INSERT INTO TBLSTOKURS (URETSON_FISNO) VALUES ('" + number + "')");
        return number;
    }

    /// A configuration of P whose group may replace H1 by H3 and adds 4 A4 at the top.
    int configureP() {
        demo.execute(R"(
            INSERT INTO TBLCONFIGMAS (BAZ_MAMUL_KODU) VALUES ('P')
            INSERT INTO TBLCONFIGURUNGRUP (GRUP_KODU) VALUES ('METAL')
            INSERT INTO TBLCONFIGURUNGRUPMAMULBAGLANTI (URUNGRUBU_ID, STOKKODU) VALUES (1, 'P')
            INSERT INTO TBLCONFIGTRA (CONFIGMAS_ID, TIP, MAMUL_KODU, HAM_KODU, ESKI_HAM_KODU, YENI_HAM_KODU,
                                      YENI_MIKTAR) VALUES
                (1, 'DEG', 'P', 'H1', 'H1', 'H3', 0), (1, 'EKP', 'P', NULL, NULL, 'A4', 4))");
        // The inserted rows refer to the configuration and the group as 1, so this relies on both
        // tables being empty before and is good for one call per test.
        return 1;
    }
};

TEST_F(RecipeRoutines, OneLevelOfARecipeIsItsComponentsOrWithItsOperationsInTheOrderAsked) {
    EXPECT_THAT(lines({.MamulKodu = "P"}), ElementsAre("F:1:20", "H1:4:10", "Y:2:10"));
    // H1 and Y share operation 10, so sorting by OPNO does not settle which of them comes first.
    EXPECT_THAT(lines({.MamulKodu = "P", .OperasyonlarDahil = true, .OpNoSirali = true}),
                testing::UnorderedElementsAre("F:1:20", "H1:4:10", "Y:2:10", "KAYNAK:1:30"));
    // The operation's name is found through OPKODU, so the line needs that code before OPISIM can
    // be "Welding".
    demo.execute("UPDATE TBLSTOKURM SET OPKODU = 'KAYNAK' WHERE HAM_KODU = 'KAYNAK'");
    TXQuery query;
    const auto named = ReceteSatirlariSorgusu(
        query, {.MamulKodu = "P", .OperasyonAdlari = true, .OperasyonlarDahil = true, .OpNoSirali = true});
    std::vector<std::string> order;
    for (const auto& row : query.rows(named)) order.push_back(row["OPNO"].AsString() + row["OPISIM"].AsString());
    EXPECT_EQ(order.back(), "30Welding");
    EXPECT_THAT(lines({.MamulKodu = "Y"}), ElementsAre("H2:3:10", "Z:1:10"));
}

TEST_F(RecipeRoutines, ARevisionsReflectionBringsItsLinesIntoForce) {
    // H2 gives way to H3 from set 5 on. Revision 3 is reflected before that and still sees H2;
    // revision 7, or no revision at all, sees H3.
    demo.execute(R"(
        UPDATE TBLSTOKURM SET SETNO = '00000001' WHERE MAMUL_KODU = 'Y'
        UPDATE TBLSTOKURM SET GEC_FLAG = 1, GEC_SON_SETNO = '00000005' WHERE MAMUL_KODU = 'Y' AND HAM_KODU = 'H2'
        INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, OPNO, SETNO) VALUES ('Y', 'H3', 6, '10', '00000005')
        INSERT INTO TBLREVYANSNO (REVNO, YANSITMANO, KULAMAC) VALUES ('00000003', '00000003', 'R'),
                                                                     ('00000007', '00000007', 'R'))");
    EXPECT_THAT(lines({.MamulKodu = "Y"}), ElementsAre("H3:6:10", "Z:1:10"));
    EXPECT_THAT(lines({.MamulKodu = "Y", .RevNo = "00000003"}), ElementsAre("H2:3:10", "Z:1:10"));
    EXPECT_THAT(lines({.MamulKodu = "Y", .RevNo = "00000007"}), ElementsAre("H3:6:10", "Z:1:10"));
}

TEST_F(RecipeRoutines, AConfigurationReplacesAComponentWhereItsGroupsRuleAllows) {
    const int configuration = configureP();
    // H3 takes over the quantity of 4 and the operation of H1, as the replacement's own quantity
    // is 0. The A4 that the configuration adds is not listed here; copying with KonfigEkle brings
    // it in.
    EXPECT_THAT(lines({.MamulKodu = "P", .KonfigId = configuration}), ElementsAre("F:1:20", "H3:4:10", "Y:2:10"));
    demo.execute("INSERT INTO TBLCONFIGKURAL (GRUP_KODU, HAM_KODU, DEGER) VALUES ('METAL', 'H1', 'H')");
    EXPECT_THAT(lines({.MamulKodu = "P", .KonfigId = configuration}), ElementsAre("F:1:20", "H1:4:10", "Y:2:10"));
    // The group's 'H' is still in the table, so this shows that the product's own 'E' overrules
    // it.
    demo.execute("INSERT INTO TBLCONFIGKURAL (MAMUL_KODU, DEGER) VALUES ('P', 'E')");
    EXPECT_THAT(lines({.MamulKodu = "P", .KonfigId = configuration}), ElementsAre("F:1:20", "H3:4:10", "Y:2:10"));
}

TEST_F(RecipeRoutines, AWorkOrderGetsTheLevelAsItStandsWithTheKeysOfWhatItCameFrom) {
    RecipeCopyKeys keys;
    IsEmriReceteYaz({.IsEmriNo = "W1", .MamulKodu = "P", .AnahtarListesi = &keys});
    // Each pair holds the key of the source line and that of its copy. P's lines are written in
    // order of component code, so Y is last and keys.back() is {2, 4}: Y's components hang under
    // row 4. The value is read before this call appends its own pairs.
    IsEmriReceteYaz({.IsEmriNo = "W1", .MamulKodu = "Y", .AnahtarListesi = &keys, .UstReceteId = keys.back().second});
    EXPECT_THAT(demo.rows("SELECT R.INCKEYNO, R.UST_RECETE_ID, R.MAMUL_KODU, R.HAM_KODU, R.MIKTAR, R.OPNO, R.OPR_BIL,"
                          " R.F_YEDEK1, R.F_YEDEK2, S.INCKEYNO FROM TBLISEMRIREC R JOIN TBLSTOKURM S"
                          " ON S.MAMUL_KODU = R.MAMUL_KODU AND S.HAM_KODU = R.HAM_KODU ORDER BY R.INCKEYNO"),
                ElementsAre("1|0|P|F|1|20|B|0|0|3", "2|0|P|H1|4|10|B|0.1|1|1", "3|0|P|KAYNAK|1|30|O|0|0|9",
                            "4|0|P|Y|2|10|B|0|0|2", "5|4|Y|H2|3|10|B|0|0|4", "6|4|Y|Z|1|10|B|0|0|5"));
    EXPECT_THAT(keys, ElementsAre(std::pair{3, 1}, std::pair{1, 2}, std::pair{9, 3}, std::pair{2, 4}, std::pair{4, 5},
                                  std::pair{5, 6}));
}

TEST_F(RecipeRoutines, AFlatCopyNumbersItsOperationsAndSkipsWhatIsMadeOnTheWayButAddsTheConfigurations) {
    const int configuration = configureP();
    RecipeCopyKeys keys;
    // Mod 1 leaves out Y, which is itself made, and writes the lines under T instead of P.
    // Operations are numbered from IlkOpNo in the order written, 0005 to 0008, whatever the recipe
    // had.
    IsEmriReceteYaz({.IsEmriNo = "W2",
                     .MamulKodu = "P",
                     .AnahtarListesi = &keys,
                     .KonfigId = configuration,
                     .KonfigEkle = true,
                     .Mod = 1,
                     .IlkOpNo = "0005",
                     .HedefMamulKodu = "T"});
    EXPECT_THAT(demo.rows("SELECT MAMUL_KODU, HAM_KODU, MIKTAR, OPNO, OPR_BIL, STOK_MALIYET, OPMIK FROM TBLISEMRIREC"
                          " ORDER BY INCKEYNO"),
                ElementsAre("T|F|1|0005|B|S|0", "T|H3|4|0006|B|S|0", "T|KAYNAK|1|0007|O|S|0", "T|A4|4|0008|B|S|1"));
    // The added A4 comes from no recipe line, so its source key is 0.
    EXPECT_EQ(keys.back(), (std::pair{0, 4}));
    IsEmriReceteYaz({.IsEmriNo = "W3", .MamulKodu = "P", .Mod = 2});
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLISEMRIREC WHERE ISEMRINO = 'W3'"), "0");
}

TEST_F(RecipeRoutines, AFailedCopyRaisesSoThatItsCallerUndoesTheHalfWritten) {
    configureP();
    // Only the line to be added is spoilt. The error reaches the caller as an exception, and
    // undoing the rows already written is left to the caller's transaction.
    demo.execute("UPDATE TBLCONFIGTRA SET MAMUL_KODU = NULL WHERE TIP = 'EKP'");
    EXPECT_THROW(IsEmriReceteYaz({.IsEmriNo = "W4", .MamulKodu = "P", .KonfigId = 1, .KonfigEkle = true}), Exception);
}

TEST_F(RecipeRoutines, AComponentIsFoundAnywhereInTheExplosionOfAProduct) {
    demo.execute("UPDATE TBLSTOKURM SET GEC_SON_BILESEN = 'H9' WHERE HAM_KODU = 'H2'");
    const std::tuple<std::string, bool, bool> cases[] = {
        {"H4", false, false}, {"h3", false, false}, {"Y", false, false}, {"A4", false, true},
        {"H9", false, true},  {"H9", true, false},  {"H4", true, true}};
    // True means that the component does not occur in the explosion. Case is ignored, and the
    // alternative A4 is not searched. SonBilesen looks at GEC_SON_BILESEN instead of the
    // components, not in addition: H9 is then found, but H4 no longer is.
    for (const auto& [component, replaced, fits] : cases)
        EXPECT_EQ(ReceteDonguKontrolu({.BilesenKodu = component, .MamulKodu = "P", .SonBilesen = replaced}), fits)
            << component << replaced;
    TXQuery explosion;
    explosion.OpenSQL("--Select\r\nExec RECETEGETIR 'Y','',1,0,'','B','H','H',1,0,0");
    // Given an open explosion, the check needs no MamulKodu. The calls share one query, so each
    // has to search all of it, wherever the previous one left the cursor.
    EXPECT_FALSE(ReceteDonguKontrolu({.BilesenKodu = "H4", .Sorgu = &explosion}));
    EXPECT_FALSE(ReceteDonguKontrolu({.BilesenKodu = "Z", .Sorgu = &explosion}));
    EXPECT_TRUE(ReceteDonguKontrolu({.BilesenKodu = "H1", .Sorgu = &explosion}));
}

TEST_F(RecipeRoutines, TheNextSlipOfAPrefixFollowsItsHighest) {
    demo.execute("INSERT INTO TBLSTOKURS (URETSON_FISNO) VALUES ('AB0000000000041'), ('AB0000000000007'),"
                 " ('AC0000000000099')");
    TXQuery query;
    const auto next = SonrakiUretimFisNo("AB", query);
    EXPECT_EQ(next.FisNo, "AB0000000000042");
    EXPECT_EQ(next.KullanilanOnek, "AB");
    // Numbers are filled up to 15 characters. This prefix has 16, leaving no room for digits, and
    // comes back as it is.
    EXPECT_EQ(nextSlip("ABCDEFGHIJKLMNOP"), "ABCDEFGHIJKLMNOP");
    // A series counts from 1, whatever the old switch of the first number says.
    EXPECT_EQ(drawSlip("XY"), "XY0000000000001");
    EXPECT_EQ(drawSlip("XY"), "XY0000000000002");
    EXPECT_EQ(nextSlip("Q"), "Q00000000000001");
    demo.execute("UPDATE TBLURMPAR SET C_YEDEK3 = 'E'");
    EXPECT_EQ(nextSlip("Q"), "Q00000000000001");
}

TEST_F(RecipeRoutines, AnEmptyOrDigitPrefixDrawsANumberThatNoSlipHas) {
    // Slips drawn for one prefix stay in the table while the next prefix draws.
    for (const std::string prefix : {"", "0", "5"}) {
        std::set<std::string> drawn;
        for (int call = 0; call < 3; ++call) drawn.insert(drawSlip(prefix));
        EXPECT_EQ(drawn.size(), 3U) << prefix;
    }
    // Three slips were drawn for this prefix in the loop, so this is the fourth.
    EXPECT_EQ(drawSlip("5"), "500000000000004");
    // Neither a number that is not all digits nor a shorter one leads to a slip that exists.
    demo.execute("INSERT INTO TBLSTOKURS (URETSON_FISNO) VALUES ('50000000000009X'), ('5000000000001')");
    EXPECT_EQ(drawSlip("5"), "500000000000005");
    demo.execute("INSERT INTO TBLSTOKURS (URETSON_FISNO) VALUES ('520')");
    // What follows the prefix counts as a number even in a shorter slip: "520" stands for 20,
    // which is above 5, so 21 is next.
    EXPECT_EQ(drawSlip("5"), "500000000000021");
}

TEST_F(RecipeRoutines, TheItemsMarksFollowTheRecipesInOneTransaction) {
    // The marks start out wrong in both directions, so the routine has to clear as well as set
    // them. A4 is in Z's recipe only as a line with GEC_FLAG 1, which makes it a former component
    // and not a current one.
    demo.execute(R"(
        UPDATE TBLESNSTMAS SET MAMULMU = 'H', BILESENMI = 'E', ESKIBILESENMI = 'E'
        INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, GEC_FLAG) VALUES ('Z', 'A4', 1, 1))");
    ReceteStokBaglantisiKur();
    const auto marks = "SELECT STOKKODU, MAMULMU, BILESENMI, ESKIBILESENMI FROM TBLESNSTMAS ORDER BY STOKKODU";
    const auto expected = ElementsAre("A4|H|H|E", "F|E|E|H", "H1|H|E|H", "P|E|H|H", "Y|E|E|H", "Z|E|E|H");
    EXPECT_THAT(demo.rows(marks), expected);

    demo.execute("UPDATE TBLESNSTMAS SET MAMULMU = 'X'");
    // Without the view the routine fails. All six rows must then still hold 'X', which shows that
    // no part of the update remains.
    demo.execute("DROP VIEW STOKURM");
    EXPECT_THROW(ReceteStokBaglantisiKur(), Exception);
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLESNSTMAS WHERE MAMULMU = 'X'"), "6");
    // Puts the view back for whatever uses this database next.
    demo.execute("CREATE VIEW STOKURM AS SELECT * FROM TBLSTOKURM");
}

} // namespace
} // namespace talvoren::test
