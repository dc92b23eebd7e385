/*
 * Sends reports by mail through a local test server and reads back what arrived, then does the
 * same with signed files. A report's sheet is written to a file in the chosen format, the entry's
 * fields are checked, the file is signed if asked, and the mail goes out with one or two
 * attachments. The fixture starts the server and makes a key pair first, because the sample
 * company's settings name the server's port and the paths of the keys. Refused sends are checked
 * on both sides: by the outcome or exception the sender sees, and by the absence of a first mail
 * on the server.
 */
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/settings.hpp"
#include "printing/mail/e_signature.hpp"
#include "printing/mail/report_mail.hpp"
#include "services/messaging/mail_server.hpp"
#include "support/command_output.hpp"
#include "support/documents/test_document.hpp"
#include "support/servers/received_mail.hpp"
#include "support/servers/test_server.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <map>

namespace talvoren::test {
namespace {

using namespace testing;
using Field = ReportMailOutcome::Field;

// It contains blanks, so the shell command that uses it has to quote it.
constexpr std::string_view passPhrase = "gizli parola 42";

/// A certificate with the serial number 1A2B3C and its key, locked by the pass phrase.
struct SigningKeys {
    // The members below already have their values when this body runs, so the paths can be handed
    // to openssl. The certificate signs itself, which lets a test name it as its own authority.
    SigningKeys() {
        commandOutput(fmt::format("openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -subj '/CN=Talvoren Test' "
                                  "-set_serial 0x1A2B3C -passout 'pass:{}' -keyout {} -out {} 2>&1",
                                  passPhrase, key.string(), certificate.string()));
    }

    // Declared before the two paths, which are built from it.
    TemporaryFolder folder;
    std::filesystem::path key = folder.path() / "anahtar.pem";
    std::filesystem::path certificate = folder.path() / "sertifika.pem";
};

/// A report's sheet that writes its kind's number into the file, and remembers each kind it wrote.
struct Sheet : RaporSayfasi {
    void DosyayaYaz(const std::filesystem::path& file, DosyaTipi kind) override {
        // One entry for each writing, so a test can tell a file that was made anew from one that
        // was used again.
        kinds.push_back(static_cast<int>(kind));
        std::ofstream{file, std::ios::binary} << "Rapor sayfası " << static_cast<int>(kind) << "\r\n";
    }
    std::vector<int> kinds;
};

/// The attachments of a mail in their order, as they were sent.
std::vector<std::string> attachments(const std::string& mail) {
    // Each attachment is found by its header. Its body starts after the blank line that ends the
    // headers, 4 characters past the start of the two line ends, and runs up to the next boundary
    // line, which begins with "--".
    std::vector<std::string> found;
    constexpr std::string_view mark = "Content-Disposition: attachment";
    for (auto part = mail.find(mark); part != std::string::npos; part = mail.find(mark, part + 1)) {
        const auto start = mail.find("\r\n\r\n", part) + 4;
        found.push_back(unbased(mail.substr(start, mail.find("\r\n--", start) - start)));
    }
    return found;
}

// The exit code is printed as the last line, so a test can check it with the output: a success
// ends with "rc=0". The error stream is joined in, as openssl writes its verdict there.
std::string run(const std::string& command) {
    return commandOutput(command + " 2>&1; echo \"rc=$?\"");
}

/// The sample company with its mail on, to the test server, and the keys that the settings name.
struct ReportMail : testing::Test {
    // Static, because it is called to build a member while the fixture is still under
    // construction. Without keys the signing settings are left out entirely instead of being set
    // to empty values.
    static std::vector<SampleCompany::Setting> settingsWith(const SigningKeys* keys, const TestServer& smtp) {
        std::vector<SampleCompany::Setting> settings{
            {std::string{MailServer::settingsKey}, "Sunucu", "127.0.0.1"},
            {std::string{MailServer::settingsKey}, "Port", std::int64_t{smtp.port()}},
            {std::string{MailServer::settingsKey}, "Guvenlik", "yok"}};
        if (keys) {
            settings.push_back({std::string{TKavImza::settingsKey}, "Sertifika", keys->certificate.string()});
            settings.push_back({std::string{TKavImza::settingsKey}, "Anahtar", keys->key.string()});
            settings.push_back({std::string{TKavImza::settingsKey}, "Parola", std::string{passPhrase}});
        }
        return settings;
    }

    explicit ReportMail(bool withKeys = true)
        : demo{builtInLibraries(), settingsWith(withKeys ? &keys : nullptr, smtp)} {
        // The first statement switches the company's mail on, and the second gives the user an
        // address and a name to send from.
        demo.change("UPDATE TBLPARAM SET EPOSTAVAR = 'E' "
                    "UPDATE TBLKULLANP SET EMAIL = 'rapor@demo.test', ISIM_SOYAD = 'Raporlar'");
    }

    // The order of these members matters: the company's settings take the paths from the keys and
    // the port from the server, so both must exist before it. The keys are made even for the
    // fixture that leaves them out of the settings.
    SigningKeys keys;
    TestServer smtp{"smtp_server.py", {}};
    SampleCompany demo;
    Sheet sheet;
};

struct ReportMailWithoutKey : ReportMail {
    // TEST_F creates its fixture without arguments, so the other choice needs a type of its own.
    ReportMailWithoutKey() : ReportMail{false} {}
};

// The address ends with a separator and the copy is only blanks. Neither is a fault: the mail goes
// to the one address and has no Cc line.
const ReportMailEntry entry{
    .to = "patron@demo.test;", .copy = "  ", .subject = "Aylık satış", .body = "Ektedir.\r\nSaygılar", .sign = false};

TEST_F(ReportMail, AReportSheetGoesAsAFileOfTheFormatChosen) {
    TRaporEPosta mail{{.RaporForm = &sheet, .Baslik = "Satışlar"}};
    const auto shown = mail.sheet();
    EXPECT_THAT(shown.formats, ElementsAre("Text", "Excel", "HTML"));
    // Excel is offered first, by its place in the list and not by its kind: place 1 writes kind 4,
    // place 2 kind 9 and place 0 kind 3.
    EXPECT_EQ(shown.format, 1);
    EXPECT_TRUE(shown.formatChosen);
    EXPECT_TRUE(shown.entry);

    const auto outcome = mail.send(entry);
    EXPECT_TRUE(outcome.sent) << outcome.message;
    const auto sent = readableMail(smtp.text("1.eml"));
    EXPECT_THAT(sent, AllOf(HasSubstr("To: patron@demo.test\r\n"), HasSubstr("Subject: Aylık satış\r\n"),
                            HasSubstr("Ektedir.\r\nSaygılar"), HasSubstr("filename=\"KavRapor.Xls\"\r\n"),
                            HasSubstr("Rapor sayfası 4\r\n"), Not(HasSubstr("Cc:")), Not(HasSubstr(".NED"))));
    EXPECT_THAT(sheet.kinds, ElementsAre(4));

    // Another format forgets the file, which the next use writes anew; the one made is kept until then.
    mail.chooseFormat(2);
    EXPECT_THAT(mail.EkDosya(), EndsWith("/KavRapor.Htm"));
    EXPECT_THAT(mail.EkDosya(), EndsWith("/KavRapor.Htm"));
    mail.chooseFormat(0);
    EXPECT_THAT(mail.EkDosya(), EndsWith("/KavRapor.Txt"));
    // The send and the three later calls used a file four times but wrote only three: the second
    // request for the HTML file found it already made.
    EXPECT_THAT(sheet.kinds, ElementsAre(4, 9, 3));
}

// A file that the caller brings adds PDF as a fourth format and fixes the choice on it, so
// choosing another changes nothing. The path needs no file behind it here, as nothing is sent.
TEST_F(ReportMail, ACallersFileIsAPdfWhoseFormatStands) {
    TRaporEPosta mail{{.EkDosya = "/tmp/rapor.pdf", .Baslik = "E-Posta Gönderimi"}};
    const auto shown = mail.sheet();
    EXPECT_THAT(shown.formats, ElementsAre("Text", "Excel", "HTML", "PDF"));
    EXPECT_EQ(shown.format, 3);
    EXPECT_FALSE(shown.formatChosen);
    mail.chooseFormat(0);
    EXPECT_EQ(mail.EkDosya(), "/tmp/rapor.pdf");
}

TEST_F(ReportMail, AWrongFieldStopsTheSendWithTheFocusOnIt) {
    struct Case {
        std::string to, copy, subject;
        Field focus;
    };
    // Blank counts as empty, and an address needs more than a bare name. The last case is wrong in
    // all three fields and shows the order of the checks: the first wrong field gets the focus.
    const Case cases[] = {
        {"", "", "Konu", Field::to},
        {"   ", "", "Konu", Field::to},
        {"patron", "", "Konu", Field::to},
        {"patron@demo.test", "muhasebe", "Konu", Field::copy},
        {"patron@demo.test", "", "  ", Field::subject},
        {"", "muhasebe", "", Field::to},
    };
    TRaporEPosta mail{{.RaporForm = &sheet}};
    for (const auto& [to, copy, subject, focus] : cases) {
        const auto outcome = mail.send({.to = to, .copy = copy, .subject = subject, .body = {}, .sign = false});
        EXPECT_FALSE(outcome.sent);
        EXPECT_EQ(outcome.focus, focus) << to << "|" << copy << "|" << subject;
        // The focus alone tells of a wrong field; a message is kept for failures that belong to no
        // field.
        EXPECT_EQ(outcome.message, "");
    }
    EXPECT_THAT(sheet.kinds, IsEmpty()); // No file was made, and nothing sent.
    EXPECT_EQ(smtp.text("1.eml"), "");
}

TEST_F(ReportMail, ASendThatTheMailServiceRefusesTellsWhyAndSendsNothing) {
    // The entry itself is good, so the refusal comes from the mail service and is told by a
    // message, with the focus on no field.
    demo.change("UPDATE TBLPARAM SET EPOSTAVAR = 'H'");
    TRaporEPosta mail{{.RaporForm = &sheet}};
    const auto outcome = mail.send(entry);
    EXPECT_FALSE(outcome.sent);
    EXPECT_EQ(outcome.focus, Field::none);
    EXPECT_EQ(outcome.message, "E-posta gönderilemedi: şirketin e-posta gönderimi kapalı.");
}

TEST_F(ReportMail, WithMailingOfReportsSwitchedOffNothingCanBeSent) {
    session().CustomPrm.Add("RAPOR", "RAPOREPOSTAGONDERME", "E");
    TRaporEPosta mail{{.RaporForm = &sheet}};
    EXPECT_FALSE(mail.sheet().entry);
    // The send refuses by itself and does not rely on the caller having looked at the sheet first.
    EXPECT_FALSE(mail.send(entry).sent);
    EXPECT_EQ(smtp.text("1.eml"), "");
}

// The text is cut after the fourth ";" from its end, which drops the last four columns and keeps
// whatever stands before them.
TEST_F(ReportMail, AnAddressLookupAddsTheAddressOfItsRow) {
    // The five columns, parted by ";".
    EXPECT_EQ(RehberSonucuKes("a@b.test;Ünvan;Yetkili;M001;Cari"), "a@b.test;");
    // The closing ";" is counted too, so the cut moves one column to the right and the second
    // column stays.
    EXPECT_EQ(RehberSonucuKes("a@b.test;Ünvan;Yetkili;M001;Cari;"), "a@b.test;Ünvan;");
    EXPECT_EQ(RehberSonucuKes(" a@b.test;Ünvan;Yetkili;M001;Cari "), "a@b.test;");
    EXPECT_EQ(RehberSonucuKes("x;a@b.test;Ünvan;Yetkili;M001;Cari"), "x;a@b.test;");
    // Only three separators, so there is no fourth to cut at and the result is empty.
    EXPECT_EQ(RehberSonucuKes("a@b.test;Ünvan;M001;"), "");
    EXPECT_EQ(RehberSonucuKes(""), "");

    demo.execute("INSERT INTO CARIEMAIL (CARI_KOD, ISLEMTIPI, EMAIL, YETKILIKISI) "
                 "VALUES ('M001', 'C', 'alis@m001.test', 'Ali Alıcı')");
    TRaporEPosta mail{{.RaporForm = &sheet}};
    // An address that is found comes back with its separator, ready to be joined to others; an
    // unknown one gives an empty text.
    EXPECT_EQ(mail.addressOf("alis@m001.test"), "alis@m001.test;");
    EXPECT_EQ(mail.addressOf("yok@m001.test"), "");
}

TEST_F(ReportMail, ASignedFileGoesWithItsDetachedSignatureWhichTheCertificateVerifies) {
    TRaporEPosta mail{{.RaporForm = &sheet}};
    auto signing = entry;
    signing.sign = true;
    const auto outcome = mail.send(signing);
    ASSERT_TRUE(outcome.sent) << outcome.message;

    const auto sent = smtp.text("1.eml");
    const auto readable = readableMail(sent);
    EXPECT_THAT(readable,
                AllOf(HasSubstr("filename=\"KavRapor.Xls\"\r\n"), HasSubstr("filename=\"KavRapor.Xls.NED\"\r\n")));
    // Taken from the mail as it was sent, since the function decodes each attachment itself.
    const auto files = attachments(sent);
    ASSERT_EQ(files.size(), 2U);
    const TemporaryFolder folder;
    const auto content = folder.path() / "KavRapor.Xls";
    const auto signature = folder.path() / "KavRapor.Xls.NED";
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before openssl reads them.
    std::ofstream{content, std::ios::binary} << files[0];
    std::ofstream{signature, std::ios::binary} << files[1];
    EXPECT_EQ(files[0], "Rapor sayfası 4\r\n");
    // The signature does not hold the content, so the file is passed beside it, and -binary keeps
    // its line ends as they are. The certificate stands as its own authority, and any purpose is
    // accepted because it was not issued for mail.
    const auto verify =
        fmt::format("openssl cms -verify -binary -inform DER -in {} -content {} -CAfile {} -purpose any "
                    "-out /dev/null",
                    signature.string(), content.string(), keys.certificate.string());
    EXPECT_THAT(run(verify), AllOf(HasSubstr("Verification successful"), EndsWith("rc=0\n")));

    // Another content does not verify.
    std::ofstream{content, std::ios::binary} << "Rapor sayfası 5\r\n";
    EXPECT_THAT(run(verify), Not(EndsWith("rc=0\n")));
}

TEST_F(ReportMail, TheObjectTellsTheCertificateNumberAndAReadOnlyOneSignsNothing) {
    std::unique_ptr<TKavImza> reader;
    EImzaNesnesiOlustur(true, reader);
    ASSERT_TRUE(reader);
    std::string card;
    EImzaKartIdAl(reader.get(), "", card);
    // The serial number that the certificate was made with, in hexadecimal without a prefix.
    EXPECT_EQ(card, "1A2B3C");

    const TemporaryFolder folder;
    const auto file = (folder.path() / "rapor.txt").string();
    std::ofstream{file} << "rapor";
    // An object made for reading can tell the number but must not sign; the warning starts with
    // the caller's title and the file's name.
    EXPECT_THAT([&] { EImzaDosyaImzala(reader.get(), "Rapor dosyası", file, {}, {}); },
                ThrowsMessage<EKavrinWarning>(StartsWith("Rapor dosyası\r\n" + file + " dosyası imzalanamadı \r\n")));

    // Without an object nothing happens; an empty target is the file's name followed by ".NED".
    EImzaDosyaImzala(nullptr, "Rapor dosyası", file, {}, {});
    EImzaKartIdAl(nullptr, "", card);
    std::unique_ptr<TKavImza> signer;
    EImzaNesnesiOlustur(false, signer);
    EImzaDosyaImzala(signer.get(), "Rapor dosyası", file, {}, {});
    EXPECT_TRUE(std::filesystem::exists(file + ".NED"));
}

TEST_F(ReportMail, AWrongPassPhraseIsNamedWithoutIt) {
    Settings settings;
    settings.set(TKavImza::settingsKey, "Sertifika", keys.certificate.string());
    settings.set(TKavImza::settingsKey, "Anahtar", keys.key.string());
    settings.set(TKavImza::settingsKey, "Parola", "yanlış parola");
    // The message must name the key's path, so the setting can be found, but must not repeat the
    // pass phrase that was tried.
    EXPECT_THAT([&] { TKavImza::Create(TKavImza::kernelId, settings); },
                ThrowsMessage<Exception>(
                    AllOf(HasSubstr(keys.key.string() + " anahtarı okunamadı"), Not(HasSubstr("yanlış parola")))));
    EXPECT_THAT([&] { TKavImza::Create("KavImza.Baska", settings); }, Throws<Exception>());
}

TEST_F(ReportMailWithoutKey, SigningWithoutAKeyWarnsAndSendsNothing) {
    TRaporEPosta mail{{.RaporForm = &sheet}};
    auto signing = entry;
    signing.sign = true;
    // Asking for the file first makes it, and the send then uses the same one, so the warning can
    // be compared with its path.
    const auto file = mail.EkDosya();
    EXPECT_THAT([&] { mail.send(signing); },
                ThrowsMessage<EKavrinWarning>(StartsWith(file + " dosyası imzalanamadı\r\n"
                                                                "Kavrin e-imza nesnesi oluşturulamadı\r\n")));
    EXPECT_EQ(smtp.text("1.eml"), "");
    std::unique_ptr<TKavImza> signer;
    EXPECT_THROW(EImzaNesnesiOlustur(false, signer), EKavrinWarning);
    // A failed creation leaves the caller's pointer empty.
    EXPECT_FALSE(signer);
}

} // namespace
} // namespace talvoren::test
