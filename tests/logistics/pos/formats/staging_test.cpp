#include "core/parameters/company.hpp"
#include "platform/base/errors.hpp"
#include "register_fixture.hpp"

#include <filesystem>

namespace talvoren::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Staging : public RegisterFixture {
protected:
    std::string failure() {
        try {
            engine.PosTempHazirla(17, 1);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no failure";
    }
    void status(const std::string& name, const std::string& text) {
        std::ofstream{demo.home() / name} << text << "\r\n";
    }
    int stagedRows() { return std::stoi(demo.row("SELECT COUNT(*) FROM POSTEMP")); }
    void stageRow() {
        demo.execute("INSERT INTO POSTEMP (SUBE_KODU, KAYIT_TIPI, KOD, TARIH, TIP, LOCAL_DEPO, MIKTAR, BRUT_TUTAR, "
                     "ISKONTO, KDV) VALUES (0, '0', 'A1', '2026-03-13', '0', 1, 1, 10, 0, 18)");
    }
};

TEST_F(Staging, KumuleSumsEqualKeysAndKeepsEveryPriceWhole) {
    engine.TutarCarpani = 0.5;
    const auto kumule = [&](char kind, const std::string& code, double price, double gross, double quantity,
                            double vat) {
        engine.Kumule(kind, '0', code, "", price, "", "", 1, gross, quantity, vat, 1, day);
    };
    kumule('0', "A1", 12.5, 25, 2, 18);
    kumule('0', "A1", 12.5, 10.01, 0.8, 8); // sums; the VAT rate is the last one
    kumule('0', "A1", 123456.789, 5, 1, 18);
    kumule('0', "A1", 123456.78, 5, 1, 18); // a price of more than five characters keeps its own entry
    kumule('1', "600", 0, 1.0000000003, 0, 0);
    EXPECT_THAT(staged(), ElementsAre("00 A1 r1 q2.8 g17.51 i1 v8 p12.5", //
                                      "00 A1 r1 q1 g2.5 i0.5 v18 p123456.78",
                                      "00 A1 r1 q1 g2.5 i0.5 v18 p123456.789", //
                                      "10 600 r1 q0 g0.5000000002 i0.5 v0"));
}

TEST_F(Staging, AmountsOfAnOldCompanyAreWholeUnlessInHundredths) {
    current->SirketYili = 2004;
    engine.Kumule('4', 'X', "C1", "", 0, "", "", 0, 1234.5, 0, 0, 0, day);
    engine.KurusluTutar = true;
    engine.Kumule('5', 'X', "C1", "", 0, "", "", 0, 1234.5, 0, 0, 0, day);
    EXPECT_THAT(staged(), ElementsAre("4X C1 r0 q0 g1235 i0 v0", "5X C1 r0 q0 g1234.5 i0 v0"));
}

TEST_F(Staging, PaymentsCarryTheirNumberUnlessTheRegisterSumsThem) {
    engine.Fis.FisTarihi = day;
    engine.OdemeKumule("02", false, 15);
    parameters({{"KUMULASYON", "'E'"}});
    engine.OdemeKumule("01", true, 5);
    EXPECT_THAT(staged(), ElementsAre("3C C2/02 r2 q0 g15 i0 v0", "8K 00/01 r0 q0 g5 i0 v0"));
    EXPECT_THROW(
        {
            try {
                engine.OdemeKumule("07", false, 1);
            } catch (const Exception& error) {
                EXPECT_STREQ(error.what(), "07 Ödeme Tipi Bulunamadı");
                throw;
            }
        },
        Exception);
}

TEST_F(Staging, ReceiptsPostSalesVATAndDiscountsToTheBranchsAccounts) {
    auto& parameters = *current;
    parameters.StokEntegrasyon.SatisHesKod = "600";
    parameters.FaturaEntegrasyon.SatIskEnt = true;
    parameters.FaturaEntegrasyon.VeriskHesKod[1] = "611";
    parameters.FaturaEntegrasyon.KdvOrani[1] = 8;
    parameters.FaturaEntegrasyon.KdvOrani[2] = 18;
    parameters.FaturaEntegrasyon.TahedKdvHesKod[1] = "391.08";
    parameters.FaturaEntegrasyon.IadeKdvInd[1] = "191.08";
    engine.Entegrasyon = true;
    load("ibm_genius_ledger.dat", TPosTipi::ptIBMGenius);
    this->parameters({{"YEDEK1", "'E'"}});
    EXPECT_TRUE(engine.PosTempHazirla(17, 1));
    EXPECT_THAT(staged(),
                ElementsAre("00 A1 r1 q1 g105 i0 v5 p105", //
                            "00 A1 r1 q1 g118 i0 v18 p118",
                            "01 A1 r1 q2 g236 i0 v18 p118", //
                            "02 A1 r1 q-1 g-101 i0 v1 p101",
                            "00 A2 r1 q1 g108 i8 v8 p108", //
                            "02 A2 r1 q-1 g-54 i0 v8 p54",
                            // 100 + (8 + 100/1.08) + 100 less the returns' 50 and 100; each invoice on its own
                            "1X 600 r0 q0 g150.5925925926 i0 v0", //
                            "1X 600 r1 q0 g100 i0 v0", "1X 600 r2 q0 g100 i0 v0",
                            "2X 191.08 r0 q0 g-4 i0 v8", // the company's return VAT account of 8%
                            "2X 391.08 r0 q0 g7.4074074074 i0 v8",
                            "2X KODSUZ KDV 18 r0 q0 g18 i0 v18", // 18% has no account; 5% has no register slot
                            "2X KODSUZ KDV 18 r1 q0 g18 i0 v18", //
                            "2X KODSUZ KDV 18 r2 q0 g18 i0 v18",
                            "2X İADE KDV r0 q0 g-1 i0 v1", // 1% is no company rate
                            "6X 611 r0 q0 g8 i0 v0"));
    EXPECT_EQ(engine.FaturaSayaci, 2);
}

TEST_F(Staging, SalesPostByTheDetailCodeOfTheItemFoundThroughItsBarcode) {
    current->StokEntegrasyon.SatisHesDet = true;
    demo.execute("INSERT INTO TBLSTSABIT (STOK_KODU, SUBE_KODU, ISLETME_KODU, MUH_DETAYKODU) VALUES ('A7', 0, 1, 7)");
    *engine.StokAgaci.find("A2") = "S_A7";
    engine.Entegrasyon = true;
    load("ibm_genius_ledger.dat", TPosTipi::ptIBMGenius);
    EXPECT_TRUE(engine.PosTempHazirla(17, 1));
    std::vector<std::string> sales;
    for (const auto& entry : staged())
        if (entry.starts_with("1X")) sales.push_back(entry.substr(0, entry.find(" r0")));
    EXPECT_THAT(sales, ElementsAre("1X 600-01-001", "1X 610-01-001", "1X KODSUZ 7"));
    EXPECT_EQ(*engine.StokAgaci.find("A7"), "D_7");
}

TEST_F(Staging, AFreshRunEmptiesTheStagingAndAPendingOneIsPostedFirst) {
    load("bbc.dat", TPosTipi::ptBBCPos);
    stageRow();
    EXPECT_TRUE(engine.PosTempHazirla(17, 1)); // no status file
    EXPECT_EQ(stagedRows(), 0);

    stageRow();
    status("statu.dat", "0");
    engine.KumulasyonAgaci.clear();
    EXPECT_TRUE(engine.PosTempHazirla(17, 1));
    EXPECT_EQ(stagedRows(), 0);

    stageRow();
    std::filesystem::remove(demo.home() / "statu.dat");
    status("STATU.DAT", "1");
    engine.KumulasyonAgaci.clear();
    // What waits is posted before anything is emptied.
    EXPECT_TRUE(engine.PosTempHazirla(17, 1));
    EXPECT_EQ(demo.row("SELECT STOK_KODU, STHAR_GCMIK FROM TBLSTHAR"), "A1|1");
    EXPECT_EQ(stagedRows(), 0);
}

TEST_F(Staging, ALineThatCannotBeReadNamesTheFileAndItsNumber) {
    const std::string header = columns({{1, "H00012003"}, {24, "00"}, {29, "0314101500"}, {56, "0"}, {72, "2026"}});
    const std::string item = columns({{1, "S"}, {2, std::string(20, '0')}, {24, "18"}, {56, "00000000"}});
    const std::string amount = columns({{1, "E"}, {2, "10"}, {16, "1"}, {50, "N1"}});
    const std::string discount = columns({{1, "D"}, {6, "1"}, {32, "0000000"}});
    struct Case {
        TPosTipi type;
        std::vector<std::string> lines;
        std::string message;
    };
    const std::vector<Case> cases{
        {TPosTipi::ptIBMPos, {columns({{1, "0"}, {10, "260314"}, {32, "0"}}), "X"}, "2 nolu satirda hata olustu"},
        {TPosTipi::ptNCR7400, {header, item, amount, amount}, "4 nolu satirda hata olustu\r\nTutar satırından önce"},
        {TPosTipi::ptNCR7400, {header, discount}, "2 nolu satirda hata olustu\r\nİndirim satırından önce"},
        {TPosTipi::ptNCR7400, {header, "E"}, "2 nolu satirda hata olustu\r\nÜrün satırının bayrakları eksik"},
        {TPosTipi::ptNCR7400,
         {header, item, columns({{1, "E"}, {2, "10"}, {16, "1"}, {50, "NX"}}), header},
         "4 nolu satirda hata olustu\r\nNX Stok kodu Bulunamadı"},
        {TPosTipi::ptNCR7400,
         {header, item, columns({{1, "E"}, {2, "10"}, {16, "1"}, {50, "NX"}})},
         "Kümülasyon İşleminde Hata Oluştu!\r\nNX Stok kodu Bulunamadı"},
        {TPosTipi::ptInterpos,
         {columns({{9, "01"}}), columns({{9, "04"}, {16, "1.000"}, {22, "100001"}, {29, "03"}, {31, "x"}})},
         "2 nolu satirda hata olustu"},
    };
    for (const auto& [type, lines, message] : cases) {
        engine.PosTipi = type;
        engine.DosyaAdi = "satis.dat";
        engine.Satirlar = lines;
        engine.FisKalemleriniTemizle();
        const auto text = failure();
        EXPECT_THAT(text, HasSubstr(message)) << lines.back();
        if (!text.starts_with("Kümülasyon")) {
            EXPECT_TRUE(text.starts_with("satis.dat: ")) << text;
        }
    }
}

} // namespace
} // namespace talvoren::test
