/*
 * Asks the number controller for document numbers and follows the reservations it keeps in
 * TBLDOCNUMBER. A controller first gets the header, then reserves on request, and gives the
 * reservation up when it is destroyed, takes another number or hands the release to the document's
 * transaction. The tests set up taken numbers by writing rows directly, so they need no full save.
 * The last ones check the refusal of the server lock in two dialects and the table of last used
 * numbers.
 */
#include "core/data/transaction.hpp"
#include "documents/numbering/document_number.hpp"
#include "documents/numbering/last_numbers.hpp"
#include "documents/save/header_save.hpp"
#include "platform/tsql/embedded.hpp"
#include "support/company/recording_database.hpp"
#include "support/documents/test_document.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>

namespace talvoren::test {
namespace {

using enum DocumentKind;
using namespace testing;

TGnlUst headerOf(DocumentKind kind, std::string_view number, std::string_view account = "M001") {
    return {.Tip = kind, .FATIRS_NO = number, .CARI_KODU = account};
}

struct Numbering : Test {
    // The controller lives for this call alone, so its reservation is gone on return and
    // successive calls do not get in each other's way. That is why two calls in one test can both
    // be given A000011.
    std::string numberFor(const TGnlUst& header) {
        TFaturaDocNumber controller{collector};
        controller.SetDocumentInfo(header);
        return controller.GetUniqueNumber();
    }
    void store(const char* table, char code, const char* number, const char* account = "M001") {
        demo.execute(fmt::format("INSERT INTO {} (FTIRSIP, FATIRS_NO, CARI_KODU) VALUES ('{}', '{}', '{}')", table,
                                 code, number, account));
    }
    // Writes a reservation that belongs to no controller of the test, so it stays for the whole
    // test. The key FDoc_0_0 is the one sales invoices look at.
    void reserve(const char* number) {
        demo.execute(
            fmt::format("INSERT INTO TBLDOCNUMBER (IPSNO, FONKSIYON, NUMARA) VALUES ('7', 'FDoc_0_0', '{}')", number));
    }

    SampleCompany demo;
    THataForm collector;
};

TEST_F(Numbering, AReservationLastsAsLongAsItsController) {
    {
        TFaturaDocNumber controller{collector};
        controller.SetDocumentInfo(headerOf(purchaseInvoice, "A000001", "S001"));
        // Handing over the header reserves nothing; the reservation starts with GetUniqueNumber.
        EXPECT_FALSE(controller.IsReserved());
        EXPECT_EQ(controller.GetUniqueNumber(), "A000001");
        EXPECT_TRUE(controller.IsReserved());
        // The key of a purchase invoice also contains the account, so two suppliers can use the
        // same number.
        EXPECT_EQ(demo.row("SELECT FONKSIYON, NUMARA FROM TBLDOCNUMBER"), "FDoc_1_0_S001|A000001");
    }
    EXPECT_THAT(demo.rows("SELECT * FROM TBLDOCNUMBER"), IsEmpty());
}

TEST_F(Numbering, AReservationOutlivesTheHeaderRowAndItsTransactionUntilTheNextNumber) {
    TestDocument invoice{salesInvoice, "M001"};
    TFaturaDocNumber controller{collector};
    {
        // The inner block ends the transaction while the controller lives on, which separates the
        // end of the commit from the end of the reservation.
        Transaction transaction;
        ASSERT_TRUE(YeniUstBilgiYaz(*invoice, invoice->Ust, &controller)) << invoice.complaints();
        EXPECT_TRUE(controller.IsReserved()) << "the header row is written";
        transaction.commit();
    }
    EXPECT_EQ(demo.row("SELECT NUMARA FROM TBLDOCNUMBER"), TestDocument::firstNumber);

    // Taking a new number drops the earlier reservation, so the table shows the new one.
    controller.SetDocumentInfo(headerOf(salesInvoice, "A000001"));
    EXPECT_EQ(controller.GetUniqueNumber(), "A000001");
    EXPECT_EQ(demo.row("SELECT NUMARA FROM TBLDOCNUMBER"), "A000001");
}

// Where the reservation is written in the document's own transaction, as on the embedded engine, nobody sees it before
// the commit, which shows the document instead: it need not outlive the commit in a transaction of its own.
TEST_F(Numbering, AReservationInTheDocumentsTransactionEndsWithItsCommit) {
    TestDocument invoice{salesInvoice, "M001"};
    // Held in an optional so that the test can end the controller at a chosen point and watch what
    // that end executes.
    std::optional<TFaturaDocNumber> controller{std::in_place, collector};
    {
        Transaction transaction;
        ASSERT_TRUE(YeniUstBilgiYaz(*invoice, invoice->Ust, &*controller)) << invoice.complaints();
        EXPECT_THAT(demo.rows("SELECT * FROM TBLDOCNUMBER"), IsEmpty()) << "another session sees nothing yet";
        // Has to come before the commit, so that the removal of the reservation becomes part of
        // the same transaction as the header row.
        controller->releaseWithDocument();
        transaction.commit();
    }
    EXPECT_THAT(demo.rows("SELECT * FROM TBLDOCNUMBER"), IsEmpty());
    EXPECT_EQ(demo.row("SELECT FATIRS_NO FROM TBLFATUIRS"), TestDocument::firstNumber);

    std::vector<std::string> statements;
    {
        // Collects the statements executed while this block is open. It is opened after the checks
        // above, so nothing but the controller's end can appear in it.
        const tsql::StepCountScope count{
            [&](std::string_view statement, std::int64_t /*steps*/) { statements.emplace_back(statement); }};
        controller.reset();
    }
    EXPECT_THAT(statements, IsEmpty()) << "the controller's end writes nothing more";
}

TEST_F(Numbering, TheNumberIsFreeOfBothReservationsAndDocuments) {
    for (const auto* number : {"A000009", "A000010", "B000020"}) reserve(number);
    // A000009 and A000010 are reserved, which leaves A000011. The higher B000020 has no effect,
    // because another letter is another series.
    EXPECT_EQ(numberFor(headerOf(salesInvoice, "A000009")), "A000011");

    store("TBLFATUIRS", '1', "A000003");
    store("TBLFATUIRS", '1', "A000008");
    store("TBLFATUIRS", '1', "B000001");
    // A000003 is taken, so the search goes on from the last document, A000008, and not from the
    // gap after A000003. The next two numbers are reserved, which gives A000011 again.
    EXPECT_EQ(numberFor(headerOf(salesInvoice, "A000003")), "A000011") << "the one after the last is reserved";
    // A requested number that is free is given as it stands, even though higher ones are already
    // in use.
    EXPECT_EQ(numberFor(headerOf(salesInvoice, "A000004")), "A000004");

    reserve("0000001");
    EXPECT_EQ(numberFor(headerOf(salesInvoice, "0000001")), "0000002") << "a series without letters is its own";
}

TEST_F(Numbering, EachKindLooksAtItsOwnDocuments) {
    store("TBLFATUIRS", '2', "A01", "S001");
    EXPECT_EQ(numberFor(headerOf(purchaseInvoice, "A01", "S001")), "A02");
    // The number A01 is taken for S001 alone, so S002 still gets it.
    EXPECT_EQ(numberFor(headerOf(purchaseInvoice, "A01", "S002")), "A01");

    store("TBLFATUIRS", 'A', "A05");
    EXPECT_EQ(numberFor(headerOf(salesDispatch, "A05")), "A06") << "a billed note keeps its number";

    store("TBLPROFORMAMAS", 'P', "A99");
    // Proformas are looked up in a table of their own. The number grows by a digit when 99 is
    // passed, as the maximum length leaves room for it.
    EXPECT_EQ(numberFor(headerOf(salesProforma, "A99")), "A100");
}

TEST_F(Numbering, AReservationWhoseSessionDiedIsCleared) {
    reserve("A000001");
    // Makes the reservation a day old. While fresh it would block the number, and the request
    // would get A000002.
    demo.execute("UPDATE TBLDOCNUMBER SET KAYITTARIHI = DATEADD(DAY, -1, KAYITTARIHI)");
    EXPECT_EQ(numberFor(headerOf(salesInvoice, "A000001")), "A000001");
}

TEST_F(Numbering, WhatCannotBeNumberedIsRefused) {
    const auto refusal = [](const char* part) { return ThrowsMessage<Exception>(HasSubstr(part)); };
    // There is no digit at the end to count up, so a taken ABC has no successor.
    store("TBLFATUIRS", '1', "ABC");
    EXPECT_THAT([&] { numberFor(headerOf(salesInvoice, "ABC")); }, refusal("artırılamıyor"));
    // The number fills all 15 characters, and one more would need a sixteenth.
    store("TBLFATUIRS", '1', "A99999999999999");
    EXPECT_THAT([&] { numberFor(headerOf(salesInvoice, "A99999999999999")); }, refusal("sığmıyor"));

    // The header must be set before a number is requested, and it must contain a number before the
    // reservation can be queried. The two omissions have different messages.
    TFaturaDocNumber unbound{collector};
    EXPECT_THAT([&] { unbound.GetUniqueNumber(); }, refusal("Master information pointer cannot be null!"));
    unbound.SetDocumentInfo(headerOf(salesInvoice, ""));
    EXPECT_THAT([&] { unbound.IsReserved(); }, refusal("Document info not assigned."));

    demo.execute("DROP TABLE TBLDOCNUMBER");
    EXPECT_THAT([&] { numberFor(headerOf(salesInvoice, "A1")); },
                refusal("TBLDOCNUMBER veritabanı nesnesi bulunamadı"));
}

TEST(NumberLock, ARefusalIsHeededInBothDialects) {
    for (const auto& [type, call, message] : {std::tuple{dtMsSQL, "SP_GETAPPLOCK", "sp_getapplock: -1"},
                                              {dtOracle, "DBMS_LOCK.REQUEST", "Oracle-DBMSLock. Error -1"}}) {
        const RecordedSession server{type};
        // The server answers the lock request with -1, a refusal in both dialects.
        server.database.answer(call, {{.name = "R", .type = db::ColumnType::integer}}, {std::int64_t{-1}});
        THataForm collector;
        TFaturaDocNumber controller{collector};
        controller.SetDocumentInfo(headerOf(salesOrder, "A1"));
        EXPECT_THAT([&] { controller.GetUniqueNumber(); }, ThrowsMessage<EKavrinWarning>(HasSubstr(message)));
        // The lock request is the one statement sent. After the refusal the controller neither
        // reads documents nor writes a reservation, because without the lock two sessions could
        // pick the same number.
        EXPECT_THAT(server.database.take(), ElementsAre(AllOf(HasSubstr(call), HasSubstr("_FDoc_7_0'"))));
    }
}

TEST_F(Numbering, TheLastNumberIsKeptForEachKindAndSeries) {
    TXQuery query;
    const NumberSeries seriesA{'A', true};
    // Nothing is stored yet, so the last number is the series letter followed by zeros, and the
    // next one without a series ends in 1.
    EXPECT_EQ(SonBelgeNoGetir(query, seriesA, salesInvoice, WantedNumber::last), "A00000000000000");
    EXPECT_EQ(SonBelgeNoGetir(query, {}, salesInvoice, WantedNumber::next), "000000000000001");

    for (const auto* number : {"A00000000000004", "A00000000000009"})
        ASSERT_TRUE(SonBelgeNoKaydetAyriBaglanti(seriesA, salesInvoice, number));
    // The series 0 means no letter and is stored as NULL. Storing a second number replaces the
    // first, so each series ends up with one row.
    for (const auto* number : {"000000000000002", "000000000000003"})
        ASSERT_TRUE(SonBelgeNoKaydet(query, {'0', true}, salesInvoice, number));
    EXPECT_EQ(SonBelgeNoGetir(query, seriesA, salesInvoice, WantedNumber::next), "A00000000000010");
    EXPECT_THAT(demo.rows("SELECT SERI, NUMARA FROM TBLFATUNO ORDER BY SERI"),
                ElementsAre("NULL|000000000000003", "A|A00000000000009"));

    // A transfer reads the issue slip's last number as long as it has none of its own. The number
    // stored for a local transfer then counts for transfers too, while the issue slip keeps its
    // 70.
    ASSERT_TRUE(SonBelgeNoKaydet(query, {}, issueSlip, "000000000000070"));
    EXPECT_EQ(SonBelgeNoGetir(query, {}, transfer, WantedNumber::last), "000000000000070");
    ASSERT_TRUE(SonBelgeNoKaydet(query, {}, localTransfer, "000000000000005"));
    EXPECT_EQ(SonBelgeNoGetir(query, {}, issueSlip, WantedNumber::last), "000000000000070");
    EXPECT_EQ(SonBelgeNoGetir(query, {}, transfer, WantedNumber::last), "000000000000005");

    // The branch of the stored row comes from the query's default value, not from an argument.
    query.SetDefaultValue("Sube_Kodu", "3");
    ASSERT_TRUE(SonBelgeNoKaydet(query, {}, salesOrder, "000000000000001"));
    EXPECT_EQ(demo.row("SELECT SUBE_KODU FROM TBLFATUNO WHERE TIP = '6'"), "3");
}

} // namespace
} // namespace talvoren::test
