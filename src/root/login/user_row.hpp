#pragma once

#include "core/data/query.hpp"
#include "root/login/credentials.hpp"

namespace talvoren {

/// TBLKULLANP.yedek6: the day a password change was demanded; empty once it is made.
inline constexpr std::string_view changeDemandedOnColumn = "yedek6";
/// TBLKULPARAM.yedek1 'E': a typed empty password that equals the stored one is refused.
inline constexpr std::string_view refusesEmptyPasswordColumn = "yedek1";
/// TBLKULPARAM.yedek6: the days a user has for a demanded change before the login is blocked; 0 or less for no limit.
inline constexpr std::string_view daysForChangeColumn = "yedek6";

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
