#pragma once

#include "documents/model/document.hpp"

// Small questions that saving, validating and deleting ask about a document.

namespace talvoren {

/// Its lines are in one currency, but not all of them.
bool KarisikDovizliMi(const TGnlFat& document);
/// A stored order of all branches that is not the session's to change.
bool TumSubeSiparisiMi(const TGnlFat& document);
/// "Number of linked documents", though it answers yes or no: offers were made from the request, or their count could
/// not be read. An empty code and the key -1 are any line.
bool BagliBelgeSayisi(const TGnlFat& document, TXQuery& query, std::string_view stockCode = {},
                      std::int32_t lineKey = -1);
/// The order is being loaded for shipment.
bool SevkiyatVarMi(TXQuery& query, std::string_view orderNumber);

/// What its lines cost in points, or else what they earn.
double PuanToplami(const TGnlFat& document, bool paidInPoints);
/// Its VAT is posted to an account of its own.
bool postsVatApart(const TGnlFat& document, const TGnlUst& header);
/// That account; empty for any other document.
std::string CariHesapKoduGetir(const TGnlFat& document, const TGnlUst& header);
inline std::string CariHesapKoduGetir(const TGnlFat& document) {
    return CariHesapKoduGetir(document, document.Ust);
}

/// The branch keeps local warehouses.
bool LocalDepoMu(TXQuery& query, int branch);
/// The second special code stands for payment in points.
bool Ozelkod2PuanMi(TXQuery& query, char code);
/// The lines of a sales order, request or offer carry product configurations.
bool KonfigurasyonParametreleriOku(DocumentKind kind);

} // namespace talvoren
