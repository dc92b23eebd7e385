#pragma once

#include "core/sql/sql_text.hpp"

// The label members of the printing automation object. Each reports its failures through the object's HataVer.

namespace talvoren {

class TMerkez;
class TBarkodBilgi;

namespace labels {

/// Labels of the items that the information selects, one batch for each, or one label at a time.
void StokBarkodBas(TMerkez& reporter, TBarkodBilgi* EtiketBilgi);
/// Price labels of the items of the chosen price list on its date.
void FiyatListesiBarkodBas(TMerkez& reporter, TBarkodBilgi* EtiketBilgi);

/// The conditions on STOKANA that the information sets, each behind " AND ".
SqlText StokFiltresi(const TBarkodBilgi& info);
/// The items of stock labels, without their order: the clearing of the change marks selects from it as well.
SqlText StokSorgusu(const TBarkodBilgi& info);
/// The prices of price labels, with the price-list letter.
SqlText FiyatSorgusu(const TBarkodBilgi& info, char letter);

} // namespace labels
} // namespace talvoren
