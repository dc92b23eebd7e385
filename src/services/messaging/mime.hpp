#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace talvoren {

/// A mail as it leaves the system.
struct OutgoingMail {
    std::string senderAddress;
    std::string senderName;
    std::vector<std::string> to;
    std::vector<std::string> copyTo;
    std::string subject;
    std::string body; ///< HTML when it begins with an HTML tag, else plain text.
    std::vector<std::filesystem::path> attachments;
    std::string date;      ///< As RFC 5322 writes it; no header when empty.
    std::string messageId; ///< Without its angle brackets; no header when empty.
};

/// The time as a mail's Date header gives it, in UTC.
std::string mailDate(std::chrono::system_clock::time_point time);

/// The addresses of a list parted by ";" or ",", without blanks and empty entries.
std::vector<std::string> addressesOf(std::string_view list);
/// The files of a list parted by ";" or line breaks.
std::vector<std::filesystem::path> filesOf(std::string_view list);

/// The message in MIME, with CRLF line ends: the body as quoted-printable UTF-8, each file in base64.
/// A header value holding CR or LF raises, for it could add headers of its own; a file that cannot be read raises.
std::string mimeText(const OutgoingMail& mail, std::string_view boundary);

} // namespace talvoren
