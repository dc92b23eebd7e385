/*
 * Checks the helpers with which documents are posted to the ledger: keys and numbers, the choice
 * of an account, the chart, the upgrade of old voucher keys and the lock on a posted screen. Tests
 * of the Services fixture first change the sample company's tables or the settings in current,
 * then call a helper and compare its answer or the rows it left. The two plain tests need no
 * company, as their functions work only on what they are given.
 */
#include "integration/posting_company.hpp"
#include "integration/services/chart.hpp"
#include "integration/services/form_link.hpp"
#include "integration/services/posting_rules.hpp"
#include "integration/services/voucher_key_upgrade.hpp"
#include "platform/automation/object.hpp"
#include "root/objects/error_object.hpp"

namespace talvoren::test {
namespace {

using Services = PostingCompany;

// The first key is 01, 12 and 070309: a date is written as two digits each of year, month and day.
// In the prefix, 07 is the program, 12 comes from user 123, and 260615 is the date.
TEST_F(Services, KeysBeginWithTheirModuleOrProgram) {
    current->SetProgramNo(7);
    current->KullaniciNo = 123;
    EXPECT_EQ(ModulNoMetni() + ModulNoMetni(12) + TarihKodu(DateTime::of(2007, 3, 9)), "0112070309");
    EXPECT_EQ(EntegRefKeyOnEki(), "0712260615");
    EXPECT_TRUE(SubeKoduAnahtarUyumlu("00000X", "e"));
    EXPECT_FALSE(SubeKoduAnahtarUyumlu("00003X", "E"));
}

TEST_F(Services, DocumentNumbersLoseAndGainTheirZeros) {
    EXPECT_EQ(BelgeNoDuzenle("ABC000123"), "ABC000123");
    current->CustomPrm.Add("GENEL", "BELGENODUZENLE", "");
    // A zero goes only while no other digit stands before it in its run: A0B012 loses both of its
    // zeros, A1002 keeps its own, and 000 leaves nothing.
    const std::pair<const char*, const char*> numbers[]{
        {"ABC000123", "ABC123"}, {"000045", "45"}, {"A0B012", "AB12"}, {"A1002", "A1002"}, {"000", ""}};
    for (const auto& [given, expected] : numbers) EXPECT_EQ(BelgeNoDuzenle(given), expected);

    EXPECT_EQ(BelgeNoSifirDoldur("Ç123"), "Ç00000000000123");
    EXPECT_EQ(BelgeNoSifirDoldur("  "), "");
    EXPECT_EQ(KoduAylaBitir("360-05", DateTime::of(2026, 11, 1)), "360-11");
}

TEST(AverageDueDays, WeighsByTheAmounts) {
    double amountDays = 0, amounts = 0;
    EXPECT_EQ(OrtalamaVadeEkle(amountDays, amounts, 30, 100), 30);
    // The totals run on between calls: (30 x 100 + 60 x 300) / 400 is 52.5, rounded to 53. The
    // next call brings the amounts to 0, which yields 0 instead of a division, and the last one
    // divides 17000 by 0.000001, too large for the result.
    EXPECT_EQ(OrtalamaVadeEkle(amountDays, amounts, 60, 300), 53);
    EXPECT_EQ(OrtalamaVadeEkle(amountDays, amounts, 10, -400), 0);
    EXPECT_THROW(OrtalamaVadeEkle(amountDays, amounts, 0, 1e-6), EConvertError);
}

TEST(AccountSide, FollowsTheKindOfAccount) {
    const TCari_entegre parameters{.MuhMustd = true, .SatHesKod = "320"};
    TMuhKayit record;
    EXPECT_TRUE(CariMuhKoduBelirle('B', 'M', record.Code, parameters, true, record));
    EXPECT_EQ(record.OperationCode.str() + record.Code.str(), "SB320");
    // With no account code in the parameters the answer is false, yet the operation code is still
    // set.
    EXPECT_FALSE(CariMuhKoduBelirle('A', 'A', record.Code, {}, true, record));
    EXPECT_EQ(record.OperationCode.str(), "CA");
}

TEST_F(Services, TheChartAnswersForItsAccounts) {
    change("UPDATE TBLMUPLAN SET CALIS_BAG = 'F' WHERE HESAP_KODU = '656-01-001' "
           "UPDATE TBLMUPLAN SET CALIS_BAG = 'E' WHERE HESAP_KODU = '770-01-001' "
           "UPDATE TBLMUPLAN SET ENF_FARK_HESKOD = '656-01-001' WHERE HESAP_KODU = '153'");
    std::string code = "770-01-001";
    EXPECT_EQ(MuhHesapAdiAl(code, false), "Genel Giderler");
    EXPECT_FALSE(MuhHesapAdiAl(code, true));
    // The difference account is set on 153 alone, so the search goes up from 153-01-001. An
    // account for which none is found stands for itself.
    EXPECT_EQ(EnflasyonFarkHesabi("153-01-001"), "656-01-001");
    EXPECT_EQ(EnflasyonFarkHesabi(code), code);
    EXPECT_EQ(MuhTutarFormati(), "#,##0.00");
}

TEST_F(Services, TheChartIsCopiedToKnownCompanies) {
    demo.execute(
        "CREATE DATABASE IKINCI\nGO\nINSERT INTO KAVRIN..SIRKETLER30 (SIRKET, SIRKETYILI) VALUES ('IKINCI', 2026) "
        "SELECT * INTO IKINCI..TBLMUPLAN FROM TBLMUPLAN WHERE AGM = 'A' "
        "SELECT * INTO IKINCI..TBLMUPLANEK FROM TBLMUPLANEK WHERE 1 = 0");
    MuhPlanKopyala("IKINCI");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM IKINCI..TBLMUPLAN"), rows("SELECT COUNT(*) FROM TBLMUPLAN"));
    EXPECT_THROW(MuhPlanKopyala("KAVRIN"), EDatabaseError);
}

TEST_F(Services, OldVoucherKeysAreUpgradedOnce) {
    constexpr auto oldLine = "INSERT INTO TBLDEKOTRA (SERI_NO, DEKONT_NO, SIRA_NO, ENTEGREFKEY) "
                             "SELECT 'A', 1, COUNT(*), '11é00000' FROM TBLDEKOTRA";
    demo.execute(oldLine);
    DekontEntRefKeyGuncelle(true);
    // While a result is recorded the upgrade leaves old keys alone without asking. With the record
    // gone it asks first, and without consent it throws and changes nothing.
    demo.execute("DELETE FROM DEKONTUPDATERESULT");
    EXPECT_THROW(DekontEntRefKeyGuncelle(true), EKavrinWarning) << "nobody said yes";
    EXPECT_EQ(rows("SELECT ENTEGREFKEY FROM TBLDEKOTRA"), "11é00000");

    DekontEntRefKeyGuncelle(false);
    EXPECT_EQ(rows("SELECT ENTEGREFKEY, UPRESULT FROM TBLDEKOTRA, DEKONTUPDATERESULT"), "11$00000|2");
    EXPECT_ANY_THROW(demo.execute(oldLine));
}

struct Screen : TKavrinHata, IEntegrasyonArayuzu {
    void MuhFisKilitliAyarla(bool on) override { locked = on; }
    std::string EntegRefKeyAl() override { return "A"; }
    VoucherButton* voucherButton() override { return &button; }

    bool locked = false;
    VoucherButton button{.Caption = "Fiş"};
};

TEST_F(Services, AScreenIsLockedByItsVoucher) {
    const auto screen = makeObject<Screen>();
    current->AdminMi = false;
    FormMuhFisDurumuAyarla(*screen);
    EXPECT_FALSE(screen->locked);

    post("A", sale(1));
    FormMuhFisDurumuAyarla(*screen);
    EXPECT_TRUE(screen->locked);
    EXPECT_EQ(screen->button.Caption, "Fiş -  Muhasebeleşti");

    const auto plain = makeObject<TKavrinHata>();
    EXPECT_THROW(FormMuhFisDurumuAyarla(*plain), Exception);
    // With posting switched off, a form that lacks the integration interface is no longer an
    // error.
    current->MuhEnteg = false;
    EXPECT_NO_THROW(FormMuhFisDurumuAyarla(*plain));
}

} // namespace
} // namespace talvoren::test
