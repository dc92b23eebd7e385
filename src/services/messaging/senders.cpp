/*
 * Sends mails and text messages for the session, holding each back until the work is committed.
 * EPostaGonder composes the mail at once and leaves only its delivery for later, while SMSGonder
 * defers the whole run of the bridge. EPostaKutuphanesiYukle and EPostaSonucGoster open and close
 * a batch, shared by the process, and the mails that are delivered or fail in between add to its
 * counts.
 */
#include "services/messaging/senders.hpp"

#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/installation.hpp"
#include "platform/base/mutex.hpp"
#include "platform/base/text.hpp"
#include "scripting/ports.hpp"
#include "services/messaging/mail_server.hpp"
#include "services/messaging/recipients.hpp"
#include "services/messaging/sms_queue.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

constexpr int noSenderMessage = 1906;
constexpr int generalModule = 255;
constexpr int mostSenderNameLength = 200;

/// The outcome of the sends of an open batch; like the library's handle, one for the process.
struct Batch {
    Mutex lock;
    bool open GUARDED_BY(lock) = false;
    int sent GUARDED_BY(lock) = 0;
    int failed GUARDED_BY(lock) = 0;
};

Batch& batch() {
    static Batch theBatch;
    return theBatch;
}

void count(bool sent) {
    auto& current = batch();
    const MutexLock hold{current.lock};
    // Outside an open batch a send leaves no trace in the counts.
    if (current.open) ++(sent ? current.sent : current.failed);
}

/// NUL to TAB would end or bend the text on its way; line breaks stay.
std::string withoutControls(std::string text) {
    // The cast matters for UTF-8: where char is signed, bytes from 0x80 up are negative and would
    // be blanked as well.
    for (auto& c : text)
        if (static_cast<unsigned char>(c) < 10) c = ' ';
    return text;
}

struct Sender {
    std::string address;
    std::string name;
};

Sender senderOf(int userNumber, const MailServer& server) {
    // -1 stands for the session's own user.
    const auto user = KullaniciMailOku(userNumber == -1 ? session().KullaniciNo : userNumber);
    if (!user.EMail.empty()) return {user.EMail, leftText(user.IsimSoyad, mostSenderNameLength)};
    if (session().DebugModu) return {server.debugMailbox, {}};
    ShowMessageBox(ModuleMessageText(noSenderMessage, generalModule), MessageKind::information);
    return {};
}

} // namespace

bool EPostaGonder(const std::string& To, const std::string& CC, const std::string& Subject,
                  const std::string& DosyaListesi, std::string Body, bool, bool, int KullaniciNo) {
    if (!session().EPostaVar || To.empty()) return false;
    const auto& installation = *session().installation();
    const auto server = MailServer::of(installation.settings, installation.home);
    auto [address, name] = senderOf(KullaniciNo, server);
    OutgoingMail mail{.senderAddress = std::move(address),
                      .senderName = std::move(name),
                      .to = addressesOf(To),
                      .copyTo = addressesOf(CC),
                      .subject = Subject,
                      .body = withoutControls(std::move(Body)),
                      .attachments = filesOf(DosyaListesi)};
    // Captures nothing, so the deferred delivery can keep a copy after this call has returned. A
    // failure is counted and passed on; a success counts only after delivery, so composing alone
    // adds nothing.
    const auto counted = [](auto&& step) {
        try {
            callLibrary<MailPort>(step);
        } catch (...) {
            count(false);
            throw;
        }
    };
    // Composed now, while the files that a printing left for it are there; delivered when the work is committed.
    std::string text;
    counted([&] { text = server.composed(mail); });
    sendWhenCommitted([server, mail = std::move(mail), text = std::move(text), counted] {
        counted([&] { server.deliver(mail, text); });
        count(true);
    });
    // True means that the mail was composed and handed on, not that it has arrived.
    return true;
}

void EPostaKutuphanesiYukle() {
    auto& current = batch();
    const MutexLock hold{current.lock};
    // Opening a batch that is already open starts its counts over.
    current.open = true;
    current.sent = 0;
    current.failed = 0;
}

void EPostaSonucGoster() {
    auto& current = batch();
    MutexLock hold{current.lock};
    // Tests and closes the batch in one step, so a second call shows nothing.
    if (!std::exchange(current.open, false)) return;
    const auto outcome = fmt::format("{} e-posta gönderildi, {} e-posta gönderilemedi.", current.sent, current.failed);
    // Released before the user is told, so that a message waiting on the screen does not hold up
    // sends that want to count.
    hold.unlock();
    tellUser(outcome);
}

bool SMSGonder(const std::string& Telefonlar, std::string Mesaj, const std::string& Referans1,
               const std::string& Referans2, const std::string& Isim, bool) {
    if (!session().SMSAcik || Telefonlar.empty()) return false;
    // Read now, as the session may be in another module by the time the message goes out.
    const ModuleProgram program{session().GetModulNo(), session().GetProgramNo()};
    sendWhenCommitted([program, Telefonlar, text = withoutControls(std::move(Mesaj)), Referans1, Referans2, Isim] {
        callLibrary<SmsPort>([&] {
            SMSKopru bridge{program, Referans1};
            bridge.Hazirla({}, {});
            int sequence = 0;
            for (const auto& phone : split(Telefonlar, ";"))
                if (!isBlank(phone)) bridge.MesajEkle(text, trim(phone), ++sequence, Referans2, Isim);
            bridge.Gonder(false, false, false);
        });
    });
    return true;
}

} // namespace talvoren
