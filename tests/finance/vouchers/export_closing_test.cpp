/*
 * Closes an export by turning its dispatch note into an invoice at the actual rate, and checks the
 * header, stock, current account and ledger rows. Each test stores a note, adjusts the request
 * prepared by the fixture and closes it, getting an empty text on success. The export type of the
 * note and the flags of the request together decide whether freight and insurance are billed,
 * taken out of the prices or only noted. The books are checked for faults after each test.
 */
#include "finance/vouchers/export/closing.hpp"
#include "finance/vouchers/line/rows.hpp"
#include "support/books/books.hpp"
#include "support/documents/test_document.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ExportClosing : public testing::Test {
protected:
    static constexpr int dollar = 1;
    static constexpr int euro = 2;

    ExportClosing() {
        demo.change("UPDATE TBLPARAM SET DOVIZ_CEVRIM = 1; UPDATE TBLSFATUPRM SET DOVIZ_TAKIP = 'E'");
        request.IhracatReferansNo = "Exp-1";
        request.FaturaNo = "I00000000000007";
        request.FiiliIhracatTarihi = DateTime::of(2026, 6, 20);
        request.FiiliKur = 41;
        request.GCBNo = "GCB9";
        request.NavlunTutari = 500;
        request.NavlunMuhKodu = "679-01-001";
        request.SigortaTutari = 100;
        request.SigortaMuhKodu = "646-01-001";
    }
    void TearDown() override { EXPECT_THAT(faultsInBooks(demo), IsEmpty()); }

    /// Ten pieces at 10.50 and two at 10, dispatched at the rate 38: 125 in all. The first are still in stock.
    void dispatch(std::uint8_t exportType, int secondCurrency = dollar, double freight = 0, double insurance = 0) {
        // The note is valued at the rate 38, so an invoice still carrying its prices would differ
        // from those expected at 40 or 41.
        TestDocument note{DocumentKind::salesDispatch, "M003"};
        note->Ust.TIPI = ft_Ihracat;
        note->Ust.EXPORTTYPE = exportType;
        note->Ust.Exportrefno = "Exp-1";
        note->Ust.DovizTip = dollar;
        note->Ust.FAT_ALTM1 = freight;
        note->Ust.FAT_ALTM2 = insurance;
        const auto add = [&](std::string_view item, double quantity, double price, int currency) {
            auto& line = note.add(item, quantity, price * 38);
            line.rest.edit().StHar_DovTip = currency;
            line.StHar_DovFiat = price;
            line.StHar_KDV = 0;
            return &line;
        };
        // The quantity is 0 and the ten pieces stand in EXPORTMIK, from which the invoice has to
        // take them: 10 x 10.5 + 2 x 10 = 125.
        add("K001", 0, 10.5, dollar)->rest.edit().EXPORTMIK = 10;
        add("K002", 2, 10, secondCurrency);
        // A failed assertion here leaves only this method; the test itself goes on.
        ASSERT_TRUE(note.save()) << note.complaints();
    }

    /// What it was refused with; empty when it was done.
    std::string close() {
        const NPSScope vouchers{voucherProgram.ModulNo, voucherProgram.ProgramNo};
        THataForm collector;
        try {
            closeExport(request, collector, true);
            return {};
        } catch (const Exception& failure) {
            // Some reasons are gathered in the collector and others only thrown, so both are
            // joined for the tests to search.
            return HataMetniOlustur(collector) + failure.what();
        }
    }

    auto headers() { return demo.rows("SELECT FTIRSIP, FATIRS_NO, GENELTOPLAM, FAT_ALTM1, FAT_ALTM2 FROM TBLFATUIRS"); }
    auto ledger() {
        return demo.rows(
            "SELECT HES_KOD, SUM(IIF(BA = '1', TUTAR, -TUTAR)) FROM TBLMUHFIS GROUP BY HES_KOD ORDER BY 1");
    }

    SampleCompany demo;
    TIhracatKapatmaBilgi request;
};

// 125 dollars at 41 are 5125, with unit prices of 10.5 x 41 = 430.5 and 10 x 41 = 410. One header
// remains because the note becomes the invoice, which is also why a second closing finds nothing.
TEST_F(ExportClosing, BillsTheNoteAtTheActualRate) {
    dispatch(1);
    request.NavlunEklensin = true; // Its terms have no freight.
    ASSERT_EQ(close(), "");

    EXPECT_THAT(headers(), ElementsAre("1|I00000000000007|5125|0|0"));
    EXPECT_EQ(demo.row("SELECT TARIH, EXFIILITARIH, EXGUMRUKNO FROM TBLFATUIRS"), "2026-06-20|2026-06-20|GCB9");
    EXPECT_THAT(demo.rows("SELECT STHAR_FTIRSIP, STHAR_GCMIK, STHAR_NF FROM TBLSTHAR ORDER BY SIRA"),
                ElementsAre("1|10|430.5", "1|2|410"));
    EXPECT_EQ(demo.row("SELECT BORC, DOVIZ_TUTAR, ACIKLAMA FROM TBLCAHAR"), "5125|125|faturamız");
    EXPECT_THAT(ledger(), ElementsAre("120-01-002|5125", "600-01-001|-5125"));
    EXPECT_EQ(demo.row("SELECT ACIKLAMA FROM TBLMUHFIS WHERE BA = '1'"), "Exp-1Nolu İhracat Kapaması");
    EXPECT_THAT(close(), HasSubstr("ilgili kayıt bulunamadı."));
}

// The automatic rate and date replace the request's 41 and 20 June. 125 x 40 = 5000, and the
// freight of 500 makes 5500; the insurance was not asked for, so its 100 is stored but neither
// totalled nor posted.
TEST_F(ExportClosing, AddsTheCostsThatAreAskedForAndNotesTheOthers) {
    dispatch(3);
    request.NavlunEklensin = request.OtomatikFiiliKurGetir = request.OtomatikFiiliTarihGetir = true;
    ASSERT_EQ(close(), "");

    // The rate of the note's day is 40.
    EXPECT_THAT(headers(), ElementsAre("1|I00000000000007|5500|500|100"));
    EXPECT_THAT(ledger(), ElementsAre("120-01-002|5500", "600-01-001|-5000", "679-01-001|-500"));
    EXPECT_EQ(demo.row("SELECT TARIH FROM TBLFATUIRS"), "2026-06-15");
}

// The prices already hold the costs: 500 + 100 = 600 is taken off the 5000 as a discount of 12
// percent and billed again as costs. The total stays 5000, and sales receive 4400.
TEST_F(ExportClosing, TakesTheCostsOutOfCifPrices) {
    demo.change("UPDATE TBLSFATUPRM SET ISKONTO3 = 'E'");
    demo.switchOn("DEKONT", "CIFSIGORTANAVLUN");
    dispatch(2);
    request.FiiliKur = 40;
    request.NavlunEklensin = request.SigortaEklensin = true;
    ASSERT_EQ(close(), "");

    EXPECT_EQ(demo.row("SELECT GEN_ISK1T, GEN_ISK1O, GENELTOPLAM FROM TBLFATUIRS"), "600|12|5000");
    EXPECT_THAT(ledger(), ElementsAre("120-01-002|5000", "600-01-001|-4400", "646-01-001|-100", "679-01-001|-500"));
}

// Without the CIFSIGORTANAVLUN switch the costs come on top of the prices. The 300 and 70 are
// added as they stand, not multiplied by 41.
TEST_F(ExportClosing, BillsTheCostsOfACifNoteWhereTheClientGivesNone) {
    dispatch(2, dollar, 300, 70);
    request.NavlunTutari = request.SigortaTutari = 0;
    request.NavlunEklensin = request.SigortaEklensin = true;
    ASSERT_EQ(close(), "");

    // 125 dollars at 41, and the note's freight and insurance.
    EXPECT_THAT(headers(), ElementsAre("1|I00000000000007|5495|300|70"));
    EXPECT_THAT(ledger(), ElementsAre("120-01-002|5495", "600-01-001|-5125", "646-01-001|-70", "679-01-001|-300"));
}

TEST_F(ExportClosing, AFailureLeavesTheNoteAsItWas) {
    dispatch(1);
    // Takes the invoice number first, so the closing fails on a number in use.
    TestDocument other{DocumentKind::salesInvoice, "M001", request.FaturaNo};
    other.add("K005", 1);
    ASSERT_TRUE(other.save());
    const auto before = headers();
    EXPECT_THAT(close(), HasSubstr("000000000000001 nolu irsaliye faturalanamadı."));

    // A free number lets the second attempt get as far as the rate, which is missing for the last
    // day of 2025.
    request.FaturaNo = "I00000000000008";
    request.OtomatikFiiliKurGetir = true;
    request.FiiliIhracatTarihi = DateTime::of(2025, 12, 31);
    EXPECT_THAT(close(), HasSubstr("döviz kuru bulunamadı"));
    EXPECT_EQ(headers(), before);
}

TEST_F(ExportClosing, RefusesANoteInTwoCurrencies) {
    // K001 stays in dollars and K002 goes in euros, so no single rate could value the note.
    dispatch(1, euro);
    EXPECT_THAT(close(), HasSubstr("000000000000001 Nolu irsaliyede birden fazla döviz tipi girilmiş."));
}

} // namespace
} // namespace talvoren::test
