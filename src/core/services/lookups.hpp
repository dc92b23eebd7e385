#pragma once

#include <string>

namespace talvoren {

class TXKavSet;

/// The value chosen in the general lookup window; the given one when there is no such window.
std::string F2RehberGoster(const std::string& value);
/// Opens the master-data card of the code. False for a blank code, and when there are no cards to open.
bool SabitKartAc(const std::string& code);
/// The multi-language data entry of the record; EMissingLibrary when the suite has none.
void MultiLanguageDataEntry(const std::string& text, int number);
/// The description that the lookup library gives a ledger or account line; empty when it gives none.
std::string GetCariMuhAciklama(int module, int program, int kind, TXKavSet& record);

} // namespace talvoren
