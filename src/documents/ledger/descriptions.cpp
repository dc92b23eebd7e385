/*
 * Words the text of a ledger record. MuhasebeAciklamasi joins the start of the account's name, a
 * caption, the document number and a suffix for the kind of line; DescriptionService then lets the
 * description port, if there is one, replace that text. The service keeps the header row it has
 * loaded, so one instance serves a whole batch with a single load.
 */
#include "documents/ledger/descriptions.hpp"

#include "core/ports.hpp"
#include "documents/storage/header_rows.hpp"
#include "integration/services/posting_rules.hpp"

namespace talvoren {
namespace {

constexpr int nameWidth = 10;

bool isCollective(const TGnlUst& header) {
    return header.CARI_KODU == "XX" || header.CARI_KODU == sundryAccount;
}

std::string captionOf(const TransferSubject& subject) {
    const auto& document = subject.document;
    // The header's own text comes before the captions by side and document kind. A dispatch note
    // that is being converted is captioned as an invoice.
    if (!subject.header.ACIKLAMA.empty() && subject.Prm.FACIK_KUL.on()) return subject.header.ACIKLAMA.str() + " NO:";
    if (subject.purchaseSide()) return "FT.NIZ NO:";
    const bool staysDispatchNote =
        isDispatchNote(document.kind()) && !document.has(DocumentOption::convertingDispatchNote);
    return staysDispatchNote ? "IRS.N:" : "FT.MIZ NO:";
}

std::string suffixOf(LineKind kind, const TFatuPrm& parameters) {
    switch (kind) {
    case LineKind::discount: return " ISK.";
    case LineKind::vat: return " KDVSI";
    case LineKind::firstExtra: return parameters.FAT_ALTM1_TANIM;
    case LineKind::secondExtra: return parameters.FAT_ALTM2_TANIM;
    case LineKind::specialTax: return faturaSwitch("OZELILETISIMVERGISI") ? " ÖİV" : " ÖTV";
    case LineKind::rounding: return " YUVARL";
    default: return {};
    }
}

/// Gives the name at the front whatever room the description has left.
LedgerDescription withLongerName(const std::string& description, const std::string& name) {
    const int room = LedgerDescription::capacity - textLength(description);
    if (room == 0) return description;
    // The tail starts behind the part of the name already there. A description of 35 characters,
    // 10 of them the name, leaves room for 15: up to 25 of the name and the tail of 25 fill the
    // 50.
    return leftText(name, nameWidth + room) + textFrom(description, std::min(nameWidth, textLength(name)) + 1);
}

/// An invoice that is made from dispatch notes is described like one of the invoice programs, 1 and 2.
std::optional<int> invoiceProgramOf(const TGnlFat& document) {
    constexpr int programsPerPair = 2;
    const int pair = document.has(DocumentOption::convertingDispatchNote) ? 1
                     : document.has(DocumentOption::bulkInvoice)          ? 2
                                                                          : 0;
    // Converting takes programs 3 and 4 to 1 and 2, bulk invoicing 5 and 6. Another result gives
    // no number, and the caller keeps the session's own.
    const int program = session().GetProgramNo() - programsPerPair * pair;
    if (pair == 0 || program < 1 || program > programsPerPair) return std::nullopt;
    return program;
}

} // namespace

LedgerDescription MuhasebeAciklamasi(const TransferSubject& subject, LineKind kind) {
    const auto& document = subject.document;
    if (document.has(DocumentOption::exportClosing) && document.Tip6SatisFaturasiMi())
        return document.work.accountingText;

    auto& name = subject.header.Cari.CARI_ISIM;
    // The name is a reference into the header's card, so the collective name replaces the one
    // there, also for later readers.
    if (isCollective(subject.header)) name = "MUHTELIF MUSTERI";
    const LedgerDescription description = leftText(name, nameWidth) + "." + captionOf(subject) +
                                          BelgeNoDuzenle(subject.header.FATIRS_NO) + suffixOf(kind, subject.Prm);
    return IsSwitchOn("GENEL", "BELGENODUZENLE") ? withLongerName(description, name) : description;
}

std::string DescriptionService::CariSatirAciklamasi(LineKind kind, const std::string& ownDescription) {
    if (!findPort<AccountDescriptionPort>()) return ownDescription;
    // Loaded at the first request and kept: a change to the header after that does not reach the
    // row.
    if (!headerRow_) headerRow_ = TabloYapisiniAl(document_);
    const NPSScope program{session().GetModulNo(), invoiceProgramOf(document_).value_or(session().GetProgramNo())};
    return CariMuhAciklamaAl(static_cast<int>(kind), *headerRow_, ownDescription);
}

std::string ReferansEki(const TGnlKalem& line) {
    return line.rest->referenceCode.empty() ? "" : " R:" + line.rest->referenceCode.str();
}

} // namespace talvoren
