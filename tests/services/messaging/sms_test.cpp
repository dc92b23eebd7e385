/*
 * Queues batches of messages in SMSMAS and SMSTRA, hands them to a test SOAP service, and compares
 * the tables with the calls and messages which that service recorded. A send opens a connection,
 * begins a write, passes the messages on in packages and closes the connection. In SMSTRA a
 * message has DURUM 0 while it is undelivered and 1 afterwards. The cases cover failures and
 * retries, a caller's transaction, phone numbers, scheduled sends and the progress window.
 */
#include "core/data/transaction.hpp"
#include "core/services/scrambler.hpp"
#include "platform/base/clock.hpp"
#include "services/messaging/messaging.hpp"
#include "services/messaging/senders.hpp"

#include <fmt/core.h>

#include <set>

namespace talvoren::test {
namespace {

using namespace testing;

struct Sms : Messaging {
    /// The service, with the parameters of the branch set for it.
    void serveBy(const TestServer& service, std::string_view packageSize = "1000") {
        // The service settings are written before open, as the base fixture asks; the branch's
        // parameters follow once the session is there. The package size ends up in MAXMSGCOUNT.
        setting(smsServiceKey, "Adres", service.address("/kavrinsms50/DOZ50service.asmx"));
        setting(smsServiceKey, "Namespace", "http://sms.test/doz50/service");
        setting(smsServiceKey, "Kullanici", "kavrin");
        setting(smsServiceKey, "Sifre", "http-parolasi");
        setting(smsServiceKey, "MusteriNo", "C-42");
        open();
        // The table holds the password scrambled, and the first test expects the service to
        // receive it in plain form.
        const auto password = ScrambleAndEncode("sms-parolasi", ScramblerKeys::current().parameter);
        demo.execute(fmt::format(R"(
            INSERT INTO TBLPRGPRM (SUBE_KODU, PRGID, ANAHTAR, DEGER) VALUES
                (0, 0, 'MAXMSGCOUNT', '{}'), (0, 0, 'DEFAULTPACKAGE', '77'), (0, 0, 'DEFAULTORIGINATOR', 'DEMO'),
                (0, 0, 'SMSUSERNAME', 'demo-sms'), (0, 0, 'PASSWORD', '{}'), (0, 0, 'VENDORCODE', 'V1'))",
                                 packageSize, password));
    }

    /// A batch of `count` messages, numbered from 1.
    static std::unique_ptr<SMSKopru> batchOf(int count, DateTime begin = {}) {
        auto messages = std::make_unique<SMSKopru>(ModuleProgram{}, "REF-1");
        // The same moment is given as begin and end; the default one means that the batch goes at
        // once.
        messages->Hazirla(begin, begin);
        for (int number = 1; number <= count; ++number)
            messages->MesajEkle(fmt::format("Mesaj {}", number), fmt::format("0532 {:07}", number), number,
                                fmt::format("K{}", number), "Ali");
        return messages;
    }
    // The first flag tells that the caller already holds a transaction, and the last that a
    // progress window is to be kept informed. This helper sets neither.
    static void send(const std::unique_ptr<SMSKopru>& messages) { messages->Gonder(false, true, false); }

    static std::vector<std::string> callsOf(const TestServer& service, std::string_view operation) {
        std::vector<std::string> calls;
        for (const auto& line : service.lines("calls.jsonl"))
            if (line.find(fmt::format(R"("operation": "{}")", operation)) != std::string::npos) calls.push_back(line);
        return calls;
    }

    // Each message contributes one SmsContent to its WriteMessage call, so counting that word
    // gives the size of the package.
    static std::vector<int> packageSizes(const TestServer& service) {
        std::vector<int> sizes;
        for (const auto& call : callsOf(service, "WriteMessage")) {
            int count = 0;
            // The next search starts one character further on; from the same place it would find
            // the same match for ever.
            for (auto at = call.find("SmsContent"); at != std::string::npos; at = call.find("SmsContent", at + 1))
                ++count;
            sizes.push_back(count);
        }
        return sizes;
    }
};

TEST_F(Sms, ABatchIsQueuedAndHandedOverInPackages) {
    const TestServer service{"soap_server.py", {"--user", "kavrin", "--password", "http-parolasi"}};
    serveBy(service);
    send(batchOf(2500));

    // 2500 messages with at most 1000 to a package make two full ones and a rest of 500, sent over
    // one connection.
    EXPECT_THAT(packageSizes(service), ElementsAre(1000, 1000, 500));
    EXPECT_THAT(service.lines("calls.jsonl"), Each(HasSubstr(R"("action": "\"http://sms.test/doz50/service/)")));
    EXPECT_THAT(callsOf(service, "OpenConnection"),
                ElementsAre(AllOf(HasSubstr(R"("SmsPackageID": "77")"), HasSubstr(R"("SmsUserName": "demo-sms")"),
                                  HasSubstr(R"("SmsPassword": "sms-parolasi")"), HasSubstr(R"("SmsVendorID": "V1")"),
                                  HasSubstr(R"("KavCustomerID": "C-42")"))));
    EXPECT_THAT(callsOf(service, "BeginWrite"),
                ElementsAre(AllOf(HasSubstr(R"("connectionID": "connection-1")"), HasSubstr(R"("originator": "DEMO")"),
                                  HasSubstr(R"("sendDate": "")"))));
    EXPECT_THAT(callsOf(service, "CloseConnection"), SizeIs(1));
    EXPECT_THAT(service.lines("delivered.jsonl"), SizeIs(2500));

    // A batch that is not scheduled has no GONDERILECEKTARIH; ISNULL turns the null into 0, which
    // SQL Server shows as 1900-01-01.
    EXPECT_EQ(demo.row("SELECT DURUM, TRANSACTIONID, GONDEREN, PACKAGEUSERNAME, REFERANS, LEN(KAVSESSIONID), "
                       "ISNULL(GONDERILECEKTARIH, 0) FROM SMSMAS"),
              "1|transaction-1|DEMO|demo-sms|<MODULNO>-1</MODULNO><PROGNO>-1</PROGNO><REFKOD>REF-1</REFKOD>|36|"
              "1900-01-01");
    EXPECT_EQ(demo.row("SELECT COUNT(*), MIN(DURUM), MAX(DURUM) FROM SMSTRA"), "2500|1|1");
    // Message 7 was given the number 0532 0000007. Its last ten digits are kept and put behind the
    // country code 0090.
    EXPECT_EQ(demo.row("SELECT MESAJ, KOD, ISIM, TELNO, SIRANO FROM SMSTRA WHERE SIRANO = 7"),
              "Mesaj 7|K7|Ali|00905320000007|7");
}

TEST_F(Sms, AFailedPackageLeavesTheQueueUndeliveredAndARetrySendsEachMessageOnce) {
    // The service refuses the second WriteMessage, after it has accepted the first package.
    const TestServer service{"soap_server.py", {"--fail", "WriteMessage:2"}};
    serveBy(service);
    const auto messages = batchOf(2500);
    try {
        send(messages);
        FAIL() << "the batch has gone";
    } catch (const Exception& failure) {
        EXPECT_THAT(failure.what(),
                    AllOf(StartsWith("Mesajlar Kavrin'e iletilemedi."), HasSubstr("WriteMessage failed on purpose")));
    }
    // The connection is closed after a failure too. The accepted first package does not count as
    // delivered: all 2500 messages stay at 0.
    EXPECT_THAT(callsOf(service, "CloseConnection"), SizeIs(1));
    EXPECT_EQ(demo.row("SELECT COUNT(*), MAX(DURUM) FROM SMSTRA"), "2500|0");

    send(messages);
    send(messages); // Nothing is left to send.
    // The failed send made two calls, the second of them refused. The retry starts over with 1000,
    // 1000 and 500, and the third send adds no call.
    EXPECT_THAT(packageSizes(service), ElementsAre(1000, 1000, 1000, 1000, 500));
    const auto delivered = service.lines("delivered.jsonl");
    EXPECT_THAT(delivered, SizeIs(2500));
    // The messages are numbered and so differ from one another; a set as large as the list shows
    // that none arrived twice.
    EXPECT_THAT(std::set(delivered.begin(), delivered.end()), SizeIs(2500));
    // Each attempt leaves its own row in SMSMAS. DURUM is 1 in both, so it does not show there
    // whether the batch got through; the failed one is recognised by its missing TRANSACTIONID and
    // by its messages at 0.
    EXPECT_THAT(demo.rows("SELECT MAS.DURUM, MAS.TRANSACTIONID, COUNT(*), MIN(TRA.DURUM) FROM SMSMAS MAS "
                          "JOIN SMSTRA TRA ON TRA.MASINCKEYNO = MAS.INCKEYNO "
                          "GROUP BY MAS.INCKEYNO, MAS.DURUM, MAS.TRANSACTIONID ORDER BY MAS.INCKEYNO"),
                ElementsAre("1|NULL|2500|0", "1|transaction-2|2500|1"));
}

TEST_F(Sms, InTheCallersTransactionTheQueueIsTheCallers) {
    const TestServer service{"soap_server.py", {}};
    serveBy(service);
    {
        Transaction callers{sessionConnection()};
        batchOf(3)->Gonder(true, true, false);
        // The service takes no part in the database transaction: the messages are out before the
        // caller has decided. Leaving the block without a commit then rolls back the queue's rows,
        // as the count of 0 shows.
        EXPECT_THAT(service.lines("delivered.jsonl"), SizeIs(3));
    }
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM SMSTRA"), "0");
    {
        Transaction callers{sessionConnection()};
        batchOf(2)->Gonder(true, true, false);
        callers.commit();
    }
    EXPECT_EQ(demo.row("SELECT COUNT(*), MIN(DURUM) FROM SMSTRA"), "2|1");
}

TEST_F(Sms, NumbersKeepTheirLastTenDigits) {
    const TestServer service{"soap_server.py", {}};
    serveBy(service);
    // A batch of none is prepared and still empty, ready for the messages added by hand.
    const auto messages = batchOf(0);
    int number = 0;
    // Characters other than digits are dropped first. The first number has 12 digits and loses its
    // 90, the third has 11 and loses its 0, and the second has just 7 and is kept without padding.
    for (const auto* phone : {"+90 532 123 45 67", "1234567", "0 (532) 765-43-21 "})
        messages->MesajEkle("Merhaba", phone, ++number, "", "");
    // A message without a text and one without a number are left out of the queue, so three rows
    // remain of five.
    messages->MesajEkle("", "5321234567", ++number, "", "");
    messages->MesajEkle("Boş numara", "", ++number, "", "");
    send(messages);
    EXPECT_THAT(demo.rows("SELECT TELNO FROM SMSTRA ORDER BY SIRANO"),
                ElementsAre("00905321234567", "00901234567", "00905327654321"));
}

TEST_F(Sms, APackageSizeThatIsNotPositiveIsAThousand) {
    const TestServer service{"soap_server.py", {}};
    serveBy(service, "0");
    // The size of 0 is replaced by 1000, so 1001 messages need a second package for the last one.
    send(batchOf(1001));
    EXPECT_THAT(packageSizes(service), ElementsAre(1000, 1));
}

TEST_F(Sms, ABeginLaterThanTodayIsScheduled) {
    const TestServer service{"soap_server.py", {}};
    serveBy(service);
    // The clock stands at 10:00. A begin at midnight of that day has passed, so the batch goes at
    // once with an empty sendDate; 15:00 is still to come and is scheduled, although the day is
    // the same.
    const FixedClock clock{DateTime::of(2026, 6, 15, {10, 0})};
    send(batchOf(1, DateTime::of(2026, 6, 15)));
    send(batchOf(1, DateTime::of(2026, 6, 15, {15, 0})));
    EXPECT_THAT(callsOf(service, "BeginWrite"),
                ElementsAre(HasSubstr(R"("sendDate": "")"), HasSubstr(R"("sendDate": "2026-06-15T15:00:00")")));
    EXPECT_THAT(demo.rows("SELECT GONDERILECEKTARIH, SONTARIH FROM SMSMAS ORDER BY INCKEYNO"),
                ElementsAre("NULL|NULL", "2026-06-15 15:00:00|2026-06-15 15:00:00"));
}

TEST_F(Sms, AFaultThatEchoesThePasswordIsToldWithoutIt) {
    // The service fails the first BeginWrite and repeats the login in its fault, which brings the
    // password into the text that the error is made from.
    const TestServer service{"soap_server.py", {"--fail", "BeginWrite:1", "--echo-login"}};
    serveBy(service);
    try {
        send(batchOf(1));
        FAIL() << "the batch has gone";
    } catch (const Exception& failure) {
        // The reason given by the service is kept; the password alone has to go.
        EXPECT_THAT(failure.what(), AllOf(HasSubstr("BeginWrite failed on purpose"), Not(HasSubstr("sms-parolasi"))));
    }
    EXPECT_THAT(log(), Not(HasSubstr("sms-parolasi")));
}

TEST_F(Sms, WithoutAServiceTheQueueIsKeptAndTheErrorSaysWhy) {
    open();
    // The queue is written before the missing address stops the send, so both messages are still
    // there with DURUM 0.
    EXPECT_THAT([] { send(batchOf(2)); }, ThrowsMessage<Exception>(HasSubstr("SMS servisinin adresi tanımlı değil")));
    EXPECT_EQ(demo.row("SELECT COUNT(*), MAX(DURUM) FROM SMSTRA"), "2|0");
}

TEST_F(Sms, ANoticeGoesToEachNumberOfTheList) {
    const TestServer service{"soap_server.py", {}};
    serveBy(service);
    // The empty entry between the two separators is skipped, and the TAB in the text arrives as a
    // blank.
    EXPECT_TRUE(SMSGonder("5321112233;;0532 444 55 66", "Fatura\tkesildi", "F-1", "M001", "Ali", false));
    EXPECT_THAT(service.lines("delivered.jsonl"),
                ElementsAre(HasSubstr(R"("SmsContent": "Fatura kesildi", "CountryCode": "0090", )"
                                      R"("PhoneNumber": "5321112233")"),
                            HasSubstr(R"("PhoneNumber": "5324445566")")));
    // A notice goes straight to the service and leaves no batch behind in the queue tables.
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM SMSMAS"), "0");
    (*session)->SMSAcik = false;
    EXPECT_FALSE(SMSGonder("5321112233", "Metin", "F-1", "M001", "Ali", false));
    EXPECT_FALSE(SMSGonder("", "Metin", "F-1", "M001", "Ali", false));
}

// Records what a progress window would be told, in order, so that a test can compare the whole
// sequence.
struct Window : SmsProgressPort {
    void open(int total) override { shown.push_back("open " + std::to_string(total)); }
    void SMSGonderimDurumu(int sent, int total) override { shown.push_back(SmsProgressText(sent, total)); }
    void close() noexcept override { shown.emplace_back("close"); }
    std::vector<std::string> shown;
};

TEST_F(Sms, OnlyAWindowIsToldHowFarTheSendHasGot) {
    const TestServer service{"soap_server.py", {}};
    const auto window = std::make_shared<Window>();
    serveBy(service);
    auto ports = messagingPorts();
    ports.plug<SmsProgressPort>(window);
    // The window comes in with the ports of a session, so a second session is started on the same
    // company. The test keeps its own share of the window to read it afterwards.
    const TestSession withWindow{demo, std::move(ports)};

    // The window is plugged in, but the last flag is off, so it must not even be opened.
    batchOf(2500)->Gonder(false, false, false);
    EXPECT_THAT(window->shown, IsEmpty());
    batchOf(2500)->Gonder(false, false, true);
    // Progress is told after each package with the running total: 1000, 2000 and then 2500.
    EXPECT_THAT(window->shown,
                ElementsAre("open 2500", "Mesaj(lar) gönderiliyor...  1000/2500",
                            "Mesaj(lar) gönderiliyor...  2000/2500", "Mesaj(lar) gönderiliyor...  2500/2500", "close"));
}

} // namespace
} // namespace talvoren::test
