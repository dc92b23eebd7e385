#pragma once

#include "documents/model/document.hpp"

// Rows of other tables that point to a document, and are let go when it is deleted. A failing statement is told to the
// collector and raised.

namespace talvoren {

/// The lines of the loading that the document has dispatched are open again.
void SevkPlaniBayraginiSifirla(TGnlFat& document);
/// The dispatch notes that an export dispatch note has gathered become sales dispatch notes again.
void ToplananIrsaliyeleriGeriAl(TGnlFat& document);
/// Asks before a purchase order goes that the latest requirements run has counted on. False for a no.
bool MrpSiparisLogKontrol(TGnlFat& document);
/// Only some databases have the table FIYFARKMAS.
bool FiyatFarkiTablosuVarMi(TGnlFat& document);

/// Frees the dispatch notes, sales orders, maintenance issues and weighings that name the document.
void releaseReferences(TGnlFat& document);

} // namespace talvoren
