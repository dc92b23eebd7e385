#pragma once

#include "core/services/numeric_display.hpp"
#include "costing/caller_mode.hpp"
#include "costing/slips/slip_accounts.hpp"
#include "integration/records/staging_record.hpp"

#include <string>

namespace talvoren {

class TBaseARProvider;
class TXKavSet;

enum class TMuhasebelesTipi : std::uint8_t {
    mhDetayli, ///< Grouped and described by slip.
    mhKumule,  ///< Summed over the slips.
};

/// The accounting of a month's warehouse transfers between branches: each group's entries on the item's entry
/// account and its exits on its exit account, and for each branch a line on the transfer-difference account for what
/// they leave over. The month's postings carry one key, so that a run again replaces them; it is whole or not at all.
class TKavXDepTransMuh {
public:
    /// Reads the decimals of the session's program; the session must be current.
    explicit TKavXDepTransMuh(CallerMode mode);

    std::string YilKodu; ///< A number, as text.
    std::string AyKodu;
    bool MuhtelifTipHarDahEt = false; ///< Movements of the miscellaneous kind too.
    bool EntBilMerkezdeOlus = false;  ///< Every line at the head office, with one difference line for all.
    std::string FarkTransferMuhKodu;
    THesTipi GirisHesapTipi = THesTipi::hsAlHes;
    THesTipi CikisHesapTipi = THesTipi::hsAlHes;
    TMuhasebelesTipi MuhTipi = TMuhasebelesTipi::mhDetayli;
    StockKindFilter StokTuruFiltresi = StockKindFilter::withoutProduced;

    void Calistir();

    /// The month's key.
    std::string EntegrasyonAnahtari() const;

private:
    class Month;

    SqlText transfers(int year, int month) const;

    CallerMode mode_;
    NdsValues decimals_;
};

} // namespace talvoren
