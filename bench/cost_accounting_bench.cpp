// The cost-accounting run of March 2026 over 1,000 produced items in four levels, each its own cost group: an item of
// a level is made of two items of the level below and a bought raw material, the top level is sold, and the month's
// labour is spread over the groups by their production. The run is timed once, for a profile of where its time goes;
// there is no floor. It fails when the run does not give every group its cost row.

#include "costing/run/cost_accounting_run.hpp"
#include "objects.hpp"
#include "support/company/test_session.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <ctime>
#include <optional>

namespace talvoren {
namespace {

using namespace bench;

// Must divide evenly by `levels`: 1,000 over 4 gives 250 items a level, so item / 250 stays within
// 0 to 3.
constexpr int produced = 1'000;
constexpr int levels = 4;
constexpr int raws = 200;

// The four digits match those of the group codes, so item 7 is P0007 in group G0007.
std::string producedCode(int item) {
    return fmt::format("P{:04}", item);
}

// A company filled with the month's data, and the session in which the run works on it. Building
// it is the slow preparation that stays outside the measured time.
class Plant {
public:
    Plant() {
        // The main group that all the cost groups refer to. Its SAFHAADEDI of 4 is written out in
        // the text, so it must be changed together with `levels`.
        demo_.execute(
            "INSERT INTO MALIANAG (ANAKOD, ANAISMI, ISCI1KOD, ISCIDAGITANAH) VALUES ('ANA1', 'Üretim', '770', "
            "'U')\nINSERT INTO MALISIRA (ANAKOD, SUBENO, SIRANO, SAFHAADEDI) VALUES ('ANA1', 0, 1, 4)");
        std::string script;
        for (int item = 0; item < produced; ++item) {
            const auto code = producedCode(item);
            // One cost group, item and item extension for each product. Items 0 to 249 are the top
            // level and get 'M', the rest 'Y', in both the group and the extension.
            script += fmt::format(
                "INSERT INTO MALIGRUP (GRUPKOD, ANAKOD, TUR, HANGIOLCUBIRIMI) VALUES ('G{0:04}', 'ANA1', '{1}', 1)\n"
                "INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, PAY_1, PAYDA_1) VALUES ('{2}', '{2}', 'AD', 1, "
                "1)\nINSERT INTO TBLSTSABITEK (STOK_KODU, TUR, MGRUP) VALUES ('{2}', '{1}', 'G{0:04}')\n",
                item, item < produced / levels ? 'M' : 'Y', code);
        }
        for (int raw = 0; raw < raws; ++raw)
            script += fmt::format("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, PAY_1, PAYDA_1) VALUES "
                                  "('R{0:03}', 'R{0:03}', 'AD', 1, 1)\nINSERT INTO TBLSTSABITEK (STOK_KODU, TUR) "
                                  "VALUES ('R{0:03}', 'I')\n",
                                  raw);
        demo_.execute(script);
        script.clear();
        // Appends one movement to the script; nothing reaches the database until the script is
        // executed. `product` is the item that a consumption goes into, and an empty one is
        // written as NULL, as for purchases, production and sales.
        const auto move = [&](std::string_view item, char direction, char kind, double quantity, double price,
                              std::string_view product) {
            script += fmt::format(
                "INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_NF, STHAR_BF, "
                "STHAR_TARIH, STHAR_ACIKLAMA, DEPO_KODU) VALUES (0, '{}', '{}', '{}', {}, {}, {}, '2026-03-10', {}, 1)\n",
                item, direction, kind, quantity, price, price, product.empty() ? "NULL" : fmt::format("'{}'", product));
        };
        // Each raw material is bought once, 10,000 pieces. Five products use it, with at most 16
        // pieces each, so it cannot run out.
        for (int raw = 0; raw < raws; ++raw) move(fmt::format("R{:03}", raw), 'G', 'J', 10'000, 2 + raw % 5, "");
        const int perLevel = produced / levels;
        for (int item = 0; item < produced; ++item) {
            const auto code = producedCode(item);
            const int level = item / perLevel;
            const double made = 10 + item % 7;
            move(code, 'G', 'C', made, 0, "");
            // The operators go from left to right, so the price is 2 + (item % 200) % 5, the same
            // as at the purchase. Item 207 takes R007 at 2 + 2 = 4.
            move(fmt::format("R{:03}", item % raws), 'C', 'C', made, 2 + item % raws % 5, code);
            // The two parts are neighbours in the level below, wrapped around within it: item 3
            // uses P0256 and P0257, item 130 uses P0260 and P0261. So each item below the top goes
            // into two products. The last level has nothing below it and uses its raw material
            // alone.
            if (level + 1 < levels)
                for (const int part : {0, 1})
                    move(producedCode((level + 1) * perLevel + (item * 2 + part) % perLevel), 'C', 'C', made / 2, 0,
                         code);
            if (level == 0) move(code, 'C', 'J', made / 2, 40, "");
        }
        demo_.execute(script);
        // The labour of the month: 50,000 on an account under the 770 that the main group names,
        // balanced by a second row of the same amount.
        demo_.execute("INSERT INTO TBLMUHMAS (AY_KODU, MAS_FISNO, SUBE_KODU) VALUES (3, '000000000000001', 0)\n"
                      "INSERT INTO TBLMUHFIS (AY_KODU, FISNO, SIRA, HES_KOD, TARIH, BA, ACIKLAMA, TUTAR) VALUES "
                      "(3, '000000000000001', 1, '770-01-001', '2026-03-27', '1', 'Gider', 50000), "
                      "(3, '000000000000001', 2, '100-01-001', '2026-03-27', '2', 'Gider', 50000)");
        // Opened only when all data is in place; as a plain member it would be opened before the
        // body of the constructor runs.
        current_.emplace(demo_);
    }

    // The year and month must match the dates of the movements and of the ledger, and all
    // parameters are set before Calistir.
    void run() {
        TKavXMalMuh run{CallerMode::automation};
        auto& parameters = run.run().parameters;
        parameters.YilKodu = 2026;
        parameters.AyKodu = 3;
        parameters.GenelSafhaSayisi = levels;
        parameters.HazirlikYapilacak = true;
        run.Calistir();
    }

    // Counts rows with a price above zero, so a group that got a row without a cost is missing
    // from the count. The date belongs to the month that `run` sets.
    std::int64_t costRows() {
        return std::stoll(demo_.row("SELECT COUNT(*) FROM TBLMALIYET WHERE TARIH = '2026-03-30' AND MALFIAT > 0"));
    }

private:
    test::TestCompany demo_;
    // Declared after the company, so that it is destroyed before it.
    std::optional<test::TestSession> current_;
};

void CostAccountingMonth(benchmark::State& state) {
    double spent = 0;
    double processor = 0;
    std::int64_t rows = 0;
    for ([[maybe_unused]] auto round : state) {
        // A fresh plant for each round, built before the clocks start, so that no round finds the
        // cost rows of an earlier one.
        Plant plant;
        const auto start = Clock::now();
        const auto clock = std::clock();
        plant.run();
        // std::clock counts the processor time of the whole process; set against the wall time, it
        // shows how much of the run was waiting.
        processor += static_cast<double>(std::clock() - clock) / CLOCKS_PER_SEC;
        const double run = secondsSince(start);
        spent += run;
        state.SetIterationTime(run);
        rows = plant.costRows();
    }
    state.counters["produced"] = produced;
    state.counters["run_s"] = spent;
    state.counters["run_cpu_s"] = processor;
    state.counters["costed_groups"] = static_cast<double>(rows);
    Bounds bounds{state};
    // A missing row and a surplus one both fail here, as the count must be exactly 1,000.
    bounds.holds(rows == produced, "every group has its cost");
}
BENCHMARK(CostAccountingMonth)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvoren
