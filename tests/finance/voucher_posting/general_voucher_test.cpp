/*
 * Posts single voucher lines through the engine and checks the movements they leave in the
 * current, bank and stock accounts and in the ledger. A test enters a line, may adjust the engine
 * or the parameters, and posts; entering another line makes the next posting replace the previous
 * one, because the engine is handed the earlier key as the old one. State therefore carries over
 * from step to step within a test. After each test the books as a whole are checked for faults.
 */
#include "core/parameters/company.hpp"
#include "finance/vouchers/posting/common.hpp"
#include "finance/vouchers/posting/general_voucher.hpp"
#include "support/books/books.hpp"
#include "support/documents/test_document.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GeneralVoucher : public testing::Test {
protected:
    // Runs while demo still exists, so a test that leaves inconsistent books fails even where its
    // own expectations hold.
    void TearDown() override { EXPECT_THAT(test::faultsInBooks(demo), IsEmpty()); }

    /// Stores line 7 of voucher A 42 with these further columns, and hands it to the engine.
    void enter(char kind, std::string_view code, char side, double amount, std::string_view further = "MIKTAR = 0") {
        // The delete keeps one row in the table, so the query opened below finds just this line.
        // The further columns go into an UPDATE, which needs at least one assignment; hence the
        // default MIKTAR = 0.
        demo.execute(
            fmt::format("DELETE FROM TBLDEKOTRA "
                        "INSERT INTO TBLDEKOTRA (SERI_NO, DEKONT_NO, SIRA_NO, FISNO, TARIH, VALORTRH, ACIKLAMA1,"
                        " C_M, KOD, B_A, TUTAR) VALUES ('A', 42, 7, 'F9', '2026-03-01', '2026-03-01',"
                        " 'Ali''nin', '{}', '{}', '{}', {}) UPDATE TBLDEKOTRA SET {}",
                        kind, code, side, amount, further));
        line.OpenSQL("SELECT * FROM DEKOTRA");
        parameters.OpenSQL("SELECT * FROM DEKOPRM");
        accounting.OpenSQL("SELECT * FROM MUHAPRM");
        engine.SatirVerisi = &line;
        engine.DekontParametreleri = &parameters;
        engine.MuhasebeParametreleri = &accounting;
        // Must come before the new key is set. It is empty at the first line, which post takes as
        // a new record; later it names the line to be replaced. The key ends in kind and code, so
        // a change of either gives a different key.
        engine.EskiEntegRefKey = engine.EntegRefKey;
        engine.EntegRefKey = fmt::format("11$00000 A0000004200007{}{}", kind, code);
    }

    /// In place of the line that was posted before.
    void post() {
        engine.YeniKayit = engine.EskiEntegRefKey.empty();
        engine.Islem = engine.YeniKayit ? LinePosting::added : LinePosting::changed;
        engine.SatirIsle();
    }

    /// Without the line on which the ledger balances a lone voucher line.
    std::vector<std::string> ledger(std::string_view columns = "IIF(BA = '1', TUTAR, -TUTAR)") {
        // Debits come out positive and credits negative by default, so a line of 100 on side B
        // reads 100 and one on side A reads -100.
        return demo.rows(
            fmt::format("SELECT HES_KOD, {} FROM TBLMUHFIS WHERE HES_KOD <> '689-01-001' ORDER BY SIRA", columns));
    }

    std::string refusal() {
        EXPECT_THROW(post(), Exception);
        return engine.HataMesaji;
    }

    test::SampleCompany demo;
    NPSScope working{11, 2};
    TXQuery line, parameters, accounting;
    TGenelDekont engine;
};

// The account moves by 100 + 10 of VAT = 110, and withholding and SSDF do not reduce it. At the
// rate 40 that is 2.75, parted in the ledger into 2.5 and 0.25, while the two tax lines carry no
// currency amount. The due date is 1 March plus 30 days.
TEST_F(GeneralVoucher, AnAccountMovesByTheGrossAmountAndTheLedgerPartsTheTaxes) {
    demo.execute("UPDATE TBLDEKOPRM SET YEDEK5 = 'E'");
    enter('C', "S001", 'A', 100, "KDV_ORAN = 10, YEDEK3 = 10, VALORGUN = 30");
    engine.StopajTutari = 20;
    engine.SsdfTutari = 2;
    engine.StopajHesapKodu = engine.SsdfHesapKodu = "360-01-001";
    engine.DovizTipi = 1;
    engine.Kur = 40;
    post();

    EXPECT_EQ(demo.row("SELECT CARI_KOD, BORC, ALACAK, VADE_TARIHI, BELGE_NO, ACIKLAMA, DOVIZ_TUTAR FROM TBLCAHAR"),
              "S001|0|110|2026-03-31|A42|F9 Ali'nin|2.75");
    EXPECT_THAT(ledger("BA, TUTAR, DOVIZTUT, ACIKLAMA"),
                ElementsAre("320-01-001|2|100|2.5|Ali'nin SN:A DN:42", "391-01-002|2|10|0.25|Ali'nin SN:A DN:42 KDV.",
                            "360-01-001|1|20|0|Ali'nin SN:A DN:42 STOPAJ",
                            "360-01-001|1|2|0|Ali'nin SN:A DN:42 SSDF."));
}

TEST_F(GeneralVoucher, TheParametersNameTheSlipOrTheVoucherAndDateTheLedgerOnTheWorkingDay) {
    session().SetCalismaTarihi(DateTime::of(2026, 4, 2));
    const std::tuple<char, char, const char*> cases[]{
        {'E', 'H', "320-01-001|2026-03-01|Ali'nin SN:A FN:F9"},
        {'H', 'E', "320-01-001|2026-04-02|Ali'nin SN:A DN:42"},
    };
    // Each case turns both parameters round, and the second posting replaces the first, so one
    // ledger line is found each time.
    for (const auto& [slipNumber, workingDay, posted] : cases) {
        demo.execute(
            fmt::format("UPDATE TBLDEKOPRM SET YEDEK5 = 'E', YEDEK2 = '{}', YEDEK6 = '{}'", slipNumber, workingDay));
        enter('C', "S001", 'A', 100);
        post();
        EXPECT_THAT(ledger("TARIH, ACIKLAMA"), ElementsAre(posted)) << slipNumber << workingDay;
    }
}

// Once refused, the same line can be posted again after the account is given, without entering it
// anew. The tax stands on the side opposite the line: 100 debit, 2 credit.
TEST_F(GeneralVoucher, SsdfIsPostedWithoutWithholdingButNotWithoutAnAccount) {
    enter('M', "770-01-001", 'B', 100);
    engine.SsdfTutari = 2;
    EXPECT_THAT(refusal(), HasSubstr("SSDF"));
    engine.SsdfHesapKodu = "360-01-001";
    post();
    EXPECT_THAT(ledger(), ElementsAre("770-01-001|100", "360-01-001|-2"));
}

TEST_F(GeneralVoucher, VatFallsBackOnTheFirstRatesAccountAndThenOnTheLinesOwn) {
    // Enters and posts the same line anew, so each call reflects the settings of that moment. The
    // VAT line follows the main one; at throws if it was not posted.
    const auto vatLine = [&] {
        enter('M', "770-01-001", 'B', 100, "KDV_ORAN = 8, YEDEK3 = 8");
        post();
        return ledger().at(1);
    };
    EXPECT_EQ(vatLine(), "191-01-001|8");
    engine.KdvKoduAyli = true;
    EXPECT_EQ(vatLine(), "191-01-003|8");
    // KdvKoduAyli is still on, so with this account empty the VAT goes to the line's own
    // 770-01-001.
    company().FaturaEntegrasyon.IndKdvHesKod[1].clear();
    EXPECT_EQ(vatLine(), "770-01-001|8");
}

// CREF2 lists block G, which only the 153 accounts are put in. The stock account takes R1, and the
// VAT account of block A stays without it although it comes from the same line.
TEST_F(GeneralVoucher, OnlyAccountsOfTheListedBlocksTakeTheReference) {
    demo.change(
        "UPDATE TBLMUHAPRM SET REF = 'E', CREF2 = 'G' UPDATE TBLMUPLAN SET HS_BLKZ = IIF(HESAP_KODU LIKE '153%', 'G', 'A')"
        " INSERT INTO TBLMUHAREF (GRUP_KOD) VALUES ('R1')");
    enter('S', "K001", 'B', 100, "MIKTAR = 1, KDV_ORAN = 20, YEDEK3 = 20, REFERANS = 'R1'");
    post();
    EXPECT_THAT(ledger("ISNULL(REF_KOD, '')"), ElementsAre("153-01-001|R1", "191-01-001|"));
}

TEST_F(GeneralVoucher, AChangedLineLeavesNothingOfItsEarlierKind) {
    // Bank lines are posted as bank movements only with this parameter on.
    demo.change("UPDATE TBLPARAM SET YEDEK20 = 'E'");
    const auto counts = [&] {
        return demo.row("SELECT (SELECT COUNT(*) FROM TBLCAHAR), (SELECT COUNT(*) FROM TBLBNKHESTRA),"
                        " (SELECT COUNT(*) FROM TBLSTHAR)");
    };
    enter('C', "M001", 'B', 50);
    post();
    EXPECT_EQ(counts(), "1|0|0");

    enter('B', "BNK01", 'A', 60, "VALORGUN = 2");
    post();
    EXPECT_EQ(counts(), "0|1|0");
    EXPECT_EQ(demo.row("SELECT BA, TUTAR, HARTURU, VADETARIH, ACIKLAMA FROM TBLBNKHESTRA"),
              "A|60|4|2026-03-03|Ali'nin");

    enter('S', "K001", 'B', 70, "MIKTAR = 2");
    demo.execute("UPDATE TBLBNKHESSABIT SET KILIT = 'E'");
    // The new line is a stock line, but replacing the bank line means removing a movement of the
    // locked BNK01. The retry goes without enter, which would take the refused line's key as the
    // old one.
    EXPECT_THAT(refusal(), HasSubstr("BNK01 kodlu banka hesabı kilitli"));
    demo.execute("UPDATE TBLBNKHESSABIT SET KILIT = 'H'");
    post();
    EXPECT_EQ(counts(), "0|0|1");

    enter('M', "770-01-001", 'B', 80);
    post();
    EXPECT_EQ(counts(), "0|0|0");
    EXPECT_THAT(ledger(), ElementsAre("770-01-001|80"));
}

// Read as a LIKE pattern, the underscore would match the blank and the percent sign the A of the
// stored key, and that row would be deleted. Both rows must be there afterwards.
TEST_F(GeneralVoucher, WildcardsInAKeyRemoveNoOtherMovements) {
    demo.change("UPDATE TBLPARAM SET YEDEK20 = 'E' INSERT INTO TBLBNKHESTRA (KAVHESKODU, ENTEGREFKEY)"
                " VALUES ('BNK01', '11$00000 A0000004200007BBNK01')");
    enter('B', "BNK01", 'B', 1);
    engine.EntegRefKey = "11$00000_%0000004200007BBNK01";
    post();
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLBNKHESTRA"), "2");
}

TEST_F(GeneralVoucher, AStockLineWithoutAQuantityFollowsTheParameters) {
    const auto posted = [&](char side, std::string_view columns = "MIKTAR = 0") {
        enter('S', "K001", side, 100, columns);
        post();
        return demo.row("SELECT FISNO, SIRA, STHAR_HTUR, STHAR_GCKOD, STHAR_GCMIK, STHAR_NF, STHAR_BF FROM TBLSTHAR") +
               " " + ledger().at(0);
    };
    // 100 over 4 pieces is 25 net, and with the VAT of 20 it is 30 gross.
    EXPECT_EQ(posted('B', "MIKTAR = 4, YEDEK3 = 20"), "A/42|7|D|G|4|25|30 153-01-001|100");
    // Without a quantity the line counts as one piece, so the price is the whole amount.
    EXPECT_EQ(posted('A'), "A/42|7|D|C|1|100|100 600-01-001|-100");
    demo.execute("UPDATE TBLDEKOPRM SET MIKTAR = 'E'");
    // With MIKTAR on, the quantity stays 0 and the movement is of type E and direction G on both
    // sides. The side shows in the sign of the net price and in the ledger account: B gives -100
    // on 600-01-001, A gives 100 on 153-01-001.
    EXPECT_EQ(posted('B'), "A/42|7|E|G|0|-100|100 600-01-001|-100");
    EXPECT_EQ(posted('A'), "A/42|7|E|G|0|100|100 153-01-001|100");
    // This switch exchanges the two sides, so B now gives what A gave before.
    demo.switchOn("DEKONT", "ETIPLIHAREKET");
    EXPECT_EQ(posted('B'), "A/42|7|E|G|0|100|100 153-01-001|100");
    EXPECT_EQ(posted('A'), "A/42|7|E|G|0|-100|100 600-01-001|-100");
}

TEST_F(GeneralVoucher, AFailureIsDescribedAndEmptiesTheCallersProvider) {
    const auto provider = newVoucherProvider();
    enter('M', "770-01-001", 'B', 100);
    // With a provider of the caller's, the ledger records are only collected there; the ledger
    // stays empty until the caller processes them.
    engine.SatirIsle(*provider);
    EXPECT_THAT(ledger(), IsEmpty());
    ASSERT_TRUE(provider->LastRecord());

    demo.execute("UPDATE TBLCASABIT SET M_KOD = NULL");
    enter('C', "M001", 'A', 100);
    EXPECT_THROW(engine.SatirIsle(*provider), Exception);
    EXPECT_EQ(engine.HataMesaji, "M001 kodlu carinin muhasebe kodu bulunamadı.");
    // The record of the first line goes too, so a caller cannot go on to post half of its lines.
    EXPECT_FALSE(provider->LastRecord());

    // Without the bank module, a bank line names a current account.
    enter('B', "BNK01", 'A', 100);
    EXPECT_THAT(refusal(), testing::StartsWith("Dekont işlenirken hata oluştu.\r\n"));
}

TEST_F(GeneralVoucher, TheHeadOfficeMayEnterALineForABranch) {
    enter('C', "M001", 'B', 100, "SUBEGIRILECEK = 'E', YEDEK9 = 3");
    // The branch asked for counts only once it is in the company's list; until then the line
    // belongs to branch 0.
    EXPECT_EQ(engine.HareketSubesi(), 0);
    company().SubeListesi = {3};
    const auto provider = newVoucherProvider();
    engine.SatirIsle(*provider);
    EXPECT_EQ(demo.row("SELECT SUBE_KODU FROM TBLCAHAR"), "3");
    EXPECT_EQ(provider->LastRecord()->Reserved9, 3);
}

} // namespace
} // namespace talvoren
