/*
 * Shows a template's text in the session's editor window, with one help line for each function,
 * and returns what the window hands back. Without print windows it raises before anything opens.
 */
#include "printing/bands/report_designer_window.hpp"

#include "core/services/window_host.hpp"
#include "printing/bands/report_template.hpp"
#include "printing/preview/print_session_windows.hpp"

namespace talvoren {

std::optional<std::string> ReportDesignerWindow::TasarimAc(const std::string& title, const std::string& text,
                                                           std::span<const bands::TemplateFunction> functions) {
    auto* windows = printWindows();
    if (windows == nullptr) throw EMissingLibrary{library};
    TemplateEditSheet sheet{.title = title, .text = text, .functions = {}};
    for (const auto& function : functions) {
        auto line = std::string{function.declaration};
        if (!function.description.empty()) line += " - " + std::string{function.description};
        sheet.functions.push_back(std::move(line));
    }
    // Each edited text is read as a template only to see whether that fails; the result is
    // dropped. The error goes back as text, so it does not escape into the window's code.
    return windows->editTemplate(sessionWindowHost(), sheet, [&title](const std::string& edited) -> std::string {
        try {
            bands::readTemplate(edited, title);
            return {};
        } catch (const std::exception& failure) {
            return failure.what();
        }
    });
}

} // namespace talvoren
