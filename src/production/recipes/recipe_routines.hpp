#pragma once

#include "core/sql/sql_text.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Stateless routines around recipes that work orders, production and planning share: one level of a recipe, its copy
// into a work order, the numbering of slips and operation codes, and the product and component marks of the items.

namespace talvoren {

/// The width of a production slip's number (URETSON_FISNO), to which shorter ones are padded.
inline constexpr int slipNumberWidth = 15;

class TXQuery;

/// Which lines of one level of a recipe to read.
struct RecipeLineSelection {
    std::string MamulKodu, YapKod;
    std::int32_t KonfigId = 0;      ///< A configuration of the ordered item puts its components in place of others.
    bool OperasyonAdlari = false;   ///< With the names of the operations (OPISIM).
    bool OperasyonlarDahil = false; ///< The operations too, not the components alone.
    std::string RevNo;              ///< A reflection number brings in the lines of its revisions.
    bool OpNoSirali = false;        ///< By operation, else by component.
};

/// The SELECT of one level of a product's recipe, for the caller to open. Reads the reflection of a revision number.
SqlText ReceteSatirlariSorgusu(TXQuery& Sorgu, const RecipeLineSelection& Secim);

/// Which recipe line (STOKURM.INCKEYNO, 0 for a configuration's addition) each written copy row (INCKEYNO) came from,
/// in the order written.
using RecipeCopyKeys = std::vector<std::pair<std::int32_t, std::int32_t>>;

/// How one level of a recipe goes into a work order's copy.
struct WorkOrderRecipeCopy {
    std::string IsEmriNo, ProjeKodu;
    std::string MamulKodu, YapKod, RevNo;
    RecipeCopyKeys* AnahtarListesi = nullptr; ///< Gets an entry for each row written.
    std::int32_t UstReceteId = 0;             ///< The copy row whose component this level makes.
    std::int32_t KonfigId = 0;
    bool KonfigEkle = false; ///< The configuration's added components too, on the top level.
    /// 0: the rows as they stand; 1: under the target product, numbered from IlkOpNo, without the components that are
    /// produced on their own; any other: none.
    int Mod = 0;
    std::string IlkOpNo;
    std::string HedefMamulKodu, HedefYapKod;
};

/// Copies one level of a product's recipe into ISEMRIREC. Raises on any failure: the caller's transaction must then
/// undo what was written, since a work order with half a recipe would be produced wrongly.
void IsEmriReceteYaz(const WorkOrderRecipeCopy& Kopya);

struct RecipeCycleCheck {
    std::string BilesenKodu, BilesenYapKod;
    std::string MamulKodu, MamulYapKod;
    bool SonBilesen = false;  ///< Looks at what replaced a line, not at the line.
    TXQuery* Sorgu = nullptr; ///< An explosion of the product already open; else one is run.
};

/// False when the component already occurs anywhere in the product's explosion.
bool ReceteDonguKontrolu(const RecipeCycleCheck& Kontrol);

struct ProductionSlipNumber {
    std::string KullanilanOnek; ///< The prefix that the number carries; empty for a number given whole.
    std::string FisNo;
};

/// The next production-end slip number of a prefix, one that no slip of STOKURS has. A prefix of 15 characters is
/// the number itself.
ProductionSlipNumber SonrakiUretimFisNo(const std::string& Onek, TXQuery& Sorgu);

/// The trailing digits increased by one, as wide as before or wider; a text without them stays as it is.
std::string SayiArtir(const std::string& Metin);

/// The next operation sequence code: "0001" after an empty one, at least four digits.
std::string SiraKoduArtir(const std::string& Kod);

/// Whether machines are planned, so that recipe lines carry their station's capacity.
bool TezgahPlanlamaAcik();

/// Sets the product and component marks of the flexible stock records from the recipes, in one transaction. Raises on
/// a database failure, with everything undone.
void ReceteStokBaglantisiKur();

} // namespace talvoren
