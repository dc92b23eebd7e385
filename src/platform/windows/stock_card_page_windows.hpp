#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The stock card's pages of units, prices and what the rest of the suite knows of the item, as plain data: the server
// keeps the rules and the rows, a page shows the current item and hands back what was typed.

namespace talvoren {

/// The card's own units: three with two fractions, the price unit and the two selection units chosen among the
/// item's further units (StBirim).
struct StockUnitFields {
    std::array<std::string, 3> units; ///< OLCU_BR1 to OLCU_BR3.
    double PAY_1 = 1, PAYDA_1 = 1;    ///< Unit 2 as a fraction of unit 1.
    double PAY2 = 1, PAYDA2 = 1;      ///< Unit 3 likewise.
    std::string FIAT_BIRIMI = "1";    ///< "1" to "5": which unit the prices are meant in.
    std::int32_t unit4Key = 0;        ///< STSABITEK.I_YEDEK1: the IncKeyNo of a StBirim row of the item, 0 for none.
    std::int32_t unit5Key = 0;        ///< STSABITEK.L_YEDEK1: unit 5 likewise.
};

/// One further unit of an item.
struct StockUnitRow {
    std::string OlcuBirimi;
    std::string Aciklama;
    double Pay = 1, Payda = 1;
    double ZodAgirlik = 0, BrutAgirlik = 0;
    double En = 0, Boy = 0, Yukseklik = 0;
    std::int32_t IncKeyNo = 0; ///< 0 before it is stored.
};

/// A selection unit as the page shows it: nothing (number 0) when the item has no such unit.
struct SelectionUnit {
    std::string unit;
    std::string description;
    std::int32_t number = 0;
};

/// The items of the price-unit list: "1-" and unit 1 to "5-" and the selection unit 5, in that order.
inline std::vector<std::string> priceUnitItems(const StockUnitFields& fields, const std::string& unit4,
                                               const std::string& unit5) {
    return {"1-" + fields.units[0], "2-" + fields.units[1], "3-" + fields.units[2], "4-" + unit4, "5-" + unit5};
}

/// The server's answers to the units page. Every member works on the item of the code it is given.
class StockUnitsDesk {
public:
    virtual ~StockUnitsDesk() = default;
    /// The further units, in the order of their units.
    virtual std::vector<StockUnitRow> rows(const std::string& code) = 0;
    /// Stores a new or changed unit, keyed by its unit. Refused, with nothing written, for an empty code (the answer is
    /// then empty: nothing is said) or an empty unit, a numerator or a denominator of 0 (the answer names that
    /// field: "OlcuBirimi", "Pay" or "Payda").
    virtual std::optional<std::string> storeRow(const std::string& code, StockUnitRow& row) = 0;
    virtual void removeRow(const std::string& code, const std::string& unit) = 0;
    /// Writes the card's three units as further units, updating those that stand; a unit that is empty or whose
    /// fraction has a 0 is passed over. One transaction; the number of units written.
    virtual int updateFromFixedUnits(const std::string& code, const StockUnitFields& fields) = 0;
    /// The item's unit of that name; number 0 when it has none.
    virtual SelectionUnit selectionUnit(const std::string& code, const std::string& unit) = 0;
    /// The unit that a selection number names; empty for 0, an unknown number or a failing database.
    virtual SelectionUnit selectionUnitByNumber(std::int32_t number) = 0;
    /// The units that the cards already keep as their unit 1, 2 or 3, for the person to choose from.
    virtual std::vector<std::string> knownUnits(int unit) = 0;
};

/// What the units page opens with: its captions.
struct StockUnitsSheet {
    std::string caption;                 ///< "Ölçü Birimleri"
    std::vector<std::string> labels;     ///< Captions by the name of their control, as "OLCU_BR1=Ölçü Birimi 1".
    std::vector<std::string> gridTitles; ///< The nine titles of the further units.
    int quantityDecimals = 2;
};

/// The card's prices.
struct StockPriceFields {
    std::array<double, 4> SATIS_FIAT{}; ///< Sales prices 1 to 4.
    std::array<double, 4> ALIS_FIAT{};  ///< Purchase prices 1 to 4.
    std::int32_t ALIS_DOV_TIP = 0;      ///< A SIRA of KUR; 0 for none.
    double DOV_ALIS_FIAT = 0;
    double DOV_MAL_FIAT = 0;
    std::int32_t SAT_DOV_TIP = 0;
    double DOV_SATIS_FIAT = 0;
    std::string fiyatkodu; ///< The special price code.
    std::int32_t fiyatsirasi = 0;
};

/// What the prices page opens with.
struct StockPricesSheet {
    std::string caption;             ///< "Fiyatlar"
    std::vector<std::string> labels; ///< As StockUnitsSheet::labels.
    bool priceListSystem = true;     ///< Off: the special price group is disabled.
    int priceDecimals = 2;
};

/// The server's answers to the prices page.
class StockPricesDesk {
public:
    virtual ~StockPricesDesk() = default;
    /// The name of a currency of KUR; nothing for 0, below or an unknown number.
    virtual std::optional<std::string> currencyName(std::int32_t currency) = 0;
};

/// The item's totals over all warehouses of the session's branch, with its open orders.
struct StockTotals {
    double TOP_GIRIS_MIK = 0, TOP_CIKIS_MIK = 0, TOPBAK = 0;
    double TOP_GIRIS_TUT = 0, TOP_CIKIS_TUT = 0;
    double SON_GIR_ZOD_FIAT = 0, SON_GIR_BR_FIAT = 0;
    double STOK_DAGITIM = 0;
    double MUS_TOP_SIPARIS = 0, MUS_TOP_TESLIM = 0;
    double SAT_TOP_SIPARIS = 0, SAT_TOP_TESLIM = 0;
    double YOLMIK = 0;
    bool found = false; ///< Whether the branch keeps totals of the item; all else is 0 without.
};

/// The balance of one warehouse, of one configuration where the company has them.
struct WarehouseBalance {
    std::string YAPKOD, YAPACIK;
    std::int32_t DEPO_KODU = 0;
    std::string DEPO_ISMI;
    double giris = 0, cikis = 0, bakiye = 0;
};

/// A price of today's list: per purchase ("A") or sales and price group, the rows that start last.
struct PriceListRow {
    std::string a_s; ///< The text shown: purchase or sales.
    std::string FIYATGRUBU;
    std::array<double, 4> fiyat{};
    std::string BASTAR, BITTAR; ///< In the session's date format; empty for none.
    std::int32_t FIYATDOVIZTIPI = 0;
};

/// A configuration of the item.
struct ConfigurationRow {
    std::string YAPKOD, YAPACIK, MAMULMU, BILESENMI;
    double XFORMUL_TOPLAMI = 0;
    std::string OTOREC;
};

/// The item's movements in one currency, 0 being the company's.
struct CurrencyTotal {
    std::int32_t currency = 0;
    std::string name;
    double entries = 0, exits = 0;
};

/// What the information pages open with.
struct StockInformationSheet {
    std::vector<std::string> labels;          ///< Captions by control name, the pages' among them.
    bool flexible = false;                    ///< Configurations are a further grouping of the warehouse balances.
    std::vector<std::string> warehouseTitles; ///< Seven: YapKod, YapAcik, Depo_kodu, depo_ismi, Giris, Cikis, bakiye.
    std::vector<std::string> priceListTitles; ///< Nine.
    std::vector<std::string> configurationTitles; ///< Six.
    std::vector<std::string> currencyTitles;      ///< Four.
    int quantityDecimals = 2;
    int priceDecimals = 2;
};

/// What a new card takes from SeriParam for its serial switches. A switch left empty keeps the card's value.
struct SerialDefaults {
    std::string GIRIS_SERI, CIKIS_SERI;
    std::string SERI_GIR_OT, SERI_CIK_OT;
    bool entryBoxEnabled = true, exitBoxEnabled = true; ///< Seri_Gir_Ot and Seri_Cik_Ot.
};

/// The server's answers to the information pages.
class StockInformationDesk {
public:
    virtual ~StockInformationDesk() = default;
    virtual StockTotals totals(const std::string& code) = 0;
    virtual std::vector<WarehouseBalance> warehouses(const std::string& code) = 0;
    virtual std::vector<PriceListRow> priceList(const std::string& code) = 0;
    virtual std::vector<ConfigurationRow> configurations(const std::string& code) = 0;
    /// Nothing when the database fails: the page keeps what it had.
    virtual std::optional<std::vector<CurrencyTotal>> currencyTotals(const std::string& code) = 0;
    /// Open the monthly and the movement summary of the item, running.
    virtual void openMonthlySummary(const std::string& code) = 0;
    virtual void openMovementSummary(const std::string& code) = 0;
};

} // namespace talvoren
