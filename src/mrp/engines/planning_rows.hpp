#pragma once

#include "mrp/records/item_planning.hpp"

#include <array>
#include <memory>

// The rows that KVP_PLANKAYITLARI gives for an item: one for each source line, in this order of columns.

namespace talvoren {

class TXKavSet;

// clang-format off
enum PlanningColumn : int {
    ADAGITIM_ORANI, AMINSIPARISMIKTARI, ALOT_SIZE, ASIPARIS_POLITIKA, BMINSIPARISMIKTARI, BLOT_SIZE,
    BSIPARIS_POLITIKA, CMINSIPARISMIKTARI, CLOT_SIZE, CSIPARIS_POLITIKA, EMAMULMU, BCARI_KOD, ANAKLIYE_SURESI,
    BNAKLIYE_SURESI, CNAKLIYE_SURESI, CASGARI_STOK, ESNMAMULMU, ESNSTOK_PLANLANACAK, ESNFORMUL_TOPLAMI,
    AYUKLEME_PERIYOD_TIPI, BYUKLEME_PERIYOD_TIPI, CYUKLEME_PERIYOD_TIPI, AYUKLEME_GUNU, BYUKLEME_GUNU, CYUKLEME_GUNU,
    ATEDARIK_SURESI, BTEDARIK_SURESI, CTEDARIK_SURESI, CTEDARIK_SURESI_KALEM, AHABER_PERIYOD_TIPI,
    BHABER_PERIYOD_TIPI, CHABER_PERIYOD_TIPI, YAPKOD, AEXTRAINFO, BEXTRAINFO, CEXTRAINFO, BASTARA, BASTARB, BASTARC,
    ONCELIKA, ONCELIKB, ONCELIKC, KAPASITEPERYOTTIPIA, KAPASITEPERYOTTIPIB, KAPASITEPERYOTTIPIC, KAPASITEA,
    KAPASITEB, KAPASITEC, AZAMI_STOK, ATEDARIK_MIKTARI, BTEDARIK_MIKTARI, CTEDARIK_MIKTARI, AFASON, OTOREC
};
// clang-format on

/// Their names, OTOREC behind them; CTEDARIK_SURESI comes twice.
extern const std::array<const char*, OTOREC + 1> planningColumnNames;

/// The item's record from the current row, without its source lines.
TStokMas StokKaydiOku(const TXKavSet& row);
/// The source line of the current row.
std::unique_ptr<TTedarikciPlanRec> TedarikciSatiriOku(const TXKavSet& row);

} // namespace talvoren
