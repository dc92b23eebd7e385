/*
 * Saves, resaves, moves and deletes sales invoices that are paid at once in cash or by card, and
 * checks what that leaves in the cash box, the banks, the customer's account and the ledger. The
 * fixture sets up two card contracts and keeps one current invoice, which the helpers build, save
 * and reopen. Collections reach a save as a list, either written in the test or returned by the
 * quick collection form, which first stores them under the invoice's key. Most checks compare
 * whole rows in the order they were written, so a changed order of posting fails them as well.
 */
#include "core/data/connection/session_connections.hpp"
#include "documents/flows/deletion/deletion.hpp"
#include "documents/flows/moving/key_change.hpp"
#include "documents/model/keys.hpp"
#include "documents/save/account_closing.hpp"
#include "documents/save/saving.hpp"
#include "documents/storage/collections.hpp"
#include "finance/collections/card_number.hpp"
#include "finance/collections/cashier.hpp"
#include "finance/collections/posting.hpp"
#include "platform/base/scope.hpp"

namespace talvoren::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Ports withCollections() {
    auto ports = builtInLibraries();
    ports.plug<CollectionPort>(std::make_shared<Collections>());
    return ports;
}

/// Two banks with a card contract each, numbered 1 and 2, and the deductions KOM (2 % of each instalment) and ACL (1 %
/// once).
struct Collecting : Saving {
    // The contract lines refer to their contracts as 1 and 2, so the contracts have to be inserted
    // first and in this order. The deductions are likewise referred to by number in the tests: KOM
    // is 1 and ACL is 2.
    Collecting() : Saving{withCollections()} {
        demo.change(R"(
            UPDATE TBLSFATUPRM SET HIZLITAHSILAT = 'E', KAPALIFATURACARI = 'E'
            INSERT INTO TBLMUPLAN (HESAP_KODU, HS_ADI, AGM) VALUES ('102-01-002', 'İkinci banka', 'M')
            INSERT INTO TBLBNKHESSABIT (KAVHESKODU, KAVMUHKODU) VALUES ('BNK02', '102-01-002')
            INSERT INTO TBLKRTSOZMAS (SOZKOD, BANKAKAVHESKODU) VALUES ('K1', 'BNK01'), ('K2', 'BNK02')
            INSERT INTO TBLKRTSOZTRA (KRTSOZMASINCKEYNO) VALUES (1), (2)
            INSERT INTO TBLBNKKSTMAS (KSTKODU, KSTZAMANI, KSTORANI, MASRAFMUHKODU, TAHAKKUKMUHKODU)
            VALUES ('KOM', 1, 2, '770-01-001', '360-01-001'), ('ACL', 0, 1, '770-01-001', '360-01-001'))");
    }

    static TTahsilatRec cash(double amount) { return {.SOZKODU = "NAKİT", .TUTAR = amount}; }
    // One number serves as the contract, its code and its line of terms, which holds only while
    // the constructor gives each contract exactly one line. The card number goes in already
    // encoded.
    static TTahsilatRec card(int contract, double amount, int instalments) {
        return {.SOZKODU = "K" + std::to_string(contract),
                .TAKSITSAY = instalments,
                .TUTAR = amount,
                .KARTNO = KartNoKodla("4111111111123456", true),
                .KRTSOZMASINCKEYNO = contract,
                .KRTSOZTRAINCKEYNO = contract};
    }

    /// 1000 and 200 of VAT.
    TestDocument& sell(std::string_view customer = "M001") {
        // emplace destroys the previous invoice, so a reference from an earlier sell() must not be
        // used after this call.
        auto& sale = invoice.emplace(DocumentKind::salesInvoice, customer);
        sale->Ust.TIPI = ft_Kapali;
        sale->Ust.KS_KODU = "00";
        // True for an invoice whose collections have not been posted yet. reopen() sets it to
        // false for a save that has to replace posted ones.
        sale->work.firstCollectionPosting = true;
        sale.add("K001", 10, 100);
        return sale;
    }

    void collect(std::vector<TTahsilatRec> collections, std::string_view customer = "M001") {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(sell(customer).save(std::move(collections))) << invoice->complaints();
    }

    // Loads into the same object, so references that sell() returned stay valid.
    TestDocument& reopen() {
        EXPECT_TRUE(invoice->load());
        (*invoice)->work.firstCollectionPosting = false;
        return *invoice;
    }

    /// What the banks get for these collections, which are not written.
    std::vector<TBnkHesTraRec> bankList(TTahsilatRec collection, DateTime date = SampleCompany::date()) {
        return BankaListesiHazirla(CollectedInvoice{{.KS_KODU = "00",
                                                     .CARI_KODU = "M001",
                                                     .TARIH = date,
                                                     .Nds = currentNdsValues(),
                                                     .collections = {collection}}});
    }

    // A movement that is taken back keeps its row. It turns to H and gets a counter-row in the
    // other direction, also H: G|200|H and C|200|H cancel each other, while E marks what still
    // counts.
    std::vector<std::string> cashRows() { return demo.rows("SELECT IO, TUTAR, GECERLI FROM TBLKASA ORDER BY SIRA"); }
    // The last field is the month of the due date. In the rows expected below, type 4 is a
    // collection and type 6 a deduction from it.
    std::vector<std::string> bankRows() {
        return demo.rows("SELECT KAVHESKODU, HARTURU, BA, TUTAR, MONTH(VADETARIH) FROM TBLBNKHESTRA ORDER BY INCKEYNO");
    }

    /// The quick collection form, as it is opened for the invoice of `sell`.
    static TTahsilatFormInput formFor(TestDocument& sale) {
        // The amount is the total of sell(), 1000 and 200 of VAT. The key comes from the invoice's
        // header, so the form and the invoice find the same collections.
        return {.CARI_KODU = "M001", .amount = 1200, .ENTEGREFKEY = EntRefKeyOlustur(sale->Ust)};
    }

    // Empty until sell() or collect() has run, so the helpers that dereference it need one of them
    // first.
    std::optional<TestDocument> invoice;
};

TEST_F(Collecting, CashAndCardPayTheInvoice) {
    auto& sale = sell();
    demo.execute(
        sql("INSERT INTO TAHSILAT (SOZKODU, TUTAR, ENTEGREFKEY) VALUES ('NAKİT', 200, {})", EntRefKeyOlustur(sale->Ust))
            .str());
    ASSERT_TRUE(sale.save({cash(200), card(1, 1000, 3)})) << sale.complaints();

    EXPECT_EQ(demo.row("SELECT IO, TIP, TUTAR, KOD, KAYNAK, GECERLI, ACIKLAMA FROM TBLKASA"),
              "G|F|200|M001|2|E|Çınar Gıda Ltd. Şti. FT.:000000000000001 NAKİT 0 ");
    // 1000 in three parts is 333.33 twice, and the last instalment takes the remaining 333.34.
    EXPECT_THAT(bankRows(), ElementsAre("BNK01|4|B|333.33|6", "BNK01|4|B|333.33|7", "BNK01|4|B|333.34|8"));
    EXPECT_THAT(demo.rows("SELECT DISTINCT ACIKLAMA, OTOINCKEYNO FROM TBLBNKHESTRA"),
                ElementsAre("Çınar Gıda Ltd. Şti FT.:000000000000001 K1 3  2345|E"));
    // The card credits the customer once with 1000, not once per instalment. In the ledger the
    // customer comes to 1200 - 200 - 1000 = 0, and the balances of all accounts add up to 0.
    EXPECT_THAT(movements(), ElementsAre("M001|1200|0", "M001|0|200", "M001|0|1000"));
    EXPECT_THAT(ledger(), ElementsAre("100-01-001|200", "102-01-001|1000", "120-01-001|0", "391-01-001|-200",
                                      "600-01-001|-1000"));
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TAHSILAT WHERE UPDATE_KODU IS NULL"), "1");

    // Deleting removes the rows of the other tables, but the cash box keeps its movement and the
    // counter-row. `sale` still refers to the reopened invoice.
    ASSERT_TRUE(BelgeSil(*reopen(), nullptr)) << sale.complaints();
    EXPECT_THAT(cashRows(), ElementsAre("G|200|H", "C|200|H"));
    for (const std::string table : {"TBLCAHAR", "TBLBNKHESTRA", "TBLMUHFIS", "TAHSILAT"})
        EXPECT_EQ(demo.row("SELECT COUNT(*) FROM " + table), "0") << table;
}

TEST_F(Collecting, ASecondSaveReplacesTheCollectionsAndKeepsTheDebit) {
    collect({cash(200), card(1, 1000, 1)});
    // A negative cash amount is money handed back: -50 becomes a C row of 50 and a debit to the
    // customer. The cash account ends at 1250 - 50 = 1200, and the invoice's own debit is not
    // written a second time.
    ASSERT_TRUE(reopen().save({cash(1250), cash(-50)})) << invoice->complaints();

    EXPECT_THAT(cashRows(), ElementsAre("G|200|H", "C|200|H", "G|1250|E", "C|50|E"));
    EXPECT_THAT(bankRows(), IsEmpty());
    EXPECT_THAT(movements(), ElementsAre("M001|1200|0", "M001|0|1250", "M001|50|0"));
    EXPECT_THAT(ledger(), ElementsAre("100-01-001|1200", "120-01-001|0", "391-01-001|-200", "600-01-001|-1000"));
}

TEST_F(Collecting, AnInvoiceThatIsOpenedGivesBackOnlyWhatWasCollected) {
    collect({cash(200), card(1, 1000, 1)});
    // An open invoice is not paid at once. The cash is taken back, the bank rows go, and the
    // customer owes the full 1200 again.
    reopen()->Ust.TIPI = ft_Acik;
    ASSERT_TRUE(saves(*invoice));

    EXPECT_THAT(cashRows(), ElementsAre("G|200|H", "C|200|H"));
    EXPECT_THAT(bankRows(), IsEmpty());
    EXPECT_THAT(movements(), ElementsAre("M001|1200|0"));
    EXPECT_THAT(ledger(), ElementsAre("120-01-001|1200", "391-01-001|-200", "600-01-001|-1000"));
}

TEST_F(Collecting, CollectionsFollowTheInvoiceToAnotherCustomer) {
    collect({cash(200), card(1, 1000, 1)});
    // collect() handed its list straight to the save. These rows put the same two collections
    // under the invoice's key, where they can be found when the account changes.
    demo.execute(sql("INSERT INTO TAHSILAT (SOZKODU, TUTAR, KRTSOZMASINCKEYNO, KRTSOZTRAINCKEYNO, ENTEGREFKEY) "
                     "VALUES ('NAKİT', 200, 0, 0, {0}), ('K1', 1000, 1, 1, {0})",
                     EntRefKeyOlustur((*invoice)->Ust))
                     .str());
    TFaturaDocNumber numbers{reopen()->HataForm};
    ASSERT_TRUE(KodNumaraDegistir(
        **invoice, {.what = KeyChange::Of::account, .number = TestDocument::firstNumber, .account = "M002"}, &numbers));

    // The cash box keeps the cancelled pair under M001 and gets a new valid row under M002. The
    // bank rows and the account movements appear only once, as if the invoice had been M002's from
    // the start.
    EXPECT_THAT(demo.rows("SELECT KOD, IO, TUTAR, GECERLI FROM TBLKASA ORDER BY SIRA"),
                ElementsAre("M001|G|200|H", "M001|C|200|H", "M002|G|200|E"));
    EXPECT_THAT(bankRows(), ElementsAre("BNK01|4|B|1000|6"));
    EXPECT_THAT(movements(), ElementsAre("M002|1200|0", "M002|0|200", "M002|0|1000"));
    EXPECT_THAT(ledger(), ElementsAre("100-01-001|200", "102-01-001|1000", "120-01-001|0", "391-01-001|-200",
                                      "600-01-001|-1000"));
}

TEST_F(Collecting, WithoutTheAccountNothingStaysOnTheCustomer) {
    // With KAPALIFATURACARI at H a paid invoice leaves no movement on the customer. The ledger
    // must still pass through 120-01-001, although the customers' cards now name 120-01-002.
    // YEDEK1 at E makes the card collection write a cash box row too, the only one here.
    demo.change("UPDATE TBLSFATUPRM SET KAPALIFATURACARI = 'H' UPDATE TBLBNKPARAMSUBE SET YEDEK1 = 'E'"
                " UPDATE TBLCASABIT SET M_KOD = '120-01-002'");
    collect({card(1, 1200, 0)});

    EXPECT_THAT(movements(), IsEmpty());
    EXPECT_THAT(ledger(), ElementsAre("102-01-001|1200", "120-01-001|0", "391-01-001|-200", "600-01-001|-1000"));
    const auto stored = demo.row("SELECT KREDI_KART_NO FROM TBLKASA");
    // The stored number must not show its first digits, yet KartNoKodla with false must give back
    // the full number.
    EXPECT_THAT(stored, testing::Not(HasSubstr("4111")));
    EXPECT_EQ(KartNoKodla(stored, false), "4111111111123456");
}

TEST_F(Collecting, AnAccountKeptByClosingIsClosed) {
    demo.change("UPDATE TBLCASABIT SET HESAPTUTMASEKLI = 'K'");
    collect({cash(200), card(1, 1000, 2)});
    OzelHesapKapat(**invoice);
    // Movement 1 is the invoice's debit, 2 the cash and 3 the card. Closing pairs the one debit
    // with each credit for that credit's amount: 200 and 1000.
    EXPECT_THAT(demo.rows("SELECT BORCNO, ALACAKNO, TUTAR FROM OZELHESAP ORDER BY ALACAKNO"),
                ElementsAre("1|2|200", "1|3|1000"));
}

TEST_F(Collecting, DeductionsAreExpenses) {
    // ACL is taken first: 1 % of the whole 1200 is 12. KOM then takes 2 % of 588, which is 11.76,
    // and 2 % of 600, which is 12, from the second instalment. Together that is 35.76.
    demo.change("UPDATE TBLBNKPARAMSUBE SET KRTMSRFENT = 'E' "
                "INSERT INTO TBLKRTSOZKST VALUES (1, 1, '1', 2), (1, 2, NULL, 1)");
    collect({card(1, 1200, 2)});

    // The commission of the first instalment is on 600 less 12.
    EXPECT_THAT(bankRows(), ElementsAre("BNK01|4|B|600|6", "BNK01|6|A|12|6", "BNK01|6|A|11.76|6", "BNK01|4|B|600|7",
                                        "BNK01|6|A|12|7"));
    EXPECT_THAT(ledger(), ElementsAre("102-01-001|1200", "120-01-001|0", "360-01-001|-35.76", "391-01-001|-200",
                                      "600-01-001|-1000", "770-01-001|35.76"));
    const auto expenses = "SELECT TUTAR FROM TBLMUHFIS WHERE HES_KOD = '770-01-001' ORDER BY SIRA";
    EXPECT_THAT(demo.rows(expenses), ElementsAre("12", "11.76", "12"));

    // Now the expenses of one instalment share a ledger row: 12 + 11.76 = 23.76 for the first, and
    // 12 for the second.
    demo.change("UPDATE TBLBNKPARAMSUBE SET KRTMSRFTOPLUENT = 'E'");
    ASSERT_TRUE(reopen().save({card(1, 1200, 2)})) << invoice->complaints();
    EXPECT_THAT(demo.rows(expenses), ElementsAre("23.76", "12"));
}

TEST_F(Collecting, EachBankBearsItsOwnDeductions) {
    demo.change("UPDATE TBLBNKPARAMSUBE SET KRTMSRFENT = 'E', KRTMSRFTOPLUENT = 'E' "
                "INSERT INTO TBLKRTSOZKST VALUES (1, 1, NULL, 1), (2, 1, NULL, 1)");
    demo.switchOn("KREDIKART", "YOLDAKIHESAP");
    // KOM takes 2 % from each bank: 20 of 1000 and 4 of 200. The banks are debited with 980 and
    // 196, and the 24 goes to 360-01-001 instead of an expense account.
    collect({card(1, 1000, 1), card(2, 200, 1)});
    EXPECT_THAT(ledger(), ElementsAre("102-01-001|980", "102-01-002|196", "120-01-001|0", "360-01-001|24",
                                      "391-01-001|-200", "600-01-001|-1000"));

    // With this switch each bank gets its deduction back as a second debit row, 980 + 20 and 196 +
    // 4. The ledger shows the full 1000 and 200, and 360-01-001 drops out.
    demo.switchOn("BANKA", "BANKA_KESINTI_DUZELTME_FARKI");
    ASSERT_TRUE(reopen().save({card(1, 1000, 1), card(2, 200, 1)})) << invoice->complaints();
    EXPECT_THAT(bankRows(), ElementsAre("BNK01|4|B|980|6", "BNK01|6|B|20|6", "BNK02|4|B|196|6", "BNK02|6|B|4|6"));
    EXPECT_THAT(ledger(), ElementsAre("102-01-001|1000", "102-01-002|200", "120-01-001|0", "391-01-001|-200",
                                      "600-01-001|-1000"));
}

TEST_F(Collecting, InstalmentsFallDueAsTheContractSays) {
    const auto on = [](int month, int day) { return DateTime::of(2026, month, day); };
    // The order of the cases matters, because each UPDATE changes only the columns it names and
    // the rest carries over. The last case still has the 3 days of the one before it, so 10
    // January gives 13 January. In the first two cases the 15th is the due day: a sale on 10
    // January falls due in February, one on 20 January only in March.
    const struct {
        std::string terms;
        DateTime sold;
        std::vector<DateTime> due;
    } cases[]{
        {"VADEATLAMA = 1, BLOKAJGUN = 15", on(1, 20), {on(3, 15), on(4, 15)}},
        {"VADEATLAMA = 1, BLOKAJGUN = 15", on(1, 10), {on(2, 15), on(3, 15)}},
        {"VADEATLAMA = 0, BLOKAJGUN = 0, VADEGUN = 5", on(1, 10), {on(2, 5), on(3, 5)}},
        {"BLOKAJGUN = 3, BLOKAJGUNILAVEGUN = 1, VADEGUNILAVEGUN = 1", on(1, 10), {on(1, 13), on(2, 18)}},
        {"TAHSILATSEKLI = 1", on(1, 10), {on(1, 13)}},
    };
    for (const auto& [terms, sold, due] : cases) {
        demo.execute("UPDATE TBLKRTSOZTRA SET " + terms);
        std::vector<DateTime> dates;
        // One date per bank record. In the last case both instalments arrive as a single record.
        for (const auto& record : bankList(card(1, 100, 2), sold)) dates.push_back(record.VADETARIH);
        EXPECT_EQ(dates, due) << terms;
    }
}

TEST_F(Collecting, CurrencyInstalmentsAddUp) {
    demo.execute("UPDATE TBLBNKHESSABIT SET DOVIZTIPI = 1");
    auto dollars = card(1, 4000, 3);
    // The currency matches that of the bank account, so 100 is split as 33.33, 33.33 and 33.34.
    // With currency 2 it no longer matches, and each record gets 0.
    dollars.DOVTIP = 1;
    dollars.DOVTUTAR = 100;
    const auto amount = [](double value) { return testing::Field(&TBnkHesTraRec::DOVIZTUTAR, value); };
    EXPECT_THAT(bankList(dollars), ElementsAre(amount(33.33), amount(33.33), amount(33.34)));
    dollars.DOVTIP = 2;
    EXPECT_THAT(bankList(dollars), testing::Each(amount(0)));
}

TEST_F(Collecting, ARefusedCollectionLeavesNoInvoice) {
    // The changes pile up, because nothing is restored between the rounds. Each new fault must be
    // named although the earlier ones are still in place, so moving a case can change which
    // message appears.
    const std::pair<std::string, std::string> cases[]{
        {"UPDATE TBLBNKHESSABIT SET KAVMUHKODU = '102'", "102, hesap planında muavin hesap olarak tanımlı değil."},
        {"DELETE FROM TBLKRTSOZTRA", "Sözleşme detay bilgileri tanımsız!..."},
        {"DELETE FROM TBLKRTSOZMAS", "Tahsilat tipi geçersiz!..."},
        {"UPDATE TBLCASABIT SET DOVIZLIMI = 'E', DOVIZ_TIPI = 1", "M001 kodlu carinin döviz tipi"},
        {"DELETE FROM TBLBNKPARAMSUBE", "Şubenin banka parametreleri tanımsız."},
        {"DELETE FROM TBLKASAMAS", "00 kodlu kasa tanımsız."},
    };
    for (const auto& [change, text] : cases) {
        demo.execute(change);
        // sell() builds a new invoice each round. Cash and card are both present, so faults of the
        // cash box, the bank and the contract can all come up.
        EXPECT_FALSE(sell().save({cash(200), card(1, 1000, 1)}));
        EXPECT_THAT(invoice->complaints(), HasSubstr(text));
    }
    // Counted after all the rounds: a refused save may leave neither the invoice nor the part of
    // its collections that was in order.
    for (const std::string table : {"TBLFATUIRS", "TBLKASA", "TBLCAHAR", "TBLBNKHESTRA", "TBLMUHFIS"})
        EXPECT_EQ(demo.row("SELECT COUNT(*) FROM " + table), "0") << table;
}

TEST_F(Collecting, ACashierReplacesTheCollectionsWhichArePostedWithTheInvoice) {
    // The terms cover 1 to 6 instalments, so the 3 asked for below find a line. Without this the
    // form refuses them, as the next test shows.
    demo.execute("UPDATE TBLKRTSOZTRA SET TAKSITBAS = 1, TAKSITBIT = 6");
    auto& sale = sell();
    auto form = formFor(sale);
    // As a client may write it, without saying whether it was posted: it was not.
    demo.execute(
        sql("INSERT INTO TAHSILAT (SOZKODU, TUTAR, ENTEGREFKEY) VALUES ('NAKİT', 1200, {})", form.ENTEGREFKEY).str());
    // The two entries replace the client's row of 1200. An entry without a code becomes NAKİT, and
    // the contract and its terms are looked up from K2.
    const auto collections = HizliTahsilatKaydet(
        form, {{.TUTAR = 200}, {.SOZKODU = "K2", .TUTAR = 1000, .TAKSITSAY = 3, .KARTNO = "4111111111123456"}});

    EXPECT_TRUE(form.firstPosting);
    const auto stored = "SELECT SOZKODU, TAKSITSAY, TUTAR, KRTSOZMASINCKEYNO, KRTSOZTRAINCKEYNO, "
                        "IIF(UPDATE_KODU IS NULL, 'posted', 'open') FROM TAHSILAT ORDER BY INCKEYNO";
    EXPECT_THAT(demo.rows(stored), ElementsAre("NAKİT|0|200|0|0|open", "K2|3|1000|2|2|open"));
    EXPECT_EQ(KartNoKodla(collections.back().KARTNO, false), "4111111111123456");

    // The form found nothing posted, and the invoice has to be told so before its save. That save
    // marks the rows as posted, which is why entering collections again afterwards clears
    // firstPosting.
    sale->work.firstCollectionPosting = form.firstPosting;
    ASSERT_TRUE(sale.save(collections)) << sale.complaints();
    EXPECT_THAT(demo.rows(stored), ElementsAre("NAKİT|0|200|0|0|posted", "K2|3|1000|2|2|posted"));
    HizliTahsilatKaydet(form, {{.TUTAR = 1200}});
    EXPECT_FALSE(form.firstPosting);
}

TEST_F(Collecting, ACashierMustMakeUpTheInvoiceUnderTermsThatExist) {
    // The first total is 1199.99, and a cent short of 1200 is already refused. The second adds up
    // to 1200 but asks for 3 instalments, for which the fixture's contract line has no terms.
    const std::pair<std::vector<EnteredCollection>, std::string> cases[]{
        {{{.TUTAR = 200}, {.TUTAR = 999.99}}, "Tahsilatların toplamı fatura tutarını tutmuyor."},
        {{{.TUTAR = 200}, {.SOZKODU = "K1", .TUTAR = 1000, .TAKSITSAY = 3}},
         "K1 kodlu kart sözleşmesinde bu taksit sayısı için koşul tanımlı değil."},
    };
    auto form = formFor(sell());
    for (const auto& [entered, text] : cases) {
        EXPECT_THAT([&] { HizliTahsilatKaydet(form, entered); }, testing::ThrowsMessage<Exception>(HasSubstr(text)));
        // A refused entry stores none of its collections, not even the cash part that was in
        // order.
        EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TAHSILAT"), "0") << text;
    }
}

TEST_F(Collecting, CollectionsWithoutAnInvoiceAreKeptUnderTheirCashBoxDayDocumentAndCustomer) {
    // The cash module, the quick collection program, "01" and 5 March 2024 to 16 places, 123 to 15, the customer.
    EXPECT_EQ(HizliTahsilatAnahtari("0120240305", "C1", "123"), "06150000000120240305000000000000123C1");

    auto form = formFor(sell());
    form.amount = 0;
    // Without an amount the collections make up nothing in particular.
    EXPECT_NO_THROW(HizliTahsilatKaydet(form, {{.TUTAR = 50}}));
    demo.execute("DELETE FROM TAHSILAT"); // no invoice is saved with them here
}

TEST_F(Collecting, TheNextCashVoucherNumberFollowsTheHighestValidOneOfTheCashBoxItself) {
    EXPECT_EQ(SiradakiKasaFisNo(), "000000000000001");
    // The letters and the width stay: K000099 becomes K000100. The highest number counts, not the
    // last one written, so A0009 before A0008 gives A0010. 99 grows to 100, and KASA has no digits
    // to raise and comes back as it is.
    const std::pair<std::vector<std::string>, std::string> cases[]{
        {{"K000099"}, "K000100"},
        {{"A0009", "A0008"}, "A0010"},
        {{"99"}, "100"},
        {{"KASA"}, "KASA"},
    };
    for (const auto& [numbers, next] : cases) {
        demo.execute("DELETE FROM TBLKASA");
        for (const auto& number : numbers)
            demo.execute(sql("INSERT INTO TBLKASA (SUBE_KODU, KSMAS_KOD, TARIH, IO, FISNO, KAYNAK, GECERLI) "
                             "VALUES (0, '00', '20240305', 'G', {}, 1, 'E')",
                             number)
                             .str());
        // Neither a movement taken back nor one that another source wrote counts.
        demo.execute("INSERT INTO TBLKASA (SUBE_KODU, KSMAS_KOD, TARIH, IO, FISNO, KAYNAK, GECERLI) "
                     "VALUES (0, '00', '20240305', 'G', 'Z9', 1, 'H'), (0, '00', '20240305', 'G', 'Z8', 2, 'E')");
        // Z9 and Z8 sort above all the numbers of the cases, so counting either of them by mistake
        // would change the result.
        EXPECT_EQ(SiradakiKasaFisNo(), next) << numbers.front();
    }
}

TEST_F(Collecting, ACardNumberReachesNoStatementNorLog) {
    // YEDEK1 at E puts the card collection with its number into the cash box, where the checks
    // below need it.
    demo.change("UPDATE TBLKRTSOZTRA SET TAKSITBAS = 1, TAKSITBIT = 6 UPDATE TBLBNKPARAMSUBE SET YEDEK1 = 'E'");
    const ScopedValue logged{session().LogTutulsun, true};
    std::vector<std::string> statements;
    session().connections().setTrace([&](std::string_view statement) { statements.emplace_back(statement); });
    // Declared after statements, so it runs first on leaving: the trace, which holds a reference
    // to the vector, is taken off before the vector is gone.
    const ScopeExit untraced{[] { session().connections().setTrace({}); }};

    const std::string number = "4111111111123456";
    auto& sale = sell();
    auto form = formFor(sale);
    ASSERT_TRUE(
        sale.save(HizliTahsilatKaydet(form, {{.SOZKODU = "K1", .TUTAR = 1200, .TAKSITSAY = 2, .KARTNO = number}})))
        << sale.complaints();
    // Saved again, the old cash row with the number is copied to take it back.
    auto& again = reopen();
    // The collections are read back from the table under the invoice's key, so the second save
    // gets the encoded number from there.
    ASSERT_TRUE(again.save(TahsilatlariOku(again->Query2, form.ENTEGREFKEY))) << again.complaints();
    ASSERT_TRUE(BelgeSil(*reopen(), nullptr)) << again.complaints();

    // Shows that the number really was written, as otherwise the check below would prove nothing.
    // The first save writes one row, the second adds a counter-row and a new row, and the deletion
    // adds one more counter-row: 4.
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLKASA WHERE KREDI_KART_NO IS NOT NULL"), "4");
    // Neither the plain nor the encoded number may occur in the text of a statement.
    for (const auto& shown : {number, KartNoKodla(number, true)})
        EXPECT_THAT(statements, testing::Each(testing::Not(HasSubstr(shown))));
}

TEST_F(Collecting, ADescriptionShowsFourDigitsOfACard) {
    // The part shown leaves out the last digit: 123456 gives 2345, as does the card
    // 4111111111123456 in the bank description above. Numbers of up to four digits are shown
    // whole.
    for (const auto& [number, shown] : {std::pair{"", ""}, {"123", "123"}, {"1234", "1234"}, {"123456", "2345"}})
        EXPECT_EQ(KartNoParcasi(KartNoKodla(number, true)), shown);
}

} // namespace
} // namespace talvoren::test
