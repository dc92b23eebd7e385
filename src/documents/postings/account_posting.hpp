#pragma once

#include "documents/model/document.hpp"

namespace talvoren {

struct AccountPosting {
    std::string key;               ///< The integration reference key.
    std::string linkedDocument;    ///< The number of the dispatch note that the description names.
    std::string account;           ///< In place of the header's.
    bool vatShare = false;         ///< The total is the VAT, which is posted apart.
    bool taxBase = false;          ///< With vatShare: the special consumption tax bears VAT too.
    bool writeInstalments = false; ///< Each movement of a split also writes its row of FATUVADE.
};

/// Posts the GENELTOPLAM of `header`, which may be a changed copy of the document's, to the current account: in one
/// movement, or split by instalment, due date or project. The movements of a split always add up to the whole.
/// False, with the error in the collector, when the database refuses one.
bool CariHareketleriniYaz(TGnlFat& document, const TGnlUst& header, const AccountPosting& posting);

} // namespace talvoren
