#pragma once

#include "finance/cheques/deletion/deletion.hpp"

namespace talvoren {

/// Tells the users who asked for it, by e-mail and SMS. The slip is gone by now, so a failure is only shown.
void announceDeletion(const SlipIdentity& slip, std::span<const Paper> papers);

} // namespace talvoren
