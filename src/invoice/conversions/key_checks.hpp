#pragma once

#include "platform/base/short_text.hpp"

// A check that fails warns the collector and aborts.

namespace talvoren {

class TFatura;

enum class KeyUse { newNumber, newAccount, copy };

/// The loaded document, or its copy, may have this number and account.
void NumaraCariKontrol(TFatura& invoice, const ShortText<15>& number, const ShortText<15>& account, KeyUse use);
/// No other document ties the loaded one to its account.
void KodDegistirKontrol(TFatura& invoice);

} // namespace talvoren
