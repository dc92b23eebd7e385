#pragma once

#include "documents/flows/flow_transaction.hpp"
#include "documents/model/document.hpp"
#include "documents/numbering/document_number.hpp"

namespace talvoren {

struct KeyChange {
    enum class Of { number, account };

    Of what = Of::number;
    // The new key, with whichever part stays.
    ShortText<15> number;
    ShortText<15> account;

    FlowTransaction transaction = FlowTransaction::own;
    bool EkAlanDegissin = false; ///< The lines of a slip take the account into EKALAN.
    bool TeslimCariDegismesin = false;
    bool BagliCariKodDegissin = false;
    std::string BagliCariKod = {};
};

/// Gives the stored document another number or account, posts it anew and has other rows follow. The engine stays as it
/// was, so read the document again. False when no transaction can be begun; any other failure is raised.
bool KodNumaraDegistir(TGnlFat& document, const KeyChange& change, TFaturaDocNumber* controller);

} // namespace talvoren
