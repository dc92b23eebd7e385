/*
 * Fills and searches the two case-blind sets of names that a client's batch may not change or
 * read; adding a name twice changes nothing.
 */
#include "platform/db/denials.hpp"

namespace talvoren::db {
namespace {

// Both denyRead() and deniesRead() must build their key here, or lookups would miss.
std::string columnKey(std::string_view table, std::string_view column) {
    return std::string{table} + '.' + std::string{column};
}

} // namespace

Denials& Denials::denyChange(std::string_view object) {
    objects_.emplace(object);
    return *this;
}

Denials& Denials::denyRead(std::string_view table, std::string_view column) {
    columns_.insert(columnKey(table, column));
    return *this;
}

bool Denials::deniesRead(std::string_view table, std::string_view column) const {
    return columns_.contains(columnKey(table, column));
}

} // namespace talvoren::db
