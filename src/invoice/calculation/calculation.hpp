#pragma once

namespace talvoren {

class TFatura;
class TGnlFat;

/// Makes what a client has entered ready to be saved. It writes nothing to the database, and a second run gives what
/// the first gave.
void calculate(TFatura& invoice);

/// The totals, with the grand total rounded to the step that the parameters ask for.
void ToplamlariHesaplaYuvarla(TGnlFat& document, bool byConditions = false);

} // namespace talvoren
