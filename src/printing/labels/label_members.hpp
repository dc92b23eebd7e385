#pragma once

#include "core/sql/sql_text.hpp"

#include <string>
#include <string_view>

// The label members of the printing automation object. Each reports its failures through the object's HataVer.

namespace talvoren {

class TMerkez;
struct PagePainterLoad;
class TBarkodBilgi;
class TGnlFat;

namespace labels {

/// Labels of every line of the client's document, `BasimAdeti` times: its header and line count choose the stored
/// document, whose lines are read again.
void IrsFatBarkodBas(TMerkez& reporter, TGnlFat* Fatura, const std::string& DizaynKodu, int BasimAdeti);
/// The same for line `KalemNo` (from 1) alone.
void IrsFatBarkodKalemBas(TMerkez& reporter, TGnlFat* Fatura, int KalemNo, const std::string& DizaynKodu,
                          int BasimAdedi);

/// Labels of the items that the information selects, one batch for each, or one label at a time.
void StokBarkodBas(TMerkez& reporter, TBarkodBilgi* EtiketBilgi);
/// Price labels of the items of the chosen price list on its date.
void FiyatListesiBarkodBas(TMerkez& reporter, TBarkodBilgi* EtiketBilgi);

/// Labels are painted by the page painter's library: without it nothing could print. A library that is not there is
/// 701, one without the painter's routine 702 with the routine's name.
void requirePainter(TMerkez& reporter, std::string_view context, const PagePainterLoad& loaded);

/// The conditions on STOKANA that the information sets, each behind " AND ".
SqlText StokFiltresi(const TBarkodBilgi& info);
/// The items of stock labels, without their order: the clearing of the change marks selects from it as well.
SqlText StokSorgusu(const TBarkodBilgi& info);
/// The prices of price labels, with the price-list letter.
SqlText FiyatSorgusu(const TBarkodBilgi& info, char letter);

} // namespace labels
} // namespace talvoren
