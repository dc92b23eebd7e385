/*
 * Pins the wording of the SQL that a company session sends to Oracle, without an Oracle server.
 * OracleCompany plugs a recording database into the kernel as its connection port and gives it
 * rows copied from the embedded company, each set under a part of the statement's text. The first
 * test logs in once and runs its cases in order on that session, each adding its answers before it
 * acts. The second makes the branch look-up of a login fail, on a new company for each case.
 */
#include "core/session/installation.hpp"
#include "core/sql/dialect.hpp"
#include "root/objects/data.hpp"
#include "root/records/pictures.hpp"
#include "root/session/company_list.hpp"
#include "root/session/kernel.hpp"
#include "root/workflow/approval.hpp"
#include "support/company/recording_database.hpp"

#include <gmock/gmock.h>

// The exact texts that a company session, its objects and its approvals send to an Oracle server.

namespace talvoren {
namespace {

using namespace testing;
using db::ColumnType;

/// DEMO on Oracle. The server notes each statement, and answers with the rows that the embedded DEMO has.
class OracleCompany {
    test::TestCompany demo_;
    std::shared_ptr<test::RecordingDatabase> server_ = std::make_shared<test::RecordingDatabase>();
    Ref<TKernel> kernel_;

public:
    // Bound to the object of server_, so it has to stay declared after it: members are initialised
    // in the order of their declaration.
    test::RecordingDatabase& server = *server_;

    OracleCompany() {
        // Written before Settings::load below, so that the kernel finds Oracle as its database
        // type although the company under it is the embedded one.
        demo_.setSetting(R"(Software\Kavrin\5.0\Ticari)", "VeriTabaniTipi", "Oracle");
        auto ports = builtInLibraries();
        ports.plug<ConnectionPort>(server_);
        kernel_ = makeObject<TKernel>(std::make_shared<const Installation>(
            Installation{.ports = std::make_shared<const Ports>(std::move(ports)),
                         .settings = Settings::load(demo_.home() / Settings::defaultFile().filename()),
                         .home = demo_.home()}));

        // What a login, the company list and an approval read.
        mirror("TBLSUBELER WHERE SUBE_KODU =", "SELECT SUBE_KODU, MERKEZMI, ISLETME_KODU FROM TBLSUBELER");
        mirror("FROM TBLISLETMELER", "SELECT ISLETME_KODU FROM TBLISLETMELER");
        mirror("FROM TBLPARAM PRM", "SELECT PRM.*, 2026 KAVSIRKETYILI FROM TBLPARAM PRM");
        mirror("FROM TBLPARAM WHERE", "SELECT MH_HES_ENT FROM TBLPARAM");
        for (const auto* table : {"TBLMUHAPRM", "TBLCARIPARAM", "TBLLOGPARAM", "TBLKULPARAM"})
            mirror(std::string{"FROM "} + table, std::string{"SELECT * FROM "} + table);
        mirror("FROM TBLSTOKPARAM", "SELECT OZEL_MALIYET, C_YEDEK2, C_YEDEK5 ESNEKYAP, C_YEDEK6, C_YEDEK7, "
                                    "C_YEDEK8 ESNACIKTIP FROM TBLSTOKPARAM");
        mirror("FROM TBLSUBELER  WHERE SUBE_KODU > -1", "SELECT SUBE_KODU, MERKEZMI FROM TBLSUBELER");
        mirror("TBLKULLANP", "SELECT * FROM TBLKULLANP");
        mirror("FROM TBLKULLANPROGP", "SELECT * FROM TBLKULLANPROGP");
        // The text for Oracle names the table with one dot and the embedded database takes two, so
        // the part to look for and the query that gives the rows differ.
        mirror("FROM KAVRIN.SIRKETLER30", "SELECT * FROM KAVRIN..SIRKETLER30");
        mirror("FROM DEMO.TBLSUBELER",
               "SELECT SUBELER.*, ISLETMELER.ADI ISLETMEISMI FROM TBLSUBELER SUBELER"
               " JOIN TBLISLETMELER ISLETMELER ON ISLETMELER.ISLETME_KODU = SUBELER.ISLETME_KODU");
        // WHERE 1 = 2 holds for no row, so the server gets the table's columns without cells, and
        // approvals find an empty table of the right shape.
        mirror("TBLWORKFLOWTRA", "SELECT * FROM TBLWORKFLOWTRA WHERE 1 = 2");
    }

    TKernel& kernel() const { return *kernel_; }

    /// ADMIN, at the branch.
    Ref<TSirket> login(int branch = 0) const {
        return makeObject<TSirket>(*kernel_, Login{.databaseType = TVTTipi::vtOracle,
                                                   .database = test::TestCompany::name,
                                                   .databaseUser = test::TestCompany::name,
                                                   .user = test::TestCompany::user,
                                                   .password = {test::TestCompany::password},
                                                   .branch = branch});
    }

    /// The literal of ADMIN's name as TBLKULLANP keeps it.
    std::string storedAdmin() { return SqlQuote(demo_.row("SELECT KULLANICI_ISIM FROM TBLKULLANP")).str(); }

private:
    /// Statements that hold `part` get the rows of `query` on the embedded DEMO.
    void mirror(std::string part, std::string_view query) {
        const auto result = demo_.database().execute(query);
        const auto& rows = result.sets.front();
        std::vector<db::Value> cells;
        // The cells of all rows go into one flat list, row after row: two rows of three columns
        // give six cells, and the column list tells where each row ends.
        for (std::size_t row = 0; row < rows.rowCount(); ++row) std::ranges::copy(rows.row(row), back_inserter(cells));
        server_->answer(std::move(part), {rows.columns().begin(), rows.columns().end()}, std::move(cells));
    }
};

/// A decision of user 1 on approval 7 of path P1, whose pending row is 8.
void decide(TIsAkisIslemType type) {
    TWorkFlowTra decision;
    decision.PATHKODU = "P1";
    decision.ONAYNUMARASI = 7;
    decision.IncKeyNo = 8;
    decision.WFPROCESSTYPE = type;
    decision.Isle();
}

TEST(OnOracle, EachStatementHasItsText) {
    OracleCompany oracle;
    auto& server = oracle.server;
    const auto sirket = oracle.login();
    // Approvals and row policies are handed no session and work on the one entered here, so
    // bracket has to live until the last case has run. Branch 0 and user 1 in the expected texts
    // come from this login as well.
    const auto bracket = sirket->enter();
    const auto admin = oracle.storedAdmin();

    // DELEGATIONTYPE picks the step that takes over: in the cases below 0 asks for MIN(SIRA), 1
    // for MAX(SIRA), and 2 takes the step from DELEGATEDUSER, which then holds a SIRA and not a
    // user.
    const std::vector<db::Column> delegation{{"DELEGATIONTYPE", ColumnType::integer},
                                             {"DELEGATEDUSER", ColumnType::integer}};
    const std::vector<db::Column> step{{"DELEGATEDUSER", ColumnType::integer}};
    // Step 2 of the path has user 5.
    server.answer("FROM TBLWORKPATHTRA", {{"SIRA", ColumnType::integer}, {"KULLANICINO", ColumnType::integer}},
                  {std::int64_t{2}, std::int64_t{5}});
    const auto path = std::string{"TBLWORKPATHTRA.SUBE_KODU=0 AND TBLWORKPATHTRA.PATHKODU='P1'"};
    // Joins the path to the steps that user 1 has on it, so that the cases can append a comparison
    // of SIRA: later steps for an approval, earlier ones for a rejection. The double spaces belong
    // to the text and are compared too.
    const auto ownSteps = std::string{"SELECT TBLWORKPATHTRA.* FROM TBLWORKPATHTRA, (SELECT * FROM TBLWORKPATHTRA "
                                      "WHERE PATHKODU = 'P1' AND KULLANICINO = 1 AND  (SUBE_KODU = 0) ) "
                                      "TMPTBLWORKPATHTRA  WHERE "} +
                          path;

    struct Case {
        std::string_view what;
        // Refers to the locals of the test and runs after the list is built, so the answers of a
        // case are set up only when its turn comes.
        std::function<void()> run;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases{
        {"the login, whose statements were noted before",
         [] {},
         {"SELECT SUBE_KODU,MERKEZMI,ISLETME_KODU FROM TBLSUBELER WHERE SUBE_KODU = 0",
          "SELECT ISLETME_KODU FROM TBLISLETMELER WHERE ISLETME_KODU > -1 AND AKTIF='E' AND ISLETME_KODU = 1",
          "SELECT * FROM TBLKULPARAM WHERE  (SUBE_KODU = 0)",
          "SELECT  * FROM (SELECT  * FROM \"TBLKULLANP\"\r\nWHERE  (KULLANICI_ISIM = " + admin +
              " AND  (SUBE_KODU = 0))\r\n ORDER BY SUBE_KODU ASC, KULLANICI_NO ASC) WHERE ROWNUM <= 250",
          "SELECT * FROM TBLKULLANP\r\nWHERE  (SUBE_KODU = 0) \r\n AND \r\n( KULLANICI_ISIM = " + admin + ")"}},
        {"a password change",
         [&] { sirket->SifreDegistir({test::TestCompany::password}, {"Yeni.Sifre42", "Yeni.Sifre42"}); },
         {"SELECT * FROM TBLKULPARAM WHERE  (SUBE_KODU = 0)",
          "SELECT MAX_SIFRE_DS, MIN_SIFRE_UZ FROM TBLKULPARAM WHERE  (SUBE_KODU = 0)"}},
        {"a transaction of a fresh object",
         [&] {
             server.answer("TALVORENXTRANSACTION", {{"C"}}, {"TALVORENXTRANSACTION"});
             const auto object = makeObject<TKavResim>(oracle.kernel(), *sirket);
             object->KavrinTransaction(TTransactionTipi::ttBaslat);
             object->KavrinTransaction(TTransactionTipi::ttGeriAl);
         },
         {"SELECT 'TALVORENXTRANSACTION' FROM DUAL", "BEGIN TRANSACTION", "ROLLBACK TRANSACTION"}},
        {"the company list",
         [&] { SirketleriYukle(oracle.kernel().environment()); },
         {"SELECT S30.* FROM KAVRIN.SIRKETLER30 S30  JOIN ALL_USERS DBS ON  ( DBS.USERNAME = S30.SIRKET ) "
          "ORDER BY SIRKET",
          "SELECT SUBELER.*,ISLETMELER.ADI ISLETMEISMI FROM DEMO.TBLSUBELER SUBELER LEFT OUTER JOIN "
          "DEMO.TBLISLETMELER ISLETMELER ON (ISLETMELER.ISLETME_KODU = SUBELER.ISLETME_KODU)  WHERE "
          "(SUBELER.AKTIF='E') AND (SUBELER.SUBE_KODU>=0) AND (ISLETMELER.AKTIF='E') ORDER BY SUBELER.SUBE_KODU"}},
        {"a new approval, which numbers itself from the sequence",
         [&] {
             // The new row's key is read from the sequence and used twice: 7 becomes the approval
             // number of the row whose INCKEYNO is 7. The object start carries no ONAYNUMARASI of
             // its own.
             server.answer("CURRVAL", {{"CURRVAL", ColumnType::integer}}, {std::int64_t{7}});
             TWorkFlowTra start;
             start.PATHKODU = "P1";
             start.WFPROCESSTYPE = TIsAkisIslemType::wfproInsert;
             start.Isle();
         },
         {"SELECT TBLWORKFLOWTRA_SEQ.CURRVAL FROM DUAL",
          "UPDATE TBLWORKFLOWTRA SET ONAYNUMARASI = 7 WHERE INCKEYNO = 7"}},
        {"an approval along the path",
         [&] {
             server.answer("FROM TBLWORKPATHOPERATOR", delegation);
             decide(TIsAkisIslemType::wfproOnay);
         },
         {"SELECT * FROM TBLWORKPATHOPERATOR WHERE (SUBE_KODU = 0)  AND MASPATHCODE='P1' AND MASUSERCODE=1 AND "
          "STATUS='N'",
          ownSteps + " AND ( TMPTBLWORKPATHTRA.SIRA < 255 ) AND ( TBLWORKPATHTRA.SIRA > TMPTBLWORKPATHTRA.SIRA ) "
                     "ORDER BY TBLWORKPATHTRA.SIRA ASC"}},
        {"a rejection along the path",
         [&] { decide(TIsAkisIslemType::wfproRed); },
         {ownSteps + " AND ( TBLWORKPATHTRA.SIRA < TMPTBLWORKPATHTRA.SIRA ) ORDER BY TBLWORKPATHTRA.SIRA"}},
        {"an approval delegated to the first step",
         [&] {
             server.answer("FROM TBLWORKPATHOPERATOR", delegation, {std::int64_t{0}, db::Null{}});
             // The MIN query also holds FROM TBLWORKPATHTRA, which was answered above with other
             // columns; the case counts on this later answer. Its 2 ends up as SIRA=2 in the
             // second text.
             server.answer("MIN(SIRA)", step, {std::int64_t{2}});
             decide(TIsAkisIslemType::wfproOnay);
         },
         {"SELECT MIN(SIRA) DELEGATEDUSER FROM TBLWORKPATHTRA\r\n WHERE " + path,
          "SELECT * FROM TBLWORKPATHTRA WHERE " + path + " AND TBLWORKPATHTRA.SIRA=2"}},
        {"an approval delegated to the last step of a path that has none",
         [&] {
             server.answer("FROM TBLWORKPATHOPERATOR", delegation, {std::int64_t{1}, db::Null{}});
             // No row here means no step number, and the expected text then reads the path without
             // a condition on SIRA.
             server.answer("MAX(SIRA)", step);
             decide(TIsAkisIslemType::wfproOnay);
         },
         {"SELECT MAX(SIRA) DELEGATEDUSER FROM TBLWORKPATHTRA\r\n WHERE " + path,
          "SELECT * FROM TBLWORKPATHTRA WHERE " + path}},
        {"an approval delegated to a given step",
         [&] {
             server.answer("FROM TBLWORKPATHOPERATOR", delegation, {std::int64_t{2}, std::int64_t{2}});
             decide(TIsAkisIslemType::wfproOnay);
         },
         {"SELECT * FROM TBLWORKPATHTRA WHERE " + path + " AND TBLWORKPATHTRA.SIRA=2"}},
        {"the row security of a table",
         [&] {
             // The removal first asks whether the policy exists, under the prefix plus the table
             // name; this row says that it does.
             server.answer("FROM USER_POLICIES", {{"POLICY_NAME"}}, {"WF_TBLCASABIT"});
             WFPolicyEkle("TBLCASABIT", "WF_");
             WFPolicyKaldir("TBLCASABIT", "WF_");
         },
         {"BEGIN    DBMS_RLS.ADD_POLICY (\r\n"
          "               SYS_CONTEXT ('USERENV', 'SESSION_USER'),\r\n"
          "               'TBLCASABIT',\r\n"
          "               'WF_TBLCASABIT',\r\n"
          "               SYS_CONTEXT ('USERENV', 'SESSION_USER'),\r\n"
          "               'WFPOLICY',\r\n"
          "               'SELECT'); END;",
          "SELECT POLICY_NAME FROM USER_POLICIES WHERE  POLICY_NAME='WF_TBLCASABIT'",
          "BEGIN   DBMS_RLS.DROP_POLICY(SYS_CONTEXT ('USERENV', 'SESSION_USER'),'TBLCASABIT','WF_TBLCASABIT'); END;"}},
        {"the pictures of a record",
         [&] {
             server.answer("FROM EVRAK", {{"KAYITNO", ColumnType::integer}, {"ACIKLAMA"}}, {std::int64_t{12}, "Ön"});
             server.answer("SELECT BILGI", {{"BILGI", ColumnType::blob}, {"DOSYAADI"}});
             const auto pictures = makeObject<TKavResim>(oracle.kernel(), *sirket);
             // The quote in A'1 is doubled in the text, and the third argument is appended as a
             // further condition. The answer has one row, 12, so picture 1, counted from one, is
             // read as KAYITNO = 12.
             pictures->ResimleriOku(1, "A'1", "KAYITNO > 5");
             pictures->ResimGetir(1);
         },
         {"SELECT KAYITNO, ACIKLAMA FROM EVRAK  WHERE TABLOTIPI = 1 AND KOD = 'A''1' AND EVRAKTIPI = 0 \r\n"
          "AND KAYITNO > 5\r\nORDER BY KAYITNO",
          "SELECT BILGI, DOSYAADI FROM EVRAK WHERE KAYITNO = 12"}},
    };
    for (const auto& [what, run, texts] : cases) {
        SCOPED_TRACE(what);
        run();
        // Order is not checked and other statements may be among those noted, but each expected
        // text needs a noted statement of its own that equals it to the last space.
        EXPECT_THAT(server.take(), IsSupersetOf(texts));
    }
}

TEST(OnOracle, ABranchThatCannotBeReadFailsWithTheQuerysLastError) {
    const db::Diagnostic missing{.source = db::ErrorSource::oracle,
                                 .state = "42S02",
                                 .number = 942,
                                 .text = "ORA-00942: table or view does not exist"};
    struct Case {
        std::string_view what;
        std::function<void(test::RecordingDatabase&)> prepare;
        std::string detail;
    };
    // Both cases raise the same message; only the detail tells a branch that does not exist from a
    // query that failed.
    const std::vector<Case> cases{
        {"no row, after a query that went through",
         [](auto& server) { server.answer("FROM TBLSUBELER", {{"SUBE_KODU", ColumnType::integer}}); }, ""},
        {"a failed query", [&](auto& server) { server.fail("FROM TBLSUBELER", missing); }, db::Error{missing}.what()},
    };
    for (const auto& [what, prepare, detail] : cases) {
        SCOPED_TRACE(what);
        // A company for each case, so that the answer or failure set by one does not reach the
        // other. prepare follows the constructor because its part has to take over from the
        // mirrored rows of TBLSUBELER.
        OracleCompany oracle;
        prepare(oracle.server);
        EXPECT_THAT([&] { oracle.login(7); },
                    ThrowsMessage<Exception>(HasSubstr(" Şube Kodu : 7 Şube Bulunamadı !..")));
        // The login threw, so there is no session to ask; the kernel keeps the last error.
        EXPECT_EQ(oracle.kernel().SonKavrinHata()->Kod(), ErrorCode::notDefined);
        EXPECT_EQ(oracle.kernel().SonKavrinHata()->Detay(), detail);
    }
}

} // namespace
} // namespace talvoren
