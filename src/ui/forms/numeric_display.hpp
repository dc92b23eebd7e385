#pragma once

#include <array>
#include <cstdint>
#include <optional>

class QWidget;

namespace talvoren::ui {

using NdsDecimals = std::array<std::int16_t, 9>;

/// The decimals of each kind of number on the control's form: asked of the form by message 1042, then of the user's
/// numeric display settings for the form's module and program. Nothing outside a form, or on a form that carries no
/// codes.
std::optional<NdsDecimals> GetFormNdsValues(const QWidget& control);
/// 1 hides idle zeros; 0 outside a form or on one that carries no codes.
int GetFormNdsDecimalType(const QWidget& control);

} // namespace talvoren::ui
