#include "core/sql/field_type.hpp"
#include "platform/base/errors.hpp"
#include "reports/filters/restriction_frame.hpp"
#include "reports/objects/relational_report.hpp"

#include <array>
#include <cstdint>
#include <string_view>

// Whatever the bytes of a ".qlr" file, reading fails cleanly or gives a report that writes a file which reads back to
// itself, and whose filter the restriction frame reads or refuses over columns of every kind.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace talvoren;
    const std::string_view bytes{reinterpret_cast<const char*>(data), size};
    IliskiselRaporTanimi tanim;
    try {
        tanim = readRelationalContent(bytes, "fuzz.qlr");
    } catch (const Exception&) {
        return 0;
    }
    const auto written = relationalContent(tanim);
    if (!(readRelationalContent(written, "again.qlr") == tanim)) __builtin_trap();

    constexpr std::array kinds{TFieldType::ftString,   TFieldType::ftInteger, TFieldType::ftFloat,
                               TFieldType::ftDateTime, TFieldType::ftBoolean, TFieldType::ftDate};
    std::vector<FrameField> fields;
    for (std::size_t at = 0; at < tanim.Alanlar.size(); ++at)
        fields.push_back({tanim.Alanlar[at], kinds[at % kinds.size()]});
    try {
        TViewKisit frame{std::filesystem::path{"/nonexistent/fuzz-settings"}};
        frame.InitFields(std::move(fields), {}, "");
        frame.LoadMetadataXML(tanim.Kisitlar.empty() ? std::string{"<METADATA/>"} : tanim.Kisitlar);
        static_cast<void>(frame.GetWhereSQL());
        static_cast<void>(frame.GetOrderText(TextMode::sql));
    } catch (const Exception&) {
    }
    return 0;
}
