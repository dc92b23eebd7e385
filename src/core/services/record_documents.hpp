#pragma once

#include "platform/base/text.hpp"
#include "platform/windows/record_documents.hpp"

#include <memory>
#include <optional>
#include <string>

namespace talvoren {

/// The documents of EVRAK for the session's company: a list query, a content query on a connection of its own, and
/// the picture library behind its port. It keeps the connection, so it must not outlive the session.
std::unique_ptr<RecordDocuments> companyDocuments();

/// The first document of the record as the picture panel shows it: for a picture, its bytes in its own form (a JPEG as
/// stored, a bitmap as a bitmap again); nothing when the record has none, or its first document is another file.
std::optional<Bytes> recordPicture(int tableType, const std::string& code);

} // namespace talvoren
