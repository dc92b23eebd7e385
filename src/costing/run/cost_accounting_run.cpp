#include "costing/run/cost_accounting_run.hpp"

#include "core/data/internal_log.hpp"
#include "core/data/transaction.hpp"
#include "core/localisation/localization_convert.hpp"
#include "core/parameters/company.hpp"
#include "core/rights/rights.hpp"
#include "core/services/message_box.hpp"
#include "core/sql/dialect.hpp"
#include "costing/loop/cost_loop.hpp"
#include "costing/period/consumption_marking.hpp"
#include "costing/period/period_quantities.hpp"
#include "costing/period/period_reset.hpp"
#include "costing/period/return_pricing.hpp"
#include "costing/period/subcontracting.hpp"
#include "costing/period/warehouse_cost.hpp"
#include "costing/postings/accounting_passes.hpp"
#include "costing/run/consumption_accumulator.hpp"
#include "costing/run/cost_code_accumulator.hpp"
#include "costing/run/cost_messages.hpp"
#include "costing/run/cost_period.hpp"
#include "costing/run/cost_rows.hpp"
#include "costing/run/unit_coefficients.hpp"
#include "costing/run/work_tables.hpp"
#include "integration/providers/factory.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/scope.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

constexpr std::string_view logName = "Maliyet";

char letterOf(bool on) {
    return on ? 'E' : 'H';
}

/// The generated procedures live for the preparation phase; a failure leaves them for the next run to replace.
void createProcedures(TXQuery& query, char byProductElement) {
    TMaliyetEngine{byProductElement}.ProsedurOlustur(query);
    TMaliSarfEngine::ProsedurOlustur(query);
}

void dropProcedures(TXQuery& query) {
    TMaliSarfEngine::ProsedurKaldir(query);
    TMaliyetEngine::ProsedurKaldir(query);
}

} // namespace

void stepNotBuilt(std::string_view step) {
    RaiseWarning(fmt::format("Maliyet çalışmasının \"{}\" adımı bu sistemde yok; çalışma durduruldu.", step));
}

TKavXMalMuh::TKavXMalMuh(CallerMode mode)
    : run_{mode}, provider_{TDurvekProviderFactory::CreateProvider({.InTransaction = true})} {}

void TKavXMalMuh::Calistir() {
    lists_.Temizle();
    checkParameters();
    DonemAyarla(run_, true, run_.parameters.AyKodu);
    // A second run is refused before it writes anything, its log included: a write would wait for the first's.
    const CostRunLock lock{run_.work()};
    writeStartLog();
    try {
        runPhases();
    } catch (...) {
        WriteInternalLog(logName, MaliyetMesaji(CostMessage::failed));
        throw;
    }
    WriteInternalLog(logName, "[Tamam]" + MaliyetMesaji(CostMessage::finished));
    ShowMessageBox(MaliyetMesaji(CostMessage::finished), MessageKind::information);
}

// The run's own writes stay out of the data-change log, which is on again for the run's own log entries.
// One transaction: a run that fails anywhere, in its postings too, leaves the period's costs and the books as they
// were.
void TKavXMalMuh::runPhases() {
    auto& values = session();
    const auto changeLog = values.LogTutulsun;
    values.LogTutulsun = false;
    const ScopeExit restoreLog{[&] { values.LogTutulsun = changeLog; }};
    Transaction transaction;
    if (run_.parameters.HazirlikYapilacak) preparationPhase();
    if (run_.parameters.MahsupOlusturulacak) accountingPhase();
    transaction.commit();
}

void TKavXMalMuh::checkParameters() const {
    const auto& parameters = run_.parameters;
    if (parameters.YillikIslemYapilacak && IsFarsiSession())
        RaiseWarning("İran kültüründe yıllık işlem desteklenmemektedir!");
    if (run_.callerMode() != CallerMode::automation) return;
    if (parameters.GenelSafhaSayisi < 1 || parameters.GenelSafhaSayisi > 10)
        RaiseWarning(MaliyetMesaji(CostMessage::phaseCountOutOfRange));
    if (parameters.FarkMahsupOlusturulacak && (parameters.FarkMahsupAyKodu < 1 || parameters.FarkMahsupAyKodu > 12))
        RaiseWarning(MaliyetMesaji(CostMessage::differenceMonthOutOfRange));
    const auto periodEnd =
        LocalizationConvert::EncodeDateText(std::to_string(parameters.YilKodu), std::to_string(parameters.AyKodu),
                                            std::to_string(DonemGunu(parameters.AyKodu)));
    if (!KullaniciTarihKontrol(-1, -1, RightOperation::update, periodEnd, ShowMessage::no))
        RaiseWarning(MaliyetMesaji(CostMessage::periodNotAllowed));
}

void TKavXMalMuh::writeStartLog() const {
    WriteInternalLog(
        logName, fmt::format("{} {}:{} {}:{} {}:{}", MaliyetMesaji(CostMessage::started),
                             MaliyetMesaji(CostMessage::preparation), letterOf(run_.parameters.HazirlikYapilacak),
                             MaliyetMesaji(CostMessage::accounting), letterOf(run_.parameters.MahsupOlusturulacak),
                             MaliyetMesaji(CostMessage::period), LocalizationConvert::DateToStr(run_.period().key)));
}

void TKavXMalMuh::preparationPhase() {
    auto& query = run_.work();
    const CostSessionMarks marks{query};
    MaliyetCalismaTablosuHazirla(query);
    SarfCalismaTablosuHazirla(query);
    createProcedures(query, run_.settings().byProductElement);
    calculateCosts();
    dropProcedures(query);
    CalismaTablolariniKaldir(query);
}

void TKavXMalMuh::calculateCosts() {
    DonemSifirla(run_);
    TKatSayiEngine cards;
    if (run_.switches().pricesReturns) IadeleriFiyatla(run_, cards);
    if (run_.switches().pricesTransfers) VirmanlariFiyatla(run_, cards);
    UretimMiktarlariniOlustur(run_, "", allBranches);
    DepoMaliyetiDagit(run_);
    if (run_.settings().detailedSubcontractingElement > 0) FasonMaliyetleriniYaz(run_);
    SarfAnaGrupIsaretle(run_);
    SiraliMaliyetDongusu(run_, cards);
    HammaddeSarfMiktarlari(run_);
    SarfSatirlariniAktar(run_);
}

// Within the run's transaction, so that a failure between retiring the earlier postings and saving the new ones
// leaves the books as they were.
void TKavXMalMuh::accountingPhase() {
    EntrySaving saving{run_, *provider_};
    saving.retire(AnahtarBasi(run_, ""));
    postingPasses();
    saveEntries(saving);
}

// The provider's last search was for the run's own head, just before the passes.
void TKavXMalMuh::postingPasses() {
    const bool replacing = !keepsEarlierPostings(run_) && provider_->IsOldRecordFound();
    CostEntryWriter entries{run_, lists_, AnahtarBasi(run_, ""), replacing};
    MaliyetMahsuplari(entries);
}

void TKavXMalMuh::saveEntries(EntrySaving& saving) {
    try {
        saving.KayitlariKaydet(lists_);
    } catch (const std::exception&) {
        throw ExMuhEntegKaydet{provider_->GetLastError()};
    }
}

} // namespace talvoren
