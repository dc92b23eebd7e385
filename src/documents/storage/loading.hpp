#pragma once

#include "documents/model/document.hpp"

namespace talvoren {

struct HeaderLookup {
    bool singleBranchCards = false; ///< Reads the account cards from CASABITTEK.
    bool directTables = false;      ///< Sets the engine's TblKullan.
    bool bySpareLetter = false;     ///< Tells a slip from a transfer of the same code.
};

/// Reads the header with its extra texts and account cards; an empty account is any. When there is no such document
/// the engine is reset. EAbort when its account has no card.
bool UstBilgiOku(TGnlFat& document, DocumentKind kind, const std::string& number, const std::string& account = {},
                 HeaderLookup lookup = {});

/// Replaces the lines by those of the loaded header; the caller takes the snapshot. It reads all or none: when one
/// cannot be read, the collector says why, the list is empty and the answer false.
bool KalemleriOku(TGnlFat& document, bool allBranches = false);

/// Finds the AltCariKodu of a memo order, and its ledger account.
void readMemoAccount(TGnlUst& header, TXQuery& query);

/// The header of a transfer's receiving half; that of any other document as it is.
TGnlUst KarsiUstBilgisi(const TGnlFat& document);

/// The INCKEYNO of the line at `Sira`, or -1. It looks in the branch of the query's DefaultValues, else the engine's.
std::int32_t KalemIncKeyNoBul(const TGnlFat& document, TXQuery& query, DocumentKind kind, std::int32_t Sira, char spare,
                              std::string_view account, std::string_view number);

} // namespace talvoren
