#pragma once

#include <string>
#include <vector>

namespace talvoren {

/// The companies of a client's list, which become database names, as the server lists them; blank entries are left
/// out. EKavrinWarning for a company that the server does not know.
std::vector<std::string> BilinenSirketler(const std::vector<std::string>& sirketler);

} // namespace talvoren
