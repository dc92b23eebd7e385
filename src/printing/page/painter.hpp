#pragma once

#include "platform/base/pictures.hpp"
#include "printing/page/page_model.hpp"

#include <filesystem>
#include <string>

namespace talvoren {

/// Plays page models on the toolkit. It lives in a shared library of its own, loaded on first use, so that the server
/// links no toolkit; without a display it paints offscreen.
class PagePainter {
public:
    virtual ~PagePainter() = default;

    /// One page of the file for each page of the document. Raises when the file cannot be written.
    virtual void writePdf(const page::Document& document, const std::filesystem::path& file) = 0;
    /// Prints the pages on the installed printer at that position of the list of printers. Raises "List index out of
    /// bounds (n)" for a position beyond the list, and when the printer cannot be written to.
    virtual void printPages(const page::Document& document, int printerIndex) = 0;
    /// The page drawn on a white picture of that many pixels, each unit of its places (and of its fonts' heights in
    /// millimetres) a pixel.
    virtual Picture paintPicture(const page::Page& page, int width, int height) = 0;
};

/// The painter, or why there is none (no library beside this one, or one without the painter's routine).
struct PagePainterLoad {
    PagePainter* painter = nullptr;
    std::string whyNot;
    std::string library;      ///< The file that was looked for.
    std::string missingEntry; ///< The routine that the library lacks; empty when the library is missing.
};

/// Loads the library once, on the first call that paints.
const PagePainterLoad& pagePainter();
/// A painter from that library's routine; `pagePainter` loads the installed one.
PagePainterLoad loadPagePainter(const std::string& library, const char* entry);

/// Raises when no painter can be loaded.
void WritePdf(const page::Document& document, const std::filesystem::path& file);
void PrintPages(const page::Document& document, int printerIndex);
Picture PaintPicture(const page::Page& page, int width, int height);

} // namespace talvoren

/// What the painter library exports: its painter, which lives as long as the process, or nothing and why not.
extern "C" talvoren::PagePainter* talvorenPagePainter(std::string& whyNot, const std::string& localeName);
