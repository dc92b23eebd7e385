#pragma once

#include <memory>

namespace talvoren {

namespace db {
class Denials;
}

/// What a client's own SQL may not do while the user is no administrator: change the users, their rights and row
/// rules, the password policy and the logins to the suite's other packages, which a session reads when it opens; change
/// the system database's scripts, registry, company list and program parameters, which are the administrator's; and
/// read any password. The library changes them only through its members, which check what they write.
const std::shared_ptr<const db::Denials>& clientDenials();

} // namespace talvoren
