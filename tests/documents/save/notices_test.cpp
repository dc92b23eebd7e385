#include "documents/notices/notices.hpp"
#include "documents/notices/printing.hpp"
#include "documents/save/saving.hpp"
#include "root/workflow/paths.hpp"
#include "suite/libraries/workflow_paths.hpp"

#include <fmt/core.h>

namespace talvoren::test {
namespace {

using enum DocumentKind;
using namespace testing;

struct Outside {
    std::vector<std::string> sent;
    std::string path;
};

struct Printer : DocumentPrintingPort {
    explicit Printer(Outside& given) : outside{given} {}
    PrintResult BasimYap(TGnlFat&, const PrintJob& job) override {
        return {true, job.mode == PrintMode::stream ? fmt::format("design {}", job.design) : ""};
    }
    // A null line means a notice about the whole document, named by its number. With a line the
    // notice is about that item, and the list must be given too, because its recipients are read.
    void Bas(TGnlFat& document, NoticeOperation, const TGnlKalem* line, const MailList* list) override {
        outside.sent.push_back(line ? fmt::format("mail {} to {}", line->rest->Stok_Kodu.str(), list->recipients)
                                    : "mail " + document.Ust.FATIRS_NO.str());
    }
    Outside& outside;
};

struct Messenger : MessagingPort {
    explicit Messenger(Outside& given) : outside{given} {}
    MailList CariEmailOku(const std::string& account, int noticeKind, std::string_view) override {
        // M002 stands for an account without addresses or numbers, so a message that still goes
        // out must have got its numbers from the users.
        if (account == "M002") return {};
        // The notice kind is written into the number, so the recorded text shows which kind was
        // asked for, as in M001/2.
        return {.recipients = account, .mobileNumbers = fmt::format("{}/{}", account, noticeKind)};
    }
    MailList KulEMailOku(int noticeKind) override { return {.mobileNumbers = fmt::format("users/{}", noticeKind)}; }
    void SMSGonder(const std::string& recipients, const std::string& text, const std::string&, const std::string&,
                   const std::string&) override {
        outside.sent.push_back(fmt::format("sms {}: {}", recipients, text));
    }
    Outside& outside;
};

struct Paths : WorkflowPathPort {
    explicit Paths(Outside& given) : outside{given} {}
    std::string PathGoster(const PathRequest&) override { return outside.path; }
    Outside& outside;
};

Ports portsTo(Outside& outside) {
    auto ports = builtInLibraries();
    ports.plug<DocumentPrintingPort>(std::make_shared<Printer>(outside));
    ports.plug<MessagingPort>(std::make_shared<Messenger>(outside));
    ports.plug<WorkflowPathPort>(std::make_shared<Paths>(outside));
    return ports;
}

// Outside has to stay the first base. Bases are built in the order listed, so the sent list and
// the path exist before portsTo hands out references to them, and they are destroyed after Saving,
// which is given the ports.
struct Notices : Outside, Saving {
    Notices() : Saving{portsTo(*this)} { session().EPostaVar = true; }
};

TEST_F(Notices, OnlyASavedDocumentIsAnnounced) {
    session().SMSAcik = true;
    session().ParaBirimi = "TL";
    TestDocument invoice{salesInvoice, "M001"};
    invoice.add("K005", 1, 1234.5);
    // This type makes the save fail, and a failed save must leave the list empty.
    invoice->Ust.TIPI = ft_Bos;
    EXPECT_FALSE(invoice.save());
    EXPECT_THAT(sent, IsEmpty());

    invoice->Ust.TIPI = ft_Acik;
    invoice->Ust.ODEMEGUNU = 10;
    ASSERT_TRUE(savesAndLoads(invoice));
    EXPECT_THAT(
        sent,
        ElementsAre(
            "mail 000000000000001",
            AllOf(StartsWith("sms M001/2: Sayın ilgili, 000000000000001 numaralı, 15.06.2026 tarihli Satış Faturası "),
                  ContainsRegex("Tutarı 1.234.5 TL, vadesi 25.06.2026.$"))));

    // The list still holds the two messages of the first save, so a size of 2 shows that this save
    // added none.
    invoice->Secenekler.add(DocumentOption::noNotice);
    ASSERT_TRUE(saves(invoice));
    EXPECT_THAT(sent, SizeIs(2));
}

TEST_F(Notices, AnSmsGoesToWhoeverAskedForIt) {
    session().EPostaVar = false;
    session().SMSAcik = true;
    TestDocument offer{salesOffer, "M002"};
    // The call for the saved offer sends nothing. The single message carries the deletion mark, so
    // it comes from the second call, and it goes to the users because M002 has no numbers.
    BildirimGonder(*offer, nullptr, NoticeOperation::saved);
    BildirimGonder(*offer, nullptr, NoticeOperation::deleted);
    EXPECT_THAT(sent, ElementsAre(AllOf(StartsWith("sms users/15:"), HasSubstr("Satış Teklifi [Silindi]"))));
}

TEST_F(Notices, ALocalTransferTellsEachReceivingWarehouseOfEachItem) {
    demo.execute("UPDATE TBLSTOKDP SET CARI_KODU = 'M001' WHERE DEPO_KODU = 2");
    TestDocument move{localTransfer, sundryAccount};
    // Two lines send the same item to warehouse 2, which gets one mail for both. Warehouse 9 has
    // been given no account here, yet its item is still announced, with an empty recipient.
    for (const std::int16_t warehouse : std::array<std::int16_t, 3>{2, 2, 9})
        move.add("K001", 1).rest.edit().receivingWarehouse = warehouse;
    KaydetBildirimGonder(*move);
    EXPECT_THAT(sent, ElementsAre("mail K001 to M001", "mail K001 to "));

    std::string output;
    EXPECT_TRUE(DizaynlaAkisaBas(*move, output, 4));
    EXPECT_EQ(output, "design 4");
}

TEST_F(Notices, ADocumentOnAnApprovalPathWaitsInSilence) {
    // The path needs at least one step in this table before the save; the last approval test below
    // shows a save refused for want of it.
    demo.execute("INSERT INTO TBLWORKPATHTRA (SUBE_KODU, PATHKODU, SIRA, KULLANICINO) VALUES (0, 'P1', 1, 1)");
    session().WorkPlaceVarmi = true;
    session().MuhCevrimici = false;
    path = "P1";
    TestDocument invoice{salesInvoice, "M001"};
    invoice.add("K001", 1, 100);
    ASSERT_TRUE(savesAndLoads(invoice));
    ASSERT_TRUE(saves(invoice));

    EXPECT_THAT(demo.row("SELECT MODULNO, PROGRAMNO, WFONTABLES, ACIKLAMA FROM TBLWORKFLOWTRA"),
                AllOf(StartsWith("1|1|TblFatuIrs,TblStHar,TblCahar,TblMuhagec|"), EndsWith("Genel toplam:120")));
    // UNION ALL matters here: a plain UNION would merge the three equal rows into one, and the
    // size would no longer show one row for each table.
    EXPECT_THAT(demo.rows("SELECT ONAYTIPI, ONAYNUM FROM TBLFATUIRS UNION ALL SELECT ONAYTIPI, ONAYNUM FROM TBLSTHAR "
                          "UNION ALL SELECT ONAYTIPI, ONAYNUM FROM TBLCAHAR"),
                AllOf(SizeIs(3), Each("I|1")));
    // Mail is switched on by the fixture, so its absence is due to the approval that is still
    // pending.
    EXPECT_THAT(sent, Not(Contains(StartsWith("mail"))));
}

// The company names a program's path; a program without one needs no approval, and a path without steps is refused
// rather than let the write bypass the approval.
TEST_F(Saving, TakeTheApprovalPathThatTheCompanySetForTheProgram) {
    session().WorkPlaceVarmi = true;
    session().MuhCevrimici = false;
    TestDocument free{salesInvoice, "M001"};
    free.add("K001", 1, 100);
    ASSERT_TRUE(free.save()) << free.complaints();

    demo.setSetting(WorkflowPaths::key, "1-1", "P1");
    // The setting is stored first and the session opened afterwards. The two flags were set on the
    // earlier session, so they are set again for this one.
    const TestSession withPaths{demo};
    session().WorkPlaceVarmi = true;
    session().MuhCevrimici = false;
    TestDocument unknown{salesInvoice, "M001"};
    unknown.add("K001", 1, 100);
    EXPECT_FALSE(unknown.save());
    EXPECT_THAT(unknown.complaints(),
                AllOf(HasSubstr(std::string{WorkflowPathPort::library}), HasSubstr("İş akışı yolu P1 tanımlı değil.")));

    demo.execute("INSERT INTO TBLWORKPATHTRA (SUBE_KODU, PATHKODU, SIRA, KULLANICINO) VALUES (0, 'P1', 1, 1)");
    TestDocument waiting{salesInvoice, "M001"};
    waiting.add("K001", 1, 100);
    ASSERT_TRUE(waiting.save()) << waiting.complaints();
    // The two saved invoices have consecutive numbers, so the refused one in between used none up.
    EXPECT_EQ(demo.rows("SELECT FATIRS_NO, ONAYTIPI FROM TBLFATUIRS ORDER BY FATIRS_NO"),
              std::vector<std::string>({"000000000000001|A", "000000000000002|I"}));
}

struct DownMailServer : DocumentPrintingPort {
    PrintResult BasimYap(TGnlFat&, const PrintJob&) override { return {true, ""}; }
    void Bas(TGnlFat&, NoticeOperation, const TGnlKalem*, const MailList*) override {
        throw Exception("Couldn't connect to server");
    }
};

struct UnreachableNotices : Saving {
    UnreachableNotices()
        : Saving{[] {
              auto ports = builtInLibraries();
              ports.plug<DocumentPrintingPort>(std::make_shared<DownMailServer>());
              return ports;
          }()} {
        session().EPostaVar = true;
    }
};

// A caller told that the save failed would save the document again.
TEST_F(UnreachableNotices, LeaveTheSavedDocumentSavedAndSaySo) {
    TestDocument invoice{salesInvoice, "M001"};
    invoice.add("K001", 1, 100);
    // The mail fails after the invoice is stored, so the save still reports success and the error
    // shows up among the complaints.
    ASSERT_TRUE(invoice.save());
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLFATUIRS"), "1");
    EXPECT_THAT(invoice.complaints(), HasSubstr("bildirimi gönderilemedi: Couldn't connect to server"));
}

TEST_F(Saving, PrintingWithoutItsLibraryFails) {
    TestDocument invoice{salesInvoice, "M001"};
    EXPECT_THROW(DizaynlaBas(*invoice, "", 1, 0), EMissingLibrary);
}

} // namespace
} // namespace talvoren::test
