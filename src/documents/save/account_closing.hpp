#pragma once

#include "documents/model/document.hpp"

// After a save: an account that is kept by closing has the new movements closed against others.

namespace talvoren {

void OzelHesapKapat(TGnlFat& document);
/// Closes the two movements of a cash invoice against each other.
void OzelHesapKaydiEkle(TGnlFat& document);

} // namespace talvoren
