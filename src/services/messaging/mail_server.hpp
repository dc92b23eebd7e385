#pragma once

#include "platform/base/secrets.hpp"
#include "services/messaging/mime.hpp"

#include <filesystem>
#include <string>

namespace talvoren {

class Settings;

/// Where mail goes: an SMTP server, or without one a folder that receives each message as an .eml file.
struct MailServer {
    static constexpr std::string_view settingsKey = R"(Software\Kavrin\5.0\EPosta)";
    enum class Security { none, startTls, tls };

    std::string host; ///< Empty: the outbox folder.
    int port = 25;
    Security security = Security::startTls;
    std::string userName;
    SecretText password;      ///< Never logged nor shown.
    std::string debugMailbox; ///< The sender of a user without an address in debug mode.
    std::string certificates; ///< A file of the authorities that the server's certificate is checked against; empty:
                              ///< the system's.
    std::filesystem::path outbox;
    std::filesystem::path outboxRoot; ///< The folder below which no part of the outbox may be a link.
    int timeoutSeconds = 60;

    /// From the settings; the outbox defaults to EPosta/Giden in the data folder.
    static MailServer of(const Settings& settings, const std::filesystem::path& home);

    /// Delivers the mail; a failure raises with the server's or the file's reason.
    void send(const OutgoingMail& mail) const;
    /// The message's text, with its date and id set in `mail`; its files are read now.
    std::string composed(OutgoingMail& mail) const;
    /// Delivers a message that `composed` made.
    void deliver(const OutgoingMail& mail, const std::string& text) const;

private:
    void sendOverSmtp(const OutgoingMail& mail, const std::string& text) const;
    void writeToOutbox(const std::string& text) const;
};

} // namespace talvoren
