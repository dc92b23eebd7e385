#pragma once

#include "documents/model/document.hpp"

namespace talvoren {

/// Which lines of orders, dispatch notes, requests or offers are wanted. An empty text is any.
struct OpenLineFilter {
    enum class HeaderTypes { any, one, openToReturn };
    static constexpr int anyLink = -1;

    DocumentKind kind = DocumentKind::salesOrder;
    std::string number = {};
    std::string account = {};
    std::string lineAccount = {};
    std::string stockCode = {};
    std::string salesman = {};
    int link = anyLink; ///< STRA_SIPKONT; of a dispatch note, STRA_IRSKONT.
    std::int32_t contract = 0;
    HeaderTypes headerTypes = HeaderTypes::any;
    TFaturaTipi TIPI = ft_Acik; ///< With HeaderTypes::one.
    bool defaultMovementOnly = false;
    bool drawnOnly = false; ///< Only lines with a quantity in FIRMA_DOVTUT or FIRMA_DOVMAL.
    bool allBranches = false;

    // Where mixed parcels are in use, only their components are listed, unless one of these says otherwise.
    bool everyParcelLine = false;
    bool withoutComponents = false;
    std::int32_t parcelKey = 0; ///< The INCKEYNO of a head: that parcel.

    // Under DAT_TESAYRI, what transfers have taken of an order is counted apart.
    bool withTransfers = false; ///< It is not.
    bool forWarehouseDocument = false;

    bool lock = false; ///< Until the transaction ends.
};

/// The quantities are without the free goods.
struct OpenLine {
    ShortText<35> Stok_Kodu;
    ShortText<15> Fisno;
    std::int16_t link = 0;
    std::int16_t Depo_Kodu = 0;
    double quantity = 0;
    double freeGoods = 0;
    double remaining = 0;
    double remainingFreeGoods = 0;
    double onLoading = 0;
    std::int32_t IncKeyNo = 0;
    double STHAR_BF = 0;
    DateTime STHAR_TESTAR;
    char StHar_Sip_Turu = 0;
    char Sthar_Htur = 0;
    std::int32_t parcelLink = 0; ///< L_YEDEK9, as on TGnlKalem.
    double STHAR_NF = 0;
    double Sthar_Kdv = 0;
    std::int32_t Baglanti_No = 0;
    Numbered<double, 3> GenIskOran;
    DateTime STHAR_Tarih;
    // "NULL" where the company uses no configurations, or no projects.
    ShortText<15> YapKod = "NULL";
    ShortText<50> CLC_YAPACIK = "NULL";
    ShortText<15> Proje_Kodu = "NULL";
};

/// None for any other kind. A failure of the database is raised, so that it cannot pass for "none".
std::vector<OpenLine> AcikKalemleriGetir(const TGnlFat& document, TXQuery& query, const OpenLineFilter& filter);

/// The lines of the engine's own order, request or offer that other documents have drawn on.
std::vector<OpenLine> drawnLines(const TGnlFat& document, TXQuery& query);

} // namespace talvoren
