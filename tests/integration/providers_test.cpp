/*
 * Puts the same posting scenarios through seven parameter settings and expects the same balances
 * per key and account from them. A Route carries the script that selects the setting and the query
 * that reads its result, from the staging table or from the ledger; EveryProvider applies the
 * script before the test body and checks the books after it. FailingStatements adds a loop that
 * breaks a piece of work at one statement after another. The Staging tests at the end look at
 * single staging rows, which the balances do not show.
 */
#include "core/data/connection/session_connections.hpp"
#include "core/data/transaction.hpp"
#include "integration/posting_company.hpp"
#include "integration/providers/legacy.hpp"
#include "root/session/operation_type.hpp"
#include "support/books/books.hpp"
#include "support/faults/statement_faults.hpp"

namespace talvoren::test {
namespace {

using testing::HasSubstr;

struct Route {
    // Becomes the suffix of the test's name, and is compared with "legacy" where that provider has
    // to be left out.
    const char* name;
    const char* parameters;
    /// What each key holds in the end, by account: "key|account|debits less credits".
    const char* standing;
};

// Amounts are signed here, so a plain sum does. Types 1 and 2 are the lines that count; retired
// rows (3), and the rows of types 4 and 5 that tell the accountants something, stay out. A sum of
// zero would still show as a row.
constexpr auto staged = "SELECT ENTEGREFKEY, KOD, SUM(TUTAR) FROM TBLMUHAGEC WHERE KAYITTIPI IN (1, 2) "
                        "GROUP BY ENTEGREFKEY, KOD ORDER BY 1, 2";
// The ledger keeps the side in BA, so credits are negated before summing. HAVING drops accounts
// that come to zero, which lets a line and its reversal vanish and one expected text serve routes
// with and without reversing.
constexpr auto posted = "SELECT ENTEGREFKEY, HES_KOD, SUM(CASE BA WHEN '1' THEN TUTAR ELSE -TUTAR END) FROM TBLMUHFIS "
                        "GROUP BY ENTEGREFKEY, HES_KOD HAVING SUM(CASE BA WHEN '1' THEN TUTAR ELSE -TUTAR END) <> 0 "
                        "ORDER BY 1, 2";

// The sample company already posts online, so a script sets just what differs from that, and
// "onlineReversing" need not name the online switch.
const Route routes[]{
    {"legacy", "UPDATE TBLPARAM SET MUHENTEG = 0", staged},
    {"offline", "UPDATE TBLPARAM SET MUHCEVRIMICI = 0", staged},
    {"offlineReversing", "UPDATE TBLPARAM SET MUHCEVRIMICI = 0, MUHTERSKAYIT = 1", staged},
    {"online", "UPDATE TBLPARAM SET MUHCEVRIMICI = 1", posted},
    {"onlineReversing", "UPDATE TBLPARAM SET MUHTERSKAYIT = 1", posted},
    {"onlineDaily", "UPDATE TBLMUHAPRM SET GUNBAZAKTARIM = 'E'", posted},
    {"onlineDailyReversing", "UPDATE TBLMUHAPRM SET GUNBAZAKTARIM = 'E' UPDATE TBLPARAM SET MUHTERSKAYIT = 1", posted},
};

class FailingStatements : public PostingCompany {
protected:
    /// Runs the work with its Nth statement failing, for N = 1, 2, ... until it goes through. Each failure must say so,
    /// leave the rows of the query as they were, and leave nothing for the provider's next run to write. In the
    /// caller's transaction the failure is raised, and the caller rolls back.
    void failEach(TBaseARProvider& posting, const std::function<std::string()>& work, std::string_view query,
                  bool inCallersTransaction = false) {
        const auto before = rows(query);
        for (int failing = 1;; ++failing) {
            int count = 0;
            std::string error;
            {
                // Opens a transaction only if the flag is set. The block must end before the rows
                // are compared, since leaving it without a commit is what rolls the work back.
                Transaction callers{sessionConnection(), inCallersTransaction};
                current->connections().setTrace([&](std::string_view statement) {
                    // Statements of 12 characters or fewer are neither counted nor failed.
                    if (statement.size() > 12 && ++count == failing) throw Exception{"disk full"};
                });
                try {
                    error = work();
                } catch (const EKavrinWarning& failure) {
                    // Without a caller's transaction the provider has to return its error, so an
                    // exception goes on and fails the test.
                    if (!inCallersTransaction) throw;
                    error = failure.what();
                    EXPECT_EQ(posting.GetLastError(), error);
                }
                // Removed before the commit, so that the commit itself cannot be the statement
                // that fails, and before count, which the trace refers to, goes out of scope.
                current->connections().setTrace({});
                if (error.empty()) callers.commit();
            }
            // The work ended before its Nth statement, so nothing was failed and its rows stay for
            // the caller to check. Work of five statements fails in rounds 1 to 5 and goes through
            // in round 6.
            if (count < failing) return;
            EXPECT_THAT(error, HasSubstr("disk full")) << failing;
            // Runs the provider with nothing new. A line or an undoing left in its queue by the
            // failed round would be written now, and the next check would see it.
            EXPECT_EQ(write(posting, "C", {}), "") << failing;
            EXPECT_EQ(rows(query), before) << failing;
        }
    }

    // Like repost, but it keeps the caller's provider and returns the error instead of expecting
    // none.
    static std::string repostThrough(TBaseARProvider& posting, std::string_view key, const std::vector<Line>& lines) {
        posting.ProcessOldRecord(key);
        return write(posting, key, lines);
    }
};

class EveryProvider : public FailingStatements, public testing::WithParamInterface<Route> {
protected:
    // The base class has loaded the sample's parameters by now; change loads them again, before a
    // test asks the factory for a provider.
    EveryProvider() { change(GetParam().parameters); }
    void TearDown() override { EXPECT_THAT(faultsInBooks(demo), testing::IsEmpty()); }

    std::string standing() { return rows(GetParam().standing); }
};

INSTANTIATE_TEST_SUITE_P(Routes, EveryProvider, testing::ValuesIn(routes),
                         [](const auto& route) { return route.param.name; });

TEST_P(EveryProvider, PostsRepostsAndDeletes) {
    // Rounds 118.004 to 118, and leaves out both lines of 679, as 0.001 rounds to zero. Nothing is
    // posted under A1 yet, so undoing an unknown key must pass too.
    repost("A1", {{"120", 118.004}, {"600", -100}, {"391", -18}, {"679", 0}, {"679", 0.001}});
    repost("B1", sale(5));
    EXPECT_EQ(standing(), "A1|120|118; A1|391|-18; A1|600|-100; B1|120|5; B1|600|-5");

    // The same day, the next day and 16 April, so the replacement also falls on another day and in
    // another month than what it undoes.
    for (const auto date : {march7, march7 + 1, march7 + 40}) {
        repost("A1", sale(70, date));
        EXPECT_EQ(standing(), "A1|120|70; A1|600|-70; B1|120|5; B1|600|-5");
    }
    // The second round finds nothing left to delete, and that is no error.
    for (int times = 0; times < 2; ++times) {
        repost("A1", {});
        EXPECT_EQ(standing(), "B1|120|5; B1|600|-5");
    }
}

TEST_P(EveryProvider, AKeyTouchesOnlyItsOwnRows) {
    post("01C0010", sale(1));
    // None of these is the stored key, though several would match it as a pattern. They must find
    // nothing in the inexact search either.
    for (const bool exact : {true, false})
        for (const auto* stranger : {"", " ", "%", "01C00_0", "01C001[0]", "01%", "x' OR ''='"})
            repost(stranger, {}, exact);
    // A beginning of the stored key, which the exact search must not take for the key itself.
    repost("01C001", {});
    EXPECT_EQ(standing(), "01C0010|120|1; 01C0010|600|-1");

    // A key made of pattern signs and a quote still has to find its own rows.
    post("0_%['", sale(2));
    repost("0_%['", {});
    post("01C0011", sale(3));
    // The inexact search goes by prefix, so this one call clears both 01C0010 and 01C0011.
    repost("01C001", {}, false);
    EXPECT_EQ(standing(), "");
}

TEST_P(EveryProvider, OneRunUndoesSeveralKeysAndAnyBranchKeys) {
    for (const auto* key : {"A", "B", "11$00000 X1"}) post(key, sale(1));
    const auto posting = provider();
    // The keys add up until the run. The one with five underscores reaches 11$00000 X1 although
    // the search is exact, and the unknown one does no harm.
    for (const auto* key : {"A", "11$_____ X1", "B", "unknown"}) posting->ProcessOldRecord(key);
    for (const auto& line : sale(2)) {
        posting->AddRecord(recordOf("C", line));
        // recordOf marks a line as added, so the type is changed on the queued record, which
        // LastRecord gives right after AddRecord.
        posting->LastRecord()->RecordType = RecordKind::replacing;
    }
    // Queues no further line and just runs what is waiting.
    EXPECT_EQ(write(*posting, "C", {}), "");
    EXPECT_EQ(standing(), "C|120|2; C|600|-2");
}

TEST_P(EveryProvider, TheSecondHalfOfADocumentKeepsTheFirst) {
    // The second pass shows that a repost replaces both halves: 1 + 1 = 2 stands after the first,
    // then 3 takes its place and the second half makes it 6.
    for (const double amount : {1, 3}) {
        repost("T", sale(amount));
        const auto second = provider();
        // Set before ProcessOldRecord, which then reports the old rows as found but leaves them
        // standing.
        second->KeepOldStagingRows = true;
        second->ProcessOldRecord("T");
        EXPECT_TRUE(second->IsOldRecordFound());
        EXPECT_EQ(write(*second, "T", sale(amount)), "");
    }
    EXPECT_EQ(standing(), "T|120|6; T|600|-6");
}

TEST_P(EveryProvider, AFailureOfAnyStatementLeavesNothingAndIsNotReplayed) {
    post("A", sale(1));
    const auto posting = provider();
    // The last round of failEach succeeds, which is why B stands afterwards.
    failEach(*posting, [&] { return write(*posting, "B", sale(2)); }, GetParam().standing);
    EXPECT_EQ(standing(), "A|120|1; A|600|-1; B|120|2; B|600|-2");

    // With InTransaction the provider leaves commit and rollback to its caller, so failEach opens
    // the transaction and expects an exception.
    const auto inside = TDurvekProviderFactory::CreateProvider({.InTransaction = true});
    failEach(*inside, [&] { return repostThrough(*inside, "A", sale(3)); }, GetParam().standing, true);
    EXPECT_EQ(standing(), "A|120|3; A|600|-3; B|120|2; B|600|-2");

    // The legacy provider retires the old rows at once: only its caller's transaction makes a repost whole.
    if (GetParam().name == std::string_view{"legacy"}) return;
    failEach(*posting, [&] { return repostThrough(*posting, "A", sale(4)); }, GetParam().standing);
    EXPECT_EQ(standing(), "A|120|4; A|600|-4; B|120|2; B|600|-2");
}

TEST_P(EveryProvider, ReportsAsItsCallerAsks) {
    // The branch has to read as a whole number; other text comes back as the provider's error.
    EXPECT_THAT(write(*provider(), "A", sale(1), "0; DELETE FROM TBLPARAM"), HasSubstr("not a valid integer"));
    {
        const Transaction callers;
        EXPECT_NE(write(*provider(), "A", sale(1)), "") << "its own transaction cannot begin";
        const auto inside = TDurvekProviderFactory::CreateProvider({.InTransaction = true});
        EXPECT_THROW(write(*inside, "A", sale(1), "x"), EKavrinWarning);
        // A failed run empties the queue, so the next write on the same provider starts from
        // nothing.
        EXPECT_EQ(inside->LastRecord(), nullptr);
        // This write succeeds, yet nothing stands below: the caller's transaction ends with the
        // block and was not committed.
        EXPECT_EQ(write(*inside, "A", sale(1)), "");
    }
    EXPECT_EQ(standing(), "");
}

TEST_P(EveryProvider, ReplacesAccountsByTheTransactionType) {
    // The ? carries a character over: under K1 600-01-001 becomes 601-01-001, and under K2
    // 699-01-001. Account 120 fits no pattern and stays as it is.
    change("UPDATE TBLPARAM SET ISLTIPBAZHESKODDEGISIM = 'E' INSERT INTO TBLHESKODESLES VALUES "
           "(-1, -1, 'K1', '600-01-00?', '601-01-00?'), (-1, -1, 'K2', '600-01-00?', '699-01-00?')");
    // Builds the session's replacements from the rows just inserted, so it has to follow them.
    current->IslemHesKodlariOlustur();
    const std::vector<Line> lines{{"120", 1}, {"600-01-001", -1}};
    {
        const OperationTypeScope type{"K2"};
        // The error names the replaced account, which shows that the check comes after the
        // replacement.
        EXPECT_THAT(write(*provider(), "A", lines), HasSubstr("699-01-001 hesabı"));
    }
    const OperationTypeScope type{"K1"};
    post("A", lines);
    EXPECT_EQ(standing(), "A|120|1; A|601-01-001|-1");
}

using Staging = FailingStatements;

TEST_F(Staging, TheUsersRightOverrulesTheCompany) {
    // Right E switches online posting on and H switches it off, against the company's own setting,
    // while V leaves that setting in force. With integration off the result is legacy, even with
    // right E.
    const struct {
        int integrated, online;
        char right;
        std::string_view rows;
    } cases[]{{0, 1, 'E', "legacy"},
              {1, 0, 'V', "offline"},
              {1, 1, 'V', "online"},
              {1, 1, 'H', "offline"},
              {1, 0, 'E', "online"}};
    current->AdminMi = false;
    for (const auto& [integrated, online, right, expected] : cases) {
        // Clears both tables too, so that the query below sees the rows of this case alone.
        change(sql("UPDATE TBLPARAM SET MUHENTEG = {}, MUHCEVRIMICI = {} DELETE FROM TBLKULLANPROGP "
                   "DELETE FROM TBLMUHAGEC DELETE FROM TBLMUHFIS INSERT INTO TBLKULLANPROGP "
                   "(SUBE_KODU, KULLANICI_NO, MODUL_NO, PROGRAM_NO, YEDEK3) VALUES (0, 1, 1, 1, {})",
                   integrated, online, right)
                   .str());
        post("A", sale(1));
        // Legacy rows have no GUID, which tells them from offline ones. UNION folds the two lines
        // of the sale into one word.
        EXPECT_EQ(
            rows("SELECT IIF(GUID IS NULL, 'legacy', 'offline') FROM TBLMUHAGEC UNION SELECT 'online' FROM TBLMUHFIS"),
            expected);
    }
}

TEST_F(Staging, LegacyRowsHoldEveryFieldAndNoticesTheirText) {
    change("UPDATE TBLPARAM SET MUHENTEG = 0, YEDEK11 = 'E'");
    auto record = recordOf("A", {"120", 1.005, operation::customerDebit});
    record.Description = "Çay'ın bedeli";
    record.Quantity = 3;
    record.AccountReferenceCode = "R";
    record.FXType = 2;
    record.FXAmount = 0.5;
    record.Reserved = "r0";
    record.Reserved1 = "r1";
    record.Reserved5 = 'E';
    record.Reserved9 = 9;
    record.DueDays = 30;
    record.ProjectCode = "P";
    record.ApprovalNumber = 4;
    const auto posting = provider();
    posting->AddRecord(record);
    posting->ProcessNewRecord("0");
    EXPECT_EQ(
        rows("SELECT MGECDK, KS_KOD, TARIH, KOD, ACIKLAMA, MIKTAR, TUTAR, KULL_ID, MUHREFKOD, DOVIZ_TIPI, DOVTUT, "
             "YONTEM, YEDEK1, YEDEK2, YEDEK5, YEDEK8, YEDEK9, PROJE_KODU, KAYITYAPANKUL, KAYITTARIHI, ONAYTIPI, "
             "ONAYNUM FROM TBLMUHAGEC"),
        "CB|00|2026-03-07|120|Çay'ın bedeli|3|1.01|1|R|2|0.5|E|r0|r1|E|30|9|P|ADMIN|2026-06-15 10:00:00|A|4");

    // The first call retires nothing and says so; the second does. The row is not deleted but
    // becomes type 3, with the user and day of the change.
    EXPECT_FALSE(MuhagecEskiKayitIptal("A", 'H', {}));
    EXPECT_TRUE(MuhagecEskiKayitIptal("A", 'E', {}));
    posting->AddRecord(recordOf("A", {}));
    // Turns the record just added into a row of type 5, dated by the clock, 15 June, and not by
    // the record's 7 March.
    posting->ProcessNoticeRecord("0", "Silindi");
    EXPECT_EQ(rows("SELECT KAYITTIPI, MGECDK, TARIH, DUZELTMEYAPANKUL, DUZELTMETARIHI FROM TBLMUHAGEC ORDER BY SIRA"),
              "3|CB|2026-03-07|ADMIN|2026-06-15; 5|DD|2026-06-15|NULL|NULL");

    record.BranchCode = "99999";
    // When the record cannot be written, this text is what the provider answers.
    record.ErrorText = "Satış hesabı yazılamadı";
    posting->AddRecord(record);
    EXPECT_EQ(write(*posting, "A", {}), "Satış hesabı yazılamadı");
}

TEST_F(Staging, OfflineWritesNothingOfARunThatFailedToUndoLinesInTheLedger) {
    // Posted while the company is still online, so the lines are in the ledger when the offline
    // provider has to undo them.
    post("A", sale(10));
    for (const int reversing : {0, 1})
        for (const bool callers : {false, true}) {
            // The last round of failEach leaves its rows behind, so staging is cleared before the
            // next combination.
            change(
                sql("DELETE FROM TBLMUHAGEC UPDATE TBLPARAM SET MUHCEVRIMICI = 0, MUHTERSKAYIT = {}", reversing).str());
            const auto posting = TDurvekProviderFactory::CreateProvider({.InTransaction = callers});
            const auto repost = [&] { return repostThrough(*posting, "A", sale(11)); };
            failEach(*posting, repost, "SELECT COUNT(*) FROM TBLMUHAGEC", callers);
        }
}

TEST_F(Staging, OfflineTellsTheAccountantsOfLinesThatAreInTheLedger) {
    post("A", sale(10));
    post("B", sale(20));
    change("UPDATE TBLMUHFIS SET ACIKLAMA = 'Satış' UPDATE TBLPARAM SET MUHCEVRIMICI = 0");
    repost("A", sale(11));
    // Without reversing, offline posting leaves the ledger lines alone. It stages a notice with
    // the voucher's number and description, then the new lines as type 4, which the staged query
    // does not count.
    EXPECT_EQ(rows("SELECT KAYITTIPI, ACIKLAMA, TUTAR FROM TBLMUHAGEC ORDER BY SIRA"),
              "5|000000000000001 / Satış|0; 4||11; 4||-11");

    // Gives the debit line of B values that sale does not set, so that a reversal copied from the
    // ledger differs from one made from the new line.
    change("DELETE FROM TBLMUHAGEC UPDATE TBLPARAM SET MUHTERSKAYIT = 1 "
           "UPDATE TBLMUHFIS SET TARIH = '20260306', EVRAKTARIHI = '20260305', MIKTAR = 3, DOVIZTIP = 2, DOVIZTUT = 7, "
           "UPDATEKODU = 'U', YONTEM = 'Y' WHERE ENTEGREFKEY = 'B' AND HES_KOD = '120'");
    repost("B", sale(21));
    // The rows share the GUID of the ledger lines. Those marked T take back 20 with the signs
    // turned round, and those marked D bring the new 21.
    EXPECT_EQ(rows("SELECT KAYITTIPI, KAYITSEKLI, ISLEMSIRANO, KOD, TUTAR FROM TBLMUHAGEC "
                   "WHERE GUID IN (SELECT GUID FROM TBLMUHFIS WHERE ENTEGREFKEY = 'B') ORDER BY SIRA"),
              "2|T|2|120|-20; 2|T|2|600|20; 2|D|2|120|21; 2|D|2|600|-21");
    // The reversal takes the rest of what it undoes from the line itself.
    EXPECT_EQ(rows("SELECT MGECDK, TARIH, EVRAKTARIHI, ACIKLAMA, MIKTAR, DOVIZ_TIPI, DOVTUT, UPDATE_KODU, YONTEM "
                   "FROM TBLMUHAGEC WHERE KAYITSEKLI = 'T' AND KOD = '120'"),
              "DD|2026-03-06|2026-03-05|Satış|3|2|7|U|Y");

    change("DELETE FROM TBLMUHAGEC");
    const auto posting = provider();
    posting->AddRecord(recordOf("C", {}));
    posting->ProcessNoticeRecord("0", "Silindi");
    // The notice has used up the queued record, so further runs write neither it nor a second
    // notice.
    for (int times = 0; times < 2; ++times) posting->ProcessNewRecord("0");
    EXPECT_EQ(rows("SELECT KAYITTIPI, ACIKLAMA FROM TBLMUHAGEC"), "5|Silindi");
}

} // namespace
} // namespace talvoren::test
