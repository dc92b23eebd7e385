/*
 * Drives KantarOku against a simulated serial device and checks on its own how a scale row becomes
 * termios settings. The fixture stores one row, K1, and the settings that tie its port number to
 * the simulated device. A test then changes the row, tells the scale what to play and reads.
 * Messages for the user land in a recording prompt port, whose prepared answers steer the
 * confirmation.
 */
#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/ports.hpp"
#include "services/scale/weighbridge.hpp"
#include "support/company/test_session.hpp"
#include "support/servers/simulated_scale.hpp"

#include <asm-generic/ioctls.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <termios.h>
#include <unistd.h>

namespace talvoren::test {
namespace {

using namespace testing;
using namespace std::chrono_literals;

/// Answers the questions in turn and records them.
struct Answers : PromptPort {
    MessageAnswer ShowKavMesaj(const std::string& text, MessageKind kind) override {
        asked.push_back(text);
        // Only a question uses up a prepared answer. Other messages, and questions asked after the
        // list has run out, get ok, but their text is recorded all the same.
        if (kind != MessageKind::question || given.empty()) return MessageAnswer::ok;
        const auto answer = given.front();
        given.erase(given.begin());
        return answer;
    }
    std::vector<MessageAnswer> given;
    std::vector<std::string> asked;
};

struct Weighbridge : testing::Test {
    Weighbridge() {
        demo.setSetting(weighbridgeKey, "COM3", scale.device());
        // A row with COMPORT = 4 is led to this path, so that opening the port fails.
        demo.setSetting(weighbridgeKey, "COM4", "/dev/talvoren-no-such-port");
        demo.setSetting(weighbridgeKey, "EnUzunOkuma", std::int64_t{700});
        demo.execute(R"(
            INSERT INTO KANTPRM (KANTARKOD, SCRIPTSAYIOKU, COMPORT, BPS, C_YEDEK2, S_YEDEK1, b_yedek1, l_yedek1)
                VALUES ('K1', 'H', 3, 9600, 'E', 'H', 7, 0))");
        auto ports = builtInLibraries();
        // The fixture keeps its share of the answers, so a test can still fill and inspect them
        // after the ports have moved into the session.
        ports.plug<PromptPort>(answers);
        session.emplace(demo, std::move(ports));
        (*session)->CustomPrm.Add("KANTAR", "GONDER", "P");
    }
    // The assignments go into the SQL as they stand, so text values must bring their own quotes.
    void change(std::string_view assignments) {
        demo.execute("UPDATE KANTPRM SET " + std::string{assignments} + " WHERE KANTARKOD = 'K1'");
    }

    // Members are destroyed in reverse order, so the session ends before the company and the scale
    // that it works on.
    TestCompany demo;
    SimulatedScale scale;
    std::shared_ptr<Answers> answers = std::make_shared<Answers>();
    std::optional<TestSession> session;
};

TEST_F(Weighbridge, ADirectReadingIsCutAtItsPositionAndFiltered) {
    scale.play(SimulatedScale::Mode::onRequest, "ST,GS,+  1234.5kg\r\n");
    EXPECT_EQ(KantarOku(false, "K1", false, 0), "1234.5");
    // The byte that reaches the scale is the P that the fixture added under KANTAR and GONDER.
    EXPECT_EQ(scale.request(), 'P');
}

TEST_F(Weighbridge, ThePortOpensAtTheConfiguredRate) {
    change("BPS = 19200, stopbit = 2");
    scale.play(SimulatedScale::Mode::onRequest, "ST,GS,+      10kg");
    EXPECT_EQ(KantarOku(false, "K1", false, 0), "10");
    const auto mode = scale.settings();
    EXPECT_EQ(::cfgetospeed(&mode), B19200);
    EXPECT_EQ(mode.c_cflag & CSTOPB, CSTOPB);
}

TEST_F(Weighbridge, TheRowChoosesTheFrame) {
    struct Case {
        KantarAyari row;
        speed_t rate;
        tcflag_t frame;
    };
    // The last case has no usable value: 1234, 9, 0 and M fall back to 9600, 8 data bits, one stop
    // bit and no parity, and applyFrame still returns true. Parity may be a word or a letter, in
    // either case.
    for (const auto& [row, rate, frame] : {
             Case{{.BPS = 19200, .databit = 7, .stopbit = 2, .parity = "even"}, B19200, CS7 | PARENB | CSTOPB},
             Case{{.BPS = 38400, .databit = 8, .stopbit = 1, .parity = "o"}, B38400, CS8 | PARENB | PARODD},
             Case{{.BPS = 110, .databit = 8, .stopbit = 1, .parity = "N"}, B110, CS8},
             Case{{.BPS = 1234, .databit = 9, .stopbit = 0, .parity = "M"}, B9600, CS8},
         }) {
        termios mode{};
        EXPECT_TRUE(applyFrame(mode, row.serial())) << row.BPS;
        EXPECT_EQ(::cfgetospeed(&mode), rate) << row.BPS;
        // The mask covers the whole frame, so a flag that is set without being wanted fails the
        // case too.
        EXPECT_EQ(mode.c_cflag & (CSIZE | PARENB | PARODD | CSTOPB), frame) << row.BPS;
        EXPECT_EQ(mode.c_cflag & CRTSCTS, 0U);
        EXPECT_EQ(mode.c_iflag & (IXON | IXOFF), 0U);
    }
    termios mode{};
    // Unlike 1234, which quietly becomes 9600, 14400 is refused here, which tells the caller that
    // the rate has to be set another way.
    EXPECT_FALSE(applyFrame(mode, KantarAyari{.BPS = 14400}.serial()));
}

TEST_F(Weighbridge, ARateThatTermiosLacksIsSetExactly) {
    change("BPS = 14400");
    scale.play(SimulatedScale::Mode::onRequest, "ST,GS,+       7kg");
    // The port stays open while a second handle on the same device reads back the rate that it
    // set.
    SerialPort port{scale.device(), KantarAyari{.BPS = 14400}.serial()};
    const int handle = ::open(scale.device().c_str(), O_RDWR | O_NOCTTY);
    EXPECT_EQ(currentRate(handle), 14400);
    ::close(handle);
}

TEST_F(Weighbridge, AScaleThatNeverPausesOrNeverSpeaksEndsInAClearError) {
    scale.play(SimulatedScale::Mode::endless, "ST,GS,+  1234.5kg\r\n");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_THAT([] { KantarOku(false, "K1", false, 0); },
                ThrowsMessage<EKantar>(HasSubstr("Kantar okuma süresi içinde değer tamamlanmadı.")));
    // Data keeps coming, so the reading can end only by its own time limit.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);

    SimulatedScale silent;
    demo.setSetting(weighbridgeKey, "COM3", silent.device());
    // The old session is ended before the new one opens. This one has no recording prompt port,
    // which the reading below, made without a user interface, does not need.
    session.emplace(demo, builtInLibraries());
    silent.play(SimulatedScale::Mode::silent, {});
    EXPECT_THAT([] { KantarOku(false, "K1", false, 0); }, ThrowsMessage<EKantar>(HasSubstr("Kantardan veri gelmedi.")));
}

TEST_F(Weighbridge, APortThatCannotBeOpenedRaisesRatherThanReadsItsError) {
    change("COMPORT = 4");
    EXPECT_THAT([] { KantarOku(false, "K1", false, 0); },
                ThrowsMessage<Exception>(
                    AllOf(StartsWith("İletişim portu açılamadı.\r\n"), HasSubstr("/dev/talvoren-no-such-port"))));
    // The collecting read opens the port by the same rule: failure raises and is not taken for a
    // reading.
    change("S_YEDEK1 = 'E'");
    EXPECT_THAT([] { KantarOku(false, "K1", false, 100); },
                ThrowsMessage<Exception>(StartsWith("İletişim portu açılamadı.")));
}

TEST_F(Weighbridge, TheCollectingReadListensForItsTimeAndStartsAtTheMarker) {
    // The position counts from the marker: 4 lies just past the three letters of NET, so the
    // 1500.0 in front of it never gets into the result.
    change("S_YEDEK1 = 'E', S_YEDEK2 = 'NET', b_yedek1 = 4, l_yedek1 = 9, f_yedek1 = 20");
    scale.play(SimulatedScale::Mode::onRequest, "\x02GROSS 1500.0 NET 1234.5 kg\x03");
    EXPECT_EQ(KantarOku(false, "K1", false, 400), "1234.5");
    EXPECT_EQ(scale.request(), 'P');
}

TEST_F(Weighbridge, AScriptCanReadTheWeight) {
    // The script computes 1300 - 66 and returns "Net: 1234 kg", from which the filter keeps 1234.
    // COMPORT = 0 does no harm here, as a script needs no port.
    change("SCRIPTSAYIOKU = 'E', COMPORT = 0, b_yedek1 = 0, "
           "SCRIPTCODE = 'Dim brut<br>brut = 1300<br>GeriDegerDondur = \"Net: \" & (brut - 66) & \" kg\"'");
    EXPECT_EQ(KantarOku(false, "K1", false, 0), "1234");
}

TEST_F(Weighbridge, AnUnknownOrPortlessScaleIsRaisedWithoutAndShownWithAUserInterface) {
    EXPECT_THAT([] { KantarOku(false, "K9", false, 0); }, ThrowsMessage<EKantar>(Eq("Kantar kodu tanımlı değil.")));
    EXPECT_EQ(KantarOku(true, "K9", false, 0), "0");
    change("COMPORT = 0");
    EXPECT_THAT([] { KantarOku(false, "K1", false, 0); },
                ThrowsMessage<EKantar>(Eq("Kantarın iletişim portu tanımlı değil.")));
    // Only the call with a user interface showed a message; the two that raised showed none.
    EXPECT_THAT(answers->asked, ElementsAre("Kantar kodu tanımlı değil."));
}

TEST_F(Weighbridge, TheUserConfirmsTheReadingOrHasItReadAgain) {
    scale.play(SimulatedScale::Mode::everyRequest, "ST,GS,+  1234.5kg");
    // The no makes KantarOku request a second reading, hence the mode that replies to every
    // request and the same question recorded twice.
    answers->given = {MessageAnswer::no, MessageAnswer::yes};
    EXPECT_EQ(KantarOku(true, "K1", false, 0), "1234.5");
    EXPECT_THAT(answers->asked, ElementsAre("Kantardan okunan değer:1234.5\r\nBu değer kabul edilsin mi?",
                                            "Kantardan okunan değer:1234.5\r\nBu değer kabul edilsin mi?"));
    // Cancelling gives "0", the same result as an unknown scale shown to the user.
    answers->given = {MessageAnswer::cancel};
    EXPECT_EQ(KantarOku(true, "K1", false, 0), "0");
}

TEST_F(Weighbridge, TheTestWindowIsALibraryOfItsOwn) {
    change("S_YEDEK1 = 'E'");
    // With a user interface, S_YEDEK1 = 'E' calls for a library that the fixture does not plug in.
    // Without one, the same row is read directly.
    EXPECT_THROW(KantarOku(true, "K1", false, 0), EMissingLibrary);
}

} // namespace
} // namespace talvoren::test
