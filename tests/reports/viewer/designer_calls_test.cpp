/*
 * Checks how report templates are found on disk and handed to the report designer library. The
 * fixture plugs a library that only records its calls into the session's ports. One path leads
 * from folders to a list kept in the session, the other from an index in that list to a file call
 * on the library. The last test makes the same calls with no library plugged and expects them to
 * pass quietly.
 */
#include "core/session/environment.hpp"
#include "reports/viewer/designer_calls.hpp"
#include "reports/viewer/ports.hpp"
#include "support/company/test_session.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace talvoren {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The library's calls, as it got them.
struct Library final : ReportDesignerLibraryPort {
    void OpenZDERDesigner() override { calls.emplace_back("designer"); }
    void OpenZDERExecutor() override { calls.emplace_back("executor"); }
    void OpenZDERByFileName(const std::string& file) override { calls.push_back("file " + file); }
    std::vector<std::string> calls;
};

std::string describe(const TRaporListesi::Rapor& report, const std::filesystem::path& root) {
    return std::to_string(report.ModulNo) + "|" + report.Grup + "|" + report.Baslik + "|" +
           std::filesystem::relative(report.DosyaAdi, root).string();
}

struct DesignerCalls : testing::Test {
    // Static, because it runs while the session member is still being built; library has to stay
    // declared above session for the same reason.
    static Ports withLibrary(const std::shared_ptr<Library>& library) {
        auto ports = builtInLibraries();
        ports.plug<ReportDesignerLibraryPort>(library);
        return ports;
    }

    // The temporary stream closes at the end of its statement, so the file is complete before a
    // list is read.
    void file(const std::filesystem::path& relative) {
        std::filesystem::create_directories((reports / relative).parent_path());
        std::ofstream{reports / relative} << "<report/>";
    }

    test::TestHome home;
    std::shared_ptr<Library> library = std::make_shared<Library>();
    test::TestSession session{home, withLibrary(library)};
    test::TemporaryFolder root;
    std::filesystem::path reports = root.path() / "Raporlar";
};

TEST_F(DesignerCalls, TheReportsFolderGivesEachTemplateItsModuleGroupAndCaption) {
    // A numeric first folder is the module and any other is a group under module -1. So "14/Satış"
    // gives module 14 with group Satış, and "Cari" gives -1 with group Cari. The extension matches
    // in either case.
    file("Kasa durumu.xml");
    file("Cari/Bakiye listesi.XML");
    file("14/Aylık satışlar.xml");
    file("14/Satış/Günlük ciro.xml");
    file("3/Stok/Depolar/Derin.xml"); // a group of a group is not read
    file("Cari/notlar.txt");          // nor is what is no template
    session->KokDizin = root.path().string() + "/";

    const auto& list = RaporListesiHazirla();
    std::vector<std::string> read;
    for (const auto& report : list.Raporlar) read.push_back(describe(report, reports));
    EXPECT_THAT(read, ElementsAre("-1||Kasa durumu|Kasa durumu.xml", "-1|Cari|Bakiye listesi|Cari/Bakiye listesi.XML",
                                  "14||Aylık satışlar|14/Aylık satışlar.xml",
                                  "14|Satış|Günlük ciro|14/Satış/Günlük ciro.xml"));
    for (const auto& report : list.Raporlar) EXPECT_EQ(report.Durum, 0);
    // Registered: the session keeps the list it read, and a report saved since waits for a new session.
    EXPECT_EQ(session->GetRaporListesi<TRaporListesi>(), &list);
    file("Yeni.xml");
    EXPECT_EQ(RaporListesiHazirla().Raporlar.size(), 4U);
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_THAT(RaporListesiOku(root.path() / "yok").Raporlar, IsEmpty());
}

TEST_F(DesignerCalls, ASavedReportRunsItsFileOnlyWhenItIsAReportWithinTheList) {
    // No list: nothing.
    EXPECT_EQ(KayitliRaporCalistir(0), 0);
    EXPECT_THAT(library->calls, IsEmpty());

    auto list = std::make_unique<TRaporListesi>();
    list->Raporlar = {{.Baslik = "Satışlar", .DosyaAdi = "/r/satis.xml"},
                      {.Grup = "Cari", .Baslik = "Cari", .Durum = 1, .DosyaAdi = "/r/Cari"},
                      {.ModulNo = 14, .Baslik = "Ciro", .DosyaAdi = "/r/ciro.xml"}};
    session->CustomPrm.NesneKaydet(TRaporListesi::name, std::move(list));
    // Indexes -1 and 3 lie outside the three entries, and entry 1 has Durum 1. The result is 0 in
    // every case, so the recorded calls alone tell which ones ran, in the order 2, 0.
    for (const int index : {-1, 3, 1, 2, 0}) EXPECT_EQ(KayitliRaporCalistir(index), 0);
    EXPECT_THAT(library->calls, ElementsAre("file /r/ciro.xml", "file /r/satis.xml"));

    ZDERCaller::TasarimciAc();
    ZDERCaller::CalistiriciAc();
    EXPECT_THAT(library->calls, ElementsAre("file /r/ciro.xml", "file /r/satis.xml", "designer", "executor"));
}

TEST(DesignerCallsWithoutTheLibrary, DoNothing) {
    const test::TestHome home;
    const test::TestSession session{home};
    // With a valid entry registered, index 0 gets past the list checks and reaches the call to the
    // absent library.
    auto list = std::make_unique<TRaporListesi>();
    list->Raporlar = {{.Baslik = "Satışlar", .DosyaAdi = "/r/satis.xml"}};
    session->CustomPrm.NesneKaydet(TRaporListesi::name, std::move(list));
    EXPECT_NO_THROW(ZDERCaller::TasarimciAc());
    EXPECT_NO_THROW(ZDERCaller::CalistiriciAc());
    EXPECT_NO_THROW(ZDERCaller::DosyaAc("/r/satis.xml"));
    EXPECT_EQ(KayitliRaporCalistir(0), 0);
}

} // namespace
} // namespace talvoren
