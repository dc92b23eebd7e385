#pragma once

#include "core/sql/sql_text.hpp"

#include <cstdint>
#include <string_view>

namespace talvoren {

/// The numbers up to 17 are those of the clients' TFaturaTip.
enum class DocumentKind : std::uint8_t {
    salesInvoice = 0,
    purchaseInvoice = 1,
    salesDispatch = 2,
    purchaseDispatch = 3,
    transfer = 4,      ///< Between branches.
    localTransfer = 5, ///< Between the warehouses of one branch.
    purchaseOrder = 6,
    salesOrder = 7,
    receiptSlip = 8, ///< Also the receiving half of a transfer.
    issueSlip = 9,
    billedSalesDispatch = 10, ///< A dispatch note that is kept after it was invoiced whole.
    billedPurchaseDispatch = 11,
    purchaseRequest = 12,
    purchaseOffer = 13,
    salesRequest = 14,
    salesOffer = 15,
    partBilledSalesDispatch = 16, ///< The part of a dispatch note that one invoice took.
    partBilledPurchaseDispatch = 17,
    salesProforma = 18,
    purchaseProforma = 19,
    closedExportDispatch = 20,
};
inline constexpr int documentKindCount = 21;

/// The header's TIPI.
enum class TFaturaTipi : std::uint8_t {
    ft_Bos,
    ft_Kapali, ///< Paid in cash.
    ft_Acik,   ///< On account.
    ft_Muhtelif,
    ft_Iade, ///< A return.
    ft_ZIade,
    ft_Ihracat, ///< An export.
    ft_YurtIci, ///< Of an order or offer: domestic, stored as ft_Acik.
    ft_YurtDisi ///< Of an order or offer: foreign, stored as ft_Ihracat.
};
using enum TFaturaTipi;

// STHAR_GCKOD
inline constexpr char incoming = 'G';
inline constexpr char outgoing = 'C';

/// STHAR_HTUR of a line that carries a price and no quantity.
inline constexpr char priceOnlyMovement = 'E';
/// STHAR_HTUR of an order's or offer's line that has been closed.
inline constexpr char closedMovement = 'K';
/// C_YEDEK6 of an export's line.
inline constexpr char exportLetter = 'I';

/// The header's YEDEK and the lines' C_YEDEK6, which part kinds that share a code.
namespace spareLetter {
inline constexpr char none = '\0';
inline constexpr char transfer = ' ';
inline constexpr char localTransfer = 'D';
inline constexpr char slip = 'X';
inline constexpr char priceOnly = 'M';
inline constexpr char memoOrder = 'S';  ///< An order that is posted to a sub-account.
inline constexpr char ownAccount = 'F'; ///< Purchased goods that are posted to the header's goodsAccount.

constexpr bool isSet(char letter) {
    return static_cast<unsigned char>(letter) > ' ';
}
} // namespace spareLetter

/// The header's EXPORTTYPE.
namespace exportType {
inline constexpr std::uint8_t registered = 5; ///< Sold at home to an exporter.
inline constexpr std::uint8_t deferred = 8;

/// Its taxes are computed, although they are not collected.
constexpr bool showsTaxes(std::uint8_t type) {
    return type == registered || type == deferred;
}
} // namespace exportType

/// The TABLOTIPI of KALEMDETAY.
enum class LineTable : std::int16_t { none, movements, orders, offers, proformas };
/// A view shows the rows of the session's branch; the direct table shows all.
enum class TableAccess : bool { view, direct };

struct KindProperties {
    char code;         ///< FTIRSIP
    char direction;    ///< STHAR_GCKOD
    char lineClass;    ///< STHAR_BGTIP
    char movementType; ///< The default of STHAR_HTUR.
    bool salesSide;
    LineTable tables;
    /// Some kinds reach into other branches, and always name the direct table.
    TableAccess headers = TableAccess::view;
    TableAccess lines = TableAccess::view;
};

const KindProperties& propertiesOf(DocumentKind kind);
inline char codeOf(DocumentKind kind) {
    return propertiesOf(kind).code;
}
inline char directionOf(DocumentKind kind) {
    return propertiesOf(kind).direction;
}
SqlText headerTable(DocumentKind kind, TableAccess access = TableAccess::view);
SqlText lineTable(DocumentKind kind, TableAccess access = TableAccess::view);
std::string_view lineSequence(DocumentKind kind);

constexpr bool isAnyOf(DocumentKind kind, std::same_as<DocumentKind> auto... kinds) {
    return ((kind == kinds) || ...);
}
constexpr bool isInvoice(DocumentKind kind) {
    return isAnyOf(kind, DocumentKind::salesInvoice, DocumentKind::purchaseInvoice);
}
/// One that is not billed yet.
constexpr bool isDispatchNote(DocumentKind kind) {
    return isAnyOf(kind, DocumentKind::salesDispatch, DocumentKind::purchaseDispatch);
}
constexpr bool isBilledDispatchNote(DocumentKind kind) {
    using enum DocumentKind;
    return isAnyOf(kind, billedSalesDispatch, billedPurchaseDispatch, partBilledSalesDispatch,
                   partBilledPurchaseDispatch);
}
constexpr bool isTransfer(DocumentKind kind) {
    return isAnyOf(kind, DocumentKind::transfer, DocumentKind::localTransfer);
}
constexpr bool isWarehouseSlip(DocumentKind kind) {
    return isAnyOf(kind, DocumentKind::receiptSlip, DocumentKind::issueSlip);
}
constexpr bool isProforma(DocumentKind kind) {
    return isAnyOf(kind, DocumentKind::salesProforma, DocumentKind::purchaseProforma);
}
constexpr bool SiparisMi(DocumentKind kind) {
    return isAnyOf(kind, DocumentKind::purchaseOrder, DocumentKind::salesOrder);
}
/// A request or an offer.
constexpr bool TeklifMi(DocumentKind kind) {
    return kind >= DocumentKind::purchaseRequest && kind <= DocumentKind::salesOffer;
}
constexpr bool isOrderOrOffer(DocumentKind kind) {
    return SiparisMi(kind) || TeklifMi(kind);
}
constexpr bool DepoBelgesiMi(DocumentKind kind) {
    return isTransfer(kind) || isWarehouseSlip(kind);
}
/// An invoice, dispatch note, order, request or offer.
constexpr bool isTradeDocument(DocumentKind kind) {
    return isInvoice(kind) || isDispatchNote(kind) || isOrderOrOffer(kind);
}
/// Other documents are made from it.
constexpr bool KaynakBelgeTuruMu(DocumentKind kind) {
    return SiparisMi(kind) || isAnyOf(kind, DocumentKind::purchaseOffer, DocumentKind::salesOffer);
}
/// By the kind, which is not always the side that its stock direction suggests.
inline bool SatisBelgesiMi(DocumentKind kind) {
    return propertiesOf(kind).salesSide;
}

// What the dispatch notes of an invoice's or dispatch note's side become when they are billed.
DocumentKind billedKindOf(DocumentKind kind);
DocumentKind partBilledKindOf(DocumentKind kind);

constexpr bool isReturn(TFaturaTipi type) {
    return type == ft_Iade || type == ft_ZIade;
}
constexpr bool isExport(TFaturaTipi type) {
    return type == ft_Ihracat || type == ft_YurtDisi;
}
/// What the column TIPI holds for it.
constexpr TFaturaTipi storedType(TFaturaTipi type) {
    return type == ft_YurtIci ? ft_Acik : type == ft_YurtDisi ? ft_Ihracat : type;
}

/// The kind of a client's TFaturaTip; the sales invoice for any other number.
DocumentKind FaturaTipiDonustur(int clientKind);
/// The kind of a stored code; the sales invoice when there is none. `strict` admits a slip only with its own letter.
DocumentKind BelgeTipiIndeksi(char code, char spare, bool strict);
/// STHAR_HTUR of a document's lines.
char HareketTuru(DocumentKind kind, TFaturaTipi TIPI, char AMBHARTUR);
LineTable KalemDetayTabloTipi(char code);

/// '1' for an order, '2' a dispatch note, '3' an invoice, '4' a request or offer; else 0.
char BelgeYeriKodu(DocumentKind kind);
/// Whether a condition that names this BelgeYeriKodu applies to the kind.
bool KosulTipiBelgeUyar(DocumentKind kind, char place);

} // namespace talvoren
