#pragma once

#include "finance/cheques/keys.hpp"
#include "finance/cheques/slip.hpp"

namespace talvoren {

/// The switches of one kind of paper.
struct SlipParameters {
    bool localCurrencyOnly = false;
    bool drawnOnAccount = false;   ///< The giver of an own paper is the account that it is drawn on.
    bool banksAreAccounts = false; ///< Collection and collateral go to a current or bank account, not a ledger account.
    bool ledgerByPaper = false;    ///< Ledger lines for each paper, not for the slip.
    bool movementsByPaper = false; ///< Likewise account and bank movements.
    bool partsAreCredited = false; ///< A partial collection has an account movement.
};

SlipParameters ParametreOku(TMerkez& owner, const PaperKind& kind);

enum class Receiver { currentAccount, bankAccount, ledgerAccount };

/// A failure that has no code of its own.
inline constexpr ErrorCode uncodedFailure{-1};

/// One call of EvraklariKaydet, as its steps see it.
struct SlipSave {
    TCekSenetAna& slip;
    const PaperKind& kind;
    const SlipSide& side;
    TCekSenetEvrakKaydetmeTipi KaydetmeTipi;
    std::span<const Ref<TCekSenet>> documents;
    SlipParameters parameters;

    const Paper& first() const { return documents.front()->paper; }
    bool partial() const { return KaydetmeTipi == TCekSenetEvrakKaydetmeTipi::ektParcaliTahsilat; }
    /// SC_YERI of the papers afterwards.
    std::string_view place() const;
    /// What kind of account the giver or receiver is.
    Receiver AliciTuru() const;

    /// Runs a statement, and reports its failure as the slip's error. True on a row.
    bool run(TXQuery& query, SqlText statement, ErrorCode code, std::string_view failure) const;
};

/// Checks, writes and posts the slip, within the caller's transaction.
void saveSlip(const SlipSave& save);

} // namespace talvoren
