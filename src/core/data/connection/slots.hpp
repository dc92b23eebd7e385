#pragma once

#include "core/data/connection/descriptor.hpp"

// The datasets of one session and thread that have the same settings share a connection, and with it its transaction.
// The process has one table of such connections. Everything here works for the calling thread's session.

namespace talvoren {

inline constexpr std::size_t connectionSlotCount = 256;

/// Of the session's own database.
TConnectionDescriptor SessionConnectionDescriptor();

/// Null unless a dataset or a transaction holds such a connection.
ConnectionRef FindConnectionSlot(const TConnectionDescriptor& descriptor);

enum class Sharing { shared, exclusive };

/// A connection in a free slot; null when all are taken. An exclusive one is never found for anyone else.
ConnectionRef AllocateConnectionSlot(const TConnectionDescriptor& descriptor, Sharing sharing);

/// Whether a connection from a slot was made for this thread and this session as it is now.
bool servesCurrentSession(const ConnectionRef& connection);

/// A new connection outside the table. Unless it is an own one, the session's first statement has run on it.
std::unique_ptr<db::Connection> CreateADOConnection(bool ownConnection, const TConnectionDescriptor& descriptor);

inline constexpr const char* noFreeSlotText = "Total database count exceeded";

} // namespace talvoren
