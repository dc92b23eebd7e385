#pragma once

#include "cost_run_fixture.hpp"
#include "costing/run/cost_accounting_run.hpp"

#include <fmt/core.h>

namespace talvoren::test {

/// A movement of the test's month, as the columns that the cost run reads.
struct Movement {
    std::string item;
    char direction = 'G';
    char kind = 'J';
    double quantity = 0;
    double price = 0;
    std::string day = "2026-03-10";
    std::string description = "";
    double currencyPrice = 0; ///< FIRMA_DOVTUT.
    double currencyCost = 0;  ///< FIRMA_DOVMAL.
    double cost = 0;          ///< STHAR_IAF.
};

/// A company with one main group ANA1 that makes MAMUL of cost group MG1 from the raw material HAM1 and the
/// packaging AMB1, and a cost run of March 2026 over it.
class CostCalculationTest : public CostRunTest {
protected:
    CostCalculationTest() {
        demo.execute("INSERT INTO MALIANAG (ANAKOD, ANAISMI) VALUES ('ANA1', 'Üretim')\n"
                     "INSERT INTO MALISIRA (ANAKOD, SUBENO, SIRANO, SAFHAADEDI) VALUES ('ANA1', 0, 1, 1)\n"
                     "INSERT INTO MALIGRUP (GRUPKOD, ANAKOD, TUR, HANGIOLCUBIRIMI) VALUES ('MG1', 'ANA1', 'M', 1)");
        item("MAMUL", 'M', "MG1");
        item("HAM1", 'I');
        item("AMB1", 'B');
    }

    /// Made on first use, since a run reads the cost parameters when it is made.
    TKavXMalMuh& costRun() {
        if (run_) return *run_;
        auto& parameters = run_.emplace(CallerMode::automation).run().parameters;
        parameters.YilKodu = 2026;
        parameters.AyKodu = 3;
        parameters.GenelSafhaSayisi = 1;
        parameters.HazirlikYapilacak = true;
        return *run_;
    }

    void item(std::string_view code, char kind, std::string_view group = "") {
        demo.execute(
            fmt::format("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, PAY_1, PAYDA_1) VALUES ('{0}', "
                        "'{0} adı', 'AD', 1, 1)\nINSERT INTO TBLSTSABITEK (STOK_KODU, TUR, MGRUP) VALUES "
                        "('{0}', '{1}', {2})",
                        code, kind, group.empty() ? "NULL" : fmt::format("'{}'", group)));
    }

    void move(const Movement& movement) {
        demo.execute(fmt::format(
            "INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_NF, STHAR_BF, "
            "STHAR_TARIH, STHAR_ACIKLAMA, FIRMA_DOVTUT, FIRMA_DOVMAL, STHAR_IAF, DEPO_KODU) VALUES (0, '{}', '{}', "
            "'{}', {}, {}, {}, '{}', {}, {}, {}, {}, 1)",
            movement.item, movement.direction, movement.kind, movement.quantity, movement.price, movement.price,
            movement.day, movement.description.empty() ? "NULL" : fmt::format("'{}'", movement.description),
            movement.currencyPrice, movement.currencyCost, movement.cost));
    }

    /// The March row of a cost group, column by column.
    std::string costRow(std::string_view columns, std::string_view group = "MG1") {
        return demo.row(
            fmt::format("SELECT {} FROM TBLMALIYET WHERE KOD = '{}' AND TARIH = '2026-03-30'", columns, group));
    }

private:
    std::optional<TKavXMalMuh> run_;
};

} // namespace talvoren::test
