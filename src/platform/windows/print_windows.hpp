#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The windows of printing, as plain data: the server records the pages and names the layout, the windows show them.

namespace talvoren {

namespace page {
struct Document;
}

/// A format that the server writes a preview's pages in: its menu text, its file filter ("text|pattern|...") and its
/// default extension.
struct PreviewExportFormat {
    std::string item;
    std::string filter;
    std::string extension;
};

/// The server's side of a preview: it writes the pages in the formats that need no toolkit and mails them.
class PrintPreviewDesk {
public:
    virtual ~PrintPreviewDesk() = default;
    virtual std::vector<PreviewExportFormat> exportFormats() const = 0;
    /// Writes the pages in the format at `index` of `exportFormats` and answers the file written, whose name the
    /// format may change. Raises when the file cannot be written.
    virtual std::string exportPages(int index, const std::string& file) = 0;
    /// Opens the report e-mail form with the pages attached as a PDF, until the person has sent or closed it.
    virtual void mailPages() = 0;
};

/// What the preview window opens with.
struct PrintPreviewSheet {
    const page::Document& pages;
    /// Without one, the window saves only what it draws itself (PDF and pictures) and mails nothing.
    PrintPreviewDesk* desk = nullptr;
    bool landscape = false;
    bool showGrid = false;
    /// The zoom list starts at fitting the page's width, else at fitting its height.
    bool fitToWidth = false;
};

/// The layout that an engine prints, as its progress window shows it.
struct PrintProgressSheet {
    std::int32_t number = 0;
    std::string name;
    std::string description;
};

/// The window that says which layout prints; it is open until it is destroyed, and waits for nobody.
class PrintProgressWindow {
public:
    virtual ~PrintProgressWindow() = default;
    virtual void show(const PrintProgressSheet& sheet) = 0;
};

/// A report template edited as text: the layout's name, the template, and the functions it may call, a line each.
struct TemplateEditSheet {
    std::string title;
    std::string text;
    std::vector<std::string> functions;
};

/// A value that a layout asks for when it prints: its caption (empty: "Açıklama " and its number), the value it is
/// preset with, and how long it may be (0: 100 characters).
struct DescriptionEntry {
    std::string caption;
    std::string value;
    int maxLength = 0;
};

} // namespace talvoren
