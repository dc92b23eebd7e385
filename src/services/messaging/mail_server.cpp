/*
 * Reads the mail settings and delivers a message, over SMTP through curl or, when no host is set,
 * as an .eml file in the outbox folder. send works on a copy of the mail: composed fills in its
 * date and identifier and makes the MIME text, and deliver picks the way out. Failures of either
 * way are raised as an Exception that names the server or the file.
 */
#include "services/messaging/mail_server.hpp"

#include "platform/base/curl_library.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/settings.hpp"
#include "platform/base/text.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>

namespace talvoren {
namespace {

// A name that is not recognised, a misspelt one included, means STARTTLS, so only an explicit
// "yok" or "none" turns encryption off.
MailServer::Security securityOf(std::string_view name) {
    const auto folded = lowerAscii(name);
    if (folded == "yok" || folded == "none") return MailServer::Security::none;
    if (folded == "tls" || folded == "ssl") return MailServer::Security::tls;
    return MailServer::Security::startTls;
}

/// Unique within the process and across processes that run at the same time.
std::string uniqueName() {
    static std::atomic<unsigned> counter{0};
    // The process number separates processes that read the same time, and the counter separates
    // calls of one process within the same tick.
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return fmt::format("{}-{}-{}", ticks, ::getpid(), counter++);
}

// The part of the message that curl has not taken yet. It is only a view, so the text must outlive
// the transfer.
struct Upload {
    std::string_view rest;
};

// curl calls this until it returns 0, which ends the message. With a 16384-byte buffer, a text of
// 40000 bytes goes out as 16384, 16384 and 7232, then 0. It is called from C code, so no exception
// may leave it.
std::size_t readMore(char* buffer, std::size_t size, std::size_t count, void* source) noexcept {
    auto& upload = *static_cast<Upload*>(source);
    const auto taken = std::min(size * count, upload.rest.size());
    upload.rest.copy(buffer, taken);
    upload.rest.remove_prefix(taken);
    return taken;
}

using Recipients = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

Recipients recipientsOf(const OutgoingMail& mail) {
    Recipients list{nullptr, curl().slist_free_all};
    // Copy recipients go into the same list, since the server delivers only to the addresses named
    // in the envelope, whatever the message's headers say.
    for (const auto* addresses : {&mail.to, &mail.copyTo})
        for (const auto& address : *addresses)
            list.reset(curl().slist_append(list.release(), ("<" + address + ">").c_str()));
    return list;
}

} // namespace

MailServer MailServer::of(const Settings& settings, const std::filesystem::path& home) {
    MailServer server;
    server.host = settings.text(settingsKey, "Sunucu");
    server.security = securityOf(settings.text(settingsKey, "Guvenlik", "starttls"));
    // The default port depends on the security mode, which must therefore be read first: 465 for
    // TLS from the start, 25 otherwise.
    server.port = static_cast<int>(settings.integer(settingsKey, "Port", server.security == Security::tls ? 465 : 25));
    server.userName = settings.text(settingsKey, "Kullanici");
    server.password = settings.text(settingsKey, "Sifre");
    server.debugMailbox = settings.text(settingsKey, "DebugAdresi");
    server.certificates = settings.text(settingsKey, "SertifikaDosyasi");
    const auto standardOutbox = home / "EPosta" / "Giden";
    server.outbox = settings.text(settingsKey, "GidenKlasoru", standardOutbox.string());
    // A folder that the settings name is whatever its owner made it; the data folder's own are the library's.
    server.outboxRoot = server.outbox == standardOutbox ? home : server.outbox;
    server.timeoutSeconds = static_cast<int>(settings.integer(settingsKey, "ZamanAsimi", server.timeoutSeconds));
    return server;
}

void MailServer::send(const OutgoingMail& given) const {
    // composed writes the date and identifier into the mail, so the caller's object is copied and
    // stays as it was. deliver takes the same copy by reference and sees the completed mail.
    auto mail = given;
    deliver(mail, composed(mail));
}

std::string MailServer::composed(OutgoingMail& mail) const {
    const auto name = uniqueName();
    // A date or identifier that the caller gave is kept; only empty ones are filled in.
    if (mail.date.empty()) mail.date = mailDate(std::chrono::system_clock::now());
    if (mail.messageId.empty()) mail.messageId = name + "@talvoren";
    // The sequence "=_" cannot occur in quoted-printable or base64 content, which keeps the
    // boundary from matching a line of an encoded part.
    return mimeText(mail, "=_" + name);
}

void MailServer::deliver(const OutgoingMail& mail, const std::string& text) const {
    if (host.empty()) return writeToOutbox(text);
    sendOverSmtp(mail, text);
}

// Blocks until the server has taken the message or the time limit ends. The limit is raised to at
// least one second, because curl reads 0 as no limit.
void MailServer::sendOverSmtp(const OutgoingMail& mail, const std::string& text) const {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request{curl().easy_init(), curl().easy_cleanup};
    if (!request) throw Exception{curl().easy_strerror(CURLE_FAILED_INIT)};
    // curl copies the string options, so temporary strings may be passed. It keeps only the
    // pointers to the recipient list, the upload and the error buffer, so these are locals that
    // live until easy_perform returns.
    const auto set = [&](CURLoption option, auto value) { curl().easy_setopt(request.get(), option, value); };

    const auto address = fmt::format("{}://{}:{}", security == Security::tls ? "smtps" : "smtp", host, port);
    set(CURLOPT_URL, address.c_str());
    set(CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // CURLUSESSL_ALL makes the transfer fail when the server does not offer STARTTLS, rather than
    // send the login and the mail unencrypted.
    if (security == Security::startTls) set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!certificates.empty()) set(CURLOPT_CAINFO, certificates.c_str());
    // Without a user name no login is set, as for a relay that needs none.
    if (!userName.empty()) {
        set(CURLOPT_USERNAME, userName.c_str());
        set(CURLOPT_PASSWORD, password.c_str());
    }
    set(CURLOPT_MAIL_FROM, ("<" + mail.senderAddress + ">").c_str());
    const auto recipients = recipientsOf(mail);
    set(CURLOPT_MAIL_RCPT, recipients.get());
    Upload upload{text};
    set(CURLOPT_READFUNCTION, readMore);
    set(CURLOPT_READDATA, &upload);
    set(CURLOPT_UPLOAD, 1L);
    set(CURLOPT_TIMEOUT, static_cast<long>(std::max(timeoutSeconds, 1)));
    set(CURLOPT_NOSIGNAL, 1L);

    // curl's own texts name the server's reply, never the credentials.
    std::array<char, CURL_ERROR_SIZE> reason{};
    set(CURLOPT_ERRORBUFFER, reason.data());
    // curl may fail without filling the buffer; its first character is then still zero, and the
    // general text for the result code is used.
    if (const auto result = curl().easy_perform(request.get()); result != CURLE_OK)
        throw Exception{fmt::format("E-posta {} sunucusuna gönderilemedi: {}", host,
                                    peerText(reason[0] ? reason.data() : curl().easy_strerror(result)))};
}

void MailServer::writeToOutbox(const std::string& text) const {
    const auto file = outbox / (uniqueName() + ".eml");
    try {
        if (outboxRoot.empty())
            makePrivateFolders(outbox);
        else
            privateFolderBelow(outboxRoot, outbox.lexically_relative(outboxRoot));
        // Created outside the inner try block: if the file cannot be made, nothing is removed, as
        // a file of that name would not be this call's.
        NewPrivateFile written{file};
        try {
            written.write(text);
            written.close();
        } catch (const Exception&) {
            // A failed removal is ignored so that the write failure is the one reported. The
            // rethrow reaches the outer handler, which adds the file's name.
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
            throw;
        }
    } catch (const Exception& failure) {
        throw Exception{fmt::format("{} yazılamadı: {}", file.string(), failure.what())};
    }
}

} // namespace talvoren
