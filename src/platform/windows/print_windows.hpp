#pragma once

#include "printing/page/page_model.hpp"
#include "printing/preview/preview_layout.hpp"

#include <string>

// The print preview window, as plain data: the server records the pages, the window shows, prints and saves them.

namespace talvoren {

/// What the preview window opens with.
struct PrintPreviewSheet {
    const page::Document& pages;
    preview::Orientation orientation = preview::Orientation::portrait;
    bool showGrid = false;
    preview::ZoomOption zoom = preview::ZoomOption::fitToPage;
};

} // namespace talvoren
