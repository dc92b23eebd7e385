#pragma once

#include "core/data/procedure_call.hpp"
#include "core/services/numeric_display.hpp"
#include "documents/model/header.hpp"
#include "documents/model/line_list.hpp"
#include "documents/model/parameters.hpp"
#include "documents/model/switches.hpp"
#include "root/objects/error_collector.hpp"

namespace talvoren {

class CollectionPosting;

/// The lines of one VAT exemption group, added up.
struct VatExemptionGroup {
    std::string code;
    double rate = 0;
    double amount = 0;
    double vat = 0;
};

/// What is withheld under one code.
struct Withholding {
    std::string code;
    double amount = 0;
};

/// What the risk check found.
struct RiskFinding {
    double overLimit = 0;     ///< The account's risk less its limit: negative while there is room.
    bool typeChanged = false; ///< A cash sale has become one on account.
    // So much of the total is granted so many more days.
    double freeAmount = 0;
    std::int32_t freeDays = 0;
};

/// Remembers a value of the header that a calculation has replaced by one derived from it.
template <typename T>
class GivenValue {
public:
    void remember(T given, T derived) {
        given_ = given;
        derived_ = derived;
    }
    void replace(T& value, T derived) {
        remember(value, derived);
        value = derived;
    }
    /// Unless the owner has set another since.
    void restore(T& value) {
        if (derived_ == value) value = given_;
        derived_.reset();
    }

private:
    T given_{};
    std::optional<T> derived_;
};

/// What the owner or one step leaves for a later step. A reset clears it.
struct DocumentWork {
    ShortText<15> alternativeNumber; ///< Postings and the last-number table take it in place of FATIRS_NO.
    ShortText<50> accountingText;    ///< Describes the ledger lines of an export closing.
    ShortText<50> movementText;      ///< Describes its account movement.
    bool keepLastNumber = false;     ///< The save leaves the last-number table alone.
    bool fixedPaymentDays = false;
    bool paidInPoints = false;
    bool resetCurrency = false; ///< Under FATURA/DOVIZTIPSIFIRLA, its ledger records get no currency amounts.
    bool firstCollectionPosting = false;
    int statusCode = 0;

    // They keep a second calculation from building on the results of the first.
    Numbered<GivenValue<double>, 3> ratesFromLines;
    GivenValue<double> regionalRate;
    GivenValue<double> freightByTonnage;
    GivenValue<std::int16_t> paymentDays;
    GivenValue<DateTime> paymentDate;
    GivenValue<char> spare;
    bool planIsOfPaymentCode = false;
    RiskFinding risk;
};

struct EngineSetup {
    static constexpr int sessionBranch = -1;
    int Sube = sessionBranch;
    TXQuery* PaylasilanQuery = nullptr; ///< For the line list, which otherwise has its own.
    bool SpYok = false;                 ///< It only reads or prints, and posts nothing.
};

/// What BelgeyiSifirla clears, kept so that an operation that fails after it has changed the document can put it back.
struct DocumentState {
    TGnlUst Ust;
    TGnlUst EskiUst;
    FatuEkKaydi FatuEk;
    /// With the ids that views find them by.
    std::vector<std::pair<LineId, TGnlKalem>> Liste, EskiListe;
    DocumentOptions Secenekler;
    DocumentWork work;
    bool TblKullan = false;
    TRecordTree<Instalment> VadeAgaci;
    TRecordTree<Withholding> TevkifatAgaci;
    std::optional<TRecordTree<VatExemptionGroup>> KdvIstisnaAgaci;
    std::optional<std::vector<std::int32_t>> CariListesi;
};

/// One open document of any kind: its state, and the questions that this alone answers. The jobs (loading, totals,
/// saving, posting, converting, deleting) are functions of their own folders that take the engine.
///
/// It works for the calling thread's session, and for one thread at a time.
class TGnlFat {
public:
    /// The collector must outlive the engine.
    TGnlFat(THataForm& collector, DocumentKind kind, const TFatuPrm& parameters, const EngineSetup& setup = {});
    ~TGnlFat();
    TGnlFat(const TGnlFat&) = delete;
    TGnlFat& operator=(const TGnlFat&) = delete;

    /// Makes it an empty new document of BelgeTipi.
    void BelgeyiSifirla();
    DocumentState state() const;
    /// The lines come back under their ids, so that their views find them again.
    void restore(const DocumentState& kept);

    THataForm& HataForm;
    const DocumentKind BelgeTipi; ///< The kind that it was made for; a load or conversion may change Ust.Tip.
    TFatuPrm Prm;
    std::int32_t Sube;
    NdsValues Nds;
    TQVNDSOndalikTipi NdsTipi;

    TGnlUst Ust;
    TGnlUst EskiUst; ///< As it was loaded.
    FatuEkKaydi FatuEk;
    TGnlKalemler Kalemler;
    DocumentOptions Secenekler;
    DocumentWork work;
    bool TblKullan = false; ///< It was loaded from the direct tables.
    bool BolunmusCari;      ///< The account is posted to once for each due date.

    TRecordTree<Instalment> VadeAgaci;
    std::optional<TRecordTree<VatExemptionGroup>> KdvIstisnaAgaci; ///< Under FATURA/KDVISTISNASAHA.
    TRecordTree<Withholding> TevkifatAgaci;
    /// The numbers of the account movements that were posted. Invoices and dispatch notes have one.
    std::optional<std::vector<std::int32_t>> CariListesi;

    // None of them checks rights.
    TXQuery Query;
    TXQuery Query2;
    TXQuery AciklamaQuery;
    TXQuery DetayQuery;
    TXQuery TevkifatQuery; ///< Open on TEVKIFATKOD, keyed by OZELKOD, when lines are withheld on one by one.
    std::optional<TKVPCall> SpCaller;
    /// Made by the first step that needs it.
    std::unique_ptr<CollectionPosting> KKObject;

    DocumentKind kind() const { return Ust.Tip; }
    TableAccess access() const { return TblKullan ? TableAccess::direct : TableAccess::view; }
    /// To the decimals of amounts.
    double Yuvarla(double amount) const;

    bool has(DocumentOption option) const { return Secenekler.has(option); }
    bool YeniBelgeMi() const { return has(DocumentOption::newDocument); }
    bool KasayaIslenmesinMi() const { return has(DocumentOption::noCashPosting); }
    bool StokEtkisizMi() const { return has(DocumentOption::exportClosing); }
    bool KarmaKoliSirali() const { return has(DocumentOption::componentsFollowHead); }
    static constexpr bool SiparisReferansKullan() { return false; }

    /// It is stored and has taken effect.
    bool KayitliBelgeMi() const { return KayitliBelgeMi(Ust); }
    bool KayitliBelgeMi(const TGnlUst& header) const;
    /// Its side keeps extra texts.
    bool YonParametresiAcikMi() const;
    /// Its kind keeps line notes.
    bool keepsLineNotes() const;
    /// Its kind waits for an approval, so saving it sends no notice.
    bool BildirimEngelliMi() const;
    bool OnayliBelgeMi() const;
    /// An export sales invoice.
    bool Tip6SatisFaturasiMi() const;
    /// A cash sales invoice that is collected on the spot.
    bool KapaliSatisFaturasiMi() const;
    /// A cash invoice that also passes through the account.
    bool KapaliFaturaMi() const;
    bool KapaliSiparisTeklifMi() const;
    bool OnayliTransferMi() const;
    /// An invoice of several branches, seen from the head office.
    bool YedekXBelgesiMi() const;
    /// A memo order.
    bool YedekSSiparisMi() const;
    /// A sales invoice for a difference in price, under FATURA/FIYATFARKIFATURASI.
    bool isPriceDifferenceInvoice() const;
    /// " Sube_Kodu = 3", perhaps behind "And"; empty for an invoice of several branches.
    SqlText SubeFiltresi(bool withAnd = true) const;
    /// The order that the first line comes from; EListError without lines.
    std::string IlkKalemSiparisNo() const;
};

/// A sales dispatch note whose freight is posted to the delivery account.
bool IrsaliyeParametresiAcikMi(const TFatuPrm& parameters, DocumentKind kind);
/// The taxes of a sale to an exporter are shown but not collected.
inline bool taxesAreDeferred(const TGnlFat& document) {
    return document.Tip6SatisFaturasiMi() && exportType::showsTaxes(document.Ust.EXPORTTYPE);
}
/// The document is priced for a pharmacist.
bool ModulSecenegiAcikMi(const TGnlUst& header);
bool HariciSaglayiciYokMu();

struct AmountParts {
    bool withExtras = false; ///< FAT_ALTM1 and FAT_ALTM2.
    bool withoutSpecialTax = false;
};
/// The gross amount less all discounts.
double IskontoluTutar(const TGnlFat& document, AmountParts parts = {});
/// The spare letter to store it under. A row of a line table stands in for the first line.
char UstDurumHarfi(const TGnlFat& document, const TXKavSet* lineRow = nullptr);
/// Stands in for the totals: prices the header and the snapshot from the header's DovizOzeti.
void DovizliOzetDoldur(TGnlFat& document);

} // namespace talvoren
