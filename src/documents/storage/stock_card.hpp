#pragma once

#include "documents/model/document.hpp"

namespace talvoren {

struct CardRequest {
    /// A line's row joined with its card. Without one the card is looked up.
    const TXKavSet* joinedRow = nullptr;
    /// The line is being entered, not loaded: a card that is locked altogether is refused.
    bool newLine = true;
    /// Which of the card's prices 1 to 4 becomes the gross price.
    int priceNumber = 1;
};

/// Clears the line and fills it from the card of a side, which a return turns round. False for an item without a card,
/// and with an error in the collector for one that is refused. `pointCheck` refuses an item that is worth no points.
bool StokKartiBilgileriniAl(TGnlFat& document, const std::string& code, TGnlKalem& line, bool salesSide,
                            bool pointCheck, const CardRequest& request = {});

/// The same for the document's own side, with the VAT rate of its account, and refusing an item that is locked for
/// its kind.
bool StokKartiniKaleme(TGnlFat& document, const std::string& code, TGnlKalem& line, const CardRequest& request = {});

/// The number in the card's column that FATURA/FIRESTOKSAHA names; 0 without that switch.
double FireStokSahasi(TXQuery& query, std::string_view code);

} // namespace talvoren
