#pragma once

#include "documents/model/document.hpp"
#include "invoice/calculation/due_dates.hpp"
#include "invoice/object/kinds.hpp"
#include "invoice/pricing/conditions.hpp"
#include "invoice/serials/serial_list.hpp"
#include "platform/base/scope.hpp"
#include "root/objects/data.hpp"

namespace talvoren {

enum class BilledNotes;
class TFatKalem;
class TFatParametre;
class TFatUst;
class TFaturaDocNumber;

/// What the client wants a calculation and a save to do. The class table says what each one means.
struct InvoiceSwitches {
    bool OtoIskontoGetir = true;
    bool OtoBolgeFarkIskGetir = true;
    bool OtoNakliyeKatSayisiGetir = true;
    bool OtoVadeGunGetir = true;
    bool OtomatikOdemeKoduGetir = false;
    bool OtomatikIslemTipiGetir = false;
    bool KosulluHesapla = false;
    bool FiyatSistemineGoreHesapla = false;
    bool StokKartinaGoreHesapla = false;
    bool MaliyetTipineGoreHesapla = false;
    bool OtomatikCevrimYapilsin = false;
    bool SeriliHesapla = true;
    bool RiskKontrol = true;
    bool KayitliNumaraOtomatikGuncellensin = false;
    char Siralama = 0;
};

/// One commercial document of any kind, as clients see it. Its data lives in an engine, which the header and line
/// objects are views of. Calculating, pricing and converting are functions of their own folders that take the object.
class TFatura final : public TData {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TFatura(TKernel& kernel, TSirket& sirket, TFaturaTip kind);

    // invoice.cpp
    void kayitYeni() override;
    void kayitDuzelt() override;
    void kayitSil() override;
    void IrsaliyeBagliFaturaSil();
    void HesaplamalariYap();
    void OnIzlemeIcinHesapla();
    std::string EntegrasyonRefKeyAl() override;

    // loading.cpp
    void OkuUst(const std::string& FatIrsNo, const std::string& CariKod);
    void OkuKalem();
    /// Takes up a stored document whole, as an operation has just left it.
    void load(DocumentKind kind, const std::string& number, const std::string& account);
    /// Gives the object back what it holds now when the scope ends, unless dismissed. An operation that takes up
    /// another document in its place dismisses it once that document is committed.
    [[nodiscard]] ScopeExit<std::function<void()>> holdDocument();

    // lines.cpp
    Ref<TFatUst> Ust();
    Ref<TFatParametre> Parametreler();
    int KalemAdedi() const { return document_->Kalemler.KalemSayisi(); }
    Ref<TFatKalem> Kalem(int Index);
    Ref<TFatKalem> YedekKalem(int Index);
    Ref<TFatKalem> kalemYeni(const std::string& StokKodu);
    void kalemSil(int KalemSiraNo);
    void SatirBaziAcikTemizle();
    /// Error 204 unless the kind and the parameters allow them.
    void requireLineNotes();

    // options.cpp
    bool KasayaIslenmesin();
    void SetKasayaIslenmesin(bool on);
    bool EPostaGonderilsin() const { return !document_->has(DocumentOption::noNotice); }
    void SetEPostaGonderilsin(bool on) { document_->Secenekler.set(DocumentOption::noNotice, !on); }
    bool SonNumaraYazilsin() const { return !document_->work.keepLastNumber; }
    void SetSonNumaraYazilsin(bool on) { document_->work.keepLastNumber = !on; }
    char Siralama() const { return switches.Siralama; }
    void SetSiralama(std::string_view letter);

    TGnlFat& document() { return *document_; }
    TGnlUst& header() { return document_->Ust; }
    LineSequence& lines() { return document_->Kalemler.Liste; }
    const TFatuPrm& parameters() const { return document_->Prm; }
    DocumentKind kind() const { return document_->kind(); }
    THataForm& collector() { return collector_; }
    InvoiceConditions& conditions() { return conditions_; }
    using TData::query;

    /// A further engine with the object's parameters and collector.
    std::unique_ptr<TGnlFat> newEngine(DocumentKind kind, const EngineSetup& setup = {});
    /// The engines in which a client is shown what the conditions or the price lists would give.
    TGnlFat& conditionScratch() { return scratch(conditionScratch_); }
    TGnlFat& priceScratch() { return scratch(priceScratch_); }
    /// Does nothing where the client holds the transaction. The engine's flows work inside it with
    /// FlowTransaction::none, so that without TransactSupport nothing begins or rolls back but the client.
    Transaction beginTransaction() { return Transaction{connection(), TransactSupport()}; }

    /// Conditions apply to the kind, and the header names one.
    bool BelgeTipiKontrol() const;
    bool SeriYazilirMi() const;

    /// Error 700, with what the engine has collected as its detail.
    [[noreturn]] void FaturaHatasiVer();
    void requireSuccess(bool ofEngineStep);
    /// Reports any failure of the work in the same way.
    void reportingAsCollected(const std::function<void()>& work);
    /// With the text as both message and detail.
    [[noreturn]] void refuse(ErrorCode Kod, std::string_view text) { HataVer(Kod, text, text); }
    /// A preview overlooks it.
    void HataVerOnizlemeDisi(ErrorCode Kod, std::string_view Hata, std::string_view Detay = {});

    /// What OkuUst looks for, YeniNumara numbers and a conversion makes.
    TFaturaTip FaturaTip;
    InvoiceSwitches switches;
    DueDateSplit dueDateSplit;
    /// A line's entries follow it through sorting, since its id does.
    std::unordered_map<LineId, TSeriObjList> serials;

private:
    void MotorSecenekleriniAyarla();
    TGnlFat& scratch(std::unique_ptr<TGnlFat>& engine);
    void saveAndValidate(TFaturaDocNumber& numbers);
    void SonNumarayiOturumaYaz();

    void FaturaSil(BilledNotes notes);
    void rereadForDeletion();
    bool MuhasebelesmisSilmeKilidi();

    bool readHeader(DocumentKind kind, const std::string& number, const std::string& account);
    void forgetDocument();
    void readLines();
    Ref<TFatKalem> viewOf(LineSequence& lines, int index);
    void removeLine(int index);

    THataForm collector_;
    std::unique_ptr<TGnlFat> document_;
    InvoiceConditions conditions_;
    std::unique_ptr<TGnlFat> conditionScratch_;
    std::unique_ptr<TGnlFat> priceScratch_;
    bool previewing_ = false;
};

} // namespace talvoren
