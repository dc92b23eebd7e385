#include "platform/base/errors.hpp"
#include "printing.hpp"
#include "printing/channel/device_record.hpp"
#include "printing/channel/draft_print.hpp"
#include "support/temporary_folder.hpp"

namespace talvoren::test {
namespace {

using namespace testing;

constexpr std::size_t initialisationAt = 25;
constexpr std::size_t doubleWidthOnAt = 558;
constexpr std::size_t doubleWidthOffAt = 599;

struct Channels : Printing {
    Channels() {
        demo.setSetting(portsKey, "LPT1", (demo.home() / "lpt1.prn").string());
        std::filesystem::create_directories(demo.home() / "Ortak");
        std::ofstream{demo.home() / "Ortak" / "Yazici.Dat", std::ios::binary}
            << printerDefinition("AA", 'D', {{initialisationAt, "A"}}) +
                   printerDefinition("BB", 'x', {{initialisationAt, "B"}}) +
                   printerDefinition("CC", 'd',
                                     {{initialisationAt, "C"}, {doubleWidthOnAt, "<W"}, {doubleWidthOffAt, "W>"}});
        open();
    }

    std::string lpt1() const { return file(demo.home() / "lpt1.prn"); }
};

TEST_F(Channels, AnUnknownPrinterCodeTakesTheLastDefinition) {
    for (const auto& [code, initialisation, pageLength] : {
             std::tuple{"bb", "B", false},
             std::tuple{"ZZ", "C", true},
             std::tuple{"CC", "C", true},
             std::tuple{"aa", "A", true},
         }) {
        const auto controls = YaziciTanimiOku(demo.home() / "Ortak" / "Yazici.Dat", code);
        EXPECT_EQ(controls.initialisation, initialisation) << code;
        EXPECT_EQ(controls.pageLength, pageLength) << code;
    }
    EXPECT_THAT([this] { YaziciTanimiOku(demo.home() / "Yazici.Dat", "AA"); },
                ThrowsMessage<EKavrinWarning>(HasSubstr("Yazici.Dat dosyası okunamadı")));
}

TEST_F(Channels, ARowGoesToItsPortWithTheStylesOfItsPrinter) {
    {
        TKavPrinter channel{"CC", false, 1, "", -1, 1};
        int column = 4;
        const std::array items{
            TKavPrinter::KolonDoldur(10, 4, false, BasimStili::doubleWidth, "ABCDEFG"),
            TKavPrinter::KolonDoldur(14, 5, true, BasimStili::normal, "Ğü"),
        };
        ASSERT_TRUE(channel.SayfaBasla(1));
        ASSERT_TRUE(channel.SatirYaz({}, column, items));
        EXPECT_EQ(column, 19);
        ASSERT_TRUE(channel.SatirAtla(1));
    }
    // The gap of six, the cut double-width item, the right-aligned one in code page 857.
    EXPECT_EQ(lpt1(), std::string{"C"} + "      <WABCDW>   \xa6\x81");
}

TEST_F(Channels, TheBuiltInControlsAreThoseOfAnEscPPrinter) {
    {
        TKavPrinter channel{"", false, 1, "", -1, 1};
        int column = 0;
        const std::array items{TKavPrinter::KolonDoldur(0, 17, false, BasimStili::condensed, "x"),
                               TKavPrinter::KolonDoldur(10, 2, false, BasimStili::boldItalic, "ab")};
        ASSERT_TRUE(channel.SayfaBasla(1));
        ASSERT_TRUE(channel.SatirYaz({}, column, items));
        EXPECT_EQ(column, 12); // The condensed item took 10 columns.
        ASSERT_TRUE(channel.SayfaBitir());
        EXPECT_TRUE(channel.controls().pageLength);
    }
    EXPECT_EQ(lpt1(), "\x12\x1b\x43\x42"          // initialisation
                      "\x0fx                \x12" // condensed, padded to 17
                      "\x1b\x45\x1b\x34"          // bold, then italic
                      "ab"                        //
                      "\x1b\x46\x1b\x35"          // their ends
                      "\x0c\x12\x1b\x43\x42");    // form feed and initialisation
}

TEST_F(Channels, AStreamKeepsTextAndDropsGapBlanksWithoutControls) {
    TKavPrinter channel{"AA", false, 1, "", -1, 9};
    int column = 1;
    const std::array items{TKavPrinter::KolonDoldur(5, 4, false, BasimStili::normal, "ab"),
                           TKavPrinter::KolonDoldur(9, 3, false, BasimStili::normal, "  ")};
    ASSERT_TRUE(channel.SatirYaz({}, column, items));
    EXPECT_EQ(channel.stream(), "ab  ");
    EXPECT_TRUE(channel.AkisMi());
}

TEST_F(Channels, AChannelAboveTenIsRefusedAndWordTakesNoText) {
    EXPECT_THAT([] { TKavPrinter(std::string_view{}, false, 1, "", -1, 11); },
                ThrowsMessage<Exception>(HasSubstr("11")));
    TKavPrinter word{"", false, 1, "", -1, 10};
    EXPECT_FALSE(word.Yaz("x"));
}

TEST_F(Channels, APortThatCannotBeOpenedNamesItself) {
    demo.setSetting(portsKey, "COM1", (demo.home() / "no" / "such" / "port").string());
    session.reset();
    open();
    EXPECT_THAT([] { TKavPrinter(std::string_view{}, false, 1, "", -1, 3); },
                ThrowsMessage<Exception>(StartsWith("COM1\r\n")));
}

TEST_F(Channels, TheFileChannelAndTheGraphicPrintNeverWriteThroughALink) {
    const TemporaryFolder folder;
    const TemporaryFolder outside;
    const auto& program = folder.path();
    (*session)->ProgramDizini = program.string() + "/";
    for (const auto* name : {"KAVPRN.DAT", "KAVPRN.PDF"})
        std::filesystem::create_symlink(outside.path() / name, program / name);
    EXPECT_THAT([] { TKavPrinter(std::string_view{}, false, 1, "", -1, 5); },
                ThrowsMessage<Exception>(HasSubstr("KAVPRN.DAT is a link")));
    {
        TKavPrinter channel{"", false, 1, "Fatura", -1, 8};
        int column = 0;
        ASSERT_TRUE(channel.SayfaBasla(1));
        const std::array items{TKavPrinter::KolonDoldur(1, 3, false, BasimStili::normal, "abc")};
        ASSERT_TRUE(channel.SatirYaz({}, column, items));
        channel.BelgeBitir();
    }
    EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
    EXPECT_EQ(std::filesystem::symlink_status(program / "KAVPRN.PDF").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(Channels, GraphicPrintingRecordsThePageModel) {
    TKavPrinter channel{"", false, 1, "Fatura", -1, 8, {.SatirAralik = 5, .CondenseFontBuyukluk = 8}};
    int column = 0;
    const std::array items{TKavPrinter::KolonDoldur(10, 3, false, BasimStili::condensedBold, "abcd")};
    ASSERT_TRUE(channel.SayfaBasla(1));
    ASSERT_TRUE(channel.SatirAtla(2));
    ASSERT_TRUE(channel.SatirYaz({}, column, items));
    ASSERT_TRUE(channel.SayfaAt());
    const auto& pages = channel.pages();
    ASSERT_THAT(pages.pages, SizeIs(2));
    ASSERT_THAT(pages.pages[0].operations, SizeIs(1));
    const auto& text = std::get<page::Text>(pages.pages[0].operations[0]);
    EXPECT_EQ(text.text, "abc");
    EXPECT_DOUBLE_EQ(text.y, 10 + pages.metrics.top);
    EXPECT_DOUBLE_EQ(text.x, 10 * page::characterWidth(page::Font{.points = 12}) + pages.metrics.left);
    EXPECT_EQ(text.font, (page::Font{.points = 8, .bold = true}));
}

/// A queue that keeps what it was sent, and refuses writes after `failAfter` of them.
struct RecordedJob : RawJob {
    struct Log {
        std::string sent;
        int finished = 0;
        int cancelled = 0;
        int failAfter = 1000;
    };
    explicit RecordedJob(Log& into) : log{into} {}
    void start(const std::string&) override {}
    bool write(std::string_view bytes) override {
        if (log.failAfter-- <= 0) return false;
        log.sent += bytes;
        return true;
    }
    void finish() override { ++log.finished; }
    void cancel() override { ++log.cancelled; }
    Log& log;
};

struct RecordingSpooler : SpoolerPort {
    std::unique_ptr<RawJob> open(int printerIndex) override {
        chosen = printerIndex;
        return std::make_unique<RecordedJob>(log);
    }
    RecordedJob::Log log;
    int chosen = 0;
};

TEST_F(Channels, ThePrintQueueGetsEachPageForEveryCopy) {
    auto ports = builtInLibraries();
    const auto spooler = std::make_shared<RecordingSpooler>();
    ports.plug<SpoolerPort>(spooler);
    session.reset();
    session.emplace(demo, ports);
    {
        TKavPrinter channel{"AA", false, 2, "Fatura", 3, 7};
        int column = 0;
        const std::array items{TKavPrinter::KolonDoldur(0, 2, false, BasimStili::normal, "ab")};
        ASSERT_TRUE(channel.SayfaBasla(1));
        ASSERT_TRUE(channel.SatirYaz({}, column, items));
        ASSERT_TRUE(channel.SayfaBitir());
        channel.BelgeBitir();
    }
    EXPECT_EQ(spooler->chosen, 3);
    // The printer AA has no strings but its initialisation, which the first copy of the page holds too.
    EXPECT_EQ(spooler->log.sent, "AabAabA");
    EXPECT_EQ(spooler->log.finished, 1);
}

TEST(DraftPrint, EachPageGoesAsOftenAsThereAreCopiesAndTheJobEndsOnce) {
    RecordedJob::Log log;
    {
        TDraftPrint printer{std::make_unique<RecordedJob>(log), 2};
        printer.StartDocument("x");
        EXPECT_TRUE(printer.Write("one"));
        EXPECT_TRUE(printer.EndPage(true));
        EXPECT_TRUE(printer.Write("two"));
        EXPECT_TRUE(printer.EndPage(false));
        printer.EndDocument();
    }
    EXPECT_EQ(log.sent, "one\x0cone\x0ctwotwo");
    EXPECT_EQ(log.finished, 1);
}

TEST(DraftPrint, AFailedCopyFailsThePageAndAnAbortedJobIsNeverEnded) {
    RecordedJob::Log log{.failAfter = 1};
    {
        TDraftPrint printer{std::make_unique<RecordedJob>(log), 3};
        printer.StartDocument("x");
        EXPECT_TRUE(printer.Write("one"));
        EXPECT_FALSE(printer.EndPage(false));
        printer.Abort();
        EXPECT_FALSE(printer.Write("late"));
    }
    EXPECT_EQ(log.sent, "one");
    EXPECT_EQ(log.cancelled, 1);
    EXPECT_EQ(log.finished, 0);
}

TEST(PrinterDevice, ItsRecordIs156BytesAndReadsBack) {
    // 70 letters of two bytes: the name stops at 63 bytes, on a whole letter.
    std::string name;
    for (int letter = 0; letter < 70; ++letter) name += "Ş";
    const PrinterDevice device{.queue = name, .copies = 300, .landscape = true, .paper = "iso_a4_210x297mm"};
    const auto record = device.record();
    ASSERT_EQ(record.size(), 156U);
    EXPECT_EQ(record[64], 300 % 256);
    EXPECT_EQ(record[65], 300 / 256);
    const auto back = PrinterDevice::read(record);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->queue.size(), 62U);
    EXPECT_EQ(back->queue, name.substr(0, 62));
    EXPECT_EQ(back->copies, 300);
    EXPECT_TRUE(back->landscape);
    EXPECT_EQ(back->paper, "iso_a4_210x297mm");
    EXPECT_FALSE(PrinterDevice::read(std::vector<std::uint8_t>(156, 0))) << "no queue";
    EXPECT_FALSE(PrinterDevice::read(std::vector<std::uint8_t>(155, 'A')));
}

} // namespace
} // namespace talvoren::test
