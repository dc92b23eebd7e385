/*
 * Moves through query results by row position, over a result held whole or over a stream read in
 * packets. For the stream, Fetch turns each move into a target row for seek, which reads packets
 * forwards until one covers it and restarts the query for a row before the packet. Position -1
 * lies before the first row, and the row count behind the last.
 */
#include "core/data/cursors/cursor.hpp"

#include "core/data/errors.hpp"

#include <algorithm>

namespace talvoren {

bool TKavrinADOQuery::Fetch(FetchKind kind) {
    const auto count = static_cast<std::ptrdiff_t>(rowCount());
    switch (kind) {
    case FetchKind::current: break;
    case FetchKind::first: position_ = 0; break;
    case FetchKind::next: position_ = std::min(position_ + 1, count); break;
    // Stops at -1, so one `next` from there reaches row 0 however often `prior` was called.
    case FetchKind::prior: position_ = std::max<std::ptrdiff_t>(position_ - 1, -1); break;
    case FetchKind::last: position_ = count - 1; break;
    }
    return position_ >= 0 && position_ < count;
}

namespace {

// Turns the platform's error into the data layer's own, keeping just its text.
db::ResultSet nextPacket(db::RowStream& stream, std::size_t rows) {
    try {
        return stream.next(rows);
    } catch (const db::Error& error) {
        throw EKavrinADOLayerException{error.what()};
    }
}

} // namespace

TStreamedQuery::TStreamedQuery(std::unique_ptr<db::RowStream> rows, Open again, std::size_t packetRows)
    : again_{std::move(again)}, packetRows_{std::max<std::size_t>(packetRows, 1)} {
    restart(std::move(rows));
}

FetchedRow TStreamedQuery::row() const {
    return {packet_, packet_->row(static_cast<std::size_t>(position_ - first_))};
}

bool TStreamedQuery::Fetch(FetchKind kind) {
    switch (kind) {
    case FetchKind::current: return position_ >= first_ && position_ < packetEnd();
    case FetchKind::first: return seek(0);
    case FetchKind::next: return seek(position_ + 1);
    case FetchKind::prior: return seek(position_ - 1);
    case FetchKind::last:
        while (readPacket()) {
        }
        return seek(packetEnd() - 1);
    }
    return false;
}

void TStreamedQuery::restart(std::unique_ptr<db::RowStream> rows) {
    stream_ = std::move(rows);
    packet_ = std::make_shared<const db::ResultSet>(nextPacket(*stream_, packetRows_));
    first_ = 0;
    position_ = -1;
    // A packet shorter than asked for means the rows have ended, which saves a further read.
    if (packet_->rowCount() < packetRows_) stream_.reset();
}

bool TStreamedQuery::readPacket() {
    if (!stream_) return false;
    auto next = nextPacket(*stream_, packetRows_);
    if (next.rowCount() < packetRows_) stream_.reset();
    if (next.rowCount() == 0) return false;
    // Must come before packet_ is replaced, as packetEnd() counts the old packet's rows: first_ 0
    // with 100 rows gives 100.
    first_ = packetEnd();
    packet_ = std::make_shared<const db::ResultSet>(std::move(next));
    return true;
}

bool TStreamedQuery::seek(std::ptrdiff_t position) {
    if (position < 0) {
        position_ = -1;
        return false;
    }
    if (position < first_) restart(again_());
    while (position >= packetEnd())
        if (!readPacket()) {
            // Rests behind the last row, so that `prior` then lands on it.
            position_ = packetEnd();
            return false;
        }
    position_ = position;
    return true;
}

} // namespace talvoren
