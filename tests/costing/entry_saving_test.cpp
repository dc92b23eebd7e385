/*
 * Posts small sales through the entry lists and the posting provider, then reads the ledger back
 * to check that a repeated run replaces its own postings, that a failed run leaves them alone, and
 * that expense sums pick the right lines. Entries are collected into lists under a key head made
 * from the run's year and month; save retires that head and writes the lists. The fixture's run,
 * lists and provider are shared by the steps of a test, so the lists have to be cleared before the
 * same entries are collected again.
 */
#include "core/data/connection/session_connections.hpp"
#include "cost_run_fixture.hpp"
#include "costing/run/cost_accounting_run.hpp"
#include "costing/run/entry_saving.hpp"
#include "costing/run/ledger_sums.hpp"
#include "integration/posting_company.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/scope.hpp"

#include <fmt/core.h>

namespace talvoren::test {
namespace {

class CostEntries : public PostingCompany {
protected:
    CostEntries() {
        change("INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU, UNVAN, MERKEZMI) VALUES (1, 1, 'Şube', 'H')");
        run.parameters.YilKodu = 2026;
        run.parameters.AyKodu = 3;
        // The head contains the year and month, so both have to be set before it is made.
        head = AnahtarBasi(run, "0");
    }

    /// A sale of the amount in the branch, keyed as the entry writer keys them: the head and a counter.
    void collect(std::string_view branch, double amount, int counter) {
        for (const auto& line : sale(amount)) {
            auto record = recordOf(fmt::format("{}{:05}", head.str(), counter), line);
            record.BranchCode = branch;
            lists.KayitEkle(record);
        }
    }

    // Retiring the head is what makes saving repeatable: rows posted earlier under it give way to
    // the new ones instead of adding to them.
    void save() {
        EntrySaving saving{run, *posting};
        saving.retire(head);
        saving.KayitlariKaydet(lists);
    }

    // Reads one side only, so that each sale, which posts balanced lines, shows up once.
    std::string postedAmounts() {
        return rows("SELECT SUBE_KODU, ENTEGREFKEY, TUTAR FROM TBLMUHFIS WHERE BA = '1' ORDER BY SUBE_KODU");
    }

    CostRun run{CallerMode::automation};
    TAccountListManager lists;
    std::unique_ptr<TBaseARProvider> posting = TDurvekProviderFactory::CreateProvider({.InTransaction = true});
    EntegRefKey head;
};

TEST_F(CostEntries, WithoutCostsPerBranchEveryBranchIsSavedUnderOneHeadRetiredOnce) {
    const auto key = head.str();
    EXPECT_EQ(key, ModulNoMetni() + "202603$");
    // This run is only a counter that hides the fixture's run inside the loop; save is a method
    // and still works with the member.
    for (int run = 0; run < 2; ++run) {
        lists.Temizle();
        collect("0", 100, 1);
        collect("1", 50, 2);
        save();
    }
    // Run twice, the same books.
    EXPECT_EQ(postedAmounts(), fmt::format("0|{0}00001|100; 1|{0}0002|50", key));
}

TEST_F(CostEntries, ARunThatStopsBeforeSavingKeepsTheEarlierPostings) {
    // The staging provider retires a key's rows at once, the ledger's when it writes the new ones.
    change("UPDATE TBLPARAM SET MUHENTEG = 0");
    // The fixture made its provider before the parameter changed, so a new one is made to get the
    // staging kind.
    posting = TDurvekProviderFactory::CreateProvider({.InTransaction = true});
    collect("0", 100, 1);
    save();
    const auto staged = [&] { return rows("SELECT KAYITTIPI, ENTEGREFKEY, TUTAR FROM TBLMUHAGEC ORDER BY SIRA"); };
    const auto before = staged();
    // If nothing had been staged, the comparison at the end would hold without proving anything.
    ASSERT_NE(before, "");

    TKavXMalMuh accounting{CallerMode::automation};
    auto& parameters = accounting.run().parameters;
    // The same year and month give the accounting run the same key head, so it is the earlier
    // postings that it would retire.
    parameters = run.parameters;
    parameters.GenelSafhaSayisi = 1;
    parameters.MahsupOlusturulacak = true;
    // The passes fail once the earlier postings are retired.
    current->connections().setTrace([](std::string_view statement) {
        if (upperAscii(statement).find("MALISIRA") != std::string::npos) throw Exception{"disk full"};
    });
    // Takes the trace off the session's connections however the test ends, so that later
    // statements do not run into it.
    const ScopeExit untraced{[&] { current->connections().setTrace({}); }};
    EXPECT_THROW(accounting.Calistir(), Exception);
    EXPECT_EQ(staged(), before);
}

TEST_F(CostEntries, ExpenseSumsLeaveInflationAdjustmentsOut) {
    collect("0", 100, 1);
    // Only the first sale is in the lists yet. It is turned into an adjustment of 7, so a sum that
    // failed to leave it out would be 47 instead of 40.
    for (auto& record : lists.groups().front().records) {
        record.Description = "ENFLASYONA GÖRE DÜZELTME";
        record.Amount *= 0.07;
    }
    collect("0", 40, 2);
    save();
    const auto sumOf = [&](LedgerCurrency currency) {
        TXQuery query;
        query.OpenSQL("SELECT " + GiderTutarIfadesi(currency) +
                      " FROM MUHFIS FIS INNER JOIN TBLMUPLAN MAS ON (MAS.HESAP_KODU = FIS.HES_KOD)"
                      " WHERE FIS.HES_KOD LIKE '120%'");
        return query.Fields(0).AsFloat();
    };
    EXPECT_EQ(sumOf(LedgerCurrency::local), 40);
    EXPECT_EQ(sumOf(LedgerCurrency::second), 0);

    // A monthly run reads the column of its own month, while a yearly run adds up all twelve.
    EXPECT_EQ(BorcAyKolonu(run).str(), "boay_tut3");
    run.parameters.YillikIslemYapilacak = true;
    EXPECT_EQ(AlacakAyKolonu(run).str(),
              "alay_tut1+alay_tut2+alay_tut3+alay_tut4+alay_tut5+alay_tut6+alay_tut7+alay_tut8+alay_tut9+alay_tut10+"
              "alay_tut11+alay_tut12");
}

// Each call adds an amount and a currency column to the one statement. The pattern 1?0 finds 120
// in both branches, 100 + 50 = 150; the empty code adds no columns; the last call is limited to
// branch 1 and gives -50, as credits count negative.
TEST_F(CostEntries, SeveralExpenseAccountsAreSummedInOneQuery) {
    collect("0", 100, 1);
    collect("1", 50, 2);
    save();
    SqlText expenses;
    GiderHesabiSorgusunaEkle(run, expenses, {"1?0", "A", "CA"});
    GiderHesabiSorgusunaEkle(run, expenses, {"", "X", "CX"});
    GiderHesabiSorgusunaEkle(run, expenses, {"600", "B", "CB", 1});
    const auto sums = join(demo.rows(expenses.str()), "; ");
    EXPECT_EQ(sums, "150|0|-50|0");

    run.parameters.AyKodu = 4;
    SqlText april;
    GiderHesabiSorgusunaEkle(run, april, {"120", "A", "CA"});
    // A month without postings gives nulls, not zeros, so whoever reads these columns has to
    // expect them.
    EXPECT_EQ(join(demo.rows(april.str()), "; "), "NULL|NULL");
}

} // namespace
} // namespace talvoren::test
