#include "core/data/query.hpp"
#include "core/services/scrambler.hpp"
#include "core/session/fake_host.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Registration : public ::testing::Test {
protected:
    Registration() {
        opened->KullaniciNo = 7;
        opened->KullaniciAdi = "O'HARA";
        opened->SetIleriGuvenlikSistemi('2');
        opened->accountExtraNumber = 9;
        opened->vouchersByBranch = true;
    }

    static std::string context(std::string_view key) {
        TXQuery query;
        query.OpenSQL(sql("SELECT CAST(SESSION_CONTEXT(N{}) AS VARCHAR(4000)) DEGER", key));
        return query["DEGER"].AsString();
    }

    test::TestCompany demo;
    test::TestSession opened{demo};
};

TEST_F(Registration, TellsTheConnectionWhoWorksOnIt) {
    for (const int group : {-5, -999}) {
        opened->GrupKodu = group;
        opened->OturumGuncelle(true);
        EXPECT_EQ(context("KULLANICI_ADI"), "O'HARA");
        EXPECT_EQ(context("GRUPKODU"), std::to_string(group));

        opened->OturumGuncelle(false);
        EXPECT_EQ(context("KULLANICI_ADI"), "");
        EXPECT_EQ(context("ISLETME_KODU"), "1");
    }
}

TEST_F(Registration, GoesToAHostInEitherDialect) {
    const auto host = std::make_shared<test::FakeHost>();
    opened->externalProvider = host;
    const auto tail = ",1,0,'E','H','2',-999,'H',9,1,'H'," + SqlQuote(DbCheckValue()).str();
    opened->GrupKodu = -999;
    for (const auto type : {dtMsSQL, dtOracle}) {
        opened->VeriTabaniTipi = type;
        opened->OturumGuncelle(true);
        opened->OturumGuncelle(false);
    }
    const auto scrambled = SqlQuote(ScrambleUserText("O'HARA", ScrambleDirection::scramble)).str();
    EXPECT_THAT(host->statements, ElementsAre("EXEC KVP_HLKAVSESGUNCELLE_EX 7,'O''HARA'" + tail, "EXEC KVP_KAVSESSIL",
                                              "BEGIN KVP_HLKAVSESGUNCELLE_EX(7," + scrambled + tail + "); END;",
                                              "BEGIN KVP_KAVSESSIL; END;"));
}

TEST_F(Registration, TheQueryInfoCallKeepsItsDocumentAndRunsItsStatement) {
    opened->FormBasligi = "Şube'nin formu";
    BridgeCommandAl()->Calistir(
        sql("EXEC KVP_SETQUERYINFO {},{}", opened->SorguBilgisiXml(true), "UPDATE TBLSUBELER SET UNVAN = 'Yeni'"));
    EXPECT_EQ(demo.row("SELECT UNVAN FROM TBLSUBELER"), "Yeni");
    EXPECT_THAT(context("KAVQINFO"), HasSubstr("<FrmCap><![CDATA[Şube'nin formu]]></FrmCap>"));
}

} // namespace
} // namespace talvoren
