/*
 * Answers questions about a document kind from two constant tables. The kind's number picks a row
 * of the first, and that row's LineTable picks the names of the views, tables and sequence from
 * the second. In the other direction, stored codes and client numbers are turned back into kinds,
 * with the sales invoice as the fallback. Nothing here changes state, so the functions can be
 * called in any order.
 */
#include "documents/model/kinds.hpp"

#include "documents/model/switches.hpp"
#include "platform/base/checked.hpp"

#include <algorithm>

namespace talvoren {
namespace {

using enum LineTable;
using enum TableAccess;
constexpr bool sales = true;
constexpr bool purchase = false;

// Indexed by the number of the DocumentKind, so the rows must keep the order of the enum. Codes
// may repeat: '8' stands for both transfers and the issue slip, which only the spare letter tells
// apart. Rows that end early leave both accesses at view.
constexpr std::array<KindProperties, documentKindCount> kinds{{
    {'1', outgoing, 'F', 'J', sales, movements},                    // salesInvoice
    {'2', incoming, 'F', 'J', purchase, movements},                 // purchaseInvoice
    {'3', outgoing, 'I', 'H', sales, movements},                    // salesDispatch
    {'4', incoming, 'I', 'H', purchase, movements},                 // purchaseDispatch
    {'8', outgoing, 'I', 'B', sales, movements, direct, direct},    // transfer
    {'8', outgoing, 'I', 'B', sales, movements, view, direct},      // localTransfer
    {'7', incoming, 'I', 'H', purchase, orders},                    // purchaseOrder
    {'6', outgoing, 'I', 'H', sales, orders},                       // salesOrder
    {'9', incoming, 'I', 'H', purchase, movements, direct, direct}, // receiptSlip
    {'8', outgoing, 'I', 'H', sales, movements, direct, view},      // issueSlip
    {'A', outgoing, 'I', 'N', sales, movements},                    // billedSalesDispatch
    {'B', incoming, 'I', 'N', sales, movements},                    // billedPurchaseDispatch
    {'C', incoming, 'I', 'H', purchase, offers},                    // purchaseRequest
    {'D', incoming, 'I', 'H', purchase, offers},                    // purchaseOffer
    {'G', outgoing, 'I', 'H', sales, offers},                       // salesRequest
    {'H', outgoing, 'I', 'H', sales, offers},                       // salesOffer
    {'E', outgoing, 'I', 'N', sales, movements},                    // partBilledSalesDispatch
    {'F', incoming, 'I', 'N', sales, movements},                    // partBilledPurchaseDispatch
    {'P', outgoing, 'I', 'H', sales, proformas},                    // salesProforma
    {'R', incoming, 'I', 'H', sales, proformas},                    // purchaseProforma
    {'Z', outgoing, 'I', 'H', sales, movements},                    // closedExportDispatch
}};

struct TableNames {
    std::string_view headerView;
    std::string_view headerTable;
    std::string_view lineView;
    std::string_view lineTable;
    std::string_view sequence;
};

/// In the order of LineTable.
constexpr std::array<TableNames, 4> tableNames{{
    {"FatuIrs", "TblFatuIrs", "StHar", "TblStHar", "STHAR_SEQ"},
    {"SipaMas", "TblSipaMas", "SipaTra", "TblSipaTra", "SIPATRA_SEQ"},
    {"TeklifMas", "TblTeklifMas", "TeklifTra", "TblTeklifTra", "TBLTEKLIFTRA_SEQ"},
    {"ProformaMas", "TblProformaMas", "ProformaTra", "TblProformaTra", "PROFORMATRA_SEQ"},
}};

const TableNames& namesOf(DocumentKind kind) {
    // LineTable starts with none at 0, which has no names here: orders is 2 and takes index 1, the
    // SipaMas row. A kind whose tables were none would give -1.
    return itemAt(tableNames, static_cast<int>(propertiesOf(kind).tables) - 1);
}

// Decides between kinds that share a code. With '8', 'X' leads to the issue slip, 'D' to the local
// transfer and any other letter to the transfer.
bool admits(char spare, DocumentKind kind, bool strict) {
    if (isWarehouseSlip(kind)) return spare == spareLetter::slip || !strict;
    if (spare == spareLetter::slip) return false;
    return (spare == spareLetter::localTransfer) == (kind == DocumentKind::localTransfer);
}

/// 0 for a type that leaves the kind's own.
char movementOfType(TFaturaTipi type) {
    switch (type) {
    case ft_Kapali: return 'I';
    case ft_Muhtelif: return 'K';
    case ft_Iade: return 'L';
    case ft_ZIade: return 'M';
    case ft_YurtIci:
    case ft_YurtDisi: return 'H';
    default: return '\0';
    }
}

} // namespace

const KindProperties& propertiesOf(DocumentKind kind) {
    return itemAt(kinds, static_cast<int>(kind));
}

SqlText headerTable(DocumentKind kind, TableAccess access) {
    const auto& names = namesOf(kind);
    // The caller can widen the access but not narrow it: a transfer gets TblFatuIrs even when view
    // is asked for. Headers and lines are decided apart, so an issue slip by default pairs
    // TblFatuIrs with the view StHar.
    return sqlName(access == direct || propertiesOf(kind).headers == direct ? names.headerTable : names.headerView);
}

SqlText lineTable(DocumentKind kind, TableAccess access) {
    const auto& names = namesOf(kind);
    return sqlName(access == direct || propertiesOf(kind).lines == direct ? names.lineTable : names.lineView);
}

std::string_view lineSequence(DocumentKind kind) {
    return namesOf(kind).sequence;
}

DocumentKind billedKindOf(DocumentKind kind) {
    // The direction decides, not salesSide, which is true for both billed kinds.
    return directionOf(kind) == outgoing ? DocumentKind::billedSalesDispatch : DocumentKind::billedPurchaseDispatch;
}

DocumentKind partBilledKindOf(DocumentKind kind) {
    return directionOf(kind) == outgoing ? DocumentKind::partBilledSalesDispatch
                                         : DocumentKind::partBilledPurchaseDispatch;
}

DocumentKind FaturaTipiDonustur(int clientKind) {
    // Kinds 18 to 20 exist in the enum but are not client numbers, so they too become the sales
    // invoice.
    const bool known = clientKind >= 0 && clientKind <= static_cast<int>(DocumentKind::partBilledPurchaseDispatch);
    return known ? static_cast<DocumentKind>(clientKind) : DocumentKind::salesInvoice;
}

DocumentKind BelgeTipiIndeksi(char code, char spare, bool strict) {
    for (int number = 0; number < documentKindCount; ++number) {
        const auto kind = static_cast<DocumentKind>(number);
        // The first match in enum order wins. Code '9' with a blank letter gives the receipt slip
        // when not strict; when strict nothing matches, and the sales invoice is returned.
        if (codeOf(kind) == code && admits(spare, kind, strict)) return kind;
    }
    return DocumentKind::salesInvoice;
}

char HareketTuru(DocumentKind kind, TFaturaTipi TIPI, char AMBHARTUR) {
    if (DepoBelgesiMi(kind)) return AMBHARTUR;
    // An invoice always follows its type, a dispatch note only as a return and with the switch on.
    // A sales dispatch of type ft_Iade thus gets 'L' with IADETIPI and its own 'H' without.
    const bool followsType = isInvoice(kind) || (isDispatchNote(kind) && isReturn(TIPI) && faturaSwitch("IADETIPI"));
    const char ofType = followsType ? movementOfType(TIPI) : '\0';
    return ofType != '\0' ? ofType : propertiesOf(kind).movementType;
}

LineTable KalemDetayTabloTipi(char code) {
    // Taking the first row is enough while kinds that share a code also share their tables, as the
    // three with '8' do.
    const auto found = std::ranges::find(kinds, code, &KindProperties::code);
    return found == kinds.end() ? none : found->tables;
}

char BelgeYeriKodu(DocumentKind kind) {
    if (SiparisMi(kind)) return '1';
    // Billed dispatch notes are not matched here and end at 0, as do proformas and warehouse
    // documents.
    if (isDispatchNote(kind)) return '2';
    if (isInvoice(kind)) return '3';
    return TeklifMi(kind) ? '4' : '\0';
}

bool KosulTipiBelgeUyar(DocumentKind kind, char place) {
    // Without the first test, an empty place would match the kinds that have no code, since both
    // are 0.
    return place != '\0' && place == BelgeYeriKodu(kind);
}

} // namespace talvoren
