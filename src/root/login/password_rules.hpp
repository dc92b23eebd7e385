#pragma once

#include "root/login/results.hpp"

#include <functional>
#include <string>

namespace talvoren {

struct TKavUserInfo {
    std::string userName;
    std::string fullName; ///< Given names and, last, the surname.
};

/// The first rule about its characters that a new password breaks, or sdOK. `isOn` is asked for each rule by its
/// column of TBLKULPARAM.
TSifreDegisimSonuc checkPasswordRules(std::string_view password, const TKavUserInfo& user,
                                      const std::function<bool(std::string_view column)>& isOn);

} // namespace talvoren
