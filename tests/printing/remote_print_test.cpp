/*
 * Prints a small layout on channel 7 and checks where its bytes end up: in TBLPRINTDATAMASTER and
 * TBLPRINTDATATRA when the printing thread was given a client's input, and in a watched print
 * queue when it was not. A client's print runs on its own thread, which sets the input first and
 * reads GetRCPrintDataInfo before it ends, since that result is kept for the thread that printed.
 * The blocks are then read back by master number. The failing prints stop after a full block,
 * between two pages or at the end of the document, and the tests look at the rows, the job and
 * DZNBASIMLOG that remain.
 */
#include "core/data/query.hpp"
#include "core/session/fake_host.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/errors.hpp"
#include "printing.hpp"
#include "printing/ports.hpp"
#include "printing/remote/rc_draft_print.hpp"
#include "printing/remote/remote_client.hpp"

#include <thread>

namespace talvoren::test {
namespace {

using namespace testing;

/// Any other object.
struct NoInput : Object {};

/// Says when it is opened, and is cancelled: a print for a client must never get here.
struct WatchedForm : DescriptionFormPort {
    bool TKavBasimForm(std::span<TAciklama>) override {
        ++opened;
        return false;
    }
    int opened = 0;
};

/// Collects its asked values again and shows them, as the cheque and voucher printers do.
class AskingPrinter : public SamplePrinter {
public:
    using SamplePrinter::SamplePrinter;

    // The values are settled before anything is printed: when the form step fails or throws, the
    // base printer does not run.
    bool Yazdir() override { return AciklamaFormu(AciklamalariTopla()) && SamplePrinter::Yazdir(); }
};

struct RemotePrint : Printing {
    // The 'B' field prints its own text, while the 'A' field is an asked one whose value the
    // client has to supply. The ports, with the watched form among them, are complete before the
    // session is made from them.
    RemotePrint() {
        storeLayout(1, "PRINTERPORT = 7");
        storeField(1, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ACIKLAMA", "'1', 'B', 1, 0, 6, 'FATURA'");
        storeField(1, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ACIKLAMA", "'1', 'A', 2, 0, 5, 'Not@'");
        auto ports = builtInLibraries();
        ports.plug<DescriptionFormPort>(form);
        session.emplace(demo, ports);
        (*session)->externalProvider = std::make_shared<FakeHost>();
    }

    /// On a thread of its own, as a host program prints for each client.
    template <typename Work>
    void onClientThread(Work work) {
        // The session data is fetched on the calling thread, as the init capture is evaluated
        // there, and entered on the new one for as long as the work runs. The immediate join lets
        // the work refer to the test's locals. An exception that left the work would end the whole
        // process, so tests that expect one catch it inside.
        std::thread{[&, kept = CurrentDataGlobal()] {
            const auto bracket = kept.enter();
            work();
        }}.join();
    }

    /// The blocks of a print, as the client reads them.
    std::vector<std::string> blocks(std::int32_t master) {
        // The key order puts the blocks in the order they were added. A master without blocks
        // gives an empty list, which differs from a list that holds one empty text.
        TXQuery query;
        std::vector<std::string> texts;
        for (const auto& row : query.rows(
                 sql("SELECT PRINTDATA FROM TBLPRINTDATATRA WHERE MASTERINCKEYNO = {} ORDER BY INCKEYNO", master))) {
            const auto bytes = row["PRINTDATA"].AsBytes();
            texts.emplace_back(bytes.begin(), bytes.end());
        }
        return texts;
    }

    std::shared_ptr<WatchedForm> form = std::make_shared<WatchedForm>();
};

TEST_F(RemotePrint, ALayoutPrintedForAClientLeavesItsTextAndTakesTheClientsValues) {
    // Two copies are needed, because the second print replaces what GetRCPrintDataInfo tells.
    RCPrintDataInfo first;
    RCPrintDataInfo second;
    onClientThread([&] {
        const auto input = makeObject<ClientInput>();
        input->values = {"Ali"};
        // It is this input that turns the thread's prints into prints for a client, so it comes
        // before the printer is made.
        SetRCPrintInputData(input);
        EXPECT_TRUE(UzakIstemciBasimi());
        AskingPrinter printer{1};
        ASSERT_TRUE(printer.DizaynOku());
        EXPECT_TRUE(printer.Bas(14, true, false, TekrarModu::refuse));
        first = GetRCPrintDataInfo();
        // Printed before, but the client is not asked: it has its own copy to print.
        EXPECT_TRUE(printer.Bas(14, true, false, TekrarModu::refuse));
        second = GetRCPrintDataInfo();
        SetRCPrintInputData({});
    });
    EXPECT_EQ(form->opened, 0);
    EXPECT_EQ(first.blocks, 1);
    // FATURA fills its 6 columns exactly, and the client's "Ali" is padded to the 5 of its field.
    // The page ends with a form feed followed by 08.
    EXPECT_THAT(blocks(first.master), ElementsAre("\x12\x1b\x43\x42"
                                                  "\x12"
                                                  "FATURA\r\n"
                                                  "\x12"
                                                  "Ali  "
                                                  "\x0c\x08\x12\x1b\x43\x42"));
    // Each print gets a master row of its own; the second takes the next number instead of adding
    // blocks to the first.
    EXPECT_EQ(second.master, first.master + 1);
    EXPECT_THAT(
        demo.rows(fmt::format("SELECT KAYITYAPANKUL FROM TBLPRINTDATAMASTER WHERE INCKEYNO = {}", first.master)),
        ElementsAre("ADMIN"));
    // Both prints are logged under the same key with an empty error, so the repeat was neither
    // refused nor reported.
    EXPECT_THAT(demo.rows("SELECT ANAHTAR, HATA FROM DZNBASIMLOG"), ElementsAre("<NO>1</NO>|", "<NO>1</NO>|"));
    // This thread printed nothing.
    EXPECT_EQ(GetRCPrintDataInfo().master, 0);
    EXPECT_EQ(GetRCPrintDataInfo().blocks, 0);
}

TEST_F(RemotePrint, EveryAskedValueMustComeFromTheClient) {
    // An empty list and a list with one empty value fail differently: the first has no value to
    // look up at all, while the second names the field, by its number, that was left blank.
    for (const auto& [values, fault] : {
             std::pair{std::vector<std::string>{}, "Design.Engine.Hashtable.Is.Null"},
             std::pair{std::vector<std::string>{""}, "Dizayn açıklama sahalarında boş değer kullanılamaz\r\n"
                                                     "1. açıklaması için değer girilmeli"},
         })
        onClientThread([&] {
            const auto input = makeObject<ClientInput>();
            input->values = values;
            SetRCPrintInputData(input);
            AskingPrinter printer{1};
            ASSERT_TRUE(printer.DizaynOku());
            EXPECT_THAT([&] { printer.Bas(14, true, false, TekrarModu::none); },
                        ThrowsMessage<EKavrinWarning>(StrEq(fault)));
        });
    // The values are checked before the printer starts its document, so not even a master row is
    // left.
    EXPECT_THAT(demo.rows("SELECT COUNT(*) FROM TBLPRINTDATAMASTER"), ElementsAre("0"));
}

// Writes are gathered until they reach the limit and are never split. Of seven writes of 4000
// bytes, the third brings the buffer to 12000 and sends it, the sixth does so again, and the last
// 4000 wait for EndDocument: three blocks.
TEST_F(RemotePrint, TheTextIsStoredInBlocksOfAtLeastTenThousandBytes) {
    RCPrintDataInfo info;
    onClientThread([&] {
        TRCDraftPrint printer;
        printer.StartDocument("Fatura");
        for (int write = 0; write < 7; ++write) EXPECT_TRUE(printer.Write(std::string(4000, char('a' + write))));
        printer.EndDocument();
        // A second end must not add another block; the count below would be 4.
        printer.EndDocument(); // Once.
        info = GetRCPrintDataInfo();
    });
    EXPECT_EQ(info.blocks, 3);
    const auto stored = blocks(info.master);
    ASSERT_THAT(stored, ElementsAre(SizeIs(12000), SizeIs(12000), SizeIs(4000)));
    // The seventh write is of the letter 'a' + 6, so the last block holds the last write and
    // nothing left over from earlier ones.
    EXPECT_EQ(stored[2], std::string(4000, 'g'));

    onClientThread([&] {
        {
            // EndDocument is not called here: leaving the scope ends the document, which is why
            // the result is read after the brace.
            TRCDraftPrint printer;
            printer.StartDocument("Boş");
        }
        info = GetRCPrintDataInfo();
    });
    EXPECT_THAT(blocks(info.master), ElementsAre("")); // An empty print still has its block.
}

TEST_F(RemotePrint, AnAbortedPrintLeavesNoRowsAndNoBlockAfterIt) {
    onClientThread([&] {
        {
            TRCDraftPrint printer;
            printer.StartDocument("Fatura");
            // One write as long as a whole block, so that the abort has more to undo than a partly
            // filled buffer.
            EXPECT_TRUE(printer.Write(std::string(TRCDraftPrint::blockSize, 'x')));
            printer.Abort();
            EXPECT_FALSE(printer.Write("late"));
        }
        // Read after the printer has been destroyed: its destructor must not store an aborted
        // document after all.
        EXPECT_EQ(GetRCPrintDataInfo().master, 0);
    });
    EXPECT_THAT(demo.rows("SELECT COUNT(*) FROM TBLPRINTDATAMASTER"), ElementsAre("0"));
    EXPECT_THAT(demo.rows("SELECT COUNT(*) FROM TBLPRINTDATATRA"), ElementsAre("0"));
}

/// Prints after the table of the blocks has gone, so that the last block, sent when the document ends, fails.
class PrinterWithoutBlocks : public SamplePrinter {
public:
    using SamplePrinter::SamplePrinter;

    bool Yazdir() override {
        // The few bytes of this layout stay far below a block, so the missing table is not noticed
        // while the fields are written, only when the rest is sent.
        TXQuery{}.ExecSQL("DROP TABLE TBLPRINTDATATRA");
        return SamplePrinter::Yazdir();
    }
};

TEST_F(RemotePrint, ALastBlockThatCannotBeStoredFailsThePrintAndTheLogSaysWhy) {
    onClientThread([&] {
        const auto input = makeObject<ClientInput>();
        input->values = {"Ali"};
        SetRCPrintInputData(input);
        PrinterWithoutBlocks printer{1};
        ASSERT_TRUE(printer.DizaynOku());
        // The print must not report success just because its writes were accepted; the failure at
        // the end reaches the caller as an exception.
        EXPECT_THROW(printer.Bas(14, true, false, TekrarModu::refuse), Exception);
        // The client is given no print to fetch.
        EXPECT_EQ(GetRCPrintDataInfo().blocks, 0);
        SetRCPrintInputData({});
    });
    // The log is a table of its own and is still written, with the reason in it.
    EXPECT_THAT(demo.rows("SELECT HATA FROM DZNBASIMLOG"),
                ElementsAre(HasSubstr("Error occured while writing print data block to database.")));
}

TEST_F(RemotePrint, OnlyTheLoadingThreadAsksAPersonAndOnlyUntilItIsGivenAnInput) {
    // The test's own thread loaded the program and has no input yet, so it may ask a person and
    // does not print for a client.
    EXPECT_TRUE(EtkilesimliIsParcacigi());
    EXPECT_FALSE(UzakIstemciBasimi());
    onClientThread([&] {
        EXPECT_FALSE(EtkilesimliIsParcacigi());
        // An object of another kind is refused when it is set, not later when a print looks for
        // its values.
        EXPECT_THAT([] { SetRCPrintInputData(makeObject<NoInput>()); }, Throws<AutomationError>());
        SetRCPrintInputData(makeObject<ClientInput>());
        EXPECT_TRUE(UzakIstemciBasimi());
        SetRCPrintInputData({});
        EXPECT_FALSE(UzakIstemciBasimi()); // Its prints are its own again, and still ask no one.
        EXPECT_FALSE(EtkilesimliIsParcacigi());
    });
}

/// Prints its first page whole, then fails on the second: by a write that does not go, or by an error.
class HalfPrinter : public SamplePrinter {
public:
    using SamplePrinter::SamplePrinter;

    // The first page is sent before either failure can occur. An early return or a throw skips
    // BelgeBitir, so the channel is destroyed with its document still open.
    bool Yazdir() override {
        TKavPrinter channel{"", false, 1, "", -1, genel().PRINTERPORT};
        if (!page(channel, firstPage)) return false;
        if (!failure.empty()) throw Exception{failure};
        if (!page(channel, "Sayfa 2")) return false;
        channel.BelgeBitir();
        return true;
    }

    std::string firstPage = "Sayfa 1";
    std::string failure; ///< What the second page raises.

private:
    // The chain stops at the first step that fails, so a page whose text was refused is not ended.
    bool page(TKavPrinter& channel, const std::string& text) {
        return channel.SayfaBasla(layoutNumber()) && channel.Yaz(text) && channel.SayfaBitir();
    }
};

/// A print queue that keeps what each job was sent and how it ended, and refuses a write that holds `refused`.
struct WatchedSpooler : SpoolerPort {
    // Kept by the spooler and not by the job, since the printer owns the job and may destroy it
    // before the test looks.
    struct Ending {
        std::string sent;
        bool finished = false;
        bool cancelled = false;
    };
    struct Job : RawJob {
        // Each new job adds its own record, and the methods below write to the last one. This
        // holds as long as one job is open at a time.
        explicit Job(WatchedSpooler& owner) : spooler{owner} { spooler.jobs.emplace_back(); }
        void start(const std::string&) override {}
        bool write(std::string_view bytes) override {
            // An empty text is found in every string, so without the first check a spooler with
            // nothing to refuse would refuse all writes. The text must lie within a single write
            // to be found.
            if (!spooler.refused.empty() && bytes.find(spooler.refused) != std::string_view::npos) return false;
            spooler.jobs.back().sent += bytes;
            return true;
        }
        void finish() override { spooler.jobs.back().finished = true; }
        void cancel() override { spooler.jobs.back().cancelled = true; }
        WatchedSpooler& spooler;
    };
    std::unique_ptr<RawJob> open(int) override { return std::make_unique<Job>(*this); }

    std::string refused;
    std::vector<Ending> jobs;
};

struct QueuedPrint : Printing {
    // The same channel 7 as in the client's fixture, but no input is set here, so the print goes
    // to the plugged spooler.
    QueuedPrint() {
        storeLayout(1, "PRINTERPORT = 7");
        storeField(1, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ACIKLAMA", "'1', 'B', 1, 0, 6, 'FATURA'");
        auto ports = builtInLibraries();
        ports.plug<SpoolerPort>(spooler);
        session.emplace(demo, ports);
    }
    // In the order of the prints, so the entries can be matched with the jobs.
    std::vector<std::string> log() { return demo.rows("SELECT HATA FROM DZNBASIMLOG ORDER BY KAYITNO"); }

    std::shared_ptr<WatchedSpooler> spooler = std::make_shared<WatchedSpooler>();
};

TEST_F(QueuedPrint, APrintThatFailsAfterItsFirstPageCancelsItsJobAndOneThatSucceedsEndsItOnce) {
    HalfPrinter printer{1};
    ASSERT_TRUE(printer.DizaynOku());
    EXPECT_TRUE(printer.Bas(14, true, false, TekrarModu::none));
    ASSERT_EQ(spooler->jobs.size(), 1U);
    EXPECT_THAT(spooler->jobs[0].sent, AllOf(HasSubstr("Sayfa 1"), HasSubstr("Sayfa 2")));
    EXPECT_TRUE(spooler->jobs[0].finished);
    EXPECT_FALSE(spooler->jobs[0].cancelled);

    // The second page does not go: the first, which did, never reaches the printer.
    spooler->refused = "Sayfa 2";
    // The channel tells of the refused write by returning false, and Bas passes that on without
    // throwing.
    EXPECT_FALSE(printer.Bas(14, true, false, TekrarModu::none));
    ASSERT_EQ(spooler->jobs.size(), 2U);
    EXPECT_THAT(spooler->jobs[1].sent, HasSubstr("Sayfa 1"));
    EXPECT_FALSE(spooler->jobs[1].finished);
    EXPECT_TRUE(spooler->jobs[1].cancelled);

    // The spooler still refuses the second page, but the error is raised before that page is
    // begun, so it is the error that ends this print.
    printer.failure = "Kağıt bitti";
    EXPECT_THAT([&] { printer.Bas(14, true, false, TekrarModu::none); }, ThrowsMessage<Exception>("Kağıt bitti"));
    ASSERT_EQ(spooler->jobs.size(), 3U);
    EXPECT_FALSE(spooler->jobs[2].finished);
    EXPECT_TRUE(spooler->jobs[2].cancelled);
    // One entry for each print: empty for the success, a fixed text for the write that returned
    // false, and the exception's own words for the third.
    EXPECT_THAT(log(), ElementsAre("", "Dizayn basımı çıktı kanalına yazılamadı.", "Kağıt bitti"));
}

TEST_F(RemotePrint, APrintThatFailsAfterItsFirstPageLeavesTheClientNoRows) {
    // Values that no print gives, so the zeros checked below must have come from
    // GetRCPrintDataInfo.
    RCPrintDataInfo info{.master = -5, .blocks = -5};
    onClientThread([&] {
        const auto input = makeObject<ClientInput>();
        input->values = {"Ali"};
        SetRCPrintInputData(input);
        HalfPrinter printer{1};
        ASSERT_TRUE(printer.DizaynOku());
        // Its first page is more than a block, which the database has before the second page fails.
        printer.firstPage = std::string(12000, 'x');
        printer.failure = "Kağıt bitti";
        EXPECT_THAT([&] { printer.Bas(14, true, false, TekrarModu::none); }, ThrowsMessage<Exception>("Kağıt bitti"));
        info = GetRCPrintDataInfo();
        SetRCPrintInputData({});
    });
    EXPECT_EQ(info.master, 0);
    EXPECT_EQ(info.blocks, 0);
    // The block that had already been stored is gone along with its master row, while the log
    // entry about the failure stays.
    EXPECT_THAT(demo.rows("SELECT COUNT(*) FROM TBLPRINTDATAMASTER"), ElementsAre("0"));
    EXPECT_THAT(demo.rows("SELECT COUNT(*) FROM TBLPRINTDATATRA"), ElementsAre("0"));
    EXPECT_THAT(demo.rows("SELECT HATA FROM DZNBASIMLOG"), ElementsAre("Kağıt bitti"));
}

} // namespace
} // namespace talvoren::test
