/*
 * Posts staged register rows through PosSatislariniIsle and compares what reaches the stock,
 * customer, cash and ledger tables with literal rows. Tests fill TBLPOSTEMP, mostly through stage,
 * and a posting that succeeds empties it. A run that fails leaves its unposted rows and a pending
 * status, which a call with false or the next PosTempHazirla completes. Z-report totals take a
 * longer way: they gather in TEMP_MUHAGEC until a last transfer sums them into TBLMUHAGEC. The
 * engine keeps its settings between calls, so each test sets what differs before the run it
 * concerns.
 */
#include "../pos_fixture.hpp"
#include "core/data/connection/session_connections.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"
#include "platform/db/error.hpp"
#include "support/books/books.hpp"
#include "support/company/recording_database.hpp"

namespace talvoren::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A small day at the head office's register 1: sales and returns, a credit sale, cash and customer payments, with
/// the ledger integrated.
class PosPosting : public PosFixture {
protected:
    // The order matters: prepare asserts that the register row can be selected, so registerRow
    // comes first, and the engine members are set after the parameters have been read. The master
    // rows give the codes used by the staged lines something to refer to.
    PosPosting() {
        demo.execute("INSERT INTO TBLSTSABIT (STOK_KODU, SUBE_KODU, ISLETME_KODU) VALUES ('K1', 0, 1), ('K2', 0, 1), "
                     "('K3', 0, 1)");
        demo.execute("INSERT INTO TBLCASABIT (CARI_KOD, SUBE_KODU, ISLETME_KODU, M_KOD) VALUES "
                     "('C1', 0, 1, '120-01'), ('C2', 0, 1, '120-02')");
        demo.execute("INSERT INTO TBLKASAMAS (SUBE_KODU, KSMAS_KOD, MUH_KOD) VALUES (0, 'KS01', '100-01')");
        registerRow(TPosTipi::ptIBMGenius, 0, "ENTEGRASYON = 'E'");
        prepare(TPosTipi::ptIBMGenius);
        engine.SubeKodu = 0;
        engine.DepoKodu = 1;
        engine.DosyaAdi = "SALES.DAT";
        engine.EntegrasyonBilgisi.CariHesabi = "120-99";
        // Payment type 01 leads to cash box KS01 and ledger account 100-01. Type 02 names customer
        // C1 with 120-01, yet its ledger rows are expected on 120-99, the account set as
        // CariHesabi.
        engine.OdemeAgaci.Add("01", "1_K_KS01_100-01");
        engine.OdemeAgaci.Add("02", "2_C_C1_120-01");
        writeBytes(kept, "sales");
    }

    /// A row as the staging writes it.
    void stage(char kind, std::string_view code, char type, double quantity, double gross, double discount = 0,
               int vat = 18, int localDepo = 1) {
        // Branch 0 and 2026-03-05 are fixed here, so a test that needs another date or a further
        // column writes its own INSERT. The depot is the last parameter but stands before the
        // quantity in the column list; keep the two orders apart when adding a column.
        demo.execute(fmt::format("INSERT INTO TBLPOSTEMP (SUBE_KODU, KAYIT_TIPI, KOD, TARIH, TIP, LOCAL_DEPO, MIKTAR, "
                                 "BRUT_TUTAR, ISKONTO, KDV) VALUES (0, '{}', '{}', '2026-03-05', '{}', {}, {}, {}, "
                                 "{}, {})",
                                 kind, code, type, localDepo, quantity, gross, discount, vat));
    }
    /// A payment row's code: the cash box or customer in 33 characters, then the payment type.
    static std::string payment(std::string_view party, std::string_view type) {
        // KS01 is followed by 29 blanks, so the type 01 starts at column 34. A shorter padding
        // would shift the type out of its place.
        return fmt::format("{:<33}{}", party, type);
    }
    // Fourteen rows, six of kind 0 and eight of other kinds; the counts in the failure tests rest
    // on these numbers. The ledger amounts they lead to add up to zero, so changing one amount
    // means changing its counterpart as well.
    void stageDay() {
        stage('0', "K1", '0', 2, 20);    // receipt sale
        stage('0', "K1", '2', -3, -30);  // receipt return
        stage('0', "K2", '3', 1, 50, 5); // credit sale
        stage('0', "K2", '0', -1, -5);   // a negative line of a receipt
        stage('0', "K3", '0', 1, 0);     // a free line
        stage('0', "K1", '1', 0, 0);     // an invoice line of no quantity
        stage('1', "600-01", 'X', 0, 100, 0, 0, 0);
        stage('2', "391-01", 'X', 0, 18, 0, 18, 0);
        stage('3', payment("KS01", "01"), 'K', 0, 68);
        stage('3', payment("C1", "02"), 'C', 0, 50);
        stage('8', payment("C1", "02"), 'C', 0, 20);
        stage('4', "C2", '0', 0, 20);
        stage('3', payment("C2", "02"), 'C', 0, -10);
        stage('6', "610-01", 'X', 0, 10);
    }
    void pending() {
        // The record carries the branch, depot and file name of the staging, so that a recovery
        // can post under them even when the engine has moved on to another file.
        engine.writeStatus(PendingTransfer{.Yedek = kept, .SubeKodu = 0, .DepoKodu = 1, .DosyaAdi = "SALES.DAT"});
    }
    std::string failure(bool normal) {
        try {
            // The result is not looked at: the text tells a refusal by exception from a run that
            // came to its end.
            engine.PosSatislariniIsle(normal, 17, 1);
        } catch (const Exception& refused) {
            return refused.what();
        }
        return "no failure";
    }
    /// Fails each statement of a posting in turn, from a fresh staging; a run that fails leaves what the recovery
    /// posts. Whichever failed, the day must end posted once, as `posted` checks, with the books whole. The posting
    /// commits phase by phase, so a failed run may leave part of the day posted.
    void everyStatementFails(const std::function<void()>& stageIt, const std::function<void()>& posted) {
        // Found by the first round and then used as the upper bound of the loop at the end.
        int statements = 0;
        // With doomed at 0 the trace just counts, because seen is already 1 at its first
        // comparison. Any other number makes that one statement throw.
        const auto round = [&](int doomed) {
            // Earlier rounds leave posted rows behind, and counts such as five stock movements
            // hold only if each round starts from empty tables.
            demo.execute("DELETE FROM TBLSTHAR DELETE FROM TBLCAHAR DELETE FROM TBLKASA DELETE FROM TBLMUHAGEC "
                         "DELETE FROM TEMP_MUHAGEC DELETE FROM TBLPOSTEMP");
            stageIt();
            pending();
            int seen = 0;
            // Set after staging and pending, so that the statements counted are those of the
            // posting. The trace refers to the local seen and must be taken off before the round
            // ends; taking it off right after the run also keeps the queries of the checks from
            // being counted or failed.
            session().connections().setTrace([&](std::string_view) {
                if (++seen == doomed) throw db::Error{db::Diagnostic{.text = "disk I/O error"}};
            });
            const auto refusal = failure(true);
            session().connections().setTrace({});
            SCOPED_TRACE(fmt::format("statement {} of {} failed: {}", doomed, statements, refusal));
            if (doomed == 0) {
                statements = seen;
                ASSERT_EQ(refusal, "no failure");
            }
            // Checked before the recovery as well: what a failed run has committed so far must
            // already be consistent in itself.
            EXPECT_THAT(faultsInBooks(demo), IsEmpty());
            // A status of 1 says that rows still wait, and the call with false posts them. With
            // any other status no second run is made, and the checks below apply to what the first
            // one left.
            if (status() == "1") {
                EXPECT_TRUE(engine.PosSatislariniIsle(false, 17, 1));
            }
            posted();
            EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLPOSTEMP"), "0");
            EXPECT_EQ(status(), "0");
            EXPECT_THAT(faultsInBooks(demo), IsEmpty());
        };
        round(0);
        // Guards the loop below: a trace that counted nothing would let it pass without a single
        // failing round.
        EXPECT_GT(statements, 20);
        // Stops after the first round with a failure, so the report names one statement instead of
        // repeating the same fault for those after it.
        for (int doomed = 1; doomed <= statements && !HasFailure(); ++doomed) round(doomed);
    }
    std::vector<std::string> stock() {
        // Sorted by the running key, so the expected lists also fix the order in which the passes
        // insert. The rounding to four decimals makes net prices comparable as text: 10 / 1.18
        // gives 8.4746.
        return demo.rows("SELECT SUBE_KODU, STHAR_GCKOD, STHAR_BGTIP, STHAR_FTIRSIP, STHAR_HTUR, STHAR_ACIKLAMA, "
                         "STOK_KODU, DEPO_KODU, STHAR_GCMIK, STHAR_BF, ROUND(STHAR_SATISK, 4), ROUND(STHAR_NF, 4), "
                         "STHAR_KDV, STHAR_IAF FROM TBLSTHAR ORDER BY INCKEYNO");
    }
    std::vector<std::string> accounts() {
        // Cutting the converted date to ten characters leaves year, month and day. The order is
        // again that of insertion, which the last installment check relies on when it takes the
        // last row.
        return demo.rows("SELECT CARI_KOD, ACIKLAMA, BORC, ALACAK, CONVERT(VARCHAR(10), VADE_TARIHI, 120), ENT_REF_KEY "
                         "FROM TBLCAHAR ORDER BY INC_KEY_NUMBER");
    }
    std::vector<std::string> ledger() {
        // Amounts are signed: in the expected rows sales and VAT are negative and incoming
        // payments positive, so a balanced day sums to zero.
        return demo.rows("SELECT KOD, ACIKLAMA, KS_KOD, TUTAR, REFKOD, ENTEGREFKEY FROM TBLMUHAGEC ORDER BY SIRA");
    }
    // Branch, date and file name in one text. The date is the day the test runs, in the session's
    // short format, and not the 2026-03-05 of the staged rows, so the key has to be computed.
    std::string key() const {
        const auto& formats = currentFormats();
        return "0" + formatDateTime(formats.shortDateFormat, today(), formats) + "SALES.DAT";
    }

    // Initialised after the base class and before the constructor body, so incoming already exists
    // here and the body can write the file.
    fs::path kept = incoming.path() / "00000" / "YEDEK" / "SALES.DAT";
};

// Net prices are the gross less discount, divided by quantity and 1.18: the credit sale of 50 less
// 5 gives 45 / 1.18 = 38.1356, and its discount is kept as the rate 5 / 50 = 0.1. The return of 3
// for 30 comes out at 10 each. C2's credit sale falls due on the 5th of the following month, while
// the payments are due on their own day.
TEST_F(PosPosting, ADayBecomesStockAccountCashAndLedgerRows) {
    stageDay();
    pending();
    EXPECT_TRUE(engine.PosSatislariniIsle(true, 17, 1));

    // Returns come back positive at their unit price; a negative receipt line is one; a free line has no discount.
    EXPECT_THAT(stock(), ElementsAre("0|C|F|1|K|POS FİŞ SATIŞ|K1|1|2|10|0|8.4746|18|0",
                                     "0|C|F|1|K|POS FİŞ SATIŞ|K3|1|1|0|0|0|18|0",
                                     "0|G|F|1|L|POS SATIŞ İADE|K1|1|3|10|0|8.4746|18|0.01",
                                     "0|G|F|1|L|POS SATIŞ İADE|K2|1|1|5|0|4.2373|18|0.01",
                                     "0|C|F|1|K|POS KREDİLİ SATIŞ|K2|1|1|50|0.1|38.1356|18|0"));
    // A negative customer payment is on the payment side, as its ledger record is a credit.
    EXPECT_THAT(accounts(),
                ElementsAre("C1|POS Aktarım|50|0|2026-03-05|" + key(), "C2|POS Aktarım|0|10|2026-03-05|" + key(),
                            "C2|POS KREDİLİ SATIŞ|20|0|2026-04-05|" + key(),
                            "C1|POS Aktarım İade|0|20|2026-03-05|" + key()));
    // Of the payments just the one to a cash box makes a cash row; those of type C went to the
    // customers above.
    EXPECT_THAT(demo.rows("SELECT KSMAS_KOD, IO, TIP, CARI_MUH, ACIKLAMA, FISNO, TUTAR, SUBE_KODU FROM TBLKASA"),
                ElementsAre("KS01|G|M|M|" + key() + "|POS|68|0"));
    // The eight amounts balance: -100 - 18 + 68 + 50 - 10 - 20 + 20 + 10 = 0, so no rounding
    // record joins them. Customer amounts are gathered on 120-99 whichever customer they belong
    // to.
    EXPECT_THAT(ledger(),
                UnorderedElementsAre(
                    "600-01|POS SATIŞ KAYIDI|00|-100|PT|" + key(), "391-01|%18 POS KDV KAYIDI|00|-18|PT|" + key(),
                    "100-01|POS ÖDEME KAYIDI -01|KS01|68|PT|" + key(), "120-99|POS ÖDEME KAYIDI -02|00|50|PT|" + key(),
                    "120-99|POS ÖDEME KAYIDI -02|00|-10|PT|" + key(),
                    "120-99|POS ÖDEME İADE KAYIDI -02|00|-20|PT|" + key(), "120-99|Pos Taksit Kayıdı|00|20|PT|" + key(),
                    "610-01|POS ISKONTO KAYIDI|00|10|PT|" + key()));
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLPOSTEMP"), "0");
    EXPECT_EQ(status(), "0");
    EXPECT_THAT(faultsInBooks(demo), IsEmpty());

    // Nothing staged posts nothing.
    EXPECT_TRUE(engine.PosSatislariniIsle(true, 17, 1));
    // Same counts as before, so a second call without staged rows neither repeats nor removes
    // anything.
    EXPECT_EQ(stock().size(), 5U);
    EXPECT_EQ(accounts().size(), 4U);
    EXPECT_EQ(ledger().size(), 8U);
}

TEST_F(PosPosting, AStagingLeftByAFailedRunIsPostedOnceAsItsOwnFile) {
    stageDay();
    pending();
    engine.OdemeAgaci.Clear(); // the check registered no payment types: the integration phase fails
    EXPECT_THAT(failure(true), HasSubstr("Entegre İşlenemedi"));
    // Stock was committed before the failing phase and stays, while the customer and ledger rows
    // of that phase must be gone altogether.
    EXPECT_EQ(stock().size(), 5U);
    EXPECT_THAT(accounts(), IsEmpty());
    EXPECT_THAT(ledger(), IsEmpty());
    // Five of the six rows of kind 0 left the staging with their movements; the one that remains
    // is the invoice line of no quantity. The eight other rows wait for the recovery.
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLPOSTEMP WHERE KAYIT_TIPI = '0'"), "1");
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLPOSTEMP WHERE KAYIT_TIPI <> '0'"), "8");
    EXPECT_EQ(status(), "1");

    // The next file's reading posts what waits as the file that staged it, then carries on as itself.
    engine.DosyaAdi = "NEXT.DAT";
    // Differs from the 1 in the pending record, so the test can tell whether the engine gets its
    // own depot back after posting for the waiting file.
    engine.DepoKodu = 2;
    EXPECT_TRUE(engine.PosTempHazirla(17, 1));
    EXPECT_EQ(engine.DosyaAdi, "NEXT.DAT");
    EXPECT_EQ(engine.DepoKodu, 2);
    EXPECT_EQ(stock().size(), 5U);
    // One distinct key, that of SALES.DAT, although the engine was set to NEXT.DAT when the
    // recovery ran.
    EXPECT_THAT(demo.rows("SELECT DISTINCT ENT_REF_KEY FROM TBLCAHAR"), ElementsAre(key()));
    EXPECT_EQ(accounts().size(), 4U);
    // The payment types are still cleared at this point, so the recovery has to find the account
    // another way; 100-01 is what the TBLKASAMAS row of KS01 holds.
    EXPECT_THAT(demo.rows("SELECT KOD, TUTAR FROM TBLMUHAGEC WHERE KS_KOD = 'KS01'"), ElementsAre("100-01|68"));
    EXPECT_EQ(ledger().size(), 8U);
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLPOSTEMP"), "0");
    EXPECT_EQ(status(), "0");
    EXPECT_THAT(faultsInBooks(demo), IsEmpty());
}

TEST_F(PosPosting, WhereverARunFailsTheRecoveryPostsTheDayOnce) {
    // Counts are enough here because the full rows are compared in the tests above: a phase posted
    // twice would raise a count and a lost one would lower it.
    everyStatementFails([&] { stageDay(); },
                        [&] {
                            EXPECT_EQ(stock().size(), 5U);
                            EXPECT_EQ(accounts().size(), 4U);
                            EXPECT_EQ(ledger().size(), 8U);
                            EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLKASA"), "1");
                        });
}

TEST_F(PosPosting, PointsGoOnTheSideTheirSignSaysAndKeepTheirQuantity) {
    // Switched off after prepare had read it as on, so the ledger must stay empty to the end of
    // this test.
    engine.Entegrasyon = false;
    // Each points row makes two movements of the same amount on opposite sides, so the customer's
    // balance does not change. The first carries the quantity, -20 or 15, and the second 0.
    stage('9', "C1", 'C', -20, 30); // points given back with a return
    stage('9', "C2", 'C', 15, 40);
    stage('9', "C2", 'C', 0, 0, 0, 0, 2); // no points, no amount: dropped
    // The date tests the year's end: a credit sale of 2025-12-31 falls due on 2026-01-05.
    demo.execute("INSERT INTO TBLPOSTEMP (SUBE_KODU, KAYIT_TIPI, KOD, TARIH, TIP, LOCAL_DEPO, MIKTAR, BRUT_TUTAR) "
                 "VALUES (0, '4', 'C1', '2025-12-31', '0', 1, 0, 25)");
    EXPECT_TRUE(engine.PosSatislariniIsle(true, 17, 1));
    EXPECT_THAT(demo.rows("SELECT CARI_KOD, ACIKLAMA, BORC, ALACAK, F_YEDEK1, CONVERT(VARCHAR(10), VADE_TARIHI, 120) "
                          "FROM TBLCAHAR ORDER BY INC_KEY_NUMBER"),
                ElementsAre("C1|POS KREDİLİ SATIŞ|25|0|0|2026-01-05", "C1|POS SATIS IADE(PUAN)|0|30|-20|2026-03-05",
                            "C1|POS ODEME IADE(PUAN)|30|0|0|2026-03-05", "C2|POS SATIS (PUAN)|40|0|15|2026-03-05",
                            "C2|POS ODEME (PUAN)|0|40|0|2026-03-05"));
    EXPECT_THAT(ledger(), IsEmpty());
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLPOSTEMP"), "0");
    EXPECT_THAT(faultsInBooks(demo), IsEmpty());
}

TEST_F(PosPosting, OnlineASecondFileOfTheDayAddsItsQuantitiesToTheFirstOnes) {
    demo.execute("UPDATE TBLPOSPARAM SET ONLINEAKTARIM = 'E'");
    // The changed flag is in the database alone until the parameters are read again.
    prepare(TPosTipi::ptIBMGenius);
    stage('0', "K1", '0', 2, 20);
    stage('0', "K1", '2', -3, -30);
    EXPECT_TRUE(engine.PosSatislariniIsle(true, 17, 1));
    // Matches the first file's sale in price, 10 a piece, so its quantity is added: 2 + 1 = 3. The
    // return of 2 for 20 likewise makes 3 + 2 = 5, while the one at 12 finds no movement of its
    // price.
    stage('0', "K1", '0', 1, 10);
    stage('0', "K1", '2', -2, -20);
    stage('0', "K1", '2', -1, -12); // another price: a movement of its own
    EXPECT_TRUE(engine.PosSatislariniIsle(true, 17, 1));
    EXPECT_THAT(demo.rows("SELECT STHAR_GCKOD, STHAR_GCMIK, STHAR_BF FROM TBLSTHAR ORDER BY INCKEYNO"),
                ElementsAre("C|3|10", "G|5|10", "G|1|12"));
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLPOSTEMP"), "0");
    EXPECT_THAT(faultsInBooks(demo), IsEmpty());
}

// Each record counts towards the rounding as it is rounded to the amount decimals, half away from zero; what the
// rounded records leave over goes to the rounding account, dated as the first row.
TEST_F(PosPosting, WhatTheRoundedRecordsLeaveGoesToTheRoundingAccount) {
    company().FaturaEntegrasyon.YuvarlamaKodu = "689-01";
    // Unrounded, the three amounts balance: 118.25 - 100.125 - 18.125 = 0. Rounded one by one they
    // become -100.13, -18.13 and 118.25, which leaves -0.01 and needs a record of 0.01. Eighths
    // are exact in binary, so the halves really are halves.
    stage('1', "600-01", 'X', 0, 100.125, 0, 0, 0);
    stage('2', "391-01", 'X', 0, 18.125, 0, 18, 0);
    stage('3', payment("KS01", "01"), 'K', 0, 118.25);
    EXPECT_TRUE(engine.PosSatislariniIsle(true, 17, 1));
    EXPECT_THAT(demo.rows("SELECT KOD, ACIKLAMA, ROUND(TUTAR, 6), CONVERT(VARCHAR(10), TARIH, 120) FROM TBLMUHAGEC "
                          "WHERE KOD LIKE '689%'"),
                ElementsAre("689-01|Yuvarlama Farkı|0.01|2026-03-05"));

    // Amounts that round to what they are leave nothing over.
    demo.execute("DELETE FROM TBLMUHAGEC");
    stage('1', "600-01", 'X', 0, 100, 0, 0, 0);
    stage('2', "391-01", 'X', 0, 18, 0, 18, 0);
    stage('3', payment("KS01", "01"), 'K', 0, 118);
    EXPECT_TRUE(engine.PosSatislariniIsle(true, 17, 1));
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLMUHAGEC WHERE KOD LIKE '689%'"), "0");
}

// What a sale leaves on a customer's account goes on its ledger account too, whatever the register, or the rounding
// record would take it; a cash-credit sale is paid at the register, and its payments post it. Each day below adds up.
TEST_F(PosPosting, ACreditSaleGoesOnTheLedgerUnlessTheRegisterTookItsCash) {
    const std::string sale = "600-01|POS SATIŞ KAYIDI|00|-30", returned = "600-01|POS SATIŞ KAYIDI|00|30";
    const std::string credit = "120-99|Pos Taksit Kayıdı|00|30", cash = "100-01|POS ÖDEME KAYIDI -01|KS01|30";
    // The sub type goes into the TIP column of the credit row. X is a credit sale and Y its
    // return, both with a customer record expected, and K is the cash-credit sale that has none.
    const struct {
        TPosTipi type;
        char sub;
        std::vector<std::string> ledger;
    } cases[] = {
        {TPosTipi::ptIBMGenius, 'X', {sale, credit}},
        {TPosTipi::ptInterpos, 'X', {sale, credit}},
        {TPosTipi::ptEscortPos, 'X', {sale, credit}},
        {TPosTipi::ptSiemensMarket, 'X', {sale, credit}},
        {TPosTipi::ptSiemensTera, 'Y', {returned, "120-99|Pos Taksit Kayıdı İade|00|-30"}},
        {TPosTipi::ptInterpos, 'K', {sale, cash}},
        {TPosTipi::ptSiemensMarket, 'K', {sale, cash}},
    };
    // IBMGenius is left out because the fixture's constructor has already registered it.
    for (const auto type :
         {TPosTipi::ptInterpos, TPosTipi::ptEscortPos, TPosTipi::ptSiemensMarket, TPosTipi::ptSiemensTera})
        registerRow(type, 0, "ENTEGRASYON = 'E'");
    for (const auto& [type, sub, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(type), sub));
        // The cases share one database, and the expected list is compared with the whole ledger
        // table, so it has to be empty before each case.
        demo.execute("DELETE FROM TBLMUHAGEC");
        prepare(type);
        engine.EntegrasyonBilgisi.CariHesabi = "120-99";
        stage('4', "C2", sub, 0, 30);
        // Gives the credit row its counterpart, so that the day balances: a return stages -30,
        // which the ledger shows as 30 against the customer's -30.
        stage('1', "600-01", 'X', 0, sub == 'Y' ? -30 : 30, 0, 0, 0);
        // A cash-credit sale posts nothing for the customer, so the payment of 30 has to stand
        // against the sale.
        if (sub == 'K') stage('3', payment("KS01", "01"), 'K', 0, 30);
        EXPECT_TRUE(engine.PosSatislariniIsle(true, 17, 1));
        EXPECT_THAT(demo.rows("SELECT KOD, ACIKLAMA, KS_KOD, TUTAR FROM TBLMUHAGEC"),
                    testing::UnorderedElementsAreArray(expected));
    }
}

// An installment that a customer pays at the register leaves the customer; its cash comes in as the receipt's payment.
// A file of customers pays it into the register's cash box. Either way the ledger balances without a rounding record.
TEST_F(PosPosting, AnInstallmentIsPaidOffTheCustomerAndIntoCash) {
    demo.execute("UPDATE TBLPOSPARAM SET KASA_KOD = 'KS01'");
    prepare(TPosTipi::ptIBMGenius);
    stage('5', "C1", 'X', 0, 40, 0, 0, 0);
    // Here the money arrives as a separate payment row: 40 leaves the customer and 40 enters the
    // cash box. No such row is staged for the second half.
    stage('3', payment("KS01", "01"), 'K', 0, 40);
    EXPECT_TRUE(engine.PosSatislariniIsle(true, 17, 1));
    EXPECT_THAT(accounts(), ElementsAre("C1|KREDİ TAHSİLATI|0|40|2026-03-05|" + key()));
    EXPECT_THAT(demo.rows("SELECT KSMAS_KOD, IO, TIP, CARI_MUH, TUTAR FROM TBLKASA"), ElementsAre("KS01|G|M|M|40"));
    EXPECT_THAT(ledger(), UnorderedElementsAre("120-99|POS KREDİLİ SATIŞ|00|-40|PT|" + key(),
                                               "100-01|POS ÖDEME KAYIDI -01|KS01|40|PT|" + key()));

    demo.execute("DELETE FROM TBLMUHAGEC");
    // From here on the installment row alone must produce both sides, the credit of the customer
    // and the cash row of type C in KS01, the box set as KASA_KOD.
    engine.CariDosyasiMi = true;
    stage('5', "C2", 'X', 0, 25, 0, 0, 0);
    EXPECT_TRUE(engine.PosSatislariniIsle(true, 17, 1));
    // The customer and cash tables still hold the first half's rows, hence the last row here and
    // the filter on TIP below. The ledger was emptied and can be compared whole.
    EXPECT_EQ(accounts().back(), "C2|KREDİ TAHSİLATI|0|25|2026-03-05|" + key());
    EXPECT_EQ(demo.row("SELECT KSMAS_KOD, IO, CARI_MUH, TUTAR FROM TBLKASA WHERE TIP = 'C'"), "KS01|G|C|25");
    EXPECT_THAT(ledger(), UnorderedElementsAre("120-99|POS KREDİLİ SATIŞ|00|-25|PT|" + key(),
                                               "100-01|POS TAKSIT KAYIDI|KS01|25|PT|" + key()));
    EXPECT_THAT(faultsInBooks(demo), IsEmpty());
}

// With PICK&MIX and mixed parcels (Interpos) a sale line names its parcel, whether discounted or not; a parcel sold
// whole moves no stock of its own and keeps its quantity apart.
TEST_F(PosPosting, MixedParcelLinesAreDescribedByTheirParcel) {
    current->CustomPrm.Add("POS", "PICK&MIX", "");
    current->CustomPrm.Add("POS", "KARMAKOLI", "");
    registerRow(TPosTipi::ptInterpos, 0, "ENTEGRASYON = 'E'");
    prepare(TPosTipi::ptInterpos);
    // These rows have no payments or sales totals to set against them, so the ledger is left out
    // and the test looks at stock alone.
    engine.Entegrasyon = false;
    const auto parcel = [&](std::string_view code, std::string_view parcel, double quantity, double gross,
                            double discount) {
        // Written out because stage has no KOLISTOK, the column that tells a component, an
        // ordinary line and a whole parcel apart.
        demo.execute(fmt::format("INSERT INTO TBLPOSTEMP (SUBE_KODU, KAYIT_TIPI, KOD, TARIH, TIP, LOCAL_DEPO, MIKTAR, "
                                 "BRUT_TUTAR, ISKONTO, KDV, KOLISTOK) VALUES (0, '0', '{}', '2026-03-05', '0', 1, {}, "
                                 "{}, {}, 18, '{}')",
                                 code, quantity, gross, discount, parcel));
    };
    parcel("K1", "P100", 2, 20, 0); // a component of parcel P100
    parcel("K2", "", 1, 10, 2);     // a promotion
    parcel("K3", "", 1, 5, 0);
    parcel("K1", "E", 3, 30, 0); // the parcel K1 sold whole
    EXPECT_TRUE(engine.PosSatislariniIsle(true, 17, 1));
    // The whole parcel shows quantity 0 and its 3 in the second quantity, with the price still 30
    // / 3 = 10. The promotion's price is net of its discount, 10 - 2 = 8, with the discount of 2
    // beside it. Sorting by quantity puts K1's 0 before its 2.
    EXPECT_THAT(demo.rows("SELECT STHAR_ACIKLAMA, STOK_KODU, STHAR_GCMIK, STHAR_GCMIK2, STHAR_BF, STHAR_SATISK FROM "
                          "TBLSTHAR ORDER BY STOK_KODU, STHAR_GCMIK"),
                ElementsAre("PROMOSYON:E|K1|0|3|10|0", "PROMOSYON:P100|K1|2|0|10|0", "PROMOSYON|K2|1|0|8|2",
                            "POS FİŞ SATIŞ|K3|1|0|5|0"));
    EXPECT_THAT(faultsInBooks(demo), IsEmpty());
}

// On AS400 the rate is cast to a decimal in the zod price of every pass.
TEST(PosPostingDialects, TheZodPriceCastsTheRateOnAS400) {
    RecordedSession recorded{dtAS400};
    TemporaryFolder folder;
    TPosObj engine;
    engine.CalismaDizini = folder.path();
    // Throws away what was recorded up to here, so the next take returns the statements of the
    // posting alone.
    recorded.database.take();
    EXPECT_TRUE(engine.PosSatislariniIsle(true, 17, 1));
    std::vector<std::string> passes;
    for (const auto& statement : recorded.database.take())
        if (contains(upperAscii(statement), "INSERT INTO TBLSTHAR")) passes.push_back(statement);
    // Five passes run even with nothing staged. The count is asserted first because a loop over an
    // empty list would check nothing.
    ASSERT_EQ(passes.size(), 5U);
    for (const auto& pass : passes)
        EXPECT_THAT(upperAscii(pass),
                    HasSubstr("(BRUT_TUTAR-ISKONTO) / ((1.0 +  DECIMAL(KDV / 100.0,5,2) ) * MIKTAR)"));
}

/// Z-report totals of the store at the head office, whose 18 percent sales and VAT accounts the check registered.
class PosZReport : public PosPosting {
protected:
    PosZReport() {
        // The store's entry joins account, customer and name. In the rate entries H leads to the
        // sales account and E to the VAT account.
        engine.MagazaAgaci.Add("C_0", "120-05/C1/Merkez");
        engine.MagazaAgaci.Add("18_H", "600-18");
        engine.MagazaAgaci.Add("18_E", "391-18");
        // The same day as the rows of stage; the DARVESKOMBUL test moves it on to separate two
        // days.
        engine.SonAktarimTarihi = DateTime::of(2026, 3, 5);
    }
    std::vector<std::string> summary(std::string_view table) {
        // PT marks the register postings, which are left out here. Sorting by amount puts the
        // store's debit first, then the VAT, then the sales, since both credits are negative.
        return demo.rows(fmt::format("SELECT SUBE_KODU, KOD, ACIKLAMA, TUTAR, REFKOD, KULL_ID, ENTEGREFKEY, MUHREFKOD, "
                                     "YONTEM FROM {} WHERE REFKOD <> 'PT' ORDER BY TUTAR DESC",
                                     table));
    }
};

TEST_F(PosZReport, TotalsGatherOverTheDayAndTheLastTransferSumsThemIntoTheLedger) {
    // For these totals the discount column holds the VAT: 118 splits into 18 VAT and 100 sales.
    // The date in the expected texts has no leading zeros, so 5 March 2026 reads 202635.
    stage('9', "FIS_18", 'X', 0, 118, 18);
    EXPECT_TRUE(engine.PosSatislariniIsle(true, 17, 1));
    EXPECT_THAT(summary("TEMP_MUHAGEC"), ElementsAre("0|120-05|202635/Merkez/1|118|FIS|80|C1202635|12005|E",
                                                     "0|391-18|202635/Merkez/1|-18|FIS|80|C1202635|12005|E",
                                                     "0|600-18|202635/Merkez/1|-100|FIS|80|C1202635|12005|E"));
    EXPECT_THAT(summary("TBLMUHAGEC"), IsEmpty());

    // Both flags are on for the closing run. It adds its own 59 to the waiting 118 and posts sums,
    // 177 = 27 + 150, instead of a row for each transfer.
    engine.SonAktarim = true;
    engine.ZRaporu = true;
    stage('9', "FIS_18", 'X', 0, 59, 9);
    stage('9', "A7_18", 'F', 0, 0, 0); // nothing to post
    EXPECT_TRUE(engine.PosSatislariniIsle(true, 17, 1));
    EXPECT_THAT(summary("TEMP_MUHAGEC"), IsEmpty());
    EXPECT_THAT(summary("TBLMUHAGEC"), ElementsAre("0|120-05|202635/Merkez/1|177|FIS|80|C1202635|12005|E",
                                                   "0|391-18|202635/Merkez/1|-27|FIS|80|C1202635|12005|E",
                                                   "0|600-18|202635/Merkez/1|-150|FIS|80|C1202635|12005|E"));
    EXPECT_THAT(faultsInBooks(demo), IsEmpty());
}

TEST_F(PosZReport, AnInvoiceTotalNamesItsInvoiceAndARecoveryReadsTheAccountsFromTheTables) {
    demo.execute("INSERT INTO MAGAZALAR (SUBEKODU, CARIKOD, ISIM, MUHKOD) VALUES (0, 'C1', 'Merkez', '120-01')");
    demo.execute("INSERT INTO MUHASEBEKODLAR (ORAN, KDV, MUHKOD) VALUES (8, 'E', '391-08'), (8, 'H', '600-08')");
    // Depot 2 and invoice A123 both show in the description, and the part after the underscore
    // picks the accounts of rate 8.
    stage('9', "A123_8", 'F', 0, 108, 8, 8, 2);
    // Posts as a recovery does. The fixture's store entry says 120-05 and the table 120-01, so the
    // expected 120-01 shows which one was read.
    EXPECT_TRUE(engine.PosSatislariniIsle(false, 17, 1));
    EXPECT_THAT(summary("TEMP_MUHAGEC"), ElementsAre("0|120-01|202635/Merkez/2/A123|108|FAT|80|C1202635|12001|E",
                                                     "0|391-08|202635/Merkez/2/A123|-8|FAT|80|C1202635|12001|E",
                                                     "0|600-08|202635/Merkez/2/A123|-100|FAT|80|C1202635|12001|E"));
}

TEST_F(PosZReport, TheDaysPromotionsAreCreditedToTheStoreCustomerOnce) {
    current->CustomPrm.Add("POS", "PICK&MIX", "");
    demo.execute("INSERT INTO MAGAZALAR (SUBEKODU, CARIKOD, ISIM, MUHKOD) VALUES (0, 'C1', 'Merkez', '120-01')");
    engine.SonAktarim = true;
    engine.ZRaporu = true;
    // The promotion's price is (20 - 4) / 2 = 8, and its discount of 4 is what the store customer
    // is credited with. K2 has no discount and adds nothing.
    stage('0', "K1", '0', 2, 20, 4);
    stage('0', "K2", '0', 1, 10);
    EXPECT_TRUE(engine.PosSatislariniIsle(true, 17, 1));
    EXPECT_THAT(demo.rows("SELECT STHAR_ACIKLAMA, STHAR_BF, STHAR_SATISK, L_YEDEK9 FROM TBLSTHAR ORDER BY INCKEYNO"),
                ElementsAre("PROMOSYON|8|4|1", "POS FİŞ SATIŞ|10|0|0"));
    const auto credit = "C1|PROMOSYON - " + DateToDbStr(DateTime::of(2026, 3, 5)) + "|0|";
    EXPECT_THAT(demo.rows("SELECT CARI_KOD, ACIKLAMA, BORC, ALACAK FROM TBLCAHAR"), ElementsAre(credit + "4"));

    // A later transfer of the day credits only its own promotions, on the same movement.
    stage('0', "K3", '0', 1, 10, 1);
    EXPECT_TRUE(engine.PosSatislariniIsle(true, 17, 1));
    // The credit grows from 4 to 5; taking K1's discount in a second time would give 9.
    EXPECT_THAT(demo.rows("SELECT CARI_KOD, ACIKLAMA, BORC, ALACAK FROM TBLCAHAR"), ElementsAre(credit + "5"));
    EXPECT_THAT(faultsInBooks(demo), IsEmpty());
}

// A normal run takes the accounts from MagazaAgaci and a recovery from the tables. Both must name
// 120-01, or the expected rows would depend on which of the two finished the day; that is why the
// fixture's store entry is replaced.
TEST_F(PosZReport, WhereverTheLastTransferFailsItsTotalsAndCreditsArePostedOnce) {
    current->CustomPrm.Add("POS", "PICK&MIX", "");
    // A recovery reads from the tables what the check registered.
    demo.execute("INSERT INTO MAGAZALAR (SUBEKODU, CARIKOD, ISIM, MUHKOD) VALUES (0, 'C1', 'Merkez', '120-01')");
    demo.execute("INSERT INTO MUHASEBEKODLAR (ORAN, KDV, MUHKOD) VALUES (18, 'E', '391-18'), (18, 'H', '600-18')");
    *engine.MagazaAgaci.find("C_0") = "120-01/C1/Merkez";
    engine.SonAktarim = true;
    engine.ZRaporu = true;
    everyStatementFails(
        [&] {
            // Totals and a promotion are staged together, so that the failing statement can fall
            // into either kind of work.
            stage('9', "FIS_18", 'X', 0, 118, 18);
            stage('0', "K1", '0', 2, 20, 4);
        },
        [&] {
            EXPECT_THAT(summary("TBLMUHAGEC"), ElementsAre("0|120-01|202635/Merkez/1|118|FIS|80|C1202635|12001|E",
                                                           "0|391-18|202635/Merkez/1|-18|FIS|80|C1202635|12001|E",
                                                           "0|600-18|202635/Merkez/1|-100|FIS|80|C1202635|12001|E"));
            EXPECT_THAT(summary("TEMP_MUHAGEC"), IsEmpty());
            // A credit of 8 would mean that the recovery credited the promotion again, and an
            // empty list that it was lost.
            EXPECT_THAT(demo.rows("SELECT CARI_KOD, ALACAK FROM TBLCAHAR"), ElementsAre("C1|4"));
            EXPECT_THAT(demo.rows("SELECT STHAR_GCMIK, L_YEDEK9 FROM TBLSTHAR"), ElementsAre("2|1"));
        });
}

// With DARVESKOMBUL the totals name the store's customer, and the last transfer sums only its own day's.
TEST_F(PosZReport, WithDarveskombulTheLastTransferSumsOnlyItsDay) {
    current->CustomPrm.Add("POS", "DARVESKOMBUL", "");
    stage('9', "FIS_18", 'X', 0, 118, 18);
    EXPECT_TRUE(engine.PosSatislariniIsle(true, 17, 1));
    engine.SonAktarim = true;
    engine.ZRaporu = true;
    engine.SonAktarimTarihi = DateTime::of(2026, 3, 6);
    demo.execute("UPDATE TBLPOSTEMP SET TARIH = '2026-03-06'");
    // Dated the 6th, with a KDV of 0: the 18 in the code is what leads to the accounts 391-18 and
    // 600-18.
    demo.execute("INSERT INTO TBLPOSTEMP (SUBE_KODU, KAYIT_TIPI, KOD, TARIH, TIP, LOCAL_DEPO, MIKTAR, BRUT_TUTAR, "
                 "ISKONTO, KDV) VALUES (0, '9', 'FIS_18', '2026-03-06', 'X', 1, 0, 59, 9, 0)");
    EXPECT_TRUE(engine.PosSatislariniIsle(true, 17, 1));
    // Just the 59 of the 6th; a sum over both days would be 177.
    EXPECT_THAT(summary("TBLMUHAGEC"), ElementsAre("0|120-05|202636/Merkez/1|59|C1|80|C1202636|12005|E",
                                                   "0|391-18|202636/Merkez/1|-9|C1|80|C1202636|12005|E",
                                                   "0|600-18|202636/Merkez/1|-50|C1|80|C1202636|12005|E"));
    // The 5th's totals wait for that day's last transfer.
    EXPECT_THAT(summary("TEMP_MUHAGEC"), ElementsAre("0|120-05|202635/Merkez/1|118|C1|80|C1202635|12005|E",
                                                     "0|391-18|202635/Merkez/1|-18|C1|80|C1202635|12005|E",
                                                     "0|600-18|202635/Merkez/1|-100|C1|80|C1202635|12005|E"));
    EXPECT_THAT(faultsInBooks(demo), IsEmpty());
}

TEST_F(PosPosting, TheRecoveryConfirmsTheReceiptsOfTheFileThatWaited) {
    demo.execute("UPDATE TBLPOSPARAM SET ONLINEAKTARIM = 'E'");
    prepare(TPosTipi::ptIBMGenius);
    // One unconfirmed receipt for each depot, so the test can see which of them the recovery
    // marks.
    demo.execute("INSERT INTO TBLPOSAKTARILANLAR (SUBE_KODU, DEPO_KODU, MAGAZANO, POSNO, TARIH, AKTARILDI) VALUES "
                 "(0, 1, '1', '1', '2026-03-05', 0), (0, 2, '1', '2', '2026-03-05', 0)");
    stageDay();
    pending();
    engine.OdemeAgaci.Clear();
    EXPECT_THAT(failure(true), HasSubstr("Entegre İşlenemedi"));
    engine.DepoKodu = 2; // the next file is register 2's, whose receipts are not yet posted
    EXPECT_TRUE(engine.PosTempHazirla(17, 1));
    // Depot 1 is the one in the pending record. Going by the engine's current depot would confirm
    // a receipt whose sales are not posted.
    EXPECT_THAT(demo.rows("SELECT DEPO_KODU, AKTARILDI FROM TBLPOSAKTARILANLAR ORDER BY DEPO_KODU"),
                ElementsAre("1|1", "2|0"));
}

} // namespace
} // namespace talvoren::test
