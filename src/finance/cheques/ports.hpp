#pragma once

#include "documents/notices/ports.hpp"

namespace talvoren {

class HtmlMailPort : public Port {
public:
    static constexpr std::string_view library = "E-posta kütüphanesi";

    /// Mails a page with the company's header and the plain text `title`, then the HTML `body`, then the footer.
    virtual void Send(const MailList& to, const std::string& subject, const std::string& title,
                      const std::string& body) = 0;
};

} // namespace talvoren
