#pragma once

#include "documents/model/document.hpp"

// A mixed parcel is an item that stands for the items in STOKKOLI. In a document it is a head line, which has the
// count and no amount, and a line for each component.

namespace talvoren {

enum class ParcelMode { update, build };

/// Appends the components of a head line, or works those that it has out anew. It does all or nothing: EAbort, with
/// the reason in the collector. Pass the list's own line, not a copy: its place tells unsaved parcels apart.
void KarmaKoliIsle(TGnlFat& document, const TGnlKalem& head, ParcelMode mode, DocumentKind kind);

/// Deletes the head at the index and its components; nothing for any other line. EAbort when one is refused.
void KarmaKoliSil(TGnlFat& document, int index);

} // namespace talvoren
