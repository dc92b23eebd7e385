/*
 * Checks the sales files of cash registers before their transfer. SatisDosyasiKontrol resolves a
 * file's stock, payment and customer codes against the company's tables and keeps the answers in
 * the engine's trees. What it cannot resolve goes into errors and makes the result false, while a
 * file it cannot process at all raises an exception. A register row has to exist before prepare is
 * called for its type, and a file's branch comes from the name of its folder. The trees and errors
 * outlive a check, so tests that check repeatedly clear what they need to.
 */
#include "platform/base/errors.hpp"
#include "pos_fixture.hpp"

namespace talvoren::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

/// Items K1 and K2 (barcode B2), customers C1 (barcode CB1) and C2 (barcode CB2, without an account); payment type 01
/// into cash box 00, 02 to customer C1, 03 to a customer that does not exist.
class PosCheck : public PosFixture {
protected:
    PosCheck() {
        demo.execute(
            "INSERT INTO TBLSTSABIT (STOK_KODU, SUBE_KODU, ISLETME_KODU, MUH_DETAYKODU, BARKOD1, URETICI_KODU, "
            "YAPILANDIR) VALUES ('K1', 0, 1, 1, NULL, 'U1', 'H'), ('K2', 0, 1, 2, 'B2', 'U2', 'E'), "
            "('K3', 0, 1, 3, 'B3', 'U3', 'H')");
        demo.execute("INSERT INTO TBLSTOKBAR (BARKOD, STOK_KODU, YAPKOD) VALUES ('B2', 'K2', 'RED')");
        demo.execute("INSERT INTO TBLCASABIT (CARI_KOD, SUBE_KODU, ISLETME_KODU, M_KOD) VALUES "
                     "('C1', 0, 1, '120-01-001'), ('C2', 0, 1, NULL)");
        demo.execute("INSERT INTO TBLCARIBARKOD (BARKOD, CARI_KOD) VALUES ('CB1', 'C1'), ('CB2', 'C2')");
        demo.execute("INSERT INTO TBLPOSODEME (POS_TIPI, SUBE_KODU, ODEME_TIP, ODEME_KOD, ODEME_CRKS) VALUES "
                     "(0, 0, '01', '00', NULL), (0, 0, '02', 'C1', 'C'), (0, 0, '03', 'NOPE', 'c')");
        registerRow(TPosTipi::ptIBMGenius, 0, "CARI_AKTARIM = 'E'");
        prepare(TPosTipi::ptIBMGenius);
    }

    /// An IBM Genius file of the lines after its marker, in the head office's folder.
    fs::path geniusFile(const std::vector<std::string>& lines, std::string_view folder = "00000") {
        // The marker takes the first line, so the lines given start at the file's second; line
        // numbers in errors count it.
        std::vector<std::string> all{"00 GNDSALES.GDF"};
        all.insert(all.end(), lines.begin(), lines.end());
        const auto file = incoming.path() / folder / "SALES.DAT";
        writeBytes(file, crlf(all));
        return file;
    }
    static std::string sale(std::string_view code, std::string_view rate = "18") {
        return fixedLine({{1, "02"}, {10, code}, {43, rate}});
    }
    static std::string payment(std::string_view type, std::string_view customer = {}) {
        return fixedLine({{1, "03"}, {10, type}, {44, customer.empty() ? " " : customer}});
    }
    bool check(const fs::path& file) { return engine.SatisDosyasiKontrol(file, errors); }
    std::string failure(const fs::path& file) {
        try {
            check(file);
        } catch (const Exception& refused) {
            return refused.what();
        }
        return "no failure";
    }
    /// Each error as its key and message, in the order found.
    std::vector<std::string> found() const {
        std::vector<std::string> texts;
        for (int at = 0; at < errors.Count(); ++at) texts.push_back(errors.Key(at) + errors.Records(at));
        return texts;
    }
    // Walk goes by key and not by time of entry, so expectations list B3 before K1 even where K1
    // was read first.
    static std::vector<std::pair<std::string, std::string>> entries(const TBinaryTree& tree) {
        std::vector<std::pair<std::string, std::string>> all;
        tree.Walk([&](const std::string& key, const std::string& value) { all.emplace_back(key, value); });
        return all;
    }

    TBinaryTree errors;
};

TEST_F(PosCheck, ACleanFileFillsTheLookUps) {
    EXPECT_TRUE(check(geniusFile({sale("K1"), sale("B3"), sale("K1"), payment("01"), payment("02", "CB1")})));
    EXPECT_THAT(errors.Count(), 0);
    // A code found as a stock code gives D_ and its MUH_DETAYKODU, a barcode gives S_ and the
    // stock code. K1 is read twice but entered once.
    EXPECT_THAT(entries(engine.StokAgaci), ElementsAre(Pair("B3", "S_K3"), Pair("K1", "D_1")));
    // The value joins the payment type without its leading zero, K for a cash box or C for a
    // customer, the code, and its account.
    EXPECT_THAT(entries(engine.OdemeAgaci),
                ElementsAre(Pair("01", "1_K_00_100-01-001"), Pair("02", "2_C_C1_120-01-001")));
    EXPECT_THAT(entries(engine.CariAgaci), ElementsAre(Pair("CB1", "C1")));
    EXPECT_THAT(entries(engine.CariHesapAgaci), ElementsAre(Pair("C1", "120-01-001")));
    EXPECT_EQ(engine.SubeKodu, 0);
    EXPECT_EQ(engine.DosyaAdi, "SALES.DAT");
    EXPECT_EQ(engine.SubeCariKodu, "00000000000");
    EXPECT_EQ(engine.SubeCariMuhKodu, "İade Muh Kod");
    EXPECT_EQ(engine.SatirSayisi, 6);
}

TEST_F(PosCheck, EachUnresolvedCodeIsOneError) {
    // The second XX is not reported again. CB2 leads to C2, which has no account; C1 is accepted
    // as a customer code without a barcode, and is the one customer kept.
    const auto file = geniusFile({sale("XX"), sale("XX"), sale(""), payment("09"), payment("03"), payment("01", "ZZ"),
                                  payment("01", "CB2"), payment("01", "C1")});
    EXPECT_FALSE(check(file));
    EXPECT_THAT(found(), ElementsAre("S_XX Stok kodu Bulunamadı", "S_4 Satırında Stok kodu Boş",
                                     "O_09 Ödeme Tipi Bulunamadı", "O_03 Ödeme Tipinin NOPE Cari/Kasa Kodu Bulunamadı",
                                     "C_ZZ Cari Kodu Bulunamadı", "C_CB2 Cari Muhasebe Kodu Bulunamadı"));
    EXPECT_THAT(entries(engine.CariAgaci), ElementsAre(Pair("C1", "C1")));
}

TEST_F(PosCheck, TheFlexibleStructureWantsBarcodes) {
    current->EsnekYapi = true;
    demo.execute("INSERT INTO TBLSTSABIT (STOK_KODU, SUBE_KODU, ISLETME_KODU, BARKOD1, YAPILANDIR) VALUES "
                 "('K4', 0, 1, 'B4', 'E')");
    // K1 is not configurable and may go by its code, while K2 has to come by barcode. B4 belongs
    // to the configurable K4, but TBLSTOKBAR has no configuration for it.
    EXPECT_FALSE(check(geniusFile({sale("K1"), sale("K2"), sale("B2"), sale("B3"), sale("B4")})));
    EXPECT_THAT(found(), ElementsAre("S_K2 Esnek uygulamasında stok kodu yerine barkod göndermelisiniz!",
                                     "S_B4 Barkod Yapılandırma Kodu Bulunamadı"));
    // With the flexible structure a barcode's value has fixed columns: the stock code from 1, the
    // configuration from 36, blanks up to 50. Refused codes are not entered.
    EXPECT_THAT(entries(engine.StokAgaci),
                ElementsAre(Pair("B2", "S_" + fixedLine({{1, "K2"}, {36, "RED"}, {50, " "}})),
                            Pair("B3", "S_" + fixedLine({{1, "K3"}, {50, " "}})), Pair("K1", "D_1")));
}

TEST_F(PosCheck, ZReportsNeedTheStoreAndTheAccountsOfEachRate) {
    demo.execute("UPDATE TBLPOSPARAM SET ZRAPORU = 'E'");
    // TBLPOSPARAM was changed after the fixture prepared the engine, which has to prepare again to
    // see it.
    prepare(TPosTipi::ptIBMGenius);
    // A Z report needs the store of the branch and two accounts for the rate 18, told apart as E
    // and H, so a single sale gives three errors here.
    EXPECT_FALSE(check(geniusFile({sale("K1", "18")})));
    EXPECT_THAT(found(), ElementsAre("0 Şubesi Mağazalarda Tanımlı Değil ", "18_EKdv Muhasebe Kodu Bulunamadı",
                                     "18_H Muhasebe Kodu Bulunamadı"));

    demo.execute("INSERT INTO MAGAZALAR (SUBEKODU, CARIKOD2, ISIM, MUHKOD2) VALUES (0, 'C1', 'Merkez', '120-01-001')");
    demo.execute("INSERT INTO MUHASEBEKODLAR (ORAN, KDV, MUHKOD) VALUES (18, 'E', '391-01-001'), (18, 'H', "
                 "'600-01-001')");
    errors.Clear();
    EXPECT_TRUE(check(geniusFile({sale("K1", "18")})));
    EXPECT_THAT(entries(engine.MagazaAgaci), ElementsAre(Pair("18_E", "391-01-001"), Pair("18_H", "600-01-001"),
                                                         Pair("C_0", "120-01-001/C1/Merkez")));

    demo.execute("UPDATE MAGAZALAR SET CARIKOD2 = NULL");
    errors.Clear();
    // The passing check left the store in this tree. Emptying it has the changed row looked up
    // again; the refused checks that follow go without this step.
    engine.MagazaAgaci.Clear();
    // The store is tested step by step, with one error at a time: a customer must be named, that
    // customer must have a card, and then the store's account must exist.
    EXPECT_FALSE(check(geniusFile({sale("K1", "18")})));
    EXPECT_THAT(found(), ElementsAre("0 Şubesinde Cari Kod Bulunamadı "));
    demo.execute("UPDATE MAGAZALAR SET CARIKOD2 = 'C9'");
    errors.Clear();
    EXPECT_FALSE(check(geniusFile({sale("K1", "18")})));
    EXPECT_THAT(found(), ElementsAre("0 Şubesinde Cari Kartı Bulunamadı "));
    demo.execute("UPDATE MAGAZALAR SET CARIKOD2 = 'C1', MUHKOD2 = '999'");
    errors.Clear();
    EXPECT_FALSE(check(geniusFile({sale("K1", "18")})));
    EXPECT_THAT(found(), ElementsAre("999Mağaza carisi Muhasebe Kodu Bulunamadı"));
}

// The codes of each register family are read from their columns; a field that starts with zeros carries the stock
// code in its last STKODUZ characters, and is a barcode otherwise.
TEST_F(PosCheck, EachRegisterTypeReadsItsCodes) {
    demo.execute("INSERT INTO TBLSTSABIT (STOK_KODU, SUBE_KODU, ISLETME_KODU, MUH_DETAYKODU, BARKOD1, BARKOD2) VALUES "
                 "('12345', 0, 1, 4, NULL, NULL), ('K5', 0, 1, 5, '8690000000012', '869000000001')");
    for (int type = 1; type <= 8; ++type)
        demo.execute(fmt::format("INSERT INTO TBLPOSODEME (POS_TIPI, SUBE_KODU, ODEME_TIP, ODEME_KOD) VALUES ({0}, 0, "
                                 "'01', '00'), ({0}, 0, '0', '00'), ({0}, 0, '2', '00')",
                                 type));
    struct Case {
        TPosTipi type;
        std::vector<std::string> lines;
        std::vector<std::string> items;
        std::vector<std::string> payments;
        std::vector<std::string> skipped;
    };
    const std::string stockInTail = "000000000000000"
                                    "12345";
    const Case cases[] = {
        {TPosTipi::ptIBMSPS,
         {fixedLine({{10, "1"}, {13, stockInTail}}), fixedLine({{10, "1"}, {13, "00000008690000000012"}}),
          fixedLine({{10, "301"}})},
         {"12345=D_4", "8690000000012=S_K5"},
         {"01"}},
        {TPosTipi::ptInterpos,
         {fixedLine({{9, "04"}, {22, "U1"}}), fixedLine({{9, "09"}}), fixedLine({{9, "10"}, {27, "2"}})},
         {"K1=D_1", "U1=S_K1"},
         {"0", "2"}},
        {TPosTipi::ptIBMPos, {"1000000012345", "1869000000001", "601"}, {"12345=D_4", "869000000001=S_K5"}, {"01"}},
        {TPosTipi::ptNCR7400,
         {fixedLine({{1, "B"}, {48, "0000CB1"}}), fixedLine({{1, "E"}, {50, "K1"}}), "P01"},
         {"K1=D_1"},
         {"01"}},
        {TPosTipi::ptSiemensMarket,
         {fixedLine({{1, "D"}, {31, "K1"}}), fixedLine({{1, "H"}, {123, "0.00"}, {137, "12.50"}})},
         {"K1=D_1"},
         {"2"}},
        {TPosTipi::ptSiemensTera, {"S" + stockInTail, "P01"}, {"12345=D_4"}, {"01"}},
        {TPosTipi::ptBBCPos,
         {"<", "# K1", "+ 01", fixedLine({{1, ">"}, {98, "-"}}), "<", fixedLine({{1, ">"}, {98, "&"}}), "<",
          fixedLine({{1, ">"}, {40, "IPTAL"}, {98, "&"}})},
         {"K1=D_1"},
         {"01"},
         {"0", "6"}},
    };
    for (const auto& round : cases) {
        SCOPED_TRACE(static_cast<int>(round.type));
        // The row must be there before ParametreleriOku reads it, and be selected before
        // PosHazirla. A new engine for each type keeps the trees of one round out of the next.
        registerRow(round.type, 0, "STKODUZ = 5");
        TPosObj fresh;
        fresh.CalismaDizini = work.path();
        fresh.ParametreleriOku();
        ASSERT_TRUE(fresh.selectRegisterRow(round.type));
        fresh.PosHazirla();
        const auto file = incoming.path() / "00000" / "REGISTER.DAT";
        writeBytes(file, crlf(round.lines));
        TBinaryTree found;
        bool clean = false;
        EXPECT_NO_THROW(clean = fresh.SatisDosyasiKontrol(file, found));
        EXPECT_TRUE(clean) << (found.Count() ? found.Key(0) + found.Records(0) : "");
        std::vector<std::string> items;
        fresh.StokAgaci.Walk(
            [&](const std::string& key, const std::string& value) { items.push_back(key + "=" + value); });
        std::vector<std::string> payments;
        fresh.OdemeAgaci.Walk([&](const std::string& key, const std::string&) { payments.push_back(key); });
        EXPECT_EQ(items, round.items);
        EXPECT_EQ(payments, round.payments);
        EXPECT_EQ(fresh.AtlanacakFisler, round.skipped);
    }
}

// Interpos names items by their producer codes; a mixed parcel's components are loaded with it, up to the first row
// that is there for information, and a sold parcel becomes its components' lines.
TEST_F(PosCheck, AMixedParcelIsReadAsItsComponents) {
    demo.execute(
        "INSERT INTO TBLSTSABIT (STOK_KODU, SUBE_KODU, ISLETME_KODU, MUH_DETAYKODU, URETICI_KODU, SATIS_FIAT1, "
        "KDV_ORANI) VALUES ('P', 0, 1, 1, 'UP', 0, 18), ('A', 0, 1, 1, 'UA', 2, 8), ('B', 0, 1, 1, 'UB', 5, 1), "
        "('C', 0, 1, 1, 'UC', 1, 1)");
    // The order of the rows counts: C is for information and ends the reading, so the second row
    // for A, with 5, is not loaded. B is priced at 30 percent of the parcel's amount and takes the
    // parcel's VAT rate; A keeps its own price and rate.
    demo.execute("INSERT INTO TBLSTOKKOLI (KOLISTOK_KODU, BILESENSTOK_KODU, MIKTAR, BILESENOZELFIYAT, ORAN, KOLIKDV, "
                 "BILGIAMACLI) VALUES ('P', 'A', 2, 'H', 0, 'H', 'H'), ('P', 'B', 1, 'E', 30, 'E', 'H'), "
                 "('P', 'C', 1, 'H', 0, 'H', 'E'), ('P', 'A', 5, 'H', 0, 'H', 'H')");
    registerRow(TPosTipi::ptInterpos, 0);
    prepare(TPosTipi::ptInterpos);
    // Parcels are broken up while this parameter is set; further down, clearing CustomPrm makes
    // the same call return false.
    current->CustomPrm.Add("POS", "KARMAKOLI", "");
    const auto file = incoming.path() / "00000" / "INTERPOS.DAT";
    writeBytes(file, crlf({fixedLine({{9, "04"}, {22, "UP"}})}));
    EXPECT_TRUE(check(file));
    EXPECT_THAT(entries(engine.StokAgaci),
                ElementsAre(Pair("P", "D_1"), Pair("UA", "S_A"), Pair("UB", "S_B"), Pair("UP", "S_P")));
    ASSERT_EQ(engine.KoliBilesenleri.size(), 2U);

    FisKalemi parcel;
    parcel.Kod = "UP";
    parcel.Miktar = 3;
    parcel.Tutar = 100;
    parcel.Kdv = 18;
    // Three parcels for 100: A gives 2 x 3 = 6 pieces at 2, or 12; B gives 1 x 3 = 3 pieces and 30
    // of the 100. The two need not add up to the parcel's amount.
    EXPECT_TRUE(engine.KoliBilesenleriEkle(parcel));
    ASSERT_EQ(engine.FisKalemleri.size(), 2U);
    const auto& first = *engine.FisKalemleri[0];
    const auto& second = *engine.FisKalemleri[1];
    EXPECT_EQ(first.Kod, "UA");
    EXPECT_EQ(first.Kod2, "UP");
    EXPECT_DOUBLE_EQ(first.Miktar, 6);
    EXPECT_DOUBLE_EQ(first.Tutar, 12); // its own price times its quantity
    EXPECT_DOUBLE_EQ(first.Kdv, 8);
    EXPECT_EQ(second.Kod, "UB");
    EXPECT_DOUBLE_EQ(second.Miktar, 3);
    EXPECT_DOUBLE_EQ(second.Tutar, 30); // its share of the parcel's amount
    EXPECT_DOUBLE_EQ(second.Kdv, 18);   // the parcel's rate

    // UA is a component and no parcel itself, so the call returns false and adds no lines.
    parcel.Kod = "UA";
    EXPECT_FALSE(engine.KoliBilesenleriEkle(parcel));
    current->CustomPrm = {};
    parcel.Kod = "UP";
    EXPECT_FALSE(engine.KoliBilesenleriEkle(parcel));
    EXPECT_EQ(engine.FisKalemleri.size(), 2U);
}

TEST_F(PosCheck, AFileWithoutItsMarkerIsLeftWithoutAnError) {
    const auto file = incoming.path() / "00000" / "OTHER.DAT";
    writeBytes(file, crlf({"00 SOMETHING ELSE", sale("XX")}));
    // The unknown XX is not reported, because the check ends at a first line without the marker.
    EXPECT_FALSE(check(file));
    EXPECT_THAT(found(), IsEmpty());

    writeBytes(file, "");
    EXPECT_THAT(failure(file), HasSubstr("Kontrol İşleminde Hata Oluştu!\r\n"));
    EXPECT_THAT(failure(incoming.path() / "MISSING.DAT"), HasSubstr("Kontrol İşleminde Hata Oluştu!\r\n"));
}

// After a file of another branch, the rows of that branch are read, and the run's type is current among them.
TEST_F(PosCheck, AnotherBranchsFileIsCheckedWithItsRowOfTheType) {
    registerRow(TPosTipi::ptIBMPos, 0);
    prepare(TPosTipi::ptIBMPos);
    // The rows for branch 12 are added after prepare, so the check has to read them itself. The
    // row of another type comes first, and taking the first row of the branch would give the wrong
    // type.
    registerRow(TPosTipi::ptIBMSPS, 12);
    registerRow(TPosTipi::ptIBMPos, 12);
    demo.execute("INSERT INTO TBLPOSODEME (POS_TIPI, SUBE_KODU, ODEME_TIP, ODEME_KOD, ODEME_CRKS) VALUES "
                 "(3, 12, '05', 'C1', 'C')");
    const auto file = incoming.path() / "00012" / "POS.DAT";
    writeBytes(file, crlf({"605"}));
    EXPECT_TRUE(check(file));
    EXPECT_EQ(engine.Parametre("POS_TIPI"), "3");
    EXPECT_EQ(engine.Parametre("SUBE_KODU"), "12");
    EXPECT_THAT(entries(engine.OdemeAgaci), ElementsAre(Pair("05", "5_C_C1_120-01-001")));

    const auto elsewhere = incoming.path() / "00013" / "POS.DAT";
    writeBytes(elsewhere, crlf({"605"}));
    // Branch 13 has no register row, so the check raises instead of going on with the row of
    // branch 12.
    EXPECT_THAT(failure(elsewhere), HasSubstr("Kontrol İşleminde Hata Oluştu!\r\n3 Nolu Pos kaydı bulunamadı."));
}

TEST_F(PosCheck, OnlineTransferDropsTheReceiptsAlreadyTransferred) {
    demo.execute("UPDATE TBLPOSPARAM SET ONLINEAKTARIM = 'E'");
    prepare(TPosTipi::ptIBMGenius);
    // Register, date, time, store and cashier identify a receipt; the date is written day first
    // here and year first in the table.
    const auto header = [](std::string_view time) {
        return fixedLine({{1, "01"}, {4, "000007"}, {10, "05/03/2026"}, {36, time}, {48, "000001"}, {54, "KASIYER1"}});
    };
    demo.execute("INSERT INTO TBLPOSAKTARILANLAR (SUBE_KODU, DEPO_KODU, MAGAZANO, POSNO, KASIYERNO, TARIH, SAAT, "
                 "AKTARILDI) VALUES (0, 0, '000001', '000007', 'KASIYER1', '20260305', '0900', 1), "
                 "(0, 0, '000001', '000007', 'KASIYER1', '20260301', '0800', 1)");
    // The 0900 receipt matches a transferred one and goes with all its lines, so its unknown XX is
    // no error. Left are the marker, the 0930 header and the sale of K1.
    EXPECT_TRUE(check(geniusFile({header("0900"), sale("XX"), header("0930"), sale("K1")})));
    EXPECT_EQ(engine.Satirlar.size(), 3U);                               // the marker and the second receipt
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLPOSAKTARILANLAR"), "1"); // older than the day before are dropped

    // A file whose first line heads a receipt already transferred is left with nothing.
    errors.Clear();
    const auto file = incoming.path() / "00000" / "AGAIN.DAT";
    // Here the marker sits on the header itself. The line still counts as the file's marker, but
    // its receipt is dropped, and with no lines left the check reports that nothing has changed.
    writeBytes(file, crlf({header("0900") + " GNDSALES.GDF", sale("XX")}));
    EXPECT_FALSE(check(file));
    EXPECT_THAT(found(), ElementsAre("Satış Dosyasında Değişiklik Yok"));
}

} // namespace
} // namespace talvoren::test
