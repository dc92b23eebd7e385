#pragma once

#include "core/port_bundle.hpp"
#include "printing/bands/expression.hpp"
#include "printing/layout/layout.hpp"

#include <optional>
#include <span>
#include <string>

namespace talvoren {

/// The form in which the user gives the values that a layout asks for at print time.
class DescriptionFormPort : public Port {
public:
    static constexpr std::string_view library = "Dizayn açıklama formu";

    /// False when the user cancels; each entry's value is preset, and takes what the user typed.
    virtual bool TKavBasimForm(std::span<TAciklama> entries) = 0;
};

/// The designer of a graphic layout's report template, which edits it as text.
class ReportDesignerPort : public Port {
public:
    static constexpr std::string_view library = "Rapor tasarımcısı";

    /// What the person saved; nothing when the designer was closed without saving. It lists the functions that the
    /// template may call.
    virtual std::optional<std::string> TasarimAc(const std::string& title, const std::string& text,
                                                 std::span<const bands::TemplateFunction> functions) = 0;
};

} // namespace talvoren
