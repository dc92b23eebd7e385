/*
 * Saves a cheque collection voucher in a sample company and reads back the rows it leaves in the
 * current accounts, the ledger and the voucher table. The fixture stores the cheque and opens the
 * queries the voucher works from, so a test only changes switches, dates or parameters before
 * saving. Success is judged by the stored rows, failure by the message left on the voucher.
 */
#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "finance/vouchers/payments/collection_voucher.hpp"
#include "support/documents/test_document.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A cheque of 25 dollars that has gained 50.
class CollectionVoucher : public testing::Test {
protected:
    CollectionVoucher() {
        demo.execute("INSERT INTO TBLMCEK (SC_NO, SC_VERYCM, TUTAR, DOVTIP, DOVTUT) VALUES ('C1', 'H', 1000, 1, 25)");
        paper.OpenSQL("SELECT * FROM MCEK");
        accounting.OpenSQL("SELECT * FROM MUHAPRM");
    }

    test::SampleCompany demo;
    NPSScope working{11, 6};
    TXQuery paper, accounting;
    // Declared after the queries its initializer names, since members are built in order of
    // declaration. 25 dollars at the rate 42 are 1050: the 1000 of DEKTUTAR and the difference of
    // 50.
    TDekTahsil voucher{.EvrakVerisi = paper,
                       .MuhParamVerisi = accounting,
                       .SC_NO = "C1",
                       .SERI_NO = "A",
                       .DEKONT_NO = 1,
                       .ISLEM_TARIHI = DateTime::of(2026, 3, 1),
                       .DEKTUTAR = 1000,
                       .DEKDOVTIPI = 1,
                       .DEKDOVKUR = 42,
                       .DEKKURFARKI = 50,
                       .TAHTEMHES_KOD = "101-01-001",
                       .VIRMANHES_KOD = "102-01-001",
                       .ALACAKCARI_KODU = "M003",
                       .BORCCARI_KODU = "M001"};
};

TEST_F(CollectionVoucher, ThePartiesMayLeaveTheExchangeDifferenceOut) {
    demo.switchOn("DEKONT", "CEKTAHBAKURFARKSIZ");
    session().bankExchangeDifferences = true;
    voucher.CalismaTarihiKullan = true;
    session().SetCalismaTarihi(DateTime::of(2026, 4, 2));
    ASSERT_TRUE(voucher.Kaydet()) << voucher.HataMesaji;
    // The parties keep the voucher's own date and the bare 1000, and the 25 dollars stand on M003
    // alone.
    EXPECT_THAT(demo.rows("SELECT CARI_KOD, BORC - ALACAK, DOVIZ_TUTAR, TARIH FROM TBLCAHAR ORDER BY 1"),
                ElementsAre("M001|1000|0|2026-03-01", "M003|-1000|25|2026-03-01"));
    // The ledger still carries the difference, 1000 + 50, and takes the working day instead of the
    // voucher's date.
    EXPECT_EQ(demo.row("SELECT TUTAR, TARIH FROM TBLMUHFIS WHERE HES_KOD = '102-01-001'"), "1050|2026-04-02");
}

TEST_F(CollectionVoucher, SaysWhyItFailed) {
    session().bankExchangeDifferences = true;
    company().KfEntAlacakKod.clear();
    EXPECT_FALSE(voucher.Kaydet());
    EXPECT_EQ(voucher.HataMesaji, "Kur farkı hesabı tanımlı değil.");

    // The account cleared above is still missing, but the customer's currency 2 against the
    // voucher's 1 has to be reported.
    demo.execute("UPDATE TBLCASABIT SET DOVIZ_TIPI = 2 WHERE CARI_KOD = 'M003'");
    EXPECT_FALSE(voucher.Kaydet());
    EXPECT_THAT(voucher.HataMesaji, HasSubstr("M003\r\nCarinin döviz tipi: 2"));
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLMUHFIS"), "0");
}

// The two rows differ in DEKONT_PRGNO alone. SatirSil runs with the second value still set, so the
// row written first must remain.
TEST_F(CollectionVoucher, DeletesOnlyItsOwnRow) {
    voucher.SatirYaz();
    voucher.DEKONT_PRGNO = notePaymentProgram;
    voucher.SatirYaz();
    voucher.SatirSil();
    EXPECT_EQ(demo.row("SELECT CEKSENTIP, DEKDOVTUT FROM TBLCEKSENDEK"), "1|25");
}

} // namespace
} // namespace talvoren
