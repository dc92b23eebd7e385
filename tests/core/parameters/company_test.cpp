#include "core/data/query.hpp"
#include "core/parameters/company_bridge.hpp"
#include "core/parameters/program_parameters.hpp"
#include "core/parameters/session_lists.hpp"
#include "core/services/messages.hpp"
#include "core/services/scrambler.hpp"
#include "core/session/program_catalogue.hpp"
#include "support/company/recording_database.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace talvoren {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

class CompanyParameters : public ::testing::Test {
protected:
    TG_VClass& load() {
        TXQuery query;
        opened->ParametreleriYukle(query);
        return *opened;
    }

    TG_VClass& loadWith(const std::string& assignments, const std::string& table = "TBLPARAM") {
        demo.execute("UPDATE " + table + " SET " + assignments);
        return load();
    }

    /// Branches 2 and 3 of plant 1, 4 that is closed, and 5 that heads plant 2.
    void addBranches() {
        demo.execute(R"(
            INSERT INTO TBLISLETMELER (ISLETME_KODU) VALUES (2)
            INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU, MERKEZMI, AKTIF)
            VALUES (2, 1, 'H', 'E'), (3, 1, NULL, 'E'), (4, 1, 'H', NULL), (5, 2, 'E', 'E')
            INSERT INTO TBLPARAM (SUBE_KODU, YEDEK1) VALUES (2, 'two'), (5, 'five')
            INSERT INTO TBLMUHAPRM (ISLETME_KODU, REF) VALUES (2, 'E'))");
    }

    test::TestCompany demo;
    test::TestSession opened{demo};
};

TEST_F(CompanyParameters, ANewCompanyLoadsItsDefaults) {
    opened->SirketYili = 0;
    const auto& loaded = load();
    EXPECT_EQ(loaded.SirketYili, 2026);
    EXPECT_EQ(loaded.FirmaAdi, "DEMO");
    EXPECT_EQ(loaded.parameterRowMark, 0);
    EXPECT_EQ(loaded.DovizliMuhasebe, 'T');
    EXPECT_EQ(loaded.GetIleriGuvenlikSistemi(), 'H');
    EXPECT_EQ(loaded.FormRengi, clBtnFace);
    EXPECT_EQ(loaded.FaturaEntegrasyon.HangiMiktar, ' ');
    EXPECT_EQ(loaded.GetModulNo(), 100);
    EXPECT_EQ(loaded.GetIslemHesKodlari(), nullptr);
    EXPECT_THAT(loaded.VarsayilanAlanDegerleri,
                ElementsAre(DefaultValue{"SUBE_KODU", "0"}, DefaultValue{"ISLETME_KODU", "1"}));
}

TEST_F(CompanyParameters, EachSwitchFollowsItsOwnColumn) {
    auto& c = *opened;
    auto& invoices = c.FaturaEntegrasyon;
    struct Switch {
        const char* column;
        bool& field;
        const char* on = "'E'";
        const char* table = "TBLPARAM";
    };
    const Switch switches[]{
        {"Local_Depo", c.LocalDepo},
        {"Promosyon", c.Promosyon},
        {"Fiat_sistemi", c.FiatSistemi},
        {"Birden_fazla_kasa", c.BirdenFazlaKasa},
        {"plasiyer_var", c.PlasiyerVar},
        {"Doviz_takibi", c.DovizTakibi},
        {"Crapkod", c.CrapKod},
        {"mh_hes_Ent", c.MuhHesEnt},
        {"SCRIPTSYSTEM", c.ScriptSystem},
        {"yedek11", c.Proje, "'e'"},
        {"yedek12", c.tracksSerials, "'e'"},
        {"yedek16", c.mixedParcels},
        {"yedek20", c.banksIntegrated},
        {"yedek25", c.salesReturnDiscountsByItem, "1"},
        {"MUHENTEG", c.MuhEnteg, "1"},
        {"MUHCEVRIMICI", c.MuhCevrimici, "1"},
        {"MUHTERSKAYIT", c.MuhTersKayit, "1"},
        {"msen_ent", c.MSenEntegrasyon.Entegre},
        {"mcek_ent", c.MCekEntegrasyon.Entegre},
        {"bsen_ent", c.BSenEntegrasyon.Entegre},
        {"bcek_ent", c.BCekEntegrasyon.Entegre},
        {"muh_mustd", c.CariEntegrasyon.MuhMustd},
        {"alis_hes_det", c.StokEntegrasyon.AlisHesDet},
        {"satis_fatura_ent", invoices.SatisFaturaEnt},
        {"alisk_mbaz", invoices.AliskMbaz},
        {"REF", c.MuhRef, "'E'", "TBLMUHAPRM"},
        {"YEDEK4", c.vouchersByBranch, "'E'", "TBLMUHAPRM"},
        {"OZEL_MALIYET", c.OzelMaliyet, "'E'", "TBLSTOKPARAM"},
        {"C_YEDEK2", c.stockAcrossBranches, "'E'", "TBLSTOKPARAM"},
        {"C_YEDEK5", c.EsnekYapi, "'E'", "TBLSTOKPARAM"},
        {"DEGER", c.SMSAcik, "'E'", "TBLPRGPRM"},
        {"RAPLOGAYAZILSIN", c.RapLogaYazilsin, "1", "TBLLOGPARAM"},
        {"DUZELTESKITUT", c.DuzeltEskiTut, "1", "TBLLOGPARAM"},
        {"LOGTUTULSUN", c.LogTutulsun, "1", "TBLLOGPARAM"},
    };
    for (const auto& [column, field, on, table] : switches) {
        loadWith(fmt::format("{} = {}", column, std::string_view{on} == "1" ? "0" : "'H'"), table);
        EXPECT_FALSE(field) << column;
        loadWith(fmt::format("{} = {}", column, on), table);
        EXPECT_TRUE(field) << column;
    }
    c.LogsuzOturum = true;
    EXPECT_FALSE(load().LogTutulsun);
}

TEST_F(CompanyParameters, TheSuiteReadsANumberedColumnUnderItsNameAndARuleUnderItsMeaning) {
    loadWith("C_YEDEK2 = 'E', C_YEDEK6 = 'S6', C_YEDEK7 = 'S7'", "TBLSTOKPARAM");
    loadWith("YEDEK4 = 'E'", "TBLMUHAPRM");
    loadWith("C_YEDEK1 = 9", "TBLCARIPARAM");
    const auto& c = loadWith("YEDEK1 = 'P', YEDEK2 = 'S', YEDEK3 = 'PR', YEDEK4 = 'SR', yedek12 = 'E', yedek16 = 'H',"
                             "yedek17 = 'E', YEDEK19 = 'H', YEDEK20 = 'E', yedek25 = 1, YEDEK18 = 'H', yedek15 = 'E',"
                             "yedek21 = 2, yedek22 = 34, yedek23 = 4, yedek24 = 5, yedek33 = 7");
    const auto digit = [](char letter) { return Variant{std::string(1, letter)}; };
    struct Member {
        const char* name;
        Variant meaning;
        Variant stored;
    };
    const Member members[]{
        {"Yedek1", c.purchaseSpecialTaxAccount, "P"},
        {"Yedek2", c.salesSpecialTaxAccount, "S"},
        {"Yedek3", c.purchaseReturnSpecialTaxAccount, "PR"},
        {"Yedek4", c.salesReturnSpecialTaxAccount, "SR"},
        {"Yedek12", c.tracksSerials, true},
        {"Yedek16", c.mixedParcels, false},
        {"Yedek17", c.extraSwitch17, true},
        {"Yedek19", c.skipsSpecialAccountClosing, false},
        {"Yedek20", c.banksIntegrated, true},
        {"Yedek25", c.salesReturnDiscountsByItem, true},
        {"Yedek18", c.purchaseReturnDiscountsByItem, false},
        {"Yedek15", c.bankExchangeDifferences, true},
        {"Yedek21", digit(c.purchaseReturnDiscountDigit), "2"},
        {"Yedek22", digit(c.salesReturnDiscountDigit), "3"},
        {"Yedek23", digit(c.purchaseSpecialTaxDigit), "4"},
        {"Yedek24", digit(c.salesSpecialTaxDigit), "5"},
        {"Yedek33", c.parameterRowMark, 7},
        {"StokYedek2", c.stockAcrossBranches, true},
        {"StokYedek6", c.stockExtraText6, "S6"},
        {"StokYedek7", c.stockExtraText7, "S7"},
        {"MuhYedek4", c.vouchersByBranch, true},
        {"CariYedek1", c.accountExtraNumber, 9},
    };
    const auto bridge = SessionBridge::of(TBasisDataGlobal{&*opened});
    for (const auto& [name, meaning, stored] : members) {
        EXPECT_EQ(meaning, stored) << name;
        EXPECT_EQ(bridge->getProperty(name), stored) << name;
    }
}

TEST_F(CompanyParameters, ConvertsWhatItReads) {
    const auto& loaded =
        loadWith("Local_Depo = 'e', yedek25 = 2, yedek21 = 3, yedek22 = 12, IleriGuvenlikSistemi = '2',"
                 "HIZLIREHBERKULLAN = 'D', kdv_oran_7 = 0.1, iadekdvode_7 = '391.07', satis_kodu_4 = '3',"
                 "sat_hes_kod1 = '600.1', sat_hes_kod3 = '600.3', hs_sev = 3, Seviyeler8 = 4");
    EXPECT_FALSE(loaded.LocalDepo);
    EXPECT_FALSE(loaded.salesReturnDiscountsByItem);
    EXPECT_EQ(loaded.purchaseReturnDiscountDigit, '3');
    EXPECT_EQ(loaded.salesReturnDiscountDigit, '1');
    EXPECT_EQ(loaded.IleriGuvenlikSistemi, 2);
    EXPECT_EQ(loaded.KdvOrani(7), 0.1);
    EXPECT_EQ(loaded.FaturaEntegrasyon.IadeKdvOde[7], "391.07");
    EXPECT_EQ(loaded.FaturaEntegrasyon.SatisKodu[4], '3');
    EXPECT_EQ(loaded.StokEntegrasyon.SatHesKod1, "600.1");
    EXPECT_EQ(loaded.StokEntegrasyon.SatHesKod3, "600.3");
    EXPECT_EQ(loaded.MuhRec.HesapSeviyeSayisi, 3);
    EXPECT_EQ(loaded.MuhRec.SeviyeUzunlugu(8), 4);
    EXPECT_THROW(loaded.MuhRec.SeviyeUzunlugu(11), ERangeError);
    EXPECT_THAT([&] { loaded.KdvOrani(8); }, ::testing::ThrowsMessage<Exception>("Hatalı sıra numarası."));
    EXPECT_EQ(loadWith("HIZLIREHBERKULLAN = 'X'").HizliRehber, QuickLookup::detailed);

    EXPECT_EQ(loadWith("kodun_degeri_1 = 'Ş'").FaturaEntegrasyon.KodunDegeri[1], '\xDE');
    EXPECT_THROW(loadWith("Firma_dov_tipi = 128"), ERangeError);
    EXPECT_THROW(loadWith("Firma_dov_tipi = 1, hangi_iskonto = 'Ş'"), ERangeError);
}

TEST_F(CompanyParameters, CorrectsTheCurrencyAccountingMode) {
    const std::tuple<const char*, const char*, char> cases[]{{"B", "E", 'I'}, {"N", "X", 'F'}, {"E", "E", 'T'},
                                                             {"", "H", 'T'},  {"E", "H", 'I'}, {"B", "H", 'B'}};
    for (const auto& [mode, inflation, expected] : cases) {
        const auto assignments = fmt::format("DOVIZLI_MUHASEBE = NULLIF('{}', ''), YEDEK8 = '{}'", mode, inflation);
        EXPECT_EQ(loadWith(assignments, "TBLMUHAPRM").DovizliMuhasebe, expected) << assignments;
    }
}

TEST_F(CompanyParameters, NamesTheCurrencyByTheYearUnlessItHasAName) {
    const auto names = [](const TG_VClass& loaded) { return loaded.ParaBirimi + "/" + loaded.ParaAltBirimi; };
    EXPECT_EQ(names(load()), "TL/Kr");
    EXPECT_EQ(names(loadWith("SIRKETYILI = 2003", "KAVRIN..SIRKETLER30")), "TL/");
    EXPECT_EQ(names(loadWith("Yedek6 = 'AZN', Yedek7 = 'Qepik'")), "AZN/Qepik");
}

TEST_F(CompanyParameters, DiscountAccountsLoadUnlessTheyChangeWithTheSpecialCode) {
    demo.execute("UPDATE TBLFATUISK SET VERISK_HES_KOD_3 = '611.03', ALIS_HES_KOD_5 = '153.05' "
                 "INSERT INTO TBLFATUISK (SUBE_KODU, OZELKOD2DEGERI, VERISK_HES_KOD_3) VALUES (0, 'A', 'other')");
    const auto& invoices = loadWith("ozelkod2degeri = 'A'").FaturaEntegrasyon;
    EXPECT_EQ(invoices.VeriskHesKod[3], "611.03");
    EXPECT_EQ(invoices.AlisHesKodIsk[5], "153.05");
    EXPECT_EQ(invoices.Ozelkod2Degeri, ' ');

    loadWith("ozelkod2degisim = 'E'");
    EXPECT_EQ(invoices.VeriskHesKod[3], "");
    EXPECT_EQ(invoices.Ozelkod2Degeri, 'A');
}

TEST_F(CompanyParameters, ReadsTheRowsOfItsOwnBranchAndPlant) {
    addBranches();
    opened->SetSubeKodu(2);
    opened->MerkezSubeKodu = -1;
    EXPECT_EQ(load().purchaseSpecialTaxAccount, "two");
    EXPECT_FALSE(opened->MuhRef);
    EXPECT_EQ(opened->MerkezSubeKodu, 0);
    EXPECT_THAT(opened->SubeListesi, UnorderedElementsAre(2, 3));
    EXPECT_EQ(KavPrgParams{0}.DegerOku("SMSACIK"), "");

    opened->SetSubeKodu(3);
    EXPECT_EQ(load().parameterRowMark, -1);
    EXPECT_EQ(opened->purchaseSpecialTaxAccount, "");
}

TEST_F(CompanyParameters, AViewShowsThePlantsRowBeforeTheSessionRegisters) {
    addBranches();
    opened->SetSubeKodu(5);
    TXQuery query;
    std::vector<int> plants;
    for (const auto& row : query.rows("SELECT * FROM MUHAPRM")) plants.push_back(row["ISLETME_KODU"].AsInteger());
    EXPECT_THAT(plants, ElementsAre(2));
    EXPECT_THAT(demo.rows("SELECT ISLETME_KODU FROM MUHAPRM"), UnorderedElementsAre("1", "2"));
}

TEST_F(CompanyParameters, ABranchSeesItsOwnAndTheSharedAccountMappings) {
    demo.execute("INSERT INTO TBLHESKODESLES VALUES (-1, -1, 'ALL', '1', '2'), (1, 2, 'OWN', '3', '4'),"
                 "(1, 3, 'OTHER', '5', '6'), (2, -1, 'PLANT', '7', '8')");
    addBranches();
    opened->SetSubeKodu(2);
    opened->MerkezSubeMi = false;
    std::vector<std::string> mappings;
    for (const auto& entry : loadWith("IslTipBazHesKodDegisim = 'E'").GetIslemHesKodlari()->Items)
        mappings.push_back(entry.IslemTipi.str() + entry.KAYNAKHESKOD.str() + entry.HEDEFHESKOD.str());
    EXPECT_THAT(mappings, UnorderedElementsAre("ALL12", "OWN34"));
}

TEST_F(CompanyParameters, CustomParametersComeFromThePackagesRowsAndAreNeverObjects) {
    demo.execute("INSERT INTO KAVRIN..PRGOZELPRM VALUES (0, 'GENEL', 'DETAYLOG', NULL), (1, 'POS', 'PICK&MIX', ''),"
                 "(0, 'INTERNALOBJ', 'TISLEMHESKODLARI', '4096')");
    opened->IslemHesKodlariOlustur();
    opened->CustomPrm.Reload();
    EXPECT_TRUE(IsSwitchOn("GENEL", "DETAYLOG"));
    EXPECT_FALSE(IsSwitchOn("POS", "PICK&MIX"));
    EXPECT_EQ(opened->GetIslemHesKodlari(), nullptr);
}

TEST_F(CompanyParameters, TheMostSpecificZrbLoginNamesThePackagesOwnPrograms) {
    demo.execute(sql("INSERT INTO ZRBBAGLANTI VALUES (-1, -1, 'GENEL', 0, NULL, NULL), (1, -1, 'ZRB1', 1, {}, {}) "
                     "INSERT INTO KAVRIN..ZRBNESNELERI VALUES (5000, 'ZRB1', 8, 'e', 'K8', 'Rapor', 'Grup', 4), "
                     "(5000, 'GENEL', 9, 'R', 'K9', 'Başka', 'Grup', 4) "
                     "INSERT INTO KAVRIN..PROGRAM VALUES (5000, 8, 0)",
                     ScrambleUserText("VELI", ScrambleDirection::scramble), ZrbSifrele("gizli"))
                     .str());
    load();
    EXPECT_EQ(TProgramEngine{}.ProgramBul(5000, 8)->Program_Ad, "");

    const auto& programs = *loadWith("Yedek34 = 1").GetZRBPrgObj();
    EXPECT_EQ(programs.ZRBKULADI, "VELI");
    EXPECT_EQ(programs.ZRBKULSIFRE, "gizli");
    ASSERT_EQ(programs.Items.size(), 1u);
    const auto& entry = programs.Items[0];
    EXPECT_FALSE(entry.otherKind);
    EXPECT_EQ(std::to_string(entry.KULLANILACAKMODNO) + "|" + std::to_string(entry.PROGNO) + "|" + entry.GRUPADI.str() +
                  "|" + entry.NESNEKOD.str() + "|" + entry.BASLIK.str(),
              "4|8|Grup|K8|Rapor");
    EXPECT_EQ(TProgramEngine{}.ProgramBul(5000, 8)->Program_Ad, "Rapor");
    EXPECT_THAT([] { ZrbSifreCoz("plain", true); }, ::testing::ThrowsMessage<Exception>(MessageText(-3718)));
}

TEST_F(CompanyParameters, TheCatalogueAsksOnceForAProgram) {
    demo.execute("INSERT INTO KAVRIN..PROGRAM VALUES (4, 12, -18)");
    TProgramEngine catalogue;
    EXPECT_EQ(catalogue.ProgramBul(4, 13), nullptr);
    ASSERT_NE(catalogue.ProgramBul(4, 12), nullptr);
    demo.execute("DELETE FROM KAVRIN..PROGRAM");
    EXPECT_EQ(catalogue.ProgramBul(4, 12)->Program_Ad, MessageText(-18));
}

TEST(CompanyParametersOnOracle, TheSchemaNamesTheCompanyAndOnlyCustomParametersMayBeUnreadable) {
    test::RecordedSession oracle{dtOracle};
    oracle->SetVeriTabaniAdi("acme");
    oracle->CustomPrm.Add("GENEL", "DETAYLOG", "");
    const db::Diagnostic missingTable{db::ErrorSource::oracle, "42S02", 942, "table or view does not exist"};
    oracle.database.fail("PRGOZELPRM", missingTable);
    oracle.database.fail("TBLPARAM", missingTable);

    TXQuery query;
    EXPECT_THROW(oracle->ParametreleriYukle(query), EKavDataBaseError);
    EXPECT_EQ(oracle->CustomPrm.Count(), 0);
    EXPECT_THAT(
        oracle.database.take(),
        ElementsAre("SELECT  GRUPKOD, ANAHTAR, DEGER FROM KAVRIN.PRGOZELPRM WHERE PAKETNO = 0",
                    HasSubstr("JOIN KAVRIN.SIRKETLER30 SIRK ON (SIRK.SIRKET = 'ACME' )  WHERE  (SUBE_KODU = 0)")));
}

} // namespace
} // namespace talvoren
