/*
 * Works out payment plans from the rows of CAODETRA, a line's cost from its stock movements, and
 * the pharmacist's price from card or price list. The tests share an invoice for M001 in a sample
 * database and change one parameter after another, so later expectations in a test build on the
 * earlier settings.
 */
#include "documents/pricing/line_prices.hpp"
#include "documents/pricing/payment_plan.hpp"
#include "support/documents/test_document.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using testing::ElementsAre;

class Pricing : public testing::Test {
protected:
    /// Each row is "kind, days, percent, months", and each entry "month-day amount".
    std::vector<std::string> plan(std::vector<std::string> rows) {
        // The plan is replaced on each call, and rows are numbered from 1 in the order given. A
        // plan that cannot be built gives "failed", one without rows an empty list.
        demo.execute("DELETE FROM CAODETRA");
        for (std::size_t row = 0; row < rows.size(); ++row)
            demo.execute(fmt::format("INSERT INTO CAODETRA VALUES ('P', {}, {})", row + 1, rows[row]));

        std::vector<std::string> entries;
        const auto built = OdemePlaniOlustur(invoice->Query, invoice->Ust, invoice->Prm, invoice->Nds);
        if (!built) return {"failed"};
        for (const auto& entry : *built)
            entries.push_back(fmt::format("{}-{} {}", entry.dueDate.month(), entry.dueDate.day(), entry.amount));
        return entries;
    }

    SampleCompany demo;
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
};

TEST_F(Pricing, PaymentPlans) {
    auto& header = invoice->Ust;
    header.OdeKod = "P";
    header.TARIH = DateTime::of(2026, 1, 31);
    header.GENELTOPLAM = 100;

    // Months are counted from 31 January, not from the entry before, or March would fall on the
    // 28th. The last entry takes what is left: 100 - 2 * 33.33 = 33.34.
    EXPECT_THAT(plan({"0, 0, 33.33, 0", "0, 0, 33.33, 0", "0, 0, 33.33, 0"}),
                ElementsAre("1-31 33.33", "2-28 33.33", "3-31 33.34"));
    // Here each entry starts from the one before: 30 days after 31 January is 2 March, and 30 more
    // is 1 April.
    EXPECT_THAT(plan({"1, 30, 50, 0", "1, 30, 50, 0"}), ElementsAre("3-2 50", "4-1 50"));
    EXPECT_THAT(plan({"3, 0, 50, 1", "2, 15, 50, 0"}), ElementsAre("2-28 50", "3-15 50"));
    // A month and then 5 days: 28 February becomes 5 March; from there 5 April becomes 10 April.
    EXPECT_THAT(plan({"4, 5, 50, 1", "4, 5, 50, 1"}), ElementsAre("3-5 50", "4-10 50"));
    // Kind 2 names a day of the month, as the 15 above does, so a day of 0 cannot be met.
    EXPECT_THAT(plan({"2, 0, 100, 0"}), ElementsAre("failed"));
    EXPECT_THAT(plan({}), ElementsAre());

    header.KDV = 20;
    // With the header's code equal to the parameter's and the split switched on, VAT stays out of
    // the plan: 100 - 20 = 80.
    header.KOD2 = invoice->Prm.KDV_OZEL_KODU = 'V';
    invoice->Prm.KDV_AYRILSIN = 'E';
    EXPECT_THAT(plan({"0, 0, 100, 0"}), ElementsAre("1-31 80"));
}

TEST_F(Pricing, ALinesCostFollowsTheCostMethod) {
    demo.execute("INSERT INTO STHAR (STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_NF) VALUES "
                 "('K001', '2026-01-05', 'G', 'J', 10, 10), ('K001', '2026-02-05', 'G', 'J', 30, 20) "
                 "UPDATE STSABITEK SET SON_SATAL_FIAT = 21");
    auto& line = invoice.add("K001", 20);
    // The receipts are 10 at 10 and 30 at 20. Weighted, that is 700 / 40 = 17.5; the plain mean of
    // the prices is 15; the later receipt alone gives 20. T reads the 21 stored above, and an
    // unknown method gives 0, which is written to the line too.
    for (const auto& [method, cost] : {std::pair{'A', 17.5}, {'C', 15}, {'D', 20}, {'?', 0}, {'S', 17.5}, {'T', 21}}) {
        invoice->Prm.MALIYET_TIPI = method;
        EXPECT_EQ(KalemMaliyetFiyati(*invoice, invoice->Query, line, demo.date()), cost) << method;
        EXPECT_EQ(line.Yed_Bf, cost);
    }
}

TEST_F(Pricing, APharmacistsPrice) {
    auto& line = invoice.add("K001", 1);
    line.card.edit().Fiyatlar[2] = 12;
    invoice->Ust.FIYATTARIHI = demo.date();
    // The last argument is the price that stands while the switch is off. Switched on with "2",
    // the card's second price applies, until the price list is in use and its FIYAT2 of 14
    // replaces the card's 12.
    EXPECT_EQ(EczaciFiyati(line, invoice->Ust, 5), 5);
    demo.switchOn("FATURA", "ECZACIFATURASI_FIYAT", "2");
    EXPECT_EQ(EczaciFiyati(line, invoice->Ust, 5), 12);
    demo.change("UPDATE TBLPARAM SET FIAT_SISTEMI = 'E' "
                "INSERT INTO STOKFIAT (STOKKODU, A_S, BASTAR, FIYAT2) VALUES ('K001', 'S', '2026-01-01', 14)");
    EXPECT_EQ(EczaciFiyati(line, invoice->Ust, 5), 14);
}

} // namespace
} // namespace talvoren::test
