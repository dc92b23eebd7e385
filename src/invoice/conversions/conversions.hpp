#pragma once

#include <string>

// Each makes a stored document of the loaded one, whole or not at all; after a failure the object is as it was. A
// target only describes the new document, and is told the number that it got.

namespace talvoren {

class TFatura;
class TFaturaDocNumber;
class TGnlFat;

void Irsaliye2Fatura(TFatura& note, TFatura& objFatura);
void Siparis2IrsFat(TFatura& order, TFatura* objYeniBelge);
void Kopyala(TFatura& source, const std::string& YeniFaturaNo, bool TeslimMikDusulsun, bool SifirEksiMikKalemAktarilsin,
             bool EskiSipKapatilsin, bool YurtIci);

/// Saves a document that was made of the object's.
void totalAndSave(TFatura& source, TGnlFat& made, TFaturaDocNumber& numbers);

} // namespace talvoren
