#include "../pos_fixture.hpp"
#include "core/parameters/company.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"
#include "support/books/books.hpp"

namespace talvoren::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A small day at the head office's register 1: sales and returns, a credit sale, cash and customer payments, with
/// the ledger integrated.
class PosPosting : public PosFixture {
protected:
    PosPosting() {
        demo.execute("INSERT INTO TBLSTSABIT (STOK_KODU, SUBE_KODU, ISLETME_KODU) VALUES ('K1', 0, 1), ('K2', 0, 1), "
                     "('K3', 0, 1)");
        demo.execute("INSERT INTO TBLCASABIT (CARI_KOD, SUBE_KODU, ISLETME_KODU, M_KOD) VALUES "
                     "('C1', 0, 1, '120-01'), ('C2', 0, 1, '120-02')");
        demo.execute("INSERT INTO TBLKASAMAS (SUBE_KODU, KSMAS_KOD, MUH_KOD) VALUES (0, 'KS01', '100-01')");
        registerRow(TPosTipi::ptIBMGenius, 0, "ENTEGRASYON = 'E'");
        prepare(TPosTipi::ptIBMGenius);
        engine.SubeKodu = 0;
        engine.DepoKodu = 1;
        engine.DosyaAdi = "SALES.DAT";
        engine.EntegrasyonBilgisi.CariHesabi = "120-99";
        engine.OdemeAgaci.Add("01", "1_K_KS01_100-01");
        engine.OdemeAgaci.Add("02", "2_C_C1_120-01");
        writeBytes(kept, "sales");
    }

    /// A row as the staging writes it.
    void stage(char kind, std::string_view code, char type, double quantity, double gross, double discount = 0,
               int vat = 18, int localDepo = 1) {
        demo.execute(fmt::format("INSERT INTO TBLPOSTEMP (SUBE_KODU, KAYIT_TIPI, KOD, TARIH, TIP, LOCAL_DEPO, MIKTAR, "
                                 "BRUT_TUTAR, ISKONTO, KDV) VALUES (0, '{}', '{}', '2026-03-05', '{}', {}, {}, {}, "
                                 "{}, {})",
                                 kind, code, type, localDepo, quantity, gross, discount, vat));
    }
    /// A payment row's code: the cash box or customer in 33 characters, then the payment type.
    static std::string payment(std::string_view party, std::string_view type) {
        return fmt::format("{:<33}{}", party, type);
    }
    void stageDay() {
        stage('0', "K1", '0', 2, 20);    // receipt sale
        stage('0', "K1", '2', -3, -30);  // receipt return
        stage('0', "K2", '3', 1, 50, 5); // credit sale
        stage('0', "K2", '0', -1, -5);   // a negative line of a receipt
        stage('0', "K3", '0', 1, 0);     // a free line
        stage('0', "K1", '1', 0, 0);     // an invoice line of no quantity
        stage('1', "600-01", 'X', 0, 100, 0, 0, 0);
        stage('2', "391-01", 'X', 0, 18, 0, 18, 0);
        stage('3', payment("KS01", "01"), 'K', 0, 68);
        stage('3', payment("C1", "02"), 'C', 0, 50);
        stage('8', payment("C1", "02"), 'C', 0, 20);
        stage('4', "C2", '0', 0, 20);
        stage('3', payment("C2", "02"), 'C', 0, -10);
        stage('6', "610-01", 'X', 0, 10);
    }
    void pending() {
        engine.StatuYaz(BekleyenAktarim{.Yedek = kept, .SubeKodu = 0, .DepoKodu = 1, .DosyaAdi = "SALES.DAT"});
    }
    std::string failure(bool normal) {
        try {
            engine.PosSatislariniIsle(normal, 17, 1);
        } catch (const Exception& refused) {
            return refused.what();
        }
        return "no failure";
    }
    std::vector<std::string> stock() {
        return demo.rows("SELECT SUBE_KODU, STHAR_GCKOD, STHAR_BGTIP, STHAR_FTIRSIP, STHAR_HTUR, STHAR_ACIKLAMA, "
                         "STOK_KODU, DEPO_KODU, STHAR_GCMIK, STHAR_BF, ROUND(STHAR_SATISK, 4), ROUND(STHAR_NF, 4), "
                         "STHAR_KDV, STHAR_IAF FROM TBLSTHAR ORDER BY INCKEYNO");
    }
    std::vector<std::string> accounts() {
        return demo.rows("SELECT CARI_KOD, ACIKLAMA, BORC, ALACAK, CONVERT(VARCHAR(10), VADE_TARIHI, 120), ENT_REF_KEY "
                         "FROM TBLCAHAR ORDER BY INC_KEY_NUMBER");
    }
    std::vector<std::string> ledger() {
        return demo.rows("SELECT KOD, ACIKLAMA, KS_KOD, TUTAR, REFKOD, ENTEGREFKEY FROM TBLMUHAGEC ORDER BY SIRA");
    }
    std::string key() const {
        const auto& formats = currentFormats();
        return "0" + formatDateTime(formats.shortDateFormat, today(), formats) + "SALES.DAT";
    }

    fs::path kept = incoming.path() / "00000" / "YEDEK" / "SALES.DAT";
};

TEST_F(PosPosting, ADayBecomesStockAccountCashAndLedgerRows) {
    stageDay();
    pending();
    EXPECT_TRUE(engine.PosSatislariniIsle(true, 17, 1));

    // Returns come back positive at their unit price; a negative receipt line is one; a free line has no discount.
    EXPECT_THAT(stock(), ElementsAre("0|C|F|1|K|POS FİŞ SATIŞ|K1|1|2|10|0|8.4746|18|0",
                                     "0|C|F|1|K|POS FİŞ SATIŞ|K3|1|1|0|0|0|18|0",
                                     "0|G|F|1|L|POS SATIŞ İADE|K1|1|3|10|0|8.4746|18|0.01",
                                     "0|G|F|1|L|POS SATIŞ İADE|K2|1|1|5|0|4.2373|18|0.01",
                                     "0|C|F|1|K|POS KREDİLİ SATIŞ|K2|1|1|50|0.1|38.1356|18|0"));
    // A negative customer payment is on the payment side, as its ledger record is a credit.
    EXPECT_THAT(accounts(),
                ElementsAre("C1|POS Aktarım|50|0|2026-03-05|" + key(), "C2|POS Aktarım|0|10|2026-03-05|" + key(),
                            "C2|POS KREDİLİ SATIŞ|20|0|2026-04-05|" + key(),
                            "C1|POS Aktarım İade|0|20|2026-03-05|" + key()));
    EXPECT_THAT(demo.rows("SELECT KSMAS_KOD, IO, TIP, CARI_MUH, ACIKLAMA, FISNO, TUTAR, SUBE_KODU FROM TBLKASA"),
                ElementsAre("KS01|G|M|M|" + key() + "|POS|68|0"));
    EXPECT_THAT(ledger(),
                UnorderedElementsAre(
                    "600-01|POS SATIŞ KAYIDI|00|-100|PT|" + key(), "391-01|%18 POS KDV KAYIDI|00|-18|PT|" + key(),
                    "100-01|POS ÖDEME KAYIDI -01|KS01|68|PT|" + key(), "120-99|POS ÖDEME KAYIDI -02|00|50|PT|" + key(),
                    "120-99|POS ÖDEME KAYIDI -02|00|-10|PT|" + key(),
                    "120-99|POS ÖDEME İADE KAYIDI -02|00|-20|PT|" + key(), "120-99|Pos Taksit Kayıdı|00|20|PT|" + key(),
                    "610-01|POS ISKONTO KAYIDI|00|10|PT|" + key()));
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLPOSTEMP"), "0");
    EXPECT_EQ(status(), "0");
    EXPECT_THAT(faultsInBooks(demo), IsEmpty());

    // Nothing staged posts nothing.
    EXPECT_TRUE(engine.PosSatislariniIsle(true, 17, 1));
    EXPECT_EQ(stock().size(), 5U);
    EXPECT_EQ(accounts().size(), 4U);
    EXPECT_EQ(ledger().size(), 8U);
}

} // namespace
} // namespace talvoren::test
