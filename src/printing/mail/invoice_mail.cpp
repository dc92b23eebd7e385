/*
 * Chooses who receives a document's print, change or deletion mail and builds its subject line.
 * FaturaMailAlicilariOku settles the notice kind first and reads the addresses with it: a change
 * or deletion takes the users' record, a warehouse transfer the customer behind the receiving
 * warehouse, and other documents the list from FaturaMailListesi. Where a single record is filled
 * the list stays empty, and the other way round.
 */
#include "printing/mail/invoice_mail.hpp"

#include "core/data/query.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "core/sql/value_text.hpp"
#include "documents/notices/notices.hpp"
#include "platform/base/text.hpp"

#include <array>

namespace talvoren {
namespace {

constexpr int changedMark = 1729;
constexpr int deletedMark = 1922;
constexpr int receiptNotice = 15;
constexpr int noNotice = -1;
constexpr int warehouseTransfer = 5;
constexpr std::string_view letterColumn = "IslemTipi";

/// The customers' notice kind of each document kind's print mail: invoices 2, dispatch notes 1, warehouse slips 15,
/// orders 0, requests 13, offers 14. A transfer between warehouses is the receiving warehouse's.
constexpr std::array<int, 16> customersNotice{2,        2,        1,        1,        15, noNotice, 0,  0,
                                              noNotice, noNotice, noNotice, noNotice, 13, 14,       13, 14};

// The range test comes before the cast, so a kind below 0 or above 15 gives noNotice instead of
// reading outside the table.
int customersNoticeOf(int kind) {
    return kind >= 0 && kind < std::ssize(customersNotice) ? customersNotice[static_cast<std::size_t>(kind)] : noNotice;
}

} // namespace

FaturaMailAlicilari FaturaMailAlicilariOku(const TGnlFat& document, NoticeOperation notice, const TGnlKalem* line) {
    const auto kind = static_cast<int>(document.Ust.Tip);
    if (notice != NoticeOperation::saved) {
        const int users = userNoticeKind(document.Ust.Tip, notice);
        return {.BildirimTuru = users, .MailListe = KulEMailOku(users), .MailListesi = {}};
    }
    // Must come before the table lookup: kind 5 holds noNotice there and would end up with no
    // recipient.
    if (kind == warehouseTransfer)
        return {.BildirimTuru = receiptNotice, .MailListe = DepoCariMailBilgisi(line), .MailListesi = {}};
    const int customers = customersNoticeOf(kind);
    // Kind 8, for example, returns the struct's defaults: BildirimTuru 16, an empty record and an
    // empty list.
    if (customers == noNotice) return {};
    return {.BildirimTuru = customers, .MailListe = {}, .MailListesi = FaturaMailListesi(document, customers)};
}

std::vector<TMailList> FaturaMailListesi(const TGnlFat& document, int BildirimTuru) {
    const auto& header = document.Ust;
    auto list = CariEmailListesi(header.CARI_KODU, BildirimTuru, letterColumn).value_or(std::vector<TMailList>{});
    if (IsSwitchOn("EPOSTA", "TESLIMCARI") && !isBlank(header.CARI_KOD2.str()))
        list.push_back(CariEmailOku(header.CARI_KOD2, BildirimTuru, letterColumn));
    return list;
}

// A null line is accepted, but a given line must have its rest set, because the warehouse number
// is read through it.
TMailList DepoCariMailBilgisi(const TGnlKalem* line) {
    if (!line) return {};
    TXQuery query;
    if (!query.OpenSQL(sql("SELECT CARI_KODU FROM STOKDP WHERE DEPO_KODU={}", line->rest->receivingWarehouse)))
        return {};
    return CariEmailOku(query["CARI_KODU"].AsString(), receiptNotice, letterColumn);
}

std::string FaturaMailKonusu(const TGnlFat& document, NoticeOperation notice) {
    auto subject = documentName(document.Ust.Tip);
    if (IsSwitchOn("EPOSTA", "KONUDACARIBASILSIN")) subject += " / " + document.Ust.Cari.CARI_ISIM.str();
    // A saved document gets no mark. RemoveText takes the "&" out of the deletion text before it
    // goes between the brackets.
    if (notice == NoticeOperation::changed)
        subject += " [" + ModuleMessageText(changedMark, invoiceModule) + "]";
    else if (notice == NoticeOperation::deleted)
        subject += " [" + RemoveText("&", ModuleMessageText(deletedMark, invoiceModule)) + "]";
    return subject;
}

} // namespace talvoren
