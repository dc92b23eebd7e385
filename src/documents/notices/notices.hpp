#pragma once

#include "documents/model/document.hpp"
#include "documents/notices/ports.hpp"

#include <optional>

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

/// What an account asks to be told of for the kind: the index of its letter; none for kinds that have none.
std::optional<int> accountNoticeKind(DocumentKind kind);
/// What users are told of for the operation on the kind.
int userNoticeKind(DocumentKind kind, NoticeOperation operation);
/// The kind's name, as notices write it.
std::string documentName(DocumentKind kind);

} // namespace talvoren
