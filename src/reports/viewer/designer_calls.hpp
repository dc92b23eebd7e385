#pragma once

#include "core/parameters/custom_parameters.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The calls of the lookup library's report designer and executor, and the session's saved reports that the module
// main forms offer in their user-reports menu.

namespace talvoren {

/// The session's saved-report list, kept by the name "TREPORTLIST".
struct TRaporListesi : NamedObject {
    static constexpr std::string_view name = "TREPORTLIST";

    struct Rapor {
        std::int32_t ModulNo = -1; ///< -1: every module's
        std::string Grup;          ///< Empty: straight into the menu.
        std::string Baslik;
        /// 0 for a report that runs; any other value for an entry that does not, such as a group's own.
        std::int32_t Durum = 0;
        std::string DosyaAdi; ///< A band template.
    };
    std::vector<Rapor> Raporlar;
};

/// Where the saved reports are: "Raporlar/" in the root folder.
std::filesystem::path RaporlarDizini();

/// The band templates (".xml") of a folder laid out as [MODULE/][GROUP/]CAPTION.xml: a first folder whose name is a
/// number keeps that module's reports, any other folder is a group of every module's, and the file's name without its
/// extension is the caption. Sorted by module, group and caption; nothing for a folder that is missing.
TRaporListesi RaporListesiOku(const std::filesystem::path& folder);

/// The session's list, read from RaporlarDizini and registered when the session has none yet.
TRaporListesi& RaporListesiHazirla();

/// The lookup library's report designer and executor. A missing library does nothing.
class ZDERCaller {
public:
    ZDERCaller() = delete;

    static void TasarimciAc();
    static void CalistiriciAc();
    static void DosyaAc(const std::string& FileName);
};

/// Runs saved report `Index` of the session's list: a report (Durum 0) opens through ZDERCaller::DosyaAc. Nothing
/// without a list, or for an index outside it, or for another entry. Always 0.
std::int32_t KayitliRaporCalistir(std::int32_t Index);

} // namespace talvoren
