#pragma once

#include "integration/records/staging_record.hpp"

// The statements on MUHAGEC that the legacy and the offline provider share.

namespace talvoren {

class TKVPCall;
class TXQuery;

/// Normalises the record and inserts it as a row of that branch, made by the session's user.
void StagingRowWrite(TKVPCall& call, TMuhKayit record, int branch, DateTime createdAt);
/// Makes the record a notice of today with this text.
void turnIntoNotice(TMuhKayit& record, std::string_view text);

/// Whether live rows meet the condition; they stay locked until the transaction ends.
bool lockLiveRows(TXQuery& query, const SqlText& table, const SqlText& condition);
void retireLiveRows(TXQuery& query, const SqlText& table, const SqlText& condition);

} // namespace talvoren
