/*
 * Prints one voucher with the standard layout twice, first to a port that is a file and then for a
 * client on a thread of its own, and compares the bytes. The file's content serves as the expected
 * text for the block stored in the database, apart from one byte that ends a client's page. Both
 * prints go through the same function; only the layout's channel and the thread's input differ.
 */
#include "core/data/query.hpp"
#include "core/session/fake_host.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/base/code_page.hpp"
#include "printing.hpp"
#include "printing/remote/remote_client.hpp"
#include "printing/vouchers/voucher_printer.hpp"

#include <thread>

namespace talvoren::test {
namespace {

using namespace testing;

/// The sample company under a host program, with a voucher of two lines.
struct StandardLayouts : Printing {
    // The voucher's two lines carry 1000 on opposite sides, so it balances. LPT1 is directed to a
    // file in the company's folder before the session is made.
    StandardLayouts() {
        demo.addSample();
        demo.setSetting(portsKey, "LPT1", (demo.home() / "lpt1.prn").string());
        demo.execute("INSERT INTO DEKOTRA (SUBE_KODU, SERI_NO, DEKONT_NO, SIRA_NO, C_M, KOD, B_A, TUTAR, ACIKLAMA1) "
                     "VALUES (0, 'A', 1, 1, 'C', 'M002', 'A', 1000, ''), (0, 'A', 1, 2, 'M', '770-01-001', 'B', 1000, "
                     "'Kira')");
        session.emplace(demo);
        (*session)->externalProvider = std::make_shared<FakeHost>();
    }

    /// The voucher as the standard layout prints it to a port.
    bool printVoucher(int channel) {
        // The channel is changed in the layout's own row, so it must be written before the print
        // that is to use it.
        demo.execute(fmt::format("UPDATE DIZAYNGENEL SET PRINTERPORT = {} WHERE SABITID = 9014", channel));
        return DekontBasimDizaynNo(9014, "A", 1, "Ali", "Veli", "Can");
    }
};

TEST_F(StandardLayouts, AVoucherPrintedForAClientLeavesTheBytesThatAPortGets) {
    ASSERT_TRUE(printVoucher(1));
    const auto port = file(demo.home() / "lpt1.prn");
    ASSERT_THAT(port, AllOf(StartsWith("\x12\x1b\x43\x42\x1b\x43\x42\x12"),
                            HasSubstr(toCodePage("Hazırlayan: Ali", CodePage::dos857))));

    RCPrintDataInfo info;
    std::thread{[&, kept = CurrentDataGlobal()] {
        const auto bracket = kept.enter();
        const auto input = makeObject<ClientInput>();
        input->values = {"-"};
        SetRCPrintInputData(input);
        EXPECT_TRUE(printVoucher(7));
        info = GetRCPrintDataInfo();
        SetRCPrintInputData({});
    }}.join();

    // The same bytes, its page ended by 08 after the form feed.
    auto expected = port;
    // The byte goes right behind the last form feed. One insertion is enough because the voucher
    // fills a single page.
    expected.insert(expected.rfind('\x0c') + 1, "\x08");
    EXPECT_EQ(info.blocks, 1);
    TXQuery query;
    ASSERT_TRUE(
        query.OpenSQL(sql("SELECT M.KAYITYAPANKUL, T.PRINTDATA FROM TBLPRINTDATAMASTER M JOIN TBLPRINTDATATRA T "
                          "ON T.MASTERINCKEYNO = M.INCKEYNO WHERE M.INCKEYNO = {}",
                          info.master)));
    EXPECT_EQ(query["KAYITYAPANKUL"].AsString(), "ADMIN");
    const auto bytes = query["PRINTDATA"].AsBytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
    // No other block exists, so the one row compared above was the whole print.
    EXPECT_THAT(demo.rows("SELECT COUNT(*) FROM TBLPRINTDATATRA"), ElementsAre("1"));
}

} // namespace
} // namespace talvoren::test
