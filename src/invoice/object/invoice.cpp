/*
 * Carries a document through its life as an object: creation with its engine, calculation, saving,
 * deletion and the reporting of failures. Work goes through one engine document and one collector,
 * which engine steps fill and requireSuccess turns into an error. Saving calculates first, then
 * writes, validates and stores serials inside one transaction. Deletion reads the document again
 * before it removes anything.
 */
#include "invoice/object/invoice.hpp"

#include "core/data/failure_reason.hpp"
#include "core/parameters/company.hpp"
#include "core/rights/rights.hpp"
#include "documents/checks/validation.hpp"
#include "documents/flows/deletion/deletion.hpp"
#include "documents/model/keys.hpp"
#include "documents/save/account_closing.hpp"
#include "documents/save/save.hpp"
#include "documents/storage/collections.hpp"
#include "documents/storage/parameter_loading.hpp"
#include "invoice/calculation/calculation.hpp"
#include "invoice/serials/line_serials.hpp"
#include "platform/base/scope.hpp"
#include "root/session/kernel.hpp"
#include "root/session/operation_type.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

using enum DocumentKind;

/// Billed dispatch notes have none: they are read as the dispatch notes that they were.
ModuleProgram programOf(TKernel& kernel, TFaturaTip kind) {
    using enum TFaturaTip;
    // Runs while the base class is being initialised, before there is a usable object, so a kind
    // that cannot be created is reported through the kernel.
    switch (kind) {
    case ftSFat: return {invoiceModule, 1};
    case ftAFat: return {invoiceModule, 2};
    case ftSIrs: return {invoiceModule, 3};
    case ftAIrs: return {invoiceModule, 4};
    case ftSSip: return {invoiceModule, 7};
    case ftASip: return {invoiceModule, 8};
    case ftDepo:
    case ftLokalDepo: return {invoiceModule, 11};
    case ftAmbarG:
    case ftAmbarC: return {invoiceModule, 12};
    case ftAlTalep: return {offerModule, 1};
    case ftAlTeklif: return {offerModule, 2};
    case ftSatTalep: return {offerModule, 3};
    case ftSatTeklif: return {offerModule, 4};
    default:
        kernel.HataVer(ErrorCode::creationFailed, "Fatura",
                       fmt::format("{} tipinde bir fatura nesnesi yaratılamaz.", static_cast<int>(kind)));
    }
}

/// What the ledger records of the kind are stamped with.
std::optional<OperationTypeScope> ModulIslemTipiAyarla(DocumentKind kind, bool automatic) {
    // Builds the scope in place inside the optional. The stamp lasts as long as the caller keeps
    // the result.
    const auto stamp = [](const char* type) { return std::optional<OperationTypeScope>{std::in_place, type}; };
    if (!automatic || !company().MuhHesEnt) return std::nullopt;
    switch (kind) {
    case salesInvoice: return stamp("SF");
    case purchaseInvoice: return stamp("AF");
    case receiptSlip: return stamp("AG");
    case issueSlip: return stamp("AC");
    default: return std::nullopt;
    }
}

} // namespace

// An unsupported kind throws in the initialiser list, before an engine is made. The parameters are
// read for the engine's kind, which FaturaTipiDonustur derives from the given one.
TFatura::TFatura(TKernel& kernel, TSirket& sirket, TFaturaTip kind)
    : TData{kernel, sirket, programOf(kernel, kind), {}}, FaturaTip{kind} {
    const auto bracket = enterSession();
    query().RightChecking = false;
    const auto engineKind = FaturaTipiDonustur(kind);
    document_ = std::make_unique<TGnlFat>(collector_, engineKind, FaturaParametreleriniAl(query(), engineKind));
    MotorSecenekleriniAyarla();
    switches.KosulluHesapla = parameters().usesConditions.on();
    switches.OtomatikIslemTipiGetir = session().OtomatikIslemTipi;
}

void TFatura::MotorSecenekleriniAyarla() {
    using enum DocumentOption;
    for (const auto option : {enteredByClient, automated, componentsFollowHead}) document_->Secenekler.add(option);
}

// Shares the object's collector, so complaints of a helper engine turn up where requireSuccess
// looks for them. The engine must not outlive this object.
std::unique_ptr<TGnlFat> TFatura::newEngine(DocumentKind kind, const EngineSetup& setup) {
    return std::make_unique<TGnlFat>(collector_, kind, parameters(), setup);
}

TGnlFat& TFatura::scratch(std::unique_ptr<TGnlFat>& engine) {
    // Created on first use and kept by the caller. The options are copied on every call, because
    // those of the document may have changed since.
    if (!engine) engine = newEngine(kind(), {.SpYok = true});
    engine->Secenekler = document_->Secenekler;
    return *engine;
}

void TFatura::HesaplamalariYap() {
    const auto bracket = enterSession();
    collector_.clear();
    calculate(*this);
}

void TFatura::OnIzlemeIcinHesapla() {
    // The flag falls back when the scope ends, even by an exception. While it is set,
    // HataVerOnizlemeDisi raises nothing.
    const ScopedValue preview{previewing_, true};
    HesaplamalariYap();
}

// The serials follow the saving, and the commit follows both, so a failure on the way throws
// before anything is committed.
void TFatura::kayitYeni() {
    TData::kayitYeni();
    const auto bracket = enterSession();
    // Also clears the collector, so complaints left from earlier work do not count against this
    // save.
    HesaplamalariYap();

    TFaturaDocNumber numbers{collector_};
    auto transaction = beginTransaction();
    saveAndValidate(numbers);
    if (SeriYazilirMi()) SeriBilgileriniKaydet(*this);
    // A further change must undo what stands now, not what was loaded.
    if (!document_->YeniBelgeMi()) load(kind(), header().FATIRS_NO, header().CARI_KODU);
    numbers.releaseWithDocument();
    transaction.commit();

    // After the commit, so the session does not remember a number whose document was not stored.
    SonNumarayiOturumaYaz();
}

void TFatura::saveAndValidate(TFaturaDocNumber& numbers) {
    // Has to be a named variable: the stamp must hold for the save and the steps after it, up to
    // the end of the method.
    const auto operationType = ModulIslemTipiAyarla(kind(), switches.OtomatikIslemTipiGetir);
    // Must be set before the save, which is when the keys of the lines can be fetched for the
    // serials that are stored afterwards.
    if (SeriYazilirMi() && !serials.empty()) document_->Secenekler.add(DocumentOption::fetchLineKeys);

    requireSuccess(BelgeKaydet(*document_, &numbers, collectOnTheSpot(*document_)));
    // Validates what has just been written, within the same transaction, so a refusal here also
    // stops the save. The amount is included only for sales orders, and the risk check depends on
    // RiskKontrol.
    requireSuccess(
        BelgeDenetle(*document_, {.IncludeAmount = kind() == salesOrder, .SkipRisk = !switches.RiskKontrol}));
    // For closed invoices other than closed sales invoices.
    if (document_->KapaliFaturaMi() && !document_->KapaliSatisFaturasiMi()) OzelHesapKaydiEkle(*document_);
}

void TFatura::SonNumarayiOturumaYaz() {
    sirket().SetSonFaturaNo(static_cast<int>(kind()), header().FATIRS_NO);
}

void TFatura::kayitDuzelt() {
    HataVer(ErrorCode::notSupported, "Fatura kayıt düzeltme.",
            "Bu islem desteklenmemektedir.Alternatif olarak iptal/tekrar sakla islemlerini yapabilirsiniz");
}

void TFatura::kayitSil() {
    TData::kayitSil();
    const auto bracket = enterSession();
    // Read again first, so the deletion works from the stored document and not from what the
    // client may have changed.
    rereadForDeletion();
    if (isBilledDispatchNote(kind()))
        HataVer(ErrorCode::ruleBroken, "İrsaliye silinemedi.", "Saklanmış irsaliyeler silinemez.");
    FaturaSil(BilledNotes::restore);
}

void TFatura::IrsaliyeBagliFaturaSil() {
    TData::kayitSil();
    const auto bracket = enterSession();
    // Tested before the reread, so a wrong kind costs no read. The difference from kayitSil is
    // that the billed notes are removed with the invoice instead of restored.
    if (!isInvoice(kind()))
        HataVer(ErrorCode::ruleBroken, "Fatura silme işleminde hata.",
                "İlgili yöntem sadece satış/alış fatura belgesi ile kullanılabilir.");
    rereadForDeletion();
    FaturaSil(BilledNotes::remove);
}

void TFatura::rereadForDeletion() {
    // Reading the header again may replace the options, so the client's wish not to post to cash
    // is kept aside and put back at the end.
    const bool withoutCash = document_->KasayaIslenmesinMi();
    try {
        if (!readHeader(kind(), header().FATIRS_NO, header().CARI_KODU))
            refuse(ErrorCode::notDefined, "Fatura Bulunamadı.");
    } catch (const Exception&) {
        const std::string message{
            "Fatura bulunurken hata oluştu.Tip,Numara ve Cari bilgilerinin girildiğine emin olun."};
        // Whatever went wrong while reading, the caller is given this one message, which asks for
        // the key to be checked.
        throw ETalvorenX{{static_cast<int>(ErrorCode::notDefined), message, {}}, message};
    }
    document_->Secenekler.set(DocumentOption::noCashPosting, withoutCash);
}

// No transaction is begun here; the engine opens its own if transactions are supported.
void TFatura::FaturaSil(BilledNotes notes) {
    if (MuhasebelesmisSilmeKilidi())
        HataVer(ErrorCode::ruleBroken, "Muhasebeleşmiş Belge", "Silme işlemi için haklarınız yetersiz.");
    TFaturaDocNumber numbers{collector_};
    const auto transaction = TransactSupport() ? FlowTransaction::own : FlowTransaction::none;
    requireSuccess(BelgeSil(*document_, &numbers, {.transaction = transaction, .notes = notes}));
}

bool TFatura::MuhasebelesmisSilmeKilidi() {
    // Locks only if four things hold together: integration is on, a ledger slip exists, the user
    // lacks the extra right and the date check does not pass. The date check may show a message,
    // so it stands last and runs only when the rest already point to a lock.
    return session().MuhEnteg && MuhFisVarMi(EntegrasyonRefKeyAl()) &&
           !KullaniciEkHak4Var(program().ModulNo, program().ProgramNo) &&
           !PaketTarihKontrol(RightOperation::insert, noDate, ShowMessage::yes);
}

std::string TFatura::EntegrasyonRefKeyAl() {
    const bool isPosted = isInvoice(kind()) || isWarehouseSlip(kind());
    // Empty for kinds without a ledger posting and for a document that is still new.
    return isPosted && !document_->YeniBelgeMi() ? EntRefKeyOlustur(header()) : std::string{};
}

bool TFatura::BelgeTipiKontrol() const {
    return (isTradeDocument(kind()) || isTransfer(kind())) && !document_->Ust.KOSULKODU.empty();
}

bool TFatura::SeriYazilirMi() const {
    return !isOrderOrOffer(kind()) && company().tracksSerials && switches.SeriliHesapla;
}

void TFatura::FaturaHatasiVer() {
    // Reports what the collector holds at this moment, so reasons must be added before.
    HataVer(ErrorCode::ruleBroken, "Fatura - Hata", HataMetniOlustur(collector_));
}

void TFatura::requireSuccess(bool ofEngineStep) {
    if (!ofEngineStep) FaturaHatasiVer();
}

// Clears the collector first, so the report contains only what this work complained of. Must not
// be wrapped around work whose earlier complaints are still needed.
void TFatura::reportingAsCollected(const std::function<void()>& work) {
    collector_.clear();
    try {
        work();
    } catch (const ETalvorenX&) {
        // Already an error in its final form, so it passes unchanged and gets no second wrapping.
        throw;
    } catch (const Exception& failure) {
        // An abort after a complaint has its reason in the collector already. Other failures, and
        // an abort without a complaint, get theirs added, so the report is not left without a
        // cause.
        const bool wasTold = dynamic_cast<const EAbort*>(&failure) && collector_.hasComplaints();
        if (!wasTold) collector_.addError(reasonOf(failure));
        FaturaHatasiVer();
    }
}

void TFatura::HataVerOnizlemeDisi(ErrorCode Kod, std::string_view Hata, std::string_view Detay) {
    if (!previewing_) HataVer(Kod, Hata, Detay);
}

} // namespace talvoren
