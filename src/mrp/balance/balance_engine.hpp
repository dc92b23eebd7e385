#pragma once

#include "mrp/engines/order_engine.hpp"
#include "mrp/records/day_rows.hpp"
#include "platform/base/date_time.hpp"

#include <optional>
#include <string>
#include <vector>

namespace talvoren {

class TMRPSipBaseData;
class TStokCariEngine;
class TXQuery;

/// What an item brings into a day: its stock and what is open on order, in work orders and in requisitions.
struct TDevirBakiye {
    double DEVSTOK = 0;
    double DEVSIP = 0;
    double DEVTALEP = 0;
    double DEVISEM = 0;
};

/// The options of a run that decide what an item brings into a day.
class TBakiyeBaseEngine {
public:
    virtual ~TBakiyeBaseEngine() = default;

    /// Carried into the day X of the item S in configuration C. BakiyeKontrol is the plan row's balance flag.
    virtual TDevirBakiye BakiyeHesapla(bool BakiyeKontrol, const std::string& C, const std::string& S, DateTime X) = 0;
    /// What an engine that covers each demand on its own still has free for this one; none from an engine that adds
    /// requirements up.
    virtual std::optional<double> DetayKullanilabilir(const TMRPSipBaseData& /*talep*/) { return std::nullopt; }

    bool MamKont = false;         ///< The planned products' stock counts.
    bool BakKont = false;         ///< The components' stock counts.
    AcikBelgeSecimi AcikBelgeler; ///< Which open documents count.
    TXQuery* UrmPar = nullptr;    ///< On the row of URMPAR.
    /// Further companies whose stock is added; each must be one the server knows.
    void SetSirketListesi(const std::vector<std::string>& sirketler);
    const std::vector<std::string>& SirketListesi() const { return sirketListesi_; }
    DateTime BasTar;
    bool MinStokBak = false;
    bool UstSeviye = false; ///< The requirement being added up is of a plan row's own product.
    std::uint8_t DepTransOnayli = 1;
    bool GnlYapKodDestek = false;

private:
    std::vector<std::string> sirketListesi_;
};

/// The balance engine of a standard run, over the run's rows and engines.
class TBakiyeEngine : public TBakiyeBaseEngine {
public:
    /// The run's rows of MRP by MRPAnahtari, the item records and what is on order; none of them is owned.
    void MotorlariAta(const TMRPSatirlari* MRPAgaci, TSipEngine* SipMotoru, TStokCariEngine* StokMotoru);

    TDevirBakiye BakiyeHesapla(bool BakiyeKontrol, const std::string& C, const std::string& S, DateTime X) override;

private:
    const TMRPRec* OncekiGun(const std::string& S, const std::string& C, DateTime X) const;
    bool StokSayilir(bool BakiyeKontrol) const;
    double KalemStogu(const std::string& S, const std::string& C);
    double PlanlamaStogu(const std::string& S, const std::string& C) const;

    const TMRPSatirlari* MRPAgaci_ = nullptr;
    TSipEngine* SipMotoru_ = nullptr;
    TStokCariEngine* StokMotoru_ = nullptr;
};

} // namespace talvoren
