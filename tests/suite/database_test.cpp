/*
 * Runs the installer, the connection port, the foreign key descriptions and the schema scripts
 * against real databases in folders that each test makes for itself. The helpers setUp() and
 * connect() go the product's way, while a TestCompany gives a second view that shows what was
 * really committed. Tests build a TestSession before they call connect(), and change settings
 * before they build the session that has to see them.
 */
#include "platform/base/files.hpp"
#include "platform/tsql/embedded.hpp"
#include "suite/database/database_server.hpp"
#include "suite/database/installer.hpp"
#include "suite/database/schema.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Matches a callable that throws an Exception with this text anywhere in its message, so paths and
// wording around it may vary. HasSubstr keeps its own copy, so the c_str() of a temporary will do.
auto failsWith(const char* text) {
    return ThrowsMessage<Exception>(HasSubstr(text));
}

/// As the dataset layer opens one.
std::unique_ptr<db::Connection> connect(const ConnectionRequest& request) {
    auto connection = port<ConnectionPort>().GetKavrinDBX(request);
    // The session's opening batch has to run before the caller's first statement, since it is what
    // tells the database the branch.
    connection->execute(port<ConnectionPort>().GetSessInitInstructionSet(request));
    return connection;
}

// The password has nine characters, one more than the usual minimum, so a refusal in these tests
// has another cause. Without a year, an existing company keeps the one it has.
void setUp(const fs::path& home, std::string company, std::string user = "ADMIN", std::optional<int> year = {}) {
    setUpCompany({home, std::move(company), std::move(user), "parola-12", year});
}

std::size_t rowCount(db::Connection& connection, std::string_view query) {
    return connection.execute(query).sets.at(0).rowCount();
}

TEST(Schema, RunsByStageThenPathAndNamesTheFaultyLine) {
    const EmbeddedFile files[] = {
        {"a/90_rows.company.sql", "1", "INSERT INTO T VALUES (1)\nGO\n\nINSERT INTO MISSING VALUES (1)"},
        {"b/10_tables.company.sql", "2", "CREATE TABLE T (N INT)"},
        {"b/10_tables.system.sql", "3", "not for a company"},
    };
    test::TestCompany demo;
    EXPECT_THAT([&] { Schema(Schema::Kind::company, files).install(demo.database()); },
                failsWith("database/a/90_rows.company.sql:4: "));
    // The batch before the faulty one has taken effect and stays.
    EXPECT_EQ(demo.row("SELECT N FROM T"), "1");

    const EmbeddedFile misnamed[] = {{"a/tables.company.sql", "1", ""}};
    // Names are checked on construction, before there is a database to install into.
    EXPECT_THAT([&] { Schema(Schema::Kind::company, misnamed); }, failsWith("is not named NN_TOPIC"));
}

TEST(Installer, SetsUpAPrivateFolderWithACompany) {
    const test::TemporaryFolder parent;
    // Neither folder exists yet, so the installer has to make both levels.
    const auto home = parent.path() / "new" / "home";
    setUp(home, "acme_1", "ADMIN", 2025);

    EXPECT_EQ(fs::status(home).permissions(), fs::perms::owner_all);
    // Opened directly, without a session. The name was given in lower case and is looked up in
    // upper case.
    const auto connection = tsql::connect({.folder = home / "data", .database = "ACME_1"});
    EXPECT_EQ(rowCount(*connection, "SELECT * FROM KAVRIN..SIRKETLER30 WHERE SIRKETYILI = 2025"), 1);
    // The join yields a row only if the branch and its parameters carry the same SUBE_KODU.
    EXPECT_EQ(rowCount(*connection, "SELECT * FROM TBLSUBELER S JOIN TBLPARAM P ON P.SUBE_KODU = S.SUBE_KODU"), 1);
}

TEST(Installer, AddsACompanyOrAUserAndOverwritesNothing) {
    test::TestCompany demo;
    const auto settings = readFile(Settings::defaultFile());
    // EMPTY has no tables, which is why the installer may fill it. THEIRS, in a later test, has
    // one and is refused.
    demo.execute("UPDATE TBLSUBELER SET UNVAN = 'Bizim'\nGO\nCREATE DATABASE EMPTY");

    setUp(demo.home(), "EMPTY", "ADMIN", 2027);
    EXPECT_THAT([&] { setUp(demo.home(), "demo"); }, failsWith("has the user ADMIN already"));
    // VELI would be a new user, so only the year, 2030 against DEMO's 2026, can be the reason.
    EXPECT_THAT([&] { setUp(demo.home(), "DEMO", "VELI", 2030); }, failsWith("another year"));
    setUp(demo.home(), "DEMO", "Ayşe");

    // Two rows show that the refused calls added no user; had VELI been stored, there would be a
    // third.
    EXPECT_THAT(demo.rows("SELECT KULLANICI_NO, ADMINMI FROM TBLKULLANP ORDER BY 1"), ElementsAre("1|E", "2|E"));
    EXPECT_THAT(demo.rows("SELECT SIRKET, SIRKETYILI FROM KAVRIN..SIRKETLER30 ORDER BY 1"),
                ElementsAre("DEMO|2026", "EMPTY|2027"));
    EXPECT_EQ(demo.row("SELECT UNVAN FROM TBLSUBELER"), "Bizim");
    EXPECT_EQ(readFile(Settings::defaultFile()), settings);
}

TEST(Installer, AsksForEightCharactersUnlessTheCompanySetsItsOwnLength) {
    test::TestCompany demo;
    const auto addVeli = [&](std::string company, std::string password) {
        setUpCompany({demo.home(), std::move(company), "VELI", std::move(password)});
    };
    // Nine characters with the blanks but seven without them, so it is refused. The next one has
    // exactly eight between its blanks and passes.
    EXPECT_THAT([&] { addVeli("ACME", " 1234567 "); }, failsWith("at least 8 characters, the blanks around it not"));
    addVeli("ACME", " 12345678 ");
    EXPECT_EQ(demo.row("SELECT MIN_SIFRE_UZ FROM ACME..TBLKULPARAM"), "8");

    // The company's own minimum wins over the usual eight: "abc" has just the three characters now
    // asked for.
    demo.execute("UPDATE TBLKULPARAM SET MIN_SIFRE_UZ = 3");
    addVeli("DEMO", "abc");
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLKULLANP"), "2");
}

TEST(Installer, RefusesBadNamesAndOtherPeoplesDatabases) {
    test::TestCompany demo;
    // In turn: no name, the shared database's name in lower case, a path out of the folder, a
    // bracket that would end a quoted identifier, and a leading digit.
    for (const auto* name : {"", "kavrin", "../X", "A]B", "1A"})
        EXPECT_THAT([&] { setUp(demo.home(), name); }, failsWith("name")) << name;

    demo.execute("CREATE DATABASE THEIRS");
    tsql::connect({.folder = demo.home() / "data", .database = "THEIRS"})->execute("CREATE TABLE T (N INT)");
    EXPECT_THAT([&] { setUp(demo.home(), "THEIRS"); }, failsWith("not ours"));
    // The query itself would fail if the refused set-up had dropped the table.
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM THEIRS..T"), "0");
}

TEST(Installer, AFailureAtTheLastStepLeavesNoCompanyBehind) {
    test::TestCompany demo;
    // The trigger makes the insert of the company's row into SIRKETLER30 fail, when its database
    // has already been made.
    tsql::connect({.folder = demo.home() / "data", .database = "KAVRIN"})
        ->execute("CREATE TRIGGER FULL_UP ON SIRKETLER30 FOR INSERT AS RAISERROR('no room', 16, 1)");

    EXPECT_THAT([&] { setUp(demo.home(), "ACME"); }, failsWith("no room"));
    // Compares by prefix, so that a leftover file counts whatever its extension.
    for (const auto& file : fs::directory_iterator{demo.home() / "data"})
        EXPECT_THAT(file.path().filename().string(), Not(StartsWith("ACME")));
}

TEST(Connections, SayWhatToDoAboutAMissingOrForeignSchema) {
    {
        const test::TestHome empty;
        const test::TestSession session{empty};
        EXPECT_THAT([] { connect({.database = "DEMO"}); }, failsWith("Run `talvoren init --company DEMO"));
        // A failed connection must not leave a new, empty database file behind.
        EXPECT_TRUE(fs::is_empty(empty.home()));
    }
    // Connecting to DEMO checks the schema version of KAVRIN too. Each round has a fresh company,
    // so the older version set in one does not reach the next. The names are std::string because
    // two literals cannot be joined with +.
    for (const std::string database : {"DEMO", "KAVRIN"}) {
        test::TestCompany demo;
        demo.execute("UPDATE " + database + "..TBLKAVSEMA SET SURUM = 'older'");
        const test::TestSession session{demo};
        EXPECT_THAT([] { connect({.database = "DEMO"}); },
                    failsWith((database + " has the schema version older").c_str()));
    }
}

TEST(Connections, KnowTheirBranchFromTheFirstStatement) {
    test::TestCompany demo;
    // The default gives a new row the connection's branch, and the view shows only that branch.
    // With no branch set, ISNULL compares SUBE_KODU with itself, so every row shows. CREATE VIEW
    // has to open its batch, hence the GO lines.
    demo.execute(R"(
        INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU) VALUES (3, 1)
        CREATE TABLE TBLORNEK (SUBE_KODU SMALLINT NOT NULL DEFAULT CAST(SESSION_CONTEXT(N'SUBE_KODU') AS SMALLINT),
                               FISNO VARCHAR(15) NOT NULL)
        GO
        CREATE VIEW ORNEK AS SELECT * FROM TBLORNEK
        WHERE SUBE_KODU = ISNULL(CAST(SESSION_CONTEXT(N'SUBE_KODU') AS SMALLINT), SUBE_KODU)
        GO
        INSERT INTO ORNEK VALUES (0, 'head office'))");

    const test::TestSession session{demo};
    session->SetSubeKodu(3);
    // The insert names no branch and gets 3 from the default. The update has no WHERE, yet leaves
    // the row of branch 0 alone because the view hides it.
    connect({.database = "DEMO"})->execute("INSERT INTO ORNEK (FISNO) VALUES ('x') UPDATE ORNEK SET FISNO = 'mine'");

    EXPECT_THAT(demo.rows("SELECT * FROM ORNEK ORDER BY 1"), ElementsAre("0|head office", "3|mine"));
    EXPECT_NO_THROW(connect({.database = "KAVRIN"}));
}

TEST(Connections, FollowTheRequestAndTheSettings) {
    test::TestCompany demo;
    const test::TestSession session{demo};
    const auto writer = connect({.database = "DEMO", .sessionKey = "one"});
    writer->begin();
    writer->execute("DELETE FROM TBLPARAM");

    // The same session key joins the writer's open transaction and sees its delete, 0 rows.
    // Another key sees only what is committed, still 1.
    EXPECT_EQ(rowCount(*connect({.database = "DEMO", .sessionKey = "one"}), "SELECT * FROM TBLPARAM"), 0);
    EXPECT_EQ(rowCount(*connect({.database = "DEMO", .sessionKey = "two"}), "SELECT * FROM TBLPARAM"), 1);
    // Ends the transaction first, so that the refusal on the next line is due to readOnly and not
    // to the writer's delete.
    writer->rollback();
    EXPECT_THROW(connect({.database = "DEMO", .readOnly = true})->execute("DELETE FROM TBLPARAM"), db::Error);
    EXPECT_THAT([] { connect({.databaseType = 2, .database = "DEMO"}); }, failsWith("VeriTabaniSunucusu"));

    // Naming a server leads to an ODBC driver. The made-up name coming back in the error proves
    // that the setting was used, and no server is needed.
    demo.setSetting(DatabaseServer::key, "OdbcSurucusu", std::string{"No Such Driver"});
    const test::TestSession remote{demo};
    EXPECT_THAT([] { connect({.database = "DEMO", .server = "books"}); }, failsWith("No Such Driver"));
}

TEST(ForeignKeys, AreDescribedFromEitherSide) {
    test::TestCompany demo;
    const test::TestSession session{demo};
    // "no error" keeps a statement that went through apart from an error that has no description,
    // which gives "".
    const auto description = [&](std::string_view statement) -> std::string {
        try {
            demo.execute(statement);
            return "no error";
        } catch (const db::Error& error) {
            return port<ForeignKeyPort>().ForeignDescription(demo.database(), error.what());
        }
    };
    // The first statement removes a row that others refer to, the second refers to a row that does
    // not exist, and each has its own wording. A division by zero concerns no foreign key, so its
    // description is empty.
    EXPECT_THAT(description("DELETE FROM TBLISLETMELER"), HasSubstr("silinemez"));
    EXPECT_THAT(description("UPDATE TBLSUBELER SET ISLETME_KODU = 9"), HasSubstr("tanımlı değil"));
    EXPECT_EQ(description("SELECT 1 / 0"), "");
}

TEST(Schema, HasTheTypesThatACostRunDeclaresItsHelpersWith) {
    test::TestCompany demo;
    demo.execute("INSERT INTO TBLSTSABITEK (STOK_KODU, BIRIM_MALIYET) VALUES ('A', 13.5)");
    demo.execute(
        "CREATE FUNCTION KVF_INTTL_1(@Kod TDBStokKod)\nReturns TDBFloat\nAS Begin\nDECLARE @SONUC TDBFloat\n"
        "Set @Sonuc =(SELECT BIRIM_MALIYET FROM STSABITEK WHERE STSABITEK.STOK_KODU = @KOD)\nRETURN @SONUC\nEND");
    demo.execute(
        "CREATE PROCEDURE IntFMalSarfEng1 (@ISLETME_KODU TDBSmallInt, @TARIH TDBDATETIME, @SARFMIK TDBFLOAT) AS"
        " SELECT @ISLETME_KODU + 1, YEAR(@TARIH), @SARFMIK * 3");
    // Asked for as 'a' but stored as 'A', so the comparison has to ignore case.
    EXPECT_EQ(demo.row("SELECT dbo.KVF_INTTL_1('a')"), "13.5");
    // 32767 is the largest SMALLINT. Adding the INT literal 1 widens the sum, so it gives 32768
    // and does not overflow.
    EXPECT_EQ(demo.row("Exec IntFMalSarfEng1 32767,'01/31/2024',0.1"), "32768|2024|0.3");
}

} // namespace
} // namespace talvoren
