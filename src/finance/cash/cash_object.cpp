/*
 * Lets an automation client fill in, store, read back, total and print one cash movement. What the
 * client sets lands in movement_, and the operations work from that member, so a row that was read
 * is what the later calls see. Failures that are caught on the way leave through HataVer, with a
 * text for the user and a detail.
 */
#include "finance/cash/cash_object.hpp"

#include "core/data/record_table.hpp"
#include "finance/cash/balance.hpp"
#include "integration/records/staging_record.hpp"
#include "platform/automation/binding.hpp"

namespace talvoren {
namespace {

constexpr ModuleProgram cashProgram{.ModulNo = 6, .ProgramNo = 2};
constexpr int lastLoadedColumn = 43;

} // namespace

const Class& TKasa::staticClass() {
    // The record is registered twice, as the plain row and as the whole CashMovement, so that the
    // table's columns and the extra descriptions and dates can both be addressed. Tarih is a
    // property because assigning it has to run SetTarih.
    static const Class table =
        Class::of<TKasa>("IKasa", "{1DBEC6AD-CF76-4CE5-B6E8-BE8D946E6BF0}")
            .inherits<TData>()
            .record([](TKasa& self) -> TKasaRec& { return self.movement_; })
            .record(&TKasa::movement_)
            .fields(cashColumns())
            .property(
                "Tarih", [](TKasa& self) { return self.movement_.Tarih; }, &TKasa::SetTarih,
                "Date; the first one given is also CariEfektifTarih, unless that is set")
            .field("BankaEfektifTarih", &CashMovement::BankaEfektifTarih, "Value date of the bank's movement")
            .field("BankaYevmiyeAciklama", &CashMovement::BankaYevmiyeAciklama, "Description of its ledger line")
            .field("BankaAciklama", &CashMovement::BankaAciklama, "Description of the bank's movement")
            .field("CariHareketAciklama", &CashMovement::CariHareketAciklama, "Description of the account's movement")
            .field("CariEfektifTarih", &CashMovement::CariEfektifTarih, "Due date of the account's movement")
            .method("KasaIslem", &TKasa::KasaIslem, "IslemTipi, Sonuc",
                    "Enters the movement with its postings, or cancels the one that was read")
            .method("Islem", &TKasa::KasaIslem, "IslemTipi, Sonuc", "The same as KasaIslem")
            .method("CSKOdeme", &TKasa::CSKOdeme, "Tip, Sonuc",
                    "Cashes or pays the cheque or note whose number is Fisno")
            .method("KasaSonBakiye", &TKasa::KasaSonBakiye, "The sums of the cash box")
            .method("KasaHTML", &TKasa::KasaHTML, "DizaynID, KasaBasimTipi", "The movement, printed as HTML")
            .build();
    return table;
}

TKasa::TKasa(TKernel& kernel, TSirket& sirket) : TData{kernel, sirket, cashProgram, "KASA"} {}

// With CariEfektifTarih unset, giving day 10 sets both dates to 10. Giving day 12 afterwards moves
// Tarih alone, since the due date is no longer null.
void TKasa::SetTarih(DateTime date) {
    movement_.Tarih = date;
    if (IsNullDate(movement_.CariEfektifTarih)) movement_.CariEfektifTarih = date;
}

void TKasa::kayitYeni() {
    insertRow(narrow<std::int16_t>(SubeKoduAl()));
}

std::int32_t TKasa::insertRow(std::int16_t branch) {
    TData::kayitYeni();
    const auto bracket = enterSession();
    // Set on the member before the copy is taken, so the object shows the same approval type as
    // the stored row.
    if (movement_.OnayTipi.empty()) movement_.OnayTipi = approvedType;

    // The branch goes into a copy: the caller decides it for this row, and the member's own
    // Sube_Kodu stays as it was.
    TKasaRec row = movement_;
    row.Sube_Kodu = branch;
    try {
        return insertCashRow(std::move(row), sirket().Log());
    } catch (const Exception& failure) {
        // A database error brings its own cause, which makes the better detail; for other
        // exceptions the message serves as both.
        const auto* report = dynamic_cast<const EKavDataBaseError*>(&failure);
        HataVer(ErrorCode::operationFailed,
                std::string{"KASA tablosuna kayıt yapılırken hata oluştu."} + failure.what(),
                report ? report->cause() : failure.what());
    }
}

bool TKasa::kayitOku(TOkumaTipi OkumaTipi, const std::string& Kisit) {
    TData::kayitOku(OkumaTipi, Kisit);
    const auto bracket = enterSession();
    const bool found = openOrMove(OkumaTipi, Kisit);
    // otAc opens the set and leaves the members alone. The other kinds of read copy the current
    // row into them.
    if (OkumaTipi != TOkumaTipi::otAc) SahalariNesneyeYukle(query(), *this, nullptr, lastLoadedColumn);
    return found;
}

Ref<TKasaBakiye> TKasa::KasaSonBakiye() {
    const auto bracket = enterSession();
    const auto refuse = [this](std::string_view text) { HataVer(ErrorCode::valueNotAllowed, text, text); };
    if (isBlank(movement_.KsMas_Kod)) refuse("Kasa kodu boş olamaz.");

    auto balance = reportingAs(ErrorCode::statementFailed, "Kasa bakiyesi hesaplanırken hata oluştu.",
                               [&] { return TKasaBakiye::of(movement_.KsMas_Kod); });
    // Null means that the statement ran and found no movement. A statement that failed has already
    // left through reportingAs, with another error code.
    if (!balance) refuse("Kasa hareketi yok.");
    return balance;
}

std::string TKasa::KasaHTML(std::int32_t DizaynID, TKasaBasimTipi KasaBasimTipi) {
    const auto bracket = sirket().enter();
    TKasaBasim line;
    CashBookLayout layout{};
    try {
        // Both reads are inside the try, so either failure gives the one error about printing
        // data. The printing call stands outside it, and its errors pass through unchanged.
        line = KasaBasimCekBilgisiDoldur(movement_, KasaBasimTipi);
        layout = KasaDefterBasimTipiAl(movement_.KsMas_Kod);
    } catch (const Exception&) {
        HataVer(ErrorCode::statementFailed, "Kasa basımında hata.", "Basım bilgileri okunamadı.");
    }
    return KasaHTMLBasimCagir(*this, line, layout, DizaynID);
}

} // namespace talvoren
