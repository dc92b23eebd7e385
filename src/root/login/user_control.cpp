/*
 * Decides whether a user may log in and keeps the row's failure count, lock and dates in step with
 * the answer. Kontrol loads the row into user_ and asks its questions in a fixed order, and the
 * first that applies gives the result. The helpers change fields of user_ in memory, and write or
 * writeIfLogged then posts them. A failed post turns the answer into lrDBFailed and leaves its
 * cause in failure_.
 */
#include "root/login/user_control.hpp"

#include "core/data/failure_reason.hpp"
#include "core/localisation/dates.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "platform/base/clock.hpp"
#include "root/login/stored_forms.hpp"

namespace talvoren {

using enum TQVLoginResult;

TUserControl::TUserControl() {
    openUserParameters(rules_);
    session().MaxGirisSayi = limit("MAX_GIRIS_SAYI");
}

TQVLoginResult TUserControl::Kontrol(std::string_view name, const GivenPassword& password) {
    if (isBlank(name) || !user_.openByName(name)) return lrInvalidUser;
    const bool typed = !password.inStoredForm;
    const bool blank = isBlank(password.text);
    // An empty password opens nothing, whatever form of it the row holds.
    const bool correct = !blank && user_.hasPassword(password);

    if (user_["FORCECARD"].AsInteger() == 1) return lrPINCodeRequired;
    if (typed && blank && rule(refusesEmptyPasswordColumn) && user_.hasPassword(password)) return lrNullPassword;
    if (stayedAwayTooLong()) return removeUser();
    if (typed && user_.changeIsDemanded() && hasLapsed(changeDemandedOnColumn, limit(daysForChangeColumn)))
        return lrBlockedOfChange;

    if (hasLock()) {
        if (lockStillHolds()) return lrBlocked;
        // An expired lock takes its count with it; otherwise the old count could reach the limit
        // again at the next wrong password.
        clearFailures();
        if (write(lrOK) != lrOK) return lrDBFailed;
    }
    // Typed failures are counted only where IZINSIZ_GIRIS is on, those in stored form in either
    // case.
    if (!correct) return typed && !rule("IZINSIZ_GIRIS") ? lrInvalidPassword : countFailure();
    // Done only once the password has proved correct, and before the age rules, so the digest goes
    // even when the login ends in a demanded change.
    if (typed && user_.holdsDigest() && replaceDigest(password) != lrOK) return lrDBFailed;

    if (typed && user_.changeIsDemanded()) return lrChangePassword;
    if (typed && hasLapsed("ENSON_SIFRETAR", user_["EXPPERIOD"].AsInteger())) return demandChange();
    return admit();
}

// With 30 days from 1 March, 31 March still passes and 1 April has lapsed.
bool TUserControl::hasLapsed(std::string_view column, int days) const {
    return days > 0 && today() > user_[column].AsDateTime() + days;
}

// Spares the session's own user and whoever has no login date yet.
bool TUserControl::stayedAwayTooLong() const {
    return user_["KULLANICI_NO"].AsInteger() != session().KullaniciNo && rule("LOGIN30_GUN") &&
           user_["ENSON_LOGINTAR"].AsDateTime().isSet() && hasLapsed("ENSON_LOGINTAR", limit("KACGUN"));
}

TQVLoginResult TUserControl::removeUser() {
    constexpr int userNotRemoved = -1375;
    try {
        user_.DeleteRecord();
        return lrLoginExpire;
    } catch (const Exception&) {
        ShowMessageBox(MessageText(userNotRemoved));
        return lrDBFailed;
    }
}

bool TUserControl::hasLock() const {
    return rule("IZINSIZ_GIRIS") && user_["KILIT_TARIHI"].AsDateTime().isSet() &&
           user_["KILIT_ZAMANI"].AsDateTime().isSet();
}

// With 15 minutes the lock holds through minute 15 and ends at 16; with 0 or fewer it does not
// hold at all.
bool TUserControl::lockStillHolds() const {
    const int minutes = limit("login_kilit_sure");
    return minutes > 0 && minutes >= DiffInMinutes(user_["KILIT_ZAMANI"].AsDateTime(), now());
}

void TUserControl::clearFailures() {
    for (const auto* column : {"KILIT_TARIHI", "KILIT_ZAMANI", "GSIZ_LOGIN_TARIHI", "GSIZ_LOGIN_SAATI"})
        user_[column] = DateTime{};
    user_["GSIZ_LOGIN_SAYISI"] = 0;
}

TQVLoginResult TUserControl::countFailure() {
    const int memory = limit("GSIZ_LOG_ARA_IP_SURE");
    // Has to be worked out before the time of the last failure is overwritten below. With a memory
    // of 30, a failure 31 minutes later starts again at 1; a memory of 0 never forgets.
    const bool forgotten = memory != 0 && DiffInMinutes(user_["GSIZ_LOGIN_SAATI"].AsDateTime(), now()) > memory;
    const auto failures = forgotten ? 1 : user_["GSIZ_LOGIN_SAYISI"].AsLargeInt() + 1;
    user_["GSIZ_LOGIN_SAYISI"] = failures;
    user_["GSIZ_LOGIN_TARIHI"] = today();
    user_["GSIZ_LOGIN_SAATI"] = now();

    const int allowed = limit("MAX_GSIZ_LOG_SAY");
    // With 3 allowed, the first two failures give lrInvalidPassword and the third sets the lock.
    // The lock goes through write, so it is stored even in a LogsuzOturum session.
    if (allowed <= 0 || failures < allowed) return writeIfLogged(lrInvalidPassword);
    user_["KILIT_TARIHI"] = today();
    user_["KILIT_ZAMANI"] = now();
    return write(lrBlocking);
}

TQVLoginResult TUserControl::replaceDigest(const GivenPassword& password) {
    user_["SIFRE"] = SifreOzeti(password.text);
    return write(lrOK);
}

// The date starts the countdown that Kontrol checks with daysForChangeColumn. Later logins find
// the flag set and return earlier, so the date is not moved on.
TQVLoginResult TUserControl::demandChange() {
    user_["SIFRE_DEGIS"] = "X";
    user_[changeDemandedOnColumn] = today();
    return write(lrChangePassword);
}

TQVLoginResult TUserControl::admit() {
    clearFailures();
    user_["ENSON_LOGINTAR"] = today();
    user_["ENSON_LOGINSAAT"] = now();
    return writeIfLogged(lrOK);
}

TQVLoginResult TUserControl::write(TQVLoginResult result) {
    try {
        user_.Post();
        return result;
    } catch (const Exception& failed) {
        failure_ = firstCause(failed);
        return lrDBFailed;
    }
}

TQVLoginResult TUserControl::writeIfLogged(TQVLoginResult result) {
    return session().LogsuzOturum ? result : write(result);
}

} // namespace talvoren
