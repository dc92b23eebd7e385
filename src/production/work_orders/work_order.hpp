#pragma once

#include "platform/base/date_time.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// A work order tells production to make a quantity of a product by a date, perhaps for a sales-order line, a project,
// a revision, a configuration, or as a part of another work order. It is only ever created or deleted whole.

namespace talvoren {

/// Work orders take their messages from this module.
inline constexpr int workOrderModule = 17;
/// The width of a work order's number (ISEMRINO).
inline constexpr int workOrderNumberWidth = 15;

class TXQuery;
template <typename R>
class RecordTable;

/// The scratch record of one work order, as a client fills it.
struct WorkOrderFields {
    std::string IsEmriNo;
    DateTime Tarih;
    std::string StokKodu;
    std::string StokAdi; ///< Read while checking; not saved.
    double Miktar = 0;
    std::int32_t Olcubr = 0; ///< The unit, 1 to 3, that Miktar is given in.
    std::string Aciklama;
    DateTime TeslimTarihi;
    std::string SiparisNo;
    bool Kapali = false;
    std::string Yedek1, Yedek2, Yedek3, Yedek4;
    double Yedek5 = 0;
    std::string ProjeKodu;
    std::string RevNo;
    std::int32_t Oncelik = 0;
    std::string RefIsEmriNo; ///< The top work order.
    std::string YapKod;
    std::int32_t SipKont = 0; ///< The line of the sales order.
    std::string TepeMam, TepeYapKod;
    DateTime TepeTarih;
    DateTime CalismaZamani;
    std::string TepeSipNo;
    std::int32_t TepeSipKont = 0;
    char OnayTipi = 0; ///< 0 is not set.
    std::int32_t OnayNum = 0;
    std::int32_t SubeKodu = 0; ///< 0 is not set.

    /// Today's order, due tomorrow.
    static WorkOrderFields defaults();
};

/// The columns of ISEMRI that production reads of a work order, and the fields they fill. A statement that selects
/// some of them loads those.
const RecordTable<WorkOrderFields>& workOrderColumns();

/// The company's settings for work orders, read once.
struct TIsEmriEngineParams {
    explicit TIsEmriEngineParams(TXQuery& query);

    bool BarkodDosyadanMi = false; ///< Codes are also looked for among the barcodes of STOKBAR.
    bool IsEmriDengele = false;    ///< Deleting a work order that a requirements run balanced asks first.
    bool RecSakla = false;         ///< Work orders keep their own copy of their recipe.
};

class TIsEmriEngine {
public:
    /// Reads the settings on the calling thread's session.
    TIsEmriEngine();
    ~TIsEmriEngine();
    TIsEmriEngine(const TIsEmriEngine&) = delete;
    TIsEmriEngine& operator=(const TIsEmriEngine&) = delete;

    WorkOrderFields Alanlar = WorkOrderFields::defaults();

    /// Puts every field back to its default.
    void Temizle();
    /// The next number of a prefix; a whole number or one of 15 characters is the number itself.
    std::string YeniIsEmriNo(const std::string& Onek);
    /// Completes the fields and raises a warning on the first rule that they break.
    bool Kontrol();
    /// Checks and saves a new work order with its extra data and its recipe copy, all or nothing. Leaves IsEmriNo with
    /// the number given and every other field at its default.
    bool Kaydet();
    /// Deletes a work order and its recipe copy, all or nothing. False, with nothing done, for an empty number or an
    /// answer that keeps it.
    bool Sil(const std::string& IsEmriNo);

private:
    /// What checking reads of a product.
    struct ProductRow {
        std::string StokAdi;
        bool Kilitli = false, Mamul = false, Fiktif = false;
        double FormulToplami = 0;
        double Pay1 = 0, Payda1 = 0, Pay2 = 0, Payda2 = 0;
    };

    // work_order_checks.cpp
    void checkNumber();
    void checkProductCode();
    std::optional<ProductRow> checkProduct();
    std::optional<ProductRow> readProduct(const std::string& code, const std::string& variant);
    void checkQuantity(const std::optional<ProductRow>& product);
    void checkRevision();
    void checkProject();
    void checkSalesOrder();
    void checkTopOrder();
    void checkTexts();
    void checkTopProduct();

    // work_order.cpp
    void insertOrder();
    bool EkBilgiKaydet();
    void copyRecipe();
    std::int32_t orderedConfiguration();
    bool MrpBaglantiKontrol();
    bool reservedStockProduces();

    std::unique_ptr<TXQuery> reader_;
    std::unique_ptr<TXQuery> writer_;
    std::unique_ptr<TIsEmriEngineParams> params_;
    bool copiesRecipe_ = false;
};

} // namespace talvoren
