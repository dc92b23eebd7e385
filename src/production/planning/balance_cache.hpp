#pragma once

#include "core/containers/keyed_tree.hpp"

#include <memory>
#include <string>
#include <vector>

namespace talvoren {

class TUretimRecete;
class TXQuery;
struct TUretimBaseParam;

/// The balances that one production call plans with. Each is read once, and then follows the lines as they are
/// planned, so that what one line consumes is gone for the next.
class TBalanceCache {
public:
    explicit TBalanceCache(const TUretimBaseParam& Param) : Param{Param} {}
    virtual ~TBalanceCache() = default;

    double KalemBakiyesi(const TUretimRecete& K) const;
    double Bakiye(const std::string& StokKodu, const std::string& YapKod, int Depo) const;
    /// Production adds, consumption takes away.
    void Uygula(const TUretimRecete& K);
    void BakiyeYaz(const std::string& StokKodu, const std::string& YapKod, double Deger, int Depo);

protected:
    struct TProductBalance {
        double Bakiye = 0;
        bool Yuklendi = false;
    };
    virtual void Yukle(TProductBalance& entry, const std::string& StokKodu, const std::string& YapKod, int Depo) const;

private:
    TProductBalance& entry(const std::string& StokKodu, const std::string& YapKod, int Depo) const;

    mutable std::vector<std::pair<std::string, std::unique_ptr<TProductBalance>>> Liste;
    const TUretimBaseParam& Param;
};

/// The warehouses that production met, and whether they check negative balances.
class TDepoEngine {
public:
    struct Depot {
        std::int32_t DepoKodu = 0;
        char EksiBakiye = 'E';
    };

    TDepoEngine();
    ~TDepoEngine();

    /// Whether it exists; Son is then its record. One that does not is asked for again next time.
    bool Bul(int Depo);
    const Depot* Son = nullptr;

private:
    TRecordTree<Depot> Kayitlar;
    std::unique_ptr<TXQuery> Sorgu;
};

} // namespace talvoren
