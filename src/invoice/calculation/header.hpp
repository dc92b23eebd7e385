#pragma once

namespace talvoren {

class TFatura;

/// Fills the header from the account's card and the parameters, and checks its account, number and payment code.
void UstBilgileriTamamla(TFatura& invoice);

} // namespace talvoren
