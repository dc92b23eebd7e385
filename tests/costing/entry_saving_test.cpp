#include "cost_run_fixture.hpp"
#include "costing/run/cost_accounting_run.hpp"
#include "costing/run/entry_saving.hpp"
#include "integration/posting_company.hpp"
#include "platform/base/errors.hpp"

#include <fmt/core.h>

namespace talvoren::test {
namespace {

class CostEntries : public PostingCompany {
protected:
    CostEntries() {
        change("INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU, UNVAN, MERKEZMI) VALUES (1, 1, 'Şube', 'H')");
        run.parameters.YilKodu = 2026;
        run.parameters.AyKodu = 3;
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

    void save() {
        EntrySaving saving{run, *posting};
        saving.retire(head);
        saving.KayitlariKaydet(lists);
    }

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
    posting = TDurvekProviderFactory::CreateProvider({.InTransaction = true});
    collect("0", 100, 1);
    save();
    const auto staged = [&] { return rows("SELECT KAYITTIPI, ENTEGREFKEY, TUTAR FROM TBLMUHAGEC ORDER BY SIRA"); };
    const auto before = staged();
    ASSERT_NE(before, "");

    TKavXMalMuh accounting{CallerMode::automation};
    auto& parameters = accounting.run().parameters;
    parameters = run.parameters;
    parameters.GenelSafhaSayisi = 1;
    parameters.MahsupOlusturulacak = true;
    EXPECT_THROW(accounting.Calistir(), EKavrinWarning);
    EXPECT_EQ(staged(), before);
}

} // namespace
} // namespace talvoren::test
