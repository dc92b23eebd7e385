/*
 * Finds saved report templates on disk, keeps them as a list in the session and opens them through
 * the report designer library. The folder walk supplies each file with its parent folder names,
 * from which module and group are derived. The list is read once and then served from the session,
 * and running a report takes its position in that list.
 */
#include "reports/viewer/designer_calls.hpp"

#include "core/session/environment.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "reports/viewer/ports.hpp"

#include <algorithm>
#include <functional>
#include <tuple>

namespace talvoren {
namespace {

constexpr std::string_view templateExtension = ".XML";

bool isTemplate(const std::filesystem::directory_entry& entry) {
    // The error code keeps an unreadable entry from throwing; it simply does not count as a
    // template.
    std::error_code error;
    return entry.is_regular_file(error) && upperAscii(entry.path().extension().string()) == templateExtension;
}

/// Every template of the folder and of its sub-folders down to `depth` more levels, each with the folders above it.
void collect(const std::filesystem::path& folder, const std::vector<std::string>& above, int depth,
             const std::function<void(const std::vector<std::string>&, const std::filesystem::path&)>& take) {
    std::error_code error;
    std::filesystem::directory_iterator entries{folder, error};
    if (error) return;
    for (const auto& entry : entries) {
        if (isTemplate(entry)) {
            take(above, entry.path());
        } else if (depth > 0 && entry.is_directory(error)) {
            // Each sub-folder gets its own copy, so its name does not leak into the folders read
            // after it.
            auto deeper = above;
            deeper.push_back(entry.path().filename().string());
            collect(entry.path(), deeper, depth - 1, take);
        }
    }
}

ReportDesignerLibraryPort* designerLibrary() {
    return currentPorts().find<ReportDesignerLibraryPort>();
}

} // namespace

std::filesystem::path RaporlarDizini() {
    return std::filesystem::path{session().KokDizin} / "Raporlar";
}

TRaporListesi RaporListesiOku(const std::filesystem::path& folder) {
    TRaporListesi list;
    // Two levels are needed for MODULE/GROUP. "4/Satis/Ozet.xml" gives module 4, group "Satis" and
    // caption "Ozet"; "Satis/Ozet.xml" gives module -1 with the same group.
    collect(folder, {}, 2, [&](const std::vector<std::string>& above, const std::filesystem::path& file) {
        TRaporListesi::Rapor report{.Baslik = file.stem().string(), .DosyaAdi = file.string()};
        auto groups = above.begin();
        if (groups != above.end())
            if (const auto module = tryParseInteger(*groups); module && *module >= 0 && *module <= 65535) {
                report.ModulNo = static_cast<std::int32_t>(*module);
                ++groups;
            }
        // A group holds reports, not further groups: a deeper folder of a group is not read.
        if (above.end() - groups > 1) return;
        if (groups != above.end()) report.Grup = *groups;
        list.Raporlar.push_back(std::move(report));
    });
    // Module -1 sorts first, so reports of every module precede those of a single one. Positions
    // in this order are what KayitliRaporCalistir receives.
    std::ranges::sort(list.Raporlar, {}, [](const TRaporListesi::Rapor& report) {
        return std::tie(report.ModulNo, report.Grup, report.Baslik);
    });
    return list;
}

TRaporListesi& RaporListesiHazirla() {
    auto& store = session().CustomPrm;
    // Once registered, the list is returned as it is; templates added to the folder later do not
    // appear in it.
    if (auto* list = store.NesneBul<TRaporListesi>(TRaporListesi::name)) return *list;
    store.NesneKaydet(TRaporListesi::name, std::make_unique<TRaporListesi>(RaporListesiOku(RaporlarDizini())));
    // Ownership has passed to the session's store, so the reference returned must come from there.
    auto* list = store.NesneBul<TRaporListesi>(TRaporListesi::name);
    if (list == nullptr) throw Exception{std::string{TRaporListesi::name} + " names an object of another kind"};
    return *list;
}

void ZDERCaller::TasarimciAc() {
    if (auto* library = designerLibrary()) library->OpenZDERDesigner();
}

void ZDERCaller::CalistiriciAc() {
    if (auto* library = designerLibrary()) library->OpenZDERExecutor();
}

void ZDERCaller::DosyaAc(const std::string& FileName) {
    if (auto* library = designerLibrary()) library->OpenZDERByFileName(FileName);
}

std::int32_t KayitliRaporCalistir(std::int32_t Index) {
    const auto* list = session().GetRaporListesi<TRaporListesi>();
    // This does not read the folder itself, so without a registered list nothing opens.
    if (list == nullptr || Index < 0 || static_cast<std::size_t>(Index) >= list->Raporlar.size()) return 0;
    const auto& report = list->Raporlar[static_cast<std::size_t>(Index)];
    if (report.Durum == 0) ZDERCaller::DosyaAc(report.DosyaAdi);
    return 0;
}

} // namespace talvoren
