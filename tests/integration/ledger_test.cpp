/*
 * Checks how postings become ledger vouchers: their numbers, counter lines, currency amounts,
 * proof of balance and the settling of rounding differences. Records are posted under a key, and
 * reposting a key replaces what it had posted before, or reverses it where history is kept. The
 * results are compared as text, with columns parted by bars and rows by semicolons. In these tests
 * a voucher that fails its proof is refused and undone unless a scope asks for a mere notice.
 * Parameters changed within a test stay in force for its later steps.
 */
#include "integration/ledger/voucher_proof.hpp"
#include "integration/ledger/voucher_rounding.hpp"
#include "integration/ledger/vouchers.hpp"
#include "integration/posting_company.hpp"
#include "platform/base/files.hpp"
#include "platform/tsql/embedded.hpp"
#include "support/books/books.hpp"
#include "support/company/recording_database.hpp"

#include <thread>

namespace talvoren::test {
namespace {

using testing::HasSubstr;

class Vouchers : public PostingCompany {
protected:
    std::string headers() { return rows("SELECT AY_KODU, MAS_FISNO FROM TBLMUHMAS ORDER BY 1, 2"); }
    std::string lines(const std::string& columns) {
        return rows("SELECT " + columns + " FROM TBLMUHFIS ORDER BY AY_KODU, FISNO, SIRA");
    }
    void clear() { demo.execute("DELETE FROM TBLMUHFIS DELETE FROM TBLMUHMAS"); }
    std::string messageLog() {
        // The log may not exist until something is noted, so a missing file counts as an empty
        // log.
        const auto log = demo.home() / "messages.log";
        return std::filesystem::exists(log) ? readFile(log) : std::string{};
    }
};

/// As in use, where a voucher that fails its proof is noted for the accountants and posted as the ledger's rules say.
struct ProofsNoted : ProofFailureScope {
    ProofsNoted() : ProofFailureScope{ProofFailure::notice} {}
};

// Numbers have 15 digits. The first five can hold the branch and the next four the month and day,
// as in 00003 0307 000001; the counter fills the rest. A branch in the prefix or a count by branch
// starts branch 4 at 1. With neither, its voucher counts on from the highest number and so even
// carries the 00003 of the other branch.
TEST_F(Vouchers, AreNumberedAsTheParametersSay) {
    const struct {
        char byDay, prefixed, byBranch;
        const char* numbers; ///< Of two vouchers of branch 3 and one of branch 4.
    } cases[]{
        {'H', 'H', 'H', "000030000000001; 000030000000002; 000030000000003"},
        {'H', 'H', 'E', "000030000000001; 000030000000002; 000040000000001"},
        {'H', 'E', 'H', "000030000000001; 000030000000002; 000040000000001"},
        {'E', 'H', 'H', "000000307000001; 000000307000002; 000000307000003"},
        {'E', 'H', 'E', "000030307000001; 000030307000002; 000040307000001"},
        {'E', 'E', 'H', "000030307000001; 000030307000002; 000040307000001"},
    };
    for (const auto& [byDay, prefixed, byBranch, numbers] : cases) {
        clear();
        change(
            sql("UPDATE TBLMUHAPRM SET GUNBAZFISNO = {}, YEDEK3 = {}, YEDEK4 = {}", byDay, prefixed, byBranch).str());
        // The key is the same three times, but post does not replace, so three vouchers arise.
        for (const auto* branch : {"3", "3", "4"}) post("A", sale(1), branch);
        EXPECT_EQ(rows("SELECT MAS_FISNO FROM TBLMUHMAS WHERE AY_KODU = 3 ORDER BY 1"), numbers);
    }

    // A number given by hand with a letter in it is passed over; the others count as numbers, not as text.
    // A shorter number above the highest of full width counts as well.
    const struct {
        char byDay;
        const char* shorter;
        const char* numbers;
    } handNumbered[]{
        {'H', "9", "000000000000020; 000000000000021; 000030307A00009; 9; G00000000000001"},
        {'E', "9", "000000000000020; 000030307000001; 000030307A00009; 9; G00000000000001"},
        {'H', "25", "000000000000020; 000000000000026; 000030307A00009; 25; G00000000000001"},
    };
    // In the first case 20 is the highest number, so 21 follows although 9 sorts above it as text.
    // In the second the only number with the prefix 000030307 has a letter, so that day begins at
    // 1. In the third 25 outranks 20 and gives 26.
    for (const auto& [byDay, shorter, numbers] : handNumbered) {
        clear();
        change(sql("UPDATE TBLMUHAPRM SET GUNBAZFISNO = {}, YEDEK3 = {}, YEDEK4 = 'H'", byDay, byDay).str());
        change(sql("INSERT INTO TBLMUHMAS (AY_KODU, MAS_FISNO, SUBE_KODU) VALUES (3, 'G00000000000001', 0), "
                   "(3, '000000000000020', 0), (3, {}, 0), (3, '000030307A00009', 3)",
                   shorter)
                   .str());
        post("A", sale(1), "3");
        EXPECT_EQ(rows("SELECT MAS_FISNO FROM TBLMUHMAS WHERE AY_KODU = 3 ORDER BY 1"), numbers);
    }
}

// The session only records statements and returns the prepared 20, so this checks the SQL text and
// the zero-filled 21. The pattern guards TO_NUMBER, which raises an error in Oracle on a number
// with a letter in it.
TEST(OracleVouchers, CountOnFromTheNumbersOfDigitsAlone) {
    RecordedSession oracle{dtOracle};
    oracle.database.answer("FROM MUHMAS WHERE AY_KODU", {{.name = "M"}}, {std::int64_t{20}});
    TXQuery query;
    TKVPCall call;
    const TARProviderBasligi header;
    const LedgerParameters parameters;
    EXPECT_EQ(FisBasligiOlustur({query, call, header, parameters, 3}, operation::journal, march7).id.number,
              "000000000000021");
    EXPECT_THAT(oracle.database.take(),
                testing::Contains(HasSubstr("SELECT MAX(CASE WHEN REGEXP_LIKE(MAS_FISNO, '^[0-9]+$') THEN "
                                            "TO_NUMBER(MAS_FISNO) END) FROM MUHMAS WHERE AY_KODU = 3")));
}

// A month holds a voucher for each invoice: the next number is found through the index from the highest one down,
// never by weighing each voucher of the month, whose count only grows.
TEST_F(Vouchers, AreNumberedWithoutReadingTheWholeMonth) {
    // Numbered by day, the 2,000 are the vouchers of one day: the prefix of the day must bound the search as well.
    const struct {
        char byDay;
        const char* beginning;
        const char* next;
    } cases[]{{'H', "000000000", "000000000002001"}, {'E', "000000307", "000000307002001"}};
    for (const auto& [byDay, beginning, next] : cases) {
        clear();
        change(sql("UPDATE TBLMUHAPRM SET GUNBAZFISNO = {}", byDay).str());
        // Builds 2,000 numbers by recursion; without MAXRECURSION 0 SQL Server stops after 100
        // levels.
        change(sql("WITH N AS (SELECT 1 AS I UNION ALL SELECT I + 1 FROM N WHERE I < 2000) "
                   "INSERT INTO TBLMUHMAS (AY_KODU, MAS_FISNO, SUBE_KODU) "
                   "SELECT 3, {} + RIGHT('000000' + CAST(I AS VARCHAR(6)), 6), 0 FROM N OPTION (MAXRECURSION 0)",
                   beginning)
                   .str());
        std::vector<std::string> costly;
        {
            // Surrounds the posting alone, so neither the filling of the table nor the closing
            // check is counted. The limit of 500 steps lies far below the 2,000 vouchers, so a
            // scan of the month is caught while an index search has room.
            const tsql::StepCountScope count{[&](std::string_view statement, std::int64_t steps) {
                if (statement.find("TBLMUHMAS") != std::string_view::npos && steps > 500)
                    costly.push_back(std::to_string(steps) + " steps: " + std::string{statement});
            }};
            post("A", sale(1));
        }
        EXPECT_THAT(costly, testing::IsEmpty()) << "numbered by day: " << byDay;
        EXPECT_EQ(rows("SELECT MAX(MAS_FISNO) FROM TBLMUHMAS WHERE AY_KODU = 3"), next);
    }
}

TEST_F(Vouchers, KeepTheirNumberWhileTheirDayAndTypeStay) {
    post("A", sale(1));
    post("B", sale(2));
    // Same day and type: A keeps voucher 1 with its new amounts.
    repost("A", sale(3));
    EXPECT_EQ(lines("ENTEGREFKEY, RIGHT(FISNO, 1), SIRA"), "A|1|1; A|1|2; B|2|1; B|2|2");
    // Another day needs another voucher: A moves to number 3, and the emptied voucher 1
    // disappears.
    repost("A", sale(3, march7 + 1));
    EXPECT_EQ(headers(), "3|000000000000002; 3|000000000000003");
    // A change of type does the same to B, which leaves number 2 for 4.
    repost("B", {{"120", 2, operation::cashDebit}});
    EXPECT_EQ(headers(), "3|000000000000003; 3|000000000000004");

    // Lines of another month must not lose their voucher.
    repost("A", {{"120", 1, operation::journal, march7 + 30}, {"600", -1}});
    repost("B", {{"120", 0}});
    EXPECT_EQ(headers(), "4|000000000000001");
    EXPECT_THAT(faultsInBooks(demo), testing::IsEmpty());
}

// The kind, not the sign, decides the side: 100 of kind KB is a credit on X and a debit on the
// cash account, while KA turns both round. The last two fields show that the voucher's type and
// title follow the kind as well.
TEST_F(Vouchers, GetTheOtherSideByTheirKind) {
    const struct {
        std::string_view kind;
        const char* expected;
    } cases[]{
        {"KB", "X|2|100|; 100-01-001|1|100|GÜNLÜK KASA TAHSİLATI; T|Kasa tahsil fişi"},
        {"KA", "X|1|100|; 100-01-001|2|100|GÜNLÜK KASA TEDİYESİ; E|Kasa tediye fişi"},
        {"CB", "X|2|100|; 120-01-001|1|100|MÜŞTERİLER BORÇ TOPLAMI; M|Müşteri borç fişi"},
        {"SA", "X|1|100|; 320-01-001|2|100|SATICILAR ALACAK TOPLAMI; M|Satıcı alacak fişi"},
        {"DD", "X|1|100|; 689-01-001|2|100|YUVARLAMA FARKI; M|Mahsup fişi"},
    };
    const ProofsNoted oneSided; // A journal of one side closes on the rounding account whole.
    for (const auto& [kind, expected] : cases) {
        clear();
        post("A", {{"X", 100, kind}});
        EXPECT_EQ(lines("HES_KOD, BA, TUTAR, ACIKLAMA") + "; " + rows("SELECT FISTIP, MASACIK1 FROM TBLMUHMAS"),
                  expected);
    }

    clear();
    // In binary, 0.1 + 0.2 - 0.3 leaves about 5.6E-17, which must not produce a rounding line.
    post("A", {{"X", 0.1}, {"X", 0.2}, {"Y", -0.3}});
    EXPECT_EQ(lines("HES_KOD"), "X; X; Y") << "binary noise is no difference";
}

TEST_F(Vouchers, ThatLostALineFailTheirProof) {
    // A sale of 100 with its 20 of VAT, once whole and once without its VAT line.
    const std::vector<Line> whole{{"120", 120}, {"600", -100}, {"391", -20}};
    const std::vector<Line> lost{{"120", 120}, {"600", -100}};
    post("A", whole);
    EXPECT_EQ(lines("HES_KOD, BA, TUTAR"), "120|1|120; 600|2|100; 391|2|20");

    clear();
    // The missing VAT line leaves 120 - 100 = 20, far above the permitted 0.05. The refusal undoes
    // the posting, so key B can be used again below, and nothing is logged.
    EXPECT_THAT(write(*provider(), "B", lost),
                HasSubstr("Kayıtlar yuvarlama farkı hesabında izin verilen 0,05 tutarından fazla kapanıyor. Ay: 3, fiş "
                          "no: 000000000000001, borç: 120, alacak: 100, fark: 20"));
    EXPECT_EQ(lines("HES_KOD"), "") << "the posting is undone";
    EXPECT_EQ(messageLog(), "");
    {
        // Lasts only for this block; the check after it relies on refusal being back in force.
        const ProofsNoted inUse;
        post("B", lost);
    }
    EXPECT_EQ(lines("HES_KOD, BA, TUTAR, ACIKLAMA"), "120|1|120|; 600|2|100|; 689-01-001|2|20|YUVARLAMA FARKI");
    EXPECT_THAT(messageLog(), HasSubstr("notice: Kayıtlar yuvarlama farkı hesabında izin verilen 0,05 tutarından"));

    // Without an account to close on, the voucher keeps what the rounding may not take.
    clear();
    change("UPDATE TBLPARAM SET YUVARLAMA_KODU = NULL");
    EXPECT_THAT(write(*provider(), "C", lost),
                HasSubstr("Fiş dengede değil. Ay: 3, fiş no: 000000000000001, borç: 120, alacak: 100, fark: 20"));
}

// A posting marked as leaving its voucher open may close on the rounding account by more than the
// limit, since a later one brings the rest. The last posting of the key is proved against the sum
// of its parts.
TEST_F(Vouchers, ThatLaterPostingsCompleteAreProvedWithTheLast) {
    // Halves of one key, lines of one voucher saved each alone, and a sale whose amounts each lost a little rounding.
    const auto open = [&](std::string_view key, const std::vector<Line>& half) {
        const auto posting = provider();
        posting->LeavesVoucherOpen = true;
        return write(*posting, key, half);
    };
    EXPECT_EQ(open("T", {{"153", -120}}), "");
    post("T", {{"900", 120}});
    EXPECT_EQ(open("L1", {{"120", 110}}), "");
    EXPECT_EQ(open("L2", {{"600", -100}, {"391", -10}}), "");
    post("R", {{"120", 100.02}, {"600", -83.35}, {"391", -16.66}});
    // The two halves of T close on the rounding account with opposite signs and cancel there, as
    // do L1 and L2. Only R leaves something: 100.02 - 83.35 - 16.66 = 0.01.
    EXPECT_EQ(rows("SELECT HES_KOD, SUM(CASE BA WHEN '1' THEN TUTAR ELSE -TUTAR END) FROM TBLMUHFIS GROUP BY HES_KOD "
                   "ORDER BY 1"),
              "120|210.02; 153|-120; 391|-26.66; 600|-183.35; 689-01-001|-0.01; 900|120");

    // What one half closed is the other's to cancel, but not beyond the rounding.
    EXPECT_EQ(open("U", {{"153", -120}}), "");
    // The first half closed with 120 and this one brings back 100, so 20 would remain on the
    // rounding account.
    EXPECT_THAT(write(*provider(), "U", {{"900", 100}}), HasSubstr("borç: 100, alacak: 120, fark: 20"));
    // An open posting is still proved to balance.
    change("UPDATE TBLPARAM SET YUVARLAMA_KODU = NULL UPDATE TBLMUHAPRM SET MAXYUVTUT = 0");
    EXPECT_THAT(open("V", {{"153", -120}}), HasSubstr("Fiş dengede değil."));
    // Three times half a unit of the second decimal, 3 x 0.005, is 0.015. In the next line the
    // parameter's 0.05 is the larger and applies.
    EXPECT_DOUBLE_EQ(allowedRounding({.mostRounding = 0, .amountDecimals = 2}, 3), 0.015);
    EXPECT_DOUBLE_EQ(allowedRounding({.mostRounding = 0.05, .amountDecimals = 2}, 3), 0.05);
}

TEST_F(Vouchers, CarryCurrenciesAsTheCompanyKeepsThem) {
    change("UPDATE TBLKASAMAS SET DOVIZTIPI = 1 UPDATE TBLPARAM SET FIRMA_DOV_TIPI = 1, MUHTERSKAYIT = 1 "
           "INSERT INTO KAVRIN..PRGOZELPRM (GRUPKOD, ANAHTAR) VALUES ('ENTEGRE', 'KASAACIKLAMADETAY')");
    // The setting was inserted straight into the table, so the session has to read it again before
    // it takes effect.
    current->CustomPrm.Reload();
    auto record = recordOf("A", {"X", 400, operation::cashDebit});
    record.FXType = 1;
    record.FXAmount = 10;
    record.Description = "Kira/KDVSI";
    // Takes the record by reference, so changes made to it between the calls reach the next
    // posting.
    const auto receive = [&] {
        const auto posting = provider();
        posting->AddRecord(record);
        return write(*posting, "A", {});
    };
    const std::string columns = "BA, DOVIZTIP, DOVIZTUT, FIRMADOVTIP, FIRMADOVTUT, ACIKLAMA";

    EXPECT_EQ(receive(), "");
    repost("A", {});
    // The first two lines are the posting and its cash side, whose description is cut after the
    // slash. The other two reverse them: the empty repost takes A back, and with MUHTERSKAYIT on
    // that adds lines of opposite side instead of deleting.
    EXPECT_EQ(lines(columns), "2|1|10|1|10|Kira/KDVSI; 1|1|10|1|10|Kira/; 1|1|10|1|10|Kira/KDVSI; 2|1|10|1|10|Kira/");

    clear();
    change("UPDATE TBLMUHAPRM SET DOVIZLI_MUHASEBE = 'B', YEDEK8 = 'B'");
    // The session keeps this setting apart from the table, so both are changed. The same record is
    // then posted without currency amounts.
    current->DovizliMuhasebe = 'B';
    EXPECT_EQ(receive(), "");
    EXPECT_EQ(lines("DOVIZTIP, DOVIZTUT, FIRMADOVTUT"), "0|0|0; 0|0|0");

    // A record that carries an approval is refused with a message naming the workflow.
    record.ApprovalNumber = 5;
    record.ApprovalType = 'B';
    EXPECT_THAT(receive(), HasSubstr("İş Akış Takibi"));
}

TEST_F(Vouchers, ReversalLeavesTheHistory) {
    change("UPDATE TBLPARAM SET MUHTERSKAYIT = 1");
    for (const double amount : {1, 2}) repost("A", sale(amount));
    EXPECT_EQ(lines("RIGHT(FISNO, 1), SIRA, HES_KOD, BA, TUTAR, KAYITSEKLI, ISLEMSIRANO"),
              "1|1|120|1|1|D|1; 1|2|600|2|1|D|1; 1|3|120|2|1|T|2; 1|4|600|1|1|T|2; 2|1|120|1|2|D|2; 2|2|600|2|2|D|2");
    // The first row proves that the identifiers have one length, 36 characters; the second that
    // the six lines share a single one.
    EXPECT_EQ(rows("SELECT DISTINCT LEN(GUID) FROM TBLMUHFIS UNION ALL SELECT COUNT(DISTINCT GUID) FROM TBLMUHFIS"),
              "36; 1");
}

TEST_F(Vouchers, OfADayAreSharedExceptBetweenUsersWhoKeepTheirOwn) {
    change("UPDATE TBLMUHAPRM SET GUNBAZAKTARIM = 'E', KULBAZAKTARIM = 'E'");
    for (const auto* key : {"A", "B", "A"}) repost(key, sale(1));
    EXPECT_EQ(lines("ENTEGREFKEY, RIGHT(FISNO, 1), SIRA"), "B|1|3; B|1|4; A|1|5; A|1|6");
    current->KullaniciNo = 2;
    repost("B", sale(1));
    EXPECT_EQ(lines("ENTEGREFKEY, RIGHT(FISNO, 1), SIRA"), "A|1|5; A|1|6; B|2|1; B|2|2");
}

TEST_F(Vouchers, ADescriptionTellsTransfersOfOneKeyApart) {
    const auto enter = [&](const char* description, double amount, bool replacing) {
        const auto posting = provider();
        posting->MatchDescription = true;
        posting->AddRecord(recordOf("K", {"X", amount, operation::cashDebit}));
        posting->LastRecord()->Description = description;
        // The old lines go before the new are written, since both carry the same key and
        // description. Of the two postings under K only the one described as "two" is replaced, so
        // its 2 becomes 3 while 1 stays; each amount appears twice because of its cash line.
        if (replacing) posting->ProcessOldRecord("K");
        posting->ProcessNewRecord("0");
    };
    enter("one", 1, false);
    enter("two", 2, false);
    enter("two", 3, true);
    EXPECT_EQ(lines("TUTAR"), "1; 1; 3; 3");
}

TEST_F(Vouchers, SmallDifferencesAreSettled) {
    // Without the common rounding account, a credit that fills the gap goes to the account for
    // gains and a debit to the one for losses.
    change("UPDATE TBLPARAM SET YUVARLAMA_KODU = NULL");
    // Each side's rounding line is described by the name of its own account.
    repost("A", {{"120", 1000}, {"600", -999.99}});
    repost("B", {{"120", 999.99}, {"600", -1000}});
    EXPECT_EQ(rows("SELECT HES_KOD, ACIKLAMA FROM TBLMUHFIS WHERE HES_KOD LIKE '6_9%' ORDER BY 1"),
              "679-01-001|Yuvarlama Gelirleri; 689-01-001|Yuvarlama Giderleri");
    clear();

    // The cases build on each other, since each sets only the columns it names: the mask case
    // still runs with YUVYONTEM = 1 and the limit 0.05. Their order therefore matters. The voucher
    // is short by 1000 - 99.99 - 900 = 0.01 in each. With YUVYONTEM = 1 an existing line takes the
    // difference: 391 by default, 600 once the masks point to it. A limit of 0.009 rounds up to
    // 0.01, one of 0.0049 down to 0.
    const struct {
        const char* parameters;
        const char* expected;
    } cases[]{
        {"MAXYUVTUT = 0.001", "120|1|1000; 391|2|99.99; 600|2|900"},
        // A difference at the limit is within it, and the limit is rounded as the amounts are.
        {"MAXYUVTUT = 0.01", "120|1|1000; 391|2|99.99; 600|2|900; 679-01-001|2|0.01"},
        {"MAXYUVTUT = 0.009", "120|1|1000; 391|2|99.99; 600|2|900; 679-01-001|2|0.01"},
        {"MAXYUVTUT = 0.0049", "120|1|1000; 391|2|99.99; 600|2|900"},
        {"MAXYUVTUT = 0.05", "120|1|1000; 391|2|99.99; 600|2|900; 679-01-001|2|0.01"},
        {"YUVYONTEM = 1", "120|1|1000; 391|2|100; 600|2|900"},
        {"YUVHESMASKE1 = '60', YUVHESMASKE4 = '6%'", "120|1|1000; 391|2|99.99; 600|2|900.01"},
    };
    const std::vector<Line> uneven{{"120", 1000}, {"391", -99.99}, {"600", -900}};
    const ProofsNoted beyondTheLimit; // What the limit does not allow stays in the voucher for the accountants.
    for (const auto& [parameters, expected] : cases) {
        change(std::string{"UPDATE TBLMUHAPRM SET "} + parameters);
        repost("A", uneven);
        EXPECT_EQ(lines("HES_KOD, BA, TUTAR"), expected);
    }

    // The masks are still in force and 120 matches neither, so the voucher has no line that could
    // take the difference.
    EXPECT_THAT(write(*provider(), "B", {{"120", 0.01}}), HasSubstr("bulunamadı.\r\nAy: 3\r\nFiş no: 000000000000002"));
    // Back to a separate rounding line, but now without the account for this side.
    change("UPDATE TBLMUHAPRM SET YUVYONTEM = 0, AYUVHESAPKODU = NULL");
    EXPECT_THAT(write(*provider(), "B", uneven), HasSubstr("yuvarlama farkı hesabı tanımlanmamış"));
    // B now joins A's voucher of the day, whose last line is moved to 32764. That leaves hardly a
    // number below 32,767, the highest of 16 bits.
    change("UPDATE TBLMUHAPRM SET GUNBAZAKTARIM = 'E' UPDATE TBLMUHFIS SET SIRA = 32764 WHERE SIRA = 3");
    EXPECT_THAT(write(*provider(), "B", uneven), HasSubstr("boş sıra numarası kalmadı"));
}

TEST_F(Vouchers, RoundingCanBeWorkedOutAndDoneAgain) {
    // Works on voucher 1 of month 3 directly, without posting. The ledger is locked first, which
    // also yields the parameters in force, so changes made between calls are seen.
    const auto round = [&](RoundingMode mode) {
        TXQuery query;
        TKVPCall call;
        const TARProviderBasligi header;
        const auto parameters = lockLedger(query);
        return FisYuvarla({query, call, header, parameters, 0}, {3, "000000000000001"}, mode);
    };
    const auto columns = "HES_KOD, BA, TUTAR, ENTEGREFKEY";
    change("UPDATE TBLPARAM SET YUVARLAMA_KODU = NULL");
    repost("A", {{"120", 1000}, {"391", -99.99}, {"600", -900}});
    const std::string settled = "120|1|1000|A; 391|2|99.99|A; 600|2|900|A; 679-01-001|2|0.01|A";
    ASSERT_EQ(lines(columns), settled);

    // Worked out without the rounding line it has, and left as it is.
    const auto found = round({.apply = false});
    EXPECT_EQ(found.result, RoundingResult::settled);
    EXPECT_EQ(std::tuple(found.month, found.voucher.str(), found.difference, found.line),
              std::tuple(3, "000000000000001", 0.01, 4));
    EXPECT_EQ(std::tuple(found.account.str(), found.description.str()),
              std::tuple("679-01-001", "Yuvarlama Gelirleri"));
    EXPECT_EQ(lines(columns), settled);
    // When it is applied, the existing rounding line counts and the voucher already balances.
    EXPECT_EQ(round({}).result, RoundingResult::nothingToSettle);

    // An amount written unrounded: rounded, it balances, and the old rounding line goes.
    demo.execute("UPDATE TBLMUHFIS SET TUTAR = 900.006 WHERE HES_KOD = '600'");
    // 900.006 rounds to 900.01, and 1000 - 99.99 - 900.01 = 0. The trial run and the real one must
    // agree; only the second writes.
    EXPECT_EQ(round({.reround = true, .apply = false}).result, RoundingResult::nothingToSettle);
    EXPECT_EQ(round({.reround = true}).result, RoundingResult::nothingToSettle);
    EXPECT_EQ(lines(columns), "120|1|1000|A; 391|2|99.99|A; 600|2|900.01|A");

    demo.execute("UPDATE TBLMUHFIS SET TUTAR = 900 WHERE HES_KOD = '600'");
    // Without the copied key the new rounding line belongs to no posting, hence the NULL.
    EXPECT_EQ(round({.copyKey = false}).line, 4);
    EXPECT_EQ(lines(columns), "120|1|1000|A; 391|2|99.99|A; 600|2|900|A; 679-01-001|2|0.01|NULL");
    change("UPDATE TBLMUHAPRM SET YUVYONTEM = 1");
    demo.execute("UPDATE TBLMUHFIS SET TUTAR = 0.02 WHERE SIRA = 4");
    EXPECT_EQ(round({}).line, 1);
    EXPECT_EQ(round({.apply = false}).line, 2) << "the rounding line left out, the credits are short";
    EXPECT_EQ(lines("TUTAR"), "1000.01; 99.99; 900; 0.02");
}

TEST_F(Vouchers, SessionsThatPostAtOnceGetTheirOwnNumbersAndReplaceEachOther) {
    {
        // The threads join when this vector is destroyed, so the block must end before the rows
        // are counted.
        std::vector<std::jthread> clerks;
        for (int clerk = 0; clerk < 4; ++clerk)
            clerks.emplace_back([&, clerk] {
                // Each thread needs its own session, with posting to the ledger switched on there.
                // The clerk's number is captured by value, because the loop goes on while the
                // thread runs.
                const TestSession own{demo};
                own->MuhEnteg = own->MuhCevrimici = true;
                for (int count = 0; count < 5; ++count) {
                    // Clerk times 10 plus count gives twenty distinct keys, such as 0 to 4 and 10
                    // to 14.
                    post(std::to_string(clerk * 10 + count), sale(1));
                    repost("shared", sale(2));
                }
            });
    }
    // Twenty vouchers of their own and one under the shared key make 21, with two lines each. A
    // duplicate number would lower the first count, and a replacement that missed the other
    // clerks' lines would raise the second.
    EXPECT_EQ(rows("SELECT COUNT(DISTINCT FISNO), COUNT(*) FROM TBLMUHFIS"), "21|42");
    EXPECT_THAT(faultsInBooks(demo), testing::IsEmpty());
}

} // namespace
} // namespace talvoren::test
