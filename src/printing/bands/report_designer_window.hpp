#pragma once

#include "printing/ports.hpp"

namespace talvoren {

/// The designer of a report template: our text editor, where the print may open a window. A text that does not read
/// as a template is refused in the editor, which stays open.
class ReportDesignerWindow final : public ReportDesignerPort {
public:
    std::optional<std::string> TasarimAc(const std::string& title, const std::string& text,
                                         std::span<const bands::TemplateFunction> functions) override;
};

} // namespace talvoren
