#include "core/services/message_box.hpp"
#include "finance/cheques/deletion/cancellation.hpp"
#include "finance/cheques/deletion/deletion.hpp"
#include "finance/cheques/deletion/messages.hpp"
#include "finance/cheques/ports.hpp"
#include "support/documents/test_document.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using namespace testing;

// KulEMailOku returns the requested kind as the mobile number, so the recorded "8: A1 ..." also
// shows which kind of user list was asked for.
struct Post : MessagingPort {
    MailList CariEmailOku(const std::string&, int, std::string_view) override { return {}; }
    MailList KulEMailOku(int kind) override { return {.recipients = "users", .mobileNumbers = std::to_string(kind)}; }
    void SMSGonder(const std::string& to, const std::string& text, const std::string&, const std::string&,
                   const std::string&) override {
        sent.push_back(to + ": " + text);
    }
    std::vector<std::string> sent;
};

struct Mailer : HtmlMailPort {
    void Send(const MailList&, const std::string&, const std::string& title, const std::string& body) override {
        // Throws before recording, so a failed mail leaves sent empty.
        if (down) throw Exception{"no server"};
        sent.push_back(title + body);
    }
    std::vector<std::string> sent;
    bool down = false;
};

struct SlipDeletion : Test {
    SlipDeletion() {
        demo.change("INSERT INTO MCEK (SUBE_KODU, SC_NO, SC_ALB_NO, SC_VERENK, SC_ABORCLU, SC_YERI, SC_SONDUR, TUTAR) "
                    "VALUES (0, 'C1', 'A1', 'M001', 'Ak <&> Kara', 'P', 'B', 1250)");
        session().SetModulNo(slip.kind.program.ModulNo);
        session().EPostaVar = session().SMSAcik = true;
    }

    Ports ports() const {
        auto plugged = builtInLibraries();
        plugged.plug<MessagingPort>(post);
        plugged.plug<HtmlMailPort>(mailer);
        return plugged;
    }

    // post and mailer must stay declared before demo: members are initialised in declaration
    // order, and ports() hands both to demo while demo is being built.
    std::shared_ptr<Post> post = std::make_shared<Post>();
    std::shared_ptr<Mailer> mailer = std::make_shared<Mailer>();
    SampleCompany demo{ports()};
    const SlipIdentity slip{paperKind(TCekSenType::csMCEK), slipSide(SlipDirection::receiving), "A1"};
};

TEST_F(SlipDeletion, IsAnnouncedWithItsPapers) {
    deleteSlip(slip, true);
    EXPECT_THAT(post->sent, ElementsAre("8: A1 numaralı alınan çek bordrosu iptal edildi."));
    // The drawer's name holds `<`, `&` and `>`, which must arrive in the HTML escaped. The amount
    // 1250 is shown with a point for thousands.
    EXPECT_THAT(mailer->sent, ElementsAre(AllOf(HasSubstr("alındı bordrosu: A1"),
                                                HasSubstr(">Ak &lt;&amp;&gt; Kara</TD>"), HasSubstr(">1.250</TD>"))));
}

TEST_F(SlipDeletion, StandsWhenTheNoticeFails) {
    // The mailer's exception must neither leave deleteSlip nor bring the cheque back.
    mailer->down = true;
    deleteSlip(slip, true);
    EXPECT_THAT(demo.rows("SELECT SC_NO FROM MCEK"), IsEmpty());
}

TEST_F(SlipDeletion, IsUndoneAndNotAnnouncedWhenItsLastStepFails) {
    // With this table gone the deletion throws. The cheque must still be there afterwards, and no
    // mail may have gone out.
    demo.change("DROP TABLE TBLBORDROMAS");
    EXPECT_THROW(deleteSlip(slip, true), EKavrinWarning);
    EXPECT_THAT(demo.rows("SELECT SC_NO FROM MCEK"), ElementsAre("C1"));
    EXPECT_THAT(mailer->sent, IsEmpty());
}

TEST_F(SlipDeletion, WarnsOfAnAccountThatIsLockedAgainstMovements) {
    // The letters carry their own SQL quotes, so that NULL can be put in as a keyword. Of the
    // three only C locks the account, and the other two must give no prompt.
    const std::pair<const char*, bool> cases[]{{"'C'", true}, {"'B'", false}, {"NULL", false}};
    for (const auto& [letter, locked] : cases) {
        demo.change(fmt::format("UPDATE TBLCASABIT SET C_YEDEK1 = {} WHERE CARI_KOD = 'M001'", letter));
        EXPECT_EQ(accountIsLocked("M001"), locked) << letter;
        EXPECT_EQ(takeLastPrompt(), locked ? "M001\r\n" + slipMessage::accountLocked.text() : "") << letter;
    }
}

} // namespace
} // namespace talvoren::test
