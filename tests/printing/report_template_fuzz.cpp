#include "platform/base/errors.hpp"
#include "printing/bands/band_report.hpp"
#include "printing/bands/report_template.hpp"
#include "support/company/test_home.hpp"
#include "support/company/test_session.hpp"

#include <cstdint>
#include <string_view>

namespace {

/// Rows of two datasets that a template may name: ROWS (CODE, GRP, AMOUNT) and an empty EMPTY.
std::vector<talvoren::bands::DataSet> datasets() {
    using talvoren::Variant;
    talvoren::bands::DataSet rows{.name = "rows", .columns = {"CODE", "GRP", "AMOUNT"}};
    for (int row = 0; row < 5; ++row)
        rows.rows.push_back(
            {Variant{std::string(1, static_cast<char>('A' + row))}, Variant{row / 2}, Variant{row * 1.5}});
    return {rows, talvoren::bands::DataSet{.name = "empty", .columns = {"CODE"}}};
}

} // namespace

// Whatever the bytes of a graphic layout's template, reading fails cleanly or gives one that lays out over rows, or
// refuses to, with an error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace talvoren;
    static const test::TestHome home;
    static const test::TestSession session{home};
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    bands::ReportTemplate report;
    try {
        report = bands::readTemplate(text, "fuzz.xml");
    } catch (const Exception&) {
        return 0;
    }
    try {
        static_cast<void>(bands::BandReport{report, datasets(), {}, home.home()}.Hazirla());
    } catch (const Exception&) {
    }
    return 0;
}
