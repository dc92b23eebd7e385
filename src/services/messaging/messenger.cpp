/*
 * Forwards the calls that arrive through the messaging, mail and HTML mail ports to the library's
 * free functions, and turns the lists they return into the ports' own type. The class keeps no
 * state, so one object can stand behind all three ports; SMS queueing and document printing are
 * plugged in as objects of their own.
 */
#include "services/messaging/messenger.hpp"

#include "platform/base/text.hpp"
#include "services/messaging/document_mail.hpp"
#include "services/messaging/html_mail.hpp"
#include "services/messaging/recipients.hpp"
#include "services/messaging/senders.hpp"
#include "services/messaging/sms_queue.hpp"

namespace talvoren {
namespace {

// DizaynBilgileri has no place in a port's list and is dropped here.
MailList portListOf(const TMailList& list) {
    return {.recipients = list.EMail,
            .copyRecipients = list.CCMail,
            .mobileNumbers = list.CepTel,
            .contact = list.YetkiliKisi,
            .originator = list.IsimSoyad};
}

} // namespace

MailList Messenger::CariEmailOku(const std::string& account, int noticeKind, std::string_view settingKey) {
    // The namespace is needed: the bare name would find this method, which would then call itself
    // without end.
    return portListOf(talvoren::CariEmailOku(account, noticeKind, settingKey));
}

MailList Messenger::KulEMailOku(int noticeKind) {
    return portListOf(talvoren::KulEMailOku(noticeKind));
}

void Messenger::SMSGonder(const std::string& recipients, const std::string& text, const std::string& documentNumber,
                          const std::string& originator, const std::string& account) {
    // Account and originator change places: the library takes the account as its second reference,
    // before the name.
    talvoren::SMSGonder(recipients, text, documentNumber, account, originator, false);
}

void Messenger::EPostaKutuphanesiYukle() {
    talvoren::EPostaKutuphanesiYukle();
}

void Messenger::EPostaSonucGoster() {
    talvoren::EPostaSonucGoster();
}

bool Messenger::EPostaGonder(const Mail& mail) {
    return talvoren::EPostaGonder(mail.recipients, mail.copyRecipients, mail.subject, mail.files, mail.body, true,
                                  true);
}

void Messenger::Send(const MailList& to, const std::string& subject, const std::string& title,
                     const std::string& body) {
    THTML page;
    page.AddHeader(htmlEscaped(subject));
    page.AddText(htmlEscaped(title), false);
    // Subject and title are escaped above, the body is not: escaping plain text in it is left to
    // the caller.
    page.AddText(body, false);
    page.AddFooter();
    page.Send(to.recipients, to.copyRecipients, subject, {});
}

void plugMessaging(Ports& ports) {
    const auto messenger = std::make_shared<Messenger>();
    ports.plug<MessagingPort>(messenger);
    ports.plug<MailPort>(messenger);
    ports.plug<HtmlMailPort>(messenger);
    ports.plug<SmsPort>(std::make_shared<SmsQueue>());
    ports.plug<DocumentPrintingPort>(std::make_shared<DocumentPrinting>());
}

} // namespace talvoren
