#pragma once

#include "root/login/user_row.hpp"

namespace talvoren {

/// Writes the new password to the user's row if it keeps the branch's rules; the row then uses the new method.
PasswordChange KullaniciSifresiDegistir(UserRow& user, const GivenPassword& old, const NewPassword& wanted);

} // namespace talvoren
