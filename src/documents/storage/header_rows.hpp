#pragma once

#include "documents/model/document.hpp"

// A header and its extra texts, to and from the current row of their tables.

namespace talvoren {

/// `strictKind` is that of BelgeTipiIndeksi. The account cards are left alone.
void readHeaderRow(const TXKavSet& row, TGnlUst& header, bool strictKind);

enum class PaymentDate {
    fromDays, ///< TARIH + ODEMEGUNU.
    stored    ///< The header's own, if it has one.
};
/// Also moves the integration date into the header's SIPARIS_TEST, where its kind keeps it there.
void UstBilgileriniYaz(TXKavSet& row, TGnlUst& header, PaymentDate paymentDate, const TGnlKalemler& lines);

void FatuEkOku(const TXKavSet& row, FatuEkKaydi& texts);
void FatuEkYaz(TXKavSet& row, const FatuEkKaydi& texts, const TGnlUst& header);

/// The header as a new row of its table, for those who read it by column. It is never to be posted.
std::unique_ptr<TXQuery> TabloYapisiniAl(TGnlFat& document);

} // namespace talvoren
