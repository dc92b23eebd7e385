#include "reports/wizard/main_window.hpp"

#include "core/services/window_host.hpp"
#include "core/session/environment.hpp"
#include "platform/windows/window_library.hpp"
#include "reports/viewer/report_window.hpp"

#include <algorithm>

namespace talvoren {
namespace {

std::optional<KayitSecimi> chooseFile(bool save, int filterIndex) {
    auto* windows = sessionWindows();
    if (windows == nullptr) return std::nullopt;
    const auto answer = windows->chooseReportFile(sessionWindowHost(), {.caption = save ? "Sakla" : "Aç",
                                                                        .filter = TGenelRaporSheet::SaveFilter,
                                                                        .filterIndex = filterIndex,
                                                                        .save = save,
                                                                        .folder = session().ProgramDizini});
    if (!answer) return std::nullopt;
    return KayitSecimi{.DosyaAdi = answer->file, .Tur = answer->filterIndex};
}

} // namespace

void DosyaDiyaloglariniBagla(TGRapMForm& main) {
    main.AcDiyalogu = [] { return chooseFile(false, 1); };
    main.KaydetDiyalogu = [](int filter) { return chooseFile(true, filter); };
}

bool SayfaPenceresiAc(TGRapMForm& main, TGenelRaporSheet& sheet) {
    const auto& sheets = main.Sayfalar();
    const auto own = std::ranges::find_if(sheets, [&](const auto& held) { return held.get() == &sheet; });
    if (own == sheets.end()) return false;
    return RaporPenceresiAc(*own);
}

} // namespace talvoren
