#pragma once

#include "documents/model/document.hpp"
#include "documents/numbering/document_number.hpp"

namespace talvoren {

/// The engine's status code when its stored header is no longer the pending one that it expected.
inline constexpr int noLongerPendingStatus = 999;

enum class HeaderRow : bool { added, stored };

/// Writes a header, which need not be the engine's own, with the engine's extra texts. It works on the engine's Query,
/// whose DefaultValues may name another branch. False, with the reason in the collector, when it fails.
///
/// A new row may get another number, which both headers then take. `ownTransaction` begins a transaction, and leaves
/// its commit to the caller.
bool UstBilgiYaz(TGnlFat& document, TGnlUst& header, TFaturaDocNumber* controller, HeaderRow row,
                 bool ownTransaction = false);

inline bool YeniUstBilgiYaz(TGnlFat& document, TGnlUst& header, TFaturaDocNumber* controller,
                            bool ownTransaction = false) {
    return UstBilgiYaz(document, header, controller, HeaderRow::added, ownTransaction);
}

/// An order of all branches that an object saves at the head office: each row goes to the branch that it names.
bool writesUnderOwnBranch(const TGnlFat& document);

/// With zeros on the left, to the full width of a document number.
inline std::string paddedNumber(std::string_view number) {
    return PadLeft(number, decltype(TGnlUst::FATIRS_NO)::capacity, '0');
}

/// The engine's alternative number if it has one, else the given one.
inline std::string EtkinBelgeNo(const TGnlFat& document, const std::string& number) {
    return document.work.alternativeNumber.empty() ? number : document.work.alternativeNumber.str();
}

} // namespace talvoren
