#pragma once

#include "platform/base/letter_case.hpp"

#include <string>
#include <string_view>
#include <unordered_set>

namespace talvoren::db {

/// What a client's own statements may not do, as SQL Server's DENY says it, on a database that has no logins of its own
/// to say it: change certain tables and views, and read certain columns. Names are case-blind; which objects matter is
/// the caller's business.
class Denials {
public:
    /// No INSERT, UPDATE or DELETE of the table or view, and no change to its definition.
    Denials& denyChange(std::string_view object);
    /// The column of the table may not be read: neither named, nor by a star, nor through a view that passes it on.
    Denials& denyRead(std::string_view table, std::string_view column);

    bool deniesChange(std::string_view object) const { return objects_.contains(object); }
    bool deniesRead(std::string_view table, std::string_view column) const;

private:
    using Names = std::unordered_set<std::string, CaseBlindHash, CaseBlindEqual>;

    Names objects_;
    /// "TABLE.COLUMN"
    Names columns_;
};

} // namespace talvoren::db
