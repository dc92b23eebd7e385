#pragma once

#include "printing/page/page_model.hpp"

#include <string_view>

namespace talvoren::labels {

/// The symbologies of the barcode drawer that a label design names by number; 0 lets the value choose.
enum class Symbology : int {
    byValue = 0,
    ean13 = 13,
    code128 = 20,
    qrCode = 58,
};

/// EAN-13 for twelve or thirteen digits, else Code 128.
Symbology symbologyFor(Symbology chosen, std::string_view value);

/// The area that a barcode fills, in millimetres on its page.
struct Area {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// Draws the value's bars into the area as filled strips, each a line as wide as its bar, so that every output plays
/// them without a picture. Raises, with the drawer's reason, for a value that the symbology cannot hold.
void drawBarcode(page::Page& page, const Area& area, Symbology symbology, std::string_view value);

} // namespace talvoren::labels
