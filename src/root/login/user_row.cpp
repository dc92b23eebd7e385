/*
 * Finds a user's row within the session's scope and compares passwords with whichever form the row
 * holds. YENIYONTEM chooses between the scrambled text and the digest or hash.
 */
#include "root/login/user_row.hpp"

#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "root/login/stored_forms.hpp"

namespace talvoren {

UserRow::UserRow() {
    RightChecking = false;
    TableName = "TBLKULLANP";
    MasterFields = {std::string{session().GetKapsamAlani()}, "KULLANICI_NO"};
    AfterUpdateOpr = auFirst;
}

// The column holds scrambled names, so the typed name is scrambled the same way and matched in
// that form.
bool UserRow::openByName(std::string_view name) {
    return OpenSQL(AddNoLockHint(sql("SELECT * FROM TBLKULLANP WHERE KULLANICI_ISIM = {} AND {}", storedUserName(name),
                                     session().KapsamKosulu())));
}

bool UserRow::KullaniciSatiriAc(int number) {
    return OpenSQL(sql("Select * From TBLKullanP Where {} And (Kullanici_no = {})", session().KapsamKosulu(), number));
}

// The old method is reversible and repeatable, so scrambling the typed text again is enough; a
// salted hash has to be verified by isStoredFormOf.
bool UserRow::hasPassword(const GivenPassword& password) const {
    const auto stored = (*this)["SIFRE"].AsString();
    if (password.inStoredForm) return trimmedView(password.text) == stored;
    return usesNewMethod() ? isStoredFormOf(stored, password.text) : storedUserName(password.text) == stored;
}

// Also true for an empty column, so ask it only after the password has matched.
bool UserRow::holdsDigest() const {
    return usesNewMethod() && !isHashed((*this)["SIFRE"].AsString());
}

void openUserParameters(TXQuery& query) {
    constexpr int noUserParameters = -1379;
    if (!query.OpenSQL(AddNoLockHint(sql("Select * From TblKulParam Where {}", session().KapsamKosulu()))))
        throw Exception{MessageText(noUserParameters)};
}

} // namespace talvoren
