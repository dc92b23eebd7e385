/*
 * Tests the editing steps of TSihirbaz on a report definition. The settings of fields, totals,
 * sorts and restrictions lie in arrays beside the lists of names and are matched by index, so a
 * removal or a move has to shift them together and give the freed place its defaults. Divisions
 * refer to fields by index and must be renumbered when fields move. Other tests cover how values
 * are shown and stored, which panels are refused and what is taken over from a sheet.
 */
#include "core/session/installation.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/errors.hpp"
#include "reports/wizard/report_sql.hpp"
#include "reports/wizard/wizard_model.hpp"
#include "support/company/test_session.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

namespace talvoren {
namespace {

using enum KisitTuru;
using testing::ElementsAre;
using testing::HasSubstr;

struct Wizard : testing::Test {
    Wizard() {
        demo.execute(R"(
            CREATE TABLE RAPKAYNAK (KOD VARCHAR(10), ADET INTEGER, TUTAR FLOAT, TARIH DATETIME, ACIKLAMA VARCHAR(30),
                                    MALIYET FLOAT)
            INSERT INTO RAPKAYNAK VALUES ('A''1', 2, 10.5, '2026-03-01', 'x', 4), ('B', 3, 20, '2026-04-01', 'y', 5)
        )");
        // AlanlariDoldur reads the columns of the source named here, so the name has to be set
        // first.
        wizard.Tanim.KaynakTablo = "RAPKAYNAK";
        wizard.Tanim.RaporKodu = -1;
        wizard.AlanlariDoldur();
    }

    /// Fields A B C D, each with its own width, heading, decimals and zero switch; a total over TUTAR that divides
    /// field 2 (TUTAR) by field 3 (MALIYET), and one over MALIYET dividing 3 by 1.
    void fourFields() {
        wizard.SahaEkle({"KOD", "ADET", "TUTAR", "MALIYET"});
        for (std::size_t field = 0; field < 4; ++field) {
            wizard.Tanim.KolonGenislik[field] = static_cast<std::int32_t>(1000 * (field + 1));
            wizard.SahaBaslikSakla(field, {"H" + std::to_string(field), static_cast<int>(field), field % 2 == 0});
        }
        wizard.ToplamEkle({"TUTAR", "MALIYET"});
        const auto divide = [](std::size_t dividend, std::size_t divisor, int scale) {
            return ToplamPaneli{.Bolme = true, .Bolunen = dividend, .Bolen = divisor, .Olcek = scale};
        };
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(wizard.ToplamSakla(0, divide(2, 3, 7)), TSihirbaz::ToplamEksigi::yok);
        ASSERT_EQ(wizard.ToplamSakla(1, divide(3, 1, 9)), TSihirbaz::ToplamEksigi::yok);
    }

    // One line per field, starting with its name. The dragging test takes the text up to the first
    // blank as its key, so field names here must contain none.
    std::vector<std::string> headings() const {
        std::vector<std::string> shown;
        for (std::size_t field = 0; field < wizard.Tanim.Sahalar.size(); ++field) {
            const auto heading = wizard.SahaBaslikGoster(field);
            shown.push_back(fmt::format("{} {} {} {} {}", wizard.Tanim.Sahalar[field],
                                        wizard.Tanim.KolonGenislik[field], heading.Baslik, heading.Ondalik,
                                        heading.SifirGoster));
        }
        return shown;
    }

    std::pair<int, int> division(std::size_t total) const {
        return {wizard.Tanim.TopBolunen.at(total), wizard.Tanim.TopBolen.at(total)};
    }

    test::TestCompany demo;
    // Opened on the company above and destroyed before it.
    test::TestSession session{demo};
    TSihirbaz wizard;
};

TEST_F(Wizard, FillsItsCatalogueFromTheSource) {
    EXPECT_THAT(wizard.Basliklar, ElementsAre("KOD", "ADET", "TUTAR", "TARIH", "ACIKLAMA", "MALIYET"));
    EXPECT_EQ(wizard.BaslikTipi("ADET"), TFieldType::ftInteger);
    EXPECT_EQ(wizard.BaslikTipi("YOK"), TFieldType::ftUnknown);
    EXPECT_EQ(wizard.Tanim.Baslik, "Kavrin Rapor Sihirbazı");
    wizard.SahaEkle({"KOD", "ADET", "TARIH", "TUTAR"});
    // Only numeric fields can be totalled, so the text KOD and the date TARIH are left out; the
    // others keep the order in which they were picked.
    EXPECT_THAT(wizard.ToplanabilirSahalar(), ElementsAre("ADET", "TUTAR"));
    EXPECT_TRUE(wizard.Tanim.Degisti);

    // Entries have the form number=value, with the number padded to three digits and a semicolon
    // at the end. Field 4 is found under 004, and a number without an entry gives -1.
    wizard.Tanim.AlanBaslikEslemesi = " 001=55;004=1234;";
    EXPECT_EQ(wizard.AlanBaslikNo(4), 1234);
    EXPECT_EQ(wizard.AlanBaslikNo(1), 55);
    EXPECT_EQ(wizard.AlanBaslikNo(2), -1);
    // An entry that is not closed by a semicolon is an error, not a missing entry.
    wizard.Tanim.AlanBaslikEslemesi = "002=77";
    EXPECT_THROW(wizard.AlanBaslikNo(2), Exception);

    wizard.Tanim.KaynakTablo = "RAPKAYNAK; DROP TABLE RAPKAYNAK";
    try {
        wizard.AlanlariDoldur();
        FAIL() << "a source with SQL in it was opened";
    } catch (const Exception& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("RAPKAYNAK; DROP TABLE RAPKAYNAK"));
    }
    // The refused source also clears the captions read before, so the columns of the old source
    // are not offered for the new one.
    EXPECT_TRUE(wizard.Basliklar.empty());
    EXPECT_EQ(demo.rows("SELECT COUNT(*) FROM RAPKAYNAK"), std::vector<std::string>{"2"});
}

TEST_F(Wizard, RemovingAFieldShiftsItsEntriesAndTheDivisions) {
    fourFields();
    wizard.SahaCikar(1);
    EXPECT_THAT(headings(), ElementsAre("KOD 1000 H0 0 true", "TUTAR 3000 H2 2 true", "MALIYET 4000 H3 3 false"));
    // The place freed at the end goes back to its defaults. Field 3 had its zeros switched off, so
    // true here is the default and not a leftover.
    EXPECT_EQ(wizard.Tanim.KolonGenislik[3], 0);
    EXPECT_EQ(wizard.Tanim.KolonBaslik[3], "");
    EXPECT_TRUE(wizard.Tanim.OndalikSifirGoster[3]);
    // TUTAR / MALIYET follow their fields up; MALIYET's division by the removed ADET divides no more.
    EXPECT_EQ(division(0), std::make_pair(1, 2));
    EXPECT_TRUE(wizard.Tanim.TopBolme[0]);
    // 255 stands for no field. The dividend MALIYET moved from 3 to 2, while the divisor was the
    // removed field itself.
    EXPECT_EQ(division(1), std::make_pair(2, 255));
    EXPECT_FALSE(wizard.Tanim.TopBolme[1]);

    // The field that is a total takes its total along, and the next total moves up with its values.
    wizard.SahaCikar(1);
    EXPECT_THAT(wizard.Tanim.Toplamlar, ElementsAre("MALIYET"));
    // MALIYET moved up once more, from 2 to 1. The 255 must not be counted down along with it.
    EXPECT_EQ(division(0), std::make_pair(1, 255));
    EXPECT_EQ(wizard.Tanim.TopOlcek[0], 9);
    // A freed total gets no division, a scale of 1 and its sum shown.
    EXPECT_EQ(division(1), std::make_pair(255, 255));
    EXPECT_EQ(wizard.Tanim.TopOlcek[1], 1);
    EXPECT_FALSE(wizard.Tanim.TopBolme[1]);
    EXPECT_TRUE(wizard.Tanim.TopToplamGoster[1]);
}

// The expected pairs follow from the new order. After 0 to 3 the fields are ADET, TUTAR, MALIYET,
// KOD, so TUTAR / MALIYET becomes 1 / 2 and MALIYET / ADET becomes 2 / 0. A target past the end,
// such as 9, means the last place.
TEST_F(Wizard, DraggingAFieldCarriesItsEntriesAndTheDivisionsFollow) {
    const struct {
        std::size_t from, to;
        std::vector<std::string> order;
        std::pair<int, int> first, second;
    } cases[] = {
        {0, 3, {"ADET", "TUTAR", "MALIYET", "KOD"}, {1, 2}, {2, 0}},
        {3, 0, {"MALIYET", "KOD", "ADET", "TUTAR"}, {3, 0}, {0, 2}},
        {1, 2, {"KOD", "TUTAR", "ADET", "MALIYET"}, {1, 3}, {3, 2}},
        {2, 9, {"KOD", "ADET", "MALIYET", "TUTAR"}, {3, 2}, {2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        // The case before has left its fields in another order, so each case starts from an empty
        // definition.
        wizard.Tanim = {};
        fourFields();
        std::map<std::string, std::string> before;
        for (const auto& row : headings()) before[row.substr(0, row.find(' '))] = row;
        wizard.SahaTasi(c.from, c.to);
        EXPECT_EQ(wizard.Tanim.Sahalar, c.order);
        // Looked up by field name, a row must read as it did before the move, wherever it now
        // stands.
        for (const auto& row : headings()) EXPECT_EQ(row, before[row.substr(0, row.find(' '))]);
        EXPECT_EQ(division(0), c.first);
        EXPECT_EQ(division(1), c.second);
        // Each division still names the same fields.
        EXPECT_EQ(wizard.Tanim.Sahalar[static_cast<std::size_t>(division(0).first)], "TUTAR");
        EXPECT_EQ(wizard.Tanim.Sahalar[static_cast<std::size_t>(division(0).second)], "MALIYET");
    }
}

TEST_F(Wizard, RemovingATotalShiftsTheValuesOfTheNext) {
    fourFields();
    // Both values are the opposite of the defaults, so they can be told from those of a freed
    // place.
    wizard.Tanim.TopOrtalama[1] = true;
    wizard.Tanim.TopToplamGoster[1] = false;
    wizard.ToplamCikar(0);
    EXPECT_THAT(wizard.Tanim.Toplamlar, ElementsAre("MALIYET"));
    // The fields have not moved, so the indexes of the division stay as they were.
    EXPECT_EQ(division(0), std::make_pair(3, 1));
    EXPECT_EQ(wizard.Tanim.TopOlcek[0], 9);
    EXPECT_TRUE(wizard.Tanim.TopOrtalama[0]);
    EXPECT_FALSE(wizard.Tanim.TopToplamGoster[0]);
    EXPECT_EQ(division(1), std::make_pair(255, 255));
    EXPECT_FALSE(wizard.Tanim.TopOrtalama[1]);
    EXPECT_TRUE(wizard.Tanim.TopToplamGoster[1]);

    // A division needs both its fields: the panel is refused and names the missing one.
    EXPECT_EQ(wizard.ToplamSakla(0, {.Bolme = true, .Bolen = 1}), TSihirbaz::ToplamEksigi::bolunen);
    // There are only four fields, so index 7 counts as a missing divisor.
    EXPECT_EQ(wizard.ToplamSakla(0, {.Bolme = true, .Bolunen = 1, .Bolen = 7}), TSihirbaz::ToplamEksigi::bolen);
    // A refused panel stores nothing.
    EXPECT_EQ(division(0), std::make_pair(3, 1));
}

TEST_F(Wizard, SortsStopAtThreeLevels) {
    // A field already in the list is skipped, so KOD is taken once.
    EXPECT_TRUE(wizard.SiralamaEkle({"KOD", "KOD", "ADET"}));
    wizard.SiralamaSakla(1, false, true);
    // Only one level is free: TUTAR takes it and TARIH is dropped, yet the call succeeds. It fails
    // once nothing can be added, as with MALIYET below.
    EXPECT_TRUE(wizard.SiralamaEkle({"TUTAR", "TARIH"}));
    EXPECT_THAT(wizard.Tanim.Siralama, ElementsAre("KOD", "ADET", "TUTAR"));
    EXPECT_FALSE(wizard.SiralamaEkle({"MALIYET"}));
    wizard.SiralamaCikar(0);
    EXPECT_THAT(wizard.Tanim.Siralama, ElementsAre("ADET", "TUTAR"));
    EXPECT_FALSE(wizard.Tanim.Artan[0]);
    EXPECT_TRUE(wizard.Tanim.DegisimdeToplam[0]);
    EXPECT_TRUE(wizard.Tanim.Artan[2]);
    EXPECT_FALSE(wizard.Tanim.DegisimdeToplam[2]);
}

TEST_F(Wizard, ADateRestrictionIsShownAndTypedAsTheHomesLocaleWritesIt) {
    wizard.KisitEkle({"TARIH"});
    const auto stored = DateToDbStr(DateTime::of(2026, 3, 1));
    for (const auto& [locale, shown] : {std::pair{"tr-TR", "01.03.2026"}, std::pair{"en-US", "3/1/2026"}}) {
        demo.setSetting(suiteKey, "BolgeselAyarlar", locale);
        // Opened after the setting is written, so that it works in the new locale.
        const test::TestSession inLocale{demo};
        wizard.Tanim.KisitDeger1[0] = stored;
        EXPECT_EQ(wizard.KisitGoster(0).Deger1, shown) << locale;
        // Emptied so that the check below sees what KisitSakla wrote and not the value set above.
        wizard.Tanim.KisitDeger1[0].clear();
        wizard.KisitSakla(0, {.Operator = esit, .Deger1 = shown});
        EXPECT_EQ(wizard.Tanim.KisitDeger1[0], stored) << locale;
    }
}

TEST_F(Wizard, ARestrictionReopensWithItsValueAsStored) {
    wizard.SahaEkle({"KOD"});
    wizard.KisitEkle({"KOD", "ACIKLAMA", "TARIH"});
    wizard.KisitSakla(0, {.Operator = esit, .Deger1 = "A'1"});
    const auto shown = wizard.KisitGoster(0);
    EXPECT_EQ(shown.Deger1, "A'1");
    // Saving what was shown must change nothing. If quotes were doubled on either way, the value
    // would grow each time the panel is opened.
    wizard.KisitSakla(0, shown);
    EXPECT_EQ(wizard.Tanim.KisitDeger1[0], "A'1");

    // Removing a restriction moves the next one up with its values, and frees the last.
    wizard.KisitSakla(1, {.Operator = benzer, .Deger1 = "'x'", .Ve = false, .Degil = true});
    wizard.KisitCikar(0);
    EXPECT_THAT(wizard.Tanim.Kisitlar, ElementsAre("ACIKLAMA", "TARIH"));
    const auto moved = wizard.KisitGoster(0);
    EXPECT_EQ(moved.Operator, benzer);
    EXPECT_EQ(moved.Deger1, "'x'");
    EXPECT_FALSE(moved.Ve);
    EXPECT_TRUE(moved.Degil);
    // Entry 2 is the place freed by the removal.
    EXPECT_EQ(wizard.Tanim.KisitOperator[2], esit);
    EXPECT_TRUE(wizard.Tanim.KisitVe[2]);

    // A date is shown in the session's format and stored in the database's; what is no date stores nothing.
    const auto stored = DateToDbStr(DateTime::of(2026, 3, 1));
    wizard.Tanim.KisitDeger1[1] = stored;
    const auto date = wizard.KisitGoster(1);
    EXPECT_EQ(date.Deger1, DbDateStrToShortDate(stored));
    wizard.KisitSakla(1, {.Operator = arasinda, .Deger1 = date.Deger1, .Deger2 = "32.13.2026"});
    EXPECT_EQ(wizard.Tanim.KisitDeger1[1], stored);
    EXPECT_EQ(wizard.Tanim.KisitDeger2[1], "");

    // The value that was kept runs as the literal it is.
    auto catalogue = ReportData::forViewer();
    RaporTanimi onSheet;
    // Replaces only the captions. Entry 0 still holds benzer and Degil from the restriction that
    // moved up, and the KisitSakla below overwrites them.
    wizard.Tanim.Kisitlar = {"KOD"};
    wizard.KisitSakla(0, {.Operator = esit, .Deger1 = "A'1"});
    wizard.RaporuCalistirSayfaya(onSheet, catalogue);
    EXPECT_EQ(demo.rows(SQLOlustur(onSheet, catalogue, false).str()), std::vector<std::string>{"A'1"});
}

TEST_F(Wizard, PlacesOfTheAverageAndTheDivisionAndTheOptions) {
    fourFields();
    // Both in the total's place: the one left goes to a row of its own, and the total stays shown.
    ToplamPaneli panel{.Ortalama = true, .OrtalamaYeniSatir = false, .Bolme = true, .BolmeYeniSatir = false};
    // The call changes the panel and also stores the result in the definition. The second call
    // starts from the panel as this one leaves it, with the average already on a row of its own.
    wizard.ToplamYeriBirak(0, panel, true);
    EXPECT_TRUE(panel.OrtalamaYeniSatir);
    EXPECT_TRUE(wizard.Tanim.TopToplamGoster[0]);
    // One in the total's place hides the total.
    wizard.ToplamYeriBirak(0, panel, false);
    EXPECT_FALSE(panel.BolmeYeniSatir);
    EXPECT_FALSE(panel.ToplamGoster);
    EXPECT_FALSE(wizard.Tanim.TopToplamGoster[0]);

    // The operator decides how many values are asked for: none for bos, two for arasinda, and no
    // second one for esitDegil.
    EXPECT_FALSE(KisitEditorleriGoster(bos).Deger1);
    EXPECT_TRUE(KisitEditorleriGoster(arasinda).Deger2);
    EXPECT_FALSE(KisitEditorleriGoster(esitDegil).Deger2);
    // Empty, negative or unreadable text falls back to 66 lines and one copy, and so does a number
    // that is too large. The limits differ: 256 still passes as a number of lines but not as a
    // number of copies.
    const struct {
        const char* text;
        int lines, copies;
    } edits[] = {{"72", 72, 72}, {"", 66, 1}, {"x", 66, 1}, {"256", 256, 1}, {"70000", 66, 1}, {"-1", 66, 1}};
    for (const auto& edit : edits) {
        EXPECT_EQ(PerforeDegeri(edit.text), edit.lines) << edit.text;
        EXPECT_EQ(NushaDegeri(edit.text), edit.copies) << edit.text;
    }

    wizard.Tanim.Yatay = true;
    // Switching it on clears Yatay and gives false; switching it off gives true.
    EXPECT_FALSE(wizard.TaslakSec(true));
    EXPECT_FALSE(wizard.Tanim.Yatay);
    EXPECT_TRUE(wizard.TaslakSec(false));
}

TEST_F(Wizard, TakesASheetsReportToEditButKeepsItsOwnFilesAndPrinting) {
    RaporTanimi sheet;
    sheet.KaynakTablo = "TBLCASABIT";
    sheet.Sahalar = {"CARI_KOD"};
    // No restriction uses entry 3, so finding it in the wizard shows that the array is taken over
    // whole.
    sheet.KisitVe[3] = false;
    sheet.Yatay = true;
    sheet.BaslikSahasi = "CARI_KOD";
    sheet.ExcelDosyaAdi = "/tmp/a.xls";
    sheet.NushaSayisi = 4;
    sheet.DosyaAdi = "/tmp/a.qlp";
    wizard.Tanim.ExcelDosyaAdi = "/tmp/b.xls";
    wizard.SayfadanSihirbazaAktar(sheet);
    EXPECT_EQ(wizard.Tanim.KaynakTablo, "TBLCASABIT");
    EXPECT_THAT(wizard.Tanim.Sahalar, ElementsAre("CARI_KOD"));
    EXPECT_FALSE(wizard.Tanim.KisitVe[3]);
    EXPECT_TRUE(wizard.Tanim.Yatay);
    EXPECT_EQ(wizard.Tanim.BaslikSahasi, "");
    EXPECT_EQ(wizard.Tanim.ExcelDosyaAdi, "/tmp/b.xls");
    // The sheet's 4 copies are not taken over, and the wizard keeps its own 1.
    EXPECT_EQ(wizard.Tanim.NushaSayisi, 1);
    EXPECT_EQ(wizard.Tanim.DosyaAdi, "");
}

} // namespace
} // namespace talvoren
