/*
 * Offers the work-order engine as an automation object. Its properties read and write the engine's
 * scratch record directly, so a client fills them and then asks for a save or a deletion, which
 * runs the engine on that same record. Both operations call the base class first and enter the
 * session before they touch the engine, and a rule that the engine refuses comes out as an error
 * of the object.
 */
#include "production/work_orders/work_order_object.hpp"

#include "platform/automation/binding.hpp"
#include "platform/base/errors.hpp"

namespace talvoren {
namespace {

constexpr ModuleProgram workOrderProgram{.ModulNo = 16, .ProgramNo = 12};

// An unset kind is shown as an empty text, not as a text that holds a zero character.
std::string approvalType(TIsEmri& self) {
    const char type = self.engine().Alanlar.OnayTipi;
    return type ? std::string(1, type) : std::string{};
}

void setApprovalType(TIsEmri& self, const std::string& type) {
    // Only the first letter is taken, and an empty text leaves the kind as it was.
    if (!type.empty()) self.engine().Alanlar.OnayTipi = type.front();
}

} // namespace

const Class& TIsEmri::staticClass() {
    using F = WorkOrderFields;
    // Built once and shared by all instances, so the accessors are given the object and reach its
    // own engine through self.
    static const Class table =
        Class::of<TIsEmri>("IIsEmri", "{0625BFFD-4F45-4AF8-97EC-D1AC64679E82}")
            .inherits<TData>()
            .record([](TIsEmri& self) -> WorkOrderFields& { return self.engine().Alanlar; })
            .field("IsEmriNo", &F::IsEmriNo, "Number; a shorter one is a prefix, or a whole number padded with 0")
            .field("Tarih", &F::Tarih, "Date")
            .field("StokKodu", &F::StokKodu, "The product, or another's code, a manufacturer's code or a barcode of it")
            .field("Miktar", &F::Miktar, "Quantity in the unit Olcubr; 0 is the product's formula total")
            .field("Olcubr", &F::Olcubr, "The unit of Miktar, 1 to 3")
            .field("Aciklama", &F::Aciklama, "Description")
            .field("TeslimTarihi", &F::TeslimTarihi, "Delivery date")
            .field("SiparisNo", &F::SiparisNo, "The sales order that it is for")
            .field("Kapali", &F::Kapali, "Closed")
            .field("Yedek1", &F::Yedek1, "Spare text")
            .field("Yedek2", &F::Yedek2, "Spare text")
            .field("Yedek3", &F::Yedek3, "Spare text")
            .field("Yedek4", &F::Yedek4, "Spare text")
            .field("Yedek5", &F::Yedek5, "Spare number")
            .field("ProjeKodu", &F::ProjeKodu, "Project")
            .field("RevNo", &F::RevNo, "Recipe revision")
            .field("Oncelik", &F::Oncelik, "Priority; 0 for a fictitious product")
            .field("RefIsEmriNo", &F::RefIsEmriNo, "The top work order, of which this is a part")
            .field("YapKod", &F::YapKod, "Configuration of the product")
            .field("SipKont", &F::SipKont, "The line of the sales order")
            .field("TepeMam", &F::TepeMam, "Top product")
            .field("TepeYapKod", &F::TepeYapKod, "Its configuration")
            .field("TepeTarih", &F::TepeTarih, "Its delivery date")
            .field("CalismaZamani", &F::CalismaZamani, "The requirements run that made it")
            .field("TepeSipNo", &F::TepeSipNo, "The sales order of the top work order")
            .field("TepeSipKont", &F::TepeSipKont, "Its line")
            .property("OnayTipi", approvalType, setApprovalType, "Approval kind, one letter; A when not set")
            .field("OnayNum", &F::OnayNum, "Approval number")
            .field("SubeKodu", &F::SubeKodu, "Branch; 0 is not set")
            .build();
    return table;
}

TIsEmri::TIsEmri(TKernel& kernel, TSirket& sirket) : TData{kernel, sirket, workOrderProgram, ""} {
    // Entered before the engine is built, because the engine's constructor already reads settings
    // from the database.
    const auto bracket = enterSession();
    engine_ = std::make_unique<TIsEmriEngine>();
}

// Runs the work and hands its result through unchanged, such as the bool of Sil. Only
// EKavrinWarning is translated; other exceptions pass on as they are. HataVer has to end by
// throwing, as there is no value to return after it.
template <typename Work>
decltype(auto) TIsEmri::refusing(Work&& work) {
    try {
        return work();
    } catch (const EKavrinWarning& refusal) {
        HataVer(ErrorCode::ruleBroken, refusal.what(), refusal.what());
    }
}

void TIsEmri::kayitYeni() {
    TData::kayitYeni();
    const auto bracket = enterSession();
    // The result is not needed: Kaydet returns true or throws.
    refusing([&] { engine_->Kaydet(); });
}

// A deletion that the user declines is ended, not reported as done.
void TIsEmri::kayitSil() {
    TData::kayitSil();
    const auto bracket = enterSession();
    // A copy, because Sil loads the stored values into this record and resets it at the end; a
    // reference would change during the call.
    const auto number = engine_->Alanlar.IsEmriNo;
    // False has two causes, which the number tells apart: an empty number is passed over quietly,
    // while a declined question ends in EAbort.
    if (!refusing([&] { return engine_->Sil(number); }) && !number.empty()) throw EAbort{};
}

void TIsEmri::kayitDuzelt() {
    TData::kayitDuzelt();
    DesteklenmeyenYontem();
}

bool TIsEmri::kayitOku(TOkumaTipi, const std::string&) {
    // Has to end by throwing, as no value is returned after it.
    DesteklenmeyenYontem();
}

} // namespace talvoren
