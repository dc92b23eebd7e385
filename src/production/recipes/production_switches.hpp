#pragma once

namespace talvoren {

class TXQuery;

/// The yes/no switches of the production parameters (URMPAR) that production rules read. The table that reads them is
/// in production_switches.cpp.
struct ProductionSwitches {
    bool watchesBalances = false;        ///< C_YEDEK1 'E': each component's balance is followed, a negative one told.
    bool negativeBalanceIsError = false; ///< C_YEDEK2 'E': a negative balance met while making a slip is an error.
    bool closedOrdersProduce = false;    ///< C_YEDEK5 'E': a closed work order may still be produced against.
    bool deductsScrap = false;           ///< C_YEDEK8 'E': a line's scrap sets its rate and is taken off the output.
    bool takesOrderExtras = false;       ///< C_YEDEK9 'E': a work order hands on its sales order line's extra fields.
    bool allowsSurplus = false;          ///< ISFAZLAURYAP 'E': a work order may be produced beyond its quantity.
};

/// From the row of URMPAR that the query is on; every switch off where it found no row.
ProductionSwitches productionSwitches(const TXQuery& parameters);

} // namespace talvoren
