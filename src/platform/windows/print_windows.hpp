#pragma once

// The print preview window, as plain data: the server records the pages, the window shows, prints and saves them.

namespace talvoren {

namespace page {
struct Document;
}

/// What the preview window opens with.
struct PrintPreviewSheet {
    const page::Document& pages;
    bool landscape = false;
    bool showGrid = false;
    /// The zoom list starts at fitting the page's width, else at fitting its height.
    bool fitToWidth = false;
};

} // namespace talvoren
