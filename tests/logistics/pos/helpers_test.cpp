/*
 * Checks the parsing and parameter helpers of TPosObj against literal results. The first three
 * tests build a home, a session and an engine by hand, while the PosParameters tests take theirs
 * from PosFixture. There registerRow writes a parameter row, prepare or ParametreleriOku reads it,
 * and the test looks at the engine's members, so a row changed later needs another read.
 */
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "logistics/pos/formats/register_line.hpp"
#include "platform/base/errors.hpp"
#include "pos_fixture.hpp"

namespace talvoren::test {
namespace {

using testing::ElementsAre;

struct FieldCase {
    int line;
    int column;
    int length;
    bool trimmed;
    std::string expected;
};

TEST(PosHelpers, FieldsCountBytesAndReadTheRegistersPages) {
    TestHome home;
    TestSession current{home};
    TPosObj engine;
    engine.Satirlar = {"0102 ABC  \xDE"
                       "X",
                       "short", std::string(300, '7')};
    const FieldCase cases[] = {
        {0, 1, 4, true, "0102"},
        {0, 5, 6, true, "ABC"},
        {0, 5, 6, false, " ABC  "},
        {0, 11, 1, true, "Ş"},  // 1254
        {0, 11, 5, true, "ŞX"}, // cut at the end of the line
        {1, 6, 3, true, ""},    // a column past the end
        {1, 0, 2, true, "sh"},  // a column before the first counts as the first
        {2, 1, 400, true, std::string(255, '7')},
    };
    for (const auto& field : cases)
        EXPECT_EQ(engine.SatirAlani(field.line, field.column, field.length, field.trimmed), field.expected)
            << field.line << ":" << field.column << "," << field.length;

    EXPECT_EQ(engine.SatirKarakteri(0, 3), '0');
    EXPECT_EQ(engine.SatirKarakteri(1, 5), 't');
    // A single character is stricter than a field: past the end of the five-byte line it throws,
    // where SatirAlani gave an empty text for the same column.
    EXPECT_THROW(engine.SatirKarakteri(1, 6), ERangeError);
    EXPECT_THROW(engine.SatirAlani(3, 1, 1), EListError);

    engine.Satirlar = {"\x9E\x98\x8D"};
    EXPECT_EQ(TPosObj::OemdenAnsi(engine.SatirAlani(0, 1, 3)), "Şİı"); // 857

    // The check reads OEM text as a field and then OemdenAnsi, the parsers as RegisterLine's OEM text: every byte,
    // the pages' undefined ones too, must read alike both ways.
    for (int byte = 0x21; byte <= 0xFF; ++byte) {
        // A and B keep the tested byte off the ends of the field, where trimming could remove it.
        // The cast is needed because a braced list refuses to narrow an int to char.
        engine.Satirlar = {std::string{'A', static_cast<char>(byte), 'B'}};
        EXPECT_EQ(TPosObj::OemdenAnsi(engine.SatirAlani(0, 1, 3)), RegisterLine{engine.Satirlar[0]}.oem({1, 3}))
            << byte;
    }
}

TEST(PosHelpers, DatesOfRegisterFiles) {
    TestHome home;
    TestSession current{home};
    TPosObj engine;
    engine.PosTipi = TPosTipi::ptIBMGenius;
    EXPECT_EQ(engine.TarihCevir("05/03/2026"), "05.03.2026");
    EXPECT_EQ(engine.readDate(engine.TarihCevir("05/03/2026")), DateTime::of(2026, 3, 5));

    engine.PosTipi = TPosTipi::ptNCR7400;
    // The register type decides how the text is read: the slashed form is day first, this one is
    // year, month, day without separators. The results differ in form too, and readDate must take
    // both.
    EXPECT_EQ(engine.TarihCevir("20260305"), DateToDbStr(DateTime::of(2026, 3, 5)));
    EXPECT_EQ(engine.readDate(engine.TarihCevir("20260305")), DateTime::of(2026, 3, 5));
    EXPECT_THROW(engine.TarihCevir("20261305"), EConvertError);
    EXPECT_THROW(engine.TarihCevir("2026"), EConvertError);
}

TEST(PosHelpers, ValuesOfTheItemLookUp) {
    TestHome home;
    TestSession current{home};
    // The blank at column 50 stretches the value to 50 characters after the prefix, 52 in all,
    // with K2 in the first columns and RED from column 36.
    const auto flexibleValue = "S_" + fixedLine({{1, "K2"}, {36, "RED"}, {50, " "}});
    EXPECT_TRUE(TPosObj::OnEkliMi("S_K1", "S_"));
    EXPECT_FALSE(TPosObj::OnEkliMi("D_1", "S_"));
    EXPECT_EQ(TPosObj::OnEkSonrasi("D_1", "D_"), "1");
    EXPECT_EQ(TPosObj::OnEkSonrasi("S_K1", "S_"), "K1");
    EXPECT_EQ(TPosObj::YapilandirmaKodu(flexibleValue), "");

    // The same value now splits into K2 and RED; with the flag off its configuration code was
    // empty. A short value such as D_12 still gives all that follows its prefix.
    current->EsnekYapi = true;
    EXPECT_EQ(TPosObj::OnEkSonrasi(flexibleValue, "S_"), "K2");
    EXPECT_EQ(TPosObj::YapilandirmaKodu(flexibleValue), "RED");
    EXPECT_EQ(TPosObj::OnEkSonrasi("D_12", "D_"), "12");
}

class PosParameters : public PosFixture {};

TEST_F(PosParameters, CreditAndCashCreditCodesAreListedExactly) {
    registerRow(TPosTipi::ptIBMGenius, 0, "VERESIYE = '01;05'");
    prepare(TPosTipi::ptIBMGenius);
    EXPECT_TRUE(engine.VeresiyeMi("01"));
    EXPECT_TRUE(engine.VeresiyeMi("05"));
    // A search for the text inside 01;05 would find 1, so the whole code between the semicolons
    // has to match.
    EXPECT_FALSE(engine.VeresiyeMi("1"));
    EXPECT_FALSE(engine.VeresiyeMi(""));

    EXPECT_FALSE(engine.NakitKrediMi("3"));
    // Added after prepare and still found, so the list is looked up when NakitKrediMi is called.
    current->CustomPrm.Add("POS", "NAKITKREDI", "3;07");
    EXPECT_TRUE(engine.NakitKrediMi("3"));
    EXPECT_TRUE(engine.NakitKrediMi("07"));
    EXPECT_FALSE(engine.NakitKrediMi("7"));
}

TEST_F(PosParameters, PreparationReadsTheRowOfTheRunsType) {
    registerRow(TPosTipi::ptIBMGenius, 0, "STKODUZ = 5");
    registerRow(TPosTipi::ptIBMPos, 0, "STKODUZ = 7, YEDEK4 = 'E', ENTEGRASYON = 'E', IPTALLER = 'E'");
    prepare(TPosTipi::ptIBMPos);
    EXPECT_EQ(engine.PosTipi, TPosTipi::ptIBMPos);
    EXPECT_EQ(engine.StokKoduUzunlugu, 7);
    EXPECT_TRUE(engine.Entegrasyon);
    EXPECT_TRUE(engine.Iptaller);
    EXPECT_FALSE(engine.IlkTarih);
    EXPECT_EQ(engine.IBMPosTutarCarpani, 1000);
    EXPECT_EQ(engine.IBMPosTutarBoleni, 1);
    EXPECT_DOUBLE_EQ(engine.TutarCarpani, 0.000001); // a company of 2026 counts in new lira

    demo.execute("UPDATE TBLPOSPARAM SET YEDEK6 = 'E' WHERE POS_TIPI = 3");
    prepare(TPosTipi::ptIBMPos);
    EXPECT_EQ(engine.IBMPosTutarCarpani, 1); // cents win over thousandths
    EXPECT_EQ(engine.IBMPosTutarBoleni, 100);
    EXPECT_DOUBLE_EQ(engine.TutarCarpani, 1.0);

    EXPECT_FALSE(engine.selectRegisterRow(TPosTipi::ptBBCPos));
}

TEST_F(PosParameters, ABranchsInvoiceFlagsComeWithItsRows) {
    demo.execute("UPDATE TBLSFATUPRM SET BARKODDOSYADANMI = 'E', KAPALIFATURACARI = 'E' WHERE SUBE_KODU = 0");
    registerRow(TPosTipi::ptIBMGenius, 0);
    engine.ParametreleriOku();
    EXPECT_TRUE(engine.BarkodDosyadanMi);
    EXPECT_TRUE(engine.KapaliFaturaCari);
    engine.ParametreleriOku(12); // a branch without invoice parameters
    // Flags read for branch 0 must not survive the read of branch 12.
    EXPECT_FALSE(engine.BarkodDosyadanMi);
    EXPECT_FALSE(engine.selectRegisterRow(TPosTipi::ptIBMGenius));
}

TEST_F(PosParameters, OnlineTransferRecordsAndConfirmsReceipts) {
    registerRow(TPosTipi::ptIBMGenius, 0, "ONLINEAKTARIM = 'E'");
    prepare(TPosTipi::ptIBMGenius);
    ASSERT_TRUE(engine.OnlineAktarimMi());
    engine.SubeKodu = 0;
    engine.DepoKodu = 3;
    engine.Satirlar = {
        fixedLine({{1, "01"}, {4, "000007"}, {10, "05/03/2026"}, {36, "093015"}, {48, "004711"}, {54, "CASH0042"}}),
        "02 sale"};
    engine.AktarilanFisKaydet(0);
    // The second line is no receipt header and must add no row, which the single expected row
    // below proves.
    engine.AktarilanFisKaydet(1);
    EXPECT_THAT(demo.rows("SELECT SUBE_KODU, DEPO_KODU, MAGAZANO, POSNO, KASIYERNO, TARIH, SAAT, AKTARILDI, "
                          "KAYITYAPANKUL FROM TBLPOSAKTARILANLAR"),
                ElementsAre("0|3|004711|000007|CASH0042|2026-03-05|093015|0|ADMIN"));
    engine.AktarilanFisleriOnayla();
    EXPECT_EQ(demo.row("SELECT AKTARILDI, DUZELTMEYAPANKUL FROM TBLPOSAKTARILANLAR"), "1|ADMIN");
}

} // namespace
} // namespace talvoren::test
