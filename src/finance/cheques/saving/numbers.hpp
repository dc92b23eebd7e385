#pragma once

#include "finance/cheques/saving/slip_save.hpp"

namespace talvoren {

/// The next numbers of a kind: of a paper, and of a slip in the save's direction.
struct SlipNumbers {
    std::string paper;
    std::string slip;
};

/// Reads them, and keeps other saves of the kind waiting until the transaction ends.
SlipNumbers lockNumbers(const SlipSave& save, ErrorCode code, std::string_view failure);

/// With the digits at its end raised by one: A099 gives A100 and A999 gives A1000. Without any, it stays as it is.
std::string SonrakiNumara(std::string_view number);

} // namespace talvoren
