#pragma once

#include "documents/model/kinds.hpp"

// The enumerations that clients know a document by.

namespace talvoren {

enum class TFaturaTip : std::int32_t {
    ftSFat,
    ftAFat,
    ftSIrs,
    ftAIrs,
    ftDepo,
    ftLokalDepo,
    ftASip,
    ftSSip,
    ftAmbarG,
    ftAmbarC,
    ftSSIrs,
    ftSAIrs,
    ftAlTalep,
    ftAlTeklif,
    ftSatTalep,
    ftSatTeklif,
    ftSPSIrs,
    ftSPAIrs,
};

inline DocumentKind FaturaTipiDonustur(TFaturaTip kind) {
    return FaturaTipiDonustur(static_cast<int>(kind));
}

/// An invoice, dispatch note or order. The other kinds take any code as their account.
constexpr bool needsAccountCard(DocumentKind kind) {
    return isInvoice(kind) || isDispatchNote(kind) || SiparisMi(kind);
}

/// Why goods move between warehouses.
enum class TAmbarHarTur { htDevir, htDepolar, htUretim, htMuhtelif, htKonsinye };
/// What a warehouse slip issues to.
enum class TCikisYeri { cyMasrafMer, cyStokKod, cyAnaMalGrp, cyMalGrp, cySerbest };
enum class TFatUstDegissin { fudDovizFiyati, fudKur, fudFiyat };
enum class TFatKalemIskTipi { fkitOran, fkitTutar };

// The letters that a header keeps them as.

constexpr char storedLetter(TAmbarHarTur movement) {
    return std::string_view{"ABCDF"}.at(static_cast<std::size_t>(movement));
}
constexpr char storedLetter(TCikisYeri place) {
    return std::string_view{"MSAGF"}.at(static_cast<std::size_t>(place));
}

} // namespace talvoren
