/*
 * Drives TXQuery against a real database and checks each write by reading the tables back through
 * the test company, not through the query under test. A test opens a dataset, assigns to fields by
 * name, and calls Post or DeleteRecord, which turn the changed values and the keys loaded with the
 * row into statements. The outcome therefore depends on what is set before the open: key fields,
 * packet size, defaults and session settings. A second fixture draws serial numbers from
 * definitions stored in a table, from one thread and then from several at once.
 */
#include "core/data/internal_log.hpp"
#include "core/data/query.hpp"
#include "core/data/structure_number.hpp"
#include "core/data/transaction.hpp"
#include "core/localisation/dates.hpp"
#include "core/services/messages.hpp"
#include "platform/automation/variant.hpp"
#include "platform/base/clock.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

#include <set>
#include <thread>

namespace talvoren {
namespace {

using namespace testing;

class Query : public Test {
protected:
    Query() {
        // The three rows take NO 1 to 3, so the next insert gets 4. The constraints are there to
        // be broken: a negative TUTAR, an EK of 0, or a KARTEK row without its KART row makes the
        // server refuse a write. C has a NULL TUTAR for the tests of NULL reading and NULL
        // ordering.
        demo.execute(R"(
            CREATE TABLE KART (NO INT IDENTITY(1,1), KOD VARCHAR(5) NOT NULL PRIMARY KEY, SUBE_KODU SMALLINT,
                TUTAR DECIMAL(18,2) CHECK (TUTAR >= 0), TARIH DATETIME, NOTLAR VARCHAR(MAX), CLC_X INT,
                KAYITYAPANKUL VARCHAR(12), KAYITTARIHI DATETIME, DUZELTMEYAPANKUL VARCHAR(12), DUZELTMETARIHI DATETIME)
            GO
            CREATE TABLE KARTEK (KOD VARCHAR(5) PRIMARY KEY REFERENCES KART (KOD), EK INT CHECK (EK > 0))
            GO
            INSERT INTO KART (KOD, TUTAR) VALUES ('A', 1.5), ('B', 2), ('C', NULL))");
    }

    // Sets KOD as the key only when the test has chosen no keys, so a test that needs others must
    // assign MasterFields before calling this.
    void openTable(const SqlText& text = "SELECT * FROM KART") {
        query.TableName = "KART";
        if (query.MasterFields.empty()) query.MasterFields = {"KOD"};
        query.OpenSQL(text);
    }

    std::string code() { return query["KOD"].AsString(); }

    // Declaration order matters: the session is built on the company, and destruction runs
    // backwards, so the query goes first and the database last.
    test::TestCompany demo;
    test::TestSession current{demo};
    TXQuery query;
};

TEST_F(Query, WalksRowsAndKnowsItsEnds) {
    std::string codes;
    for (const auto& row : query.rows("SELECT * FROM KART ORDER BY KOD")) codes += row["kod"].AsString();
    EXPECT_EQ(codes, "ABC");
    // Running off the end keeps the last row readable while Eof is set.
    EXPECT_TRUE(query.Eof() && !query.Found());
    EXPECT_EQ(code(), "C");
    // MoveBy returns the signed number of rows really moved, here 0 because the cursor is already
    // past C.
    EXPECT_EQ(query.MoveBy(1), 0);
    // The step back from Eof lands on C itself, not on B. Bof behaves the same way below: the
    // first MoveNext lands on A.
    query.MovePrior();
    EXPECT_EQ(code(), "C");
    // From C only B and A lie before the cursor, so 5 steps back become 2.
    EXPECT_EQ(query.MoveBy(-5), -2);
    EXPECT_TRUE(query.Bof());
    query.MoveNext();
    EXPECT_EQ(code(), "A");

    // An empty result returns false but leaves the dataset open, and its fields read as empty
    // values.
    EXPECT_FALSE(query.OpenSQL("SELECT * FROM KART WHERE 1=2"));
    EXPECT_TRUE(query.Active() && query.Eof());
    EXPECT_EQ(code(), "");
    // A statement without a result set leaves the dataset closed, even with a SELECT inside it. It
    // also sets TUTAR to 3 in each row, which is the value looked for below.
    EXPECT_FALSE(query.OpenSQL("UPDATE KART SET TUTAR = (SELECT 3)"));
    EXPECT_FALSE(query.Active() || query.Eof());

    // The markers take list entries by index: $0 becomes the text B and #1 the number 3.
    query.SetSQL("SELECT KOD FROM KART WHERE KOD = $0 AND TUTAR = #1");
    EXPECT_TRUE(query.OpenWithParams({"B", "3"}, "KART", "KOD = 'B'"));
}

TEST_F(Query, ReadsForwardsAPacketAtATimeAndStillMovesBack) {
    demo.execute("INSERT INTO KART (KOD, TUTAR) VALUES ('D', 4), ('E', 5)");
    query.ForwardOnly = true;
    // The five rows arrive one by one, then in twos with one left over, then in a single packet;
    // -1 must give the same walk.
    for (const int size : {1, 2, 5, -1}) {
        query.PacketSize = size;
        std::string codes;
        for (const auto& row : query.rows("SELECT KOD, TUTAR FROM KART WHERE KOD <> 'X' ORDER BY KOD"))
            codes += row["KOD"].AsString() + row["TUTAR"].AsString();
        // C contributes C0 because its NULL TUTAR reads as 0.
        EXPECT_EQ(codes, "A1.5B2C0D4E5") << size;
        EXPECT_TRUE(query.Eof());
        query.MovePrior();
        EXPECT_EQ(code(), "E") << size;
        // Forward-only reading still allows steps back over rows already passed: from E through D
        // and C to B.
        EXPECT_EQ(query.MoveBy(-3), -3);
        EXPECT_EQ(code(), "B") << size;
        query.MoveLast();
        EXPECT_EQ(code(), "E") << size;
        query.MoveFirst();
        query.MoveNext();
        EXPECT_EQ(code(), "B") << size;
        EXPECT_EQ(query.MoveBy(-5), -1);
        EXPECT_TRUE(query.Bof());
    }
    EXPECT_FALSE(query.OpenSQL("SELECT * FROM KART WHERE KOD = 'X'"));
    EXPECT_TRUE(query.Active() && query.Eof());
    // With no row at all, a numeric field still reads as 0 rather than as an empty text.
    EXPECT_EQ(query["TUTAR"].AsString(), "0");
    EXPECT_THROW(query.OpenSQL("SELECT * FROM YOK"), EKavDataBaseError);

    // The rows past the first packet are not read yet: D's fails only when the dataset reaches its packet.
    query.PacketSize = 2;
    EXPECT_TRUE(query.OpenSQL("SELECT KOD, 1 / (TUTAR - 4) AS X FROM KART ORDER BY KOD"));
    query.MoveNext();
    EXPECT_EQ(code(), "B");
    // A and B came with the open. The step to C asks for C and D together, and D divides by 4 - 4
    // = 0.
    EXPECT_THROW(query.MoveNext(), EKavDataBaseError);
}

TEST_F(Query, NamesAndReadsFields) {
    // Names are split at semicolons and the blank one does no harm. KOD is already in the result,
    // so only YOK is added, as the eighth field at index 7.
    query.ExtraFields = "kod; ;YOK";
    query.OpenSQL(
        sql("SELECT KOD, TUTAR, TARIH, SUBE_KODU, Kod, 1+1, {} M FROM KART WHERE KOD = 'C'", "__@@##__23,1409"));
    EXPECT_EQ(query.InternalFieldCount(), 7);
    // A repeated column name, compared without regard to case, gets a numbered suffix so that both
    // stay reachable by name.
    EXPECT_EQ(query.Fields(4).FieldName(), "KOD_1");
    EXPECT_EQ(query["kod_1"].Index(), 4U);
    // A column without a name is called after its position counted from 1, while Index counts from
    // 0.
    EXPECT_EQ(query["COLUMN6"].AsVariant(), Variant{2});
    // A value that starts with the marker is replaced by a message text; 1409 in the marker
    // selects message -1409.
    EXPECT_EQ(query["M"].AsString(), MessageText(-1409));
    EXPECT_EQ(query["TUTAR"].AsString(), "0");
    EXPECT_EQ(query["TARIH"].AsDateTime(), NullDateValue);
    EXPECT_EQ(query["TARIH"].AsString(), "00.00.0000");
    EXPECT_EQ(query["SUBE_KODU"].DataType(), TFieldType::ftSmallint);
    EXPECT_TRUE(query.IsExtraField("YOK") && !query.IsExtraField("KOD"));
    // Assigning to an extra field is accepted but keeps nothing, whereas a name that is neither a
    // column nor an extra field throws.
    query["YOK"] = "x";
    EXPECT_EQ(query["YOK"].AsString(), "");
    EXPECT_THROW(XFieldByName(query, "HIC"), EFieldNotFound);
    // The seven selected columns and YOK fill indexes 0 to 7, so 8 is the first one out of range.
    EXPECT_THROW(query.Fields(8), EListError);
    // The value is checked against the column type on assignment, before anything is sent: a
    // SMALLINT ends at 32767.
    EXPECT_THROW(query["SUBE_KODU"] = 40000, ERangeError);
    EXPECT_THROW(query["TUTAR"] = "çok", EConvertError);

    // A field handle follows its dataset: it reads the new row after Reopen, and throws once a
    // failed open has left the dataset closed.
    const TField kept = query["KOD"];
    query.Reopen();
    EXPECT_EQ(kept.AsString(), "C");
    EXPECT_THAT([&] { query.OpenSQL("SELECT '__@@##__x'"); }, ThrowsMessage<Exception>(HasSubstr("dil çevrim hatası")));
    EXPECT_FALSE(query.Active());
    EXPECT_THROW(kept.AsString(), EDatabaseError);
}

TEST_F(Query, InsertsWithAuditColumnsDefaultsAndTheNewNumber) {
    // Pins the time so that the audit column KAYITTARIHI can be compared to the second.
    const FixedClock clock{DateTime::of(2026, 5, 6, {7, 8, 9})};
    // The three defaults take different paths: SUBE_KODU is applied, TUTAR is held back by
    // NoDefaultFields despite its case, and YOK is ignored because the table has no such column.
    current->VarsayilanAlanDegerleri = {{"SUBE_KODU", "3"}, {"TUTAR", "9"}, {"YOK", "1"}};
    query.NoDefaultFields = "tutar";
    query.GetIdentity = true;
    query.SequenceName = "KART_SEQ";
    openTable();
    query.InsertRecord();
    // With no field assigned yet, Post writes nothing; the first row stored below still gets
    // number 4.
    query.Post();
    // The column holds five characters, so the text is cut to Ç'$0: and xyz is lost. The quote and
    // the $0 inside the value must reach the table as plain data.
    query["KOD"] = "Ç'$0:xyz";
    // The default wins over an assigned value: the row is stored with 3, not 1.
    query["SUBE_KODU"] = 1;
    query["TARIH"] = NullDateValue;
    // The value assigned to CLC_X is not written; the column stays NULL in the stored row.
    query["CLC_X"] = 1;
    TKavBlobStream{query["NOTLAR"], TKavBlobStream::Mode::write}.Write("not");
    query.Post();
    EXPECT_EQ(query.IdentityValue, 4);
    // After an inserted record the query stays in insert state, so the next one can be filled in
    // without another InsertRecord.
    EXPECT_EQ(query.State(), RecordState::insert);

    // Replaces the session's default for this query only, matching the name without regard to
    // case. The scope condition is built from the same defaults, without the excluded TUTAR and
    // the unknown YOK.
    query.SetDefaultValue("Sube_Kodu", "5");
    EXPECT_EQ(query.KapsamKosulu().str(), "(SUBE_KODU = 5)");
    query["KOD"] = "E";
    query.Post();
    EXPECT_THAT(demo.rows("SELECT * FROM KART WHERE NO > 3 ORDER BY NO"),
                ElementsAre("4|Ç'$0:|3|NULL|NULL|not|NULL|ADMIN|2026-05-06 07:08:09|NULL|NULL",
                            "5|E|5|NULL|NULL|NULL|NULL|ADMIN|2026-05-06 07:08:09|NULL|NULL"));
}

TEST_F(Query, UpdatesByTheKeysItLoadedAndGoesOn) {
    openTable();
    // The key itself changes here, so the update has to search for the loaded A and not for the
    // new 0. By default the cursor then moves on to the next row.
    query["KOD"] = "0";
    query.Post();
    EXPECT_EQ(code(), "B");
    query["TUTAR"] = 7.25;
    query.Post();
    EXPECT_EQ(code(), "C");
    query["KOD"] = "X";
    // Starting an insert and cancelling it also drops the pending X, so C keeps its key and its
    // empty audit column.
    query.InsertRecord();
    query.Cancel();
    EXPECT_EQ(code(), "C");
    EXPECT_THAT(demo.rows("SELECT KOD, TUTAR, DUZELTMEYAPANKUL FROM KART ORDER BY KOD"),
                ElementsAre("0|1.5|ADMIN", "B|7.25|ADMIN", "C|NULL|NULL"));
}

TEST_F(Query, WritesRowsItHasNotRead) {
    query.AfterUpdateOpr = auNone;
    query.AfterDeleteOpr = adNone;
    openTable("SELECT * FROM KART WHERE 1=2");
    query["KOD"] = "A";
    // KOD was only assigned, never loaded, so this removes nothing: A is still there to be updated
    // below.
    query.DeleteRecord();
    // Makes the assigned A count as the loaded key. Clearing the change flags afterwards keeps KOD
    // itself out of the update, which then sets TUTAR on a row that was never read.
    query.SaveKeyValues();
    query.ClearChangeFlags();
    query["TUTAR"] = Variant{"4"};
    query.Post();

    // The option travels as a comment at the end of the SQL text and lets DeleteRecord use an
    // assigned key, so B goes although the result is empty.
    openTable("SELECT * FROM KART WHERE 1=2\r\n--XQueryOptionExternalDeleteSupport");
    query["KOD"] = "B";
    query.DeleteRecord();
    EXPECT_THAT(demo.rows("SELECT KOD, TUTAR FROM KART ORDER BY KOD"), ElementsAre("A|4", "C|NULL"));
}

TEST_F(Query, DeletesOnlyByKeysAndWithConsent) {
    query.TableName = "KART";
    query.OpenSQL("SELECT * FROM KART");
    // Without key fields there is no condition to limit the statement to one row, so both delete
    // and update are refused.
    EXPECT_THROW(query.DeleteRecord(), EKavDataBaseError);
    query["TUTAR"] = 0;
    EXPECT_THROW(query.Post(), EKavDataBaseError);

    query.AfterDeleteOpr = adNext;
    openTable();
    query.DeleteRecord();
    EXPECT_EQ(code(), "B");
    query.DeleteWarning = true;
    // The consent is not given here, which ends in EAbort and leaves B in place.
    EXPECT_THROW(query.DeleteRecord(), EAbort);
    EXPECT_THAT(demo.rows("SELECT KOD, TUTAR FROM KART ORDER BY KOD"), ElementsAre("B|2", "C|NULL"));
}

TEST_F(Query, AFailedWriteEndsTheTransactionItWasToldOf) {
    for (const bool told : {false, true}) {
        openTable();
        const Transaction transaction{query.Connection()};
        // The flag tells the query that a transaction is open around it. Only then does a failed
        // write end that transaction, and the flag is cleared with it; otherwise the connection
        // stays in its transaction.
        query.InTransaction = told;
        query["TUTAR"] = -1;
        EXPECT_THROW(query.Post(), EKavDataBaseError);
        EXPECT_EQ(query.Connection()->inTransaction(), !told);
        EXPECT_FALSE(query.InTransaction);
        EXPECT_THAT(query.LastStatement(), StartsWith("Update KART"));
    }
}

TEST_F(Query, WritesBothTablesOrNeither) {
    query.SuppTableName = "KARTEK";
    // The last two fields of the dataset belong to the second table, KARTEK.
    query.SuppFieldCount = 2;
    EXPECT_THAT([&] { openTable(); }, ThrowsMessage<EKavDataBaseError>(HasSubstr(MessageText(-1414))));
    // A key with a leading asterisk belongs to the second table. Without one the open is refused,
    // because KARTEK rows could not be addressed.
    query.MasterFields = {"KOD", "*KOD"};
    openTable();
    query.InsertRecord();
    // KOD exists in both tables, so the table name has to qualify it. A name found in one table
    // only, such as EK, works either way.
    query["KART.KOD"] = "D";
    query["KARTEK.KOD"] = "D";
    query["KARTEK.EK"] = 0;
    EXPECT_EQ(query["kartek.ek"].Index(), query["EK"].Index());
    // The qualifier is binding: TUTAR exists, but in KART.
    EXPECT_THROW(XFieldByName(query, "KARTEK.TUTAR"), EFieldNotFound);
    EXPECT_THROW(query.Post(), EKavDataBaseError);
    // The foreign key forces the KART row to be written first, so the refused KARTEK row must take
    // it back; the count stays at 3.
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM KART"), "3");
    // The failed Post kept the record's values, so correcting EK is enough to post it again.
    query["EK"] = 1;
    query.Post();

    ASSERT_TRUE(query.FindKey("D"));
    query["EK"] = query["EK"].AsInteger() + 1;
    query.Post();
    EXPECT_EQ(demo.row("SELECT * FROM KARTEK"), "D|2");
    ASSERT_TRUE(query.FindKey("D"));
    // KARTEK still refers to D, and this refusal has its own exception type.
    EXPECT_THROW(query.DeleteRecord(), EForeignKeyError);
}

TEST_F(Query, ChecksRightsAndTheDateLock) {
    // Rights are checked for a user who is not an administrator; the message ends with module and
    // program, 1:2.
    current->AdminMi = false;
    current->SetModulNo(1);
    current->SetProgramNo(2);
    current->TarihBaslangic = DateTime::of(2026, 2, 1);
    current->TarihBitis = DateTime::of(2026, 2, 28);
    // One day before the open period, so the stored rows are locked by their date.
    demo.execute("UPDATE KART SET TARIH = '20260131'");
    query.LockDateFields = "TARIH";
    openTable();
    EXPECT_THAT([&] { query.DeleteRecord(); }, ThrowsMessage<EKavDataBaseError>(EndsWith(MessageText(-1345) + " 1:2")));

    current->rights[{1, 2}] = {ProgramRights::all()};
    // The new date lies inside the period, but the loaded 31 January does not, and either one is
    // enough to refuse the update.
    query["TARIH"] = DateTime::of(2026, 2, 2);
    EXPECT_THAT([&] { query.Post(); }, ThrowsMessage<EDatabaseError>(EndsWith(" 01.02.2026 28.02.2026")));
    query.InsertRecord();
    query["KOD"] = "D";
    query["TARIH"] = DateTime::of(2026, 3, 1);
    EXPECT_THROW(query.Post(), EDatabaseError);

    // With two lock fields instead of TARIH, the 1 March still held in the record no longer
    // matters; 2 and 2026, read as month and year, lie in the period.
    query.LockDateFields = "SUBE_KODU;TUTAR";
    query["SUBE_KODU"] = 2;
    query["TUTAR"] = 2026;
    query.Post();
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM KART"), "4");
}

TEST_F(Query, PagesThroughATableInBothDirections) {
    // The dates cover the hard cases for paging by key: NULL in A, B and C, a tie between D and E
    // that only KOD settles, and a fraction of a second in F.
    demo.execute(R"(INSERT INTO KART (KOD, TARIH) VALUES ('D', '20260101 10:00:01'), ('E', '20260101 10:00:01'),
        ('F', '20260101 10:00:02.500'), ('G', '20260101'), ('H', '20250101'))");
    query.MasterFields = {"TARIH", "KOD DESC"};
    for (const int size : {1, 2, 7, -1}) {
        query.PacketSize = size;
        // The key order replaces ORDER BY NO: NULL dates first, then midnight, then the later
        // times, with KOD descending inside equal dates.
        openTable("SELECT * FROM KART WHERE KOD <> 'H' ORDER BY NO");
        std::string codes;
        // The size limit stops the loop if a packet boundary ever repeats rows; the full walk is
        // 14 letters, F being read once in each direction.
        for (; !query.Eof() && codes.size() < 20; query.MoveNext()) codes += code();
        for (query.MovePrior(); !query.Bof() && codes.size() < 20; query.MovePrior()) codes += code();
        EXPECT_EQ(codes, "CBAGEDFFDEGABC") << size;

        // Fewer values than keys are allowed. The first row with that date is E, and the failed
        // search after it leaves the cursor there, so MoveNext reaches D.
        EXPECT_TRUE(query.FindKey("01.01.2026 10:00:01"));
        EXPECT_FALSE(query.FindKey(NullDateValue, "G"));
        query.MoveNext();
        EXPECT_EQ(code(), "D");
        query.MoveFirst();
        EXPECT_EQ(code(), "C");
    }
}

TEST_F(Query, ErrorKindsComeFromTheDatabaseNotFromTheValues) {
    try {
        // ORA-00001 is Oracle's code for a duplicate key. Here it is only a value inside the
        // statement, and must not decide the kind of error.
        query.ExecSQL(sql("INSERT INTO YOK VALUES ({})", "ORA-00001"));
        FAIL();
    } catch (const EKavDataBaseError& error) {
        EXPECT_TRUE(IsDBErrorKind(error, DBErrorKind::tableMissing));
        EXPECT_FALSE(IsDBErrorKind(error, DBErrorKind::duplicateInUniqueIndex));
        EXPECT_FALSE(IsDBErrorKind(error, DBErrorKind::tablespaceExists));
    }
}

TEST_F(Query, ALoggingCompanyKnowsWhoWrites) {
    current->LogTutulsun = true;
    openTable();
    query["TUTAR"] = 8;
    query.Post();
    // TUTAR is now the key and NULL sorts first, so the open lands on C and the delete has to
    // match it as NULL.
    query.MasterFields = {"TUTAR"};
    openTable();
    query.DeleteRecord();
    EXPECT_THAT(demo.rows("SELECT KOD, TUTAR FROM KART ORDER BY KOD"), ElementsAre("A|8", "B|2"));

    // SESSION_CONTEXT belongs to one server session, so a second query sees the value only because
    // it works on the same connection.
    TXQuery context;
    context.OpenSQL("SELECT CAST(SESSION_CONTEXT(N'KAVQINFO') AS VARCHAR(4000))");
    EXPECT_EQ(context.Fields(0).AsString(), current->SorguBilgisiXml(false));
    // The text contains the end mark of a CDATA section. It is split over two sections, after ]]
    // and before >, so that the XML stays whole.
    EXPECT_TRUE(WriteInternalLog("Fatura", "it's ]]>"));
    EXPECT_EQ(demo.row("SELECT NESNE_ADI, TIP, KAYIT FROM TBLINTERNALLOG"),
              "Fatura|O|<KAVRIN_LOG><INFO><![CDATA[it's ]]]]><![CDATA[>]]></INFO></KAVRIN_LOG>");
}

// Holds no session of its own, because the threads below each need one.
class StructureNumbers : public Test {
protected:
    StructureNumbers() {
        // Definition 1 is inactive, 2 applies to S1 only, and 3 has no condition and takes its
        // prefix from a SELECT.
        demo.execute(R"(
            INSERT INTO TBLSTSABIT (STOK_KODU) VALUES ('S1'), ('S2')
            INSERT INTO OTOSERINUM (YAPNUMKOD, AKTIF, KISIT, SD, BASLANGICKAREKTER, UZUNLUK, SONNUMARA) VALUES
                ('1', 'H', NULL, 'S', 'X', 1, 1), ('2', 'E', 'STOK_KODU = ''S1''', 'S', 'AB', 8, 42),
                ('3', 'E', NULL, 'D', 'SELECT ''Ç'' + ''D''', 1, 7))");
    }

    static std::string next(const char* stockCode, NumberKind kind = NumberKind::serial) {
        TXQuery definitions, work;
        return NextStructureNumber(kind, definitions, work, stockCode);
    }

    test::TestCompany demo;
};

TEST_F(StructureNumbers, ComeFromTheFirstDefinitionThatFits) {
    const test::TestSession current{demo};
    // The stored number is handed out and then raised: 42 is padded so that the total length is 8,
    // and 43 remains.
    EXPECT_EQ(next("S1"), "AB000042");
    // The prefix ÇD is already longer than the length of 1; nothing is cut and the 7 is simply
    // appended.
    EXPECT_EQ(next("S2"), "ÇD7");
    // S3 is not in the stock table, so even the definition without a condition gives it no number.
    EXPECT_EQ(next("S3"), "");
    // This kind leaves the serial counters alone: they end one higher for S1 and S2, and no more.
    EXPECT_THAT(next("S1", NumberKind::structure), MatchesRegex("[0-9]+"));
    EXPECT_THAT(demo.rows("SELECT SONNUMARA FROM OTOSERINUM ORDER BY YAPNUMKOD"), ElementsAre("1", "43", "8"));
}

TEST_F(StructureNumbers, AreNeverGivenTwice) {
    constexpr std::size_t each = 10;
    std::array<std::vector<std::string>, 4> taken;
    {
        // The inner scope joins the threads at its end, before their results are read. Each thread
        // fills only its own vector, so no lock is needed.
        std::vector<std::jthread> threads;
        for (auto& numbers : taken)
            threads.emplace_back([&] {
                const test::TestSession own{demo};
                while (numbers.size() < each) numbers.push_back(next("S1"));
            });
    }
    std::set<std::string> distinct;
    // A number given twice, or an empty one repeated, would make the set smaller than 40.
    for (const auto& numbers : taken) distinct.insert(numbers.begin(), numbers.end());
    EXPECT_EQ(distinct.size(), each * taken.size());
}

} // namespace
} // namespace talvoren
