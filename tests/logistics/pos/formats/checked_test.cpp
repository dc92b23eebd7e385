#include "register_fixture.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/core.h>

#include <filesystem>

// The check builds the look-ups from the master data and the parsing reads them: each sample file, checked and then
// parsed, stages what it stages with the look-ups that the formats' tests fill by hand.

namespace talvoren::test {
namespace {

namespace fs = std::filesystem;

/// The master data behind the hand-filled look-ups of RegisterFixture: items of detail code 1, those sold by barcode
/// or producer code, customers C1 and C2, and the payment types of every register type.
class CheckedRegisterFiles : public RegisterFixture {
protected:
    CheckedRegisterFiles() {
        std::string items;
        for (const auto* code : {"A1", "A2", "N1", "N2", "N3", "SPS001", "POS001", "TERA01", "B1", "B2", "SM1", "SM2",
                                 "P1", "P2", "P3", "P4"})
            items += fmt::format("('{}', 0, 1, 1, NULL, NULL),", code);
        items += "('A3', 0, 1, 3, '8690000000017', NULL), ('A4', 0, 1, 4, '8690000000024', NULL), "
                 "('A5', 0, 1, 5, '869000000003', NULL), ('A6', 0, 1, 6, '8690000000048', NULL)";
        demo.execute(
            "INSERT INTO TBLSTSABIT (STOK_KODU, SUBE_KODU, ISLETME_KODU, MUH_DETAYKODU, BARKOD1, URETICI_KODU) "
            "VALUES " +
            items);
        demo.execute(
            "UPDATE TBLSTSABIT SET URETICI_KODU = '10000' + RIGHT(STOK_KODU, 1) WHERE STOK_KODU IN ('A1', 'A2')");
        demo.execute("INSERT INTO TBLCASABIT (CARI_KOD, SUBE_KODU, ISLETME_KODU, M_KOD) VALUES "
                     "('C1', 0, 1, '120-01-001'), ('C2', 0, 1, '120-01-002')");
        demo.execute("INSERT INTO TBLKASAMAS (SUBE_KODU, KSMAS_KOD, MUH_KOD) VALUES (0, 'VR', '100-01-002')");
        for (int type = 0; type <= 8; ++type)
            demo.execute(fmt::format(
                "INSERT INTO TBLPOSODEME (POS_TIPI, SUBE_KODU, ODEME_TIP, ODEME_KOD, ODEME_CRKS) VALUES ({0}, 0, '0', "
                "'00', 'K'), ({0}, 0, '1', '00', 'K'), ({0}, 0, '2', 'C2', 'C'), ({0}, 0, '01', '00', 'K'), ({0}, 0, "
                "'02', 'C2', 'C'), ({0}, 0, '03', 'VR', 'K')",
                type));
    }

    /// The sample as the run reads it: its register row, PosHazirla, the check from a branch folder, the parsing.
    std::vector<std::string> checkedAndParsed(const std::string& name, TPosTipi type, int codeLength, bool customers) {
        demo.execute(fmt::format("DELETE FROM TBLPOSPARAM; INSERT INTO TBLPOSPARAM (POS_TIPI, SUBE_KODU, POS_PATH_GEL, "
                                 "STKODUZ, CARI_AKTARIM, VERESIYE, KDV1, KDV2, KDV3, KDV4, KDV5, KDV6) VALUES ({}, 0, "
                                 "'{}/', {}, '{}', 'VR', 1, 8, 18, 0, 0, 20)",
                                 static_cast<int>(type), incoming.path().string(), codeLength, customers ? 'E' : 'H'));
        TPosObj run;
        run.CalismaDizini = work.path();
        run.ParametreleriOku();
        EXPECT_TRUE(run.selectRegisterRow(type));
        EXPECT_TRUE(run.PosHazirla());
        run.TutarCarpani = 1; // as the hand-filled run stages
        const auto file = incoming.path() / "000001" / name;
        fs::create_directories(file.parent_path());
        fs::copy_file(fs::path{"samples"} / name, file, fs::copy_options::overwrite_existing);
        TBinaryTree errors;
        EXPECT_TRUE(run.SatisDosyasiKontrol(file, errors)) << (errors.Count() ? errors.Key(0) + errors.Records(0) : "");
        EXPECT_EQ(run.DepoKodu, 1);
        EXPECT_TRUE(run.PosTempHazirla(17, 1));
        return staged(run);
    }

    /// The same sample with the look-ups filled by hand.
    std::vector<std::string> parsed(const std::string& name, TPosTipi type, int codeLength, bool customers) {
        load(name, type);
        engine.StokKoduUzunlugu = codeLength;
        engine.DepoKodu = 1;                 // a Siemens Market header changes it
        engine.SubeCariKodu = "00000000000"; // what the check finds for branch 0: ten zeros and the branch
        engine.AtlanacakFisler.clear();
        if (type == TPosTipi::ptBBCPos) engine.AtlanacakFisler = {"13"};
        parameters({{"CARI_AKTARIM", customers ? "'E'" : "'H'"}});
        EXPECT_TRUE(engine.PosTempHazirla(17, 1));
        return staged();
    }

    TemporaryFolder work;
    TemporaryFolder incoming;
};

TEST_F(CheckedRegisterFiles, EachSampleStagesAfterItsCheckAsWithTheLookUpsItNeeds) {
    struct Case {
        const char* name;
        TPosTipi type;
        int codeLength;
        bool customers;
    };
    const Case cases[] = {
        {"ibm_genius.dat", TPosTipi::ptIBMGenius, 0, false},
        {"ibm_sps.dat", TPosTipi::ptIBMSPS, 6, false},
        {"interpos.dat", TPosTipi::ptInterpos, 0, true},
        {"ibm_pos.dat", TPosTipi::ptIBMPos, 6, false},
        {"ncr7400.dat", TPosTipi::ptNCR7400, 0, false},
        {"siemens_tera.dat", TPosTipi::ptSiemensTera, 6, false},
        {"siemens_market.dat", TPosTipi::ptSiemensMarket, 0, true},
        {"bbc.dat", TPosTipi::ptBBCPos, 0, false},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        const auto checked = checkedAndParsed(sample.name, sample.type, sample.codeLength, sample.customers);
        EXPECT_FALSE(checked.empty());
        EXPECT_EQ(checked, parsed(sample.name, sample.type, sample.codeLength, sample.customers));
        engine.KumulasyonAgaci.clear();
    }
}

} // namespace
} // namespace talvoren::test
