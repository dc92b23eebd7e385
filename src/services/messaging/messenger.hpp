#pragma once

#include "documents/notices/ports.hpp"
#include "finance/cheques/ports.hpp"
#include "scripting/ports.hpp"

namespace talvoren {

/// Our e-mail and SMS library, as the engine, the cheque slips and the scripts reach it.
class Messenger : public MessagingPort, public MailPort, public HtmlMailPort {
public:
    MailList CariEmailOku(const std::string& account, int noticeKind, std::string_view settingKey) override;
    MailList KulEMailOku(int noticeKind) override;
    void SMSGonder(const std::string& recipients, const std::string& text, const std::string& documentNumber,
                   const std::string& originator, const std::string& account) override;

    void EPostaKutuphanesiYukle() override;
    void EPostaSonucGoster() override;
    bool EPostaGonder(const Mail& mail) override;

    void Send(const MailList& to, const std::string& subject, const std::string& title,
              const std::string& body) override;
};

/// Plugs our mail, SMS and document mailing in behind their ports.
void plugMessaging(Ports& ports);

} // namespace talvoren
