#pragma once

#include "core/data/query.hpp"
#include "documents/model/kinds.hpp"

// TBLFATUNO: the number that was last used, for each branch, kind and series. The branch is that of the query's
// DefaultValues, else the session's.

namespace talvoren {

struct NumberSeries {
    char letter = ' ';
    bool used = false; ///< FATURADA_SERI_VARMI. Even so, only 'A' to 'Z' name a series.
};

enum class WantedNumber : bool { last, next };

/// A series without a row begins at its letter and 14 zeros.
std::string SonBelgeNoGetir(TXQuery& query, NumberSeries series, DocumentKind kind, WantedNumber wanted);
/// False when the database refused it.
bool SonBelgeNoKaydet(TXQuery& query, NumberSeries series, DocumentKind kind, std::string_view number);
/// The same on a side connection, so that on a server the document's transaction does not hold the row.
bool SonBelgeNoKaydetAyriBaglanti(NumberSeries series, DocumentKind kind, std::string_view number);

} // namespace talvoren
