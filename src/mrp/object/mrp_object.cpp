/*
 * Offers requirements planning to automation callers as two operations: building the master plan,
 * and running the planning over it. The run takes its settings from the object's fields, which a
 * caller sets beforehand; it checks the view right, takes a lock, picks one of two engines, hands
 * it the settings and commits once the engine has finished. Building the master plan reads none of
 * those fields and works from its parameter record alone. Both operations enter the company under
 * the same module and program, and failures of the actual work reach the caller under one general
 * message for each operation.
 */
#include "mrp/object/mrp_object.hpp"

#include "core/data/query.hpp"
#include "core/data/run_lock.hpp"
#include "core/data/transaction.hpp"
#include "core/rights/rights.hpp"
#include "mrp/detail/order_detail_run.hpp"
#include "mrp/plan/requirement_plan.hpp"
#include "mrp/records/options.hpp"
#include "mrp/run/standard_run.hpp"
#include "platform/automation/binding.hpp"
#include "root/arguments/requirements_plan.hpp"

#include <memory>
#include <optional>

namespace talvoren {
namespace {

using Self = TMrp;

// Shared by the entry into the company and by both rights checks, so a change here moves all of
// them together.
constexpr ModuleProgram planningProgram{30, 4};

/// Two runs would each clear the other's plan and planned orders.
constexpr const char* anotherRun = "Bu şirkette başka bir MGP çalışması sürüyor. Bitmesini bekleyip yeniden deneyin.";

/// The planning code takes day 2 for no date, as the rights check does.
bool isGiven(DateTime date) {
    // Strictly greater, so noDate itself and anything below it count as empty.
    return date > noDate;
}

// Numbers 216 and 217 are missing from this sequence because the two methods in staticClass carry
// them; a new field must avoid them too.
void addSettings(ClassBuilder<Self>& table) {
    table.field(201, "BASTAR", &Self::BASTAR, "The first day of the run")
        .field(202, "BITTAR", &Self::BITTAR, "The last day of the run")
        .field(203, "SirketListesi", &Self::SirketListesi, "The further companies whose stock counts")
        .field(204, "MinStokBak", &Self::MinStokBak, "Minimum stock counts as a requirement")
        .field(205, "BakKont", &Self::BakKont, "The stock of the items below the planned products is used")
        .field(206, "MamKont", &Self::MamKont, "The stock of the planned products is used")
        .field(207, "SipKont", &Self::SipKont, "Open purchase orders are used")
        .field(208, "IsEmriKont", &Self::IsEmriKont, "Open work orders are used")
        .field(209, "IsEmriNoBas", &Self::IsEmriNoBas, "The first of the open work orders that are used")
        .field(210, "IsEmriNoBit", &Self::IsEmriNoBit, "The last of them")
        .field(211, "IsEmrHaricNoBas", &Self::IsEmrHaricNoBas, "The first of the work orders that are left out")
        .field(212, "IsEmrHaricNoBit", &Self::IsEmrHaricNoBit, "The last of them")
        .field(213, "GnlYapKodDestek", &Self::GnlYapKodDestek, "The general configuration code is supported")
        .field(214, "YapKodKontrol", &Self::YapKodKontrol, "Configuration codes are not checked")
        .field(215, "Detayli", &Self::Detayli, "The run writes its details")
        .field(218, "TalepKontrol", &Self::TalepKontrol, "Open requisitions are used");
}

} // namespace

// The table is built on the first call and kept for the life of the program, so each later call
// returns a reference to the same object.
const Class& TMrp::staticClass() {
    static const Class table =
        Class::of<Self>("IMrp", "{F520EFC0-1C3C-4D6D-8CD2-C9C334392E65}")
            .with(addSettings)
            .method(216, "MGPCalistir", &Self::MGPCalistir, "",
                    "Plans the requirements of the master plan into MRP, MRP_DETAIL and planned orders in MRPSIP")
            .method(217, "GereksinimPlanlamaOlustur", &Self::GereksinimPlanlamaOlustur, "GereksinimPlanPrm",
                    "Builds the master plan from open sales orders, or from the products marked for planning")
            .build();
    return table;
}

// Keeps just the address of the company, which must therefore outlive this object.
TMrp::TMrp(TSirket& sirket) : sirket_{&sirket} {}

// The bracket lives until the method returns, so the rights check and the whole run happen inside
// the entered program. Checking the right first means a refused user never reaches the run lock.
void TMrp::MGPCalistir() {
    const auto bracket = sirket_->enter(planningProgram);
    HakKontrolEt();
    PlanlamaSureciniCalistir();
}

void TMrp::GereksinimPlanlamaOlustur(const TMrpGereksinimPlanOlusturPrm& GereksinimPlanPrm) {
    const auto& prm = GereksinimPlanPrm;
    const auto bracket = sirket_->enter(planningProgram);
    TarihKontrolEt(prm.BaslangicTarihi, "Başlangıç tarihini kontrol ediniz.");
    TarihKontrolEt(prm.BitisTarihi, "Bitiş tarihini kontrol ediniz.");
    TarihKontrolEt(prm.BazTarihi, "Baz tarihini kontrol ediniz.");
    const bool fromOrders = prm.UrunTipi == TMrpUrunTipi::mutSiparisBakiye;
    // An earlier-orders date counts when the plan is built from open sales orders. For the other
    // product type it is neither compared with the start nor switches earlier orders on, even if
    // the caller filled it in.
    const bool earlierOrders = fromOrders && isGiven(prm.BaslangicOncesiSipTarih);
    // With an empty start date, any given earlier date is greater than it and is refused here.
    if (earlierOrders && prm.BaslangicOncesiSipTarih > prm.BaslangicTarihi)
        sirket_->HataVer(ErrorCode::ruleBroken, "Önceki Siparişler için girilen tarih geçersiz.",
                         "Tarih aralığından önceki bir değer girilmelidir.");

    // The date checks stay outside this wrapper so that their own messages are not reported under
    // the general one.
    sirket_->reportingAs(ErrorCode::ruleBroken, "Gereksinim Planlama işleminde hata oluştu.", [&] {
        TMrpGereksinimOlustur builder;
        builder.SetOncekiSiparislerDahil(earlierOrders);
        // An empty start, end or earlier date is not passed on, which leaves the builder with
        // whatever it holds by itself; the base date below is handed over even when empty.
        if (isGiven(prm.BaslangicTarihi)) builder.SetBaslangicTarihi(prm.BaslangicTarihi);
        if (isGiven(prm.BitisTarihi)) builder.SetBitisTarihi(prm.BitisTarihi);
        if (isGiven(prm.BaslangicOncesiSipTarih)) builder.SetBaslangicOncesiSipTarih(prm.BaslangicOncesiSipTarih);
        builder.SetBazTarihi(prm.BazTarihi);
        builder.SetBaslangicSiparisNo(prm.BaslangicSiparisNo);
        builder.SetBitisSiparisNo(prm.BitisSiparisNo);
        // The builder takes the enumerations as bytes, so renumbering their values changes what it
        // is told without any compile error.
        builder.SetPlanlamaTipi(static_cast<std::uint8_t>(prm.PlanlamaTipi));
        builder.SetUrunTipi(static_cast<std::uint8_t>(prm.UrunTipi));
        builder.SetSadeceOnayliSiparisler(prm.SadeceOnayliSiparisler);
        builder.SetSiparisRevizyonTutSaha(static_cast<std::uint8_t>(prm.SiparisRevizyonTutSaha));
        builder.SetSiparisBazindaAyrim(prm.SiparisBazindaAyrim);
        builder.SetSiparis(static_cast<std::uint8_t>(prm.Siparis));
        builder.Olustur();
    });
}

// Being noexcept, this ends the program if the company's handler lets an exception out.
void TMrp::memberFailed(const std::exception& failure) noexcept {
    sirket_->memberFailed(failure);
}

void TMrp::HakKontrolEt() {
    const auto module = static_cast<std::int16_t>(planningProgram.ModulNo);
    const auto program = static_cast<std::int16_t>(planningProgram.ProgramNo);
    if (!sirket_->HakKontrol(module, program, TQVHakTipi::htIzle)) sirket_->HataVer(ErrorCode::noRight, noRightText());
}

/// An empty date passes; the view right suffices.
void TMrp::TarihKontrolEt(DateTime date, std::string_view detail) {
    // The check is told to show no message itself; a refusal comes back as false and is raised
    // here with the caller's detail, which names the date at fault.
    const auto [module, program] = planningProgram;
    if (!KullaniciTarihKontrol(module, program, RightOperation::query, date, ShowMessage::no))
        sirket_->HataVer(ErrorCode::noRight, "İlgili işlem için kullanıcı haklarınız yetersiz.", detail);
}

/// No list is an empty one.
std::vector<std::string> TMrp::sirketler() const {
    std::vector<std::string> names;
    // The list is tested before Count on every round, so a null list ends the loop at once. A list
    // of two gives indexes 0 and 1, in the caller's order.
    for (int index = 0; SirketListesi && index < SirketListesi->Count(); ++index)
        names.push_back(SirketListesi->Strings(index));
    return names;
}

/// The run that follows each customer-order line when its switch is on, else the standard run. A company of the list
/// that the server does not know fails the run.
void TMrp::PlanlamaSureciniCalistir() {
    sirket_->reportingAs(ErrorCode::runFailed, "MGP işlemi başarısız.", [&] {
        TXQuery lockQuery;
        // Destruction runs in reverse order: the transaction declared below ends before the lock
        // is released, and the lock goes before the query it was given. Moving the lock below the
        // transaction would let another run start while this one's changes are still open.
        const RunLock lock{lockQuery, "MGP", anotherRun};
        // Declared before the engine so that it is destroyed after it; the matchers hold their
        // options by reference. It stays empty for the standard run.
        std::optional<TMRPProcessOptions> options;
        std::unique_ptr<TMRPProcessBase> process;
        if (MusSipDetayTakip()) {
            options = TMRPProcessOptions::SiparisDetayli();
            process = std::make_unique<TOrderDetailMGPEngine>(*options);
        } else {
            process = std::make_unique<TMRP1Process>();
        }
        // The engine receives the address of this query, so it must stay open until Calistir
        // returns. It is destroyed before the engine, whose destructor must not touch it.
        TXQuery parameters;
        parameters.OpenSQL("SELECT * FROM URMPAR");
        SurecAyarla(*process, parameters);
        // One transaction: a run that fails would otherwise leave half a plan, the last run's rows already gone.
        auto transaction = Transaction::unlessOpen();
        process->Calistir();
        // Reached when Calistir returns normally; an exception skips it and leaves the work
        // uncommitted.
        transaction.commit();
    });
}

// Copies the fields as they stand at the start of the run, so it has to be called after the engine
// is made and before Calistir.
void TMrp::SurecAyarla(TMRPProcessBase& process, TXQuery& parameters) const {
    process.SetBasTar(BASTAR);
    process.BitTar = BITTAR;
    process.SirketListesi(sirketler());
    process.Sayac = 0;
    process.Detayli = Detayli;
    process.SetMinStokBak(MinStokBak);
    process.SetBakKont(BakKont);
    process.SetMamKont(MamKont);
    process.SetSipKont(SipKont);
    process.SetIsEmriKont(IsEmriKont);
    process.SetIsEmriNoBas(IsEmriNoBas);
    process.SetIsEmriNoBit(IsEmriNoBit);
    process.SetIsEmrHaricNoBas(IsEmrHaricNoBas);
    process.SetIsEmrHaricNoBit(IsEmrHaricNoBit);
    process.SetUrmPar(&parameters);
    process.SetGnlYapKodDestek(GnlYapKodDestek);
    // Passed on without negation: true in both places means that configuration codes are not
    // checked.
    process.YapKodKontrolEdilmesin = YapKodKontrol;
    process.SetTalepKontrol(TalepKontrol);
}

} // namespace talvoren
