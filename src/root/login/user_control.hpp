#pragma once

#include "root/login/user_row.hpp"

namespace talvoren {

/// Checks a login against the user's row and the branch's rules, and keeps the count of failed ones.
class TUserControl {
public:
    TUserControl();

    /// A password in stored form skips the rules about the password's age and emptiness.
    TQVLoginResult Kontrol(std::string_view name, const GivenPassword& password);
    /// Why the user's row could not be written, after lrDBFailed: a lock held by another program, say.
    const std::string& failure() const { return failure_; }

private:
    bool rule(std::string_view column) const { return rules_[column].AsChar() == 'E'; }
    int limit(std::string_view column) const { return rules_[column].AsInteger(); }
    /// Today is more than `days` after the date in the user's column. Never for 0 days or fewer.
    bool hasLapsed(std::string_view column, int days) const;

    bool stayedAwayTooLong() const;
    TQVLoginResult removeUser();
    bool hasLock() const;
    bool lockStillHolds() const;
    void clearFailures();
    TQVLoginResult countFailure();
    /// Many passwords share a digest, so the one that proved it takes its place.
    TQVLoginResult replaceDigest(const GivenPassword& password);
    TQVLoginResult demandChange();
    TQVLoginResult admit();

    // Each answers `result`, or lrDBFailed when the row cannot be written.
    TQVLoginResult write(TQVLoginResult result);
    TQVLoginResult writeIfLogged(TQVLoginResult result);

    TXQuery rules_;
    UserRow user_;
    std::string failure_;
};

} // namespace talvoren
