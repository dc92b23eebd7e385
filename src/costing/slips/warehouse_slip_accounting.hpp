#pragma once

#include "core/services/numeric_display.hpp"
#include "costing/caller_mode.hpp"
#include "costing/slips/slip_accounts.hpp"
#include "integration/providers/provider.hpp"

#include <memory>
#include <optional>
#include <string>

namespace talvoren {

/// The accounting of the warehouse slips of a month, or of a day of it: each amount goes to the item's stock account
/// and, with the other sign, to the account that the movement names. A branch's postings carry one key for the
/// period, so that a run again replaces them, and none are left when its slips are gone.
class TKavXAmbMuhFis {
public:
    /// Reads the decimals of the session's program; the session must be current.
    explicit TKavXAmbMuhFis(CallerMode mode);
    ~TKavXAmbMuhFis();

    std::string Ay;  ///< A number, as text; "_" is dropped.
    std::string Yil; ///< A number, as text; ".,_" is dropped.
    int Gun = 0;     ///< 0 for the whole month, else that day of it.
    std::string Aciklama;
    std::string GrupKod1; ///< The lowest stock group code; empty is no bound.
    std::string GrupKod2;
    bool AmbFisNoKirilimliAktar = false; ///< A pair of lines for each slip, else sums for the period.
    bool SubelerDahil = false;           ///< The session's branch and every other active one of the plant.
    THesTipi HesapTipi = THesTipi::hsAlHes;
    std::string FisNoBas; ///< The slip numbers, when not blank.
    std::string FisNoBit;
    StockKindFilter StokTuruFiltresi = StockKindFilter::withoutProduced;

    /// Each branch is whole or not at all. A branch of the by-slip grouping that fails leaves the others to finish,
    /// and the run then fails; a failure of the cumulative grouping stops the run.
    void Calistir();

    /// The period's key for a branch.
    std::string EntegrasyonAnahtari(int branch) const;

private:
    class Branch;

    void setPeriod();
    void checkRights() const;
    void FisBazliAktar(int branch);
    void FisBazliSatirAktar(Branch& lines, TXKavSet& row);
    void KumuleAktar(int branch);
    void KumuleSatirAktar(Branch& lines, TXKavSet& row, int pass);
    SqlText FisNoFiltresi() const;

    CallerMode mode_;
    NdsValues decimals_;
    DateTime BasTarih;
    DateTime BitTarih;
    std::unique_ptr<TBaseARProvider> provider_;
};

} // namespace talvoren
