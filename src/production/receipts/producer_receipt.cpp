/*
 * Offers clients a producer receipt, its header and its lines as objects, and leaves the rules and
 * the rows to the library's receipt object. Methods such as Sakla enter the session and run
 * through forward, which turns what the library refuses into an error of this object. The header
 * and line objects share one LibraryReceipt with the receipt that made them, so they stay usable
 * after it is gone. Init or MakbuzOku has to come before Sakla, which refuses a receipt without an
 * account.
 */
#include "production/receipts/producer_receipt.hpp"

#include "core/data/record_table.hpp"
#include "invoice/serials/serial_object.hpp"
#include "platform/automation/binding.hpp"
#include "production/receipts/library.hpp"
#include "production/receipts/receipt.hpp"
#include "production/receipts/receipt_postings.hpp"

namespace talvoren {
namespace {

// The library checks rights under the same module and program number in requireRight, so both
// layers ask about one program.
constexpr ModuleProgram receiptProgram{producerReceiptModule, producerReceiptProgramNo};
constexpr int receiptNumberWidth = 15;
constexpr std::string_view failure = "Mustahsil";

// Raises when the object was never tied to a receipt; receipt() raises in turn when the library
// handed none out.
MustahsilMakbuzu& receiptOf(const std::shared_ptr<LibraryReceipt>& receipt) {
    if (!receipt) throw Exception{"Bu nesne bir müstahsil makbuzuna bağlı değil."};
    return receipt->receipt();
}

} // namespace

const Class& TMustahsil::staticClass() {
    static const Class table =
        Class::of<TMustahsil>("IMustahsil", "{0001D319-53B0-4EBF-BE91-3A36F501B72A}")
            .inherits<TData>()
            .method("kayitYeni", &TMustahsil::kayitYeni, "Only checks the right to save one; Sakla saves")
            .method("kayitDuzelt", &TMustahsil::kayitDuzelt, "Not supported: fails with 601")
            .method("kayitSil", &TMustahsil::kayitSil, "Not supported: fails with 601")
            .method("kayitOku", &TMustahsil::kayitOku, "OkumaTipi, Kisit = , Sonuc", "Not supported: fails with 601")
            .method("SonNumaraYaz", &TMustahsil::SonNumaraYaz, "MustahsilNo", "Sets the branch's last receipt number")
            .method("SonNumaraOku", &TMustahsil::SonNumaraOku, "Result", "The branch's last receipt number")
            .method("Init", &TMustahsil::Init, "CariKod", "Starts a new receipt for the producer's account")
            .property("KalemAdedi", &TMustahsil::KalemAdedi, "The number of lines")
            .method("Sakla", &TMustahsil::Sakla, "Saves and posts the receipt, over what it posted before")
            .property("Ust", &TMustahsil::Ust, "The header")
            .method("Kalem", &TMustahsil::Kalem, "Index, Result", "The line at the index, from 0")
            .method("KalemEkle", &TMustahsil::KalemEkle, "StokKodu, Result", "Adds a line of the item")
            .method("MakbuzOku", &TMustahsil::MakbuzOku, "FisNumarasi", "Reads the receipt of that number")
            .method("MakbuzIptal", &TMustahsil::MakbuzIptal, "Cancels the saved receipt and takes back its postings")
            .method(
                "KavrinTransaction", [](TMustahsil& self, TTransactionTipi) { self.DesteklenmeyenYontem(); },
                "TransactionTipi", "Not supported: fails with 601")
            .property(
                "TransactSupport", &TData::TransactSupport, [](TMustahsil& self, bool) { self.DesteklenmeyenYontem(); },
                "Always true: a receipt is saved whole; the put fails with 601")
            .build();
    return table;
}

TMustahsil::TMustahsil(TKernel& kernel, TSirket& sirket) : TData{kernel, sirket, receiptProgram, "MUSTAHSI"} {
    // LibraryReceipt looks the library up in the current session and takes its snapshot from
    // there, so the session must be entered first.
    const auto bracket = enterSession();
    receipt_ = std::make_shared<LibraryReceipt>(*this);
}

// Returns just what the work returns, a reference included. The return type is deduced, so this
// definition has to stand above the methods that call it.
template <typename Work>
decltype(auto) TMustahsil::forward(Work&& work) {
    try {
        return work(receiptOf(receipt_));
    } catch (const EReceiptRefused& refusal) {
        // Caught ahead of the general case to keep the library's own error code. No return
        // follows, so this relies on HataVer raising.
        HataVer(refusal.code, failure, refusal.what());
    } catch (const EReportedError&) {
        // Passed on as it is, without a second call of HataVer.
        throw;
    } catch (const Exception& error) {
        HataVer(codeOf(error), failure, error.what());
    }
}

void TMustahsil::SonNumaraYaz(const std::string& MustahsilNo) {
    const auto bracket = enterSession();
    forward([&](MustahsilMakbuzu& receipt) { receipt.SonNumaraYaz(MustahsilNo); });
}

std::string TMustahsil::SonNumaraOku() {
    const auto bracket = enterSession();
    return forward([](MustahsilMakbuzu& receipt) { return receipt.SonNumaraOku(); });
}

void TMustahsil::Init(const std::string& CariKod) {
    const auto bracket = enterSession();
    forward([&](MustahsilMakbuzu& receipt) { receipt.Init(CariKod); });
}

std::int32_t TMustahsil::KalemAdedi() {
    // Only counts the lines held in memory, so no session is entered.
    return forward([](MustahsilMakbuzu& receipt) { return receipt.KalemAdedi(); });
}

void TMustahsil::Sakla() {
    const auto bracket = enterSession();
    forward([](MustahsilMakbuzu& receipt) { receipt.Sakla(); });
}

Ref<TMustahsilUst> TMustahsil::Ust() {
    const auto bracket = enterSession();
    return makeObject<TMustahsilUst>(receipt_);
}

Ref<TMustahsilKalem> TMustahsil::Kalem(std::int32_t Index) {
    // Does not touch the library: an index outside the lines is refused at the first access to the
    // line, not here.
    return makeObject<TMustahsilKalem>(receipt_, Index);
}

Ref<TMustahsilKalem> TMustahsil::KalemEkle(const std::string& StokKodu) {
    const auto bracket = enterSession();
    // Adding and counting happen in one piece of work. With two lines already there the count
    // comes back as 3, and the new line is bound to index 2.
    const auto count = forward([&](MustahsilMakbuzu& receipt) {
        receipt.KalemEkle(StokKodu);
        return receipt.KalemAdedi();
    });
    return makeObject<TMustahsilKalem>(receipt_, count - 1);
}

void TMustahsil::MakbuzOku(const std::string& FisNumarasi) {
    const auto bracket = enterSession();
    // The library looks the number up as given, so it is brought to full width here: "123" becomes
    // "000000000000123".
    forward([&](MustahsilMakbuzu& receipt) { receipt.MakbuzOku(PadLeft(FisNumarasi, receiptNumberWidth, '0')); });
}

void TMustahsil::MakbuzIptal() {
    const auto bracket = enterSession();
    forward([](MustahsilMakbuzu& receipt) { receipt.MakbuzIptal(); });
}

std::string TMustahsil::EntegrasyonRefKeyAl() {
    // A fresh or cancelled receipt gives an empty number, which is returned as it is, so no key is
    // ever built without a number.
    const auto number = receipt_ ? receipt_->receipt().postedNumber() : std::string{};
    return number.empty() ? number : receiptKey(number).str();
}

const Class& TMustahsilUst::staticClass() {
    static const Class table = Class::of<TMustahsilUst>("IMustahsilUst", "{F96C9C52-4BDC-4583-A4D3-66F1332CC07C}")
                                   .record([](TMustahsilUst& self) -> MustahsilUstBilgi& { return self.header(); })
                                   .fields(receiptHeaderColumns())
                                   .build();
    return table;
}

MustahsilUstBilgi& TMustahsilUst::header() const {
    return receiptOf(receipt_).Ust();
}

const Class& TMustahsilKalem::staticClass() {
    static const Class table =
        Class::of<TMustahsilKalem>("IMustahsilKalem", "{0869AB6A-C4BF-4F5F-81FF-A56304AA5673}")
            .record([](TMustahsilKalem& self) -> MustahsilKalemBilgi& { return self.fields(); })
            .fields(receiptLineColumns())
            .property("SeriSayisi", &TMustahsilKalem::SeriSayisi, "The number of serial entries")
            .method("SeriEkle", &TMustahsilKalem::SeriEkle, "Seri1, Seri2, Aciklama1, Aciklama2, Miktar, Result",
                    "Adds a serial entry, or updates that of the same pair; its position")
            .method("SeriOku", &TMustahsilKalem::SeriOku, "Index, SeriInfo", "A copy of a serial entry")
            .method("SeriSil", &TMustahsilKalem::SeriSil, "Index", "Deletes a serial entry")
            .build();
    return table;
}

// The lines are kept in a vector that may move them when one is added, so a reference must not be
// held between calls; the index is resolved anew each time. After Init or MakbuzOku the same index
// means a line of the new content.
MustahsilKalemi& TMustahsilKalem::line() const {
    return receiptOf(receipt_).Kalem(index_);
}

MustahsilKalemBilgi& TMustahsilKalem::fields() const {
    return line().bilgi;
}

std::int32_t TMustahsilKalem::SeriEkle(const std::string& Seri1, const std::string& Seri2, const std::string& Aciklama1,
                                       const std::string& Aciklama2, double Miktar) {
    // Changes the serial entries in memory only; they reach the rows when the receipt is saved by
    // Sakla.
    return line().seriler.put(
        {.Seri1 = Seri1, .Seri2 = Seri2, .Aciklama1 = Aciklama1, .Aciklama2 = Aciklama2, .Miktar = Miktar});
}

Ref<TKalemSeri> TMustahsilKalem::SeriOku(std::int32_t Index) const {
    // Taken by value, so resetting HareketTip below leaves the line's own entry alone.
    auto entry = line().seriler.Oku(Index);
    entry.HareketTip = SerialSides::none;
    return makeObject<TKalemSeri>(std::move(entry));
}

void TMustahsilKalem::SeriSil(std::int32_t Index) {
    line().seriler.Sil(Index);
}

std::int32_t TMustahsilKalem::SeriSayisi() const {
    return line().seriler.Sayi();
}

Ref<TMustahsil> yeniMustahsil(TKernel& kernel, TSirket& sirket, const std::string& CariKod) {
    auto receipt = makeObject<TMustahsil>(kernel, sirket);
    // If Init refuses the account, the exception drops the only reference to the object, and its
    // hold on the library goes with it.
    receipt->Init(CariKod);
    return receipt;
}

} // namespace talvoren
