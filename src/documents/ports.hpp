#pragma once

#include "core/parameters/numbered.hpp"
#include "core/port_bundle.hpp"
#include "core/services/numeric_display.hpp"
#include "platform/automation/object.hpp"
#include "platform/base/date_time.hpp"

#include <string>
#include <vector>

// What the document engine needs of the floors above it.

namespace talvoren {

class TBaseARProvider;
class TGnlFat;
struct TGnlKalem;

/// What was collected for a cash invoice, in cash or by one card: a row of TAHSILAT.
struct TTahsilatRec {
    std::int32_t INCKEYNO = 0;
    std::string SOZKODU; ///< "NAKİT", or the code of a card contract.
    std::int32_t TAKSITSAY = 0;
    std::int32_t DOVTIP = 0;
    double DOVTUTAR = 0;
    double KUR = 0;
    double TUTAR = 0;
    std::string KARTNO; ///< Scrambled.
    std::int32_t KRTSOZMASINCKEYNO = 0;
    std::int32_t KRTSOZTRAINCKEYNO = 0;
    std::string CRAPKOD1;
    std::string CRAPKOD2;
    std::string PROJE_KODU;
    std::string PLASIYER_KODU;
    std::string REFERANS_KODU;
    double CARIDOVTUTAR = 0;
    std::int32_t CARIDOVTIP = 0;
};

/// The document that collections belong to.
struct TSourceObj {
    std::string KS_KODU;
    std::string CARI_KODU;
    std::string FATIRS_NO;
    DateTime TARIH;
    std::string ENTEGREFKEY;
    NdsValues Nds;
    char OnayTipi = 0;
    std::int32_t OnayNum = 0;
    std::vector<TTahsilatRec> collections;
};

/// Posts the collections of one engine's documents. Each step raises when it fails.
class CollectionPosting {
public:
    virtual ~CollectionPosting() = default;

    virtual void ListeleriHazirla(TSourceObj source) = 0;
    /// `oldRecordsFound`: the provider held postings of the document before this save.
    virtual void Kaydet(TBaseARProvider& provider, bool oldRecordsFound, bool firstPosting) = 0;
    virtual void Entegre(const std::vector<std::int32_t>& accountMovements) = 0;
    virtual void Sil(const std::string& ENTEGREFKEY) = 0;
    virtual void Temizle() = 0;
};

class CollectionPort : public Port {
public:
    static constexpr std::string_view library = "Tahsilat kütüphanesi";

    /// `throughAccount` is the parameter KAPALIFATURACARI.
    virtual std::unique_ptr<CollectionPosting> create(bool throughAccount) = 0;
};

/// The cash invoice that the quick collection form is opened for.
struct TTahsilatFormInput {
    std::string CARI_KODU;
    double amount = 0;
    std::string ENTEGREFKEY;
    std::int32_t currency = 0; ///< The account's.
    std::string FATIRS_NO;
    std::string Proje_Kodu;
    std::string Pla_kodu;
    std::string referenceCode;
    std::string KS_KODU;
    DateTime TARIH;
    bool firstPosting = false; ///< Set by the form.
};

class QuickCollectionPort : public Port {
public:
    static constexpr std::string_view library = "Hızlı tahsilat formu";

    /// What the cashier has entered; nothing when the form was cancelled.
    virtual std::vector<TTahsilatRec> HizliTahsilatFormuAc(TTahsilatFormInput& invoice) = 0;
};

/// So many are free for each full threshold that is bought.
struct FreeGoodsTerms {
    std::string stockCode; ///< Empty for the line's own item.
    Numbered<double, 2> thresholds;
    Numbered<double, 2> quantities;
};

/// What the conditions of a document grant one line.
struct LineTerms {
    double price = 0;
    std::int32_t currency = 0;
    Numbered<double, 6> discounts;
    Numbered<std::int32_t, 6> discountTypes;
    DateTime dueDate;
    std::int32_t dueDays = 0;
    bool firstDiscountIsAmount = false;
    FreeGoodsTerms freeGoods = {};
    // Each slot is the number of a line discount, or 0.
    std::string dueCode = {}; ///< Of KOSVADEGUN.
    int dueDiscountSlot = 0;
    int wasteDiscountSlot = 0;
    std::int32_t wasteDiscountType = 0;
};

/// The general terms that were loaded for a document.
struct HeaderTerms {
    bool hasMaster = false; ///< The document's condition has a master row, and so terms for its lines.
    bool found = false;     ///< Its condition has general terms.
    DateTime dueDate;
    Numbered<std::int32_t, 3> discountTypes;
    double ISKORANI = 0;
    int LISTEFIATI = 0;
    std::int16_t VADEGUNU = 0;
    std::string OdeKod = {};
    // From the condition's master row
    bool VADEBAZLISTEFIATI = false;
    char VADEISKVEYAFAIZ = 0;
};

/// The sales or purchase conditions of one engine's documents.
class DocumentConditions {
public:
    virtual ~DocumentConditions() = default;

    /// Loads a condition for the header as it is now.
    virtual bool KosullariHazirla(const std::string& KosulKodu) = 0;
    virtual LineTerms KalemKosullariniBul(const TGnlKalem& line, std::int16_t VadeGunu, DateTime KosulTarihi,
                                          DateTime FiyatTarihi, int VarsayilanListeFiyati) = 0;
    /// The rates of the line whose terms were found last, after its range discounts.
    virtual Numbered<double, 6> KalemRangeIskontolari(const TGnlKalem& line) = 0;
    /// A copy of those terms for a client: a FatKosulDetay.
    virtual Ref<Object> lastTermsObject() const = 0;
    virtual HeaderTerms generalTerms() const = 0;
    /// The rates of the general discounts, for the lines as they are now.
    virtual Numbered<double, 3> BaslikKosullariniUygula() = 0;
};

class ConditionsPort : public Port {
public:
    static constexpr std::string_view library = "Koşul kütüphanesi";

    /// The engine must outlive them.
    virtual std::unique_ptr<DocumentConditions> create(TGnlFat& document) = 0;
};

class ConfigurationBrowserPort : public Port {
public:
    static constexpr std::string_view library = "VeskDB.DLL";

    /// The configuration code that the user chose.
    virtual std::string EsnekYapilandirmaRehberiAc() = 0;
};

} // namespace talvoren
