#include "core/session/environment.hpp"
#include "mrp/detail/order_detail_run.hpp"
#include "mrp/run/standard_run.hpp"
#include "support/company/test_session.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <random>
#include <sstream>

namespace talvoren::test {
namespace {

/// One item of a random recipe: made of the items after it, or bought.
struct Item {
    bool made = false;
    int lead = 0;
    char policy = 'K';
    double lot = 0, minimum = 0, stock = 0;
    std::vector<std::pair<int, double>> parts; ///< Item and quantity per unit.
};

struct Demand {
    int item, day;
    double quantity;
};

struct Recipe {
    std::vector<Item> items;
    std::vector<Demand> demands;
};

Recipe randomRecipe(std::mt19937& random) {
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution{low, high}(random); };
    Recipe recipe;
    recipe.items.resize(static_cast<std::size_t>(pick(4, 9)));
    const int count = static_cast<int>(recipe.items.size());
    for (int index = 0; index < count; ++index) {
        auto& item = recipe.items[static_cast<std::size_t>(index)];
        item.lead = pick(0, 3);
        item.stock = pick(0, 3) == 0 ? 0 : pick(0, 20);
        switch (pick(0, 2)) {
        case 1: item.minimum = pick(5, 30); break;
        case 2:
            item.policy = 'S';
            item.lot = pick(2, 12);
            break;
        default: break;
        }
        for (int part = index + 1; part < count; ++part)
            if (pick(0, 2) == 0) item.parts.emplace_back(part, pick(1, 3));
        item.made = !item.parts.empty();
    }
    for (int row = pick(1, 4); row > 0; --row)
        recipe.demands.push_back({pick(0, count / 2), pick(40, 60), double(pick(1, 25))});
    return recipe;
}

/// The textbook plan: items by their lowest level, each netting its days in order and releasing its orders a lead
/// time early, which makes the requirements of its parts.
std::map<std::tuple<int, int>, std::pair<double, int>> lowLevelCodePlan(const Recipe& recipe) {
    const int count = static_cast<int>(recipe.items.size());
    std::vector<int> level(static_cast<std::size_t>(count), 0);
    for (int index = 0; index < count; ++index) // parts come after their parents
        for (const auto& [part, quantity] : recipe.items[static_cast<std::size_t>(index)].parts)
            level[static_cast<std::size_t>(part)] =
                std::max(level[static_cast<std::size_t>(part)], level[static_cast<std::size_t>(index)] + 1);
    std::vector<std::map<int, double>> gross(static_cast<std::size_t>(count));
    for (const auto& demand : recipe.demands)
        gross[static_cast<std::size_t>(demand.item)][demand.day] += demand.quantity;

    std::vector<int> order(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) order[static_cast<std::size_t>(index)] = index;
    std::ranges::stable_sort(order, {}, [&](int index) { return level[static_cast<std::size_t>(index)]; });

    std::map<std::tuple<int, int>, std::pair<double, int>> planned; // (item, due day) -> quantity, release day
    for (const int index : order) {
        const auto& item = recipe.items[static_cast<std::size_t>(index)];
        double onHand = item.stock;
        for (const auto& [day, required] : gross[static_cast<std::size_t>(index)]) {
            double supply = 0;
            if (required - onHand > 0) {
                supply = std::max(required - onHand, item.minimum);
                if (item.policy == 'S' && item.lot > 0) supply = std::ceil(supply / item.lot) * item.lot;
                const int release = day - item.lead;
                planned[{index, day}] = {supply, release};
                for (const auto& [part, quantity] : item.parts)
                    gross[static_cast<std::size_t>(part)][release] += quantity * supply;
            }
            onHand += supply - required;
        }
    }
    return planned;
}

std::string code(int index) {
    return fmt::format("R{}", index);
}

std::string describe(const Recipe& recipe) {
    std::ostringstream text;
    for (std::size_t index = 0; index < recipe.items.size(); ++index) {
        const auto& item = recipe.items[index];
        text << code(static_cast<int>(index)) << " lead " << item.lead << " stock " << item.stock << " min "
             << item.minimum << " " << item.policy << item.lot << ":";
        for (const auto& [part, quantity] : item.parts) text << " " << quantity << "x" << code(part);
        text << "\n";
    }
    for (const auto& demand : recipe.demands)
        text << "plan " << code(demand.item) << " day " << demand.day << " " << demand.quantity << "\n";
    return text.str();
}

class RandomPlans : public testing::Test {
protected:
    static inline const DateTime start = DateTime::of(2026, 3, 2);

    void store(const Recipe& recipe) {
        demo.execute("DELETE FROM TBLSTSABIT; DELETE FROM TBLSTOKURM; DELETE FROM TBLSTHAR; DELETE FROM TBLMRPPLAN");
        std::string script;
        for (std::size_t index = 0; index < recipe.items.size(); ++index) {
            const auto& item = recipe.items[index];
            const auto name = code(static_cast<int>(index));
            script +=
                fmt::format("INSERT INTO TBLSTSABIT (STOK_KODU, MAMULMU, FORMUL_TOPLAMI, SATICI_KODU, TEMIN_SURESI,"
                            " LOT_SIZE, MIN_SIP_MIKTAR, SIP_POLITIKASI) VALUES ('{}', '{}', 1, {}, {}, {}, {}, '{}')\n",
                            name, item.made ? 'E' : 'H', item.made ? "NULL" : "'S1'", item.lead, item.lot, item.minimum,
                            item.policy);
            for (const auto& [part, quantity] : item.parts)
                script += fmt::format("INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR) VALUES ('{}', '{}', {})\n",
                                      name, code(part), quantity);
            if (item.stock > 0)
                script += fmt::format("INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD,"
                                      " STHAR_HTUR, STHAR_GCMIK, STHAR_NF) VALUES ('{}', 0, 1, '2026-01-10', 'G', 'L',"
                                      " {}, 2)\n",
                                      name, item.stock);
        }
        for (const auto& demand : recipe.demands)
            script += fmt::format("INSERT INTO TBLMRPPLAN (TARIH, SIPNO, MAMUL_KODU, MIKTAR) VALUES ('{}',"
                                  " '000000000000000', '{}', {})\n",
                                  day(demand.day), code(demand.item), demand.quantity);
        demo.execute(script);
    }

    static std::string day(int offset) {
        const auto date = start + offset;
        return fmt::format("{:04}-{:02}-{:02}", date.year(), date.month(), date.day());
    }

    /// Item, due day, quantity, notice day: as the run planned them, and as the textbook does.
    std::vector<std::string> runPlan() {
        TMRP1Process process;
        process.SetBasTar(start);
        process.BitTar = DateTime::of(2026, 12, 31);
        process.SetMamKont(true);
        process.SetBakKont(true);
        process.Calistir();
        return demo.rows("SELECT STOK_KODU, SIPTAR, SUM(SIPMIK), MIN(HABERTAR) FROM MRPSIP GROUP BY STOK_KODU, SIPTAR"
                         " ORDER BY STOK_KODU, SIPTAR");
    }

    static std::vector<std::string> expected(const Recipe& recipe) {
        std::map<std::pair<std::string, int>, std::string> rows; // sorted by code text, as the database does
        for (const auto& [key, order] : lowLevelCodePlan(recipe)) {
            const auto& [item, due] = key;
            rows[{code(item), due}] = fmt::format("{}|{}|{}|{}", code(item), day(due), order.first, day(order.second));
        }
        std::vector<std::string> result;
        for (const auto& [key, row] : rows) result.push_back(row);
        return result;
    }

    TestCompany demo;
    TestSession current{demo};
};

/// The run meeting the requirements in the plan's order, each exploded at once, pass after pass until the days agree.
class PlanOrderRun : public TMRP1Process {
protected:
    bool PlanSirasiyla() const override { return true; }
};

/// Every column of every day row and planned order that a run wrote, the passes it took, and the days whose figures
/// do not add up: a balance at the end that is not what was carried in and received less what was required, or a day
/// that does not carry the balance of the day before.
struct Written {
    std::vector<std::string> rows;
    std::int32_t passes = 0;
    std::vector<std::string> unbalanced;
};

/// Runs from 2 March to the year's end, netting the products' and parts' stock.
void runThroughTheYear(TMRPProcessBase& process, bool minimumStock) {
    process.SetBasTar(DateTime::of(2026, 3, 2));
    process.BitTar = DateTime::of(2026, 12, 31);
    process.SetMamKont(true);
    process.SetBakKont(true);
    process.SetMinStokBak(minimumStock);
    process.Calistir();
}

Written runAndRead(TestCompany& demo, TMRP1Process& process, bool minimumStock) {
    runThroughTheYear(process, minimumStock);
    Written written{.passes = process.GerekenGecis};
    for (const auto* query : {"SELECT * FROM MRP ORDER BY STOK_KODU, YAPKOD, TARIH",
                              "SELECT * FROM MRPSIP ORDER BY STOK_KODU, SIP_ISEMRI, TARIH, SIPTAR"})
        for (const auto& row : demo.rows(query)) written.rows.push_back(row.substr(row.find('|') + 1)); // no INCKEYNO
    std::string item;
    double before = 0;
    for (const auto& row : demo.rows("SELECT STOK_KODU, TARIH, DEVSTOK, BUGUN_BAKIYE, BUGUN_GIRIS + DEVSTOK + DEVSIP"
                                     " + DEVTALEP - URET_MIK FROM MRP ORDER BY STOK_KODU, YAPKOD, TARIH")) {
        std::vector<std::string> cells;
        for (std::size_t from = 0, bar = 0; bar != std::string::npos; from = bar + 1)
            cells.push_back(row.substr(from, (bar = row.find('|', from)) - from));
        const double carried = std::stod(cells[2]), closing = std::stod(cells[3]), sum = std::stod(cells[4]);
        if (std::abs(closing - sum) > 1e-6 || (cells[0] == item && std::abs(carried - before) > 1e-6))
            written.unbalanced.push_back(row);
        item = cells[0];
        before = closing;
    }
    return written;
}

// Planning each item after all its parents, and its days in order, is one pass that meets the same rows as the passes
// in the plan's order reach: parts shared on several levels, products that are parts of others, lots, minimum orders,
// minimum stock and stock. Where those passes stop on a day whose balance was kept from an earlier pass, so that its
// figures do not add up and the days after it are planned short, the days planned by depth add up.
TEST_F(RandomPlans, EachItemAfterItsParentsPlansWhatThePassesInThePlansOrderReach) {
    std::mt19937 random{20261230};
    int same = 0;
    for (int recipe = 0; recipe < 30; ++recipe) {
        auto made = randomRecipe(random);
        for (auto& item : made.items) item.lead = std::uniform_int_distribution{0, 9}(random);
        store(made);
        // Busier plans whose priorities run against their days, so that the plan's order meets later days first.
        std::string later;
        for (int row = 0; row < 8; ++row)
            later += fmt::format(
                "INSERT INTO TBLMRPPLAN (TARIH, SIPNO, MAMUL_KODU, MIKTAR, PLANLAMA_ONCELIK) VALUES "
                "('{}', '000000000000000', '{}', {}, {})\n",
                day(std::uniform_int_distribution{30, 90}(random)), code(std::uniform_int_distribution{0, 2}(random)),
                std::uniform_int_distribution{1, 30}(random), std::uniform_int_distribution{0, 3}(random));
        demo.execute(later);
        const bool minimumStock = recipe % 2 == 1;
        if (minimumStock) demo.execute("UPDATE TBLSTSABIT SET ASGARI_STOK = 6 WHERE STOK_KODU IN ('R1', 'R4', 'R7')");
        PlanOrderRun planOrder;
        const auto passes = runAndRead(demo, planOrder, minimumStock);
        TMRP1Process byDepth;
        const auto depths = runAndRead(demo, byDepth, minimumStock);
        ASSERT_THAT(depths.unbalanced, testing::IsEmpty()) << "recipe " << recipe << "\n" << describe(made);
        EXPECT_EQ(depths.passes, 1) << "recipe " << recipe;
        if (!passes.unbalanced.empty()) continue; // a day kept from an earlier pass, as above
        ASSERT_EQ(depths.rows, passes.rows) << "recipe " << recipe << "\n" << describe(made);
        if (passes.passes > 1) ++same;
    }
    EXPECT_GE(same, 20) << "plans that took the plan's order more than one pass, and met the same rows";
}

TEST_F(RandomPlans, TheStandardRunPlansAsALowLevelCodePlannerDoes) {
    std::mt19937 random{20260316};
    for (int recipe = 0; recipe < 200; ++recipe) {
        const auto made = randomRecipe(random);
        store(made);
        ASSERT_EQ(runPlan(), expected(made)) << "recipe " << recipe << "\n" << describe(made);
    }
}

/// What a company of the order-detail run brings beside its recipes' own lines.
enum class Feature { alternatives, revisions, automaticRecipes, batches };

/// The order-detail run that keeps every demand to the end.
class KeepingEveryDemand : public TOrderDetailMGPEngine {
public:
    using TOrderDetailMGPEngine::TOrderDetailMGPEngine;

protected:
    bool setsDemandsAside() const override { return false; }
};

/// Random recipes of made and bought items, with lead times of some days, planned by priority over two months so that
/// later lines reach back; each case turns one feature on.
class OrderDetailRandomPlans : public testing::Test {
protected:
    OrderDetailRandomPlans() { current->CustomPrm.Add("MRP", "MUSSIPDETAYTAKIP", ""); }

    void store(std::mt19937& random, Feature feature) {
        const auto pick = [&](int low, int high) { return std::uniform_int_distribution{low, high}(random); };
        demo.execute("DELETE FROM TBLSTSABIT; DELETE FROM TBLSTOKURM; DELETE FROM TBLSTHAR; DELETE FROM TBLMRPPLAN;"
                     " DELETE FROM TBLESNSTMAS; DELETE FROM TBLSTOKURMALT; DELETE FROM TBLBILDEG;"
                     " DELETE FROM TBLREVYANSNO; DELETE FROM TBLCARISTOK");
        const int count = pick(6, 10);
        std::vector<bool> made(static_cast<std::size_t>(count));
        std::string script;
        for (int index = count; index-- > 0;) {
            const auto name = code(index);
            std::vector<int> parts;
            for (int part = index + 1; part < count; ++part)
                if (pick(0, 2) == 0) parts.push_back(part);
            made[static_cast<std::size_t>(index)] = !parts.empty();
            const bool isMade = !parts.empty();
            script +=
                fmt::format("INSERT INTO TBLSTSABIT (STOK_KODU, MAMULMU, FORMUL_TOPLAMI, SATICI_KODU, TEMIN_SURESI,"
                            " LOT_SIZE, SIP_POLITIKASI) VALUES ('{}', '{}', {}, {}, {}, {}, '{}')\n",
                            name, isMade ? 'E' : 'H', pick(0, 3) == 0 ? 2 : 1, isMade ? "NULL" : "'S1'", pick(0, 12),
                            pick(0, 1) * 5, pick(0, 1) == 0 ? 'K' : 'S');
            const bool automatic = feature == Feature::automaticRecipes && isMade && pick(0, 1) == 0;
            script += fmt::format("INSERT INTO TBLESNSTMAS (STOKKODU, MAMULMU, OTOREC) VALUES ('{}', '{}', '{}')\n",
                                  name, isMade ? 'E' : 'H', automatic ? 'E' : 'H');
            if (feature == Feature::batches && isMade && pick(0, 1) == 0)
                script += fmt::format("INSERT INTO TBLCARISTOK (STOK_KODU, TEDARIK_SURESI, TEDARIK_MIKTARI) VALUES"
                                      " ('{}', {}, {})\n",
                                      name, pick(1, 3), pick(2, 8));
            for (const int part : parts) {
                const bool fixed = feature == Feature::batches && pick(0, 3) == 0;
                const int scrap = feature == Feature::batches && pick(0, 1) == 0 ? pick(10, 30) : 0;
                const char policy = feature == Feature::alternatives ? "HBYO"[pick(0, 3)] : 'H';
                script += fmt::format("INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, MIKTARSABITLE, F_YEDEK2,"
                                      " OPNO, ONCELIK, PLANLAMA_ORANI, ALTERNATIF_POLITIKASI_MRP) VALUES"
                                      " ('{}', '{}', {}, '{}', {}, '10', {}, {}, '{}')\n",
                                      name, code(part), fixed ? pick(5, 30) : pick(1, 3), fixed ? 'E' : 'H', scrap,
                                      pick(0, 2), pick(1, 10) * 10, policy);
                // What stands for an item comes from the items below it, of other lead times: below every parent
                // that the row may serve.
                const auto below = [&](int item) { return code(pick(item + 1, count - 1)); };
                if (part + 1 >= count) continue;
                if (feature == Feature::alternatives)
                    for (int row = pick(0, 2); row > 0; --row)
                        script += fmt::format(
                            "INSERT INTO TBLSTOKURMALT (MAMULKODU, OPNO, BILESENKODU, ALTKODU, ONCELIK, MIKTAR,"
                            " MIKTAR_KAT_SABIT, PLANLAMA_ORANI) VALUES ({}, {}, '{}', '{}', {}, {}, '{}', {})\n",
                            pick(0, 2) == 0 ? "NULL" : "'" + name + "'", pick(0, 2) == 0 ? "NULL" : "'10'", code(part),
                            below(part), pick(1, 3), pick(1, 3), pick(0, 1) == 0 ? 'S' : 'K', pick(1, 10) * 10);
                if (feature == Feature::revisions && pick(0, 1) == 0) {
                    const int revised = pick(part + 1, count - 1);
                    script += fmt::format(
                        "INSERT INTO TBLBILDEG (REVNO, MAMUL_KODU, ESKIBIL, YENIBIL, YENIMIKTAR, YENIMIKTARSABITLE,"
                        " YENIALTERNATIF_POLITIKASI_MRP) VALUES ('R1', {}, '{}', '{}', {}, '{}', '{}')\n",
                        pick(0, 2) == 0 ? "NULL" : "'" + name + "'", code(part), code(revised), pick(1, 4),
                        pick(0, 3) == 0 ? 'E' : 'H', pick(0, 1) == 0 ? 'B' : 'H');
                    if (revised + 1 < count)
                        script +=
                            fmt::format("INSERT INTO TBLSTOKURMALT (MAMULKODU, BILESENKODU, ALTKODU, ONCELIK, MIKTAR)"
                                        " VALUES ('{}', '{}', '{}', 1, {})\n",
                                        name, code(revised), below(revised), pick(1, 2));
                }
            }
            if (pick(0, 5) > (feature == Feature::batches ? 4 : 1))
                script += fmt::format("INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD,"
                                      " STHAR_HTUR, STHAR_GCMIK, STHAR_NF) VALUES ('{}', 0, 1, '2026-01-10', 'G', 'L',"
                                      " {}, 2)\n",
                                      name, pick(1, 40));
        }
        if (feature == Feature::revisions) script += "INSERT INTO TBLREVYANSNO (REVNO, KULAMAC) VALUES ('R1', 'P')\n";
        for (int row = pick(8, 16); row > 0; --row)
            script += fmt::format("INSERT INTO TBLMRPPLAN (TARIH, SIPNO, SIPKONT, MAMUL_KODU, MIKTAR, PLANLAMA_ONCELIK,"
                                  " YEDEK) VALUES ('{}', '000000000000001', {}, '{}', {}, {}, {})\n",
                                  day(pick(20, 80)), row, code(pick(0, 2)),
                                  feature == Feature::batches ? pick(1, 3) : pick(1, 30), pick(0, 2),
                                  feature == Feature::revisions && pick(0, 1) == 0 ? "'R1'" : "NULL");
        demo.execute(script);
    }

    static std::string day(int offset) {
        const auto date = DateTime::of(2026, 3, 2) + offset;
        return fmt::format("{:04}-{:02}-{:02}", date.year(), date.month(), date.day());
    }

    /// Every column of the rows that the run wrote, in the order written; the numbers that tie them counted from the
    /// first of their run, and the record times and the run's stamp left out.
    std::vector<std::string> run(TOrderDetailMGPEngine&& engine) {
        runThroughTheYear(engine, true);
        std::vector<std::string> rows;
        for (
            const auto* query :
            {"SELECT * FROM MRP ORDER BY INCKEYNO", "SELECT * FROM MRP_DETAIL ORDER BY INCKEYNO",
             "SELECT * FROM TBLMRPSIP ORDER BY INCKEYNO",
             "SELECT 0, SIP_ISEMRI, KULLANICI_NO, SESSION_NAME FROM TBLMRPSIPEKRMAS ORDER BY INCKEYNO",
             "SELECT 0, EKRMASINC - (SELECT MIN(INCKEYNO) FROM TBLMRPSIPEKRMAS), MRPSIPINC - (SELECT MIN(INCKEYNO)"
             " FROM TBLMRPSIP) FROM TBLMRPSIPEKRTRA ORDER BY INCKEYNO",
             "SELECT 0, EKRTRAINC - (SELECT MIN(INCKEYNO) FROM TBLMRPSIPEKRTRA), SIP_ISEMRI, MIKTAR, TARIH, YENIBELGENO,"
             " ISEMRINO, SIPKONT, YENIBELGEMIKTARI, KAYNAK FROM TBLMRPSIPBAGLANTI ORDER BY INCKEYNO"})
            for (const auto& row : demo.rows(query)) rows.push_back(row.substr(row.find('|') + 1));
        return rows;
    }

    TestCompany demo;
    TestSession current{demo};
};

// Demands set aside while the plan goes on come back for the output as they stood: a run that keeps them all writes
// the same rows, column for column, whatever stands for a line's component, and however the quantity asked grows.
TEST_F(OrderDetailRandomPlans, ARunThatSetsDemandsAsideWritesWhatOneThatKeepsThemWrites) {
    for (const auto& [feature, seed] : {std::pair{Feature::alternatives, 20261231u},
                                        {Feature::revisions, 20261232u},
                                        {Feature::automaticRecipes, 20261233u},
                                        {Feature::batches, 20261234u}}) {
        std::mt19937 random{seed};
        for (int recipe = 0; recipe < 12; ++recipe) {
            store(random, feature);
            const auto options = TMRPProcessOptions::SiparisDetayli();
            const auto kept = run(KeepingEveryDemand{options});
            ASSERT_THAT(kept, testing::Not(testing::IsEmpty()));
            ASSERT_EQ(run(TOrderDetailMGPEngine{options}), kept)
                << "feature " << static_cast<int>(feature) << " recipe " << recipe;
        }
    }
}

} // namespace
} // namespace talvoren::test
