#include "core/data/connection/session_connections.hpp"
#include "core/session/environment.hpp"
#include "core/session/installation.hpp"
#include "mrp/run/standard_run.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "support/company/test_session.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The run meeting the requirements in the plan's order, as a run does whose capacity shares or working calendar
/// depend on it: each requirement is exploded at once, and the passes repeat until the days agree.
class PlanOrderRun : public TMRP1Process {
protected:
    bool PlanSirasiyla() const override { return true; }
};

/// K is bought and P made here; 5 of each are in stock. The run starts on 2 March 2026 and nets the planned products'
/// stock.
class StandardRun : public testing::Test {
protected:
    StandardRun() {
        demo.execute(R"(
            INSERT INTO TBLSTSABIT (STOK_KODU, MAMULMU, FORMUL_TOPLAMI, SATICI_KODU) VALUES
                ('K', 'H', 1, 'S1'), ('P', 'E', 1, NULL), ('A', 'E', 1, NULL)
            INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,
                                  STHAR_NF) VALUES ('K', 0, 1, '2026-01-10', 'G', 'L', 5, 2),
                                                   ('P', 0, 1, '2026-01-10', 'G', 'L', 5, 2))");
    }

    /// A plan row; a lower priority is planned first.
    void plan(const std::string& item, const std::string& day, double quantity, int priority = 0) {
        demo.execute(fmt::format("INSERT INTO TBLMRPPLAN (TARIH, SIPNO, MAMUL_KODU, MIKTAR, PLANLAMA_ONCELIK) VALUES "
                                 "('{}', '000000000000000', '{}', {}, {})",
                                 day, item, quantity, priority));
    }

    std::unique_ptr<TMRP1Process> run(bool components = true, bool planOrder = false) {
        auto process = planOrder ? std::make_unique<PlanOrderRun>() : std::make_unique<TMRP1Process>();
        process->SetBasTar(DateTime::of(2026, 3, 2));
        process->BitTar = DateTime::of(2026, 12, 31);
        process->SetMamKont(true);
        process->SetBakKont(components);
        process->Calistir();
        return process;
    }

    /// Day, item, DEVSTOK, ZOD_GEREK, BUGUN_BAKIYE.
    std::vector<std::string> rows() {
        return demo.rows(
            "SELECT TARIH, STOK_KODU, DEVSTOK, ZOD_GEREK, BUGUN_BAKIYE FROM MRP ORDER BY STOK_KODU, TARIH");
    }

    TestCompany demo;
    TestSession current{demo};
};

// Planned later day first, the day before then carries the stock that the later one took: in the plan's order the
// second pass sees it; planned by day, the first pass does.
TEST_F(StandardRun, ASecondPassCarriesEachDaysBalanceIntoTheNext) {
    plan("K", "2026-03-20", 10, 0);
    plan("K", "2026-03-10", 4, 1);
    plan("P", "2026-03-20", 10, 0);
    plan("P", "2026-03-10", 4, 1);
    for (const bool planOrder : {true, false}) {
        EXPECT_EQ(run(true, planOrder)->GerekenGecis, planOrder ? 2 : 1);
        EXPECT_THAT(rows(), ElementsAre("2026-03-10|K|5|0|1", "2026-03-20|K|1|9|0", "2026-03-10|P|5|0|1",
                                        "2026-03-20|P|1|9|0"));
        EXPECT_THAT(
            demo.rows("SELECT STOK_KODU, SIP_ISEMRI, SATICI_KODU, SIPMIK, TARIH FROM MRPSIP ORDER BY STOK_KODU"),
            ElementsAre("K|S|S1|9|2026-03-20", "P|I|NULL|9|2026-03-20"));
        EXPECT_FALSE(std::filesystem::exists(demo.home() / "messages.log")) << "the days agree";
    }
}

// A component needed before the start is met on the start, and its row's remark gives its own day as the home's
// locale writes it.
TEST_F(StandardRun, ANeedBeforeTheStartKeepsItsDayInTheRemark) {
    demo.execute("UPDATE TBLSTSABIT SET TEMIN_SURESI = 5 WHERE STOK_KODU = 'P' "
                 "INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR) VALUES ('P', 'K', 2)");
    plan("P", "2026-03-03", 10);
    for (const auto& [locale, day] : {std::pair{"tr-TR", "26.02.2026"}, std::pair{"en-US", "2/26/2026"}}) {
        demo.setSetting(suiteKey, "BolgeselAyarlar", locale);
        const TestSession shown{demo};
        run();
        EXPECT_EQ(demo.row("SELECT TARIH, ACIKLAMA FROM MRP WHERE STOK_KODU = 'K'"), std::string{"2026-03-02|"} + day)
            << locale;
    }
}

// A line with alternatives weighs its components' balances as the days stand when it is read, so such a run keeps the
// plan's order, and its later day, met first, takes a second pass.
TEST_F(StandardRun, RecipesWithAlternativesAreMetInThePlansOrder) {
    demo.execute("INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, ALTERNATIF_POLITIKASI_MRP) VALUES "
                 "('P', 'K', 1, 'B')");
    plan("P", "2026-03-20", 10, 0);
    plan("P", "2026-03-10", 4, 1);
    EXPECT_EQ(run()->GerekenGecis, 2);
    EXPECT_THAT(rows(), ElementsAre("2026-03-20|K|5|4|0", "2026-03-10|P|5|0|1", "2026-03-20|P|1|9|0"));
}

// The pass that works the rows again in date order takes a product's stock by the products' switch, not the parts'.
TEST_F(StandardRun, AProductsStockCountsOnItsFirstDayWhenOnlyTheProductsStockIsUsed) {
    plan("K", "2026-03-20", 10, 0);
    plan("K", "2026-03-10", 4, 1);
    EXPECT_EQ(run(false, true)->GerekenGecis, 2);
    EXPECT_THAT(rows(), ElementsAre("2026-03-10|K|5|0|1", "2026-03-20|K|1|9|0"));
}

// The rows of MRP and MRP_DETAIL go through one buffer each, opened once: each row then costs its insert alone.
TEST_F(StandardRun, EachRowIsWrittenByOneStatement) {
    plan("P", "2026-03-10", 4);
    plan("P", "2026-03-20", 10);
    std::vector<std::string> statements;
    session().connections().setTrace([&](std::string_view statement) { statements.emplace_back(statement); });
    TMRP1Process process;
    process.SetBasTar(DateTime::of(2026, 3, 2));
    process.SetMamKont(true);
    process.Detayli = true;
    process.Calistir();
    session().connections().setTrace({});
    const auto sent = [&](std::string_view start) {
        return std::ranges::count_if(statements, [&](const auto& statement) { return statement.starts_with(start); });
    };
    EXPECT_EQ(sent("SELECT * FROM MRP WHERE 1=2"), 1);
    EXPECT_EQ(sent("SELECT * FROM MRP_DETAIL WHERE 1=2"), 1);
    EXPECT_EQ(sent("INSERT INTO MRP ("), 2);
    EXPECT_EQ(sent("INSERT INTO MRP_DETAIL ("), 2);
    EXPECT_THAT(demo.rows("SELECT HAMKOD, HAMTAR, HAMMIK FROM MRP_DETAIL ORDER BY HAMTAR"),
                ElementsAre("P|2026-03-10|4", "P|2026-03-20|10"));
}

// The company may stop the passes early, but not silently: the rows then need not agree.
TEST_F(StandardRun, ARunStoppedAtItsPassLimitSaysSoAndLogsIt) {
    session().CustomPrm.Add("MRP", "HATADONGUSAYISI", "0");
    session().LogTutulsun = true;
    plan("P", "2026-03-20", 10, 0);
    plan("P", "2026-03-10", 4, 1);
    EXPECT_EQ(run(true, true)->GerekenGecis, 2);
    EXPECT_THAT(rows(), ElementsAre("2026-03-10|P|5|0|1", "2026-03-20|P|5|5|0")) << "as the first pass left them";
    EXPECT_THAT(readFile(demo.home() / "messages.log"),
                HasSubstr("notice: Gün bakiyeleri geçiş sınırında dengelenmedi"));
    EXPECT_THAT(demo.rows("SELECT NESNE_ADI FROM TBLINTERNALLOG"), ElementsAre("Gereksinim planı"));
}

TEST_F(StandardRun, AnItemRequiredOnMoreThan255DaysKeepsItsPlaceAmongItsRows) {
    demo.execute("UPDATE TBLSTHAR SET STHAR_GCMIK = 1000 WHERE STOK_KODU = 'K'");
    const auto first = DateTime::of(2026, 3, 2);
    for (int day = 0; day < 300; ++day) {
        const auto date = first + day;
        plan("K", fmt::format("{:04}-{:02}-{:02}", date.year(), date.month(), date.day()), 1, 300 - day);
    }
    EXPECT_EQ(run(true, true)->GerekenGecis, 2);
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM MRP"), "300");
    EXPECT_EQ(demo.row("SELECT DEVSTOK, BUGUN_BAKIYE FROM MRP WHERE TARIH = '2026-12-26'"), "701|700");
}

TEST_F(StandardRun, AProductThatContainsItselfIsRefusedWithItsWay) {
    demo.execute("INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR) VALUES ('P', 'A', 1), ('A', 'P', 1)");
    plan("P", "2026-03-20", 10);
    EXPECT_THAT([&] { run(); },
                testing::ThrowsMessage<EKavrinWarning>(HasSubstr("Reçete kendini içeriyor: P > A > P")));
}

TEST_F(StandardRun, AnEmptyMasterPlanWritesTheHeaderAndEmptiesTheResults) {
    demo.execute("INSERT INTO MRP (TARIH, STOK_KODU) VALUES ('2026-01-01', 'OLD')");
    TMRP1Process process;
    EXPECT_EQ(process.Calistir(), 0);
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM MRP"), "0");
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM MGPMAS"), "1");
}

// Quantity 0 is read only with minimum stock on, and then plans the minimum stock alone.
TEST_F(StandardRun, MinimumStockIsARequirementOnlyWhenTheRunSaysSo) {
    demo.execute("UPDATE TBLSTSABIT SET ASGARI_STOK = 8 WHERE STOK_KODU = 'K'");
    plan("K", "2026-03-20", 0);
    run();
    EXPECT_THAT(rows(), testing::IsEmpty());

    TMRP1Process process;
    process.SetBasTar(DateTime::of(2026, 3, 2));
    process.SetMamKont(true);
    process.SetMinStokBak(true);
    process.Calistir();
    EXPECT_THAT(demo.rows("SELECT URET_MIK, BRUT_GEREK, ZOD_GEREK, BUGUN_BAKIYE FROM MRP"), ElementsAre("0|8|3|8"));
}

// L is bought in lots of 0.1 and each Q takes 0.1 of it: 3 Q need three whole lots, which is what is ordered, and
// nothing is left over.
TEST_F(StandardRun, ARequirementOfWholeDecimalLotsOrdersJustThoseLots) {
    demo.execute(R"(
        INSERT INTO TBLSTSABIT (STOK_KODU, MAMULMU, FORMUL_TOPLAMI, SATICI_KODU, LOT_SIZE, SIP_POLITIKASI) VALUES
            ('L', 'H', 1, 'S1', 0.1, 'S'), ('Q', 'E', 1, NULL, 0, 'K')
        INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR) VALUES ('Q', 'L', 0.1))");
    plan("Q", "2026-03-20", 3);
    run();
    EXPECT_THAT(
        demo.rows("SELECT TARIH, STOK_KODU, ZOD_GEREK, BUGUN_GIRIS, BUGUN_BAKIYE FROM MRP WHERE STOK_KODU = 'L'"),
        ElementsAre("2026-03-20|L|0.3|0.3|0"));
    EXPECT_THAT(demo.rows("SELECT STOK_KODU, SIP_ISEMRI, SATICI_KODU, SIPMIK FROM MRPSIP ORDER BY STOK_KODU"),
                ElementsAre("L|S|S1|0.3", "Q|I|NULL|3"));
}

// Work orders split by the customer orders that caused them; the supplier orders of the same run do not split.
TEST_F(StandardRun, PlannedWorkOrdersSplitByTheCustomerOrdersThatCausedThem) {
    demo.execute(R"(
        INSERT INTO MRP2PARAM (ISEMMAMULBAZINDA, SATICISECMEYONTEMI) VALUES ('E', 'K')
        INSERT INTO TBLSTSABIT (STOK_KODU, MAMULMU, FORMUL_TOPLAMI) VALUES ('Q', 'E', 1)
        INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR) VALUES ('Q', 'K', 2)
        INSERT INTO TBLMRPPLAN (TARIH, SIPNO, MAMUL_KODU, MIKTAR) VALUES
            ('2026-03-20', '000000000000001', 'Q', 4), ('2026-03-20', '000000000000002', 'Q', 3))");
    run();
    EXPECT_THAT(demo.rows("SELECT STOK_KODU, SIP_ISEMRI, SIPMIK, TEPEMAM, TEPETAR, TEPESIPNO FROM MRPSIP"
                          " ORDER BY STOK_KODU, TEPESIPNO"),
                ElementsAre("K|S|9|K|2026-03-20|000000000000000", "Q|I|4|Q|2026-03-20|000000000000001",
                            "Q|I|3|Q|2026-03-20|000000000000002"));
}

// By order line, each line of one customer order has work orders of its own.
TEST_F(StandardRun, PlannedWorkOrdersSplitByTheOrderLinesThatCausedThem) {
    demo.execute(R"(
        INSERT INTO MRP2PARAM (ISEMMAMULBAZINDA, SIPSATIRBAZINDAPLANLAMA, SATICISECMEYONTEMI) VALUES ('E', 'E', 'K')
        INSERT INTO TBLSTSABIT (STOK_KODU, MAMULMU, FORMUL_TOPLAMI) VALUES ('Q', 'E', 1)
        INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR) VALUES ('Q', 'K', 2)
        INSERT INTO TBLMRPPLAN (TARIH, SIPNO, SIPKONT, MAMUL_KODU, MIKTAR) VALUES
            ('2026-03-20', '000000000000001', 1, 'Q', 4), ('2026-03-20', '000000000000001', 2, 'Q', 3))");
    run();
    EXPECT_THAT(demo.rows("SELECT SIP_ISEMRI, SIPMIK, TEPESIPNO, TEPESIPKONT FROM MRPSIP WHERE STOK_KODU = 'Q'"
                          " ORDER BY TEPESIPKONT"),
                ElementsAre("I|4|000000000000001|1", "I|3|000000000000001|2"));
}

} // namespace
} // namespace talvoren::test
