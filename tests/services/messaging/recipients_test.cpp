/*
 * Looks up who is to be told of a document: contacts of an account from CARIEMAIL and users of the
 * program from KULEMAIL. Callers pass the kind of document as a number, while the rows name kinds
 * by letters, so the tests check how the two are matched. The fixture's rows are made so that each
 * account is found in a different way.
 */
#include "services/messaging/messaging.hpp"
#include "services/messaging/recipients.hpp"

namespace talvoren::test {
namespace {

using namespace testing;

struct Recipients : Messaging {
    Recipients() {
        // M001 lists its letters, differing between mail and SMS; M002 serves any kind through Z;
        // M003 has no letter for kind 0 and is found for it by the A in its designs. The KULEMAIL
        // row has a trailing and a doubled separator on purpose of the list checks below.
        demo.execute(R"(
            UPDATE TBLKULLANP SET EMAIL = 'admin@demo.test', CEPTEL = '5321112233', ISIM_SOYAD = 'Ayşe Yönetici'
            INSERT INTO TBLKULLANP (SUBE_KODU, KULLANICI_NO, KULLANICI_ISIM, EMAIL, CEPTEL)
                VALUES (0, 2, 'MUHASEBE', 'muhasebe@demo.test', '5324445566')
            INSERT INTO CARIEMAIL (CARI_KOD, ISLEMTIPI, SMSISLEMTIPI, DIZAYNBILGILERI, EMAIL, CCMAIL, CEPTEL, YETKILIKISI)
                VALUES ('M001', 'BF', 'C', NULL, 'fatura@m001.test', 'kopya@m001.test', '5550001', 'Ali'),
                       ('M002', 'Z', 'Z', NULL, 'her@m002.test', NULL, '5550002', 'Veli'),
                       ('M003', 'C', NULL, '<EPOSTADIZAYNBILGILERI><MODULBILGILERI><MODUL><TIP>A</TIP></MODUL>' +
                                        '</MODULBILGILERI></EPOSTADIZAYNBILGILERI>', 'dizayn@m003.test', NULL, NULL, NULL)
            INSERT INTO KULEMAIL (ISLEMTIPI, EMAILKULID, CCMAILKULID, SMSKULID) VALUES ('A', '1;2', '2;', '1;;2'))");
        open();
    }
};

TEST_F(Recipients, AnAccountsRowServesTheKindsOfItsLettersOrEveryKindWithZ) {
    struct Case {
        std::string account;
        int kind;
        std::string_view column;
        std::string expected;
    };
    // The quote in the last account must stay part of the value that is looked up; placed bare in
    // the SQL it would end the string.
    for (const auto& [account, kind, column, expected] : {
             Case{"M001", 1, "IslemTipi", "fatura@m001.test"},
             Case{"M001", 0, "IslemTipi", ""},
             Case{"M001", 2, "SMSIslemTipi", "fatura@m001.test"},
             Case{"M001", 9, "IslemTipi", "fatura@m001.test"}, // A kind without a letter matches any row.
             Case{"M002", 14, "SMSIslemTipi", "her@m002.test"},
             Case{"M003", 0, "IslemTipi", "dizayn@m003.test"}, // Tagged so in its designs...
             Case{"M003", 0, "SMSIslemTipi", ""},              // ...which SMS does not read.
             Case{"M'01%", 0, "IslemTipi", ""},
         })
        EXPECT_EQ(CariEmailOku(account, kind, column).EMail, expected) << account << " " << kind << " " << column;

    const auto row = CariEmailOku("M001", 5, "IslemTipi");
    EXPECT_THAT((std::vector{row.CCMail, row.CepTel, row.YetkiliKisi}),
                ElementsAre("kopya@m001.test", "5550001", "Ali"));
    // A column's name cannot be passed as a parameter of a query, so text that is no such name
    // must raise an error and not widen the condition.
    EXPECT_THROW(CariEmailOku("M001", 0, "1=1) OR (1"), Exception);
}

TEST_F(Recipients, TheListIsAbsentWithMailOffAndEmptyWithoutRows) {
    // The result is optional, which lets a caller tell mail switched off from an account without
    // rows.
    ASSERT_TRUE(CariEmailListesi("M002", 3, "IslemTipi"));
    EXPECT_EQ(CariEmailListesi("M002", 3, "IslemTipi")->size(), 1U);
    EXPECT_THAT(*CariEmailListesi("M009", 3, "IslemTipi"), IsEmpty());
    (*session)->EPostaVar = false;
    EXPECT_FALSE(CariEmailListesi("M002", 3, "IslemTipi"));
}

TEST_F(Recipients, UsersAreToldByTheLetterOfTheirKind) {
    for (const int kind : {0, 17}) {
        // The stored 1;2 gives two addresses, 2; keeps its final separator, and the empty entry in
        // 1;;2 is skipped.
        const auto users = KulEMailOku(kind);
        EXPECT_EQ(users.EMail, "admin@demo.test;muhasebe@demo.test") << kind;
        EXPECT_EQ(users.CCMail, "muhasebe@demo.test;") << kind;
        EXPECT_EQ(users.CepTel, "5321112233;5324445566") << kind;
    }
    EXPECT_EQ(KulEMailOku(1).EMail, "");
    // User 9 does not exist and adds no address, whereas an entry that is not a number throws.
    EXPECT_EQ(KullaniciListesiCoz("1;9", false), "admin@demo.test;");
    EXPECT_THROW(KullaniciListesiCoz("1;iki", false), EConvertError);
    EXPECT_EQ(KullaniciMailOku(1).IsimSoyad, "Ayşe Yönetici");
}

} // namespace
} // namespace talvoren::test
