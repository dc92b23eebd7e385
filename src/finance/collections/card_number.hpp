#pragma once

#include <string>
#include <string_view>

namespace talvoren {

/// To or from the form in which TAHSILAT and KASA hold card numbers. It is no encryption.
std::string KartNoKodla(std::string_view text, bool encode);

/// The four digits before the last of a stored number: all that a description shows of it.
std::string KartNoParcasi(std::string_view stored);

} // namespace talvoren
