#pragma once

#include "core/sql/sql_text.hpp"

#include <map>
#include <optional>
#include <vector>

// The quantity questions of planning, shared by production, work orders and requirements planning. None keeps state
// but the production scope of each database, which is read once in a process.

namespace talvoren {

class TXQuery;

/// Balances already asked for, by item, variant and warehouse.
struct PlanningBalanceCache {
    enum class Mode { read, write };
    Mode mode = Mode::read;
    std::map<std::string, double> entries;
};

struct PlanningBalanceRequest {
    std::string StokKodu, YapKod;
    bool StokPHKullan = true; ///< From the kept totals; else added up from the movements, between the dates if set.
    std::vector<int> Depolar; ///< Only these warehouses.
    PlanningBalanceCache* Onbellek = nullptr;
    std::string IsEmriNo;            ///< Where production follows its work orders, the balance is that of this one.
    std::string VeriTabani;          ///< Another database of the session's server.
    TXQuery* Parametreler = nullptr; ///< On the row of URMPAR, unless VeriTabani is given.
    int Depo = 0;
    bool KapsamKullan = false; ///< Over the branches and warehouses that take part in production.
    DateTime BitisTarihi, BaslangicTarihi;
};

/// The stock of an item that planning may count on.
double PlanlamaStokBakiyesiHesapla(const PlanningBalanceRequest& request);

/// Whether work orders reserve their stock in TBLISEMRIREZERVESTOK: in the database that the switch names.
bool RezervStokKullan();

/// The over-production allowed for an item, in percent; `Varsayilan` when its row gives none.
double FazlaUretimOrani(const std::string& StokKodu, TXQuery* Sorgu, double Varsayilan);

/// Whether a quantity stays within a work order's quantity and the surplus percent allowed over it, in decimals: 15
/// percent over 6 allow 6.9, though binary 1.15 x 6 falls a shade short of it.
bool withinSurplus(double quantity, double ordered, double surplusPercent);

/// What has been produced of an item for a work order, but for one slip or one movement.
double UretilenMiktar(const std::string& StokKodu, const std::string& IsEmriNo, TXQuery* Sorgu,
                      const std::string& HaricFisNo = {}, int HaricIncKeyNo = 0);

/// Puts the query of a recipe line's alternatives into the dataset, for the caller to open: by priority, those of
/// the line's own product and operation first.
void AlternatifBilesenleriOku(TXQuery& Sorgu, const std::string& MamulKodu, const std::string& MamulYapKod,
                              bool OncelikSarti, int Oncelik, const std::string& OpNo, const std::string& BilesenYapKod,
                              const std::string& BilesenKodu);

struct ProducibleSetRequest {
    std::string IsEmriNo, MamulKodu, YapKod;
    bool KalanDus = false;     ///< What has been used already does not count.
    bool YoldakiDahil = false; ///< What is on its way counts.
    char Kaynak = 'H';
    int Depo = 0;
    int DepoModu = 0; ///< 0: the warehouses that take part in production; 1: Depo alone.
    std::string RevNo;
};

/// How many sets of the product a work order can make from the stock that it holds.
double UretilebilirSetMiktari(const ProducibleSetRequest& request, TXQuery* Sorgu = nullptr);

/// "(1, 2, 3)".
SqlText DepoListesiMetni(const std::vector<int>& Liste);

} // namespace talvoren
