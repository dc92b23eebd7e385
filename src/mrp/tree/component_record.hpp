#pragma once

#include "platform/base/short_text.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace talvoren {

/// One line of a bill of materials, with what it requires for the parent quantity asked.
struct TBilesenRec {
    ShortText<35> HamKodu;
    ShortText<15> HamYapKod;
    ShortText<35> MamulKodu;
    ShortText<15> MamulYapKod;
    std::int32_t GecerlilikTarihi = 0; ///< A whole day.
    double Miktar = 0;                 ///< Per unit of the parent.
    char MiktarSabitle = 'H';          ///< 'E': not multiplied by the parent quantity.
    ShortText<25> GecSonSetNo;
    char GecSonDurum = 'E'; ///< 'K' drops a line not yet in force, 'Y' keeps and 'I' drops one in force.
    ShortText<8> OpNo;
    double PlanlamaOrani = 0; ///< Percent.
    double SabitFireMik = 0;
    double GerekenMiktar = 0;
    char AlternatifPolitikasi = 'H'; ///< 'H': no alternatives.
    char RevizyonPolitikasiMRP = 'H';
    char RevizyonPolitikasiUSK = 'H';
    std::int32_t Oncelik = 0;
    std::int32_t UstReceteId = 0;
    std::int32_t IncKeyNo = 0;
    std::int32_t ReceteId = 0;
    bool YeniRevizyon = false; ///< Replaced by a revision while the caller forced it.
};

using TBilesenListesi = std::vector<std::unique_ptr<TBilesenRec>>;

} // namespace talvoren
