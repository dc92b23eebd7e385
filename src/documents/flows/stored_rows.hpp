#pragma once

#include "core/data/transaction.hpp"
#include "documents/flows/flow_transaction.hpp"
#include "documents/model/document.hpp"
#include "documents/storage/movement_query.hpp"

// The rows of a stored document in all their tables, as deleting, moving and converting need them.

namespace talvoren {

class TFaturaDocNumber;

/// "The record was updated."
inline constexpr int rowsUpdatedMessage = 1478;
/// The Sube_Kodu of an order of all branches.
inline constexpr int everyBranch = -1;

/// An order of all branches has no branch in it.
MovementKey keyOf(const TGnlUst& header);
/// The same, but without a branch for an invoice of several.
MovementKey keyOfLines(const TGnlFat& document);
MovementKey withKind(MovementKey key, DocumentKind kind);

// Conditions, each without its "Where".
SqlText headerRow(const MovementKey& key);
/// In FATUEK and FATUVADE.
SqlText textOrPlanRows(const MovementKey& key);
SqlText lineNoteRows(const MovementKey& key);
/// In EVRAK.
SqlText fileRows(const MovementKey& key);
/// " And Sube_Kodu = 3", or nothing.
SqlText andBranch(const MovementKey& key);
/// The " Where ..." of the lines of a transfer's receiving half, whose number other senders may use too.
SqlText receivingLines(const TGnlUst& counterpart);

// EVRAK's KOD and TABLOTIPI
std::string fileCode(const MovementKey& key);
int fileTableType(DocumentKind kind);

/// The transaction of a flow, as the mode asks. The guard of an own one that cannot be begun is not active.
Transaction beginFlow(TGnlFat& document, FlowTransaction mode);
/// An own transaction was asked for, and could not be begun.
bool lacksOwn(const Transaction& transaction, FlowTransaction mode);

/// Does the work in such a transaction. False, with the reason in the collector, when it answers false or raises.
bool runFlow(TGnlFat& document, FlowTransaction mode, const std::function<bool()>& work);

// On the engine's Query. A failure is told to the collector and raised.
void execute(TGnlFat& document, const SqlText& statement);
void execute(TGnlFat& document, const SqlText& statement, std::string_view successText,
             std::string_view failureText = {});
bool anyRow(TGnlFat& document, const SqlText& query);
std::vector<std::string> firstColumn(TGnlFat& document, const SqlText& query);

/// Locks the header. Another session may have deleted or billed the document since it was loaded.
bool isStillStored(TGnlFat& document, const MovementKey& key);

/// Reads the stored document of a header into a fresh engine, and aborts when it cannot. The outcomes are told by the
/// given message and the three after it.
void readStored(TGnlFat& engine, const TGnlUst& header, int headerReadMessage);

/// Of a pair of messages, the first says that a step succeeded and the next that it failed.
void executeReporting(TGnlFat& document, const SqlText& statement, int successMessage);
/// Aborts on failure.
void deleteAccountMovements(TGnlFat& document, const TGnlUst& posted, int successMessage);

// Each has rows follow their document to another kind, number or account.
void moveExtraTexts(TGnlFat& document, const MovementKey& from, const MovementKey& to);
void movePaymentPlan(TGnlFat& document, const MovementKey& from, const MovementKey& to);
void moveFiles(TGnlFat& document, const MovementKey& from, const MovementKey& to);
void moveLineNotes(TGnlFat& document, const MovementKey& from, const MovementKey& to);
/// The first three.
void moveHeaderAttachments(TGnlFat& document, const MovementKey& from, const MovementKey& to);
/// The header with the same three.
void deleteHeaderRows(TGnlFat& document, const MovementKey& key);
/// Adds the header that the engine has read, changed as it is now, as a new row that keeps its number. Aborts when the
/// number is taken under the header's kind.
void addHeaderCopy(TGnlFat& document, TFaturaDocNumber* controller);

} // namespace talvoren
