#pragma once

namespace talvoren {

class TFatura;
class TGnlFat;
struct TGnlKalem;

/// An export's dispatch note, whose goods are counted in EXPORTMIK until it is invoiced.
bool countsExportQuantity(const TGnlFat& document);

/// Turns a quantity that was entered in a further unit into the main one.
void BirimCevrimUygula(TFatura& invoice, TGnlKalem& line);

/// Either all lines have a quantity or none has, and no stock goes below zero where that is forbidden.
void MiktarKontrol(TFatura& invoice);
void MiktarToplamlari(TGnlFat& document);

} // namespace talvoren
