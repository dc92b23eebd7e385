#pragma once

#include "documents/ports.hpp"

#include <optional>

namespace talvoren {

/// The quick collection form, where the session can open a window: what the cashier stored for the invoice, empty when
/// the form was cancelled. No answer at all where no window can be opened here.
std::optional<std::vector<TTahsilatRec>> collectInWindow(TTahsilatFormInput& invoice);

} // namespace talvoren
