#include "core/data/transaction.hpp"
#include "core/services/speech.hpp"
#include "root/workflow/paths.hpp"
#include "scripting/ports.hpp"
#include "scripting/query/common_query.hpp"
#include "scripting/query/condition_query.hpp"
#include "scripting/script_engine.hpp"
#include "scripting/utilities/session_view.hpp"
#include "scripting/utilities/utilities.hpp"
#include "support/company/recording_database.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace talvoren {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Libraries : MailPort, SmsPort, WorkflowPathPort, ScriptLibraryPort {
    void EPostaKutuphanesiYukle() override { calls.emplace_back("load"); }
    void EPostaSonucGoster() override { calls.emplace_back("show"); }
    bool EPostaGonder(const Mail& mail) override {
        calls.push_back(
            join(std::array{mail.recipients, mail.copyRecipients, mail.subject, mail.files, mail.body}, " "));
        return true;
    }
    void Gonder(const SmsBatch& batch) override {
        if (std::exchange(unreachable, false)) throw Exception{"unreachable"};
        for (const auto& one : batch.messages)
            calls.push_back(fmt::format("{} {} {} {} {} {}", batch.reference, one.sequence, one.text, one.phone,
                                        one.code, one.name));
    }
    std::string PathGoster(const PathRequest&) override { return path; }
    Ref<Object> GetAppGlobalCodeObject() override { return makeObject<TKavStrings>(); }

    std::vector<std::string> calls;
    bool unreachable = false;
    std::string path = "P";
};

class ScriptObjects : public testing::Test {
protected:
    Ports withLibraries() const {
        auto ports = builtInLibraries();
        ports.plug<MailPort>(libraries);
        ports.plug<SmsPort>(libraries);
        ports.plug<WorkflowPathPort>(libraries);
        ports.plug<ScriptLibraryPort>(libraries);
        return ports;
    }
    void run(const std::string& code) { script->ExecuteStatement(code); }
    std::string value(const std::string& expression) { return script->Eval(expression).toText(); }

    std::shared_ptr<Libraries> libraries = std::make_shared<Libraries>();
    test::TestCompany demo;
    test::TestSession current{demo, withLibraries()};
    Ref<KavrinCoreScript> script = KavrinCoreScriptOlustur();
};

TEST_F(ScriptObjects, ConditionQueryRunsTheLinesThatItWasGiven) {
    script->AddObject("KavDB", *makeObject<TKavIntXQuery>());
    run(R"(found = KavDB.OpenSQL("SELECT 1.5 AS A") : KavDB.Close : KavDB.Open)");
    EXPECT_EQ(value(R"(found & " " & KavDB.SQL.Strings(0) & " " & KavDB.FieldByName("a").AsFloat)"),
              "True SELECT 1.5 AS A 1.5");

    run(R"(Set lines = KavrinCore.Win32.NewStringList : lines.Add "SELECT 2"
           Set KavDB.SQL = lines : lines.Add "+ 3" : KavDB.Open)");
    EXPECT_EQ(value("KavDB.Fields(0).AsInteger"), "5");
    EXPECT_THAT([&] { value("KavDB.Fields(1)"); }, ThrowsMessage<Exception>(HasSubstr(EListError{1}.what())));
}

TEST_F(ScriptObjects, MailBatchEndsWithItsObject) {
    run(R"(Set mail = KavrinCore.EMail : mail.EndBatch : mail.BeginBatch : mail.BeginBatch
           sent = mail.Send("to", "cc", "subject", "file", "body") : Set mail = Nothing)");
    EXPECT_EQ(value("sent"), "True");
    EXPECT_THAT(libraries->calls, ElementsAre("load", "to cc subject file body", "show"));
}

TEST_F(ScriptObjects, MessagesAreNumberedAnewOnlyAfterTheyHaveGone) {
    libraries->unreachable = true;
    run(R"(Set sms = KavrinCore.SMS("R", 0, 0)
           sms.AddMessage "a", "1", "code", "name" : sms.AddMessage "b", "", "", ""
           report = sms.SendAndReport
           sms.AddMessage "c", "3", "", "" : sms.SendOne "S", 0, 0, "d", "4", "k", "n" : sms.Send
           sms.AddMessage "e", "5", "", "" : sms.Send)");
    EXPECT_EQ(value("report"), "Mesaj gönderimi başarısız.\r\nunreachable");
    EXPECT_THAT(libraries->calls, ElementsAre("S 1 d 4 k n", "R 1 a 1 code name", "R 3 c 3  ", "R 1 e 5  "));
}

TEST_F(ScriptObjects, EngineHasItsOptionalGlobalsAndLeavesNothingBehind) {
    const auto before = Object::liveCount();
    const auto hasAppGlobal = [](const Ref<KavrinCoreScript>& engine) {
        return engine->Eval("IsObject(AppGlobal)").toBool();
    };
    EXPECT_FALSE(hasAppGlobal(KavrinCoreScriptAppGlobalOlustur()));
    current->ScriptSystem = true;
    EXPECT_TRUE(hasAppGlobal(KavrinCoreScriptAppGlobalOlustur()));
    EXPECT_FALSE(hasAppGlobal(KavrinCoreScriptOlustur()));
    EXPECT_EQ(makeObject<KavrinCoreScript>(ScriptGlobals{.InternalScriptControlInterface = true})
                  ->Eval("InternalScriptControlInterface.Language")
                  .toText(),
              "VBS");
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(ScriptObjects, SharedDatasetOutlivesItsQueryObjectWithoutTheHook) {
    const auto dataset = std::make_shared<TXQuery>();
    dataset->OpenSQL("SELECT 1");
    script->AddObject("q", *makeObject<TKavComQuery>(dataset));
    run(R"(Sub Heard(kind, byKey) : End Sub : Set q.NotificationSink = GetRef("Heard"))");
    EXPECT_TRUE(dataset->GridHook);

    script.reset();
    EXPECT_FALSE(dataset->GridHook);
    EXPECT_TRUE(dataset->Active());
}

TEST_F(ScriptObjects, EachQueryObjectOverASharedDatasetHearsOfItUntilItEnds) {
    const auto dataset = std::make_shared<TXQuery>();
    dataset->OpenSQL("SELECT 1 UNION ALL SELECT 2");
    run(R"(heard = ""
           Sub First(kind, byKey) : heard = heard & "1" : End Sub
           Sub Second(kind, byKey) : heard = heard & "2" : End Sub)");
    auto first = makeObject<TKavComQuery>(dataset);
    auto second = makeObject<TKavComQuery>(dataset);
    first->putProperty("NotificationSink", script->Eval(R"(GetRef("First"))"));
    second->putProperty("NotificationSink", script->Eval(R"(GetRef("Second"))"));

    dataset->MoveNext();
    first.reset();
    dataset->MovePrior();
    EXPECT_EQ(value("heard"), "122");
    second.reset();
    EXPECT_FALSE(dataset->GridHook);
}

class Approvals : public ScriptObjects {
protected:
    Approvals() {
        current->WorkPlaceVarmi = true;
        demo.execute("CREATE TABLE TALEP (NO INT PRIMARY KEY, ONAYNUM INT, ONAYTIPI CHAR(1))"
                     " INSERT INTO TALEP VALUES (1, 77, 'A') INSERT INTO TBLWORKPATHTRA VALUES (0, 'P', 1, 1)");
        run(R"(Set q = KavrinCore.DB.NewQuery : q.TableName = "TALEP" : q.MasterFieldsText = "NO"
               q.RightChecking = False : q.OpenSQL "SELECT * FROM TALEP")");
    }
    void startInsert(int number) {
        run(fmt::format(R"(q.Insert : q.Fields(0).AsInteger = {} : q.StartApproval "yeni", 5, 9)", number));
    }
    std::vector<std::string> approvals() {
        return demo.rows("SELECT ONAYNUMARASI, KULLANICINO, DURUMU, ACIKLAMA, WFONTABLES FROM TBLWORKFLOWTRA");
    }
};

TEST_F(Approvals, PostCommitsTheRecordWithItsApproval) {
    startInsert(2);
    EXPECT_EQ(value("q.TransactionPending"), "True");
    EXPECT_THAT(approvals(), ElementsAre());

    run("q.Post");
    EXPECT_EQ(value("q.TransactionPending"), "False");
    EXPECT_THAT(approvals(), ElementsAre("1|1|B|yeni|TALEP"));
    EXPECT_EQ(demo.row("SELECT ONAYNUM, ONAYTIPI FROM TALEP WHERE NO = 2"), "1|I");
}

TEST_F(Approvals, ChangeKeepsItsNumber) {
    run(R"(q.StartApproval "browsing", 5, 9 : q.RewriteFirstField : q.StartApproval "d", 5, 9 : q.Post)");
    EXPECT_THAT(approvals(), ElementsAre("77|1|B|d|TALEP"));
    EXPECT_EQ(demo.row("SELECT * FROM TALEP"), "1|77|U");
}

TEST_F(Approvals, NoneIsLeftWithoutItsRecord) {
    const auto connection = sessionConnection();
    startInsert(1);
    EXPECT_THROW(run("q.Post"), Exception);
    EXPECT_FALSE(connection->inTransaction());

    run("q.Cancel");
    startInsert(3);
    run("Set q = Nothing");
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_THAT(approvals(), ElementsAre());
}

TEST_F(Approvals, NoneStartsWithoutAPath) {
    libraries->path = "";
    startInsert(2);
    EXPECT_EQ(value("q.TransactionPending"), "False");
}

TEST_F(ScriptObjects, RunEachMemberInTheirOwnSessionAndGiveTheCallersBackAlsoWhenItFails) {
    const auto win32 = makeObject<KavrinCoreWin32>();
    const auto facts = makeObject<KavrinCoreSession>();
    test::TestSession other{demo};
    other->KullaniciAdi = "BAŞKA";
    other->KullaniciNo = 7;
    const auto engine = KavrinCoreScriptOlustur();
    engine->AddObject("outer", *win32);
    engine->AddObject("facts", *facts);
    EXPECT_EQ(engine->Eval(R"(facts.KullaniciAdi & " " & KavrinCore.Session.KullaniciAdi)").toText(), "ADMIN BAŞKA");
    EXPECT_THAT([&] { engine->ExecuteStatement(R"(outer.RaiseError "dur")"); },
                ThrowsMessage<Exception>(HasSubstr("Kavrin RTMScript")));
    EXPECT_EQ(sessionOrNull(), &*other);
    EXPECT_EQ(engine->Eval("KavrinCore.Session.KullaniciNo & facts.KullaniciNo").toText(), "71");
}

TEST_F(ScriptObjects, WindowMessagesAndSpeechSayWhyTheyCannotBeHadWithoutADisplay) {
    unsetenv("DISPLAY");
    unsetenv("QT_QPA_PLATFORM");
    run("Set w = KavrinCore.Win32 : w.ProcessMessages");
    for (const auto* call : {"w.SendMessage 1, 1024, 0, 0", "w.PostMessage 1, 1024, 0, 0"})
        EXPECT_THAT([&] { run(call); },
                    ThrowsMessage<Exception>(HasSubstr("Pencereye mesaj gönderilemiyor: no display is set")));
    EXPECT_THAT([&] { run(R"(w.OpenDocument "a.pdf")"); },
                ThrowsMessage<Exception>(HasSubstr("Belge açılamadı: a.pdf\r\nno display is set")));
    for (const auto* call : {"w.SendMessage -1, 1024, 0, 0", "w.PostMessage 1, -1, 0, 0"})
        EXPECT_THAT([&] { run(call); }, ThrowsMessage<Exception>(HasSubstr(ERangeError{}.what())));

    EXPECT_NO_THROW(Seslendir("Merhaba")) << "the session's setting is off";
    current->Seslendirme = true;
    EXPECT_THAT([] { Seslendir("Merhaba"); },
                ThrowsMessage<EKavrinWarning>(HasSubstr("Metin seslendirilemiyor: no display is set")));
}

TEST(ScriptPassword, TheTokenStandsForItOnlyOnTheSessionsServer) {
    test::RecordedSession current;
    current->VeriTabaniSifresi = "gizli";
    const auto script = KavrinCoreScriptOlustur();
    script->AddObject("KavDB", *makeObject<TKavIntXQuery>());
    const auto passwordSentBy = [&](const std::string& code) {
        script->ExecuteStatement(code + R"( : q.ExecSQL "X")");
        return current.database.requests.back().password;
    };
    EXPECT_EQ(passwordSentBy(R"(KavDB.ExecSQL "X" : Set q = KavrinCore.DB.NewQuery)"), "gizli");
    for (const auto* shown : {"q.PassWord", "q.Clone.PassWord", "KavDB.PassWord"})
        EXPECT_EQ(script->Eval(shown).toText(), "{RegistryDBPassword}");

    EXPECT_EQ(passwordSentBy(R"(q.ConnectToServer 0, 0, q.ServerName, "OTHER", q.UserName, q.PassWord)"), "gizli");
    EXPECT_EQ(passwordSentBy(R"(q.ServerName = "elsewhere")"), "{RegistryDBPassword}");
    EXPECT_EQ(passwordSentBy(R"(q.PassWord = "own")"), "own");
    EXPECT_EQ(script->Eval("q.PassWord").toText(), "own");
}

} // namespace
} // namespace talvoren
