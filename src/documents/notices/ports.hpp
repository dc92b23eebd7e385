#pragma once

#include "core/port_bundle.hpp"

#include <string>
#include <vector>

namespace talvoren {

class TGnlFat;
struct TGnlKalem;

enum class NoticeOperation {
    changed = 2,
    deleted = 7,
    saved = 25, ///< Also the print kind of a document.
};

enum class PrintMode { printer, stream, mailBody };

struct PrintJob {
    static constexpr int noPrinter = -1;

    PrintMode mode = PrintMode::printer;
    std::string text = {};
    int design = 0;
    int printer = noPrinter;
};

struct PrintResult {
    bool printed = false;
    std::string output;          ///< Of a stream or a mail body.
    std::vector<int> pageValues; ///< As the design printer reports them.
};

/// Whom a notice goes to.
struct MailList {
    std::string recipients;
    std::string copyRecipients;
    std::string mobileNumbers;
    std::string contact;
    std::string originator;
};

/// Prints documents with their designs; TFaturaBasimObj stands behind it.
class DocumentPrintingPort : public Port {
public:
    static constexpr std::string_view library = "Dizayn basım kütüphanesi";

    virtual PrintResult BasimYap(TGnlFat& document, const PrintJob& job) = 0;
    /// Mails the document: to the given list, which comes with a line, or else to its own recipients.
    virtual void Bas(TGnlFat& document, NoticeOperation operation, const TGnlKalem* line, const MailList* list) = 0;
};

class MessagingPort : public Port {
public:
    static constexpr std::string_view library = "İleti kütüphanesi";

    /// What an account has asked to be told of; `settingKey` chooses between e-mail and SMS.
    virtual MailList CariEmailOku(const std::string& account, int noticeKind, std::string_view settingKey) = 0;
    /// The users who are told of it.
    virtual MailList KulEMailOku(int noticeKind) = 0;
    virtual void SMSGonder(const std::string& recipients, const std::string& text, const std::string& documentNumber,
                           const std::string& originator, const std::string& account) = 0;
};

} // namespace talvoren
