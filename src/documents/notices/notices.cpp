/*
 * Tells accounts and users of saved, changed and deleted documents, by e-mail through the printing
 * port and by SMS through the messaging port. KaydetBildirimGonder leads into BildirimGonder,
 * which sends the mail before the SMS. The mail goes to a line's receiving warehouse or leaves its
 * recipients to the port, while the SMS list follows from the document's kind and the operation.
 */
#include "documents/notices/notices.hpp"

#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/value_text.hpp"
#include "documents/storage/loading.hpp"
#include "platform/base/date_text.hpp"

#include <fmt/core.h>

#include <set>

namespace talvoren {
namespace {

using enum DocumentKind;

// The words of a notice, in their order.
constexpr int openingMessage = 3123;
constexpr int afterNumberMessage = 3120;
constexpr int afterDateMessage = 3118;
constexpr int changedMessage = 1729;
constexpr int deletedMessage = 1922;
constexpr int afterKindMessage = 3119;
constexpr int totalMessage = 3121;
constexpr int dueDateMessage = 3122;

/// What an account can ask to be told of.
enum AccountNotice {
    // These numbers go to CariEmailOku and those of UserNotice to KulEMailOku. The two series
    // overlap: 14 is an offer for an account but a deleted request for a user.
    ofOrders = 0,
    ofDispatchNotes = 1,
    ofInvoices = 2,
    ofRequests = 13,
    ofOffers = 14,
    ofReceipts = 15
};
/// What users can, besides the operations themselves.
enum UserNotice { ofDeletedRequests = 14, ofDeletedOffers = 15 };

bool isRequest(DocumentKind kind) {
    return isAnyOf(kind, purchaseRequest, salesRequest);
}

std::optional<AccountNotice> accountNoticeOf(DocumentKind kind) {
    if (isInvoice(kind)) return ofInvoices;
    if (isDispatchNote(kind)) return ofDispatchNotes;
    if (SiparisMi(kind)) return ofOrders;
    if (TeklifMi(kind)) return isRequest(kind) ? ofRequests : ofOffers;
    return std::nullopt;
}

// The operation's own value serves as the notice number, so a changed offer gives 2; only deleted
// requests and offers leave that scheme, with 14 and 15 in place of 7.
int userNoticeOf(DocumentKind kind, NoticeOperation operation) {
    if (operation != NoticeOperation::deleted || !TeklifMi(kind)) return static_cast<int>(operation);
    return isRequest(kind) ? ofDeletedRequests : ofDeletedOffers;
}

MailList smsListOf(const TGnlUst& header, NoticeOperation operation) {
    if (operation == NoticeOperation::saved) {
        const auto notice = accountNoticeOf(header.Tip);
        // A kind without an account notice yields an empty list, and SmsBildirimi then sends
        // nothing.
        return notice ? port<MessagingPort>().CariEmailOku(header.CARI_KODU, *notice, "SMSIslemTipi") : MailList{};
    }
    auto list = port<MessagingPort>().KulEMailOku(userNoticeOf(header.Tip, operation));
    list.originator = session().KullaniciAdi;
    return list;
}

MailList mailListOfWarehouse(TXQuery& query, int warehouse) {
    if (!query.OpenSQL(sql("SELECT CARI_KODU FROM STOKDP WHERE DEPO_KODU={}", warehouse))) return {};
    return port<MessagingPort>().CariEmailOku(query["CARI_KODU"].AsString(), ofReceipts, "IslemTipi");
}

std::string nameOf(DocumentKind kind) {
    // Indexed by the kind's number, so the order must follow DocumentKind. Offers past the table
    // are counted from purchaseRequest, which reads message 7 of the offer module, its successor
    // 8; other kinds there have no name.
    constexpr std::array names{18, 20, 22, 24, 34, 1582, 32, 30, 36, 50};
    constexpr int firstOfferName = 7;
    const auto number = static_cast<int>(kind);
    if (number < std::ssize(names)) return documentMessage(itemAt(names, number));
    if (!TeklifMi(kind)) return {};
    return ModuleMessageText(firstOfferName + number - static_cast<int>(purchaseRequest), offerModule);
}

std::string markOf(NoticeOperation operation) {
    if (operation == NoticeOperation::saved) return {};
    return " [" + documentMessage(operation == NoticeOperation::changed ? changedMessage : deletedMessage) + "]";
}

} // namespace

void BildirimGonder(TGnlFat& document, const TGnlKalem* line, NoticeOperation operation) {
    if (session().EPostaVar) EPostaBildirimi(document, line, operation);
    SmsBildirimi(document, operation);
}

void KaydetBildirimGonder(TGnlFat& document) {
    if (document.kind() != localTransfer) return BildirimGonder(document, nullptr, NoticeOperation::saved);
    // Lines of one item bound for warehouses 1, 1 and 2 make two rounds, since emplace refuses a
    // pair already told. A transfer without lines sends nothing.
    std::set<std::pair<std::string, int>> told;
    for (const auto& line : document.Kalemler.Liste)
        if (told.emplace(line.rest->Stok_Kodu, line.rest->receivingWarehouse).second)
            BildirimGonder(document, &line, NoticeOperation::saved);
}

void EPostaBildirimi(TGnlFat& document, const TGnlKalem* line, NoticeOperation operation) {
    // Without a line the notice covers the whole document, so its lines are read first if the list
    // is still empty; this can fill the caller's document.
    if (!line && document.Kalemler.Liste.empty()) KalemleriOku(document);
    const auto list = line ? mailListOfWarehouse(document.Query2, line->rest->receivingWarehouse) : MailList{};
    port<DocumentPrintingPort>().Bas(document, operation, line, line ? &list : nullptr);
}

void SmsBildirimi(const TGnlFat& document, NoticeOperation operation) {
    if (!session().SMSAcik) return;
    const auto& header = document.Ust;
    const auto list = smsListOf(header, operation);
    if (isBlank(list.mobileNumbers)) return;
    port<MessagingPort>().SMSGonder(list.mobileNumbers, BildirimMetni(document, operation), header.FATIRS_NO,
                                    list.originator, header.CARI_KODU);
}

std::string BildirimMetni(const TGnlFat& document, NoticeOperation operation) {
    const auto& header = document.Ust;
    const auto date = [](DateTime day) { return dateToText(day, currentFormats()); };
    // Adjoining placeholders put no space between their values, so a gap there must come from the
    // message texts. The last date is the due date: 1 March with 30 payment days shows 31 March.
    return fmt::format("{}{} {} {} {} {} {}{} {} {}{}{}.", documentMessage(openingMessage), header.FATIRS_NO.str(),
                       documentMessage(afterNumberMessage), date(header.TARIH), documentMessage(afterDateMessage),
                       RemoveText("&", nameOf(header.Tip) + markOf(operation)), documentMessage(afterKindMessage),
                       documentMessage(totalMessage), shownAmount(2, false, false, header.GENELTOPLAM),
                       session().ParaBirimi, documentMessage(dueDateMessage), date(header.TARIH + header.ODEMEGUNU));
}

std::optional<int> accountNoticeKind(DocumentKind kind) {
    if (const auto notice = accountNoticeOf(kind)) return *notice;
    return std::nullopt;
}

int userNoticeKind(DocumentKind kind, NoticeOperation operation) {
    return userNoticeOf(kind, operation);
}

std::string documentName(DocumentKind kind) {
    return RemoveText("&", nameOf(kind));
}

} // namespace talvoren
