#pragma once

#include "core/data/query.hpp"
#include "root/login/credentials.hpp"

namespace talvoren {

/// A user's row of TBLKULLANP, in the branch of the current session.
class UserRow : public TXQuery {
public:
    UserRow();

    // False when there is no such user.
    bool openByName(std::string_view name);
    bool KullaniciSatiriAc(int number);

    /// The row keeps digests of its passwords, not scrambled texts.
    bool usesNewMethod() const { return (*this)["YENIYONTEM"].AsChar() == 'E'; }
    bool changeIsDemanded() const { return (*this)["SIFRE_DEGIS"].AsChar() == 'X'; }
    bool hasPassword(const GivenPassword& password) const;
    /// The password is in the 32-bit digest of the new method's first form.
    bool holdsDigest() const;
};

/// The branch's row of TBLKULPARAM: the rules for logins and passwords. Fails when there is none.
void openUserParameters(TXQuery& query);

} // namespace talvoren
