/*
 * Drives the writer that turns cost amounts into accounting entries and checks rounding,
 * numbering, branch, references and currency amounts. The writer keeps one record that is filled
 * in and written again and again, so values can carry over from one entry to the next. Entries
 * normally go straight to the lists; once collecting is started they are summed in the writer
 * instead, and in difference mode they are reduced by what the ledger already holds.
 */
#include "core/parameters/company.hpp"
#include "cost_postings_fixture.hpp"
#include "costing/postings/entry_writer.hpp"

namespace talvoren::test {

namespace {

class CostEntryWriting : public CostPostingCompany {
protected:
    CostEntryWriting() {
        run.parameters.YilKodu = 2026;
        run.parameters.AyKodu = 3;
        // Differs from the run's month on purpose: ordinary entries must still be dated in March,
        // and only difference entries in May.
        run.parameters.FarkMahsupAyKodu = 5;
    }

    // Made at the first use, so that a test can still change the run's parameters or the session
    // before the writer exists.
    CostEntryWriter& writer() {
        if (!writer_) writer_.emplace(run, lists, head, false);
        return *writer_;
    }

    void write(std::string_view code, double amount, double fxAmount = 0, std::string_view description = "D",
               int sequence = 57) {
        writer().write({.code = std::string{code},
                        .description = std::string{description},
                        .amount = amount,
                        .fxAmount = fxAmount,
                        .quantity = 3},
                       sequence);
    }

    /// Key, account, amount, currency amount, description, account reference and reference code of each listed entry.
    std::string listed() {
        // Leaves the head out of the key, so that only the entry's number is compared.
        std::vector<std::string> entries;
        for (const auto& group : lists.groups())
            for (const auto& record : group.records)
                entries.push_back(fmt::format("{}|{}|{}|{}|{}|{}|{}|{}", group.branch,
                                              record.IntegrationReferenceKey.str().substr(head.str().size()),
                                              record.Code.str(), record.Amount, record.FXAmount,
                                              record.Description.str(), record.AccountReferenceCode.str(),
                                              record.ReferenceCode.str()));
        return join(entries, "; ");
    }

    CostRun run{CallerMode::automation};
    TAccountListManager lists;
    EntegRefKey head{"28202603$"};

private:
    // Declared after run and lists and therefore destroyed before them, as it is built on both.
    std::optional<CostEntryWriter> writer_;
};

TEST_F(CostEntryWriting, EntriesAreRoundedNumberedAndReferencedByTheirAccount) {
    // The row decides branch and reference for the entries that follow, until it is changed.
    writer().row = {.reference = "R1", .headOffice = false, .branch = 4};
    write("720-01", 0);
    write("720-01", -2.345, 0, "A1: SMM STAN R:STAN");
    // Zero is judged before rounding: 0.004 rounds to 0 but is still listed and takes number
    // 00002, whereas the exact 0 above left no entry.
    write("151-01", 0.004);
    writer().record.AccountReferenceCode = "KEPT";
    // Nothing is filled in anew here. The record still holds account 151-01 and description D from
    // the write before, so they come out again, now with the reference KEPT set by hand and the
    // sequence YF.
    writer().MuhKaydiYaz(yearEndSequence, true);
    // The row still names branch 4, but a head office entry goes under branch 0.
    writer().row.headOffice = true;
    write("152-01", 1.5);
    // A zero amount takes no number; a line on an account of class 1 no reference; the branch is the row's.
    EXPECT_EQ(listed(), "4|00001|720-01|-2.35|0|A1: SMM STAN|R1|57; 4|00002|151-01|0|0|D||57; "
                        "4|00003|151-01|0|0|D|KEPT|YF; 0|00004|152-01|1.5|0|D||57");
    const auto& first = lists.groups().front().records.front();
    EXPECT_EQ(first.Date, DateTime::of(2026, 3, 30));
    EXPECT_EQ(first.OperationCode.str(), "DD");
    EXPECT_EQ(first.ProjectCode.str(), "MALIYET");
    EXPECT_EQ(first.Quantity, 3);
    // What the caller set stays, but the quantity.
    EXPECT_EQ(writer().record.Amount, 1.5);
    // The quantity is cleared after each entry, so that the next one cannot inherit it; the amount
    // stays.
    EXPECT_EQ(writer().record.Quantity, 0);
}

TEST_F(CostEntryWriting, CurrencyAmountsAreKeptOnlyInCurrencyAccounting) {
    write("720-01", -10, -4);
    // The writer already exists, and the change still counts for the next entry. The currency
    // amount is stored without its sign: -4 becomes 4.
    current->DovizliMuhasebe = 'F';
    write("720-01", -10, -4);
    const auto& records = lists.groups().front().records;
    EXPECT_EQ(records[0].FXType, 0);
    EXPECT_EQ(records[0].FXAmount, 0);
    EXPECT_EQ(records[1].FXType, company().FirmaDovizTipi);
    EXPECT_EQ(records[1].FXAmount, 4);
}

// A yearly run in difference mode sums an account's entries over the year, in both currencies and whatever their
// side, but stock accounts for each side.
TEST_F(CostEntryWriting, TheYearlyTreeSumsBothCurrencies) {
    current->DovizliMuhasebe = 'F';
    // From here on write adds to the writer's own sums, which is why the lists stay empty.
    writer().startCollecting();
    write("710-01", 100, 10);
    write("710-01", -30, 3);
    write("151-01", 50, 5);
    write("151-01", -20, 2);
    EXPECT_EQ(listed(), "");
    std::vector<std::string> sums;
    for (const auto& [key, entry] : writer().collected())
        sums.push_back(fmt::format("{}|{}|{}|{}", entry.branch, entry.record.Code.str(), entry.record.Amount,
                                   entry.record.FXAmount));
    // Currency amounts take the sign of the local amount: 710-01 gives 100 - 30 = 70 and 10 - 3 =
    // 7. Stock account 151-01 keeps 50 and -20 apart, with 5 and -2.
    EXPECT_EQ(join(sums, "; "), "0|151-01|-20|-2; 0|151-01|50|5; 0|710-01|70|7");
}

// A credit of 120 against the 100 already posted under the key leaves a credit of 20, in both currencies, in the
// target month.
TEST_F(CostEntryWriting, DifferenceModeSubtractsWhatTheLedgerHoldsOnTheSameSide) {
    current->DovizliMuhasebe = 'F';
    auto posting = provider();
    // A balanced voucher under the run's own head. Only the credit on 720-01 may be subtracted
    // later; the debit is on another account and the other side.
    for (const auto& line : std::vector<Line>{{"720-01", -100, operation::journal, DateTime::of(2026, 3, 30)},
                                              {"620-01", 100, operation::journal, DateTime::of(2026, 3, 30)}}) {
        auto record = recordOf(head.str() + (line.amount < 0 ? "00001" : "00002"), line);
        record.FXType = 1;
        record.FXAmount = 10;
        posting->AddRecord(record);
    }
    posting->ProcessNewRecord("0");
    ASSERT_EQ(rows("SELECT BA, TUTAR, DOVIZTUT FROM TBLMUHFIS WHERE ENTEGREFKEY LIKE '28%' ORDER BY BA"),
              "1|100|10; 2|100|10");

    // Set before the first write, which is what makes the writer.
    run.parameters.FarkMahsupOlusturulacak = true;
    write("720-01", -120, 12);
    // 120 - 100 = 20 stays on the credit side, and 12 - 10 = 2 in currency.
    EXPECT_EQ(listed(), "0|00001|720-01|-20|2|D||57");
    EXPECT_EQ(lists.groups().front().records.front().Date, DateTime::of(2026, 5, 30));
}

} // namespace
} // namespace talvoren::test
