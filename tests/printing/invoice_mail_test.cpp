/*
 * Checks who is told of a document by mail, under which subject and with what content. The first
 * tests ask the functions for recipients and subjects directly; the later ones let a save or
 * DocumentPrinter send through a local SMTP server and read the messages it received. Saved
 * documents go to customers' addresses from CARIEMAIL, changes and deletions to the users listed
 * in KULEMAIL. The switches in CustomPrm are set within a test, after the expectations that need
 * them off.
 */
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "printing.hpp"
#include "printing/documents/invoice_print.hpp"
#include "printing/mail/invoice_mail.hpp"
#include "services/messaging/mail_server.hpp"
#include "support/command_output.hpp"
#include "support/documents/test_document.hpp"
#include "support/servers/received_mail.hpp"
#include "support/servers/test_server.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

namespace talvoren::test {
namespace {

using namespace testing;

// Keeps the order of the list, so ElementsAre checks the order of the recipients as well.
std::vector<std::string> addresses(const std::vector<TMailList>& list) {
    std::vector<std::string> found;
    for (const auto& each : list) found.push_back(each.EMail);
    return found;
}

/// The sample company with its mail on and going to the test server; M001 asks for each kind of notice at an address
/// of its own, the letter of the kind before "@".
struct InvoiceMail : testing::Test {
    InvoiceMail()
        : demo{withDocumentPrinter(),
               {{std::string{MailServer::settingsKey}, "Sunucu", "127.0.0.1"},
                {std::string{MailServer::settingsKey}, "Port", std::int64_t{smtp.port()}},
                {std::string{MailServer::settingsKey}, "Guvenlik", "yok"}}} {
        // The rows are chosen so that a wrong lookup shows: M002 has addresses for C and O only,
        // warehouse 7 belongs to M002 and warehouse 8 to nobody, and user 1 waits for the letters
        // C and Q alone.
        demo.change(R"(
            UPDATE TBLPARAM SET EPOSTAVAR = 'E'
            UPDATE TBLKULLANP SET EMAIL = 'satis@demo.test', ISIM_SOYAD = 'Satış Birimi'
            INSERT INTO CARIEMAIL (CARI_KOD, ISLEMTIPI, EMAIL) VALUES
                ('M001', 'A', 'a@m001.test'), ('M001', 'B', 'b@m001.test'), ('M001', 'C', 'c@m001.test'),
                ('M001', 'M', 'm@m001.test'), ('M001', 'N', 'n@m001.test'), ('M001', 'O', 'o@m001.test'),
                ('M002', 'C', 'c@m002.test'), ('M002', 'O', 'o@m002.test')
            INSERT INTO TBLSTOKDP (DEPO_KODU, DEPO_ISMI, CARI_KODU) VALUES (7, 'Bayi', 'M002'), (8, 'Ana', NULL)
            INSERT INTO KULEMAIL (ISLEMTIPI, EMAILKULID) VALUES ('C', '1'), ('Q', '1'))");
    }

    /// The invoices' address c@m001.test asks for the e-mail design FATURA of invoices, without a question.
    void askForTheDesign() {
        // Only M001's row for C is changed, so an address added later for the same letter has no
        // design and gets the plain page.
        demo.change(R"(
            INSERT INTO EPOSTADIZAYNSABIT (SUBE_KODU, DIZAYNNO, DZNADI, DZNACIK, DIZAYNTIPI) VALUES (0, 4, 'FATURA', 'Fatura', 1)
            UPDATE CARIEMAIL SET DIZAYNBILGILERI = '<EPOSTADIZAYNBILGILERI><MODULBILGILERI><MODUL>'
                + '<EPOSTADIZAYN>E</EPOSTADIZAYN><TIP>C</TIP><DZNKOD>FATURA</DZNKOD><SORULSUN>H</SORULSUN>'
                + '</MODUL></MODULBILGILERI></EPOSTADIZAYNBILGILERI>'
                WHERE CARI_KOD = 'M001' AND ISLEMTIPI = 'C')");
    }

    std::vector<std::string> log() {
        return demo.rows("SELECT YAZICIADI, DIZAYNTIPI, DIZAYNNO, ANAHTAR, HATA FROM DZNBASIMLOG ORDER BY KAYITNO");
    }

    // Must stay before demo: the constructor writes smtp.port() into the company's settings, so
    // the server has to be running by then.
    TestServer smtp{"smtp_server.py", {}};
    SampleCompany demo;
};

TEST_F(InvoiceMail, EachKindMailsTheCustomersThatAskForItsNotices) {
    struct Case {
        DocumentKind kind;
        std::vector<std::string> to;
    };
    // The last two kinds have an empty list: nobody is mailed for them, though M001 has an address
    // for each letter.
    const Case cases[] = {
        {DocumentKind::salesInvoice, {"c@m001.test"}},  {DocumentKind::purchaseInvoice, {"c@m001.test"}},
        {DocumentKind::salesDispatch, {"b@m001.test"}}, {DocumentKind::purchaseDispatch, {"b@m001.test"}},
        {DocumentKind::transfer, {"o@m001.test"}},      {DocumentKind::purchaseOrder, {"a@m001.test"}},
        {DocumentKind::salesOrder, {"a@m001.test"}},    {DocumentKind::purchaseRequest, {"m@m001.test"}},
        {DocumentKind::salesRequest, {"m@m001.test"}},  {DocumentKind::purchaseOffer, {"n@m001.test"}},
        {DocumentKind::salesOffer, {"n@m001.test"}},    {DocumentKind::receiptSlip, {}},
        {DocumentKind::billedSalesDispatch, {}},
    };
    for (const auto& [kind, to] : cases) {
        TestDocument document{kind, "M001"};
        // Without a line there is no receiving warehouse to look up, so even the transfer goes to
        // M001's own address for O.
        const auto recipients = FaturaMailAlicilariOku(*document, NoticeOperation::saved, nullptr);
        EXPECT_THAT(addresses(recipients.MailListesi), ElementsAreArray(to)) << static_cast<int>(kind);
        // A saved document fills the list MailListesi; the single MailListe stays empty here.
        EXPECT_EQ(recipients.MailListe.EMail, "");
    }
}

TEST_F(InvoiceMail, TheDeliveryCustomerIsToldOnlyWhenTheSwitchSaysSo) {
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
    // Set before the switch, so the first expectation shows that a delivery customer alone adds no
    // address.
    invoice->Ust.CARI_KOD2 = "M002";
    EXPECT_THAT(addresses(FaturaMailListesi(*invoice, 2)), ElementsAre("c@m001.test"));
    session().CustomPrm.Add("EPOSTA", "TESLIMCARI", "E");
    EXPECT_THAT(addresses(FaturaMailListesi(*invoice, 2)), ElementsAre("c@m001.test", "c@m002.test"));
    // With the switch still on, an empty delivery customer adds nothing, not even an empty entry.
    invoice->Ust.CARI_KOD2 = "";
    EXPECT_THAT(addresses(FaturaMailListesi(*invoice, 2)), ElementsAre("c@m001.test"));
}

TEST_F(InvoiceMail, ATransferMailsTheCustomerOfTheReceivingWarehouse) {
    TestDocument transfer{DocumentKind::localTransfer, "M001"};
    auto& line = transfer.add("K002", 1, 2.5);
    line.rest.edit().receivingWarehouse = 7;
    // M002 has an address for C too; the one for O is taken, as for other transfers. M001, the
    // customer of the document itself, does not appear in MailListe.
    EXPECT_EQ(FaturaMailAlicilariOku(*transfer, NoticeOperation::saved, &line).MailListe.EMail, "o@m002.test");
    line.rest.edit().receivingWarehouse = 8; // A warehouse of no customer's.
    // A failed lookup gives a record with an empty EMail and no exception. The same holds below
    // for an unknown warehouse and for a null line.
    EXPECT_EQ(DepoCariMailBilgisi(&line).EMail, "");
    line.rest.edit().receivingWarehouse = 9; // None at all.
    EXPECT_EQ(DepoCariMailBilgisi(&line).EMail, "");
    EXPECT_EQ(DepoCariMailBilgisi(nullptr).EMail, "");
}

TEST_F(InvoiceMail, AChangeOrADeletionIsTheUsersToTell) {
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
    // The roles of the two results are swapped against a saved document: the users stand in
    // MailListe, and the customers' list is empty although M001 has an address for C.
    const auto changed = FaturaMailAlicilariOku(*invoice, NoticeOperation::changed, nullptr);
    EXPECT_EQ(changed.MailListe.EMail, "satis@demo.test"); // Users of kind 2, the letter C.
    EXPECT_THAT(changed.MailListesi, IsEmpty());
    // A deleted purchase offer is of kind 15, the users' letter Q; a deleted invoice of kind 7, for which none wait.
    TestDocument offer{DocumentKind::purchaseOffer, "M001"};
    EXPECT_EQ(FaturaMailAlicilariOku(*offer, NoticeOperation::deleted, nullptr).MailListe.EMail, "satis@demo.test");
    EXPECT_EQ(FaturaMailAlicilariOku(*invoice, NoticeOperation::deleted, nullptr).MailListe.EMail, "");
}

TEST_F(InvoiceMail, TheSubjectNamesTheKindAndTheCustomerWhenTheSwitchSaysSo) {
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
    TestDocument offer{DocumentKind::salesOffer, "M001"};
    TestDocument slip{DocumentKind::billedSalesDispatch, "M001"};
    EXPECT_EQ(FaturaMailKonusu(*invoice, NoticeOperation::saved), "Satış Faturası");
    EXPECT_EQ(FaturaMailKonusu(*invoice, NoticeOperation::changed), "Satış Faturası [Düzeltme]");
    EXPECT_EQ(FaturaMailKonusu(*invoice, NoticeOperation::deleted), "Satış Faturası [Silindi]");
    // This kind has no subject, just as it has no recipients.
    EXPECT_EQ(FaturaMailKonusu(*slip, NoticeOperation::saved), "");
    session().CustomPrm.Add("EPOSTA", "KONUDACARIBASILSIN", "E");
    EXPECT_EQ(FaturaMailKonusu(*invoice, NoticeOperation::saved), "Satış Faturası / Çınar Gıda Ltd. Şti.");
    // The mark of a change comes after the customer's name, at the very end: "... / Çınar Gıda
    // Ltd. Şti. [Düzeltme]".
    EXPECT_EQ(FaturaMailKonusu(*offer, NoticeOperation::changed),
              FaturaMailKonusu(*offer, NoticeOperation::saved) + " [Düzeltme]");
    EXPECT_THAT(FaturaMailKonusu(*offer, NoticeOperation::saved), EndsWith(" / Çınar Gıda Ltd. Şti."));
}

/// The attached file of a mail as it was sent.
std::string attachment(const std::string& mail) {
    // The attachment's content begins after the blank line that ends its headers, hence the 4 for
    // "\r\n\r\n", and runs up to the "\r\n--" of the next boundary. Base64 has no "-", so the
    // content cannot end the search early. A mail without an attachment gives an empty string.
    const auto part = mail.find("Content-Disposition: attachment");
    if (part == std::string::npos) return {};
    const auto start = mail.find("\r\n\r\n", part) + 4;
    return unbased(mail.substr(start, mail.find("\r\n--", start) - start));
}

TEST_F(InvoiceMail, ASavedInvoiceGoesPrintedAsAPdfToWhoAsksForTheDesignAndAsItsPageToTheOthers) {
    askForTheDesign();
    // On the file channel, so that the log shows that the mail did not take the layout's channel away.
    demo.execute("UPDATE DIZAYNGENEL SET PRINTERPORT = 5 WHERE SABITID = 9001");
    // This second address for C has no design of its own, so one save has to produce two different
    // mails.
    demo.execute("INSERT INTO CARIEMAIL (CARI_KOD, ISLEMTIPI, EMAIL, CCMAIL) "
                 "VALUES ('M001', 'C', 'muhasebe@m001.test', 'arsiv@m001.test')");
    session().CustomPrm.Add("EPOSTA", "KONUDACARIBASILSIN", "E");
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
    invoice.add("K002", 4, 2.5);
    invoice.add("K005", 2, 100);
    // Saving is what sends the mails: the fixture plugs in the document printer, and nothing else
    // here calls it.
    ASSERT_TRUE(invoice.save()) << invoice.complaints();

    // The server numbers the messages from 1 as they arrive. The raw text is kept, because
    // attachment() needs the encoded part and not the readable one.
    const auto designed = smtp.text("1.eml");
    const auto readable = readableMail(designed);
    EXPECT_THAT(readable,
                AllOf(HasSubstr("To: c@m001.test\r\n"), HasSubstr("Subject: Satış Faturası / Çınar Gıda Ltd. Şti.\r\n"),
                      HasSubstr("filename=Satış Faturası 000000000000001.pdf"),
                      HasSubstr(R"(<TD Align="LEFT">000000000000001</TD>)")));
    const TemporaryFolder folder;
    const auto pdf = folder.path() / "fatura.pdf";
    // Binary mode keeps the PDF's bytes unchanged. The unnamed stream closes at the end of the
    // statement, so the file is complete before pdfinfo opens it.
    std::ofstream{pdf, std::ios::binary} << attachment(designed);
    EXPECT_THAT(commandOutput("pdfinfo " + pdf.string()), HasSubstr("Pages:           1"));
    EXPECT_THAT(commandOutput("pdftotext -layout " + pdf.string() + " -"),
                AllOf(HasSubstr("Satış Faturası"), HasSubstr("Çınar Gıda Ltd. Şti."), HasSubstr("Su bardağı"),
                      HasSubstr("Yemek kitabı"), HasSubstr("212,00"))); // 10 + 200, and 20% VAT on the glasses.

    const auto page = readableMail(smtp.text("2.eml"));
    EXPECT_THAT(page, AllOf(HasSubstr("To: muhasebe@m001.test\r\n"), HasSubstr("Cc: arsiv@m001.test\r\n"),
                            HasSubstr(R"(<TD Align="LEFT">M001 Çınar Gıda Ltd. Şti.</TD>)"),
                            HasSubstr("<TR><TD>K005</TD>"), Not(HasSubstr("Content-Disposition: attachment"))));
    // The Cc address shares the second mail and gets none of its own.
    EXPECT_EQ(smtp.text("3.eml"), "");
    // The log names the layout's channel, which the mail took the place of.
    EXPECT_THAT(log(), ElementsAre("FILE|1|9001|<TIP>1</TIP><NO>000000000000001</NO><CARI>M001</CARI>|"));
}

TEST_F(InvoiceMail, ADesignThatCannotBePrintedSendsNothing) {
    askForTheDesign();
    // With no copies to print the layout yields no PDF, which is the failure wanted here.
    demo.execute("UPDATE DIZAYNGENEL SET BASIMADEDI = 0 WHERE SABITID = 9001");
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
    invoice.add("K002", 4, 2.5);
    // The printer is called directly on an unsaved invoice, so its exception reaches the test. The
    // message names the attachment, built from the subject and the document's number.
    EXPECT_THAT([&] { DocumentPrinter{}.Bas(*invoice, NoticeOperation::saved, nullptr, nullptr); },
                ThrowsMessage<Exception>(HasSubstr("Satış Faturası 000000000000001.pdf basılamadı")));
    // The mail is not sent with the page in place of the missing PDF.
    EXPECT_EQ(smtp.text("1.eml"), "");
}

} // namespace
} // namespace talvoren::test
