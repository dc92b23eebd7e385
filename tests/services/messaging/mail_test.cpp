/*
 * Sends mails and reads back what came out, either from a test SMTP server, which keeps a mail as
 * 1.eml and its envelope as 1.json, or from the outbox folder that is used when no server is set.
 * A test first writes its settings and then calls open to start the session. The cases cover
 * headers and encodings, TLS and login, HTML pages, mails that are refused or not sent, the
 * permissions of the outbox, and the summary of a batch.
 */
#include "platform/base/files.hpp"
#include "services/messaging/html_mail.hpp"
#include "services/messaging/mail_server.hpp"
#include "services/messaging/messaging.hpp"
#include "services/messaging/messenger.hpp"
#include "services/messaging/mime.hpp"
#include "services/messaging/recipients.hpp"
#include "services/messaging/senders.hpp"
#include "support/temporary_folder.hpp"

#include <sys/stat.h>

#include <fstream>

namespace talvoren::test {
namespace {

using namespace testing;
using namespace std::literals;

constexpr std::string_view key = MailServer::settingsKey;

struct Mail : Messaging {
    Mail() {
        // User 1 is the sender in these tests, so this name and address are what the From header
        // must show.
        demo.execute("UPDATE TBLKULLANP SET EMAIL = 'admin@demo.test', ISIM_SOYAD = 'Ayşe Yönetici' "
                     "WHERE KULLANICI_NO = 1");
    }
    // Sets up a login over a connection without TLS. The settings must be in place before open,
    // and a test that changes one later has to open again.
    void serveBy(const TestServer& server, std::string_view password = "gizli-parola") {
        setting(key, "Sunucu", "127.0.0.1");
        setting(key, "Port", std::int64_t{server.port()});
        setting(key, "Guvenlik", "yok");
        setting(key, "Kullanici", "mailer");
        setting(key, "Sifre", std::string{password});
        open();
    }
    static std::string fileWith(const std::filesystem::path& file, std::string_view content) {
        // Binary mode keeps the line breaks and bytes as given. The stream is a temporary, so the
        // file is closed and complete before its path is returned.
        std::ofstream{file, std::ios::binary} << content;
        return file.string();
    }
};

TEST_F(Mail, GoesToTheServerWithItsCopiesAndAttachment) {
    const TestServer smtp{"smtp_server.py", {"--user", "mailer", "--password", "gizli-parola"}};
    serveBy(smtp);
    const auto file = fileWith(demo.home() / "fatura.txt", "Fatura 000000000000001\r\nToplam: 1.234,50");

    // The body holds a NUL, so it is a string literal with the s suffix; an ordinary literal would
    // be cut off there.
    ASSERT_TRUE(EPostaGonder("alici@musteri.test; ikinci@musteri.test", "muhasebe@demo.test", "Fatura şöyle", file,
                             "Tutar:\t100\0TL\r\nSatır iki"s, true, true));

    // The envelope lists the copy's address next to the two recipients, whereas the headers below
    // keep To and Cc apart.
    EXPECT_THAT(smtp.text("1.json"), AllOf(HasSubstr(R"("from": "<admin@demo.test>")"),
                                           HasSubstr(R"("to": ["<alici@musteri.test>", "<ikinci@musteri.test>", )"
                                                     R"("<muhasebe@demo.test>"])"),
                                           HasSubstr(R"("login": "mailer")")));
    const auto mail = smtp.text("1.eml");
    // The sender's name and the subject hold Turkish letters and travel as encoded words. The body
    // is quoted-printable, where ı becomes its two UTF-8 bytes, C4 and B1.
    EXPECT_THAT(mail,
                AllOf(HasSubstr("From: =?UTF-8?B?QXnFn2UgWcO2bmV0aWNp?= <admin@demo.test>\r\n"),
                      HasSubstr("To: alici@musteri.test, ikinci@musteri.test\r\n"),
                      HasSubstr("Cc: muhasebe@demo.test\r\n"), HasSubstr("Subject: =?UTF-8?B?RmF0dXJhIMWfw7Z5bGU=?="),
                      HasSubstr("Content-Type: multipart/mixed"), HasSubstr("Content-Type: text/plain; charset=UTF-8"),
                      // The TAB and the NUL are blanks; the line break stays.
                      HasSubstr("Tutar: 100 TL\r\nSat=C4=B1r iki"),
                      HasSubstr(R"(Content-Disposition: attachment; filename="fatura.txt")"),
                      HasSubstr("RmF0dXJhIDAwMDAwMDAwMDAwMDAwMQ0KVG9wbGFtOiAxLjIzNCw1MA==")));
}

TEST_F(Mail, StartTlsIsRequiredAndTheServersCertificateChecked) {
    const auto privateKey = (demo.home() / "server.key").string();
    const auto certificate = (demo.home() / "server.pem").string();
    // The certificate is signed by its own key, so the client can accept it only through the
    // SertifikaDosyasi setting below. The client connects by IP address, hence the subjectAltName
    // of that type.
    ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                           "-addext subjectAltName=IP:127.0.0.1 -keyout " +
                           privateKey + " -out " + certificate + " 2>/dev/null")
                              .c_str()),
              0);
    const TestServer smtp{
        "smtp_server.py",
        {"--user", "mailer", "--password", "gizli-parola", "--certificate", certificate, "--key", privateKey}};
    const TestServer plain{"smtp_server.py", {}};
    // Guvenlik is not set in this test, so it runs on the default, which insists on TLS.
    setting(key, "Sunucu", "127.0.0.1");
    setting(key, "Port", std::int64_t{smtp.port()});
    setting(key, "Kullanici", "mailer");
    setting(key, "Sifre", "gizli-parola");
    setting(key, "SertifikaDosyasi", certificate);
    open();
    ASSERT_TRUE(EPostaGonder("alici@musteri.test", "", "Konu", "", "Gizli metin", true, true));
    EXPECT_THAT(smtp.text("1.json"), HasSubstr(R"("tls": true)"));

    // A server that cannot start TLS gets neither the password nor the mail.
    setting(key, "Port", std::int64_t{plain.port()});
    // The session is started again to take up the new port. The second server was given no
    // certificate, so the send must end in an exception.
    open();
    EXPECT_THROW(EPostaGonder("alici@musteri.test", "", "Konu", "", "Gizli metin", true, true), Exception);
    EXPECT_FALSE(std::filesystem::exists(plain.folder() / "1.eml"));
}

TEST_F(Mail, AnHtmlBodyIsSentAsHtml) {
    const TestServer smtp{"smtp_server.py", {"--user", "mailer", "--password", "gizli-parola"}};
    serveBy(smtp);
    THTML page;
    page.AddHeader("Çek İptali");
    // With true as its second argument, the text is searched for web addresses: the one here
    // becomes a link and gets the http prefix that it lacks.
    page.AddText("Ayrıntı için www.demo.test adresine bakın", true);
    page.AddFooter();
    ASSERT_TRUE(page.Send("alici@musteri.test", "", "Çek İptali", ""));
    const auto mail = smtp.text("1.eml");
    EXPECT_THAT(mail, HasSubstr("Content-Type: text/html; charset=UTF-8"));
    // Decoding starts at the first blank line, which leaves out the headers of the mail.
    EXPECT_THAT(unquoted(mail.substr(mail.find("\r\n\r\n"))),
                AllOf(HasSubstr("<TITLE>Çek İptali</TITLE>\r\n"),
                      HasSubstr(R"(için <A href="http://www.demo.test">www.demo.test</A>  adresine)")));
}

TEST_F(Mail, AFailedLoginNamesTheServerButNeverThePassword) {
    const TestServer smtp{"smtp_server.py", {"--user", "mailer", "--password", "another-one"}};
    // The server expects a different password, so the login is bound to fail.
    serveBy(smtp, "gizli-parola");
    try {
        EPostaGonder("alici@musteri.test", "", "Konu", "", "Metin", true, true);
        FAIL() << "the mail has gone";
    } catch (const Exception& failure) {
        // The message must say which server refused, but neither it nor the log, checked below,
        // may repeat the password.
        EXPECT_THAT(failure.what(), AllOf(HasSubstr("127.0.0.1"), Not(HasSubstr("gizli-parola"))));
    }
    EXPECT_THAT(log(), Not(HasSubstr("gizli-parola")));
}

TEST_F(Mail, AHeaderWithALineBreakIsRefusedBeforeAnythingIsSent) {
    const TestServer smtp{"smtp_server.py", {}};
    setting(key, "Sunucu", "127.0.0.1");
    setting(key, "Port", std::int64_t{smtp.port()});
    setting(key, "Guvenlik", "yok");
    open();
    // A line break inside a header value would begin a header of its own, here a Bcc to one more
    // recipient. The subject is tried with CR LF and the recipient with a bare LF, since either
    // could split the header.
    for (const auto& [to, subject] : {std::pair{"alici@musteri.test", "Konu\r\nBcc: kurban@disari.test"},
                                      std::pair{"alici@musteri.test\nBcc: kurban@disari.test", "Konu"}})
        EXPECT_THROW(EPostaGonder(to, "", subject, "", "Metin", true, true), Exception) << subject;
    EXPECT_FALSE(std::filesystem::exists(smtp.folder() / "1.eml"));
}

TEST_F(Mail, WithoutAServerEachMailIsAFileInTheOutbox) {
    // No server has been set before this call, which is what sends the mails to the folder.
    open();
    ASSERT_TRUE(EPostaGonder("alici@musteri.test", "", "Birinci", "", "Bir", true, true));
    ASSERT_TRUE(EPostaGonder("alici@musteri.test", "", "İkinci", "", "İki", true, true));
    std::vector<std::string> mails;
    for (const auto& file : std::filesystem::directory_iterator{demo.home() / "EPosta" / "Giden"}) {
        EXPECT_EQ(file.path().extension(), ".eml");
        mails.push_back(readFile(file.path()));
    }
    // A folder is listed in no fixed order, so the mails are compared without one. Finding both
    // also shows that the second did not overwrite the first.
    EXPECT_THAT(mails,
                UnorderedElementsAre(HasSubstr("Subject: Birinci"), HasSubstr("Subject: =?UTF-8?B?xLBraW5jaQ==?=")));
}

// The company's title and link, and a notice's title, are text: markup in them is shown, not run.
TEST_F(Mail, TheCompanysHeaderAndANoticesTitleAreText) {
    open();
    // The row is keyed by the name of the company's database, which is asked of the session; open
    // must therefore come first.
    demo.execute("INSERT INTO KAVRIN..EMAILBASLIK (SIRKET, FIRMAUNVANI, LINKADRESI, LINKBASLIGI) VALUES ('" +
                 (*session)->VeriTabaniAdi +
                 R"(', 'Demo <b>A&B</b>', 'https://demo.test/?a=1" onclick="x', '<i>Demo</i>'))");
    Messenger{}.Send({.recipients = "alici@musteri.test"}, "Bordro <1>", "Bordro <1>", "<TABLE></TABLE>");
    const auto outbox = std::filesystem::directory_iterator{demo.home() / "EPosta" / "Giden"};
    const auto mail = readFile(outbox->path());
    // An unescaped quote in the link would close HRef and make onclick an attribute of its own.
    // The body passed to Send is markup already, so its table must arrive unchanged.
    EXPECT_THAT(
        unquoted(mail.substr(mail.find("\r\n\r\n"))),
        AllOf(HasSubstr("<TITLE>Bordro &lt;1&gt;</TITLE>\r\n"), HasSubstr("<H2>Demo &lt;b&gt;A&amp;B&lt;/b&gt;</H2>"),
              HasSubstr("Bordro &lt;1&gt;\r\n<TABLE></TABLE>\r\n"),
              HasSubstr(R"(<A HRef="https://demo.test/?a=1&quot; onclick=&quot;x">&lt;i&gt;Demo&lt;/i&gt;</A>)")));
}

TEST_F(Mail, NothingGoesWithMailOffOrWithoutARecipient) {
    open();
    // An address for the copy does not make up for a missing recipient.
    EXPECT_FALSE(EPostaGonder("", "kopya@demo.test", "Konu", "", "Metin", true, true));
    (*session)->EPostaVar = false;
    EXPECT_FALSE(EPostaGonder("alici@musteri.test", "", "Konu", "", "Metin", true, true));
    // Not even the folder is there, so neither call got as far as writing a file.
    EXPECT_FALSE(std::filesystem::exists(demo.home() / "EPosta" / "Giden"));
}

TEST_F(Mail, ASenderWithoutAnAddressIsToldAndTheMailStillGoes) {
    // Takes away the address that the fixture gave to the sender.
    demo.execute("UPDATE TBLKULLANP SET EMAIL = NULL WHERE KULLANICI_NO = 1");
    open();
    ASSERT_TRUE(EPostaGonder("alici@musteri.test", "", "Konu", "", "Metin", true, true));
    EXPECT_THAT(log(), HasSubstr("e-posta adresi tanımlı değil"));
    const auto outbox = std::filesystem::directory_iterator{demo.home() / "EPosta" / "Giden"};
    EXPECT_THAT(readFile(outbox->path()), AllOf(StartsWith("Date: "), HasSubstr("\r\nFrom: <>\r\n")));
}

TEST_F(Mail, TheOutboxIsItsOwnersAloneAndNoLinkLeadsItElsewhere) {
    open();
    // With a umask of 0 nothing is taken from the requested permissions, so the modes checked
    // below are those that the library asked for, whatever the environment would have narrowed.
    const auto saved = ::umask(0);
    ASSERT_TRUE(EPostaGonder("alici@musteri.test", "", "Konu", "", "Metin", true, true));
    ::umask(saved);
    const auto outbox = demo.home() / "EPosta" / "Giden";
    const auto mode = [](const std::filesystem::path& entry) { return std::filesystem::status(entry).permissions(); };
    for (const auto& folder : {outbox.parent_path(), outbox})
        EXPECT_EQ(mode(folder), std::filesystem::perms::owner_all);
    // The mail file may be read and written by its owner and has no other permissions; the folders
    // above also need the execute bit to be entered.
    EXPECT_EQ(mode(std::filesystem::directory_iterator { outbox } -> path()),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    const TemporaryFolder outside;
    std::filesystem::remove_all(outbox);
    // The outbox is swapped for a link to an outside folder. Following it would write the mail
    // there, so the send must fail, name the link and leave that folder empty.
    std::filesystem::create_directory_symlink(outside.path(), outbox);
    EXPECT_THAT([] { EPostaGonder("alici@musteri.test", "", "Konu", "", "Metin", true, true); },
                ThrowsMessage<Exception>(HasSubstr(outbox.string() + " is a link")));
    EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
}

TEST_F(Mail, ABatchTellsItsOutcomeOnce) {
    open();
    // Starts a batch. The mails that follow are counted, and EPostaSonucGoster tells the totals;
    // its second call finds the batch already told and adds nothing.
    EPostaKutuphanesiYukle();
    EPostaGonder("alici@musteri.test", "", "Konu", "", "Metin", true, true);
    EPostaGonder("ikinci@musteri.test", "", "Konu", "", "Metin", true, true);
    EPostaSonucGoster();
    EPostaSonucGoster();
    const auto told = log();
    EXPECT_THAT(told, HasSubstr("2 e-posta gönderildi, 0 e-posta gönderilemedi."));
    // The first and the last match are at the same place only if the word occurs once. The other
    // verb in the summary, gönderilemedi, does not contain it.
    EXPECT_EQ(told.find("gönderildi"), told.rfind("gönderildi"));
}

TEST(MailDate, IsWrittenInUtcAsMailWantsIt) {
    using namespace std::chrono;
    // The time point counts in UTC, hence the +0000. Hours, minutes and seconds take two digits:
    // 9, 5 and 7 become 09:05:07.
    EXPECT_EQ(mailDate(sys_days{2026y / 6 / 15} + 9h + 5min + 7s), "Mon, 15 Jun 2026 09:05:07 +0000");
}

} // namespace
} // namespace talvoren::test
