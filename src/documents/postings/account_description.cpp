/*
 * Builds the text of a document's movement on the current account. movementDescription first
 * settles the two cases with a fixed text, then joins a subject and, in brackets, the codes of the
 * header. The subject comes from a chain of tests in which the first match wins. isVatOnly and
 * TutarliCariHareketMi are shared with the posting code, so text and due date rest on the same
 * test.
 */
#include "documents/postings/account_description.hpp"

#include "core/sql/value_text.hpp"

namespace talvoren {
namespace {

using enum DocumentKind;

enum Message {
    vatOnly = 507,
    returned = 3093,
    customersOrder = 3094,
    ourInvoice = 3095,
    ourOrder = 3096,
    theirInvoice = 3097,
    ourInvoiceForNote = 3098,
    theirInvoiceForNote = 3099,
    theirDispatchNote = 3100,
    ourDispatchNote = 3101,
    specialTaxOnly = 3102,
    warehouseDocument = 3103,
};

// The comparison is exact, without a tolerance. A total of 0 also matches a part of 0, provided
// such a total is posted at all.
bool totalIs(double part, const TGnlFat& document, const TGnlUst& header) {
    return header.GENELTOPLAM == part && !document.work.paidInPoints && TutarliCariHareketMi(header);
}

std::string nameOfDocument(const TGnlUst& header, const std::string& linkedDocument) {
    const bool sold = directionOf(header.Tip) == outgoing;
    const auto prefix = isReturn(header.TIPI) ? documentMessage(returned) + " " : "";
    const auto invoice = sold ? ourInvoice : theirInvoice;

    if (linkedDocument.empty())
        return prefix + documentMessage(header.Tip == salesOrder      ? customersOrder
                                        : header.Tip == purchaseOrder ? ourOrder
                                                                      : invoice);
    // This switch drops the prefix for returns as well as the linked number.
    if (faturaSwitch("CAHARACIKLAMA")) return documentMessage(invoice);
    return prefix + documentMessage(sold ? ourInvoiceForNote : theirInvoiceForNote) + " " + linkedDocument;
}

std::string subject(const TGnlFat& document, const TGnlUst& header, const std::string& linkedDocument) {
    // The VAT test must stay ahead of the special tax test: where both equal the total, the text
    // is that for VAT.
    if (isVatOnly(document, header)) return documentMessage(vatOnly);
    if (totalIs(header.specialConsumptionTax, document, header)) return documentMessage(specialTaxOnly);
    if (document.Prm.FACIK_KUL.on() && !header.ACIKLAMA.empty()) return header.ACIKLAMA;
    if (isDispatchNote(header.Tip) && !document.has(DocumentOption::convertingDispatchNote))
        return documentMessage(header.Tip == salesDispatch ? ourDispatchNote : theirDispatchNote);
    return nameOfDocument(header, linkedDocument);
}

std::string codesOf(const TGnlFat& document, const TGnlUst& header) {
    constexpr int longest = 10;
    std::string codes;
    for (const char code : {header.KOD1, header.KOD2})
        if (spareLetter::isSet(code)) codes += textOfLetter(code);
    // The cut comes before the discount rate is added, so the rate is never shortened and the
    // result can exceed ten characters.
    codes = leftText(codes + trim(header.KOSULKODU), longest);
    if (document.Prm.CARIYE_ISK_YAZILSIN.on() && header.GenIskOran[1] != 0)
        codes += " " + FormatNumber(document.Nds[TNDSTip::ndsOran], true, header.GenIskOran[1]);
    // Without codes the text starts with the blank set before the rate, which this removes.
    return trim(codes);
}

} // namespace

std::string movementDescription(const TGnlFat& document, const TGnlUst& header, const std::string& linkedDocument) {
    if (IrsaliyeParametresiAcikMi(document.Prm, header.Tip)) return header.Cari.CARI_ISIM;
    if (DepoBelgesiMi(header.Tip)) return documentMessage(warehouseDocument);
    const auto codes = codesOf(document, header);
    return subject(document, header, linkedDocument) + (codes.empty() ? "" : " (" + codes + ")");
}

bool TutarliCariHareketMi(const TGnlUst& header) {
    return header.GENELTOPLAM != 0 || !faturaSwitch("TUTARSIZCAHAR");
}

bool isVatOnly(const TGnlFat& document, const TGnlUst& header) {
    return totalIs(header.KDV, document, header);
}

} // namespace talvoren
