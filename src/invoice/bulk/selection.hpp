#pragma once

#include "invoice/bulk/criteria.hpp"

namespace talvoren {

/// A selected dispatch note, as far as it decides which invoice takes it.
struct TIrsaliye {
    std::string FatIrsNo;
    std::int32_t SubeKodu = 0;
    std::string CariKodu;
    ShortText<15> CariKod2;
    TFaturaTipi Tipi = ft_Bos;
    char Kod1 = 0;
    char Kod2 = 0;
    char KdvDahilMi = 0;
    char Yedek = 0;
    std::int32_t BagTutar = 0;
    Numbered<std::int32_t, 3> GenIskTip;
    std::string PlaKodu;
    std::string KosulKodu;
    std::string ProjeKodu;
    std::string OdeKod;
};
using NoteGroup = std::vector<TIrsaliye>;

std::vector<TIrsaliye> selectNotes(TKisitObj& criteria);
/// The notes of each invoice: neighbours that agree on all that an invoice has only once.
std::vector<NoteGroup> groupNotes(std::vector<TIrsaliye> notes, const TKisitObj& criteria);

} // namespace talvoren
