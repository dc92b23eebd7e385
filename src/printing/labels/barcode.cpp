#include "printing/labels/barcode.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/system_library.hpp"

#include <fmt/core.h>
#include <zint.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace talvoren::labels {
namespace {

/// The functions of the bar code library, opened with the first bar code drawn rather than at every start.
struct BarcodeLibrary {
    decltype(&::ZBarcode_Create) create;
    decltype(&::ZBarcode_Delete) remove;
    decltype(&::ZBarcode_Encode) encode;
    decltype(&::ZBarcode_Buffer_Vector) bufferVector;
};

const BarcodeLibrary& zint() {
    static const BarcodeLibrary functions = [] {
        const SystemLibrary library{TALVOREN_ZINT_LIBRARY, "The bar code library (zint)"};
        return BarcodeLibrary{
            .create = library.function<decltype(&::ZBarcode_Create)>("ZBarcode_Create"),
            .remove = library.function<decltype(&::ZBarcode_Delete)>("ZBarcode_Delete"),
            .encode = library.function<decltype(&::ZBarcode_Encode)>("ZBarcode_Encode"),
            .bufferVector = library.function<decltype(&::ZBarcode_Buffer_Vector)>("ZBarcode_Buffer_Vector"),
        };
    }();
    return functions;
}

struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { zint().remove(symbol); }
};
using Symbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

/// A rectangle as lines: a line's square ends reach half its width beyond them, so each strip is drawn that much
/// shorter, and a bar shorter than twice its width is cut into narrower strips.
void fill(page::Page& page, double x, double y, double width, double height) {
    const int strips = std::max(1, static_cast<int>(std::ceil(2 * width / height)));
    const double strip = width / strips;
    for (int index = 0; index < strips; ++index) {
        const double middle = x + strip * (index + 0.5);
        page.operations.emplace_back(
            page::Line{.x1 = middle, .y1 = y + strip / 2, .x2 = middle, .y2 = y + height - strip / 2, .width = strip});
    }
}

} // namespace

Symbology symbologyFor(Symbology chosen, std::string_view value) {
    if (chosen != Symbology::byValue) return chosen;
    const bool digits = std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits && (value.size() == 12 || value.size() == 13) ? Symbology::ean13 : Symbology::code128;
}

void drawBarcode(page::Page& page, const Area& area, Symbology symbology, std::string_view value) {
    const Symbol symbol{zint().create()};
    if (!symbol) throw Exception{"Barkod çizilemedi: bellek yetersiz."};
    symbol->symbology = static_cast<int>(symbologyFor(symbology, value));
    symbol->show_hrt = 0; // The label writes the value in its own font.
    symbol->input_mode = DATA_MODE;
    symbol->output_options |= BARCODE_QUIET_ZONES; // Within the area, so that a neighbouring label never touches them.
    const auto* data = reinterpret_cast<const unsigned char*>(value.data());
    if (zint().encode(symbol.get(), data, static_cast<int>(value.size())) >= ZINT_ERROR ||
        zint().bufferVector(symbol.get(), 0) >= ZINT_ERROR)
        throw Exception{fmt::format("Barkod çizilemedi ({}): {}", value, symbol->errtxt)};
    const auto& vector = *symbol->vector;
    const double across = area.width / vector.width;
    const double down = area.height / vector.height;
    for (const auto* bar = vector.rectangles; bar != nullptr; bar = bar->next)
        if (bar->colour == -1)
            fill(page, area.x + bar->x * across, area.y + bar->y * down, bar->width * across, bar->height * down);
}

} // namespace talvoren::labels
