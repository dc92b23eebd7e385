/*
 * Runs scenario scripts, each against a new Stage that the script sees as Db, with the area's
 * shared prelude run first where there is one. Registration happens during static initialization,
 * from the folders of the current directory.
 */
#include "server/library.hpp"
#include "stage.hpp"
#include "support/font_cache.hpp"
#include "support/script/script_runner.hpp"

#include <cstdlib>

namespace talvoren {
namespace {

namespace fs = std::filesystem;

void runScenario(const fs::path& file) {
    const auto stage = makeObject<Stage>();
    {
        ScriptRunner script{serverLibrary()};
        script.add("Db", stage);
        const auto areaPrelude = file.parent_path() / "shared" / "prelude.vbs";
        if (script.run("prelude.vbs") && (!fs::exists(areaPrelude) || script.run(areaPrelude))) script.run(file);
    }
    stage->checkBooks();
    // For comparing a story's books on two databases: its home, whose settings reach the company where it was kept.
    if (const char* kept = std::getenv("TALVOREN_SCENARIO_HOME"); kept && *kept)
        fs::copy(stage->company().home(), kept, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The one object left is the stage, which this function still holds; the runner has already
    // ended with its block above.
    EXPECT_EQ(Object::liveCount(), 1U) << "objects have outlived the script";
}

const bool registered = [] {
    for (const auto& area : fs::directory_iterator{"."})
        if (area.is_directory()) registerScriptTests(area.path().filename(), area.path().filename(), runScenario);
    return true;
}();

} // namespace
} // namespace talvoren
