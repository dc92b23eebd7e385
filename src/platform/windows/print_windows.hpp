#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The windows of printing, as plain data: the server records the pages and names the layout, the windows show them.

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
