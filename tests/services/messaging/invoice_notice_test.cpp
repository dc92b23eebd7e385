/*
 * Saves a sales invoice in the sample company and checks what its customer is sent, as received by
 * a mail server and an SMS service started for the test. The fixture writes the ports of both into
 * the company's settings and gives the customer two address rows, one with a design and a phone
 * number and one with neither. Sending follows the commit, so a refused mail ends up in the
 * message log and the invoice stays.
 */
#include "services/messaging/mail_server.hpp"
#include "services/messaging/messaging.hpp"
#include "support/documents/test_document.hpp"

#include <fmt/core.h>

#include <fstream>

namespace talvoren::test {
namespace {

using namespace testing;

/// The sample company with notices on, its mail and SMS going to the test servers.
struct InvoiceNotice : testing::Test {
    // The options are passed on to the mail server, which lets a derived fixture make it fail.
    explicit InvoiceNotice(std::vector<std::string> smtpOptions = {})
        : smtp{"smtp_server.py", std::move(smtpOptions)},
          demo{messagingPorts(),
               {{std::string{MailServer::settingsKey}, "Sunucu", "127.0.0.1"},
                {std::string{MailServer::settingsKey}, "Port", std::int64_t{smtp.port()}},
                {std::string{MailServer::settingsKey}, "Guvenlik", "yok"},
                {std::string{smsServiceKey}, "Adres", sms.address("/kavrinsms50/DOZ50service.asmx")}}} {
        // The design FATURA gets the number of the document kind as its type, and the first
        // customer row names it in its XML. The second row has just an address, so it must give a
        // mail with the text alone and no SMS.
        demo.change(fmt::format(R"(
            UPDATE TBLPARAM SET EPOSTAVAR = 'E'
            UPDATE TBLPRGPRM SET DEGER = 'E' WHERE ANAHTAR = 'SMSACIK'
            UPDATE TBLKULLANP SET EMAIL = 'satis@demo.test', ISIM_SOYAD = 'Satış Birimi'
            INSERT INTO EPOSTADIZAYNSABIT (SUBE_KODU, DIZAYNNO, DZNADI, DZNACIK, DIZAYNTIPI) VALUES (0, 4, 'FATURA', 'Fatura', {})
            INSERT INTO CARIEMAIL (CARI_KOD, ISLEMTIPI, SMSISLEMTIPI, DIZAYNBILGILERI, EMAIL, CEPTEL, YETKILIKISI)
                VALUES ('M001', 'C', 'C', '<EPOSTADIZAYNBILGILERI><MODULBILGILERI><MODUL><EPOSTADIZAYN>E</EPOSTADIZAYN>'
                        + '<TIP>C</TIP><DZNKOD>FATURA</DZNKOD><SORULSUN>H</SORULSUN>'
                        + '<EKOLARAKGONDERILSIN>E</EKOLARAKGONDERILSIN></MODUL></MODULBILGILERI></EPOSTADIZAYNBILGILERI>',
                        'alis@m001.test', '0532 111 22 33', 'Ali Alıcı'),
                       ('M001', 'C', NULL, NULL, 'muhasebe@m001.test', NULL, NULL))",
                                static_cast<int>(DocumentKind::salesInvoice)));
    }

    // Members are built in the order of their declaration. Both servers must come before the
    // company, whose settings are made from their ports.
    TestServer smtp;
    TestServer sms{"soap_server.py", {}};
    SampleCompany demo;
};

TEST_F(InvoiceNotice, ASavedInvoiceIsMailedWithItsPageAttachedAndToldBySms) {
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
    invoice.add("K005", 2, 100);
    ASSERT_TRUE(invoice.save()) << invoice.complaints();

    // The first row asks for the design as an attachment; the second, without designs, gets the text.
    const auto designed = smtp.text("1.eml");
    EXPECT_THAT(designed, AllOf(HasSubstr("To: alis@m001.test\r\n"),
                                // "Satış Faturası 000000000000001.html"
                                HasSubstr("filename==?UTF-8?B?U2F0xLHFnyBGYXR1cmFzxLEgMDAwMDAwMDAwMDAwMDAxLmh0bWw=?="),
                                HasSubstr("Content-Type: multipart/mixed")));
    // The search stops where the attachment begins, so the sentence has to be in the body and
    // cannot be found in the attached page.
    EXPECT_THAT(unquoted(designed.substr(0, designed.find("Content-Type: application/octet-stream"))),
                HasSubstr("Belge ektedir."));
    const auto plain = unquoted(smtp.text("2.eml"));
    EXPECT_THAT(plain, AllOf(HasSubstr("To: muhasebe@m001.test\r\n"),
                             HasSubstr("000000000000001 numaralı, 15.06.2026 tarihli Satış Faturası")));
    // A single entry is expected, as one of the two rows has a phone number. The number goes out
    // without its leading 0 and its spaces.
    EXPECT_THAT(sms.lines("delivered.jsonl"),
                ElementsAre(AllOf(HasSubstr(R"("PhoneNumber": "5321112233")"), HasSubstr("Satış Faturası"))));
}

/// A mail server that refuses every message.
struct RefusedNotice : InvoiceNotice {
    RefusedNotice() : InvoiceNotice{{"--fail-after", "0"}} {}
};

// The mail goes once the invoice is committed: a server that refuses it then leaves the invoice saved, and says so.
TEST_F(RefusedNotice, IsToldAndLeavesTheInvoiceSaved) {
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
    invoice.add("K005", 2, 100);
    // The save still succeeds although the mail is refused; the failure is told in messages.log.
    ASSERT_TRUE(invoice.save()) << invoice.complaints();
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLFATUIRS"), "1");
    std::ifstream told{demo.home() / "messages.log", std::ios::binary};
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>{told}, {}),
                HasSubstr("Belge kaydedildi, bildirimi gönderilemedi: "));
}

TEST_F(InvoiceNotice, TheAttachedPageHoldsTheLines) {
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
    invoice.add("K005", 2, 100);
    ASSERT_TRUE(invoice.save()) << invoice.complaints();
    const auto mail = smtp.text("1.eml");
    // The first blank line after the attachment's header ends the headers of that part. The
    // content starts 4 characters later and runs up to the line break before the next boundary:
    // with the blank line at 500 and the boundary at 900, it starts at 504 and is 396 long.
    const auto start = mail.find("\r\n\r\n", mail.find("Content-Disposition: attachment"));
    const auto page = unbased(mail.substr(start + 4, mail.find("\r\n--", start + 4) - start - 4));
    // The line amount is 2 times 100, and the numbers are written with a decimal comma.
    EXPECT_THAT(page,
                AllOf(StartsWith(R"(<HTML><HEAD> <META HTTP-EQUIV="Content-Type" CONTENT="text/html;charset=utf-8">)"),
                      HasSubstr("<TD>K005</TD><TD>2,00</TD><TD>100,00</TD><TD>200,00</TD>")));
}

TEST_F(InvoiceNotice, PrintingWithADesignFailsUntilTheDesignLibraryComes) {
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
    // The invoice is never saved here. The other tests attach a page with the same ports, so the
    // mail does not need the library that printing asks for.
    EXPECT_THROW(DocumentPrinting{}.BasimYap(*invoice, {}), EMissingLibrary);
}

} // namespace
} // namespace talvoren::test
