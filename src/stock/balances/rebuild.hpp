#pragma once

#include "core/data/query.hpp"

namespace talvoren {

struct RebuildRange {
    // Empty is open.
    std::string FromCode;
    std::string ToCode;
    /// What stands before each table's name, such as "DEMO.."; EConvertError for anything but such a qualifier.
    std::string Prefix = {};
    std::function<void(const std::string& message)> StatusBar = {};
};

/// Clears what the database keeps for the items of the session's branch (balances, delivered quantities, shipment
/// totals) and has it added up anew. The caller holds the transaction.
void StokHareketKontrolu(TXQuery& query, const RebuildRange& range);

/// The expression as a text of at most 10 characters.
SqlText CastMetin(const SqlText& expression);
SqlText BirlestirmeIsareti();

} // namespace talvoren
