/*
 * Checks the functions that write and look up current account and bank movements, and those that
 * work out order balances and VAT, against rows of the sample company. The tests call the
 * functions directly, without a posting provider, then read the tables back as text with fields
 * parted by "|" and rows by "; ". Refusals come in two forms: a current account movement names the
 * locked account in its result, while a bank movement raises an exception. The last test needs no
 * company: it looks at the text of the statements sent for Oracle.
 */
#include "integration/posting_company.hpp"
#include "integration/postings/bank_account.hpp"
#include "integration/postings/current_account.hpp"
#include "integration/services/order_vat.hpp"
#include "support/company/recording_database.hpp"

namespace talvoren::test {
namespace {

using enum MovementOperation;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Postings = PostingCompany;

TCariHareketKaydi debit(std::string_view account, std::string_view key, double amount) {
    return {.CARI_KOD = account, .TARIH = march7, .BORC = amount, .ENT_REF_KEY = key, .operation = insert};
}

MovementResult removeKey(std::string_view key, std::string_view account = {}) {
    return CariHareketYaz({.CARI_KOD = account, .ENT_REF_KEY = key, .operation = MovementOperation::remove});
}

TEST_F(Postings, MovementsAreInsertedChangedAndDeletedByNumber) {
    // Takes number 1 for another account, so that the record under test gets 2 and a mix-up of the
    // two rows would show.
    EXPECT_EQ(CariHareketYaz(debit("M002", "K0", 1)).number, 1);
    auto record = debit("M001", "K1", 10.005);
    record.INC_KEY_NUMBER = CariHareketYaz(record).number;
    // The amount is rounded to two places, 10.005 to 10.01, and a due date that was not given is
    // stored as NULL.
    EXPECT_EQ(rows("SELECT INC_KEY_NUMBER, BORC, TARIH, VADE_TARIHI, ONAYTIPI FROM TBLCAHAR WHERE CARI_KOD = 'M001'"),
              "2|10.01|2026-03-07|NULL|A");

    record.operation = update;
    record.BORC = 7;
    EXPECT_EQ(CariHareketYaz(record).number, -1);
    // The account's total follows the change: 7 replaces the 10.01 and is not added to it.
    EXPECT_EQ(rows("SELECT CM_BORCT FROM TBLCASABIT WHERE CARI_KOD = 'M001'"), "7");

    record.operation = MovementOperation::remove;
    EXPECT_TRUE(CariHareketYaz(record));
    EXPECT_EQ(rows("SELECT ENT_REF_KEY FROM TBLCAHAR"), "K0");
    // The row is gone by now, and an update that finds no row raises instead of passing quietly.
    record.operation = update;
    EXPECT_THROW((void)CariHareketYaz(record), EDatabaseError);
}

TEST_F(Postings, OnlyAVouchersKeyDeletesByPrefix) {
    for (const auto* key : {"011C001", "011C0010", "11$00000A_000001C", "11$00000A_000001M", "11$00000AB000001C", ""})
        ASSERT_TRUE(CariHareketYaz(debit("M001", key, 1)));
    ASSERT_TRUE(CariHareketYaz(debit("M002", "011C001", 1)));

    // None of these deletes a row, yet they report success. An empty key does not reach the row
    // whose key is NULL, % and _ are no wildcards in a plain key, and "11$" is too short to act as
    // a prefix.
    for (const auto* key : {"", "%", "011", "011C00_", "11$", "11$%"}) EXPECT_TRUE(removeKey(key));
    // With an account given, a voucher's key has to match whole, so this beginning of two stored
    // keys finds nothing.
    EXPECT_TRUE(removeKey("11$00000A_000001", "M001"));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TBLCAHAR"), "7");

    // The account does not narrow the deletion: the row of M002 under the same key goes too, while
    // the longer 011C0010 stays.
    EXPECT_TRUE(removeKey("011C001", "M001"));
    // Removes the keys ending in C and M. The underscore counts as itself, or 11$00000AB000001C
    // would go as well.
    EXPECT_TRUE(removeKey("11$00000A_000001%"));
    EXPECT_EQ(rows("SELECT ENT_REF_KEY FROM TBLCAHAR ORDER BY INC_KEY_NUMBER"), "011C0010; 11$00000AB000001C; NULL");

    // Five wildcards in place of the branch stand for any branch, in a voucher's key alone.
    for (const auto* key : {"11$00001V_1C", "11$00002V_1C", "11$00002VX1C", "12$00001V_1C"})
        ASSERT_TRUE(CariHareketYaz(debit("M001", key, 1)));
    // The underscore after V is still literal, so 11$00002VX1C stays. The next call deletes
    // nothing, because 12$ does not begin a voucher's key.
    EXPECT_TRUE(removeKey("11$_____V_1"));
    EXPECT_TRUE(removeKey("12$_____V_1"));
    EXPECT_EQ(rows("SELECT ENT_REF_KEY FROM TBLCAHAR ORDER BY INC_KEY_NUMBER"),
              "011C0010; 11$00000AB000001C; NULL; 11$00002VX1C; 12$00001V_1C");
}

TEST_F(Postings, ALockedAccountTakesAndLosesNoMovement) {
    for (const auto* account : {"M001", "M002"}) ASSERT_TRUE(CariHareketYaz(debit(account, "11$00000 A1", 1)));
    change("UPDATE TBLCASABIT SET C_YEDEK1 = 'C' WHERE CARI_KOD = 'M002'");
    EXPECT_EQ(CariHareketYaz(debit("M002", "K", 1)).lockedAccount, "M002");
    // The key covers a row of each account, and the lock on M002 alone keeps both: the count below
    // is still 2.
    EXPECT_EQ(removeKey("11$00000 A").lockedAccount, "M002");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TBLCAHAR"), "2");
}

TEST_F(Postings, AccountsNameTheirLedgerAccountKindAndCurrency) {
    change(
        "UPDATE TBLCASABIT SET CARI_TIP = 'M', M_KOD = '329' WHERE CARI_KOD = 'S001' UPDATE TBLPARAM SET MUH_SATD = 'H'");
    // S001 now has kind M and code 329 in its row, yet the answers are 320-01-001 and kind S, so
    // the lookups do not simply return those columns.
    EXPECT_EQ(CariMuhasebeKoduBul("M003"), "120-01-002");
    EXPECT_EQ(CariMuhasebeKoduBul("S001"), "320-01-001");
    EXPECT_EQ(CariMuhasebeKoduBul("none"), "");
    EXPECT_EQ(CariTipDovizAl("S001")->CariTip, 'S');
    // An unknown account still gives a result here, with a blank kind, whereas CariDovizBilgisiAl
    // gives an empty one.
    EXPECT_EQ(CariTipDovizAl("none")->CariTip, ' ');
    EXPECT_EQ(CariDovizBilgisiAl("M003")->DovizTipi, 1);
    EXPECT_FALSE(CariDovizBilgisiAl("none"));
}

TEST_F(Postings, BankMovementsFitTheirAccount) {
    change("INSERT INTO TBLBNKHESSABIT (KAVHESKODU, DOVIZTIPI, KILIT, FAIZDEGVAR) "
           "VALUES ('EURO', 2, 'H', 'E'), ('LOCKED', 0, 'E', 'E'), ('RATELESS', 0, 'H', 'H') "
           "UPDATE TBLMUHAPRM SET CREF3 = 'A'");
    TBankaHareketKaydi record{
        .TARIH = march7, .BA = "B", .ENTEGREFKEY = "K", .TUTAR = 9.999, .DOVIZTIPI = 1, .DOVIZTUTAR = 5};
    // Each account breaks one rule: it does not exist, is locked, has FAIZDEGVAR 'H', or has
    // currency 2 against the record's 1.
    const std::pair<const char*, const char*> refusals[]{
        {"NONE", "bulunamadı"}, {"LOCKED", "kilitli"}, {"RATELESS", "faiz"}, {"EURO", "döviz tipi"}};
    for (const auto& [account, reason] : refusals) {
        record.KAVHESKODU = account;
        EXPECT_THAT([&] { BankaHareketiYaz(record, true); }, ThrowsMessage<Exception>(HasSubstr(reason)));
    }

    record.KAVHESKODU = "BNK01";
    record.processedByBank = "E";
    record.collectionKey = 41;
    record.YEDEK7 = 1.5;
    record.YEDEK8 = 2.5;
    BankaHareketiYaz(record, true, 3);
    // Marks the first movement, which the plain deletion then spares. Branch 3 in the row left
    // over shows that the second one went. That row also holds 9.999 rounded to 10, and neither
    // the currency 1 nor its amount 5.
    demo.execute("UPDATE TBLBNKHESTRA SET YEDEK3 = 1");
    BankaHareketiYaz(record, true);
    BankaHareketiSil(record);
    EXPECT_EQ(rows("SELECT SUBE_KODU, TUTAR, DOVIZTIPI, DOVIZTUTAR, PROJEKODU FROM TBLBNKHESTRA"), "3|10|0|0|NULL");
    EXPECT_EQ(rows("SELECT YEDEK1, YEDEK6, YEDEK7, YEDEK8 FROM TBLBNKHESTRA"), "E|41|1.5|2.5");
    record.deleteMode = 1; // Now the movement that the reversal kept goes.
    BankaHareketiSil(record);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TBLBNKHESTRA"), "0");

    TXQuery parameters;
    parameters.OpenSQL("SELECT * FROM MUHAPRM");
    EXPECT_TRUE(BankaMuhKoduAl("BNK01", parameters, true).needsReference);
    EXPECT_EQ(BankaMuhKoduBul("BNK01"), "102-01-001");
    EXPECT_EQ(BankaMuhKoduBul("EURO"), "");
    EXPECT_EQ(BankaDovizTipi("EURO"), 2);
}

TEST_F(Postings, AnOrderTakesWhatTheBalanceAllowsNetOfItsVat) {
    change("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, BELGE_NO, BORC, ALACAK, ENT_REF_KEY) VALUES "
           "('M001', '20260301', 'S1', 1180, 0, 'A'), ('M001', '20260301', 'S1', 0, 99, 'own'), "
           "('M001', '20260401', 'S1', 77, 0, 'later'), ('M001', '20260301', 'S2', 0, 500, 'B') "
           "INSERT INTO TBLSIPATRA (SUBE_KODU, STOK_KODU, STHAR_FTIRSIP, FISNO, STHAR_ACIKLAMA, STHAR_KDV, SIRA) "
           "VALUES (0, 'K001', '6', 'S1', 'M001', 18, 1)");
    const OrderSettlement limited{"M001", "S1", 'C', true};
    // Of the rows of S1 the 99 is under the caller's own key and the 77 is dated after 7 March, so
    // 1180 remains. Net of 18% VAT that is 1180 / 1.18 = 1000, less than the 2000 asked for.
    EXPECT_DOUBLE_EQ(CariBakiyeKdvHaric(limited, "own", 0, march7, 2000), 1000);
    EXPECT_EQ(CariBakiyeKdvHaric(limited, "own", 6, march7, 2000), 0);
    // S2 has a credit of 500 and no order line with a VAT rate: 2000 - 500 = 1500.
    EXPECT_EQ(CariBakiyeKdvHaric({"M001", "S2", 'C'}, "own", 0, march7, 2000), 1500);
    // Empty order and key leave nothing out, so the credits of both orders count: 99 + 500 = 599.
    EXPECT_EQ(CariBakiyeFonksiyonu(BalanceFunction::credit, "M001", "", "", march7), 599);
    EXPECT_EQ(KdvTutari({"M001", "S1", 'G'}, 100), 18);
    EXPECT_EQ(KdvHesapKoduAl(false, true, "C"), "191-01-002");
    EXPECT_EQ(KdvHesapKoduTers(true, false, "C"), "391-01-001");
    EXPECT_EQ(IskontoHesapKodu45(false, false, "C"), "611-01-001");
    EXPECT_EQ(IskontoHesapKodu45Ters(false, true, "C"), "153-01-001");
}

TEST(OraclePostings, UseItsOwnForms) {
    RecordedSession oracle{dtOracle};
    // The new row's number is read from the sequence after the insert, so the answer prepared here
    // becomes the movement's number.
    oracle.database.answer("CURRVAL", {{.name = "N"}}, {std::int64_t{41}});
    EXPECT_EQ(CariHareketYaz(debit("M001", "K", 1)).number, 41);
    CariBakiyeKdvHaric({"M001", "S1"}, "K", 0, march7, 1);
    // Other statements may be sent as well; these fragments must each be found in one of them, in
    // whatever order.
    EXPECT_THAT(oracle.database.take(),
                testing::IsSupersetOf({HasSubstr("KVP_CAHAR_DBOP('M001','2026-03-07',"), HasSubstr("CAHAR_SEQ.CURRVAL"),
                                       HasSubstr("'2026-03-07')\r\nFROM DUAL"), HasSubstr("AND ROWNUM<2 ORDER BY")}));
}

} // namespace
} // namespace talvoren::test
