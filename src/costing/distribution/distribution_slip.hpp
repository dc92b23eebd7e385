#pragma once

#include "core/services/numeric_display.hpp"
#include "costing/caller_mode.hpp"
#include "costing/distribution/distribution_groups.hpp"
#include "platform/base/date_time.hpp"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace talvoren {

enum class TDagFisTip : std::uint8_t {
    dftOransal,   ///< Shares by each definition's percentage.
    dftMiktarsal, ///< Shares in proportion to each definition's quantity.
};

/// The distribution voucher of a month: each source account's balance shared out over the targets of its
/// definitions, against their credit accounts, written into the ledger under the voucher number given. The whole
/// voucher is written or none of it.
class TKavXDagFis {
public:
    /// Reads the accounting parameters; the session must be current.
    explicit TKavXDagFis(CallerMode mode);

    DateTime FisTarih; ///< Its month's balances are shared out.
    std::string Fisno;
    std::string BasIslemSiraNo; ///< The definition numbers, when they are digits.
    std::string BitIslemSiraNo;
    std::string BasDagFisNo; ///< The distribution slips; an empty bound is none.
    std::string BitDagFisNo;
    std::string FisAciklama;
    TDagFisTip DagitimTuru = TDagFisTip::dftOransal;
    bool ProjeKoduKontYapilsin = false; ///< Balances and lines by project.

    void Calistir();

private:
    /// What one target and credit account collect, and the text of the last definition that added to it.
    struct Share {
        DistributionDefinition definition;
        double amount = 0;
        std::string text;
    };
    using ShareKey = std::tuple<std::string, std::string, std::string, std::string, std::string, std::string>;

    void checkInputs() const;
    void takeNextLine();
    void distribute();
    std::vector<DistributionDefinition> definitions() const;
    void shareOut(std::span<const DistributionDefinition> rows);
    double balanceOf(const DistributionAccount& source) const;
    void collect(const DistributionDefinition& row, double amount, std::string text);
    void writeVoucher();
    void MuhFisSatiriYaz(const DistributionAccount& account, bool reverse, const std::string& description,
                         double amount);
    void MuhMasBaslikYaz();

    CallerMode mode_;
    SourceParts parts_;
    char voucherNumberLetter_ = 'H'; ///< MUHAPRM.Yedek3's first letter: 'E' when numbers begin with the branch.
    NdsValues decimals_;
    int month_ = 0;
    int SIRA = 1;
    std::map<ShareKey, Share> shares_;
};

} // namespace talvoren
