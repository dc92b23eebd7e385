#include "child_run.hpp"
#include "support/books/books.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// What a run leaves, in parts that each stand or fall whole.
using Results = std::vector<std::vector<std::string>>;

/// A run of a month's work that a client starts and that may take long.
struct Run {
    const char* name;
    void (*setUp)(TestCompany&);
    ChildWork work;
    Results (*results)(TestCompany&);
    /// What a second run that is refused hears.
    const char* refusal;
};

void PrintTo(const Run& run, std::ostream* stream) {
    *stream << run.name;
}

std::int32_t constant(std::string_view name) {
    return serverLibrary().findConstant(name).value();
}

void put(Object& object, std::initializer_list<std::pair<const char*, Variant>> values) {
    for (const auto& [name, value] : values) object.putProperty(name, value);
}

/// The runs write their steps into the data-change log: a second run must hear of the first before it writes.
void logged(TestCompany& company) {
    company.execute("UPDATE TBLLOGPARAM SET LOGTUTULSUN = '1'");
}

/// S1 and S2 bought twice at two prices and sold; a customer gives back some of S2.
void boughtAndSold(TestCompany& shop) {
    logged(shop);
    shop.execute("INSERT INTO TBLSTSABIT (STOK_KODU) VALUES ('S1'), ('S2')");
    shop.execute("INSERT INTO TBLSTSABITEK (STOK_KODU, TUR) VALUES ('S1', 'T'), ('S2', 'T')");
    shop.execute("INSERT INTO TBLSTHAR (STOK_KODU, STHAR_TARIH, STHAR_HTUR, STHAR_GCKOD, STHAR_GCMIK, STHAR_NF) VALUES "
                 "('S1', '2026-03-02', 'J', 'G', 100, 10), ('S1', '2026-03-05', 'J', 'G', 50, 13), "
                 "('S1', '2026-03-10', 'J', 'C', 40, 20), ('S2', '2026-03-03', 'J', 'G', 10, 4), "
                 "('S2', '2026-03-04', 'J', 'G', 30, 8), ('S2', '2026-03-12', 'J', 'C', 20, 9), "
                 "('S2', '2026-03-20', 'L', 'G', 5, 9)");
}

void stockCost(Object& kernel, const Ref<Object>& company) {
    const auto run = made(kernel, "yeniMaliyet", {company, constant("mtStokMaliyet")});
    put(*run, {{"BasTarih", DateTime::of(2026, 3, 1)}, {"BitTarih", DateTime::of(2026, 3, 31)}, {"DonguSayisi", 1}});
    run->callMethod("Calistir");
}

Results movementCosts(TestCompany& shop) {
    return {shop.rows("SELECT INCKEYNO, STOK_KODU, STHAR_GCKOD, ROUND(STHAR_NF, 6), ROUND(STHAR_IAF, 6), "
                      "ROUND(STHAR_BF, 6), ROUND(FIRMA_DOVTUT, 6) FROM TBLSTHAR ORDER BY INCKEYNO")};
}

/// March: MAMUL of cost group MG1 made of 40 of HAM1 and 10 of AMB1, 6 sold and 1 returned, with labour of 50 on
/// account 770 and the accounts that the postings take.
void aMonthOfProduction(TestCompany& plant) {
    plant.addSample();
    logged(plant);
    plant.execute(R"(
        INSERT INTO MALIANAG (ANAKOD, ANAISMI, ISCI1KOD, ISCIDAGITANAH) VALUES ('ANA1', 'Üretim', '770', 'U')
        INSERT INTO MALISIRA (ANAKOD, SUBENO, SIRANO, SAFHAADEDI) VALUES ('ANA1', 0, 1, 1)
        INSERT INTO MALIGRUP (GRUPKOD, ANAKOD, TUR, HANGIOLCUBIRIMI, YARIMAMULHESKOD, MAMULHESKOD, SATMALMALIYET,
            HAMMADSARFHES, AMBALAJHES, ILKMADMALZYANS, AMBALAJYANS, ISCIYANS1)
            VALUES ('MG1', 'ANA1', 'M', 1, '151-01', '152-01', '620-01', '710-01', '710-02', '711-01', '711-02', '721-01')
        INSERT INTO TBLMUPLAN (AGM, HESAP_KODU, HS_ADI) VALUES ('M', '151-01', 'Yarı mamul'), ('M', '152-01', 'Mamul'),
            ('M', '620-01', 'SMM'), ('M', '710-01', 'İlk madde'), ('M', '710-02', 'Ambalaj'),
            ('M', '711-01', 'İlk madde yansıtma'), ('M', '711-02', 'Ambalaj yansıtma'), ('M', '721-01', 'İşçilik')
        INSERT INTO TBLMUPLANEK (KOD) SELECT HESAP_KODU FROM TBLMUPLAN WHERE HESAP_KODU NOT IN (SELECT KOD FROM TBLMUPLANEK)
        INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, PAY_1, PAYDA_1, MUH_DETAYKODU)
            VALUES ('MAMUL', 'Mamul', 'AD', 1, 1, 1), ('HAM1', 'Ham', 'AD', 1, 1, 1), ('AMB1', 'Ambalaj', 'AD', 1, 1, 1)
        INSERT INTO TBLSTSABITEK (STOK_KODU, TUR, MGRUP) VALUES ('MAMUL', 'M', 'MG1'), ('HAM1', 'I', NULL), ('AMB1', 'B', NULL)
        INSERT INTO TBLMUHMAS (AY_KODU, MAS_FISNO, SUBE_KODU) VALUES (3, '000000000000001', 0)
        INSERT INTO TBLMUHFIS (AY_KODU, FISNO, SIRA, HES_KOD, TARIH, BA, ACIKLAMA, TUTAR)
            VALUES (3, '000000000000001', 1, '770-01-001', '2026-03-27', '1', 'Gider', 50),
                   (3, '000000000000001', 2, '100-01-001', '2026-03-27', '2', 'Gider', 50)
        INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_NF, STHAR_BF, STHAR_TARIH,
            STHAR_ACIKLAMA, DEPO_KODU) VALUES (0, 'HAM1', 'G', 'J', 100, 2, 2, '2026-03-02', NULL, 1),
            (0, 'AMB1', 'G', 'J', 50, 1, 1, '2026-03-02', NULL, 1), (0, 'HAM1', 'C', 'C', 40, 2, 2, '2026-03-10', 'MAMUL', 1),
            (0, 'AMB1', 'C', 'C', 10, 1, 1, '2026-03-10', 'MAMUL', 1), (0, 'MAMUL', 'G', 'C', 10, 0, 0, '2026-03-10', NULL, 1),
            (0, 'MAMUL', 'C', 'J', 6, 30, 30, '2026-03-20', NULL, 1), (0, 'MAMUL', 'G', 'L', 1, 30, 30, '2026-03-25', NULL, 1)
    )");
}

void costAccounting(Object& kernel, const Ref<Object>& company) {
    const auto run = made(kernel, "yeniMaliyet", {company, constant("mtMaliyetMuhasebesi")});
    put(*run, {{"YilKodu", 2026},
               {"AyKodu", 3},
               {"GenelSafhaSayisi", 1},
               {"HazirlikYapilacak", true},
               {"MahsupOlusturulacak", true}});
    run->callMethod("Calistir");
}

/// The month's costs and its postings, which stand or fall together.
Results costsAndPostings(TestCompany& plant) {
    auto month = movementCosts(plant).front();
    for (const auto* table :
         {"SELECT * FROM TBLMALIYET ORDER BY KOD, TARIH", "SELECT * FROM TBLMALISARF ORDER BY HAMKOD, MAMKOD, TARIH",
          "SELECT HES_KOD, BA, ROUND(TUTAR, 6), ACIKLAMA, ENTEGREFKEY FROM TBLMUHFIS ORDER BY HES_KOD, BA, TUTAR, "
          "ACIKLAMA"})
        std::ranges::move(plant.rows(table), std::back_inserter(month));
    return {month};
}

/// M100 of three levels, 20 of it asked for on 3 July.
void aProductToPlan(TestCompany& plant) {
    plant.addSample();
    plant.execute(R"(
        UPDATE TBLSTSABIT SET PLANLANACAK = IIF(STOK_KODU = 'K003', 'H', 'E')
        INSERT INTO STSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, FORMUL_TOPLAMI, MAMULMU, TEMIN_SURESI, SATICI_KODU, LOT_SIZE,
            MIN_SIP_MIKTAR, SIP_POLITIKASI) VALUES ('M100', 'Cabinet', 'AD', 1, 'E', 2, NULL, 0, 0, 'K'),
            ('Y200', 'Drawer', 'AD', 1, 'E', 3, NULL, 8, 0, 'K'), ('H300', 'Rail', 'AD', 1, 'H', 14, 'S001', 25, 0, 'S'),
            ('H400', 'Board', 'AD', 1, 'H', 1, 'S002', 0, 40, 'K')
        INSERT INTO STOKURM (MAMUL_KODU, HAM_KODU, MIKTAR) VALUES ('M100', 'Y200', 2), ('M100', 'H400', 1),
            ('Y200', 'H400', 3), ('Y200', 'H300', 1)
        INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_NF)
            VALUES ('M100', 0, 1, '2026-06-01', 'G', 'L', 3, 2), ('Y200', 0, 1, '2026-06-01', 'G', 'L', 4, 2),
            ('H400', 0, 1, '2026-06-01', 'G', 'L', 10, 2)
        INSERT INTO TBLMRPPLAN (TARIH, SIPNO, MAMUL_KODU, MIKTAR) VALUES ('2026-07-03', '000000000000000', 'M100', 20)
    )");
}

void requirements(Object& kernel, const Ref<Object>& company) {
    const auto run = made(kernel, "yeniMrp", {company});
    put(*run, {{"BASTAR", DateTime::of(2026, 6, 15)},
               {"BITTAR", DateTime::of(2026, 8, 31)},
               {"MamKont", true},
               {"BakKont", true}});
    run->callMethod("MGPCalistir");
}

Results plannedOrders(TestCompany& plant) {
    auto plan = plant.rows("SELECT TARIH, STOK_KODU, URET_MIK, BRUT_GEREK, DEVSTOK, ZOD_GEREK, BUGUN_BAKIYE FROM MRP "
                           "ORDER BY STOK_KODU, TARIH");
    std::ranges::move(plant.rows("SELECT TARIH, STOK_KODU, SIP_ISEMRI, SATICI_KODU, SIPMIK, SIPTAR, TESTAR FROM "
                                 "TBLMRPSIP ORDER BY STOK_KODU, TARIH, SIPTAR"),
                      std::back_inserter(plan));
    return {plan};
}

constexpr const char* costRunRefusal =
    "Bu şirkette başka bir maliyet çalışması sürüyor. Bitmesini bekleyip yeniden deneyin.";

const Run costRuns[]{
    {"stockCost", boughtAndSold, stockCost, movementCosts, costRunRefusal},
    {"costAccounting", aMonthOfProduction, costAccounting, costsAndPostings, costRunRefusal},
};
const Run planningRuns[]{
    {"requirements", aProductToPlan, requirements, plannedOrders,
     "Bu şirkette başka bir MGP çalışması sürüyor. Bitmesini bekleyip yeniden deneyin."},
};

/// A run of a company set up for it, as a client starts it in a process of its own.
class RunOfAMonth : public testing::TestWithParam<Run> {
protected:
    /// What the run leaves when nothing stops it, and how many statements it takes.
    void SetUp() override {
        TestCompany whole;
        GetParam().setUp(whole);
        before = GetParam().results(whole);
        ChildRun run{whole, GetParam().work};
        ASSERT_EQ(run.wait(), ChildRun::Ending::done) << run.failure();
        expected = GetParam().results(whole);
        ASSERT_NE(expected, before) << "the run changes nothing";
        ASSERT_THAT(faultsInBooks(whole), IsEmpty());
        statements = run.statements();
    }

    /// Each part as it was before the run, or as a whole run leaves it.
    void expectWholeOrAsBefore(TestCompany& company) {
        const auto left = GetParam().results(company);
        ASSERT_EQ(left.size(), expected.size());
        for (std::size_t part = 0; part < left.size(); ++part)
            if (left[part] != before[part]) {
                EXPECT_EQ(left[part], expected[part]) << "part " << part;
            }
        EXPECT_THAT(faultsInBooks(company), IsEmpty());
    }

    void expectWhole(TestCompany& company) {
        EXPECT_EQ(GetParam().results(company), expected);
        EXPECT_THAT(faultsInBooks(company), IsEmpty());
    }

    /// Kills runs at moments drawn at random, each of them before a statement or a little into one; the run started
    /// again, on the lock and the work that the killed one left, must be whole.
    void killedAtRandomMoments(int moments) {
        atRandomKillMoments(moments, statements, [this](const KillMoment& chosen) {
            TestCompany company;
            GetParam().setUp(company);
            ChildRun killed{company, GetParam().work, chosen.watch()};
            const auto ending = killed.wait();
            ASSERT_NE(ending, ChildRun::Ending::refused) << killed.failure();
            expectWholeOrAsBefore(company);
            if (ending == ChildRun::Ending::done) return;
            ChildRun again{company, GetParam().work};
            ASSERT_EQ(again.wait(), ChildRun::Ending::done) << again.failure();
            expectWhole(company);
        });
    }

    Results before;
    Results expected;
    int statements = 0;
};

using KilledRun = RunOfAMonth;
using KilledRunSoak = RunOfAMonth;
INSTANTIATE_TEST_SUITE_P(Costs, KilledRun, testing::ValuesIn(costRuns), [](const auto& run) { return run.param.name; });
INSTANTIATE_TEST_SUITE_P(Costs, KilledRunSoak, testing::ValuesIn(costRuns),
                         [](const auto& run) { return run.param.name; });

TEST_P(KilledRun, IsWholeOrAsBeforeAndWholeOnceStartedAgain) {
    killedAtRandomMoments(3);
}

TEST_P(KilledRunSoak, IsWholeOrAsBeforeAndWholeOnceStartedAgain) {
    killedAtRandomMoments(100);
}

// A second client that starts the same run while the first is half way through it is refused at once, with a text
// that says what stands in its way and what to do; the first goes on and leaves what one run leaves. The second has
// logged in before: a login waits for the first run's writes like any other writer.
using RunsAtOnce = RunOfAMonth;
INSTANTIATE_TEST_SUITE_P(Costs, RunsAtOnce, testing::ValuesIn(costRuns),
                         [](const auto& run) { return run.param.name; });
INSTANTIATE_TEST_SUITE_P(Planning, RunsAtOnce, testing::ValuesIn(planningRuns),
                         [](const auto& run) { return run.param.name; });

TEST_P(RunsAtOnce, TheSecondIsRefusedAndNothingIsDoubled) {
    TestCompany company;
    GetParam().setUp(company);
    Pause loggedIn;
    ChildRun second{company, [&](Object& kernel, const Ref<Object>& session) {
                        loggedIn.hold();
                        GetParam().work(kernel, session);
                    }};
    ASSERT_TRUE(loggedIn.reached());
    Pause halfWay;
    ChildRun first{company, GetParam().work, halfWay.at(statements / 2)};
    ASSERT_TRUE(halfWay.reached());

    const auto started = std::chrono::steady_clock::now();
    loggedIn.release();
    ASSERT_EQ(second.wait(), ChildRun::Ending::refused);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds{10});
    EXPECT_THAT(second.failure(), HasSubstr(GetParam().refusal));
    halfWay.release();
    ASSERT_EQ(first.wait(), ChildRun::Ending::done) << first.failure();
    expectWhole(company);

    // The lock went with the first run.
    ChildRun next{company, GetParam().work};
    ASSERT_EQ(next.wait(), ChildRun::Ending::done) << next.failure();
    expectWhole(company);
}

// A run that is killed half way leaves its lock to no one: the next client's run goes ahead.
TEST_P(RunsAtOnce, TheLockOfAKilledRunGoesWithIt) {
    TestCompany company;
    GetParam().setUp(company);
    Pause halfWay;
    ChildRun killed{company, GetParam().work, halfWay.at(statements / 2)};
    ASSERT_TRUE(halfWay.reached());
    killed.kill();
    ChildRun next{company, GetParam().work};
    ASSERT_EQ(next.wait(), ChildRun::Ending::done) << next.failure();
    expectWhole(company);
}

} // namespace
} // namespace talvoren::test
