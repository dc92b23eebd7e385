/*
 * Tests what surrounds the lines of a document: its empty state, import costs, collections,
 * rights, messages and the loading of parameters. One fixture gives each test a fresh company, a
 * form that gathers complaints and a query that the loaders read through. Parameters that were
 * read are kept in memory, which decides how a test may change them: through change, or by reading
 * another branch or company afterwards.
 */
#include "documents/checks/operation_checks.hpp"
#include "documents/storage/collections.hpp"
#include "documents/storage/parameter_loading.hpp"
#include "support/documents/test_document.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace talvoren {
namespace {

using enum DocumentKind;
using test::TestDocument;
using testing::HasSubstr;

// Members are built in this order and destroyed in reverse, so the company is there before the
// form and the query and outlives them.
class Engine : public testing::Test {
protected:
    test::SampleCompany demo;
    THataForm messages;
    TXQuery query;
};

TEST_F(Engine, StartsAsAnEmptyNewDocumentAndReturnsToThat) {
    TFatuPrm parameters;
    // The new note does not take KDV_DAHILMI from this: its header is expected to have false.
    parameters.KDV_DH = 'E';
    TGnlFat note{messages, salesDispatch, parameters, {.Sube = 3}};
    const auto fresh = note.Ust;
    EXPECT_TRUE(note.YeniBelgeMi());
    EXPECT_EQ(std::tuple(fresh.Sube_Kodu, fresh.TARIH, fresh.TIPI, fresh.KDV_DAHILMI, fresh.KS_KODU.str()),
              std::tuple(3, demo.date(), ft_Acik, false, "00"));

    // Spoils the header, the options, the lines and the account list, so that the reset has to
    // restore each of them. The branch given at construction must come back too.
    note.Ust.Tip = salesInvoice;
    note.Secenekler = {DocumentOption::loaded};
    note.Kalemler.Liste.append({});
    note.CariListesi->push_back(7);
    note.BelgeyiSifirla();
    EXPECT_TRUE(note.Ust == fresh && note.YeniBelgeMi() && note.Kalemler.Liste.empty() && note.CariListesi->empty());

    // A transfer has no account list at all, so the pointer has to be tested before use.
    EXPECT_FALSE((TGnlFat{messages, transfer, parameters}.CariListesi));
    // A branch number that is too large is refused and not cut down to that of some other branch.
    EXPECT_THROW((TGnlFat{messages, transfer, parameters, {.Sube = 40000}}), ERangeError);
}

TEST_F(Engine, ChoosesTheSpareLetter) {
    EXPECT_EQ(UstDurumHarfi(*TestDocument{issueSlip}), 'X');
    EXPECT_EQ(UstDurumHarfi(*TestDocument{localTransfer}), 'D');
    EXPECT_EQ(UstDurumHarfi(*TestDocument{transfer}), ' ');

    TestDocument note{purchaseDispatch, "S001"};
    auto& line = note.add("K001", 0);
    EXPECT_EQ(UstDurumHarfi(*note), 'M');
    line.rest.edit().StHar_MalFisk = 1;
    // Yedek counts only once the document is marked as loaded. On a new one it is passed over, and
    // the result is the null character.
    note->Ust.Yedek = 'F';
    EXPECT_EQ(UstDurumHarfi(*note), '\0');
    note->Secenekler.add(DocumentOption::loaded);
    EXPECT_EQ(UstDurumHarfi(*note), 'F');
}

TEST_F(Engine, SpreadsTheCostsOfAnImportOverItsLines) {
    TestDocument import{purchaseInvoice, "S001"};
    auto& line = import.add("K001", 10);
    line.rest.edit().StHar_DovTip = 1;
    line.StHar_DovFiat = 2.5;
    import->Kalemler.KalemleriYedekle();
    // Without a summary in foreign currency there is nothing to spread.
    EXPECT_THROW(DovizliOzetDoldur(*import), EKavrinWarning);

    // 10 units at 2.5 are 25 in foreign currency, which is 1000 at a rate of 40. The reference is
    // to the header's own summary, so the costs set below reach the document.
    auto& summary = import->Ust.DovizOzeti = {25, 1000, 40, {}};
    summary.costs[1] = {"770", 150};
    summary.costs[5] = {"771", 100};
    // This cost is not spread. Only 150 + 100 = 250 enters the prices, 25 % of the 1000, while the
    // 999.5 shows up in the notes.
    summary.costs[6] = {"772", 999.5};
    DovizliOzetDoldur(*import);

    // The results are in the lines set aside by KalemleriYedekle. 2.5 * 40 = 100, with 25 % of
    // costs 125, and in foreign currency 2.5 * 1.25 = 3.125.
    const auto& priced = import->Kalemler.EskiListe[0];
    EXPECT_EQ(std::tuple(priced.Yed_Bf, priced.StHar_NF, priced.StHar_DovFiat, priced.StHar_KDV),
              std::tuple(100, 125, 3.125, 0));
    EXPECT_EQ(std::tuple(import->Ust.GENELTOPLAM, import->Ust.FAT_ALTM1, import->Ust.DovizTip),
              std::tuple(1000, 250, 1));
    // The leading space comes from costs[4], which has no code; it is also the 0 at the start of
    // the amounts below.
    EXPECT_EQ(import->FatuEk.Acik[6], " 771 772");
    // Notes for a person: in the home's locale.
    EXPECT_EQ(import->FatuEk.Acik[8], "0 100 999,5");
}

TEST_F(Engine, CollectsOnlyForACashSale) {
    TestDocument invoice{salesInvoice, "M001"};
    invoice->Prm.HIZLITAHSILAT = 'E';
    invoice->Ust.GENELTOPLAM = 10;
    std::string message;
    // An invoice that isn't ft_Kapali passes with an empty list of collections, although
    // HIZLITAHSILAT is on.
    EXPECT_TRUE(KapaliFaturaTahsilatHazirla(*invoice, message, {}));

    invoice->Ust.TIPI = ft_Kapali;
    EXPECT_FALSE(KapaliFaturaTahsilatHazirla(*invoice, message, {}));
    EXPECT_THAT(message, HasSubstr("tahsilat girilmemiş"));
    // With an entry in the list the call gets further and fails on the library instead. Both calls
    // return false, so the message alone tells the two failures apart.
    EXPECT_FALSE(KapaliFaturaTahsilatHazirla(*invoice, message, {TTahsilatRec{}}));
    EXPECT_THAT(message, HasSubstr(std::string{CollectionPort::library}));
}

TEST_F(Engine, ChecksTheRightBeforeTheDate) {
    auto& user = session();
    user.AdminMi = false;
    user.TarihBaslangic = DateTime::of(2026, 6, 1);
    user.TarihBitis = DateTime::of(2026, 6, 30);
    // The dates of the right itself run backwards and would allow no day, yet the insert passes.
    // The range that counts here is the user's, which the refusal also names.
    user.rights[{1, 1}] = {{.insert = true}, {DateTime::of(2026, 12, 1), DateTime::of(2026, 1, 1)}};

    EXPECT_TRUE(IslemYetkisiVeTarihDenetle(RightOperation::insert, demo.date(), &messages));
    // Without a date the right alone decides.
    EXPECT_TRUE(IslemYetkisiVeTarihDenetle(RightOperation::insert, {}, &messages));
    EXPECT_FALSE(messages.hasComplaints());

    EXPECT_FALSE(IslemYetkisiVeTarihDenetle(RightOperation::insert, DateTime::of(2026, 7, 1), &messages));
    EXPECT_THAT(HataMetniOlustur(messages), HasSubstr("01.06.2026-30.06.2026"));
    // The date is within the range, so the refusal comes from the missing right. The last argument
    // ends up as a line of its own in the text.
    EXPECT_FALSE(IslemYetkisiVeTarihDenetle(RightOperation::remove, demo.date(), &messages, {}, "F1"));
    EXPECT_EQ(HataMetniOlustur(messages), "(Acik)İşlem: İptal\r\nBu işlemi yapma hakkınız yok.\r\nF1\r\n");
}

TEST_F(Engine, CollectsMessagesForItsOwner) {
    messages.inform("Yazıldı");
    // Information alone is cleared once it has been shown.
    messages.HatalariGoster();
    EXPECT_TRUE(messages.entries().empty());

    messages.inform("Yazıldı");
    messages.warn("");
    messages.addError(std::string(250, 'x'));
    // With a warning and an error among them the entries outlast the showing, so the owner can
    // still fetch the text. An empty message becomes (X), and a long one is cut to 200 characters.
    messages.HatalariGoster();
    EXPECT_EQ(HataMetniOlustur(messages), "(Info)Yazıldı.\r\n(Acik)(X)\r\n(Ikaz)" + std::string(200, 'x') + "\r\n");

    // The failed query keeps its error and its statement, and SorguHatasiEkle takes both from
    // there.
    EXPECT_ANY_THROW(query.OpenSQL("SELECT * FROM YOK"));
    EXPECT_FALSE(messages.SorguHatasiEkle(false, query, "Okundu", "Okunamadı"));
    EXPECT_THAT(HataMetniOlustur(messages),
                testing::AllOf(testing::StartsWith("(Ikaz)NATIVE: \r\n"), HasSubstr("STATEMENT:\r\nSELECT * FROM YOK"),
                               testing::EndsWith("(Ikaz)Okunamadı\r\n")));
}

using Parameters = Engine;

// Parameters is an alias of Engine: the same fixture, with a group of its own in the test results.
TEST_F(Parameters, OfABranchWithoutAnyAreTheDefaults) {
    const auto [sales, purchase] = FaturaParametreleriniYukle(query, 4);
    // Reading a branch that has no parameters also stores a row for it.
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLAFATUPRM WHERE SUBE_KODU = 4"), "1");
    // One letter for each field, joined so that nine are compared at once. The last is a space, an
    // empty code.
    EXPECT_EQ(
        (std::string{sales.MALFAZKDVSIBRUTNET, sales.FON_BRUT_ZOD, sales.KDV_SORULSUN, sales.SIRALAMA_TURU,
                     sales.MALIYET_TIPI, sales.KDV_DH, sales.HIZLITAHSILAT, sales.IrsSaklansin, purchase.ALIS_KODU[4]}),
        "BBEGSH0H ");
    EXPECT_EQ(sales.ACIKLAR[16], "Aciklama");
    EXPECT_EQ(std::tuple(sales.FIAT_ORANI_DUSUK, sales.DOVIZ_TAKIP_HANGISI, sales.Mik_Hane), std::tuple(1, 1, 3));
}

TEST_F(Parameters, AreConvertedAndMadeToAgree) {
    const auto after = [&](const std::string& assignments) {
        // The next read must see the new value, so this calls change and not execute. Assignments
        // pile up: a call keeps what earlier ones wrote.
        demo.change("UPDATE TBLSFATUPRM SET " + assignments);
        return FaturaParametreleriniAl(query, salesInvoice);
    };
    EXPECT_EQ(after("KADEMELI = 'E'").KADEMELI, 3);
    EXPECT_THROW(after("KADEMELI = '300'"), ERangeError);
    // Also replaces the 300, which would otherwise stay in the row for the reads that follow.
    EXPECT_EQ(after("KADEMELI = '2'").KADEMELI, 2);
    EXPECT_EQ(after("C_YEDEK12 = 'E'").roundingDigit, 4);
    EXPECT_EQ(after("C_YEDEK12 = 'x'").roundingDigit, 0);
    EXPECT_TRUE(after("IRSALIYEPARCALAMA = 'E'").IrsaliyeParcalama.off());
    EXPECT_TRUE(after("IRSSAKLANSIN = 'E'").IrsKn.on());
    EXPECT_TRUE(after("IRS_CARI = 'E'").IrsaliyeParcalama.off());

    // Requests and offers have separate rows by TIP, so only the request changes.
    demo.change("UPDATE TBLTEKLIFPRM SET KDV_DH = 'E' WHERE TIP = 2");
    EXPECT_TRUE(FaturaParametreleriniAl(query, salesRequest).KDV_DH.on());
    EXPECT_TRUE(FaturaParametreleriniAl(query, salesOffer).KDV_DH.off());
}

TEST_F(Parameters, ReadEachNumberedSwitchIntoWhatItMeans) {
    using P = TFatuPrm;
    // 12 is missing because it is no yes-or-no switch: it gives the rounding digit.
    const std::vector<std::pair<int, YesNo P::*>> switches{
        {1, &P::quickLinesNeedAccount},
        {2, &P::extraSwitch2},
        {3, &P::linesHaveNotes},
        {4, &P::extraSwitch4},
        {5, &P::extraSwitch5},
        {6, &P::extraSwitch6},
        {7, &P::extraSwitch7},
        {8, &P::notesKeepTheirInvoice},
        {9, &P::extraSwitch9},
        {10, &P::vatAccountsByMonth},
        {11, &P::linesHaveReference},
        {13, &P::C_yedek13},
        {14, &P::keepsUnchangedPostings},
        {15, &P::code2Points},
        {16, &P::usesConditions},
        {17, &P::slipDescriptionOnLedger},
        {18, &P::purchaseOrdersNeedApproval},
        {19, &P::roundsOrderPricesAtNewRate},
        {20, &P::paymentDaysFromAccount},
    };
    for (const auto& [number, on] : switches) {
        SCOPED_TRACE(number);
        std::string assignments = fmt::format("C_YEDEK{} = 'E'", number);
        // Turning the others off in the same statement clears the switch of the round before. A
        // number read into the wrong field then fails twice, as one switch missing and one too
        // many.
        for (const auto& [other, unused] : switches)
            if (other != number) assignments += fmt::format(", C_YEDEK{} = 'H'", other);
        demo.change("UPDATE TBLSFATUPRM SET " + assignments);
        const auto parameters = FaturaParametreleriniAl(query, salesInvoice);
        for (const auto& [other, field] : switches) EXPECT_EQ((parameters.*field).on(), other == number) << other;
        EXPECT_EQ(parameters.risksLeaveOutPapers(), number == 13);
    }
}

TEST_F(Parameters, GoWithoutWarehouseCellsWhereTheirTableCannotBeRead) {
    demo.execute("UPDATE TBLDEPPARAM SET BRUTNET_TAKIBI = 'E', SERIFATURADAMI = 'E'");
    // Each read in this test names a branch that was not read before, since a known one could be
    // answered from memory.
    EXPECT_TRUE(FaturaParametreleriniYukle(query, 4).sales.BRUTNET_TAKIBI.on());
    demo.execute("DROP VIEW DEPPARAM");
    EXPECT_TRUE(FaturaParametreleriniYukle(query, 5).sales.BRUTNET_TAKIBI.off());
    // The view can be created, but converting E to a number fails when it is read. SERIFATURADAMI
    // could be read by itself, yet it is off as well: one bad cell costs both.
    demo.execute("CREATE VIEW DEPPARAM AS SELECT CONVERT(INT, 'E') AS BRUTNET_TAKIBI, 'E' AS SERIFATURADAMI");
    const auto unreadable = FaturaParametreleriniYukle(query, 6).sales;
    EXPECT_TRUE(unreadable.BRUTNET_TAKIBI.off() && unreadable.SERIFATURADAMI.off());
}

TEST_F(Parameters, AreReadOnceForEachCompany) {
    FaturaParametreleriniYukle(query);
    // execute leaves the kept parameters alone, so the second read still gives the old value.
    demo.execute("UPDATE TBLSFATUPRM SET KDV_DH = 'E'");
    EXPECT_TRUE(FaturaParametreleriniYukle(query).sales.KDV_DH.off());

    // Another company must not be given the parameters kept for the first, even for the same
    // branch. Its query is made after its session has begun.
    test::TestCompany namesake;
    namesake.execute("UPDATE TBLSFATUPRM SET KDV_DH = 'E'");
    const test::TestSession other{namesake};
    TXQuery otherQuery;
    EXPECT_TRUE(FaturaParametreleriniYukle(otherQuery).sales.KDV_DH.on());
}

} // namespace
} // namespace talvoren
