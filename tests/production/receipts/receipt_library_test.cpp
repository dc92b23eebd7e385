/*
 * Drives producer receipts through the server's object interface, by method and property names, as
 * a client program would. A kernel is built around a chosen receipt library, opens the sample
 * company and hands out receipts, whose headers and lines are objects of their own. The tests
 * cover a missing library, how long a library stays in use, how lines are reached, and what saving
 * refuses. After each test the books must still be whole, also where a save was refused.
 */
#include "core/session/installation.hpp"
#include "production/receipts/library.hpp"
#include "production/receipts/receipt.hpp"
#include "server/built_in_ports.hpp"
#include "server/kernel.hpp"
#include "server/library.hpp"
#include "support/books/books.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// Ours, counting how often it is let go.
class CountedLibrary final : public ProducerReceiptPort {
public:
    std::shared_ptr<MustahsilMakbuzu> getMustahsilObj(const TBasisDataGlobal& context) override {
        return ours.getMustahsilObj(context);
    }
    void DLLCikisIslemleri() override { ++exits; }

    ProducerReceipts ours;
    int exits = 0;
};

class ReceiptLibrary : public testing::Test {
protected:
    // Adds U001, the supplier that every receipt here is made out to, with its ledger account and
    // its extension row.
    ReceiptLibrary() {
        demo.addSample();
        demo.execute("INSERT INTO TBLCASABIT (CARI_KOD, CARI_TIP, CARI_ISIM, M_KOD) VALUES ('U001', 'S', 'Ali', "
                     "'320-01-001'); INSERT INTO TBLCASABITEK (CARI_KOD) VALUES ('U001')");
    }
    void TearDown() override { EXPECT_THAT(faultsInBooks(demo), IsEmpty()); }

    /// A kernel whose installation has that library, or none.
    Ref<Object> kernelWith(std::shared_ptr<ProducerReceiptPort> receipts) {
        auto ports = *builtInPorts();
        ports.plug<ProducerReceiptPort>(std::move(receipts));
        kernel = makeObject<Kernel>(Installation::ofProcess(std::make_shared<const Ports>(std::move(ports))));
        sirket = kernel->callMethod("yeniSirket", {0, "DEMO", "sa", "", "ADMIN", "open-sesame", 0}).object();
        return kernel;
    }

    // Needs kernelWith to have been called, since kernel and company are null until then.
    Ref<Object> newReceipt() { return kernel->callMethod("yeniMustahsil", {sirket, "U001"}).object(); }

    // The code is kept by the kernel and not by the exception, so it has to be read before another
    // call on the kernel can replace it.
    int lastCode() { return kernel->getProperty("SonKavrinHata").object()->getProperty("Kod").toInt32(); }

    /// The receipt's failure, with its code.
    std::string failure(const std::function<void()>& work) {
        try {
            work();
        } catch (const Exception& error) {
            return std::to_string(lastCode()) + " " + error.what();
        }
        return "done";
    }

    test::TestCompany demo;
    Ref<Object> kernel;
    Ref<Object> sirket;
};

TEST_F(ReceiptLibrary, IsMissingWithTheFullPathInTheError) {
    // Plugging in null stands for a library that is not there. The kernel still starts and the
    // company still opens; the first receipt is what fails.
    kernelWith(nullptr);
    const auto refused = failure([&] { newReceipt(); });
    EXPECT_THAT(refused, HasSubstr("701 "));
    EXPECT_THAT(refused, HasSubstr("/talvoren-mustahsil.so dosyası okunamadı"));
    EXPECT_THAT(refused, HasSubstr("Mustahsil"));

    kernelWith(std::make_shared<ProducerReceipts>());
    EXPECT_EQ(newReceipt()->getProperty("KalemAdedi").toInt32(), 0);
}

TEST_F(ReceiptLibrary, IsLetGoOnceTheLastReceiptHeaderAndLineAreGone) {
    const auto library = std::make_shared<CountedLibrary>();
    kernelWith(library);
    auto first = newReceipt();
    auto second = newReceipt();
    Ref<Object> line = second->callMethod("KalemEkle", {"K004"}).object();
    Ref<Object> header = first->getProperty("Ust").object();
    // Two receipts make two users; the line and the header taken from them do not count as more.
    EXPECT_EQ(library->users, 2);

    // The variables let go of the receipts, but the line of the second and the header of the first
    // keep the library in use, and both can still be written to.
    first = nullptr;
    second = nullptr;
    EXPECT_EQ(library->exits, 0);
    line->putProperty("STra_GCMIK", 3);
    EXPECT_EQ(line->getProperty("STra_GCMIK").toDouble(), 3);
    header->putProperty("Stopaj", 1.5);

    line = nullptr;
    EXPECT_EQ(library->exits, 0);
    header = nullptr;
    // The exit runs once, when the last of the objects goes, and not once for each receipt.
    EXPECT_EQ(library->exits, 1);
    EXPECT_EQ(library->users, 0);

    // The next receipt takes the library up again.
    newReceipt() = nullptr;
    EXPECT_EQ(library->exits, 2);
}

TEST_F(ReceiptLibrary, HandsOutTheLastLineAndLeavesIndexesToIt) {
    kernelWith(std::make_shared<ProducerReceipts>());
    const auto receipt = newReceipt();
    receipt->callMethod("KalemEkle", {"K004"});
    const Ref<Object> added = receipt->callMethod("KalemEkle", {"K003"}).object();
    added->putProperty("STra_GCMIK", 7);
    // Indexes count from zero: 1 is K003, the second line added. The 7 written through the line
    // that KalemEkle returned is read back here, so both reach the same line.
    EXPECT_EQ(receipt->callMethod("Kalem", {1}).object()->getProperty("STra_GCMIK").toDouble(), 7);
    EXPECT_EQ(added->getProperty("Stra_Kod").toText(), "K003");

    // Asking for a line past the end gives an object and no error; the error comes when that
    // object is used. The same holds for a header or line created without a receipt, as below.
    const Ref<Object> beyond = receipt->callMethod("Kalem", {2}).object();
    EXPECT_THROW(beyond->getProperty("Stra_Kod"), Exception);
    EXPECT_THROW(serverLibrary().create("TalvorenX.MustahsilUst")->getProperty("FATIRS_NO"), Exception);
    EXPECT_THROW(serverLibrary().create("TalvorenX.MustahsilKalem")->callMethod("SeriSayisi"), Exception);
}

TEST_F(ReceiptLibrary, SavesNothingWhenAPostingIsRefused) {
    // Takes away the account that the withholding would be posted to, so the save fails on its
    // ledger entry.
    demo.execute("UPDATE TBLMUSTAHSIPRM SET STOPAJ_HESAP = NULL");
    kernelWith(std::make_shared<ProducerReceipts>());
    const auto receipt = newReceipt();
    const Ref<Object> line = receipt->callMethod("KalemEkle", {"K004"}).object();
    line->putProperty("STra_GCMIK", 100);
    line->putProperty("STra_BF", 2);
    const Ref<Object> header = receipt->getProperty("Ust").object();
    header->putProperty("Stopaj", 4);

    EXPECT_THAT(failure([&] { receipt->callMethod("Sakla"); }),
                HasSubstr("STOPAJ kesintisinin muhasebe kodu tanımlı değil."));
    // The receipt must not keep a number from the failed save, or it would look saved to the
    // client.
    EXPECT_EQ(header->getProperty("FATIRS_NO").toText(), "");
    // Joins three row counts and the last number used: all zeros mean that no row was written and
    // no number was spent.
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLMUSTAHSI") + demo.row("SELECT COUNT(*) FROM TBLSTHAR") +
                  demo.row("SELECT COUNT(*) FROM TBLCAHAR") + demo.row("SELECT SON_NUMARA FROM TBLMUSTAHSIPRM"),
              "000000000000000000");

    // Without posting to the ledger, the account alone is credited: 200 less 4.
    demo.execute("UPDATE TBLPARAM SET MH_HES_ENT = 'H'");
    // Opens the company again after the parameter has changed. The withholding account is still
    // missing, which no longer matters once nothing goes to the ledger.
    kernelWith(std::make_shared<ProducerReceipts>());
    const auto unposted = newReceipt();
    const Ref<Object> again = unposted->callMethod("KalemEkle", {"K004"}).object();
    again->putProperty("STra_GCMIK", 100);
    again->putProperty("STra_BF", 2);
    unposted->getProperty("Ust").object()->putProperty("Stopaj", 4);
    unposted->callMethod("Sakla");
    // Stopaj is an amount and not a rate: 4 percent of 200 would have left 192.
    EXPECT_EQ(demo.row("SELECT ALACAK FROM TBLCAHAR"), "196");
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLMUHFIS"), "0");
}

TEST_F(ReceiptLibrary, RefusesDeductionsThatAreNoAmountsOrExceedTheGross) {
    kernelWith(std::make_shared<ProducerReceipts>());
    const auto receipt = newReceipt();
    const Ref<Object> line = receipt->callMethod("KalemEkle", {"K004"}).object();
    line->putProperty("STra_GCMIK", 10);
    line->putProperty("STra_BF", 3);
    const Ref<Object> header = receipt->getProperty("Ust").object();

    // The gross is 10 x 3 = 30. The cases are a text with a decimal comma, which is no number, one
    // hundredth above the gross, and a value below zero.
    const std::pair<std::string_view, std::string_view> refusals[]{
        {"1,5", "Bağ-Kur kesintisi bir tutar olmalı: 1,5"},
        {"30.01", "Kesintiler (30.01) sıfır ile brüt tutar (30) arasında olmalı."},
        {"-1", "Kesintiler (-1) sıfır ile brüt tutar (30) arasında olmalı."},
    };
    for (const auto& [bagkur, text] : refusals) {
        // The property accepts any of these texts; the check comes with Sakla.
        header->putProperty("Bagkur", std::string{bagkur});
        EXPECT_THAT(failure([&] { receipt->callMethod("Sakla"); }), HasSubstr(text)) << bagkur;
    }
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLMUSTAHSI"), "0");

    // A deduction equal to the gross is still allowed and leaves 0 to pay. The same receipt saves
    // after three refusals, so a refusal does not spoil it.
    header->putProperty("Bagkur", "30");
    receipt->callMethod("Sakla");
    EXPECT_EQ(demo.row("SELECT BRUTTUTAR, GENEL_TOPLAM FROM TBLMUSTAHSI"), "30|0");
}

} // namespace
} // namespace talvoren
