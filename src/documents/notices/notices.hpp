#pragma once

#include "documents/model/document.hpp"
#include "documents/notices/ports.hpp"

// The e-mails and text messages that tell of a saved or deleted document.

namespace talvoren {

/// By e-mail and then by SMS, as far as the company uses them. With a line, the mail goes to the account of its
/// receiving warehouse.
void BildirimGonder(TGnlFat& document, const TGnlKalem* line, NoticeOperation operation);
/// The notice of a saved document; a local transfer sends one for each item and receiving warehouse.
void KaydetBildirimGonder(TGnlFat& document);

void EPostaBildirimi(TGnlFat& document, const TGnlKalem* line, NoticeOperation operation);
void SmsBildirimi(const TGnlFat& document, NoticeOperation operation);
std::string BildirimMetni(const TGnlFat& document, NoticeOperation operation);

} // namespace talvoren
