/*
 * Fills documents in memory, hands them to the ledger transfer and inspects the records that reach
 * a provider which merely remembers them. Most tests go through Records::transfer, which works out
 * the totals first, and then read the result with each() or lines(). The same provider can be told
 * to refuse, which shows how a failure comes back: as false with a complaint, as an exception, or
 * as a prompt.
 */
#include "core/ports.hpp"
#include "core/services/message_box.hpp"
#include "documents/ledger/ledger_company.hpp"
#include "integration/providers/provider.hpp"
#include "root/session/operation_type.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

// What the provider is handed, field by field, and what happens when a transfer fails.

namespace talvoren::test {
namespace {

using enum DocumentKind;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Remembers the last accepted records, the operation type at that moment and the last notice.
// Nothing is cleared between transfers, so a test that expects a value to stay empty must start
// with an empty one.
class RecordingProvider : public TBaseARProvider {
public:
    // With inTransaction set, a refused transfer ends in an exception instead of returning false.
    explicit RecordingProvider(bool inTransaction = false)
        : TBaseARProvider{{}, {.InTransaction = inTransaction}, std::nullopt} {}

    std::vector<TMuhKayit> written;
    std::string operationType;
    std::string notice;
    std::string refusal;

private:
    void DoProcessOldRecord(const EntegRefKey&) override {}
    void DoProcessNoticeRecord(std::string_view, std::string_view text) override { notice = text; }
    void DoProcessNewRecord(std::string_view) override {
        runWhole([&] {
            // Refuses before anything is copied, so written keeps the records of the transfer
            // before.
            if (!refusal.empty()) fail(refusal);
            written = listedRecords();
            // Has to be read while the records are being written; once the transfer is over the
            // type is empty again.
            operationType = ModulIslemTipi();
        });
    }
};

class Records : public testing::Test {
protected:
    // Totals come first, because the transfer posts the amounts they leave in the document.
    // Without a request, the side and the key are taken from the document.
    bool transfer(TestDocument& document, std::optional<TransferRequest> request = {}) {
        ToplamlariHesapla(*document);
        return MuhasebeyeAktar(*document, provider, request.value_or(requestFor(*document)));
    }

    // Picks one field from all records, in the order they were written.
    template <typename Field>
    std::vector<Field> each(Field TMuhKayit::* field) const {
        std::vector<Field> values;
        for (const auto& record : provider.written) values.push_back(record.*field);
        return values;
    }

    /// Account and amount, then project and reference code if there are any.
    std::vector<std::string> lines() const {
        std::vector<std::string> texts;
        // Trimming drops the blanks that empty codes leave at the end. A reference code without a
        // project would still show two blanks before it.
        for (const auto& record : provider.written)
            texts.push_back(trim(fmt::format("{} {} {} {}", record.Code.str(), record.Amount, record.ProjectCode.str(),
                                             record.AccountReferenceCode.str())));
        return texts;
    }

    // Declared before the provider, so the company is set up first and torn down last.
    LedgerCompany demo;
    RecordingProvider provider;
};

TEST_F(Records, CarryTheDocumentsTextsDatesAndCurrency) {
    demo.change("UPDATE TBLPARAM SET MIK_MUHA_GECSIN = 'E'");
    TestDocument invoice{salesInvoice, "M001", "A00000000000042"};
    prepare(invoice);
    // Must follow prepare, which sets both dates alike. Now the posting date and the document date
    // differ and cannot be mistaken for each other.
    invoice->Ust.ENTEGRE_TRH = DateTime::of(2026, 3, 31);
    invoice->Ust.ODEMEGUNU = 30;
    // With this on, the VAT account follows the posting month: March gives 391-01-003.
    invoice->Prm.vatAccountsByMonth = 'E';
    auto& line = invoice.add("K001", 5, 400);
    line.rest.edit().StHar_DovTip = 1;
    line.StHar_DovFiat = 10;
    line.SatIsk[1] = 10;
    ASSERT_TRUE(transfer(invoice)) << invoice.complaints();

    // 5 x 400 = 2000, less 10% = 1800, plus 360 of VAT = 2160. The account's record carries the
    // opposite sign, so the four add up to 0. The currency amounts follow the same steps from 5 x
    // 10 = 50.
    EXPECT_THAT(lines(), ElementsAre("600-01-001 2000", "611-01-001 -200", "391-01-003 360", "120-01-001 -2160"));
    EXPECT_THAT(each(&TMuhKayit::FXAmount), ElementsAre(50, 5, 9, 54));
    EXPECT_THAT(each(&TMuhKayit::FXType), Each(1));
    const std::string text = "Çınar Gıda.FT.MIZ NO:A00000000000042";
    EXPECT_THAT(each(&TMuhKayit::Description), ElementsAre(text, text + " ISK.", text + " KDVSI", text));
    EXPECT_THAT(each(&TMuhKayit::OperationCode), Each("CB"));
    EXPECT_THAT(each(&TMuhKayit::Date), Each(DateTime::of(2026, 3, 31)));
    EXPECT_THAT(each(&TMuhKayit::DocumentDate), Each(SampleCompany::date()));
    // The key is 01, the type 1, the number in 15 characters and the account.
    EXPECT_THAT(each(&TMuhKayit::IntegrationReferenceKey), Each("011A00000000000042M001"));
    EXPECT_THAT(each(&TMuhKayit::RecordType), Each(RecordKind::added));
    EXPECT_THAT(each(&TMuhKayit::Quantity), Each(5));
    EXPECT_THAT(each(&TMuhKayit::DueDays), Each(30));
}

TEST_F(Records, AreDescribedWithAShorterNumberAndALongerName) {
    demo.switchOn("GENEL", "BELGENODUZENLE");
    TestDocument invoice{purchaseInvoice, "S001", "A00000000000042"};
    prepare(invoice);
    invoice.add("K005", 1);
    ASSERT_TRUE(transfer(invoice));
    // The zeros that fill up the number are left out: A00000000000042 becomes A42.
    EXPECT_EQ(provider.written.front().Description, "Güneş Toptan Ticaret.FT.NIZ NO:A42");

    invoice->Prm.FACIK_KUL = 'E';
    invoice->Ust.ACIKLAMA = "Haziran ayı kitapları";
    ASSERT_TRUE(transfer(invoice));
    // The document's own text takes the place of FT.NIZ and is cut to 20 characters, which costs
    // it the last letter.
    EXPECT_EQ(provider.written.front().Description, "Güneş Toptan Ticaret.Haziran ayı kitaplar NO:A42");
}

TEST_F(Records, OfAStoredInvoiceReplaceOnlyThoseThatWereFound) {
    TestDocument invoice{salesInvoice, "M001"};
    prepare(invoice);
    invoice.add("K005", 1);
    // Makes the invoice pass for a stored one without saving it.
    invoice->Secenekler = {DocumentOption::loaded};
    invoice->Ust.Update_Kodu = 0;
    invoice->EskiUst.BRUTTUTAR = 100;
    auto request = requestFor(*invoice);
    ASSERT_TRUE(transfer(invoice, request));
    EXPECT_THAT(each(&TMuhKayit::RecordType), Each(RecordKind::forTheRecord));
    // Nothing else changes between the two transfers, so this flag alone turns the records into
    // replacing ones.
    request.oldRecordsFound = true;
    ASSERT_TRUE(transfer(invoice, request));
    EXPECT_THAT(each(&TMuhKayit::RecordType), Each(RecordKind::replacing));
}

TEST_F(Records, AreKeptApartByProjectAndReferenceCode) {
    demo.change("UPDATE TBLPARAM SET YEDEK11 = 'E' UPDATE TBLMUHAPRM SET CREF2 = 'G'");
    TestDocument invoice{salesInvoice, "M001"};
    prepare(invoice);
    invoice->Ust.Proje_Kodu = "P0";
    invoice->Ust.FAT_ALTM1 = 10;
    for (const auto& [project, reference] : {std::pair{"P1", "R1"}, {"P2", "R2"}, {"P2", "R2"}}) {
        auto& line = invoice.add("K001", 1, 100);
        line.rest.edit().Proje_Kodu = project;
        line.rest.edit().referenceCode = reference;
    }
    ASSERT_TRUE(transfer(invoice)) << invoice.complaints();
    // The two P2 lines merge into 200, while the surcharge of 10 goes under the header's project
    // P0. The total of 300 + 10 + 60 = 370 is shared out by the goods, 100 to 200, which gives
    // 123.33 and 246.67.
    EXPECT_THAT(lines(), ElementsAre("600-01-001 100 P1 R1", "600-01-001 200 P2 R2", "600-01-001 10 P0 R1",
                                     "391-01-001 60 P0", "120-01-001 -123.33 P1 R1", "120-01-001 -246.67 P2 R2"));
}

TEST_F(Records, OfAnImportMoveItsCostsIntoTheGoods) {
    TestDocument invoice{purchaseInvoice, "S001"};
    prepare(invoice, ft_Ihracat);
    invoice->Secenekler.add(DocumentOption::pricedFromCurrencySummary);
    auto& line = invoice.add("K001", 10);
    line.rest.edit().StHar_DovTip = 1;
    line.StHar_DovFiat = 2.5;
    auto& summary = invoice->Ust.DovizOzeti;
    // The line's 10 x 2.5 = 25 in currency at a rate of 40 makes the gross amount of 1000.
    summary = {.currencyAmount = 25, .grossAmount = 1000, .rate = 40, .costs = {}};
    summary.costs[1] = {"900-01-001", 150};
    summary.costs[3] = {"900-01-003", 50};
    invoice->Kalemler.KalemleriYedekle();
    DovizliOzetDoldur(*invoice);

    // Calls the transfer directly, because the fixture's helper would work out the totals again
    // after the summary was applied.
    ASSERT_TRUE(MuhasebeyeAktar(*invoice, provider, requestFor(*invoice))) << invoice.complaints();
    // The goods take up both costs, 1000 + 150 + 50 = 1200, and each cost account gives its share
    // back. The second cost is left empty and brings no record.
    EXPECT_THAT(lines(), ElementsAre("153-01-001 1200", "900-01-001 -150", "900-01-003 -50", "320-01-001 -1000"));
    EXPECT_EQ(summary.costs[1].amount, 0);
}

TEST_F(Records, OfATransferLeaveOneBranchAndReachTheOther) {
    // The two branches find their account in different places: branch 1 in its own parameters,
    // branch 2 in the detail table.
    demo.change(
        "INSERT INTO TBLPARAM (SUBE_KODU, ALIS_HES_DET, SAT_HES_KOD3) VALUES (1, 'H', '900-01-001'), (2, 'E', '')"
        "INSERT INTO TBLSTMUHDETAY (SUBE_KODU, MUH_DETAYKOD, SATIS_DIGER_3) VALUES (2, 1, '900-01-002')");
    TestDocument goods{DocumentKind::transfer, "", "T1"};
    prepare(goods);
    goods.add("K001", 2, 60);
    ASSERT_TRUE(transfer(goods)) << goods.complaints();
    EXPECT_THAT(lines(), ElementsAre("153-01-001 -120"));
    EXPECT_EQ(provider.written.front().Description, "T1 TALEP FISI");
    EXPECT_EQ(provider.written.front().OperationCode, "DD");

    for (const auto& [branch, line] : {std::pair{1, "900-01-001 120"}, {2, "900-01-002 120"}}) {
        goods->Ust.GelSube_Kodu = static_cast<std::int16_t>(branch);
        // The side is given by hand, since requestFor would take it from the document's kind. The
        // 120 that left with a minus arrives with a plus.
        ASSERT_TRUE(transfer(goods, TransferRequest{incoming, branch, true, true, "KEY"})) << goods.complaints();
        EXPECT_THAT(lines(), ElementsAre(line));
    }
}

TEST_F(Records, OfAReturnAreWrittenUnderItsOperationType) {
    demo.change("UPDATE TBLPARAM SET OTOMATIK_ISLEM_TIPI = 'E'");
    TestDocument invoice{purchaseInvoice, "M001"};
    prepare(invoice, ft_Iade);
    invoice.add("K001", 1);
    ASSERT_TRUE(transfer(invoice));
    // The type was in force while the provider wrote; the next line checks that it does not linger
    // in the session.
    EXPECT_EQ(provider.operationType, "AI");
    EXPECT_EQ(ModulIslemTipi(), "");
}

TEST_F(Records, AreReplacedByANoticeWhenAnAccountIsMissing) {
    const struct {
        const char* damage;
        const char* complaint;
    } cases[] = {
        // Each damage stays, and shows earlier in the transfer than the one before.
        {"UPDATE TBLPARAM SET KDV_ORAN_1 = 18", "20\r\nKDV'nin muhasebe kaydı hazırlanamadı"},
        {"UPDATE TBLPARAM SET MALBAZINDA_ISKONTO = 'E', SATISK_MBAZ = 'E', SATISK_HANGI_SATKOD = '0'",
         "SATISK_HANGI_SATKOD"},
        {"UPDATE TBLSTMUHDETAY SET SATIS_HESABI = '600-01'", "600-01 hesabı hesap planında yok"},
        {"UPDATE TBLSTMUHDETAY SET SUBE_KODU = 1", "1 numaralı stok muhasebe detay kodu bu şubede tanımlı değil"},
        {"UPDATE TBLPARAM SET MUH_MUSTD = 'H', MUST_HES_KOD = NULL", "cari tipinin muhasebe hesabı tanımlı değil"},
    };
    for (const auto& [damage, complaint] : cases) {
        demo.change(damage);
        TestDocument invoice{salesInvoice, "M001", "A1"};
        prepare(invoice);
        // The discount is there for the second case, whose damaged parameter concerns discounts.
        invoice.add("K001", 1).SatIsk[1] = 10;
        // Otherwise a notice from the case before could satisfy the check below.
        provider.notice.clear();
        EXPECT_FALSE(transfer(invoice)) << damage;
        EXPECT_THAT(invoice.complaints(), HasSubstr(complaint));
        EXPECT_THAT(provider.written, IsEmpty());
        // The notice names the type, the number and the account, so the failed document can be
        // found again.
        EXPECT_EQ(provider.notice, "T:1 N:A1 CK:M001 FT.HATA");
    }
}

TEST_F(Records, ThatTheProviderRefusesFailTheTransferEvenWhenThereAreNone) {
    TestDocument invoice{salesInvoice, "M001"};
    prepare(invoice);
    // A price of 0 leaves nothing to post, yet the provider is still asked and its refusal still
    // counts.
    invoice.add("K001", 1, 0);
    provider.refusal = "Dönem kapalı";
    EXPECT_FALSE(transfer(invoice));
    EXPECT_THAT(invoice.complaints(), HasSubstr("Dönem kapalı"));

    RecordingProvider raising{true};
    raising.refusal = "Dönem kapalı";
    EXPECT_THROW(MuhasebeyeAktar(*invoice, raising, requestFor(*invoice)), EKavrinWarning);
    // The notice is written even though the transfer ends in an exception.
    EXPECT_THAT(raising.notice, HasSubstr("FT.HATA"));
}

TEST_F(Records, OfAMemoOrderAreAPairUnderTheSubAccountsKey) {
    for (const auto& [kind, sign] : {std::pair{purchaseOrder, 1}, {salesOrder, -1}}) {
        TestDocument order{kind, "M001", "S1"};
        order->Ust.AltCariKodu = "ALT";
        order->Ust.AltCariMuhKodu = "900-01-001";
        // The total is set directly, as the order has no lines to work it out from.
        order->Ust.GENELTOPLAM = 1000;
        // Needed in the second round, because the first ends with a refusal set.
        provider.refusal.clear();
        ASSERT_TRUE(SiparisNotuMuhasebeyeYaz(*order, provider, false));
        EXPECT_THAT(each(&TMuhKayit::Code), ElementsAre("120-01-001", "900-01-001"));
        EXPECT_THAT(each(&TMuhKayit::Amount), ElementsAre(sign * 1000, sign * -1000));
        // The key ends in the sub-account ALT where an invoice's ends in the account itself.
        EXPECT_THAT(each(&TMuhKayit::IntegrationReferenceKey), Each(fmt::format("01S{}S1ALT", codeOf(kind))));
        EXPECT_THAT(each(&TMuhKayit::Description), Each("SIPARIS NO : S1"));

        provider.refusal = "Dönem kapalı";
        EXPECT_FALSE(SiparisNotuMuhasebeyeYaz(*order, provider, false));
        // No complaint is looked for in the document here: the refusal reaches the user as a
        // prompt.
        EXPECT_EQ(takeLastPrompt(), "Dönem kapalı");
    }
}

// Answers for kind 2, the VAT record, and returns an empty text for the others, which then keep
// their built-in description.
class DescribesVat : public AccountDescriptionPort {
    std::string GetCariMuhAciklama(int, int program, int kind, TXKavSet& header) override {
        return kind == 2 ? fmt::format("{} KDV {}", header["FATIRS_NO"].AsString(), program) : "";
    }
};

TEST(Descriptions, ComeFromTheServiceWhereItHasOne) {
    auto ports = builtInLibraries();
    // The service must be plugged in before the company is built, since the company takes the
    // ports over.
    ports.plug<AccountDescriptionPort>(std::make_shared<DescribesVat>());
    LedgerCompany demo{std::move(ports)};
    session().SetProgramNo(6);
    TestDocument invoice{salesInvoice, sundryAccount, "A1"};
    prepare(invoice, ft_Muhtelif);
    invoice->Secenekler.add(DocumentOption::bulkInvoice);
    invoice.add("K001", 1);
    ToplamlariHesapla(*invoice);

    RecordingProvider provider;
    ASSERT_TRUE(MuhasebeyeAktar(*invoice, provider, requestFor(*invoice))) << invoice.complaints();
    // Stops the test here if the count is wrong, so that the two lookups below stay within the
    // list.
    ASSERT_EQ(provider.written.size(), 2U);
    EXPECT_EQ(provider.written[0].Description, "MUHTELIF M.FT.MIZ NO:A1");
    // The 2 is the program number the service was asked with, although the session's is 6.
    EXPECT_EQ(provider.written[1].Description, "A1 KDV 2");
}

} // namespace
} // namespace talvoren::test
