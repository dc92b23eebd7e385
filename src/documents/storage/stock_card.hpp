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

/// The units of a stock card, from a row of FATURASTSABIT or one that joins it: a unit's factor to the first is its
/// numerator over its denominator.
struct CardUnits {
    std::string FIAT_BIRIMI; ///< The unit, 1 to 5, that the card's prices are given in.
    double PAY_1 = 0;
    double PAYDA_1 = 0;
    double PAY2 = 0;
    double PAYDA2 = 0;
    std::int32_t fourthUnit = 0; ///< STSABITEK.I_YEDEK1: the key in TBLSTBIRIM of the fourth unit (IBR); 0 for none.
    std::int32_t fifthUnit = 0;  ///< STSABITEK.L_YEDEK1: of the fifth (LBR).
    double IBR_PAY = 0;
    double IBR_PAYDA = 0;
    std::string IBR_OLCUBIRIMI;
    double LBR_PAY = 0;
    double LBR_PAYDA = 0;
    std::string LBR_OLCUBIRIMI;

    int priceUnit() const;
    /// Of the units 2 to 5; none for one the card lacks or whose denominator is 0.
    std::optional<double> factorOf(int unit) const;
};

CardUnits cardUnitsOf(const TXKavSet& card);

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
