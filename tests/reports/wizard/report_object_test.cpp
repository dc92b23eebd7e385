/*
 * Saves a report built in the wizard, runs the saved file and holds its rows against a query
 * written by hand for the same demo company. The definition goes from TSihirbaz through RaporSakla
 * to disk, is read back once to compare its bytes, and is then run by QLPRaporCalistir, which gets
 * the file name and not the wizard's definition. A file that does not exist must fail with a
 * message naming it.
 */
#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "reports/wizard/definition_file.hpp"
#include "reports/wizard/report_object.hpp"
#include "reports/wizard/wizard_model.hpp"
#include "support/company/test_session.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using enum KisitTuru;
using testing::ElementsAre;
using testing::HasSubstr;

// Gives column n a width of n * 1000, so the widths found after the run show that entry 0 was
// asked for as column 1 and entry 2 as column 3.
struct Sheet final : ReportSheetSource {
    std::int32_t ColumnWidth(int column) const override { return column * 1000; }
    std::string ColumnHeading(int) const override { return {}; }
    std::string NumberFormat() const override { return {}; }
    void WriteSheetFile(const std::string&, RaporDosyaTuru) override {}
};

// Joins cells with "|" to match what demo.rows returns. No separator is added while the line is
// still empty, so an empty first cell would leave no trace.
std::vector<std::string> cellsOf(const TQLPData& data) {
    std::vector<std::string> rows;
    for (const auto& row : data.Hucreler) {
        std::string line;
        for (const auto& cell : row) line += (line.empty() ? "" : "|") + cell;
        rows.push_back(line);
    }
    return rows;
}

TEST(ReportObject, RunsWhatTheWizardSaved) {
    test::TestCompany demo;
    demo.addSample();
    const test::TestSession session{demo};
    const test::TemporaryFolder folder;
    const auto file = (folder.path() / "vadeler.qlp").string();

    // The user picks three fields, drags the last to the front, sorts and restricts.
    TSihirbaz wizard;
    wizard.Tanim.KaynakTablo = "TBLCASABIT";
    wizard.Tanim.RaporKodu = -1;
    wizard.AlanlariDoldur();
    wizard.SahaEkle({"CARI_KOD", "CARI_ISIM", "VADE_GUNU"});
    wizard.SahaTasi(2, 0);
    ASSERT_TRUE(wizard.SiralamaEkle({"VADE_GUNU", "CARI_KOD"}));
    wizard.SiralamaSakla(0, false, false);
    wizard.KisitEkle({"CARI_TIP", "CARI_ISIM"});
    wizard.KisitSakla(0, {.Operator = esit, .Deger1 = "S"});
    // Ve = false joins this restriction to the one before it with OR. The apostrophe is stored
    // single and doubled only in the SQL.
    wizard.KisitSakla(1, {.Operator = benzer, .Deger1 = "O'N%", .Ve = false});
    Sheet sheet;
    ASSERT_TRUE(RaporSakla(file, wizard.Tanim, sheet, RaporDosyaTuru::tanim, true));
    EXPECT_FALSE(wizard.Tanim.Degisti);

    const auto bytes = readFile(file);
    RaporTanimi back;
    RaporTanimiOku(bytes, back, file, false);
    EXPECT_EQ(RaporTanimiBaytlari(back, false), bytes);
    EXPECT_EQ(back.KisitDeger1[1], "O'N%");

    const auto data = QLPRaporCalistir(file, "");
    const auto byHand = demo.rows("SELECT VADE_GUNU, CARI_KOD, CARI_ISIM FROM TBLCASABIT "
                                  "WHERE CARI_TIP = 'S' OR CARI_ISIM LIKE 'O''N%' ORDER BY VADE_GUNU DESC, CARI_KOD");
    // Pinning the rows keeps the next comparison from passing on two empty results.
    EXPECT_THAT(byHand, ElementsAre("45|S002|Işık Ambalaj", "0|M003|O'Neill Trading", "0|S001|Güneş Toptan Ticaret"));
    EXPECT_EQ(cellsOf(*data), byHand);
    EXPECT_EQ(data->BoundY, 3);
    EXPECT_THAT(data->Kolonlar,
                ElementsAre(wizard.BaslikTipi("VADE_GUNU"), TFieldType::ftString, TFieldType::ftString));
    EXPECT_EQ(data->Tanim.KolonGenislik[0], 1000);
    EXPECT_EQ(data->Tanim.KolonGenislik[2], 3000);

    try {
        QLPRaporCalistir(file + ".yok", "");
        FAIL() << "a missing file ran";
    } catch (const Exception& failure) {
        EXPECT_EQ(failure.what(), file + ".yok dosyası bulunamadı");
    }
}

} // namespace
} // namespace talvoren
